/*
 * Connects the face graph canvas, its painter and the slider input to a wxWidgets window. Events
 * from the toolkit become calls on the canvas or its interaction, while painting runs the other
 * way, with the painter given the canvas to draw. The widget passes itself to the canvas as host
 * and carries out requests for messages, menus, the link editor, link previews, timers and layout
 * progress. With a session, the constructor also hooks up commands and node positions; without one
 * those hooks are not set here. Node positions are stored when a drag ends, whether by the button
 * or by losing the mouse capture.
 */
#include "ui/widgets/facegraph/MvFaceGraphWidget.h"

#include <wx/accel.h>
#include <wx/cursor.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/textdlg.h>
#include <wx/utils.h>

#include "app/MvFileUtilities.h"
#include "app/MvOnlineDocumentation.h"
#include "console/MvVM.h"
#include "runtime/actor/MvCompiledFaceGraph.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyFaceGraphEdits.h"
#include "session/MvStudioSession.h"
#include "ui/controls/MvMenu.h"
#include "ui/widgets/facegraph/MvLinkFunctionBitmap.h"
#include "workspace/MvWorkspace.h"
#include "workspace/MvWorkspaceCursor.h"

MV_NAMESPACE_BEGIN

namespace {

// Copies a toolkit event into the interaction's own form, with x and y in client pixels. The
// button or motion type is not carried over, so OnMouse picks the method to call from the event
// itself.
MvFaceGraphMouse Mouse(const wxMouseEvent& event)
{
    MvFaceGraphMouse mouse;
    mouse.x = event.GetX();
    mouse.y = event.GetY();
    mouse.ctrl = event.ControlDown();
    mouse.shift = event.ShiftDown();
    mouse.alt = event.AltDown();
    mouse.wheelRotation = event.GetWheelRotation();
    mouse.leftIsDown = event.LeftIsDown();
    return mouse;
}

// Builds the rows in model order and calls itself for submenus. The tests are ordered: id 0 makes
// a separator whatever else the item holds, and a submenu wins over a check mark.
void Fill(MvMenu& menu, const MvFaceGraphMenu& model)
{
    for (const MvFaceGraphMenuItem& item : model)
    {
        if (item.id == 0)
            menu.AppendSeparator();
        else if (!item.submenu.empty())
        {
            MvMenu* sub = new MvMenu;
            Fill(*sub, item.submenu);
            menu.AppendSubmenu(item.id, wxString::FromUTF8(item.label.c_str()), sub);
        }
        else
        {
            menu.AppendItem(item.id, wxString::FromUTF8(item.label.c_str()));
            if (item.checkable)
                menu.CheckItem(item.id, item.checked);
        }
    }
}

// The same walk for the toolkit's own menu. A submenu's id is not passed on here, and checkable
// rows have to be created as check items before Check may be called on them.
void Fill(wxMenu& menu, const MvFaceGraphMenu& model)
{
    for (const MvFaceGraphMenuItem& item : model)
    {
        if (item.id == 0)
            menu.AppendSeparator();
        else if (!item.submenu.empty())
        {
            // The parent menu owns the submenu once it is appended and deletes it with itself.
            wxMenu* sub = new wxMenu;
            Fill(*sub, item.submenu);
            menu.AppendSubMenu(sub, wxString::FromUTF8(item.label.c_str()));
        }
        else if (item.checkable)
            menu.AppendCheckItem(item.id, wxString::FromUTF8(item.label.c_str()))->Check(item.checked);
        else
            menu.Append(item.id, wxString::FromUTF8(item.label.c_str()));
    }
}

}  // namespace

