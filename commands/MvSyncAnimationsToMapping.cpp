/*
 * Brings the selected animation's curves in line with the phoneme map. It collects the curve names
 * to add and remove, turns each into a "curve" command line, runs the lines as one batch and then
 * reports the phoneme list to the session. Names that cannot be quoted are reported and left out.
 */
#include "commands/MvSyncAnimationsToMapping.h"

#include <vector>

#include "commands/MvMappingCurveChanges.h"
#include "console/MvVM.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "session/MvCommandLineValue.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyPhonemeList.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace {

void RefuseName(const MvString& name)
{
    MvString text("Cannot sync the curve \"");
    text += MvPrintableCommandLineValue(name);
    text += "\" to the mapping: the name holds a character a command line cannot carry.";
    MvVM::PrintError(text, true);
}

// `curve <mode> -group "G" -anim "A" -name "N"`, or false when a name
// cannot be carried.
bool BuildCurveLine(const char* mode, const MvString& group, const MvString& anim, const MvName& curve,
                    MvString& line)
{
    // Starts the line afresh, so the caller can reuse one string. After false it holds a partial
    // command and must not be run.
    line = MvString("curve ");
    line += mode;
    line += " -group";
    if (!MvAppendQuotedValue(line, group))
        return false;
    line += " -anim";
    if (!MvAppendQuotedValue(line, anim))
        return false;
    line += " -name";
    return MvAppendQuotedValue(line, curve.GetAsString());
}

}  // namespace

void MvSyncAnimationsToMapping()
{
    MvString group;
    MvString name;
    MvSessionProxy::GetSelectedAnimGroup(group);
    MvSessionProxy::GetSelectedAnim(name);
    MvAnim* anim = MvSessionProxy::GetCurrentAnim();
    if (!MvAnimNeedsMappingSync(anim))
        return;

    MvPhonemeMap map;
    MvArray<MvName> add;
    MvArray<MvName> remove;
    if (MvSessionProxy::GetPhonemeMap(map))
        MvCollectMappingCurveChanges(*anim, map, add, remove);

    // Group and animation name go into each line, so one bad name rules out all of them. The error
    // appears only if there was something to change, and the session is still notified below.
    if (!MvIsSafeCommandLineValue(group) || !MvIsSafeCommandLineValue(name))
    {
        if (!add.IsEmpty() || !remove.IsEmpty())
            RefuseName(MvIsSafeCommandLineValue(group) ? name : group);
        add.Clear();
        remove.Clear();
    }
    // Lines are built before "batch" is issued, so a batch is opened only when at least one line
    // exists.
    std::vector<MvString> lines;
    MvString line;
    for (const MvName& curve : add)
    {
        if (!BuildCurveLine("-add", group, name, curve, line))
        {
            RefuseName(curve.GetAsString());
            continue;
        }
        // Marks the new curve as owned by analysis, which is the ownership MvSmoothCurveCommand
        // refuses to smooth.
        line += " -owner \"analysis\"";
        lines.push_back(line);
    }
    for (const MvName& curve : remove)
    {
        if (!BuildCurveLine("-remove", group, name, curve, line))
        {
            RefuseName(curve.GetAsString());
            continue;
        }
        lines.push_back(line);
    }
    if (!lines.empty())
    {
        MvVM::ExecuteCommand(MvString("batch"));
        for (const MvString& curveLine : lines)
            MvVM::ExecuteCommand(curveLine);
        MvVM::ExecuteCommand(MvString("execBatch -addedcurves -removedcurves"));
    }

    // Asks for the current animation again instead of reusing the earlier pointer, since the
    // commands above may have changed the session.
    MvStudioSession* session = MvSessionProxy::GetSession();
    MvPhonWordList list;
    if (session && MvSessionProxy::GetPhonemeList(list))
        session->OnAnimPhonemeListChanged(nullptr, MvSessionProxy::GetCurrentAnim(), &list);
}

MV_NAMESPACE_END
