// The dialogs on a display over an actor built by console commands:
// pictures of each one, and their controls driven as a user would (typing
// into a chooser, selecting list items, pressing buttons) with the lines
// they send recorded.

#include <gtest/gtest.h>

#include <algorithm>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>

#include "DialogsTesting.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "app/MvSelectionDialogs.h"
#include "app/MvStudioPython.h"
#include "ui/dialogs/MvAnimCurveNameFilterSelectDlg.h"
#include "ui/dialogs/MvAnimManagerDialog.h"
#include "ui/dialogs/MvAnimSelectDialog.h"
#include "ui/dialogs/MvAutocompleteTextCtrl.h"
#include "ui/dialogs/MvBoneListControl.h"
#include "ui/dialogs/MvCreateCameraDialog.h"
#include "ui/dialogs/MvCreateFaceGraphNodeDialog.h"
#include "runtime/actor/MvLinkFn.h"
#include "ui/dialogs/MvLinkFnEditDlg.h"
#include "ui/widgets/facegraph/MvFunctionEditor.h"
#include "ui/controls/MvTextSpinCtrl.h"
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include "ui/dialogs/MvCurveManagerDialog.h"
#include "ui/dialogs/MvDialogText.h"
#include "ui/dialogs/MvFaceGraphNodeGroupManagerDialog.h"
#include "ui/dialogs/MvListSortDirection.h"
#include "ui/widgets/facegraph/MvFaceGraphLayoutModel.h"
#include "ui/widgets/facegraphpanels/MvNodeLinkPropertiesWidget.h"
#include "ui/widgets/facegraphpanels/MvNodePropertiesWidget.h"
#include "ui/widgets/framework/MvWidgetMediator.h"
#include "workspace/MvAnimationFilterModule.h"

