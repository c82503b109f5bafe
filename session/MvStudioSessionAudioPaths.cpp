/*
 * Points an animation at a new audio file and offers to do the same for other animations whose
 * audio seems to have moved along with it. The folder the chosen animation used before is compared
 * with the folders of the others; a missing file from that folder is looked up by name in the new
 * one. The user is asked once, at the first match, and the selection is then refreshed.
 */
#include <sys/stat.h>

#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyAnimEdits.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace {

bool FileExists(const MvString& path)
{
    struct stat info;
    return !path.IsEmpty() && stat(path.GetData(), &info) == 0 && S_ISREG(info.st_mode);
}

// Actors written on Windows store their paths with '\'.
MvString WithForwardSlashes(const MvString& path)
{
    MvString result(path);
    for (uint32_t i = 0; i < result.Length(); ++i)
        if (result[i] == '\\')
            result[i] = '/';
    return result;
}

// The folder part of a path, up to and with its last separator.
MvString FolderOf(const MvString& path)
{
    for (uint32_t i = path.Length(); i > 0; --i)
        if (path[i - 1] == '/')
            return path.Substring(0, i);
    return MvString();
}

MvString FileNameOf(const MvString& path)
{
    // Skips the folder's length: "a/b.wav" has the folder "a/", which leaves "b.wav".
    return MvString(path.GetData() + FolderOf(path).Length());
}

}  // namespace

bool MvStudioSession::RepairAudioPaths(MvAnim* anim, const MvString& newPath, MvArray<MvAudioRepairEntry>* repaired)
{
    if (!anim || !anim->GetEditorOnlyData())
        return false;
    // Read before the new path is set, which would overwrite it.
    const MvString previousFull = anim->GetEditorOnlyData()->GetAudioPathFull();
    MvSessionProxy::SetAnimAudioPath(anim, newPath);
    const MvString newFolder = FolderOf(anim->GetEditorOnlyData()->GetAudioPathFull());
    const MvString oldFolder = FolderOf(WithForwardSlashes(previousFull));

    bool asked = false;
    bool declined = false;
    for (uint32_t g = 0; m_actor && !declined && g < m_actor->GetNumAnimGroups(); ++g)
    {
        MvAnimGroup& group = m_actor->GetAnimGroup(g);
        for (auto it = group.BeginAnims(); it != group.EndAnims(); ++it)
        {
            MvAnim* other = it.GetValue();
            if (other == anim || !other->GetEditorOnlyData())
                continue;
            const MvString stored = other->GetEditorOnlyData()->GetAudioPathFull();
            const MvString full = WithForwardSlashes(stored);
            // Audio that still exists under either spelling is left alone. With "C:\old\a.wav"
            // moved to "/new/a.wav", a missing "C:\old\b.wav" matches the folder "C:/old/" and
            // becomes "/new/b.wav" if that file exists.
            if (full.IsEmpty() || FileExists(stored) || FileExists(full) || !(FolderOf(full) == oldFolder))
                continue;
            const MvString candidate = newFolder + FileNameOf(full);
            if (!FileExists(candidate))
                continue;
            if (!asked)
            {
                asked = true;
                const MvMessageBoxAnswer answer =
                    MvMessageBox(*m_host,
                                 MvString("It appears that audio for other animations has moved into the selected "
                                          "folder.  Would you like to repair the other audio paths?"),
                                 MvString("Repair Audio Path"), MBB_YesNo, MBI_Question);
                if (answer != MBA_Yes)
                {
                    // Ends the outer loop as well. The chosen animation keeps its new path, so the
                    // result is still true.
                    declined = true;
                    break;
                }
            }
            if (repaired)
                repaired->PushBack({group.GetName(), other->GetName(), candidate, stored});
            MvSessionProxy::SetAnimAudioPath(other, candidate);
        }
    }
    // Selecting the selected animation again reloads its audio.
    OnAnimChanged(nullptr, m_state.selectedAnimGroup, m_selectedAnim);
    return true;
}

MV_NAMESPACE_END
