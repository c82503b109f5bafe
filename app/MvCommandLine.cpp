#include "app/MvCommandLine.h"

MV_NAMESPACE_BEGIN

namespace {

enum class EntryKind
{
    Switch,
    Option
};

struct Entry
{
    const char* shortName;
    const char* longName;
    EntryKind kind;
    const char* description;
};

// The parser's own entries first, then the studio's table.
constexpr Entry kEntries[] = {
    {"h", "help", EntryKind::Switch, "show this help message"},
    {"v", "verbose", EntryKind::Switch, "generate verbose log messages"},
    {"exec", "exec", EntryKind::Option, "Executes a script in command line mode."},
    {"guiexec", "guiexec", EntryKind::Option, "Executes a script in the GUI on startup."},
    {"clientspec", "clientspec", EntryKind::Option,
     "Specify the clientspec file to load. Must be a .clientspec file in the same directory as the default "
     "movara.clientspec file."},
    {"ogre_rendersystem", "ogre_rendersystem", EntryKind::Option,
     "Sets the rendering subsystem Ogre will use (direct3d, opengl, etc)."},
    {"nosplash", "nosplash", EntryKind::Switch, "Disables the splash screen on application startup."},
    {"noautoexec", "noautoexec", EntryKind::Switch, "Disables automatic execution of autoexec.mvl."},
    {"safe", "safe", EntryKind::Switch, "Starts Movara Studio in safe mode."},
};

const Entry* FindEntry(const std::string& name)
{
    for (const Entry& entry : kEntries)
        if (name == entry.shortName || name == entry.longName)
            return &entry;
    return nullptr;
}

void Store(MvCommandLineOptions& options, const std::string& name, const std::string& value)
{
    if (name == "help" || name == "h")
        options.help = true;
    else if (name == "verbose" || name == "v")
        options.verbose = true;
    else if (name == "exec")
        options.hasExec = true, options.exec = value;
    else if (name == "guiexec")
        options.hasGuiexec = true, options.guiexec = value;
    else if (name == "clientspec")
        options.hasClientspec = true, options.clientspec = value;
    else if (name == "ogre_rendersystem")
        options.hasRenderSystem = true, options.renderSystem = value;
    else if (name == "nosplash")
        options.noSplash = true;
    else if (name == "noautoexec")
        options.noAutoexec = true;
    else if (name == "safe")
        options.safe = true;
}

std::string LowerExtension(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string();
    std::string extension = path.substr(dot + 1);
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return extension;
}

void SelectCommandLineMode(const MvCommandLineOptions& options, MvCommandLineState& state, const std::string& script)
{
    state.execScript = script;
    if (!options.hasRenderSystem)
        state.renderSystem = "null";
    state.commandLineMode = true;
    state.batchMode = true;
}

}  // namespace

bool MvParseCommandLine(const std::vector<std::string>& args, MvCommandLineOptions& options, std::string& error)
{
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-')
        {
            if (options.hasParameter)
            {
                error = "Unexpected parameter '" + arg + "'";
                return false;
            }
            options.hasParameter = true;
            options.parameter = arg;
            continue;
        }
        if (arg == "--")
        {
            optionsEnded = true;
            continue;
        }
        std::string name = arg.substr(arg[1] == '-' ? 2 : 1);
        std::string value;
        bool hasValue = false;
        const size_t equals = name.find('=');
        if (equals != std::string::npos)
        {
            value = name.substr(equals + 1);
            name.resize(equals);
            hasValue = true;
        }
        const Entry* entry = FindEntry(name);
        if (!entry)
        {
            error = "Unknown option '" + name + "'";
            return false;
        }
        if (entry->kind == EntryKind::Switch)
        {
            if (hasValue)
            {
                error = "Unexpected value for the switch '" + name + "'";
                return false;
            }
            Store(options, entry->longName, value);
            continue;
        }
        if (!hasValue)
        {
            if (i + 1 >= args.size())
            {
                error = "Option '" + name + "' requires a value.";
                return false;
            }
            value = args[++i];
        }
        Store(options, entry->longName, value);
    }
    return true;
}

std::string MvCommandLineUsage()
{
    std::string usage = "Usage: movara-studio [options] [file]\n  file  The .movara file to load.\n";
    for (const Entry& entry : kEntries)
    {
        usage += "  ";
        if (std::string(entry.shortName) != entry.longName)
            usage += std::string("-") + entry.shortName + ", ";
        usage += std::string("--") + entry.longName;
        if (entry.kind == EntryKind::Option)
            usage += " <str>";
        usage += "  ";
        usage += entry.description;
        usage += '\n';
    }
    return usage;
}

MvStartKind MvApplyCommandLineRules(const MvCommandLineOptions& options, MvCommandLineState& state,
                                    std::string& message)
{
    if (options.help)
    {
        message = MvCommandLineUsage();
        return MvStartKind::Failed;
    }
    if (options.hasRenderSystem)
        state.renderSystem = options.renderSystem;
    if (options.noSplash)
        state.splashEnabled = false;
    if (options.noAutoexec)
        state.autoexecEnabled = false;
    if (options.safe)
        state.safeMode = true;
    if (options.hasClientspec)
        state.clientspecOption = options.clientspec;

    if (options.hasParameter)
    {
        const std::string extension = LowerExtension(options.parameter);
        if (extension == "movara")
        {
            state.actorFile = options.parameter;
            return MvStartKind::Gui;
        }
        if (extension == "mvl" || extension == "py")
        {
            SelectCommandLineMode(options, state, options.parameter);
            return MvStartKind::CommandLine;
        }
        message = kMvWrongExtensionText;
        return MvStartKind::Failed;
    }
    if (options.hasGuiexec)
    {
        state.guiexecScript = options.guiexec;
        state.commandLineMode = false;
        state.batchMode = false;
        return MvStartKind::Gui;
    }
    if (options.hasExec)
    {
        SelectCommandLineMode(options, state, options.exec);
        return MvStartKind::CommandLine;
    }
    return MvStartKind::Gui;
}

MvStartKind MvProcessCommandLine(const std::vector<std::string>& args, MvCommandLineState& state,
                                 std::string& message)
{
    MvCommandLineOptions options;
    std::string error;
    if (!MvParseCommandLine(args, options, error))
    {
        message = error + "\n" + MvCommandLineUsage();
        return MvStartKind::Failed;
    }
    return MvApplyCommandLineRules(options, state, message);
}

MV_NAMESPACE_END