namespace MvTesting {
namespace {

using namespace KelbruEnt::Mien;

// Opens the real dialogs over the fixture's actor, drives their controls and checks the controls'
// state, the return code and the lines recorded in engine.lines. Most tests follow one path: build
// and fill the dialog, change a control, call the matching handler, then press a button or send a
// key event. Setting a control from code does not raise the event a user's action would, hence the
// explicit handler calls. The mediator is shared by a test's dialogs and widgets. Some state
// outlives a dialog, such as the sort directions and the camera manager, and has to be set or
// cleared by the tests.
class DialogWindows : public DialogsFixture
{
protected:
    void SetUp() override
    {
        // The toolkit must be running before any window is made. Skipping returns from here at
        // once, so the actor is not built and the test body does not run.
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        DialogsFixture::SetUp();
        MakeRealisticActor();
    }
    void TearDown() override
    {
        // Events still queued are delivered while the fixture's actor, engine and mediator exist;
        // after the base teardown a late handler could reach objects that are gone.
        wxTheApp->ProcessPendingEvents();
        DialogsFixture::TearDown();
    }
    void Picture(wxDialog& dialog, const std::string& name)
    {
        // Away from the pointer, which rests at the screen's centre: no tool
        // tip pops up into the picture.
        dialog.Move(10, 10);
        // Shown without a modal loop, so the test keeps control; the events have to settle before
        // the window is captured, or it could be caught half painted.
        dialog.Show();
        MvSettleEvents(20);
        const MvScreenshotResult result =
            MvCompareScreenshot(MvCaptureShownWindow(dialog), MV_REFERENCE_FOLDER, name, MV_FAILURE_FOLDER);
        // A mismatch does not end the test, so the checks after the picture still run.
        EXPECT_TRUE(result.matches) << result.message;
    }
    // The create-node dialog on a node just added, beside the face-graph
    // editor's records of the nodes, which its link sheet shows.
    struct CreateNodeDialog
    {
        // This body runs before the members are destroyed, so the layout lets go of the actor's
        // face graph while everything still exists. The dialog, declared last, is then destroyed
        // before the layout it was opened beside.
        ~CreateNodeDialog() { layout.DetachFaceGraph(); }
        MvFaceGraphLayoutModel layout;
        MvCreateFaceGraphNodeDialog dialog;
    };
    // The node must already be in the face graph. A failed ASSERT leaves only this helper, which
    // is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void OpenCreateNode(CreateNodeDialog& open, const char* name)
    {
        MvFaceGraphNode* node = actor->GetFaceGraph().FindNode(MvName(name));
        ASSERT_NE(node, nullptr);
        // The layout gets the face graph before the dialog is created, so that its records are
        // there when the link sheet is filled.
        open.layout.SetFaceGraph(&actor->GetFaceGraph());
        open.dialog.Initialize(actor, node, &mediator, &engine);
        ASSERT_TRUE(open.dialog.Create(nullptr));
    }
    // Sets the state of every row, so rows that are not named lose their selection. A name that is
    // not in the list is passed over silently.
    static void SelectItems(wxListCtrl& list, const Lines& texts)
    {
        for (long i = 0; i < list.GetItemCount(); ++i)
        {
            // The row's text is turned back into UTF-8 first, so names outside ASCII can be
            // matched.
            const bool on = std::find(texts.begin(), texts.end(), MvFromDialogText(list.GetItemText(i))) != texts.end();
            list.SetItemState(i, on ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
        }
        MvSettleEvents();
    }
    static void Press(wxWindow& dialog, wxButton* button)
    {
        ASSERT_NE(button, nullptr);
        // A hand-made event would reach the handler even if the button were disabled, so a press
        // that a user could not make is caught here.
        ASSERT_TRUE(button->IsEnabled()) << button->GetLabel();
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        // The event carries its button as source, as a real click does, so handlers that ask for
        // the sender work.
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
        (void)dialog;
    }
    MvWidgetMediator mediator;
};

TEST_F(DialogWindows, CurveNameChooserNarrowsAsTheUserTypes)
{
    MvAnimCurveNameFilterSelectDlg dialog(nullptr, actor);
    // Showing it reads the nodes.
    dialog.Show();
    MvSettleEvents(20);
    EXPECT_EQ(dialog.GetList()->GetCount(), 4u);
    // ChangeValue raises no text event, so the handler is called by hand.
    dialog.GetText()->ChangeValue("lip");
    dialog.OnTextChanged();
    // "lip" finds "Lip_Upper" and "lip_corner": case is ignored.
    ASSERT_EQ(dialog.GetList()->GetCount(), 2u);
    EXPECT_EQ(dialog.GetList()->GetString(0), "Lip_Upper");
    // The first match is selected at once, so accepting needs no further step.
    EXPECT_TRUE(dialog.GetList()->IsSelected(0));
    Picture(dialog, "curve-name-chooser");
    // Down in the field moves the list's selection; Shift+Down extends it.
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = WXK_DOWN;
    // The selection moves from row 0 to row 1 and does not grow, since Shift is not held.
    dialog.GetText()->OnKeyDown(down);
    EXPECT_TRUE(dialog.GetList()->IsSelected(1));
    EXPECT_FALSE(dialog.GetList()->IsSelected(0));
    // The results are read after Validate, which takes them from the list's selection at that
    // moment.
    ASSERT_TRUE(dialog.Validate());
    ASSERT_EQ(dialog.GetNumResults(), 1u);
    EXPECT_EQ(dialog.GetResult(0), "lip_corner");
    // No node is called "Smile"; with no match in the list, the typed text itself becomes the
    // result.
    dialog.GetText()->ChangeValue("Smile");
    dialog.OnTextChanged();
    ASSERT_TRUE(dialog.Validate());
    EXPECT_EQ(dialog.GetResult(0), "Smile");
}

TEST_F(DialogWindows, AnimationChooserPicksGroupAndAnimation)
{
    MvAnimationFilterModule module;
    // The module supplies the dialog's entries, so it is filled from the actor before the dialog
    // is built.
    module.RebuildEntries(actor);
    MvAnimSelectDialog dialog(nullptr, wxID_ANY, "Select Animation", wxDefaultPosition, wxSize(250, 400),
                              wxDEFAULT_DIALOG_STYLE, &module);
    // Two animations from Default and three from Speech; the empty group adds no entry.
    EXPECT_EQ(dialog.GetList()->GetCount(), 5u);
    Picture(dialog, "animation-chooser");
    dialog.GetText()->ChangeValue("CHZ");
    dialog.OnTextChanged();
    // "CHZ" matches the lower-case end of the UTF-8 name.
    ASSERT_EQ(dialog.GetList()->GetCount(), 1u);
    dialog.Choose();
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_STREQ(dialog.GetAnimGroupName().GetAsCstr(), "Speech");
    EXPECT_STREQ(dialog.GetAnimName().GetAsCstr(), "\xC3\x84" "chz");
    // With nothing left in the list there is nothing to choose, so choosing ends as a cancel.
    dialog.GetText()->ChangeValue("zzz");
    dialog.OnTextChanged();
    dialog.Choose();
    EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);

