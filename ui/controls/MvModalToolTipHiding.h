#pragma once
// Tooltips of the windows a modal dialog blocks are put away while it is
// open. The toolkit leaves a tooltip that was showing when the dialog
// opened on screen over the dialog (a tool bar's "Save actor" over the
// Application Options), and shows new ones on the blocked, disabled
// windows under the pointer. While installed, every modal dialog (the
// studio's, the message boxes, the file choosers) hides such a tooltip
// when it opens and whenever one shows until it closes; its own tooltips
// show as usual.

#include <vector>

#include <wx/modalhook.h>

#include "runtime/core/MvNamespace.h"

class wxDialog;

MV_NAMESPACE_BEGIN

class MvModalToolTipHiding : public wxModalDialogHook
{
public:
    MvModalToolTipHiding() = default;
    ~MvModalToolTipHiding() override;

    void Install();
    void Remove();

    bool IsModalOpen() const { return !m_modal.empty(); }
    // Hides the shown tooltip windows that do not belong to the innermost
    // modal dialog; how many it hid.
    int HideBlockedToolTips();

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    bool m_installed = false;
    // The open modal dialogs, innermost last.
    std::vector<wxDialog*> m_modal;
};

MV_NAMESPACE_END
