/*
 * Stores logged lines in arrival order for a test to search, and ties a log manager and its
 * listener to one scope.
 */
#pragma once
// Test helper: a log listener that keeps every line it receives.

#include <string>
#include <vector>

#include "runtime/core/MvLog.h"

namespace MvTesting {

struct MvLoggedLine
{
    std::string text;
    int level;
};

class MvCaptureListener : public KelbruEnt::Mien::Logging::MvLogListener
{
public:
    // The text is copied into a std::string, so the line stays valid after the caller's buffer is
    // gone.
    void Log(const char* text, int level) override { lines.push_back({text, level}); }

    bool Contains(const std::string& text) const
    {
        // Compares the full text; a partial match does not count.
        for (const auto& line : lines)
            if (line.text == text)
                return true;
        return false;
    }
    bool ContainsAtLevel(const std::string& text, int level) const
    {
        for (const auto& line : lines)
            if (line.text == text && line.level == level)
                return true;
        return false;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& line : lines)
            texts.push_back(line.text);
        return texts;
    }
    void Clear() { lines.clear(); }

    std::vector<MvLoggedLine> lines;
};

// Owns a log manager with a capture listener for the length of a test.
class MvScopedLog
{
public:
    explicit MvScopedLog(int level = 6)
    {
        manager = new KelbruEnt::Mien::Logging::MvLogManager();
        manager->SetLevel(level);
        manager->AddListener(&capture);
    }
    // Members are destroyed after this body, so capture is still alive while the manager that was
    // given its address is deleted.
    ~MvScopedLog() { delete manager; }
    MvScopedLog(const MvScopedLog&) = delete;
    MvScopedLog& operator=(const MvScopedLog&) = delete;

    KelbruEnt::Mien::Logging::MvLogManager* manager;
    MvCaptureListener capture;
};

}  // namespace MvTesting
