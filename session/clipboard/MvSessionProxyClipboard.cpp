/*
 * Moves selected keys and events between the session and the system clipboard. A copy collects
 * into a temporary animation or event template, wraps it in a heap data object and hands that to
 * Put. A paste lets Take fill a local data object, decodes it, reads the selection and current
 * time from the session and builds the complete list of lines. Only then does Replay run them, so
 * a name refused by the builder leaves nothing half done.
 */
#include "session/clipboard/MvSessionProxyClipboard.h"

#include <vector>

#include <wx/clipbrd.h>

#include "console/MvVM.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvEventTemplate.h"
#include "session/MvAnimController.h"
#include "session/MvClipboardCopy.h"
#include "session/MvClipboardPasteLines.h"
#include "session/MvCommandLineValue.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"
#include "session/clipboard/MvDataObjectAnim.h"
#include "session/clipboard/MvDataObjectEventTemplate.h"

MV_NAMESPACE_BEGIN

namespace MvSessionProxy {

namespace {

// Null when no session is set. Callers fetch the pointer for each operation and do not keep it.
MvAnimController* Controller()
{
    MvStudioSession* session = GetSession();
    return session ? &session->GetAnimController() : nullptr;
}

// The clipboard takes ownership of the object, also when it cannot be opened.
bool Put(wxDataObject* object)
{
    if (!wxTheClipboard->Open())
    {
        delete object;
        return false;
    }
    wxTheClipboard->SetData(object);
    wxTheClipboard->Close();
    return true;
}

// Reads the clipboard into `object` when it offers the object's format.
void Take(MvArchiveDataObject& object)
{
    // When the clipboard does not open or offers another format, the object keeps its block. That
    // block is empty in both callers, so their decode then returns false.
    if (!wxTheClipboard->Open())
        return;
    if (wxTheClipboard->IsSupported(object.GetPreferredFormat()))
        wxTheClipboard->GetData(object);
    wxTheClipboard->Close();
}

void Replay(const std::vector<MvString>& lines)
{
    // The commands report their own failures; the replay goes on.
    for (const MvString& line : lines)
        MvVM::ExecuteCommand(line);
}

void RefusePaste(const MvString& name)
{
    MvVM::PrintError(MvString("Cannot paste: the name \"") + MvPrintableCommandLineValue(name) +
                         "\" cannot be carried in a command line.",
                     true);
}

// Needs an actor as well as the animation; a successful lookup that yields a null pointer counts
// as missing.
bool AnimExists(const MvName& group, const MvName& anim)
{
    MvActor* actor = nullptr;
    MvAnim* found = nullptr;
    return GetActor(actor) && actor && GetAnim(group, anim, found) && found;
}

}  // namespace

bool CopySelectedKeys()
{
    MvAnimController* controller = Controller();
    if (!controller || !controller->IsValid())
        return false;
    MvAnim keys;
    if (!MvCollectSelectedKeys(*controller, keys))
        return false;
    return Put(new MvDataObjectAnim(keys));
}

bool PasteKeys()
{
    MvAnimController* controller = Controller();
    if (!controller || !controller->IsValid())
        return false;
    MvDataObjectAnim object;
    Take(object);
    MvAnim pasted;
    // A readable animation without curves also returns false, so the caller is not told that keys
    // were pasted.
    if (!object.GetAnim(pasted) || pasted.GetNumAnimCurves() == 0)
        return false;
    MvArray<MvName> selected;
    MvString group;
    MvString anim;
    if (!GetSelectedAnimCurves(selected))
        return false;
    // Unlike the curve selection above, a missing group or animation selection does not stop the
    // paste here; the strings go to the line builder as they are.
    GetSelectedAnimGroup(group);
    GetSelectedAnim(anim);
    float time = 0.0f;
    // The reset also covers a failed call that has written to the variable.
    if (!GetCurrentTime(time))
        time = 0.0f;
    std::vector<MvString> lines;
    MvString refused;
    if (!MvBuildKeyPasteLines(pasted, *controller, selected.Length(), group, anim, time, lines, refused))
    {
        RefusePaste(refused);
        return false;
    }
    Replay(lines);
    // Comes after the replay, so that the controller works from the state the commands left
    // behind.
    controller->UpdatePivotKey();
    return true;
}

bool CopyEvents(const MvName& group, const MvName& anim, const MvArray<int32_t>& eventIds, float referenceTime)
{
    MvActor* actor = nullptr;
    MvAnim* source = nullptr;
    if (!GetActor(actor) || !actor || !GetAnim(group, anim, source) || !source)
        return false;
    MvEventTemplate events;
    if (!MvCollectEvents(source->GetEventTemplate(), eventIds, referenceTime, events))
        return false;
    return Put(new MvDataObjectEventTemplate(events));
}

bool PasteEvents(const MvName& group, const MvName& anim)
{
    if (!AnimExists(group, anim))
        return false;
    MvDataObjectEventTemplate object;
    Take(object);
    MvEventTemplate pasted;
    if (!object.GetEventTemplate(pasted))
        return true;
    MvString selectedGroup;
    MvString selectedAnim;
    GetSelectedAnimGroup(selectedGroup);
    GetSelectedAnim(selectedAnim);
    float time = 0.0f;
    if (!GetCurrentTime(time))
        time = 0.0f;
    std::vector<MvString> lines;
    MvString refused;
    // A refused name is reported but does not change the result, whereas PasteKeys returns false
    // for it.
    if (!MvBuildEventPasteLines(pasted, selectedGroup, selectedAnim, time, lines, refused))
        RefusePaste(refused);
    else
        Replay(lines);
    return true;
}

}  // namespace MvSessionProxy

MV_NAMESPACE_END
