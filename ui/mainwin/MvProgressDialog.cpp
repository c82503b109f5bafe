/*
 * Reports progress either in a window or on a console line, chosen when the dialog is constructed.
 * Both modes keep names and clamped fractions in m_fractions; each setter then updates the window
 * if there is one, or redraws the line. Window updates mostly yield to the event loop so the
 * window stays responsive, and reaching the full overall value hides it.
 */
#include "ui/mainwin/MvProgressDialog.h"

#include <cmath>

#include "session/MvSessionProxy.h"
#include "ui/mainwin/MvProgressWindow.h"

MV_NAMESPACE_BEGIN

namespace
{

// Above 1 the window would never hide; NaN has no value at all.
float Clamped(float fraction)
{
    // NaN needs its own test because comparisons with it are false, so it would pass both limits.
    if (std::isnan(fraction) || fraction < 0.0f)
        return 0.0f;
    return fraction > 1.0f ? 1.0f : fraction;
}

// Truncates, so 0.999 is still below kRange and does not count as finished.
int GaugeValue(float fraction) { return static_cast<int>(MvProgressWindow::kRange * fraction); }

wxString Wide(const std::string& text) { return wxString::FromUTF8(text.c_str()); }

}  // namespace

// Returns a reference so the switch can be set through it. Each dialog copies the value when
// constructed, so a later change affects only new dialogs.
bool& MvProgressDialog::ConsoleMode()
{
    static bool on = false;
    return on;
}

MvProgressDialog::MvProgressDialog(const std::string& title, wxWindow* parent, bool withCancel, int levels)
    : m_title(title), m_console(ConsoleMode())
{
    MvSessionProxy::StopAnimation();
    if (m_console)
        MvConsoleProgressLine::WriteTitle(m_title);
    else
        m_window = std::make_unique<MvProgressWindow>(Wide(title), parent, withCancel, levels);
}

MvProgressDialog::~MvProgressDialog()
{
    if (!m_window)
        return;
    // Released before the window goes, so the other windows can take input again. Ownership is
    // then given up, because Destroy does the deleting and the smart pointer must not do it too.
    m_window->ReleaseWindowDisabler();
    // The toolkit deletes a destroyed top-level window when it is idle.
    m_window.release()->Destroy();
}

void MvProgressDialog::Update(float fraction)
{
    m_fractions.overall = Clamped(fraction);
    if (m_console)
    {
        DrawConsoleLine();
        return;
    }
    const int value = GaugeValue(m_fractions.overall);
    m_window->SetRowValue(MvProgressWindow::Row::Overall, value);
    if (value == MvProgressWindow::kRange)
    {
        // At the end the disabler goes first, then the window is hidden, and no yield follows.
        m_window->ReleaseWindowDisabler();
        m_window->Show(false);
    }
    else
        wxSafeYield(m_window.get());
}

void MvProgressDialog::UpdateRepaintingOnly(float fraction)
{
    // Console output and the final value go through Update, so hiding is handled in one place.
    // Unlike Update, the path below does not call wxSafeYield.
    if (m_console || GaugeValue(Clamped(fraction)) == MvProgressWindow::kRange)
        return Update(fraction);
    m_fractions.overall = Clamped(fraction);
    m_window->SetRowValue(MvProgressWindow::Row::Overall, GaugeValue(m_fractions.overall), false);
    // Drawn anew at each call, also when the percentage stays (a slow last
    // stretch): nothing else would repaint it while the work runs.
    m_window->Refresh(false);
    m_window->RepaintWindows();
}

void MvProgressDialog::SetTaskProgress(float fraction) { SetRowProgress(MvProgressWindow::Row::Task, fraction); }

void MvProgressDialog::SetSubtaskProgress(float fraction)
{
    SetRowProgress(MvProgressWindow::Row::Subtask, fraction);
}

void MvProgressDialog::SetRowProgress(MvProgressWindow::Row row, float fraction)
{
    // Any row other than Task is stored as the subtask, so Overall must not be passed here.
    float& stored = row == MvProgressWindow::Row::Task ? m_fractions.taskFraction : m_fractions.subtaskFraction;
    stored = Clamped(fraction);
    const int value = GaugeValue(stored);
    if (m_window)
        m_window->SetRowValue(row, value);
    if (m_console)
    {
        // A value of 0 marks a fresh start, so the old line is erased over its full length before
        // drawing.
        if (value <= 0)
            MvConsoleProgressLine::EraseBack(MvConsoleProgressLine::GetLineLength());
        DrawConsoleLine();
    }
    else
        wxSafeYield(m_window.get());
}

void MvProgressDialog::NameChanged()
{
    if (!m_console)
        return;
    // A name can change while the fractions stay the same. The old text is erased at its old
    // length first, then a redraw is forced.
    MvConsoleProgressLine::EraseBack(MvConsoleProgressLine::GetLineLength());
    MvConsoleProgressLine::ForceRedraw();
    DrawConsoleLine();
}

void MvProgressDialog::SetTitle(const std::string& title)
{
    m_title = title;
    if (m_window)
        m_window->SetTitleText(Wide(title));
    NameChanged();
}

void MvProgressDialog::SetTaskName(const std::string& name)
{
    m_fractions.task = name;
    if (m_window)
        m_window->SetRowName(MvProgressWindow::Row::Task, Wide(name));
    NameChanged();
}

void MvProgressDialog::SetSubtaskName(const std::string& name)
{
    m_fractions.subtask = name;
    if (m_window)
        m_window->SetRowName(MvProgressWindow::Row::Subtask, Wide(name));
    NameChanged();
}

// Without a window there is nothing to cancel, so console mode reports false.
bool MvProgressDialog::WasCancelled() const { return m_window && m_window->WasCancelled(); }

bool MvProgressDialog::Show(bool show) { return m_window ? m_window->Show(show) : false; }

void MvClearConsoleProgressLine()
{
    if (MvProgressDialog::IsConsoleMode())
        MvConsoleProgressLine::ClearForMessage();
}

MV_NAMESPACE_END
