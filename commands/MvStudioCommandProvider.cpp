/*
 * Connects command names to the classes that implement them through one constant table.
 * MvProvideStudioCommand searches it by name and returns the syntax and factory, while
 * MvRegisterStudioCommandClasses walks the same rows to register the classes. A new command
 * therefore needs its include and one row, and both functions pick it up.
 */
#include "commands/MvNodeGroupCommand.h"
#include "commands/MvStudioCommandProvider.h"

#include "commands/MvAnimCommand.h"
#include "commands/MvAnimGroupCommand.h"
#include "commands/MvAnimSetCommand.h"
#include "commands/MvAnimTreeCommand.h"
#include "commands/MvCloseActorCommand.h"
#include "commands/MvCurrentTimeCommand.h"
#include "commands/MvCurveCommand.h"
#include "commands/MvGraphCommand.h"
#include "commands/MvKeyCommand.h"
#include "commands/MvLoadActorCommand.h"
#include "commands/MvNewActorCommand.h"
#include "commands/MvOgreCommand.h"
#include "commands/MvPlayCommand.h"
#include "commands/MvPreviewAnimCommand.h"
#include "commands/MvRenameActorCommand.h"
#include "commands/MvRenameCommand.h"
#include "commands/MvRenderCommand.h"
#include "commands/MvSaveActorCommand.h"
#include "commands/MvSelectCommand.h"
#include "commands/MvSetNameCommand.h"
#include "commands/MvSmoothCurveCommand.h"
#include "commands/MvStopCommand.h"
#include "commands/MvTemplateCommand.h"
#include "commands/MvEventCommand.h"
#include "commands/MvMapCommand.h"
#include "commands/MvPhonemeListCommand.h"
#include "commands/MvCollapseFaceGraphCommand.h"
#include "commands/MvCookCommand.h"
#include "commands/MvExportLTFCommand.h"
#include "commands/MvFBXCommand.h"
#include "commands/MvPublishCommand.h"
#include "commands/MvActorXMLCommand.h"
#include "commands/MvAnalysisCommand.h"
#include "commands/MvBonePoseCommand.h"
#include "commands/MvBoneWeightCommand.h"
#include "commands/MvCoordSysCommand.h"
#include "commands/MvExportFrameCommand.h"

MV_NAMESPACE_BEGIN

namespace {

// Holds function addresses instead of finished objects, so building the table runs no command
// code. Syntaxes and class descriptions are made only when one of the functions below calls
// through a row.
struct ProvidedCommand
{
    const char* name;
    MvClass* (*staticClass)();
    MvCommandSyntax (*syntax)();
    MvCommandFactory factory;
};

// Takes the three addresses from the class itself, so a row cannot mix the parts of two commands.
// The class must offer static StaticClass, GetSyntax and Create with fitting signatures, or its
// row does not compile; MvSmoothCurveCommand, for one, writes the last two by hand.
template <typename Command>
constexpr ProvidedCommand Row(const char* name)
{
    return {name, &Command::StaticClass, &Command::GetSyntax, &Command::Create};
}

// One row per command; the engine's own table fixes the registration order.
const ProvidedCommand kCommands[] = {
    Row<MvNewActorCommand>("newactor"),
    Row<MvLoadActorCommand>("loadactor"),
    Row<MvCloseActorCommand>("closeactor"),
    Row<MvSaveActorCommand>("saveactor"),
    Row<MvRenameCommand>("rename"),
    Row<MvRenameActorCommand>("renameactor"),
    Row<MvSelectCommand>("select"),
    Row<MvCurrentTimeCommand>("currenttime"),
    Row<MvNodeGroupCommand>("nodegroup"),
    Row<MvGraphCommand>("graph"),
    Row<MvAnimCommand>("anim"),
    Row<MvSetNameCommand>("setname"),
    Row<MvAnimGroupCommand>("animgroup"),
    Row<MvAnimSetCommand>("animset"),
    Row<MvCurveCommand>("curve"),
    Row<MvKeyCommand>("key"),
    Row<MvPlayCommand>("play"),
    Row<MvStopCommand>("stop"),
    Row<MvSmoothCurveCommand>("smooth"),
    Row<MvRenderCommand>("render"),
    Row<MvOgreCommand>("ogre"),
    Row<MvPreviewAnimCommand>("previewanim"),
    Row<MvAnimTreeCommand>("animtree"),
    Row<MvTemplateCommand>("template"),
    Row<MvEventCommand>("event"),
    Row<MvPhonemeListCommand>("phonlist"),
    Row<MvMapCommand>("map"),
    Row<MvCollapseFaceGraphCommand>("fgcollapse"),
    Row<MvPublishCommand>("publish"),
    Row<MvCookCommand>("cook"),
    Row<MvExportLTFCommand>("exportltf"),
    Row<MvFBXCommand>("fbx"),
    Row<MvActorXMLCommand>("actorxml"),
    Row<MvAnalysisCommand>("analyze"),
    Row<MvCoordSysCommand>("coordsys"),
    Row<MvBonePoseCommand>("bonepose"),
    Row<MvBoneWeightCommand>("boneweight"),
    Row<MvExportFrameCommand>("exportframe"),
};

}  // namespace

bool MvProvideStudioCommand(const MvString& name, MvCommandSyntax& syntax, MvCommandFactory& factory)
{
    // The first matching row wins, so a second row under the same name would never be reached.
    // Without a match both output arguments keep the values the caller passed in.
    for (const ProvidedCommand& command : kCommands)
    {
        if (name != command.name)
            continue;
        // Builds a new syntax object on each lookup.
        syntax = command.syntax();
        factory = command.factory;
        return true;
    }
    return false;
}

void MvRegisterStudioCommandClasses()
{
    // The returned class pointers are dropped; the calls are made for the registration they
    // perform.
    for (const ProvidedCommand& command : kCommands)
        command.staticClass();
}

MV_NAMESPACE_END