MvFaceGraphWidget::MvFaceGraphWidget(wxWindow* parent, MvWidgetMediator* mediator, MvStudioSession* session)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN | wxWANTS_CHARS, wxPanelNameStr),
      m_edgeTimer(this, kMvEdgeScrollTimerId),
      m_transitionTimer(this, kMvTransitionTimerId)
{
    // wxAutoBufferedPaintDC needs this style: the paint handler covers the whole area and the
    // system does not erase it first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The canvas must exist before the slider input, which keeps a reference to the canvas's
    // internal workspace.
    m_canvas = std::make_unique<MvFaceGraphCanvas>(mediator, *this);
    m_sliderInput = std::make_unique<MvFaceGraphSliderInput>(m_canvas->GetInternalWorkspace(), mediator,
                                                             [this] { Refresh(false); });
    // The canvas is handed a plain pointer; the widget keeps ownership of the slider input.
    m_canvas->SetWorkspaceInput(m_sliderInput.get());
    if (session)
    {
        m_canvas->SetCommands(session->GetCommandExecutor());
        // Tells the interaction whether the last command failed by looking at the result the
        // virtual machine kept.
        m_canvas->GetInteraction().SetRefusalCheck(
            [] { return MvVM::GetLastCommandResult() == MvCommandResult::Failure; });
        m_canvas->SetPositionSource([](const MvName& name, int32_t& x, int32_t& y) {
            return MvSessionProxy::GetFaceGraphNodePosition(name, x, y);
        });
        // The lambda holds the bare session pointer, so the session has to stay alive as long as
        // the canvas may store positions.
        m_canvas->SetPositionSink(
            [session](const MvString& name, int32_t x, int32_t y) { session->SetNodePosition({name, x, y}); });
    }
    m_painter.SetHoverColours(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK),
                              wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
    m_painter.LoadTypeIcons(MvWithTrailingSlash(MvProgramFolderOfProcess()) + "res/icons");
    m_painter.SetValueReader([](const MvFaceGraphNode* node, float& value, float& minimum, float& maximum) {
        const MvCompiledFaceGraph* compiled = nullptr;
        // Without a compiled face graph, or for a node that is not part of it, there is no value
        // to show and the reader answers false.
        if (!MvSessionProxy::GetLastCompiledFaceGraph(compiled) || !compiled)
            return false;
        if (compiled->FindNodeIndex(node->GetName()) < 0)
            return false;
        // A compiled node whose value cannot be read still counts as having one and shows 0 within
        // its own range.
        if (!MvSessionProxy::GetFaceGraphNodeValue(node->GetName(), value))
            value = 0.0f;
        minimum = node->GetMin();
        maximum = node->GetMax();
        return true;
    });

    std::vector<wxAcceleratorEntry> entries;
    // The delete key is translated to the toolkit's code; other keys pass through unchanged. Each
    // entry sends its id as a menu event, so shortcuts and menu rows both end up in OnMenu.
    for (const MvFaceGraphAccelerator& accelerator : MvFaceGraphMenus::Accelerators())
        entries.emplace_back(accelerator.ctrl ? wxACCEL_CTRL : wxACCEL_NORMAL,
                             accelerator.key == kMvFgKeyDelete ? WXK_DELETE : accelerator.key, accelerator.id);
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));

    Bind(wxEVT_PAINT, &MvFaceGraphWidget::OnPaint, this);
    // Swallows the erase event, since clearing before each repaint would flicker.
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_SIZE, &MvFaceGraphWidget::OnSizeEvent, this);
    Bind(wxEVT_LEFT_DOWN, &MvFaceGraphWidget::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &MvFaceGraphWidget::OnMouse, this);
    Bind(wxEVT_LEFT_DCLICK, &MvFaceGraphWidget::OnMouse, this);
    Bind(wxEVT_MOTION, &MvFaceGraphWidget::OnMouse, this);
    Bind(wxEVT_MOUSEWHEEL, &MvFaceGraphWidget::OnMouse, this);
    Bind(wxEVT_RIGHT_DOWN, &MvFaceGraphWidget::OnMouse, this);
    Bind(wxEVT_RIGHT_UP, &MvFaceGraphWidget::OnMouse, this);
    Bind(wxEVT_MIDDLE_DOWN, &MvFaceGraphWidget::OnMouse, this);
    Bind(wxEVT_MIDDLE_UP, &MvFaceGraphWidget::OnMouse, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &MvFaceGraphWidget::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &MvFaceGraphWidget::OnKeyDown, this);
    Bind(wxEVT_MENU, &MvFaceGraphWidget::OnMenu, this);
    Bind(wxEVT_TIMER, &MvFaceGraphWidget::OnTimer, this);
    Bind(wxEVT_SET_FOCUS, &MvFaceGraphWidget::OnFocus, this);
    Bind(wxEVT_KILL_FOCUS, &MvFaceGraphWidget::OnFocus, this);
    Bind(wxEVT_HELP, [this](wxHelpEvent&) { ShowHelp(); });
}

MvFaceGraphWidget::~MvFaceGraphWidget()
{
    // The timers name this window as their owner, so they are stopped before it goes away.
    m_edgeTimer.Stop();
    m_transitionTimer.Stop();
}

MvRect MvFaceGraphWidget::GetClientRect() const
{
    const wxSize size = GetClientSize();
    return MvRect{0, 0, size.GetWidth(), size.GetHeight()};
}

