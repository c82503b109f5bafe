// Echo, console prints and the status line of the engine.
#include "console/MvVM.h"

#include "console/MvConsoleLog.h"
#include "console/MvVMState.h"
#include "runtime/core/MvUtf8.h"

// Sends text to the console and, when asked, to the attached status line. The echo and print
// functions share the Print template, which writes to the console first and then calls the
// matching SetStatus function; those end in ShowStatus, the one place that changes the control.
// Warnings and errors also raise statusHoldsMessage, which ExecuteBatch reads before it echoes.
MV_NAMESPACE_BEGIN

namespace MvVM {

namespace {

// With no control attached the text is dropped, not kept for a control attached later.
void ShowStatus(const MvStatusColour& foreground, const MvStatusColour& background, const MvWString& text)
{
    MvStatusTextCtrl* control = MvVMState::Get().statusLine;
    if (!control)
        return;
    control->SetForegroundColour(foreground);
    control->SetBackgroundColour(background);
    control->SetValue(text);
}

MvStatusColour BaseColour1() { return MvVMState::Get().hooks->GetBaseColour1(); }

// The type of the status parameter follows Text, so passing the overloaded SetStatusInfo picks the
// narrow or the wide version to match the text.
template <typename Text>
void Print(int level, const Text& text, bool toStatusLine, void (*status)(const Text&))
{
    MvConsolePrintText(level, text);
    if (toStatusLine)
        status(text);
}

}  // namespace

// The background is asked from the hooks at each call, even with no control attached, so a changed
// palette shows with the next text.
void SetStatusInfo(const MvWString& text) { ShowStatus(kMvStatusGreen, BaseColour1(), text); }
void SetStatusWarning(const MvWString& text) { ShowStatus(kMvStatusBlack, kMvStatusYellow, text); }
void SetStatusError(const MvWString& text) { ShowStatus(kMvStatusYellow, kMvStatusRed, text); }

// The control shows wide text: narrow text is UTF-8. Nothing is converted
// while no control is attached.
void SetStatusInfo(const MvString& text)
{
    if (MvVMState::Get().statusLine)
        SetStatusInfo(MvUtf8ToWide(text));
}
void SetStatusWarning(const MvString& text)
{
    if (MvVMState::Get().statusLine)
        SetStatusWarning(MvUtf8ToWide(text));
}
void SetStatusError(const MvString& text)
{
    if (MvVMState::Get().statusLine)
        SetStatusError(MvUtf8ToWide(text));
}

void EchoCommand(const MvString& text, bool toStatusLine)
{
    // Switching echo off silences the status line too, whatever toStatusLine says.
    if (MvVMState::Get().echoEnabled)
        Print<MvString>(MvConsoleLevel::Command, text, toStatusLine, SetStatusInfo);
}
void EchoCommand(const MvWString& text, bool toStatusLine)
{
    if (MvVMState::Get().echoEnabled)
        Print<MvWString>(MvConsoleLevel::Command, text, toStatusLine, SetStatusInfo);
}

void PrintInfo(const MvString& text, bool toStatusLine)
{
    Print<MvString>(MvConsoleLevel::Info, text, toStatusLine, SetStatusInfo);
}
void PrintInfo(const MvWString& text, bool toStatusLine)
{
    Print<MvWString>(MvConsoleLevel::Info, text, toStatusLine, SetStatusInfo);
}

void PrintWarning(const MvString& text, bool toStatusLine)
{
    // Raised even when toStatusLine is false: a warning meant for the console alone still keeps
    // the closing echo of a batch out of the status line.
    MvVMState::Get().statusHoldsMessage = true;
    Print<MvString>(MvConsoleLevel::Warning, text, toStatusLine, SetStatusWarning);
}
void PrintWarning(const MvWString& text, bool toStatusLine)
{
    MvVMState::Get().statusHoldsMessage = true;
    Print<MvWString>(MvConsoleLevel::Warning, text, toStatusLine, SetStatusWarning);
}

void PrintError(const MvString& text, bool toStatusLine)
{
    MvVMState::Get().statusHoldsMessage = true;
    Print<MvString>(MvConsoleLevel::Error, text, toStatusLine, SetStatusError);
}
void PrintError(const MvWString& text, bool toStatusLine)
{
    MvVMState::Get().statusHoldsMessage = true;
    Print<MvWString>(MvConsoleLevel::Error, text, toStatusLine, SetStatusError);
}

// Pass null before the control is destroyed, because ShowStatus uses the stored pointer for each
// later text.
void SetStatusTextCtrl(MvStatusTextCtrl* control) { MvVMState::Get().statusLine = control; }

void SetEchoEnabled(bool enabled) { MvVMState::Get().echoEnabled = enabled; }

bool IsEchoEnabled() { return MvVMState::Get().echoEnabled; }

}  // namespace MvVM

MV_NAMESPACE_END