    // The row selected from the start is chosen by a double click or by
    // Enter on the list, as the list's own events deliver them.
    dialog.GetText()->ChangeValue("CHZ");
    dialog.OnTextChanged();
    for (const bool doubleClick : {true, false})
    {
        // The code is reset on each pass; otherwise the result of the first pass would let the
        // second succeed without doing anything.
        dialog.SetReturnCode(wxID_NONE);
        if (doubleClick)
        {
            wxCommandEvent activate(wxEVT_LISTBOX_DCLICK, dialog.GetList()->GetId());
            activate.SetEventObject(dialog.GetList());
            // Row 0 is the only entry left by the filter.
            activate.SetInt(0);
            dialog.GetList()->GetEventHandler()->ProcessEvent(activate);
        }
        else
        {
            wxKeyEvent enter(wxEVT_KEY_DOWN);
            enter.m_keyCode = WXK_RETURN;
            enter.SetEventObject(dialog.GetList());
            // The event goes through the list's own handler instead of calling Choose, so the
            // dialog's event connections are tested too.
            dialog.GetList()->GetEventHandler()->ProcessEvent(enter);
        }
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK) << doubleClick;
        EXPECT_STREQ(dialog.GetAnimName().GetAsCstr(), "\xC3\x84" "chz");
    }
}

TEST_F(DialogWindows, AnimationManagerMovesTheSelectedAnimations)
{
    MvAnimManagerDialog dialog;
    dialog.Initialize(actor, &mediator, &engine);
    ASSERT_TRUE(dialog.Create(nullptr));
    // The primary side opens on Default, which has two animations.
    EXPECT_EQ(dialog.GetPrimaryList()->GetItemCount(), 2);
    // Entry 1 is Speech. SetSelection raises no event, so the handler that refills the list is
    // called next.
    dialog.GetSecondaryChoice()->SetSelection(1);
    dialog.OnSecondaryGroupSelected();
    EXPECT_EQ(dialog.GetSecondaryList()->GetItemCount(), 3);
    EXPECT_FALSE(dialog.GetButton(MvAnimManagerDialog::kDeleteGroupId)->IsEnabled());
    SelectItems(*dialog.GetPrimaryList(), {"talk", "blink"});
    dialog.OnPrimarySelectionChanged();
    // Two animations are selected: renaming is off, while deleting accepts several.
    EXPECT_FALSE(dialog.GetButton(MvAnimManagerDialog::kRenameId)->IsEnabled());
    EXPECT_TRUE(dialog.GetButton(MvAnimManagerDialog::kDeleteAnimsId)->IsEnabled());
    Picture(dialog, "animation-manager");
    Press(dialog, dialog.GetButton(MvAnimManagerDialog::kCopyToSecondaryId));
    ASSERT_EQ(engine.lines.size(), 5u);
    EXPECT_EQ(engine.lines[2], "anim -copy -from \"Default\" -to \"Speech\" -name \"blink\" -batched");
    // The lists were read again: no selection, transfer buttons off.
    EXPECT_EQ(dialog.GetPrimaryList()->GetSelectedItemCount(), 0);
    EXPECT_FALSE(dialog.GetButton(MvAnimManagerDialog::kCopyToSecondaryId)->IsEnabled());
}

TEST_F(DialogWindows, AnimationManagerWithoutAnActor)
{
    MvAnimManagerDialog dialog;
    // Without an actor the group controls are off, but creating an animation and closing with OK
    // stay possible.
    dialog.Initialize(nullptr, &mediator, &engine);
    ASSERT_TRUE(dialog.Create(nullptr));
    EXPECT_FALSE(dialog.GetPrimaryChoice()->IsEnabled());
    EXPECT_FALSE(dialog.GetButton(MvAnimManagerDialog::kNewGroupId)->IsEnabled());
    EXPECT_TRUE(dialog.GetButton(MvAnimManagerDialog::kCreateAnimId)->IsEnabled());
    EXPECT_TRUE(dialog.GetButton(MvAnimManagerDialog::kOkId)->IsEnabled());
}

TEST_F(DialogWindows, CurveManagerAddsFaceGraphNodesToTheGroup)
{
    MvCurveManagerDialog dialog;
    // The group and animation passed here decide what the target list shows on opening.
    dialog.Initialize(actor, &mediator, "Speech", "Hello", &engine);
    ASSERT_TRUE(dialog.Create(nullptr));
    ASSERT_EQ(dialog.GetTargetList()->GetItemCount(), 2);
    EXPECT_EQ(MvFromDialogText(dialog.GetTargetList()->GetItemText(0)), "L\xC3\xA4" "cheln");
    // The source side starts on the face graph with its four nodes.
    EXPECT_EQ(dialog.GetSourceList()->GetItemCount(), 4);
    EXPECT_FALSE(dialog.GetButton(MvCurveManagerDialog::kAddToGroupId)->IsEnabled());
    SelectItems(*dialog.GetSourceList(), {"Brow", "lip_corner"});
    dialog.UpdateButtons();
    SelectItems(*dialog.GetTargetList(), {"L\xC3\xA4" "cheln"});
    dialog.UpdateButtons();
    Picture(dialog, "curve-manager");
    Press(dialog, dialog.GetButton(MvCurveManagerDialog::kAddToGroupId));
    // "batch", two nodes times the three animations of Speech, and "execBatch".
    EXPECT_EQ(engine.lines.size(), 8u);
    engine.lines.clear();
    // The curve is selected again because adding may have refilled the list and dropped the
    // selection.
    SelectItems(*dialog.GetTargetList(), {"L\xC3\xA4" "cheln"});
    dialog.UpdateButtons();
    Press(dialog, dialog.GetButton(MvCurveManagerDialog::kRemoveId));
    // The name read back from the list is the one the actor holds.
    EXPECT_EQ(engine.lines, (Lines{"curve -group \"Speech\" -anim \"Hello\" -remove -name \"L\xC3\xA4" "cheln\""}));
}

// A click on a list's column header sorts it by its names lower-cased
// byte by byte, ascending and then descending; the rows keep no sort data.
TEST_F(DialogWindows, TheManagersListsSortByNameOnAColumnClick)
{
    // The check on the row data sits in this reader, so it is repeated for each row after each
    // click.
    auto texts = [](const wxListCtrl& list) {
        Lines out;
        for (long i = 0; i < list.GetItemCount(); ++i)
        {
            out.push_back(MvFromDialogText(list.GetItemText(i)));
            EXPECT_EQ(list.GetItemData(i), 0) << out.back();
        }
        return out;
    };
    // Sends the header click to the list itself and returns the rows as they stand afterwards.
    auto click = [&texts](wxListCtrl& list) {
        wxListEvent event(wxEVT_LIST_COL_CLICK, list.GetId());
        event.SetEventObject(&list);
        list.ProcessWindowEvent(event);
        return texts(list);
    };
    // Reversing gives the expected descending order only because no two names in these lists are
    // equal in lower case.
    auto reversed = [](Lines lines) {
        std::reverse(lines.begin(), lines.end());
        return lines;
    };

    {
        MvAnimManagerDialog dialog;
        dialog.Initialize(actor, &mediator, &engine);
        ASSERT_TRUE(dialog.Create(nullptr));
        dialog.GetSecondaryChoice()->SetSelection(1);
        dialog.OnSecondaryGroupSelected();
        // The direction is reached without a dialog and is shared between them, so it is set here;
        // a click in an earlier test would otherwise decide the order of this one.
        MvAnimManagerModel::SecondarySortDirection().SetAscending(true);
        // Lower-casing works on bytes, so the UTF-8 name keeps its first byte 0xC3 and comes after
        // all ASCII names.
        const Lines speech{"bye", "Hello", "\xC3\x84" "chz"};
        EXPECT_EQ(click(*dialog.GetSecondaryList()), speech);
        EXPECT_EQ(click(*dialog.GetSecondaryList()), reversed(speech));
    }
    {
        MvCurveManagerDialog dialog;
        dialog.Initialize(actor, &mediator, "Speech", "Hello", &engine);
        ASSERT_TRUE(dialog.Create(nullptr));
        MvCurveManagerModel::TargetSortDirection().SetAscending(true);
        MvCurveManagerModel::SourceSortDirection().SetAscending(true);
        const Lines curves{"Jaw_Open", "L\xC3\xA4" "cheln"};
        EXPECT_EQ(click(*dialog.GetTargetList()), curves);
        EXPECT_EQ(click(*dialog.GetTargetList()), reversed(curves));
        // The face graph's nodes: "lip_corner" before "Lip_Upper".
        const Lines nodes = click(*dialog.GetSourceList());
        ASSERT_EQ(nodes.size(), 4u);
        // In plain byte order "Lip_Upper" would come first, as "L" is 0x4C and "l" is 0x6C; in
        // lower case "c" comes before "u".
        EXPECT_TRUE(std::is_sorted(nodes.begin(), nodes.end(), [](const std::string& a, const std::string& b) {
            return MvLowerCaseBytes(a) < MvLowerCaseBytes(b);
        })) << ::testing::PrintToString(nodes);
        EXPECT_EQ(click(*dialog.GetSourceList()), reversed(nodes));
    }
    {
        // Made with new because it is ended with Destroy, by which the toolkit deletes the window
        // itself; an object on the stack would be deleted twice.
        auto* dialog = new MvFaceGraphNodeGroupManagerDialog(nullptr);
        dialog->Initialize(actor, &mediator, &engine);
        dialog->GetGroupChoice()->SetStringSelection("Mouth");
        dialog->RefillGroupNodes();
        // Starting from descending shows that the first click uses the stored direction and the
        // second flips it to ascending.
        MvNodeGroupManagerModel::GroupSortDirection().SetAscending(false);
        const Lines group{"Lip_Upper", "Jaw_Open"};
        EXPECT_EQ(click(*dialog->GetGroupList()), group);
        EXPECT_EQ(click(*dialog->GetGroupList()), reversed(group));
        dialog->Close();
        dialog->Destroy();
    }
}

TEST_F(DialogWindows, NodeGroupManagerAddsNodesAndTellsTheWidgetsOnClose)
{
    // A widget on the same mediator that records the flags of each data change it is told about.
    struct Watching : MvWidget
    {
        explicit Watching(MvWidgetMediator* m) : MvWidget(m) {}
        void OnActorInternalDataChanged(MvNotificationSender, MvActorDataChangedFlag flags) override
        {
            seen.push_back(flags);
        }
        std::vector<MvActorDataChangedFlag> seen;
    } view(&mediator);
    auto* dialog = new MvFaceGraphNodeGroupManagerDialog(nullptr);
    dialog->Initialize(actor, &mediator, &engine);
    dialog->GetGroupChoice()->SetStringSelection("Mouth");
    dialog->RefillGroupNodes();
    EXPECT_EQ(dialog->GetGroupList()->GetItemCount(), 2);
    SelectItems(*dialog->GetNodeList(), {"lip_corner", "Brow"});
    dialog->UpdateButtons();
    Picture(*dialog, "node-group-manager");
    Press(*dialog, dialog->GetButton(MvFaceGraphNodeGroupManagerDialog::kAddId));
    // Both nodes travel in one line as a "|" list, so no batch is needed.
    EXPECT_EQ(engine.lines, (Lines{"nodeGroup -group \"Mouth\" -edit -add -nodes \"lip_corner|Brow\""}));
    // Closing twice must notify once: the list of flags seen holds a single entry.
    dialog->Close();
    dialog->Close();
    EXPECT_EQ(view.seen, (std::vector<MvActorDataChangedFlag>{ADCF_NodeGroups}));
    dialog->Destroy();
}

TEST_F(DialogWindows, CameraDialogChecksAndCreates)
{
    std::vector<std::string> boxes;
    // The last argument is the camera to edit; null makes this the create dialog.
    MvCreateCameraDialog dialog(nullptr, nullptr, actor, nullptr);
    // The messages are collected in place of a message box, which would wait for a user and block
    // the test.
    dialog.SetErrorBox([&](const std::string& message) { boxes.push_back(message); });
    EXPECT_EQ(dialog.GetTitle(), "Create Camera");
    EXPECT_EQ(dialog.GetNameField()->GetValue(), "NewCamera");
    // The bone list stays off until attaching is ticked.
    EXPECT_FALSE(dialog.GetBones()->IsEnabled());
    EXPECT_EQ(dialog.GetBones()->GetModel().GetCount(), 5);
    // Untouched name and a bone asked for but not chosen: both messages.
    dialog.GetAttach()->SetValue(true);
    // Setting the check box from code raises no event, so the handler is called here.
    dialog.OnAttachToggled();
    dialog.OnCommit();
    // The untouched default name counts as no name. Both checks run, so the first failure does not
    // hide the second.
    EXPECT_EQ(boxes, (Lines{MvCameraDialogModel::kNameMessage, MvCameraDialogModel::kBoneMessage}));
    // The header sorts ascending ignoring case and keeps the chosen bone.
    dialog.GetBones()->SelectAndShow(dialog.GetBones()->GetModel().FindString("Jaw"));
    dialog.OnHeaderClicked();
    // With case ignored "bone_B" comes before "Jaw"; in plain byte order "J" (0x4A) would precede
    // "b" (0x62).
    EXPECT_EQ(dialog.GetBones()->GetModel().GetString(0), "bone_B");
    // The selection follows the bone and not its row number, which the sort has changed.
    EXPECT_EQ(dialog.GetBones()->GetModel().GetSelectedBone(), "Jaw");
    dialog.GetNameField()->SetValue("Close-up");
    Picture(dialog, "camera-dialog");
    boxes.clear();
    dialog.OnCommit();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    ASSERT_EQ(MvCameraManager::Get().GetNumCameras(), 1u);
    EXPECT_STREQ(MvCameraManager::Get().GetCamera(0)->GetBoneName().GetAsCstr(), "Jaw");
    // The manager is one object for the whole program, so a camera left in it would spoil the
    // count of 1 in the next test.
    MvCameraManager::Get().ClearCameras();
}

TEST_F(DialogWindows, CameraDialogEditsWithoutTheBone)
{
    MvCamera camera;
    camera.SetName(MvName("Side"));
    camera.SetAttachedToBone(true);
    camera.SetBoneName(MvName("not_a_bone"));
    // The camera is put into the manager first, so the dialog edits one that is already there.
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(camera, nullptr, true));
    std::vector<std::string> boxes;
    MvCreateCameraDialog dialog(nullptr, nullptr, actor, &camera);
    dialog.SetErrorBox([&](const std::string& message) { boxes.push_back(message); });
    EXPECT_EQ(dialog.GetTitle(), "Edit Camera");
    EXPECT_TRUE(dialog.GetBones()->IsEnabled());
    // The stored bone is not in this actor, so no row is selected, although attaching is on.
    EXPECT_EQ(dialog.GetBones()->GetModel().GetSelection(), -1);
    dialog.OnCommit();
    // The existing name is accepted in edit mode; the bone is the sole complaint.
    EXPECT_EQ(boxes, (Lines{MvCameraDialogModel::kBoneMessage}));
    // Escape from a field cancels; Shift+Escape is left to the field.
    for (const bool shift : {true, false})
    {
        // Without this reset a code left by an earlier step could pass for the result of this key.
        dialog.SetReturnCode(wxID_NONE);
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.m_shiftDown = shift;
        escape.SetEventObject(dialog.GetNameField());
        // Sent to the name field, so the key has to travel up from the child to the dialog.
        dialog.GetNameField()->GetEventHandler()->ProcessEvent(escape);
        EXPECT_EQ(dialog.GetReturnCode(), shift ? wxID_NONE : wxID_CANCEL) << shift;
    }
    // Neither the refused commit nor the cancel has added a second camera.
    EXPECT_EQ(MvCameraManager::Get().GetNumCameras(), 1u);
    MvCameraManager::Get().ClearCameras();
}

