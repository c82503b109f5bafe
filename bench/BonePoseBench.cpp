// The bone pose command through the command engine:
// - the transfer of 300 poses of 150 bones from one actor file into another,
//   against loading the same two files and saving the source's contents to
//   the destination path (the bytes the transfer writes);
// - replacing a 500-bone rest pose with the preview's frame and undoing it,
//   against the two face-graph recompiles that replace and undo each need,
//   and against saving the same actor to a file and loading it back.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "MvBenchFolder.h"
#include "MvBenchRatio.h"
#include "MvBenchStudio.h"
#include "commands/MvStudioCommandProvider.h"
#include "console/MvConsole.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "session/MvSessionNotifications.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyFaceGraphEdits.h"
#include "session/MvSkeleton.h"
#include "session/MvStudioSession.h"

using namespace KelbruEnt::Mien;

namespace {

std::string BoneName(uint32_t i) { return "bone_" + std::to_string(i); }

MvTransform Offset(uint32_t i, float by)
{
    const float f = static_cast<float>(i);
    return MvTransform(MvVec3(f + by, 0.5f * f, by), MvQuat(0.6f, 0.8f, 0.0f, 0.0f), MvVec3(1.0f, 1.0f, 1.0f));
}

// A preview whose skeleton is the rest pose, moved a little.
class BenchPreview : public MvSessionNotifications
{
public:
    explicit BenchPreview(uint32_t bones) : m_bones(bones) {}
    void OnGetSkeleton(MvNotificationSender, MvSkeleton& skeleton, bool) override
    {
        for (uint32_t i = 0; i < m_bones; ++i)
            skeleton.AddBone(new MvSkeletonBone(MvName(BoneName(i).c_str()), Offset(i, 0.25f)));
    }

private:
    uint32_t m_bones;
};

// The runtime, the engine with the commands and a headless session.
class Studio : public MvBenchStudio
{
public:
    Studio()
    {
        Run("newactor -name \"Bench\"");
    }
    static void Run(const std::string& line)
    {
        if (MvVM::ExecuteCommand(MvString(line.c_str())) != MvCommandResult::Success)
            std::abort();
    }
};

// Rest bones 0..bones-1 and the given number of poses holding every bone.
void FillActor(MvActor& actor, uint32_t bones, uint32_t poses, float restOffset)
{
    for (uint32_t i = 0; i < bones; ++i)
        actor.AddRefBone(MvBone(MvName(BoneName(i).c_str()), Offset(i, restOffset)));
    for (uint32_t p = 0; p < poses; ++p)
    {
        MvBonePoseNode* node = new MvBonePoseNode;
        node->SetName(MvName(("pose_" + std::to_string(p)).c_str()));
        for (uint32_t i = 0; i < bones; ++i)
            node->AddBone(MvBone(MvName(BoneName(i).c_str()), Offset(i, restOffset + 1.0f + 0.01f * p)));
        actor.GetFaceGraph().AddNode(node);
    }
    actor.CompileFaceGraph();
}

class TransferFiles
{
public:
    TransferFiles(uint32_t poses, uint32_t bones)
    {
        if (m_folder.Path().empty())
            return;
        m_source = m_folder.Path() + "/source.movara";
        m_pristine = m_folder.Path() + "/pristine.movara";
        m_destination = m_folder.Path() + "/destination.movara";
        MvActor source;
        FillActor(source, bones, poses, 0.0f);
        MvActor destination;
        FillActor(destination, bones, 0, 3.0f);
        if (MvSaveActorToFile(source, m_source.c_str()) != MV_ERROR_SUCCESS ||
            MvSaveActorToFile(destination, m_pristine.c_str()) != MV_ERROR_SUCCESS)
            std::abort();
        m_transfer = "bonepose -transfer -source \"" + m_source + "\" -destination \"" + m_destination + "\"";
    }
    bool IsReady() const { return !m_transfer.empty(); }

