/*
 * Builds the help text for one command from the syntax stored in its registry entry. It makes two
 * passes over the arguments: the first measures the widest text of each column, the second writes
 * the padded lines. Both passes must skip the same hidden arguments, or the columns would be sized
 * for text that is not shown.
 */
#include "console/MvCommandUsage.h"

#include <cstring>

#include "console/MvVM.h"

MV_NAMESPACE_BEGIN

namespace {

uint32_t Max(uint32_t a, uint32_t b) { return a > b ? a : b; }

// Pads to width plus one, so even the widest entry is followed by a space: "ab" at width 4 gets
// three spaces.
void AppendPadded(MvString& text, const char* column, uint32_t width)
{
    const uint32_t length = static_cast<uint32_t>(std::strlen(column));
    text += column;
    for (uint32_t i = length; i < width + 1; ++i)
        text += ' ';
}

}  // namespace

MvString MvCommandUsage(const MvString& commandName)
{
    // The stored names are lower case; the name is not lower-cased here.
    const MvCommandRegistryEntry* entry = nullptr;
    for (uint32_t i = 0; i < MvVM::GetNumCommands() && !entry; ++i)
        if (MvVM::GetCommandEntry(i).name == commandName)
            entry = &MvVM::GetCommandEntry(i);
    if (!entry)
        return MvString();

    const MvCommandSyntax& syntax = entry->syntax;
    uint32_t shortWidth = 0;
    uint32_t longWidth = 0;
    uint32_t typeWidth = 0;
    for (uint32_t i = 0; i < syntax.GetNumArgs(); ++i)
    {
        const MvCommandArgDesc& arg = syntax.GetArg(i);
        if (arg.IsHidden())
            continue;
        shortWidth = Max(shortWidth, arg.GetShortName().Length());
        longWidth = Max(longWidth, arg.GetLongName().Length());
        typeWidth = Max(typeWidth, static_cast<uint32_t>(std::strlen(arg.GetTypeName())));
    }

    // This line feed and the one that opens each argument line leave an empty line below the
    // description; the text does not end with a line feed.
    MvString usage = syntax.GetDescription() + "\n";
    for (uint32_t i = 0; i < syntax.GetNumArgs(); ++i)
    {
        const MvCommandArgDesc& arg = syntax.GetArg(i);
        if (arg.IsHidden())
            continue;
        usage += '\n';
        AppendPadded(usage, arg.GetShortName().GetData(), shortWidth);
        AppendPadded(usage, arg.GetLongName().GetData(), longWidth);
        usage += ' ';
        AppendPadded(usage, arg.GetTypeName(), typeWidth);
        usage += ' ';
        usage += arg.GetDescription();
    }
    return usage;
}

MV_NAMESPACE_END
