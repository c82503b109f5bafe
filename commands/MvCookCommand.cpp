/*
 * Loads an actor or animation set from disk and saves it again in the byte order of a named
 * platform. The extension picks the kind, the kind picks the loader, the output extension and the
 * error text, and the platform table supplies the byte order. Execute stops at the first failing
 * step, and saving is tried only after arguments, source file and platform have passed. Both
 * objects are local, so they end with the call.
 */
#include "commands/MvCookCommand.h"

#include "commands/MvCommandHelpers.h"
#include "commands/MvFilePathParts.h"
#include "console/MvConsoleLog.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnimSet.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvLoadSave.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvCookCommand, MvCommand, 0)

using namespace MvCommandHelpers;

namespace {

// text is what -platform must match and line is what the console shows; several spellings share
// one line and byte order.
struct CookPlatform
{
    const char* text;
    const char* line;
    MvArchiveByteOrder byteOrder;
};

// Compared exactly: only these spellings are accepted.
constexpr CookPlatform kPlatforms[] = {
    {"XBOX360", "Platform: XBox 360", MABO_BigEndian},
    {"xbox360", "Platform: XBox 360", MABO_BigEndian},
    {"PC", "Platform: PC", MABO_LittleEndian},
    {"pc", "Platform: PC", MABO_LittleEndian},
    {"BIGENDIAN", "Platform: Unknown Big Endian", MABO_BigEndian},
    {"bigendian", "Platform: Unknown Big Endian", MABO_BigEndian},
    {"LITTLEENDIAN", "Platform: Unknown Little Endian", MABO_LittleEndian},
    {"littleendian", "Platform: Unknown Little Endian", MABO_LittleEndian},
};

const CookPlatform* FindPlatform(const MvString& text)
{
    for (const CookPlatform& platform : kPlatforms)
        if (text == platform.text)
            return &platform;
    return nullptr;
}

enum class CookedKind
{
    AnimSet,
    Actor
};

MvCommandResult Error(const char* text)
{
    // The text is passed as an argument and not as the format, so a percent sign in a system
    // reason prints as it is.
    MvConsoleError("%s", text);
    return MvCommandResult::Failure;
}

}  // namespace

MvCommandSyntax MvCookCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString(
        "Cooks to a target platform byte ordering (this command has been deprecated, use the publish command instead)."));
    syntax.AddArg(Arg("-p", "-platform", MvCommandArgString,
                      "the platform to cook to (can be pc, xbox360, littleendian, or bigendian"));
    syntax.AddArg(Arg("-f", "-file", MvCommandArgString, "the full path to the file to save"));
    return syntax;
}

MvCommandResult MvCookCommand::Execute(const MvCommandArgList& args)
{
    MvString platformText;
    MvString path;
    if (!args.GetString(MvString("-platform"), platformText) || !args.GetString(MvString("-file"), path))
        return Error("ERROR: invalid arguments (must specify both -platform and -file)!");

    MvConsoleMsg("Loading %s...", path.GetData());
    MvActor actor;
    MvAnimSet set;
    CookedKind kind;
    if (MvPathHasExtension(path, "animset"))
        kind = CookedKind::AnimSet;
    else if (MvPathHasExtension(path, "movara"))
        kind = CookedKind::Actor;
    else
    {
        MvConsoleError("ERROR: file does not exist or is not a .%s or .%s file!", "animset", "movara");
        return MvCommandResult::Failure;
    }
    // Only the object of the chosen kind is filled; the other stays as constructed and is not
    // saved.
    const MV_ERROR loaded = kind == CookedKind::AnimSet ? MvLoadAnimSetFromFile(set, path.GetData(), true)
                                                        : MvLoadActorFromFile(actor, path.GetData(), true);
    if (loaded != MV_ERROR_SUCCESS)
        return Error("ERROR: file does not exist!");

    // Looked up after loading, so a wrong platform on a missing file is reported as the missing
    // file.
    const CookPlatform* platform = FindPlatform(platformText);
    if (!platform)
        return Error("ERROR: invalid platform!");
    MvConsoleMsg("%s", platform->line);
    MvConsoleMsg("Cooking...");

    // The platform goes in as typed: hero.movara with pc becomes hero-Cooked_pc.movara, with PC
    // hero-Cooked_PC.movara.
    MvString output = MvPathWithoutExtension(path);
    output += "-Cooked_";
    output += platformText;
    output += kind == CookedKind::AnimSet ? ".animset" : ".movara";
    int systemError = 0;
    MvObject& cooked = kind == CookedKind::AnimSet ? static_cast<MvObject&>(set) : static_cast<MvObject&>(actor);
    if (MvSaveToFile(cooked, output.GetData(), platform->byteOrder, nullptr, 0.01f, &systemError) != MV_ERROR_SUCCESS)
    {
        const MvString line(kind == CookedKind::AnimSet ? "ERROR: failed to save animset!"
                                                        : "ERROR: failed to save actor!");
        // The string made by WithSaveReason lives to the end of this statement, long enough for
        // Error to print it.
        return Error(MvCommandHelpers::WithSaveReason(line, systemError).GetData());
    }
    MvConsoleMsg("Cook complete: %s cooked to %s", path.GetData(), output.GetData());
    return MvCommandResult::Success;
}

MV_NAMESPACE_END
