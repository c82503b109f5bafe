/*
 * Opens the main window's dialogs, each for the length of one call, either as a local object or
 * through a function that runs it. What a dialog works on comes from the context: the actor, the
 * mediator and the command executor. The answer of ShowModal is not passed on, so a caller learns
 * nothing from the return about OK or Cancel.
 */
#include "ui/program/MvStudioMainWindowDialogs.h"

#include "ui/dialogs/MvAboutBox.h"
#include "ui/dialogs/MvAnimManagerDialog.h"
#include "ui/dialogs/MvBoneWeightDialog.h"
#include "ui/dialogs/MvCreateAnimWizard.h"
#include "ui/dialogs/MvCreateFaceGraphNodeDialog.h"
#include "ui/dialogs/MvCurveManagerDialog.h"
#include "ui/dialogs/MvFaceGraphNodeGroupManagerDialog.h"
#include "ui/dialogs/MvLinkFnEditDlg.h"
#include "ui/dialogs/MvPublishingDialog.h"

MV_NAMESPACE_BEGIN

void MvStudioMainWindowDialogs::Publish(wxWindow* parent)
{
    MvRunPublishingDialog(parent);
}

void MvStudioMainWindowDialogs::NodeGroupManager(const MvMainWindowDialogContext& context)
{
    MvFaceGraphNodeGroupManagerDialog dialog(context.parent, 10005, "Node Group Manager", wxDefaultPosition,
                                             wxSize(400, 300), wxDEFAULT_DIALOG_STYLE);
    // This dialog gets its parent in the constructor, so its data can only follow; the ones made
    // without arguments below take their data first.
    dialog.Initialize(context.actor, context.mediator, context.commands);
    dialog.ShowModal();
}

void MvStudioMainWindowDialogs::AnimationManager(const MvMainWindowDialogContext& context)
{
    MvAnimManagerDialog dialog;
    // Initialize comes before Create, so the dialog already has its actor and commands when its
    // window is made.
    dialog.Initialize(context.actor, context.mediator, context.commands);
    dialog.Create(context.parent);
    dialog.ShowModal();
}

void MvStudioMainWindowDialogs::CurveManager(const MvMainWindowDialogContext& context, const std::string& group,
                                             const std::string& anim)
{
    MvCurveManagerDialog dialog;
    // The group and animation names go in with the data, ahead of Create.
    dialog.Initialize(context.actor, context.mediator, group, anim, context.commands);
    dialog.Create(context.parent);
    dialog.ShowModal();
}

void MvStudioMainWindowDialogs::DefaultBoneWeights(wxWindow* parent)
{
    MvEditDefaultBoneWeights(parent);
}

void MvStudioMainWindowDialogs::CreateAnimation(wxWindow* parent)
{
    MvRunCreateAnimationWizard(parent);
}

void MvStudioMainWindowDialogs::About(wxWindow* parent)
{
    MvAboutBox about(parent);
    about.ShowModal();
}

void MvStudioMainWindowDialogs::CreateNode(const MvMainWindowDialogContext& context, MvFaceGraphNode* node)
{
    MvCreateFaceGraphNodeDialog dialog;
    dialog.Initialize(context.actor, node, context.mediator, context.commands);
    // A dialog whose Create fails is not shown.
    if (dialog.Create(context.parent))
        dialog.ShowModal();
}

void MvStudioMainWindowDialogs::EditLink(wxWindow* parent, MvFaceGraph* graph, const std::string& destination,
                                         const std::string& source, MvCommandExecutor* commands)
{
    MvLinkFnEditDlg dialog(parent, graph, destination, source, commands);
    dialog.ShowModal();
}

MV_NAMESPACE_END
