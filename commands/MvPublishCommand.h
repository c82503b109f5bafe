#pragma once
// "publish": turns the loaded actor into the game's files, one actor file
// per target platform in its byte order with one in-game animation-set
// file per mounted set beside it. A run is several lines: -start opens it
// (the session holds a source and an output copy), per-actor and
// per-animation steps change the copies, -end compresses and writes;
// -go issues the whole run from the po_ console variables. The loaded actor
// is never touched. Not undoable.

#include <cstdint>

#include "commands/MvCommandHelpers.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvAnim;

// The requested steps; per-actor steps are exclusive, per-animation steps
// combine. Run in bit order.
enum MvPublishAction : uint32_t
{
    PA_Start = 0x1,
    PA_RemoveMapping = 0x2,
    PA_RemoveAnimEditorOnlyData = 0x4,
    PA_RemovePhonWordList = 0x8,
    PA_BakeEvents = 0x10,
    PA_RemoveEventTemplate = 0x20,
    PA_RemoveSpecifiedAnimGroups = 0x40,
    PA_CollapseFaceGraph = 0x80,
    PA_End = 0x100,
    PA_Go = 0x200
};

// The platforms -end writes, in this order.
enum MvPublishPlatform : uint32_t
{
    PP_PC = 0x1,
    PP_Xbox360 = 0x2,
    PP_LittleEndian = 0x4,
    PP_BigEndian = 0x8
};

class MvPublishCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvPublishCommand)
    MV_COMMAND_FACTORY(MvPublishCommand)

public:
    MvPublishCommand() = default;
    MvCommandResult Execute(const MvCommandArgList& args) override;

    // The platform bits named anywhere in the text (lower-cased).
    static uint32_t ParseTargetPlatforms(const MvString& text);
    // <-filename without its extension>_<platform part>movara_ingame.
    static MvString MakePlatformFileName(const MvString& fileName, MvPublishPlatform platform);

private:
    bool CheckArguments(const MvCommandArgList& args);
    MvAnim* FindSourceAnim();
    void RunAnimationSteps();
    void RemoveMapping();
    void BakeEvents(MvAnim& anim);
    void RemoveGroups();
    void CollapseFaceGraph();
    bool End();
    void Compress(MvActor& output);

    uint32_t m_actions = 0xFFFFFFFFu;
    MvName m_group;
    MvName m_anim;
    MvArray<uint32_t> m_ids;
    MvArray<MvString> m_forceNodes;
    MvArray<MvString> m_groups;
    bool m_compress = false;
    float m_compressionFrameRate = 60.0f;
    uint32_t m_aggressiveness = 50;
    uint32_t m_targetPlatforms = 0;
    MvString m_fileName;
};

MV_NAMESPACE_END