TEST_F(DialogWindows, LinkEditorShowsTheLinkAndSendsOneLine)
{
    // The driven node comes first and the driving one second, the reverse of the order in the
    // command line below.
    MvLinkFnEditDlg dialog(nullptr, &actor->GetFaceGraph(), "Lip_Upper", "Jaw_Open", &engine);
    EXPECT_EQ(dialog.GetFunctionChoice()->GetValue(), "linear");
    EXPECT_EQ(dialog.GetDescription()->GetLabel(), " Lip_Upper = 2.00 * Jaw_Open + 0.50 ");
    // One row for each parameter of the linear function, "m" and "b".
    ASSERT_EQ(dialog.GetGrid()->GetNumberRows(), 2);
    // The face graph's own plot draws the link's function.
    ASSERT_NE(dialog.GetPreview()->GetLinkFunction(), nullptr);
    EXPECT_EQ(dialog.GetPreview()->GetFunctionType(), MvLinkFn::FindLinkFnType(MvName("linear")));
    // Column 1 holds the value. Writing a cell from code raises no event, so the handler follows.
    dialog.GetGrid()->SetCellValue(0, 1, "3");
    dialog.OnCellChanged();
    EXPECT_EQ(dialog.GetDescription()->GetLabel(), " Lip_Upper = 3.00 * Jaw_Open + 0.50 ");
    Picture(dialog, "link-editor");
    dialog.OnOK();
    // The edited parameter is sent as it was typed, "3", while the untouched one keeps its stored
    // form, "0.500000".
    EXPECT_EQ(engine.lines, (Lines{"graph -editlink -from \"Jaw_Open\" -to \"Lip_Upper\" -linkfn \"linear\" "
                                   "-linkfnparams \"m=3|b=0.500000\""}));
}

