// The 3D view's camera tool bar as the program wires it: the Preview row,
// given the program's dialogs, opens the real camera dialog from the
// create and edit buttons of a viewport, and what the dialog stores
// carries that viewport as its sender, with no console command.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "OgreSupport/Inc/MvOgreCameraClient.h"
#include "OgreSupport/Inc/MvOgreRenderWidget.h"
#include "OgreSupport/Inc/MvOgreRenderWindowContainer.h"
#include "OgreSupport/Inc/MvRenderToolbarCommon.h"
#include "OgreSupport/testing/MvGLOgre.h"
#include "session/MvCamera.h"
#include "session/MvCameraManager.h"
#include "ui/controls/MvButton.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/dialogs/MvCreateCameraDialog.h"
#include "ui/mainwin/MvMainWindowPanes.h"
#include "ui/program/MvStudioMainWindowDialogs.h"
#include "workspace/tests/WorkspaceTesting.h"

using namespace KelbruEnt::Mien;

namespace {

// Every camera edit with the sender it carried.
class SenderRecorder : public MvCameraContainer
{
public:
    void OnCameraAdded(const MvName& name, MvCameraViewport* viewport, bool) override
    {
        Add("added " + std::string(name.GetAsCstr()), viewport);
    }
    // Removals are recorded once, from the post-remove call, so this one stays empty.
    void OnCameraPreRemove(const MvName&, MvCameraViewport*) override {}
    void OnCameraPostRemove(const MvName& name, MvCameraViewport* viewport) override
    {
        Add("removed " + std::string(name.GetAsCstr()), viewport);
    }
    // Makes no entry, so the exact lists the test compares hold additions, removals and property
    // edits alone.
    void OnCameraChanged(const MvName&, MvCameraViewport*) override {}
    void OnCameraPropertiesChanged(const MvName& oldName, const MvName& newName, MvCameraViewport* viewport) override
    {
        // Any property edit lands here, so an edit that kept the name would read "renamed Wide
        // Wide".
        Add("renamed " + std::string(oldName.GetAsCstr()) + " " + newName.GetAsCstr(), viewport);
    }

    // Add appends to both vectors, so entry i here was sent by the viewport in senders[i].
    std::vector<std::string> calls;
    // Compared only: kept as plain addresses.
    std::vector<const void*> senders;

private:
    void Add(std::string call, MvCameraViewport* viewport)
    {
        calls.push_back(std::move(call));
        senders.push_back(viewport);
    }
};

class PreviewCameraDialog : public MvTesting::WorkspaceFixture
{
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        // The skip leaves SetUp here with frame and view still null. TearDown runs all the same,
        // which is why it tests frame.
        if (!MvStartGuiToolkit() || !MvGLOgre::Get())
            GTEST_SKIP() << "no display or no GL render system";
        MakeActor();
        // Registered after MakeActor, so camera calls made while the actor is built would not show
        // up in the recorded lists.
        MvCameraManager::Get().AddListener(&senders);
        frame = new wxFrame(nullptr, wxID_ANY, "Preview", wxPoint(20, 20), wxSize(660, 520));
        MvMainWindowViewContext context;
        context.parent = frame;
        context.dialogs = &dialogs;
        // The view comes from the program's own pane table. It stays null when no pane is named
        // "Preview" or the pane is of another type, and the test asserts on that first.
        for (const MvMainWindowPane& pane : MvMainWindowPanes())
            if (std::string(pane.name) == "Preview")
                view = dynamic_cast<MvOgreRenderWidget*>(pane.create(context));
        frame->Show();
        MvSettleEvents(20);
    }
    void TearDown() override
    {
        if (frame)
        {
            // The children are deleted at once, while Destroy only schedules the frame itself;
            // processing the pending events lets it go. The view is thus gone before the camera
            // manager is destroyed below.
            frame->DestroyChildren();
            frame->Destroy();
            wxTheApp->ProcessPendingEvents();
        }
        MvCameraManager::Get().RemoveListener(&senders);
        MvCameraManager::Destroy();
        WorkspaceFixture::TearDown();
    }

