/*
 * Checks how the program arguments choose between a window start, a command line start and a
 * failed one. MvParseCommandLine is tested for filling one option field per entry, and
 * MvProcessCommandLine for turning the same kind of arguments into a start kind, a state and a
 * message. The state is input as well as output: a software rasteriser flag set before the call is
 * kept unless a render system is named. A failed start must give a message, and the other kinds
 * must give none.
 */
#include <gtest/gtest.h>

#include "app/MvCommandLine.h"

using namespace KelbruEnt::Mien;

namespace {

struct RuleCase
{
    std::vector<std::string> args;
    MvStartKind kind;
    const char* renderSystem;
    const char* actorFile;
    const char* execScript;
    const char* guiexecScript;
};

TEST(CommandLineRules, ParameterAndOptionsChooseTheStart)
{
    // The extension of the last path part decides, so dir.mvl/file has none, and actor.MOVARA
    // shows that its case does not matter. A script alone starts the command line mode with the
    // null render system unless one is named. An actor file or -guiexec keeps the window start,
    // and -exec is then dropped without an error. "--" ends the options, which lets a file name
    // begin with '-'.
    const RuleCase cases[] = {
        {{}, MvStartKind::Gui, "opengl", "", "", ""},
        {{"actor.MOVARA"}, MvStartKind::Gui, "opengl", "actor.MOVARA", "", ""},
        {{"script.mvl"}, MvStartKind::CommandLine, "null", "", "script.mvl", ""},
        {{"-exec", "script.mvl"}, MvStartKind::CommandLine, "null", "", "script.mvl", ""},
        {{"--exec=script.mvl"}, MvStartKind::CommandLine, "null", "", "script.mvl", ""},
        {{"script.py", "-ogre_rendersystem", "direct3d"}, MvStartKind::CommandLine, "direct3d", "", "script.py", ""},
        {{"actor.movara", "-guiexec", "setup.mvl"}, MvStartKind::Gui, "opengl", "actor.movara", "", "setup.mvl"},
        {{"-guiexec", "setup.py", "actor.movara"}, MvStartKind::Gui, "opengl", "actor.movara", "", "setup.py"},
        {{"actor.movara", "-exec", "batch.mvl"}, MvStartKind::Gui, "opengl", "actor.movara", "", ""},
        {{"-guiexec", "a.mvl", "-exec", "b.mvl"}, MvStartKind::Gui, "opengl", "", "", "a.mvl"},
        {{"notes.txt"}, MvStartKind::Failed, "opengl", "", "", ""},
        {{"noextension"}, MvStartKind::Failed, "opengl", "", "", ""},
        {{"dir.mvl/file"}, MvStartKind::Failed, "opengl", "", "", ""},
        {{"-h"}, MvStartKind::Failed, "opengl", "", "", ""},
        {{"-unknown"}, MvStartKind::Failed, "opengl", "", "", ""},
        {{"-exec"}, MvStartKind::Failed, "opengl", "", "", ""},
        {{"a.mvl", "b.mvl"}, MvStartKind::Failed, "opengl", "", "", ""},
        {{"--", "-odd name.mvl"}, MvStartKind::CommandLine, "null", "", "-odd name.mvl", ""},
        {{"with \"quote\" and blank.mvl"}, MvStartKind::CommandLine, "null", "", "with \"quote\" and blank.mvl", ""},
    };
    for (const RuleCase& c : cases)
    {
        // Brackets keep the arguments apart in a failure message, as one of them can contain
        // blanks.
        std::string label;
        for (const std::string& arg : c.args)
            label += "[" + arg + "]";
        MvCommandLineState state;
        std::string message;
        EXPECT_EQ(MvProcessCommandLine(c.args, state, message), c.kind) << label;
        EXPECT_EQ(state.renderSystem, c.renderSystem) << label;
        EXPECT_EQ(state.actorFile, c.actorFile) << label;
        EXPECT_EQ(state.execScript, c.execScript) << label;
        EXPECT_EQ(state.guiexecScript, c.guiexecScript) << label;
        EXPECT_EQ(state.commandLineMode, c.kind == MvStartKind::CommandLine) << label;
        EXPECT_EQ(message.empty(), c.kind != MvStartKind::Failed) << label;
    }
}

// The crash-recovery marker asks for the software rasteriser; a render
// system named on the command line wins over it.
TEST(CommandLineRules, ANamedRenderSystemOverridesTheSoftwareRasteriser)
{
    // Naming "opengl" clears the flag although it is the default render system: being named
    // counts, not the value.
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{}, true},
        {{"actor.movara"}, true},
        {{"-ogre_rendersystem", "opengl"}, false},
        {{"actor.movara", "-ogre_rendersystem", "null"}, false},
    };
    for (const auto& [args, software] : cases)
    {
        MvCommandLineState state;
        state.softwareRasteriser = true;
        std::string message;
        ASSERT_EQ(MvProcessCommandLine(args, state, message), MvStartKind::Gui) << message;
        EXPECT_EQ(state.softwareRasteriser, software) << args.size();
        EXPECT_NE(state.renderSystem, "direct3d");
    }
}

