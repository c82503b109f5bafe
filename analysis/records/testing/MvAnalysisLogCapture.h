/*
 * Routes the process-wide log callback into a vector that tests query by exact text and host
 * level. The callback carries no context argument, so the static Receive finds its object through
 * s_current. A second capture would take over that pointer, so only one can be live at a time.
 */
#pragma once
// Test helper: registers an analysis log callback for its lifetime and keeps
// every message the host would receive (texts as UTF-8, '%' still doubled).

#include <string>
#include <vector>

#include <unicode/unistr.h>

#include "analysis/records/MvAnalysisLog.h"

namespace MvTesting {

struct MvAnalysisLogLine
{
    std::string text;
    int level;
};

class MvAnalysisLogCapture
{
public:
    MvAnalysisLogCapture()
    {
        s_current = this;
        KelbruEnt::Mien::MvAnalysisSetLogCallback(&Receive);
        // Registering delivers a greeting at once; dropping it leaves tests with only their own
        // messages.
        lines.clear();
    }
    ~MvAnalysisLogCapture()
    {
        // Unregisters before s_current is cleared. No callback is left afterwards, even if another
        // one was set before the capture.
        KelbruEnt::Mien::MvAnalysisSetLogCallback(nullptr);
        s_current = nullptr;
    }
    MvAnalysisLogCapture(const MvAnalysisLogCapture&) = delete;
    MvAnalysisLogCapture& operator=(const MvAnalysisLogCapture&) = delete;

    bool Contains(const std::string& text, int level) const { return Count(text, level) > 0; }
    int Count(const std::string& text, int level) const
    {
        int count = 0;
        for (const auto& line : lines)
            if (line.text == text && line.level == level)
                ++count;
        return count;
    }
    std::vector<std::string> TextsAtLevel(int level) const
    {
        std::vector<std::string> texts;
        for (const auto& line : lines)
            if (line.level == level)
                texts.push_back(line.text);
        return texts;
    }
    int CountAtLevel(int level) const
    {
        int count = 0;
        for (const auto& line : lines)
            count += line.level == level;
        return count;
    }
    std::string Dump() const
    {
        std::string all;
        for (const auto& line : lines)
            all += std::to_string(line.level) + ": " + line.text + "\n";
        return all;
    }

    std::vector<MvAnalysisLogLine> lines;

private:
    static void Receive(const char16_t* text, int32_t level)
    {
        if (!s_current)
            return;
        std::string utf8;
        // Converted to UTF-8 so that tests can compare with narrow literals.
        icu::UnicodeString(text).toUTF8String(utf8);
        s_current->lines.push_back({utf8, level});
    }

    static inline MvAnalysisLogCapture* s_current = nullptr;
};

}  // namespace MvTesting
