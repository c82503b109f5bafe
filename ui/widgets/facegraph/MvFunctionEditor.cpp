/*
 * Draws a link function's curve into an off-screen bitmap and copies it to the window on each
 * paint. The setters only store what they are given and ask for no repaint, so a change shows with
 * the next paint. The plot rectangle follows the client area, and the curve's bitmap takes its
 * size from it.
 */
#include "ui/widgets/facegraph/MvFunctionEditor.h"

#include <wx/accel.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "runtime/actor/MvLinkFn.h"
#include "ui/widgets/facegraph/MvLinkFunctionBitmap.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvFunctionEditor, wxWindow);

MvFunctionEditor::MvFunctionEditor()
{
}

MvFunctionEditor::MvFunctionEditor(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size)
    : wxWindow(parent, id, position, size, wxBORDER_STATIC | wxFULL_REPAINT_ON_RESIZE, wxPanelNameStr)
{
    Init();
}

void MvFunctionEditor::Init()
{
    wxAcceleratorEntry entries[2];
    entries[0].Set(wxACCEL_CTRL, 'R', kMvFunctionEditorResetId);
    entries[1].Set(wxACCEL_CTRL, 'A', kMvFunctionEditorAutoId);
    SetAcceleratorTable(wxAcceleratorTable(2, entries));
    m_plot = GetClientRect();
    Bind(wxEVT_PAINT, &MvFunctionEditor::OnPaint, this);
    Bind(wxEVT_SIZE, &MvFunctionEditor::OnSize, this);
}

void MvFunctionEditor::SetLinkFunction(const MvLinkFn* function, const MvArray<float>& parameters)
{
    // Only the pointer is stored. Painting tests it for null but draws by m_type, which is -1
    // without a function, so the two must change together.
    m_function = function;
    m_type = function ? MvLinkFn::FindLinkFnType(function->GetName()) : -1;
    m_parameters = parameters;
}

void MvFunctionEditor::SetRanges(float inputMinimum, float inputMaximum, float outputMinimum, float outputMaximum)
{
    m_inputMin = inputMinimum;
    m_inputMax = inputMaximum;
    m_outputMin = outputMinimum;
    m_outputMax = outputMaximum;
}

void MvFunctionEditor::SetAxisNames(const MvName& firstName, const MvName& secondName)
{
    m_first = firstName;
    m_second = secondName;
}

void MvFunctionEditor::PaintPlot(wxDC& dc) const
{
    if (m_function && m_plot.width > 0 && m_plot.height > 0)
    {
        // An empty array has no element 0 to point at, so null goes with a length of 0. The second
        // name titles the x axis, the first the y axis.
        const wxBitmap plot = MvCreateLinkFunctionBitmap(
            m_type, m_parameters.IsEmpty() ? nullptr : &m_parameters[0], m_parameters.Length(), m_plot.GetSize(),
            m_inputMin, m_inputMax, wxColour(192, 192, 192), m_outputMin, m_outputMax, true,
            wxColour(170, 170, 170), *wxBLACK, *wxWHITE, wxString::FromUTF8(m_second.GetAsCstr()),
            wxString::FromUTF8(m_first.GetAsCstr()));
        // Drawn at 0, 0 because the DC stands for the plot alone; OnPaint adds the plot's offset
        // in its Blit.
        dc.DrawBitmap(plot, 0, 0);
        return;
    }
    dc.SetBrush(wxBrush(wxColour(192, 192, 192)));
    dc.DrawRectangle(m_plot);
}

void MvFunctionEditor::OnPaint(wxPaintEvent&)
{
    wxPaintDC paint(this);
    const wxSize size = paint.GetSize();
    // A bitmap needs at least one pixel each way, even while the window has no area.
    wxBitmap buffer(size.GetWidth() > 0 ? size.GetWidth() : 1, size.GetHeight() > 0 ? size.GetHeight() : 1);
    wxMemoryDC memory(buffer);
    PaintPlot(memory);
    paint.Blit(m_plot.x, m_plot.y, m_plot.width, m_plot.height, &memory, 0, 0, wxCOPY);
}

void MvFunctionEditor::OnSize(wxSizeEvent& event)
{
    m_plot = GetClientRect();
    event.Skip();
}

MV_NAMESPACE_END