TEST(CommandLineRules, SwitchesAndMessages)
{
    MvCommandLineState state;
    std::string message;
    ASSERT_EQ(MvProcessCommandLine({"-noautoexec", "--nosplash", "-safe", "-clientspec", "team", "s.mvl"}, state,
                                   message),
              MvStartKind::CommandLine);
    EXPECT_FALSE(state.autoexecEnabled);
    EXPECT_FALSE(state.splashEnabled);
    EXPECT_TRUE(state.safeMode);
    // No argument asks for batch mode by name; it comes out set for this script start.
    EXPECT_TRUE(state.batchMode);
    EXPECT_EQ(state.clientspecOption, "team");

    MvCommandLineState wrong;
    EXPECT_EQ(MvProcessCommandLine({"notes.txt"}, wrong, message), MvStartKind::Failed);
    EXPECT_EQ(message, "The specified file did not have the .movara, .mvl, or .py extension.");
    EXPECT_EQ(MvProcessCommandLine({"-bogus"}, wrong, message), MvStartKind::Failed);
    EXPECT_NE(message.find("Unknown option 'bogus'"), std::string::npos);
    EXPECT_NE(message.find("--noautoexec"), std::string::npos);
}

TEST(CommandLineParser, EveryEntryReachesItsOwnFieldAndTheUsage)
{
    // The checks are lambdas without captures, since they have to convert to a plain function
    // pointer. The last case passes an empty value: given is kept apart from text so that an empty
    // value differs from an option that was not there.
    const struct
    {
        std::vector<std::string> args;
        bool (*holds)(const MvCommandLineOptions&);
    } cases[] = {
        {{"-h"}, [](const MvCommandLineOptions& o) { return o.help; }},
        {{"--help"}, [](const MvCommandLineOptions& o) { return o.help; }},
        {{"-v"}, [](const MvCommandLineOptions& o) { return o.verbose; }},
        {{"-nosplash"}, [](const MvCommandLineOptions& o) { return o.noSplash; }},
        {{"-noautoexec"}, [](const MvCommandLineOptions& o) { return o.noAutoexec; }},
        {{"-safe"}, [](const MvCommandLineOptions& o) { return o.safe; }},
        {{"-exec", "x"}, [](const MvCommandLineOptions& o) { return o.exec.given && o.exec.text == "x"; }},
        {{"-guiexec=x"}, [](const MvCommandLineOptions& o) { return o.guiexec.given && o.guiexec.text == "x"; }},
        {{"--clientspec", "x"},
         [](const MvCommandLineOptions& o) { return o.clientspec.given && o.clientspec.text == "x"; }},
        {{"-ogre_rendersystem", ""},
         [](const MvCommandLineOptions& o) { return o.renderSystem.given && o.renderSystem.text.empty(); }},
    };
    for (const auto& c : cases)
    {
        MvCommandLineOptions options;
        std::string error;
        ASSERT_TRUE(MvParseCommandLine(c.args, options, error)) << c.args[0] << ": " << error;
        EXPECT_TRUE(c.holds(options)) << c.args[0];
        // No other entry is touched.
        int set = options.help + options.verbose + options.noSplash + options.noAutoexec + options.safe +
                  options.exec.given + options.guiexec.given + options.clientspec.given + options.renderSystem.given;
        // A bool adds 0 or 1, so a sum of 1 together with the check above means that the expected
        // field is set and the other eight are not.
        EXPECT_EQ(set, 1) << c.args[0];
    }
    const std::string usage = MvCommandLineUsage();
    // The two blanks after the last three names show that no "<str>" follows a switch.
    for (const char* entry : {"-h, --help", "-v, --verbose", "--exec <str>", "--guiexec <str>", "--clientspec <str>",
                              "--ogre_rendersystem <str>", "--nosplash  ", "--noautoexec  ", "--safe  "})
        EXPECT_NE(usage.find(entry), std::string::npos) << entry;
    // The usage lists the switches with a short form first, then the options with a value, then
    // the switches with a long form alone.
    EXPECT_LT(usage.find("--verbose"), usage.find("--exec"));
    EXPECT_LT(usage.find("--ogre_rendersystem"), usage.find("--nosplash"));
}

}  // namespace
