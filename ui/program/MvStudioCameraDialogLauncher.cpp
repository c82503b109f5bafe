/*
 * Runs the camera dialog to its end and passes the resulting camera's name back to the caller.
 */
#include "ui/program/MvStudioCameraDialogLauncher.h"

#include <wx/frame.h>

#include "app/MvStudioApp.h"
#include "app/MvWindowedStudio.h"
#include "ui/dialogs/MvCreateCameraDialog.h"

MV_NAMESPACE_BEGIN

bool MvStudioCameraDialogLauncher::ShowCameraDialog(MvCameraViewport* viewport, MvActor* actor,
                                                    const MvCamera* camera, MvName& name)
{
    MvStudioMainWindow* main = MvStudioApp::GetMainWindow();
    MvCreateCameraDialog dialog(viewport, main ? main->GetFrame() : nullptr, actor, camera);
    // Any answer but OK leaves name as the caller had it.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // Read here because the dialog ends with this call.
    name = dialog.GetCamera().GetName();
    return true;
}

MV_NAMESPACE_END
