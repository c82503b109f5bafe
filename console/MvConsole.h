#pragma once
// The console: the one place through which the studio reports messages.
// Every line goes, time-stamped and prefixed, to the run's studio log
// (UTF-16LE with a byte-order mark, CR LF line ends, flushed per line), to
// the "messagelogged" hook and, unless muted, to the attached view.
//
// Narrow text is UTF-8; wide text is UTF-16 and is stored unit for unit.

#include <cstdint>
#include <cstdio>
#include <string>

#include "console/MvConsoleHooks.h"
#include "console/MvConsoleView.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvConsole : public MvUseAllocator
{
public:
    virtual ~MvConsole();
    MvConsole(const MvConsole&) = delete;
    MvConsole& operator=(const MvConsole&) = delete;

    // The console, created on first use.
    static MvConsole* Instance();
    // Installs console only when none exists yet (it is then owned here).
    static void SetInstance(MvConsole* console);
    // Attaches the view (not owned; it must outlive the console's use) and
    // opens "<logDirectory><stamp>-<fileName>", replacing any such file. A
    // file that cannot be opened is not reported: lines then only reach the
    // hook and the view.
    static void Open(const MvString& logDirectory, const MvString& fileName, MvConsoleView* view);
    // Closes the log and deletes the console; nothing without one.
    static void Close();

    // Replaces the hooks; the console owns them. Null restores the defaults.
    void SetHooks(MvConsoleHooks* hooks);
    MvConsoleHooks& GetHooks() { return *m_hooks; }

    void SetMuted(bool muted) { m_muted = muted; }
    bool IsMuted() const { return m_muted; }
    MvString GetLogDirectory() const { return m_logDirectory; }
    MvString GetLogFilePath() const { return m_logFilePath; }
    bool IsLogOpen() const { return m_file != nullptr; }

    // Writes one message: "HH:MM:SS: " + level prefix + text + CR LF.
    void WriteLine(int level, const MvString& text);
    void WriteLine(int level, const MvWString& text);
    // The narrow form over a text that is not an MvString (the level
    // functions' buffers): no copy unless a view receives it.
    void WriteLine(int level, const char* text, uint32_t length);

    // How many warning, error and critical lines were written so far: the
    // command engine sees whether a failed command gave its reason.
    uint64_t GetProblemLineCount() const { return m_problemLines; }

    // "Warning: ", "Error: ", "Critical: " or nothing.
    static const char* LevelPrefix(int level);

protected:
    MvConsole();

private:
    // Stamp and prefix, then the text, into line (cleared first).
    void BeginLine(std::u16string& line, int level) const;
    // Builds the line from the narrow or the wide text and finishes it.
    void WriteToLog(int level, const char* narrow, const MvWString* wide, uint32_t length);
    // Raises the hook (unless it is running already) and writes the line
    // with its CR LF to the file.
    void FinishLine(std::u16string& line, int level);

    static inline MvConsole* s_instance = nullptr;

    MvConsoleView* m_view;
    std::FILE* m_file;
    MvString m_logDirectory;
    MvString m_logFilePath;
    bool m_muted;
    MvConsoleHooks* m_hooks;
    // True while the messagelogged hook runs: a line logged from inside it
    // must not raise it again.
    bool m_inMessageLogged;
    // The line being written; a line written from inside the hook builds
    // its own.
    std::u16string m_line;
    int m_writeDepth;
    uint64_t m_problemLines = 0;
};

MV_NAMESPACE_END