TEST_F(DialogWindows, LinkEditorWithoutALinkSendsNothing)
{
    // Both nodes exist but no link joins them, so there is a face graph and still nothing to edit.
    MvLinkFnEditDlg dialog(nullptr, &actor->GetFaceGraph(), "Brow", "lip_corner", &engine);
    EXPECT_EQ(dialog.GetDescription()->GetLabel(), "No link selected.");
    EXPECT_FALSE(dialog.GetFunctionChoice()->IsEnabled());
    EXPECT_EQ(dialog.GetPreview()->GetLinkFunction(), nullptr);
    dialog.OnOK();
    EXPECT_TRUE(engine.lines.empty());
    // OK still closes the dialog normally; it just has no line to send.
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
}

TEST_F(DialogWindows, CreateNodeCancelRemovesTheNodeOnce)
{
    // The node is made first, as the dialog would find it; its one outgoing link is the single row
    // expected in the link sheet. These commands do not show up in engine.lines.
    RunAll({"graph -addnode -nodetype MvCombinerNode -name \"Smile\"",
            "graph -link -from \"Smile\" -to \"Lip_Upper\" -linkfn \"linear\""});
    CreateNodeDialog open;
    ASSERT_NO_FATAL_FAILURE(OpenCreateNode(open, "Smile"));
    MvCreateFaceGraphNodeDialog& dialog = open.dialog;
    EXPECT_EQ(dialog.GetLinkSheet()->GetModel().GetRows().size(), 1u);
    Picture(dialog, "create-node");
    dialog.OnCancel();
    // Closing after Cancel must not remove the node again, which the single recorded line proves.
    dialog.Close();
    EXPECT_EQ(engine.lines, (Lines{"graph -removenode -name \"Smile\""}));
}

