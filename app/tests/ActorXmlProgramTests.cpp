// The XML actor round trip through the program: an import reports on the
// console what it could not take, and what the export of that import
// writes reads back whole.

#include <gtest/gtest.h>

#include <string>

#include "app/tests/MvProgramRun.h"
#include "app/tests/MvTempFolder.h"

namespace {

using MvTesting::MvTempFolder;
using MvTesting::ProgramRun;
using MvTesting::RunResult;

int Count(const std::string& text, const std::string& piece)
{
    int n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size()))
        ++n;
    return n;
}

TEST_F(ProgramRun, ActorXmlRoundTripReportsWhatItLeavesOutAndReadsItsExportBackWhole)
{
    // One unknown phoneme in a list of six, and a mapping entry without a target.
    const std::string source = folder.Write(
        "source.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actor name=\"Face\" version=\"2150\">"
        "<mapping><targets><target name=\"open\" type=\"JawOnly\"/></targets>"
        "<entry phoneme=\"AA\" target=\"open\" amount=\"1\"/><entry phoneme=\"IY\" amount=\"0.5\"/></mapping>"
        "<animation_groups><animation_group name=\"Default\"><animation name=\"talk\"><event_take/><phonemes>"
        "<phoneme phoneme=\"SIL\" start=\"0\" end=\"0.1\"/><phoneme phoneme=\"HH\" start=\"0.1\" end=\"0.2\"/>"
        "<phoneme phoneme=\"XX\" start=\"0.2\" end=\"0.3\"/><phoneme phoneme=\"L\" start=\"0.3\" end=\"0.4\"/>"
        "<phoneme phoneme=\"OW\" start=\"0.4\" end=\"0.5\"/><phoneme phoneme=\"SIL\" start=\"0.5\" end=\"0.6\"/>"
        "</phonemes><words><word start=\"0.1\" end=\"0.3\">hel</word><word start=\"0.3\" end=\"0.5\">lo</word>"
        "</words></animation></animation_group></animation_groups></actor>\n");
    const std::string first = folder.Path() + "first.xml";
    const std::string second = folder.Path() + "second.xml";
    const RunResult run = Run({Script("round.mvl", "actorxml -import -file \"" + source + "\";\n"
                                                   "actorxml -file \"" + first + "\";\n"
                                                   "closeactor;\n"
                                                   "actorxml -import -file \"" + first + "\";\n"
                                                   "actorxml -file \"" + second + "\";\n")});
    EXPECT_EQ(run.status, 0) << run.output;
    // The first import says what it left out, before it says it is done.
    const size_t phoneme = run.output.find("Phoneme id out-of-range!");
    const size_t entry = run.output.find("Skipping the mapping entry of phoneme IY: it names no target.");
    const size_t done = run.output.find("MvActorXML command complete: Imported " + source + " to actor.");
    ASSERT_NE(done, std::string::npos) << run.output;
    EXPECT_LT(phoneme, done) << run.output;
    EXPECT_LT(entry, done) << run.output;
    // The second import takes everything: no further reports.
    EXPECT_EQ(Count(run.output, "Phoneme id out-of-range!"), 1) << run.output;
    EXPECT_EQ(Count(run.output, "Disjoint phoneme list detected!"), 0) << run.output;
    EXPECT_NE(run.output.find("MvActorXML command complete: Imported " + first + " to actor."), std::string::npos);

    const std::string exported = MvTempFolder::Read(first);
    EXPECT_EQ(exported, MvTempFolder::Read(second));
    EXPECT_EQ(Count(exported, "<phoneme "), 5) << exported;
    EXPECT_EQ(Count(exported, "<word "), 2) << exported;
    EXPECT_EQ(exported.find("target=\"\""), std::string::npos) << exported;
    EXPECT_EQ(exported.find("name=\"\""), std::string::npos) << exported;
}

}  // namespace
