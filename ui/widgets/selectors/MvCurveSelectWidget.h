#pragma once
// The pane listing the selected animation's curves: select them (the
// selection drives the curve editor), see and set their owner and colour,
// add, rename, remove, copy and paste them, and drag them out as text. It
// is no view: it follows four of the translator's signals, and every
// change it makes is a console command.

#include <memory>
#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>
#include <wx/window.h>

#include "runtime/core/MvArray.h"
#include "session/MvActorDataChangedFlag.h"
#include "ui/widgets/framework/MvSessionCommandExecutor.h"
#include "ui/widgets/selectors/MvCurveListOrder.h"

class wxCheckBox;
class wxSizerItem;
class wxStaticText;

MV_NAMESPACE_BEGIN

class MvAnim;
class MvButton;
class MvCurveListControl;
class MvMenu;
class MvName;
class wxColourPickerExt;

class MvCurveSelectWidget : public wxWindow
{
public:
    enum Ids
    {
        kListId = 6102,
        kOwnerId = 6103,
        kColourId = 6104,
        kAddId = 6105,
        kRenameId = 6106,
        kRemoveId = 6107,
        kCopyId = 6108,
        kPasteId = 6109,
        kPlayStopId = 6041,
    };
    static constexpr int kHeaderHeight = 16;

    explicit MvCurveSelectWidget(wxWindow* parent);
    ~MvCurveSelectWidget() override;

    // The translator's signals.
    void UpdateControls();
    void OnActorInternalDataChanged(MvActorDataChangedFlag flags);
    void OnAnimChanged(const MvName& group, MvAnim* anim);
    void OnAnimCurveSelChanged(const MvArray<MvName>& names);

    // The controls' handlers (tests call them as the events would).
    void OnListSelection();
    void OnOwnerChanged();
    void OnColourChanged(const wxColour& colour);
    void OnAdd();
    void OnRename();
    void OnRemove();
    void OnCopy();
    void OnPaste();
    // Rows of the context menu as id and label, as it would open now.
    std::vector<std::pair<int, std::string>> ContextMenuItems() const;
    void CycleSortMode();

    // The header strip and the whole pane's own painting.
    void PaintTo(wxDC& dc);
    const wxRect& GetHeaderRect() const { return m_headerRect; }
    MvCurveListControl* GetList() const { return m_list; }
    wxCheckBox* GetOwnerBox() const { return m_owner; }
    wxColourPickerExt* GetColourPicker() const { return m_colour; }
    MvButton* GetButton(int id) const;
    MvCurveSortMode GetSortMode() const { return m_sortMode; }

private:
    void BuildControls();
    void FillList();
    void SelectNames();
    std::vector<std::string> SelectedLabels() const;
    bool Draggable(const std::string& name) const;
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnListContextMenu(wxMouseEvent& event);

    MvCurveListControl* m_list = nullptr;
    wxCheckBox* m_owner = nullptr;
    wxStaticText* m_colourLabel = nullptr;
    wxColourPickerExt* m_colour = nullptr;
    MvButton* m_add = nullptr;
    MvButton* m_rename = nullptr;
    MvButton* m_remove = nullptr;
    MvButton* m_copy = nullptr;
    MvButton* m_paste = nullptr;
    // The place the sizer keeps for the check box, which is placed by hand.
    wxSizerItem* m_ownerPlace = nullptr;
    std::unique_ptr<MvMenu> m_contextMenu;
    wxRect m_headerRect;
    bool m_headerHovered = false;
    bool m_headerPressed = false;
    MvAnim* m_anim = nullptr;
    std::string m_group;
    std::string m_animName;
    std::vector<std::string> m_selected;
    bool m_updating = false;
    MvCurveSortMode m_sortMode = MvCurveSortMode::CurveOrder;
    MvSessionCommandExecutor m_commands;
    std::vector<boost::signals2::scoped_connection> m_connections;
};

MV_NAMESPACE_END
