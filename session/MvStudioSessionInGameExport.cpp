/*
 * Exports the loaded actor for in-game use, with the animation groups of the mounted sets written
 * to files of their own. BeginInGameExport records those groups, refills them in a working copy
 * and makes the output copy from it. ExportInGameAnimSet can then run once for each platform: it
 * takes the recorded groups out of the output copy, writes sets and actor as one batch, and puts
 * the groups back. EndInGameExport frees both copies and forgets the record, which a further begin
 * needs.
 */
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimSet.h"
#include "session/MvInGameAnimSetFileName.h"
#include "session/MvMountedAnimSet.h"
#include "session/MvPublishDestination.h"
#include "session/MvPublishedFileBatch.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace {

// Copies of the loaded actor's animations must not carry the editor's
// curve and key records, which belong to the session's own animations.
void DropEditorRecords(MvActor& actor)
{
    for (uint32_t g = 0; g < actor.GetNumAnimGroups(); ++g)
    {
        MvAnimGroup& group = actor.GetAnimGroup(g);
        for (auto it = group.BeginAnims(); it != group.EndAnims(); ++it)
        {
            MvAnim* anim = it.GetValue();
            for (uint32_t c = 0; c < anim->GetNumAnimCurves(); ++c)
            {
                MvAnimCurve& curve = anim->GetAnimCurve(c);
                curve.SetUserData(nullptr);
                for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
                    curve.SetKeyUserData(k, nullptr);
            }
        }
    }
}

}  // namespace

bool MvStudioSession::BeginInGameExport()
{
    // Beginning again before the end, or with no actor, returns false and leaves the copies and
    // the record as they are.
    if (m_inGameWorking || !m_actor)
        return false;
    MvSessionProxy::StopAnimation();
    m_inGameWorking = new MvActor;
    m_actor->CopyInto(*m_inGameWorking);
    const uint32_t mounted = MvGetNumMountedAnimSets();
    m_inGameSets.Clear();
    m_inGameSets.Reserve(mounted);
    for (uint32_t i = 0; i < mounted; ++i)
    {
        const MvName group(MvGetMountedAnimSetGroupName(i));
        // Recorded before the lookup, so a mounted group that the actor lacks is in the list too.
        m_inGameSets.PushBack({group, MvGetMountedAnimSetPath(i)});
        MvAnimGroup* source = m_actor->FindAnimGroupByName(group);
        if (!source)
            continue;
        m_inGameWorking->AddAnimGroup(group);
        for (auto it = source->BeginAnims(); it != source->EndAnims(); ++it)
            m_inGameWorking->AddAnim(group, *it.GetValue());
    }
    // Has to come before the second copy, which is made from this one.
    DropEditorRecords(*m_inGameWorking);
    m_inGameOutput = new MvActor;
    m_inGameWorking->CopyInto(*m_inGameOutput);
    return true;
}

bool MvStudioSession::ExportInGameAnimSet(const MvString& path, int32_t byteOrder)
{
    if (MvRefuseReadOnlyDestination(*m_host, path))
        return false;
    // With no output copy there is nothing to write, and that counts as success.
    if (!m_inGameOutput)
        return true;

    // The recorded groups the output copy still holds move into sets.
    struct Moved
    {
        MvAnimSet set;
        MvString file;
    };
    MvArray<Moved> moved;
    for (const InGameSetRecord& record : m_inGameSets)
    {
        if (m_inGameOutput->FindAnimGroup(record.group) <= 0)
            continue;
        Moved& entry = moved.EmplaceBack();
        if (!m_inGameOutput->ExportAnimSet(record.group, entry.set))
        {
            // Only sets that were really taken out may stay in the list, since it drives both the
            // writing and the putting back.
            moved.Remove(moved.Length() - 1);
            continue;
        }
        entry.set.SetPublished(true);
        entry.file = MvMakeInGameAnimSetFileName(path, record.group.GetAsString());
    }

    // Every destination is checked before any file is written.
    bool written = true;
    for (const Moved& entry : moved)
        if (MvRefuseReadOnlyDestination(*m_host, entry.file))
            written = false;

    if (written)
    {
        MvPublishedFileBatch batch;
        MvString failed;
        int systemError = 0;
        // After the first failure the other sets are skipped, so the report names the file that
        // failed first.
        for (Moved& entry : moved)
            if (written && !batch.AddAnimSet(entry.set, entry.file, byteOrder))
            {
                failed = entry.file;
                written = false;
            }
        // The moved groups are out of the actor at this point, so its own file is written without
        // them.
        m_inGameOutput->SetPublished(true);
        if (written && !batch.AddActor(*m_inGameOutput, path, byteOrder))
        {
            failed = path;
            written = false;
        }
        if (written && !batch.Commit(failed, systemError))
            written = false;
        if (!written)
            MvReportSaveFailure(*m_host, failed,
                                failed == path ? MvSaveFailureText::WithLogsAdvice : MvSaveFailureText::Plain,
                                systemError);
    }

    // The groups go back whatever happened, so the next platform is
    // exported from the same output copy.
    for (const Moved& entry : moved)
        m_inGameOutput->ImportAnimSet(entry.set);
    return written;
}

bool MvStudioSession::EndInGameExport()
{
    // Deleting null does nothing, so an end without a begin is harmless. The nulls let the next
    // begin pass its check.
    delete m_inGameWorking;
    delete m_inGameOutput;
    m_inGameWorking = nullptr;
    m_inGameOutput = nullptr;
    m_inGameSets.Clear();
    return true;
}

MV_NAMESPACE_END