// Escape in a dialog whose Cancel has an id of its own ends it as Cancel
// does (the toolkit looks for a wxID_CANCEL button).
TEST_F(DialogWindows, EscapeEndsTheDialogsWhoseCancelHasItsOwnId)
{
    // The key goes to the dialog itself, as no child field is needed to test its own handling.
    auto escape = [](wxDialog& dialog) {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = WXK_ESCAPE;
        key.SetEventObject(&dialog);
        dialog.ProcessWindowEvent(key);
    };
    {
        // Both blocks use the same lambda and similar checks; the trace tells which dialog a
        // failure belongs to.
        SCOPED_TRACE("link editor");
        MvLinkFnEditDlg dialog(nullptr, &actor->GetFaceGraph(), "Lip_Upper", "Jaw_Open", &engine);
        escape(dialog);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
        // The link editor has changed nothing yet, so cancelling sends nothing.
        EXPECT_TRUE(engine.lines.empty());
    }
    {
        SCOPED_TRACE("create node");
        RunAll({"graph -addnode -nodetype MvCombinerNode -name \"Frown\""});
        CreateNodeDialog open;
        ASSERT_NO_FATAL_FAILURE(OpenCreateNode(open, "Frown"));
        engine.lines.clear();
        escape(open.dialog);
        EXPECT_EQ(open.dialog.GetReturnCode(), wxID_CANCEL);
        // The new node already exists, so here cancelling has to send its removal.
        EXPECT_EQ(engine.lines, (Lines{"graph -removenode -name \"Frown\""}));
    }
}

