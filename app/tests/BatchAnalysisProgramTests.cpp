// Folder analysis and the shipped analysis actor in the built program, end
// to end in a fresh HOME: the analysis actor of the program folder is
// offered and used by default, and a batch says on the console which
// files may not match their transcript and which names it cannot take.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/MvProgramRun.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvAnimGroup.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/sdk/MvSDK.h"

using namespace KelbruEnt::Mien;
namespace fs = std::filesystem;

namespace {

using MvTesting::ProgramRun;
using MvTesting::RunResult;

class BatchAnalysisProgramRun : public ProgramRun
{
protected:
    // A clip espeak-ng speaks into the work folder, with the given transcript.
    std::string Speak(const std::string& relative, const std::string& text, const std::string& transcript)
    {
        const std::string wav = folder.Path() + relative;
        fs::create_directories(fs::path(wav).parent_path());
        const std::string command = "espeak-ng -w '" + wav + "' '" + text + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        folder.Write(relative.substr(0, relative.rfind('.')) + ".txt", transcript + "\n");
        return wav;
    }
    static std::vector<std::string> Lines(const std::string& text)
    {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

struct SavedAnalysis
{
    bool found = false;
    std::string analysisActor;
    bool browRaise = false;  // the built-in actor's stress gesture was baked in
};

SavedAnalysis ReadAnalysis(const std::string& actorPath, const char* group, const char* name)
{
    SavedAnalysis result;
    MvTesting::MvCaptureListener sdkLog;
    MvSDKStartup(&sdkLog, 2);
    {
        MvActor actor;
        if (MvLoadActorFromFile(actor, actorPath.c_str(), true) == MV_ERROR_SUCCESS)
            if (MvAnimGroup* g = actor.FindAnimGroupByName(MvName(group)))
                if (const MvAnim* anim = g->FindAnim(MvName(name)); anim && anim->GetEditorOnlyData())
                {
                    result.found = true;
                    result.analysisActor = anim->GetEditorOnlyData()->GetAnalysisActor().GetData();
                    result.browRaise = anim->FindAnimCurve(MvName("Brow Raise")) >= 0;
                }
    }
    MvSDKShutdown();
    return result;
}

TEST_F(BatchAnalysisProgramRun, TheBuiltInAnalysisActorIsListedAndIsTheDefault)
{
    const std::string clip = Speak("voice/line.wav", "We walked home. Then the big dog barked loudly at the gate",
                                   "We walked home. Then the big dog barked loudly at the gate.");
    const std::string actor = folder.Path() + "face.movara";
    const std::string py = Script(
        "actors.py",
        "import os, MvStudio\n"
        "names = []\n"
        "for folder in MvStudio.getSearchPath('analysis_actors') or []:\n"
        "    if os.path.isdir(folder):\n"
        "        names += [n[:-len('.movara')] for n in os.listdir(folder) if n.endswith('.movara')]\n"
        "print('analysis actors: ' + ','.join(sorted(names)))\n"
        "MvStudio.issueCommand('newactor -name \"Face\"')\n"
        "MvStudio.issueCommand('analyze -audio \"" + clip + "\" -anim \"plain\"')\n"
        "MvStudio.issueCommand('analyze -audio \"" + clip + "\" -anim \"named\" -analysisactor \"Default\"')\n"
        "MvStudio.issueCommand('analyze -audio \"" + clip + "\" -anim \"none\" -analysisactor \"<None>\"')\n"
        "MvStudio.issueCommand('saveactor -file \"" + actor + "\"')\n");
    const RunResult run = Run({py});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("analysis actors: Default\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Could not find any built-in analysis actors"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("analysis actor path does not"), std::string::npos) << run.output;
    const struct
    {
        const char* anim;
        const char* analysisActor;
        bool gestures;
    } cases[] = {{"plain", "Default", true}, {"named", "Default", true}, {"none", "<None>", false}};
    for (const auto& c : cases)
    {
        const SavedAnalysis saved = ReadAnalysis(actor, "voice", c.anim);
        ASSERT_TRUE(saved.found) << c.anim;
        EXPECT_EQ(saved.analysisActor, c.analysisActor) << c.anim;
        EXPECT_EQ(saved.browRaise, c.gestures) << c.anim;
    }
}

// Each file flagged alone is flagged in the batch too, on the console with
// its name, and the summary counts and names them; the walk's warning for
// a name it cannot take reaches the console, and hidden files are left.
TEST_F(BatchAnalysisProgramRun, ABatchNamesTheFilesThatMayNotMatchTheirTranscript)
{
    const std::string spoken = "nobody expected the old bridge to hold the weight of the truck. please remember to "
                               "close the window before you leave the house.";
    const struct
    {
        const char* name;
        std::string transcript;
    } clips[] = {
        {"right", spoken},
        {"other", "our captain ordered the crew to lower the sails at once"},
        {"story", "the children laughed as the puppy chased its own tail in the garden all afternoon"},
        {"also right", spoken},
    };
    std::string alone = "newactor -name \"Alone\";\n";
    for (const auto& clip : clips)
        alone += "analyze -audio \"" + Speak(std::string("fit/") + clip.name + ".wav", spoken, clip.transcript) +
                 "\";\n";
    fs::copy_file(folder.Path() + "fit/right.wav", folder.Path() + "fit/caf\xc3\xa9.wav");
    fs::copy_file(folder.Path() + "fit/right.wav", folder.Path() + "fit/.hidden.wav");

    // One file at a time: which are flagged.
    const RunResult single = Run({Script("alone.mvl", alone)});
    ASSERT_EQ(single.status, 0) << single.output;
    std::set<std::string> flagged;
    std::string current;
    for (const std::string& line : Lines(single.output))
    {
        if (const size_t at = line.find("Audio path: "); at != std::string::npos)
            current = fs::path(line.substr(at + 12)).filename().string();
        if (line.rfind("MvAnalysis [WARNING]: The transcript may not match the audio", 0) == 0)
            flagged.insert(current);
    }
    ASSERT_FALSE(flagged.empty()) << single.output;
    EXPECT_EQ(flagged.count("right.wav") + flagged.count("also right.wav"), 0u) << single.output;

    const std::string batch =
        Script("batch.mvl", "newactor -name \"Batch\";\n"
                            "analyze -directory \"" + folder.Path() + "fit\" -language \"USEnglish\";\n");
    const RunResult run = Run({batch});
    ASSERT_EQ(run.status, 0) << run.output;
    std::set<std::string> named;
    for (const std::string& line : Lines(run.output))
    {
        const size_t at = line.find(": The transcript may not match the audio");
        // After the progress line's own indent.
        const size_t start = line.find_first_not_of(' ');
        if (at != std::string::npos && line.compare(start, 10, "MvAnalysis") != 0)
            named.insert(line.substr(start, at - start));
    }
    EXPECT_EQ(named, flagged) << run.output;
    std::string list;
    for (const std::string& name : flagged)  // the batch's path order
        list += (list.empty() ? "" : ", ") + name;
    // The file skipped for its name is counted and named.
    const std::string summary = "Batch analysis: 4 analysed, 1 skipped (caf\xc3\xa9.wav), 0 failed, " +
                                std::to_string(flagged.size()) + " may not match their transcript (" + list +
                                "), 5 files in ";
    EXPECT_NE(run.output.find(summary), std::string::npos) << summary << "\n" << run.output;
    EXPECT_NE(run.output.find("The following filename contains non-ASCII characters and will be ignored: " +
                              folder.Path() + "fit/caf\xc3\xa9.wav"),
              std::string::npos)
        << run.output;
}

// The summary says what the batch did with every file: one skipped for its
// non-ASCII name is counted and named, and a batch stopped by a failure
// names the files it did not reach. A name's newline is shown escaped, so
// it cannot start a line of its own that passes for one of the batch's.
TEST_F(BatchAnalysisProgramRun, TheSummaryNamesEveryFileAndNoNameBreaksALine)
{
    const std::string spoken = "hello there, how are you";
    const std::string good = Speak("names/a.wav", spoken, spoken);
    folder.Write("names/b.wav", "");
    for (const char* name : {"c", "new\nline", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"})
    {
        fs::copy_file(good, folder.Path() + "names/" + name + ".wav");
        folder.Write(std::string("names/") + name + ".txt", spoken + "\n");
    }
    const RunResult run =
        Run({Script("batch.mvl", "newactor -name \"Batch\";\n"
                                 "analyze -directory \"" + folder.Path() + "names\" -language \"USEnglish\";\n")});
    EXPECT_NE(run.output.find("Batch analysis: 1 analysed, 1 skipped (\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e.wav), "
                              "1 failed (b.wav), 2 not reached (c.wav, new\\x0aline.wav), 5 files in "),
              std::string::npos)
        << run.output;
    for (const std::string& line : Lines(run.output))
        EXPECT_NE(line.rfind("line.", 0), 0u) << "a name broke a line: " << line;
}

}  // namespace
