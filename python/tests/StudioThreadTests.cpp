// Commands issued by a script's own threads: they wait until the engine is
// free (the program's thread is running Python text), run one at a time,
// and are refused once shut-down has begun.

#include "StudioTesting.h"

#include <fstream>
#include <iterator>

#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnimGroup.h"

using namespace KelbruEnt::Mien;
using MvTesting::StudioPythonTest;

namespace {

class StudioThreads : public StudioPythonTest
{
protected:
    uint32_t DefaultAnims() { return session->GetActor()->FindAnimGroupByName(MvName("Default"))->GetNumAnims(); }
};

TEST_F(StudioThreads, CommandsFromScriptThreadsWaitForTheEngineAndRunOneAtATime)
{
    Commands({"newactor -name \"Threads\""});
    ASSERT_TRUE(Exec("import threading\n"
                     "def work(k):\n"
                     "    for i in range(50):\n"
                     "        MvStudio.issueCommand('anim -add -group \"Default\" -name \"t%d_%d\"' % (k, i))\n"
                     "threads = [threading.Thread(target=work, args=(k,)) for k in range(4)]\n"
                     "for t in threads: t.start()\n"));
    // Outside Python the engine is this thread's: theirs wait meanwhile.
    const uint32_t before = DefaultAnims();
    for (int i = 0; i < 100; ++i)
        Commands({"animgroup -create -group \"G" + std::to_string(i) + "\"",
                  "anim -add -group \"G" + std::to_string(i) + "\" -name \"x\""});
    EXPECT_EQ(DefaultAnims(), before);
    // While Python text runs they get their turns, every one of them.
    ASSERT_TRUE(Exec("for t in threads: t.join()\n"));
    EXPECT_EQ(DefaultAnims(), 200u);
    EXPECT_EQ(session->GetActor()->GetNumAnimGroups(), 101u);

    // A script run by a command may wait for threads that issue commands.
    const std::string inner = folder.Write("inner.py",
                                           "import MvStudio, threading\n"
                                           "def add():\n"
                                           "    MvStudio.issueCommand('animgroup -create -group \"FromInner\"')\n"
                                           "t = threading.Thread(target=add)\n"
                                           "t.start()\n"
                                           "t.join()\n");
    ASSERT_TRUE(Exec("MvStudio.issueCommand('exec -file \"" + inner + "\"')\n"));
    EXPECT_NE(session->GetActor()->FindAnimGroupByName(MvName("FromInner")), nullptr);
}

TEST_F(StudioThreads, CommandsAfterShutdownBeganAreRefused)
{
    Commands({"newactor -name \"Threads\""});
    const std::string report = folder.File("report.txt");
    ASSERT_TRUE(Exec("import threading, time\n"
                     "def late():\n"
                     "    time.sleep(0.2)\n"
                     "    try:\n"
                     "        MvStudio.issueCommand('animgroup -create -group \"Late\"')\n"
                     "        text = 'ran'\n"
                     "    except RuntimeError as e:\n"
                     "        text = str(e)\n"
                     "    open('" + report + "', 'w').write(text)\n"
                     "threading.Thread(target=late).start()\n"));
    MvPython::Shutdown();
    std::ifstream file(report);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()),
              "issueCommand: the studio is shutting down!");
    EXPECT_EQ(session->GetActor()->FindAnimGroupByName(MvName("Late")), nullptr);
}

}  // namespace
