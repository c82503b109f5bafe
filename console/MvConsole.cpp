/*
 * Sends each message to the log file, the hooks and the view through a single shared instance. A
 * WriteLine call first has WriteToLog build the stamped line, then FinishLine raises the hook and
 * writes the file, and last the view gets the text unless muted. The hook may log in turn, so a
 * depth count protects the shared line buffer and a flag keeps the hook from being raised again.
 * Open attaches the file and the view; without it, lines still reach the hook.
 */
#include "console/MvConsole.h"

#include <bit>
#include <ctime>
#include <string>

#include "console/MvConsoleControlBytes.h"
#include "console/MvConsoleLog.h"
#include "console/MvRunLogFile.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvUtf8.h"

MV_NAMESPACE_BEGIN

namespace {

// The file's byte-order mark: UTF-16LE.
constexpr unsigned char kByteOrderMark[2] = {0xFF, 0xFE};

void AppendAscii(std::u16string& line, const char* text)
{
    for (; *text; ++text)
        line += static_cast<char16_t>(static_cast<unsigned char>(*text));
}

void AppendTwoDigits(std::u16string& line, int value)
{
    line += static_cast<char16_t>(u'0' + value / 10 % 10);
    line += static_cast<char16_t>(u'0' + value % 10);
}

void WriteUnits(std::FILE* file, const std::u16string& line)
{
    // The file is UTF-16LE on any machine: a little-endian one writes its memory as it is, another
    // sends the low byte first, so 0x20AC goes out as AC 20.
    if constexpr (std::endian::native == std::endian::little)
    {
        std::fwrite(line.data(), sizeof(char16_t), line.size(), file);
    }
    else
    {
        for (char16_t unit : line)
        {
            const unsigned char bytes[2] = {static_cast<unsigned char>(unit & 0xFF),
                                            static_cast<unsigned char>(unit >> 8)};
            std::fwrite(bytes, 1, 2, file);
        }
    }
}

// The text's own control bytes as the terminal shows them ("\x1b"): a cat
// of the log must not replay a name's escape sequences.
void EscapeControls(std::u16string& line)
{
    static constexpr char16_t kDigits[] = u"0123456789abcdef";
    // Most lines have nothing to escape; they are left as they are, without a second buffer.
    size_t at = 0;
    while (at < line.size() && !MvIsTextControlByte(line[at]))
        ++at;
    if (at == line.size())
        return;
    std::u16string escaped(line, 0, at);
    for (; at < line.size(); ++at)
    {
        const char16_t unit = line[at];
        if (MvIsTextControlByte(unit))
        {
            // Control units are below 0x20, so two hex digits are enough: 0x1b gives 1 and 11,
            // written as "\x1b".
            escaped += u"\\x";
            escaped += kDigits[unit >> 4];
            escaped += kDigits[unit & 15];
        }
        else
            escaped += unit;
    }
    line.swap(escaped);
}

}  // namespace

MvConsole::MvConsole()
    : m_view(nullptr),
      m_file(nullptr),
      m_muted(false),
      m_hooks(new MvConsoleHooks()),
      m_inMessageLogged(false),
      m_writeDepth(0)
{
}

MvConsole::~MvConsole()
{
    if (m_file)
        std::fclose(m_file);
    delete m_hooks;
}

MvConsole* MvConsole::Instance()
{
    if (!s_instance)
        s_instance = new MvConsole();
    return s_instance;
}

void MvConsole::SetInstance(MvConsole* console)
{
    // When a console already exists the argument is not taken over, and its ownership stays with
    // the caller.
    if (!s_instance)
        s_instance = console;
}

