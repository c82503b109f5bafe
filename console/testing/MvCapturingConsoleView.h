/*
 * Records what the engine sends to a console view and a status line so that tests can compare it.
 * The view appends each message in order of arrival, while the status line overwrites its colours
 * and value and appends the name of each setter to calls. Wide text is converted to UTF-8, so both
 * widths can be checked as std::string.
 */
#pragma once
// Test helper: a console view that keeps every message it receives, texts
// as UTF-8, and a status line that keeps what the engine showed last.

#include <string>
#include <vector>

#include "console/MvConsoleView.h"
#include "console/MvStatusTextCtrl.h"
#include "runtime/core/MvUtf8.h"

namespace MvTesting {

namespace Mien = KelbruEnt::Mien;

struct MvViewMessage
{
    int level;
    std::string text;
    bool wide;

    // Compares level, text and width, so the same text printed narrow and wide gives unequal
    // messages.
    bool operator==(const MvViewMessage& other) const = default;
};

class MvCapturingConsoleView : public Mien::MvConsoleView
{
public:
    void Print(int level, const Mien::MvString& text) override { messages.push_back({level, text.GetData(), false}); }
    void Print(int level, const Mien::MvWString& text) override
    {
        messages.push_back({level, Mien::MvWideToUtf8(text).GetData(), true});
    }

    // Returns copies without level or width, for tests that check only wording and order.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const MvViewMessage& message : messages)
            texts.push_back(message.text);
        return texts;
    }

    std::vector<MvViewMessage> messages;
};

class MvCapturingStatusLine : public Mien::MvStatusTextCtrl
{
public:
    void SetForegroundColour(const Mien::MvStatusColour& colour) override
    {
        foreground = colour;
        calls.push_back("foreground");
    }
    void SetBackgroundColour(const Mien::MvStatusColour& colour) override
    {
        background = colour;
        calls.push_back("background");
    }
    void SetValue(const Mien::MvWString& text) override
    {
        value = Mien::MvWideToUtf8(text).GetData();
        calls.push_back("value");
    }

    Mien::MvStatusColour foreground{};
    Mien::MvStatusColour background{};
    std::string value;
    // Grows with each setter call: one status text shown by the engine adds foreground, background
    // and value, in that order.
    std::vector<std::string> calls;
};

}  // namespace MvTesting