    void Transfer()
    {
        Reset();
        Studio::Run(m_transfer);
    }
    void LoadAndSave()
    {
        Reset();
        MvActor source;
        MvActor destination;
        if (MvLoadActorFromFile(source, m_source.c_str()) != MV_ERROR_SUCCESS ||
            MvLoadActorFromFile(destination, m_destination.c_str()) != MV_ERROR_SUCCESS ||
            MvSaveActorToFile(source, m_destination.c_str()) != MV_ERROR_SUCCESS)
            std::abort();
    }

private:
    void Reset()
    {
        std::filesystem::copy_file(m_pristine, m_destination, std::filesystem::copy_options::overwrite_existing);
    }

    MvBenchFolder m_folder{"/tmp", "mv-bonepose-bench"};
    std::string m_source;
    std::string m_pristine;
    std::string m_destination;
    std::string m_transfer;
};

void BM_RatioTransferToLoadSave(benchmark::State& state)
{
    Studio studio;
    TransferFiles files(300, 150);
    if (!files.IsReady())
    {
        state.SkipWithError("no private folder");
        return;
    }
    ReportAlternatingRatio(state, [&] { files.Transfer(); }, [&] { files.LoadAndSave(); });
}
BENCHMARK(BM_RatioTransferToLoadSave)->Unit(benchmark::kMillisecond);

constexpr uint32_t kRestBones = 500;

// The session's actor: 500 rest bones and four expressions holding each.
MvActor& MakeRestPoseActor(Studio& studio)
{
    MvActor& actor = *studio.Session().GetActor();
    for (uint32_t i = 0; i < kRestBones; ++i)
        actor.AddRefBone(MvBone(MvName(BoneName(i).c_str()), Offset(i, 0.0f)));
    // A few expressions that hold every bone.
    for (uint32_t p = 0; p < 4; ++p)
    {
        MvBonePoseNode* node = new MvBonePoseNode;
        node->SetName(MvName(("pose_" + std::to_string(p)).c_str()));
        for (uint32_t i = 0; i < kRestBones; ++i)
            node->AddBone(MvBone(MvName(BoneName(i).c_str()), Offset(i, 1.0f + p)));
        MvSessionProxy::AddFaceGraphNode(node);
    }
    MvSessionProxy::CompileFaceGraph();
    return actor;
}

void ReplaceAndUndo()
{
    Studio::Run("bonepose -replacewithcurrentframe -restpose");
    Studio::Run("undo");
}

void BM_RatioRestPoseReplaceAndUndoToTwoCompiles(benchmark::State& state)
{
    Studio studio;
    BenchPreview preview(kRestBones);
    studio.Session().SetForwarder(&preview);
    MvActor& actor = MakeRestPoseActor(studio);
    ReportAlternatingRatio(state, ReplaceAndUndo, [] {
        MvSessionProxy::CompileFaceGraph();
        MvSessionProxy::CompileFaceGraph();
    });
    if (actor.GetNumRefBones() != kRestBones)
        std::abort();
}
BENCHMARK(BM_RatioRestPoseReplaceAndUndoToTwoCompiles)->Unit(benchmark::kMillisecond);

// The same against saving the actor to a file and loading it back.
void BM_RatioRestPoseReplaceAndUndoToSaveLoad(benchmark::State& state)
{
    Studio studio;
    BenchPreview preview(kRestBones);
    studio.Session().SetForwarder(&preview);
    MvActor& actor = MakeRestPoseActor(studio);
    MvBenchFolder folder("/tmp", "mv-bonepose-bench");
    if (folder.Path().empty())
    {
        state.SkipWithError("no private folder");
        return;
    }
    const std::string path = folder.Path() + "/rest.movara";
    ReportAlternatingRatio(state, ReplaceAndUndo, [&] {
        MvActor loaded;
        if (MvSaveActorToFile(actor, path.c_str()) != MV_ERROR_SUCCESS ||
            MvLoadActorFromFile(loaded, path.c_str()) != MV_ERROR_SUCCESS)
            std::abort();
    });
}
BENCHMARK(BM_RatioRestPoseReplaceAndUndoToSaveLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