bool MvFaceGraphWidget::GetPointerInClient(MvPoint& at) const
{
    if (!wxWindow::IsShownOnScreen())
        return false;
    const wxPoint pointer = ScreenToClient(wxGetMousePosition());
    const wxSize size = GetClientSize();
    // Width and height are themselves outside: in a client 640 wide, x runs from 0 to 639. The out
    // parameter is written only on success.
    if (pointer.x < 0 || pointer.y < 0 || pointer.x >= size.GetWidth() || pointer.y >= size.GetHeight())
        return false;
    at = MvPoint{pointer.x, pointer.y};
    return true;
}

void MvFaceGraphWidget::PaintTo(wxDC& dc, const wxSize& size)
{
    // Draws into whatever device context it is given, so it also works outside a paint event;
    // OnPaint only supplies the buffered one.
    m_painter.Paint(dc, size, *m_canvas);
}

void MvFaceGraphWidget::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintTo(dc, GetClientSize());
}

void MvFaceGraphWidget::OnSizeEvent(wxSizeEvent& event)
{
    // The canvas learns the new size before the repaint is requested, so that the paint uses a
    // view of matching extent.
    m_canvas->OnSize(event.GetSize().GetWidth(), event.GetSize().GetHeight());
    Refresh(false);
    event.Skip();
}

void MvFaceGraphWidget::OnMouse(wxMouseEvent& event)
{
    MvFaceGraphInteraction& interaction = m_canvas->GetInteraction();
    const MvFaceGraphMouse mouse = Mouse(event);
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN)
        interaction.OnLeftDown(mouse);
    else if (type == wxEVT_LEFT_UP)
    {
        // Read before OnLeftUp, which may end the drag and change the mode.
        const bool dragged = interaction.GetMode() == MvFaceGraphInteraction::DragNodes;
        interaction.OnLeftUp(mouse);
        if (dragged)
            m_canvas->StorePositions();
    }
    else if (type == wxEVT_LEFT_DCLICK)
        interaction.OnLeftDoubleClick(mouse);
    else if (type == wxEVT_MOTION)
        interaction.OnMotion(mouse);
    else if (type == wxEVT_MOUSEWHEEL)
        interaction.OnWheel(mouse);
    else if (type == wxEVT_RIGHT_DOWN)
        interaction.OnRightDown(mouse);
    else if (type == wxEVT_RIGHT_UP)
        interaction.OnRightUp(mouse);
    else if (type == wxEVT_MIDDLE_DOWN)
        interaction.OnMiddleDown(mouse);
    else if (type == wxEVT_MIDDLE_UP)
        interaction.OnMiddleUp(mouse);
    // Over the sliders the workspace picks the cursor; the canvas keeps the arrow.
    const wxStockCursor cursor = m_canvas->GetFlags().interactiveMode
                                     ? MvGetStockCursor(m_canvas->GetInternalWorkspace().GetCursor())
                                     : wxCURSOR_ARROW;
    // Motion events come in quick succession, so a cursor is created and set only when the shape
    // differs from the last one.
    if (cursor != m_cursor)
    {
        m_cursor = cursor;
        SetCursor(wxCursor(cursor));
    }
}

void MvFaceGraphWidget::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // A drag cut off by losing the capture stores its positions just as a button release does. The
    // mode is again read first, before the interaction handles the loss.
    const bool dragged = m_canvas->GetInteraction().GetMode() == MvFaceGraphInteraction::DragNodes;
    m_canvas->GetInteraction().OnCaptureLost();
    if (dragged)
        m_canvas->StorePositions();
}

void MvFaceGraphWidget::OnKeyDown(wxKeyEvent& event)
{
    // The modifiers go first because OnKey passes on only the key code, and the slider input adds
    // them when it builds the workspace's event.
    m_sliderInput->SetModifiers(event.ShiftDown(), event.ControlDown(), event.AltDown());
    m_canvas->GetInteraction().OnKey(event.GetKeyCode());
    event.Skip();
}

void MvFaceGraphWidget::OnMenu(wxCommandEvent& event)
{
    if (!m_canvas->GetInteraction().OnCommand(event.GetId()))
        event.Skip();  // play/stop travels up to the main window
}

void MvFaceGraphWidget::OnTimer(wxTimerEvent& event)
{
    if (event.GetId() == kMvTransitionTimerId)
    {
        m_canvas->OnTransitionTick();
        return;
    }
    // When the edge timer reports true, a motion is replayed at the last mouse position, so the
    // pointer can rest at the edge while the interaction goes on. Only x and y are filled in;
    // modifiers and button state keep their defaults.
    if (m_canvas->GetInteraction().OnEdgeTimer())
    {
        const MvPoint last = m_canvas->GetInteraction().GetLastMouse();
        MvFaceGraphMouse mouse;
        mouse.x = last.x;
        mouse.y = last.y;
        m_canvas->GetInteraction().OnMotion(mouse);
    }
}