TEST_F(DialogWindows, ScriptsReachTheInstalledChoosers)
{
    // Answers at once with fixed choices, so no window opens and the path from the script host to
    // the installed object can be tested alone.
    struct Answering : MvSelectionDialogs
    {
        bool SelectAnimation(std::string& group, std::string& anim) override
        {
            group = "Speech";
            anim = "\xC3\x84" "chz";
            return true;
        }
        bool SelectNodes(std::vector<std::string>& names) override
        {
            names = {"Jaw_Open", "Brow"};
            return true;
        }
    } answering;
    MvStudioPythonHost host;
    MvString group, anim;
    MvArray<MvString> names;
    // Nothing installed: both answer as cancelled.
    EXPECT_FALSE(host.SelectAnimation(group, anim));
    EXPECT_FALSE(host.SelectNodes(names));
    // The host asks whatever is installed at the time of the call, so the same host object now
    // gets answers.
    MvInstallSelectionDialogs(&answering);
    EXPECT_TRUE(host.SelectAnimation(group, anim));
    EXPECT_STREQ(group.GetData(), "Speech");
    // The UTF-8 bytes survive the change from std::string to MvString.
    EXPECT_STREQ(anim.GetData(), "\xC3\x84" "chz");
    ASSERT_TRUE(host.SelectNodes(names));
    ASSERT_EQ(names.Length(), 2u);
    EXPECT_STREQ(names[1].GetData(), "Brow");
    // The installed object is a local of this test, so the pointer to it must not outlast it.
    MvInstallSelectionDialogs(nullptr);
}

