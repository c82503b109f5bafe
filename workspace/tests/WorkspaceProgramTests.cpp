// The program end to end: a script saves an actor whose automatic workspace
// the node selection built, loads it back and saves it again; a Python
// listener hears the evaluation cache's signal.

#include "app/tests/MvProgramRun.h"

namespace MvTesting {
namespace {

TEST_F(ProgramRun, AScriptSavesTheAutoWorkspaceAndLoadsItBack)
{
    const std::string one = folder.Path() + "one.movara";
    const std::string two = folder.Path() + "two.movara";
    const std::string three = folder.Path() + "three.movara";
    const RunResult run = Run({Script("workspace.mvl",
                                      "newactor -name \"Studio\"\n"
                                      "graph -addnode -nodetype \"MvGenericTargetNode\" -name \"Jaw\"\n"
                                      "graph -addnode -nodetype \"MvGenericTargetNode\" -name \"Smile\"\n"
                                      "select -type \"node\" -names \"Jaw|Smile\"\n"
                                      "saveactor -file \"" + one + "\"\n"
                                      "closeactor\n"
                                      "loadactor -file \"" + one + "\"\n"
                                      "saveactor -file \"" + two + "\"\n"
                                      "loadactor -file \"" + two + "\"\n"
                                      "saveactor -file \"" + three + "\"\n")});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string first = MvTempFolder::Read(one);
    const std::string second = MvTempFolder::Read(two);
    ASSERT_FALSE(first.empty()) << run.output;
    EXPECT_NE(first.find("MvWorkspaceElementSlider"), std::string::npos);
    EXPECT_NE(first.find("MvWorkspaceManager"), std::string::npos);
    // The workspace record (from the stored name to its colour bytes, the
    // palette's default) comes back byte for byte; the first load names the
    // render asset after the file, so the files differ after it.
    const auto records = [](const std::string& file) {
        const size_t from = file.rfind("<AutoWorkspace>");
        const size_t to = file.find("\xF0\xF0\xF0", from);
        return from == std::string::npos || to == std::string::npos ? std::string() : file.substr(from, to + 3 - from);
    };
    EXPECT_FALSE(records(first).empty());
    EXPECT_NE(records(first).find("Smile"), std::string::npos);
    EXPECT_EQ(records(first), records(second));
    EXPECT_EQ(second, MvTempFolder::Read(three));
}

TEST_F(ProgramRun, TheEvaluationCacheRaisesItsPythonSignal)
{
    const RunResult run = Run({Script("listen.py",
                                      "import MvStudio\n"
                                      "heard = []\n"
                                      "def listener(): heard.append(1)\n"
                                      "MvStudio.connectSignal('newanimationdataavailable', listener)\n"
                                      "MvStudio.issueCommand('newactor -name \"Heard\"')\n"
                                      "before = len(heard)\n"
                                      "MvStudio.issueCommand('currenttime -new 0.5')\n"
                                      "print('heard', before > 0, len(heard) > before)\n")});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("heard True True"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace MvTesting
