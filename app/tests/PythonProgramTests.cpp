// Python in the built program, end to end in a fresh HOME: the analysis
// languages of the user's folder, scripts that are not regular files,
// listeners that cannot be checked, the frame-data modules, hostile
// pickles, commands from a script's threads and threads that outlive the
// run.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "app/tests/MvProgramRun.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvAnimGroup.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/sdk/MvSDK.h"

namespace fs = std::filesystem;
using namespace KelbruEnt::Mien;

namespace {

using MvTesting::ProgramRun;
using MvTesting::RunResult;

// A tokenizer registered by a file of the user's Analysis Languages folder
// decides the words of an analysis in that language.
TEST_F(ProgramRun, PythonLanguageFilesOfTheUserFolderTokenizeAnAnalysis)
{
    folder.Write(User().substr(folder.Path().size()) + "Analysis Languages/pirate.py",
                 "import MvAnalysis\n"
                 "def tokenize(text):\n"
                 "    return [w for w in text.split() if w != 'the']\n"
                 "print('registered', MvAnalysis.registerLanguageTokenizer('Pirate', tokenize))\n");
    const std::string work = folder.Path() + "speech/";
    fs::create_directories(work);
    folder.Write("speech/Hello.txt", "Welcome back to the studio\n");
    const std::string speak = "espeak-ng -w '" + work + "Hello.wav' 'Welcome back to the studio'";
    ASSERT_EQ(std::system(speak.c_str()), 0);
    const auto script = [&](const char* language) {
        return Script(std::string(language) + ".py",
                      "import MvStudio\n"
                      "MvStudio.issueCommand('newactor -name \"Py\"')\n"
                      "print('analysed', MvStudio.issueCommand('analyze -audio \"" + work + "Hello.wav\" -language \"" +
                          language + "\"'))\n"
                      "print('words', [w[0] for w in MvStudio.getWordList('speech', 'Hello')])\n");
    };

    const RunResult pirate = Run({script("Pirate")});
    EXPECT_EQ(pirate.status, 0) << pirate.output;
    EXPECT_NE(pirate.output.find("Executing Python language file " + User() + "Analysis Languages/pirate.py..."),
              std::string::npos)
        << pirate.output;
    EXPECT_NE(pirate.output.find("registered True"), std::string::npos) << pirate.output;
    EXPECT_EQ(pirate.output.find("An internal error occurred."), std::string::npos) << pirate.output;
    EXPECT_NE(pirate.output.find("analysed True"), std::string::npos) << pirate.output;
    EXPECT_NE(pirate.output.find("words ['Welcome', 'back', 'to', 'studio']"), std::string::npos) << pirate.output;

    // A script registers as the language files do.
    const RunResult registered =
        Run({Script("register.py", "import MvAnalysis\n"
                                   "print('tokenizer', MvAnalysis.registerLanguageTokenizer('Klingon', lambda t: t.split()))\n"
                                   "print('pronouncer', MvAnalysis.registerLanguagePronouncer('Klingon', 'sampa', None))\n"
                                   "print('unregistered', MvAnalysis.unregisterLanguage('Klingon'))\n")});
    EXPECT_EQ(registered.status, 0) << registered.output;
    EXPECT_NE(registered.output.find("tokenizer True\npronouncer True\nunregistered True"), std::string::npos)
        << registered.output;

    // The same clip in the native language keeps every word.
    const RunResult native = Run({script("USEnglish")});
    EXPECT_EQ(native.status, 0) << native.output;
    EXPECT_NE(native.output.find("words ['Welcome', 'back', 'to', 'the', 'studio']"), std::string::npos)
        << native.output;
}

// A folder, a FIFO (which no one writes) and a link to a device named like
// a Python script fail at once, as a missing script does.
TEST_F(ProgramRun, PythonScriptsThatAreNotRegularFilesAreRefusedAtOnce)
{
    const std::string dir = folder.Path() + "folder.py";
    fs::create_directories(dir);
    const std::string fifo = folder.Path() + "fifo.py";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = folder.Path() + "zero.py";
    fs::create_symlink("/dev/zero", zero);
    for (const std::string& path : {dir, fifo, zero, folder.Path() + "missing.py"})
    {
        const RunResult run = Run({path});
        EXPECT_EQ(run.status, 255) << path << "\n" << run.output;
        EXPECT_NE(run.output.find("Unable to open Python file: " + path), std::string::npos) << run.output;
    }
}

// Builtins and classes have no argument spec to check: the refusal says
// that reading it failed.
TEST_F(ProgramRun, ListenersWhoseArgumentsCannotBeReadAreRefused)
{
    const RunResult run = Run({Script("listen.py",
                                      "import MvStudio\n"
                                      "class Listener:\n"
                                      "    pass\n"
                                      "for listener in (len, Listener):\n"
                                      "    try:\n"
                                      "        MvStudio.connectSignal('postxmlexport', listener)\n"
                                      "    except RuntimeError as e:\n"
                                      "        print('refused', e)\n")});
    EXPECT_EQ(run.status, 0) << run.output;
    size_t count = 0;
    for (size_t at = run.output.find("VerifyListenerSignature: inspect.getargspec failed!"); at != std::string::npos;
         at = run.output.find("VerifyListenerSignature: inspect.getargspec failed!", at + 1))
        ++count;
    EXPECT_EQ(count, 2u) << run.output;
    EXPECT_NE(run.output.find("TypeError: arg is not a Python function"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("refused connectSignal: The listener does not match the function signature that the "
                              "signal expects."),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("takes -1 arguments"), std::string::npos) << run.output;
}

// A script that follows the frame-data help texts finds every function
// they name.
TEST_F(ProgramRun, TheFrameDataFunctionsTheHelpNamesExist)
{
    const RunResult run = Run({Script("frames.py",
                                      "import MvStudio, MvBone, FrameData\n"
                                      "MvStudio.issueCommand('newactor -name \"Frames\"')\n"
                                      "MvStudio.issueCommand('graph -addnode -nodetype MvBonePoseNode -name Pose')\n"
                                      "print('bones', MvBone.BonePose('Pose'), MvBone.RestPose())\n"
                                      "print('skeleton', FrameData.SkeletonBindPose(), FrameData.SkeletonFrame())\n"
                                      "print('frame', FrameData.BoneFrame(), sorted(FrameData.FaceGraphFrame()))\n"
                                      "print('both', sorted(FrameData.AnimationFrame().faceGraph))\n")});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("AttributeError"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("bones [] []"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("skeleton [] []"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("frame {} ['Pose']"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("both ['Pose']"), std::string::npos) << run.output;
}

// An animation's dictionary saved as a pickle that asks for 4 GiB in a
// few dozen bytes is refused when a script reads it, at once and without
// the allocation.
TEST_F(ProgramRun, APickleAskingForHugeBytesIsRefused)
{
    const std::string actorPath = folder.Path() + "hostile.movara";
    const RunResult made = Run({Script("make.mvl", "newactor -name \"Hostile\";\n"
                                                   "anim -add -group \"Default\" -name \"talk\";\n"
                                                   "saveactor -file \"" + actorPath + "\";\n")});
    ASSERT_EQ(made.status, 0) << made.output;
    MvTesting::MvCaptureListener sdkLog;
    MvSDKStartup(&sdkLog, 2);
    {
        MvActor actor;
        ASSERT_EQ(MvLoadActorFromFile(actor, actorPath.c_str(), true), MV_ERROR_SUCCESS);
        MvAnim* talk = actor.FindAnimGroupByName(MvName("Default"))->FindAnim(MvName("talk"));
        ASSERT_TRUE(talk && talk->GetEditorOnlyData());
        // {'x': bytearray(2**32)}
        const std::string pickle("\x80\x02}q\x00X\x01\x00\x00\x00xq\x01c__builtin__\nbytearray\nq\x02"
                                 "\x8a\x05\x00\x00\x00\x00\x01\x85q\x03Rq\x04s.",
                                 53);
        MvArray<uint8_t> bytes;
        for (const char c : pickle)
            bytes.PushBack(static_cast<uint8_t>(c));
        ASSERT_TRUE(talk->GetEditorOnlyData()->SetPythonDictionary(bytes));
        ASSERT_EQ(MvSaveActorToFile(actor, actorPath.c_str()), MV_ERROR_SUCCESS);
    }
    MvSDKShutdown();

    const RunResult run = Run({Script("read.py",
                                      "import MvStudio, resource\n"
                                      "MvStudio.issueCommand('loadactor -file \"" + actorPath + "\"')\n"
                                      "try:\n"
                                      "    MvStudio.getAnimPythonDictionary('Default', 'talk')\n"
                                      "except RuntimeError as e:\n"
                                      "    print('refused', e)\n"
                                      "peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss\n"
                                      "print('small' if peak < 1024 * 1024 else 'large', peak)\n")});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("refused getAnimPythonDictionary: pickle module's loads failed!"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("small "), std::string::npos) << run.output;
}

// Threads a script starts keep issuing commands while the command script
// goes on: theirs wait for the engine and all of them run, one at a time,
// where they used to crash the studio.
TEST_F(ProgramRun, CommandsFromAScriptsThreadsRunOneAtATime)
{
    const std::string py = Script("threads.py",
                                  "import MvStudio, threading\n"
                                  "MvStudio.issueCommand('newactor -name \"T\"')\n"
                                  "def work(k):\n"
                                  "    for i in range(100):\n"
                                  "        MvStudio.issueCommand('anim -add -group \"Default\" -name \"a%d_%d\"' % (k, i))\n"
                                  "for k in range(4):\n"
                                  "    threading.Thread(target=work, args=(k,)).start()\n");
    std::string mvl = "exec -file \"" + py + "\";\n";
    for (int i = 0; i < 200; ++i)
        mvl += "animgroup -create -group \"G" + std::to_string(i) + "\";\nanim -add -group \"G" + std::to_string(i) +
               "\" -name \"x\";\n";
    mvl += "[import threading; [t.join() for t in threading.enumerate() if t is not threading.main_thread()]; "
           "names = MvStudio.getAnimationNames(); print('groups', len(names), 'anims', len(names[0][1]))]\n";
    const RunResult run = Run({Script("run.mvl", mvl)});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("groups 201 anims 400"), std::string::npos) << run.output;
}

// A thread a script leaves running no longer keeps the run from ending:
// shut-down waits a few seconds, names it and fails the run. A thread
// whose command is refused at shut-down prints its whole traceback.
TEST_F(ProgramRun, ThreadsLeftRunningAreNamedAndFailTheRun)
{
    const RunResult run = Run({Script("left.py",
                                      "import MvStudio, threading, time\n"
                                      "threading.Thread(target=lambda: time.sleep(1000), name='sleeper').start()\n"
                                      "def step():\n"
                                      "    MvStudio.issueCommand('print -message \"tick\"')\n"
                                      "def late():\n"
                                      "    while True:\n"
                                      "        step()\n"
                                      "threading.Thread(target=late, name='late').start()\n")},
                                "movara-studio-console", std::string(),
                                // The thread left behind keeps what it holds:
                                // that is the point, not a leak to report.
                                {"ASAN_OPTIONS=detect_leaks=0"});
    EXPECT_EQ(run.status, 255) << run.output;
    EXPECT_NE(run.output.find("were left behind: \"sleeper\""), std::string::npos) << run.output;
    const size_t header = run.output.find("Exception in thread late");
    ASSERT_NE(header, std::string::npos) << run.output;
    size_t at = header;
    for (const char* part : {"in late", "in step", "issueCommand: the studio is shutting down!"})
    {
        at = run.output.find(part, at);
        ASSERT_NE(at, std::string::npos) << part << " missing from\n" << run.output.substr(header);
    }
}

// An exit handler a script registered that would sleep for a quarter of an
// hour, or one that sleeps on after it is stopped, no longer hangs the
// exit: shut-down stops it at its bound, names it and fails the run.
TEST_F(ProgramRun, ExitHandlersThatHangAreStoppedNamedAndFailTheRun)
{
    struct Case
    {
        const char* what;
        const char* script;
        const char* named;
    };
    const Case cases[] = {
        {"asleep", "import atexit, time\n"
                   "atexit.register(lambda: time.sleep(1000))\n",
         "were stopped or not run: \"<lambda> ("},
        {"sleeping on", "import atexit, time\n"
                        "def stubborn():\n"
                        "    while True:\n"
                        "        try:\n"
                        "            time.sleep(1000)\n"
                        "        except KeyboardInterrupt:\n"
                        "            pass\n"
                        "atexit.register(stubborn)\n",
         "still running 5 seconds after it began, in the exit handler stubborn ("},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string script = Script("exit.py", std::string(c.script) + "print('registered')\n");
        const RunResult run = Run({script});
        EXPECT_EQ(run.status, 255) << run.output;
        EXPECT_NE(run.output.find("registered"), std::string::npos) << run.output;
        const size_t named = run.output.find(c.named);
        ASSERT_NE(named, std::string::npos) << run.output;
        EXPECT_NE(run.output.find(", line 2)", named), std::string::npos) << run.output;
    }
}

}  // namespace