    // Presses a tool bar button; the dialog it opens is answered from inside
    // its modal loop, and cancelled when the answer leaves it open.
    void Press(MvRenderToolbarCommon& toolbar, int32_t id, std::function<void(MvCreateCameraDialog&)> answer)
    {
        // Reset for each press, so the test expects 1 every time. The recorder's lists and boxes
        // are not reset and grow over the whole test.
        seenDialogs = 0;
        // Queued before the event is sent: a modal dialog keeps ProcessWindowEvent from returning
        // until it is closed, so nothing after that line could answer it.
        AnswerWhenShown(std::move(answer), 200);
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(toolbar.GetButton(id));
        toolbar.ProcessWindowEvent(event);
        MvSettleEvents(5);
    }
    // Looks once per queued call and queues itself again until a dialog is found or the tries run
    // out: triesLeft 2 gives three looks, at 2, 1 and 0.
    void AnswerWhenShown(std::function<void(MvCreateCameraDialog&)> answer, int triesLeft)
    {
        // The answer is captured by copy because the lambda runs after this function has returned.
        wxTheApp->CallAfter([this, answer, triesLeft] {
            // IsModal passes over a dialog that exists but has not entered its modal loop, which
            // EndModal could not end yet.
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<MvCreateCameraDialog*>(window); dialog && dialog->IsModal())
                {
                    ++seenDialogs;
                    // Error messages are collected in boxes, where the test can compare them.
                    dialog->SetErrorBox([this](const std::string& message) { boxes.push_back(message); });
                    answer(*dialog);
                    // A dialog still modal here did not accept the answer; left open, it would
                    // keep Press from returning.
                    if (dialog->IsModal())
                        dialog->EndModal(wxID_CANCEL);
                    return;
                }
            if (triesLeft > 0)
                AnswerWhenShown(answer, triesLeft - 1);
        });
    }

    MvStudioMainWindowDialogs dialogs;
    SenderRecorder senders;
    wxFrame* frame = nullptr;
    MvOgreRenderWidget* view = nullptr;
    int seenDialogs = 0;
    std::vector<std::string> boxes;
};

TEST_F(PreviewCameraDialog, CreateAndEditOpenTheCameraDialogForTheirViewport)
{
    ASSERT_NE(view, nullptr);
    MvOgreRenderWindowContainer* primary = view->GetPrimaryViewport();
    ASSERT_NE(primary, nullptr);
    MvRenderToolbarCommon& toolbar = *primary->GetCameraToolbar();
    const void* const key = MvCameraViewportKey(primary);

    std::string title;
    std::string initialName;
    // The title and the proposed name are read before the field is overwritten, so they show how
    // the dialog opened.
    auto answerWith = [&](const char* name) {
        return [&title, &initialName, name](MvCreateCameraDialog& dialog) {
            title = dialog.GetTitle().utf8_string();
            initialName = dialog.GetNameField()->GetValue().utf8_string();
            dialog.GetNameField()->SetValue(wxString::FromUTF8(name));
            dialog.OnCommit();
        };
    };
    Press(toolbar, kMvRenderToolbarCreateCamera, answerWith("Close-up"));
    EXPECT_EQ(seenDialogs, 1);
    EXPECT_EQ(title, "Create Camera");
    EXPECT_EQ(initialName, "NewCamera");
    EXPECT_EQ(senders.calls, std::vector<std::string>{"added Close-up"});
    EXPECT_EQ(senders.senders, std::vector<const void*>{key});
    EXPECT_EQ(toolbar.GetModel().GetSelectedText(), "Close-up");
    EXPECT_TRUE(primary->GetRenderWindow()->GetCameraName() == MvName("Close-up"));

    // The edit opens on the shown camera and renames it in place.
    Press(toolbar, kMvRenderToolbarEditCamera, answerWith("Wide"));
    EXPECT_EQ(seenDialogs, 1);
    EXPECT_EQ(title, "Edit Camera");
    EXPECT_EQ(initialName, "Close-up");
    // The list still begins with the first press's entry. A rename done as a removal and an
    // addition would give three entries.
    EXPECT_EQ(senders.calls, (std::vector<std::string>{"added Close-up", "renamed Close-up Wide"}));
    EXPECT_EQ(senders.senders, (std::vector<const void*>{key, key}));
    EXPECT_EQ(toolbar.GetModel().GetEntries(), (std::vector<std::string>{"<Default>", "Wide"}));
    EXPECT_EQ(toolbar.GetModel().GetSelectedText(), "Wide");

    // A refused name keeps the dialog open; cancelled, nothing changes.
    Press(toolbar, kMvRenderToolbarCreateCamera, answerWith("<Default>"));
    EXPECT_EQ(seenDialogs, 1);
    // As boxes is never cleared, a single message also shows that the two earlier commits raised
    // none.
    EXPECT_EQ(boxes, std::vector<std::string>{MvCameraDialogModel::kNameMessage});
    EXPECT_EQ(senders.calls.size(), 2u);
    EXPECT_EQ(toolbar.GetModel().GetSelectedText(), "Wide");

    // The camera edits are no console commands.
    EXPECT_TRUE(engine.lines.empty());
    EXPECT_FALSE(Printed("An error occurred"));
}

}  // namespace
