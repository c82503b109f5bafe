/*
 * Turns the program's arguments into a start-up state in two steps. The parser fills an options
 * record from a table built out of MV_COMMAND_LINE_ENTRIES, and the rules then copy those options
 * into the state and choose between a windowed start, a windowless one and a failure. Parsing does
 * not touch the state, so a line that fails to parse changes nothing in it. The usage text comes
 * from the same table, so it lists what the parser accepts.
 */
#include "app/MvCommandLine.h"

MV_NAMESPACE_BEGIN

namespace {

// Names are kept without dashes. The parser tests flag and the usage text tests value, so a row
// must leave exactly one of them null.
struct Entry
{
    const char* shortName;
    const char* longName;
    const char* description;
    // One of the two: the switch's flag or the option's value.
    bool MvCommandLineOptions::*flag;
    MvCommandLineValue MvCommandLineOptions::*value;
};

#define MV_SWITCH_ROW(shortName, longName, field, description) \
    {shortName, longName, description, &MvCommandLineOptions::field, nullptr},
#define MV_OPTION_ROW(shortName, longName, field, description) \
    {shortName, longName, description, nullptr, &MvCommandLineOptions::field},
// The list that makes these rows also declares the fields of MvCommandLineOptions, so an entry
// added there is parsed and shown in the usage without a change here.
constexpr Entry kEntries[] = {MV_COMMAND_LINE_ENTRIES(MV_SWITCH_ROW, MV_OPTION_ROW)};
#undef MV_SWITCH_ROW
#undef MV_OPTION_ROW

// Matches the exact name, case included, against both spellings. The dashes are already gone, so
// "-help" and "--h" work too.
const Entry* FindEntry(const std::string& name)
{
    for (const Entry& entry : kEntries)
        if (name == entry.shortName || name == entry.longName)
            return &entry;
    return nullptr;
}

// The text after the last dot of the file name, in lower case: "Walk.MOVARA" gives "movara". A dot
// in a folder name does not count, so "/a.b/walk" gives an empty string. Only ASCII letters are
// changed, whatever the locale.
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

// Runs after a given render system was copied into the state, so "null" goes in just when the line
// named none.
void SelectCommandLineMode(const MvCommandLineOptions& options, MvCommandLineState& state, const std::string& script)
{
    state.execScript = script;
    if (!options.renderSystem.given)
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
        // A lone "-" and an empty argument count as the parameter; after "--" so does a name such
        // as "-walk.mvl".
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
        // The first '=' splits, so "--exec=a=b.mvl" gives the value "a=b.mvl", and "--exec=" gives
        // an empty value that still counts as given.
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
        if (entry->flag)
        {
            if (hasValue)
            {
                error = "Unexpected value for the switch '" + name + "'";
                return false;
            }
            options.*entry->flag = true;
            continue;
        }
        if (!hasValue)
        {
            if (i + 1 >= args.size())
            {
                error = "Option '" + name + "' requires a value.";
                return false;
            }
            // The next argument is taken as it stands, even with a leading dash; ++i keeps the
            // loop from reading it again as an option.
            value = args[++i];
        }
        // A repeated option overwrites the earlier value: the last one wins.
        MvCommandLineValue& option = options.*entry->value;
        option.given = true;
        option.text = value;
    }
    return true;
}

std::string MvCommandLineUsage()
{
    std::string usage = "Usage: movara-studio [options] [file]\n  file  The .movara file to load.\n";
    for (const Entry& entry : kEntries)
    {
        usage += "  ";
        // Compares the texts, not the pointers; an entry with one name for both shows it once, as
        // in "--exec <str>".
        if (std::string(entry.shortName) != entry.longName)
            usage += std::string("-") + entry.shortName + ", ";
        usage += std::string("--") + entry.longName;
        if (entry.value)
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
    if (options.renderSystem.given)
    {
        state.renderSystem = options.renderSystem.text;
        state.softwareRasteriser = false;
    }
    if (options.noSplash)
        state.splashEnabled = false;
    if (options.noAutoexec)
        state.autoexecEnabled = false;
    if (options.safe)
        state.safeMode = true;
    if (options.clientspec.given)
        state.clientspecOption = options.clientspec.text;

    // The parameter decides first, so exec is not looked at beside it; without a parameter,
    // guiexec goes before exec.
    if (options.hasParameter)
    {
        const std::string extension = LowerExtension(options.parameter);
        if (extension == "movara")
        {
            // The actor opens first, then the script runs on it.
            state.actorFile = options.parameter;
            if (options.guiexec.given)
            {
                state.guiexecScript = options.guiexec.text;
                state.commandLineMode = false;
                state.batchMode = false;
            }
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
    if (options.guiexec.given)
    {
        state.guiexecScript = options.guiexec.text;
        state.commandLineMode = false;
        state.batchMode = false;
        return MvStartKind::Gui;
    }
    if (options.exec.given)
    {
        SelectCommandLineMode(options, state, options.exec.text);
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