void MvFaceGraphWidget::OnFocus(wxFocusEvent& event)
{
    m_canvas->SetHasFocus(event.GetEventType() == wxEVT_SET_FOCUS);
    event.Skip();
}

void MvFaceGraphWidget::ShowMessage(const MvString& text, const MvString& caption, bool warning)
{
    // An empty caption falls back to the toolkit's standard title. Only warnings get an icon and
    // this window as parent.
    const wxString title = caption.IsEmpty() ? wxString(wxMessageBoxCaptionStr) : wxString::FromUTF8(caption.GetData());
    wxMessageBox(wxString::FromUTF8(text.GetData()), title, wxOK | wxCENTRE | (warning ? wxICON_EXCLAMATION : 0),
                 warning ? this : nullptr);
}

bool MvFaceGraphWidget::AskNewNodeName(MvString& name)
{
    wxTextEntryDialog dialog(this, "Enter new node's name:", "Name New Node", wxEmptyString,
                             wxOK | wxCANCEL | wxCENTRE);
    // Cancelling leaves the name untouched. An accepted text is passed on as typed, even when it
    // is empty.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    name = MvString(dialog.GetValue().utf8_str().data());
    return true;
}

void MvFaceGraphWidget::ShowMenu(const MvFaceGraphMenu& menu, MvPoint at)
{
    // Two menu systems are possible: the program's own when it is running, otherwise the toolkit's
    // popup.
    if (MvMenu::IsMenuSystemRunning())
    {
        if (!m_menu)
            m_menu = std::make_unique<MvMenu>();
        // The menu object is reused from one opening to the next, so the old rows must go before
        // new ones are added.
        m_menu->Clear();
        Fill(*m_menu, menu);
        // Opened as one of the open menus, so that a chosen row, Escape or
        // a click outside closes it (and a dialog the row opens gets the
        // mouse).
        MvMenu::Popup(m_menu.get(), this, ClientToScreen(wxPoint(at.x, at.y)));
        return;
    }
    // A local object is enough here, because PopupMenu returns only after the menu has been
    // dismissed.
    wxMenu popup;
    Fill(popup, menu);
    PopupMenu(&popup, at.x, at.y);
}

void MvFaceGraphWidget::EditLink(const MvName& destination, const MvName& source)
{
    // Without an editor set, the request does nothing. The editor receives plain strings,
    // destination first.
    if (m_linkEditor)
        m_linkEditor(destination.GetAsCstr(), source.GetAsCstr());
}

void MvFaceGraphWidget::ShowHelp()
{
    MvShowOnlineDocumentation("FaceGraphWidget");
}

void MvFaceGraphWidget::OpenOptions()
{
    // The options dialog belongs to the face graph panel.
}

bool MvFaceGraphWidget::BuildLinkPreview(const MvFaceGraphLinkPreviewRequest& request)
{
    // Each request replaces the painter's previous preview with a bitmap of the requested size,
    // and the answer is true in every case.
    m_painter.SetPreview(MvCreateLinkFunctionBitmap(
        request.type, request.parameters, request.parameterCount, wxSize(request.width, request.height), request.xMin,
        request.xMax, wxColour(170, 170, 175), request.yMin, request.yMax, true, wxColour(100, 100, 100), *wxBLACK,
        *wxWHITE, wxString::FromUTF8(request.xTitle.GetData()), wxString::FromUTF8(request.yTitle.GetData())));
    return true;
}

void MvFaceGraphWidget::StartTransitionTimer()
{
    // A running timer is left alone, since Start would restart it. The 1 ms interval only sets how
    // often a step is attempted; the transition takes its pace from the clock.
    if (!m_transitionTimer.IsRunning())
        m_transitionTimer.Start(1);
}

// The studio's progress display, which the program hands the session's
// host (the display belongs to the main window's layer).
void MvFaceGraphWidget::BeginLayoutProgress()
{
    // Must be paired with EndLayoutProgress: the toolkit counts busy cursor calls, and a missing
    // end would leave the wait cursor on.
    MvSessionProxy::GetHost().OpenProgress(MvString(kMvLayoutProgressText));
    wxBeginBusyCursor();
}

void MvFaceGraphWidget::EndLayoutProgress()
{
    wxEndBusyCursor();
    MvSessionHost& host = MvSessionProxy::GetHost();
    // The display is set to full before it closes, whatever it showed last.
    host.SetProgress(1.0f);
    host.CloseProgress();
}

MV_NAMESPACE_END