TEST_F(DialogWindows, TheFieldTurnsEnterIntoChoosingAndEscapeIntoCancel)
{
    MvAnimationFilterModule module;
    module.RebuildEntries(actor);
    MvAnimSelectDialog dialog(nullptr, wxID_ANY, "Select Animation", wxDefaultPosition, wxSize(250, 400),
                              wxDEFAULT_DIALOG_STYLE, &module);
    dialog.GetText()->ChangeValue("talk");
    dialog.OnTextChanged();
    wxKeyEvent enter(wxEVT_KEY_DOWN);
    enter.m_keyCode = WXK_RETURN;
    dialog.GetText()->OnKeyDown(enter);
    // Whatever Enter has queued is delivered here, before the return code is read.
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_STREQ(dialog.GetAnimName().GetAsCstr(), "talk");
    // Enter chooses without altering the typed text.
    EXPECT_EQ(dialog.GetText()->GetValue(), "talk");
    // Up in the field moves the list (here: stays on the only entry).
    wxKeyEvent up(wxEVT_KEY_DOWN);
    up.m_keyCode = WXK_UP;
    dialog.GetText()->OnKeyDown(up);
    EXPECT_EQ(dialog.GetList()->GetSelection(), 0);
    wxKeyEvent escape(wxEVT_KEY_DOWN);
    escape.m_keyCode = WXK_ESCAPE;
    dialog.GetText()->OnKeyDown(escape);
    // Escape overrides the earlier OK in the same dialog.
    EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
}

TEST_F(DialogWindows, AnimationManagerCreatesThroughTheWizardInThePrimaryGroup)
{
    MvAnimManagerDialog dialog;
    dialog.Initialize(actor, &mediator, &engine);
    ASSERT_TRUE(dialog.Create(nullptr));
    // Entry 1 is Speech, so the runner must be given that group and not the one the dialog opened
    // on.
    dialog.GetPrimaryChoice()->SetSelection(1);
    dialog.OnPrimaryGroupSelected();
    std::string asked;
    // Takes the place of the wizard: it notes the group it was asked for, adds an animation and
    // reports success.
    dialog.GetModel().SetCreateAnimationRunner([&](const std::string& group) {
        asked = group;
        // What the wizard's finish would do.
        RunAll({"anim -add -group \"Speech\" -name \"Fresh\""});
        return true;
    });
    Press(dialog, dialog.GetButton(MvAnimManagerDialog::kCreateAnimId));
    EXPECT_EQ(asked, "Speech");
    // Three animations plus "Fresh": the list was read again after the runner returned.
    EXPECT_EQ(dialog.GetPrimaryList()->GetItemCount(), 4);
}

}  // namespace
}  // namespace MvTesting