void MvConsole::Open(const MvString& logDirectory, const MvString& fileName, MvConsoleView* view)
{
    MvConsole* console = Instance();
    console->m_view = view;
    console->m_logDirectory = logDirectory;
    console->m_logFilePath = logDirectory + console->m_hooks->GetSessionFileName(fileName);
    if (console->m_file)
        std::fclose(console->m_file);
    std::string created;
    std::string note;
    console->m_file = MvCreateRunLogFile(console->m_logFilePath.GetData(), created, note);
    if (!note.empty())
        MV_LOG(Logging::Warning) << note.c_str();
    if (!console->m_file)
        return;
    // The path reported by the creating function replaces the requested one, so GetLogFilePath
    // names the file really opened.
    console->m_logFilePath = created.c_str();
    std::fwrite(kByteOrderMark, 1, sizeof(kByteOrderMark), console->m_file);
    std::fflush(console->m_file);
}

void MvConsole::Close()
{
    MvConsole* console = s_instance;
    if (!console)
        return;
    // Cleared before the deletion, so that a hooks destructor calling Instance() gets a new
    // console and not the one being destroyed.
    s_instance = nullptr;
    delete console;
}

void MvConsole::SetHooks(MvConsoleHooks* hooks)
{
    delete m_hooks;
    // m_hooks is never left null, since GetHooks and FinishLine use it without a test.
    m_hooks = hooks ? hooks : new MvConsoleHooks();
}

const char* MvConsole::LevelPrefix(int level)
{
    switch (level)
    {
    case 2: return "Warning: ";
    case 3: return "Error: ";
    case 4: return "Critical: ";
    default: return "";
    }
}

void MvConsole::BeginLine(std::u16string& line, int level) const
{
    line.clear();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    AppendTwoDigits(line, local.tm_hour);
    line += u':';
    AppendTwoDigits(line, local.tm_min);
    line += u':';
    AppendTwoDigits(line, local.tm_sec);
    line += u": ";
    AppendAscii(line, LevelPrefix(level));
}

void MvConsole::FinishLine(std::u16string& line, int level)
{
    // A line logged by the hook skips this block and goes straight to the file, so it stands there
    // before the line that raised the hook.
    if (!m_inMessageLogged)
    {
        m_inMessageLogged = true;
        m_hooks->OnMessageLogged(level, MvWString(line.data(), static_cast<uint32_t>(line.size())));
        m_inMessageLogged = false;
    }
    if (!m_file)
        return;
    // Escaping must come before the line end is added, or the carriage return would itself be
    // written as "\x0d". The hook above has already received the unescaped line.
    EscapeControls(line);
    line += u"\r\n";
    WriteUnits(m_file, line);
    std::fflush(m_file);
}

void MvConsole::WriteToLog(int level, const char* narrow, const MvWString* wide, uint32_t length)
{
    // A line logged from inside the hook builds its own buffer, so the outer
    // line survives.
    std::u16string nested;
    std::u16string& line = m_writeDepth == 0 ? m_line : nested;
    ++m_writeDepth;
    // Counted before the hook runs, and also when muted or without a file.
    if (level >= MvConsoleLevel::Warning)
        ++m_problemLines;
    BeginLine(line, level);
    if (wide)
        line.append(wide->GetData(), length);
    else
    {
        const size_t start = line.size();
        // UTF-8 never needs more UTF-16 units than it has bytes, so length units are room enough.
        // The second resize cuts the line to the units really decoded.
        line.resize(start + length);
        line.resize(start + MvDecodeUtf8(narrow, length, line.data() + start));
    }
    FinishLine(line, level);
    --m_writeDepth;
}

// The view gets the bare text, without stamp, prefix or escapes, and only after the log has been
// written.
void MvConsole::WriteLine(int level, const char* text, uint32_t length)
{
    WriteToLog(level, text, nullptr, length);
    if (!m_muted && m_view)
        m_view->Print(level, MvString(text, length));
}

void MvConsole::WriteLine(int level, const MvString& text)
{
    WriteToLog(level, text.GetData(), nullptr, text.Length());
    if (!m_muted && m_view)
        m_view->Print(level, text);
}

void MvConsole::WriteLine(int level, const MvWString& text)
{
    WriteToLog(level, nullptr, &text, text.Length());
    if (!m_muted && m_view)
        m_view->Print(level, text);
}

MV_NAMESPACE_END
