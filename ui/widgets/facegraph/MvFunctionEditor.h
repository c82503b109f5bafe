#pragma once
// The plot of the link dialog: the link function's curve over the chosen
// input and output ranges, labelled with the link's node names, drawn by
// the link-function curve drawing; a grey plot without a function. Ctrl+R
// and Ctrl+A send the menu commands 6409 and 6410 up to the dialog.

#include <wx/window.h>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvLinkFn;

inline constexpr int kMvFunctionEditorResetId = 6409;
inline constexpr int kMvFunctionEditorAutoId = 6410;

class MvFunctionEditor : public wxWindow
{
public:
    MvFunctionEditor();
    MvFunctionEditor(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize);

    // The type becomes the registered number of the function's name, or -1.
    void SetLinkFunction(const MvLinkFn* function, const MvArray<float>& parameters);
    void SetRanges(float inputMinimum, float inputMaximum, float outputMinimum, float outputMaximum);
    void SetAxisNames(const MvName& firstName, const MvName& secondName);

    int GetFunctionType() const { return m_type; }
    const MvLinkFn* GetLinkFunction() const { return m_function; }
    // What a paint shows, into any DC of the plot's size.
    void PaintPlot(wxDC& dc) const;

private:
    void Init();
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);

    wxRect m_plot;
    const MvLinkFn* m_function = nullptr;
    int m_type = -1;
    MvArray<float> m_parameters;
    float m_inputMin = -1.0f;
    float m_inputMax = 1.0f;
    float m_outputMin = -1.0f;
    float m_outputMax = 1.0f;
    MvName m_first;
    MvName m_second;

    wxDECLARE_DYNAMIC_CLASS(MvFunctionEditor);
};

MV_NAMESPACE_END
