#pragma once
// The studio's command line: one optional parameter (the actor or script to
// open) and the options exec, guiexec, clientspec and ogre_rendersystem
// with a value, the switches nosplash, noautoexec and safe, and the
// parser's own help and verbose switches. An option is written "-name" or
// "--name", its value as the next argument or after '='; "--" ends the
// options. The rules turn the parsed line into the start-up state.

#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// Every entry of the command line, declared here once: switch or option,
// short and long name, the field of MvCommandLineOptions that holds it, and
// its usage text. The parser's own entries come first, then the studio's
// table in its order.
#define MV_COMMAND_LINE_ENTRIES(SWITCH, OPTION)                                                              \
    SWITCH("h", "help", help, "show this help message")                                                      \
    SWITCH("v", "verbose", verbose, "generate verbose log messages")                                         \
    OPTION("exec", "exec", exec, "Executes a script in command line mode.")                                  \
    OPTION("guiexec", "guiexec", guiexec, "Executes a script in the GUI on startup.")                        \
    OPTION("clientspec", "clientspec", clientspec,                                                           \
           "Specify the clientspec file to load. Must be a .clientspec file in the same directory as the "   \
           "default movara.clientspec file.")                                                                \
    OPTION("ogre_rendersystem", "ogre_rendersystem", renderSystem,                                           \
           "Sets the rendering subsystem Ogre will use (direct3d, opengl, etc).")                            \
    SWITCH("nosplash", "nosplash", noSplash, "Disables the splash screen on application startup.")           \
    SWITCH("noautoexec", "noautoexec", noAutoexec, "Disables automatic execution of autoexec.mvl.")          \
    SWITCH("safe", "safe", safe, "Starts Movara Studio in safe mode.")

// An option's value, and whether the option was given at all.
struct MvCommandLineValue
{
    bool given = false;
    std::string text;
};

struct MvCommandLineOptions
{
    bool hasParameter = false;
    std::string parameter;
#define MV_COMMAND_LINE_SWITCH_FIELD(shortName, longName, field, description) bool field = false;
#define MV_COMMAND_LINE_OPTION_FIELD(shortName, longName, field, description) MvCommandLineValue field;
    MV_COMMAND_LINE_ENTRIES(MV_COMMAND_LINE_SWITCH_FIELD, MV_COMMAND_LINE_OPTION_FIELD)
#undef MV_COMMAND_LINE_SWITCH_FIELD
#undef MV_COMMAND_LINE_OPTION_FIELD
};

// What the rules write; the defaults are the state before they run.
struct MvCommandLineState
{
    std::string renderSystem = "opengl";
    // The crash-recovery marker's choice: OpenGL on the software
    // rasteriser, until the command line names a render system.
    bool softwareRasteriser = false;
    bool splashEnabled = true;
    bool autoexecEnabled = true;
    bool safeMode = false;
    std::string clientspecOption;
    std::string actorFile;
    std::string execScript;
    std::string guiexecScript;
    bool commandLineMode = false;
    bool batchMode = false;
};

// What a parameter of another extension than .movara, .mvl or .py gives.
constexpr const char* kMvWrongExtensionText = "The specified file did not have the .movara, .mvl, or .py extension.";

enum class MvStartKind
{
    Gui,          // the windowed start, with the actor file or guiexec script if any
    CommandLine,  // run the exec script without a window
    Failed        // a wrong parameter, a command-line error or the help switch
};

// Parses args (without the program name); false with a message in error
// for an unknown option, a missing value or a second parameter.
bool MvParseCommandLine(const std::vector<std::string>& args, MvCommandLineOptions& options, std::string& error);

// The usage text the help switch and a command-line error print.
std::string MvCommandLineUsage();

// Applies the parsed line to state; on Failed, message says why (the
// wrong-extension text, the error and the usage, or the usage).
MvStartKind MvApplyCommandLineRules(const MvCommandLineOptions& options, MvCommandLineState& state,
                                    std::string& message);

// The whole road from arguments to state.
MvStartKind MvProcessCommandLine(const std::vector<std::string>& args, MvCommandLineState& state,
                                 std::string& message);

MV_NAMESPACE_END
