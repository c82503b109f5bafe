#include "app/MvStudioSettingsFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include <wx/convauto.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "app/MvColourText.h"
#include "app/MvStudioApp.h"
#include "console/MvConsoleLog.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "runtime/core/MvAtomicFileWriter.h"
#include "runtime/core/MvFile.h"

MV_NAMESPACE_BEGIN

namespace
{

// Far more than any settings file; a larger one is not read.
constexpr size_t kMaxSettingsFileBytes = 16u << 20;

struct StoredVariable
{
    const char* variable;
    const char* key;
    const char* fallback;  // written when the variable is missing, read as default
};

constexpr StoredVariable kStoredVariables[] = {
    {"g_usenewcoarticulation", "/General/UseNewCoarticulation", "on"},
    {"g_checkforupdatesonstartup", "/General/CheckForUpdatesOnStartup", "on"},
    {"g_skipupdateversion", "/General/SkipUpdateVersion", "0"},
    {"g_skipupgradeversion", "/General/SkipUpgradeVersion", "0"},
};

struct ColourKey
{
    const char* key;
    wxColour MvStudioOptionValues::*member;
};

// The seven colours in the order of the options table.
constexpr ColourKey kColourKeys[] = {
    {"/General/MinValueColour", &MvStudioOptionValues::minValueColour},
    {"/General/ZeroValueColour", &MvStudioOptionValues::zeroValueColour},
    {"/General/MaxValueColour", &MvStudioOptionValues::maxValueColour},
    {"/General/LowPhonemeConfidenceColour", &MvStudioOptionValues::lowPhonemeConfidenceColour},
    {"/General/HighPhonemeConfidenceColour", &MvStudioOptionValues::highPhonemeConfidenceColour},
    {"/General/OverlayColour", &MvStudioOptionValues::overlayColour},
    {"/General/FocusedWidgetColour", &MvStudioOptionValues::focusedWidgetColour},
};

struct DirectoryKey
{
    const char* key;
    std::string MvStudioOptionValues::*member;
};

constexpr DirectoryKey kDirectoryKeys[] = {
    {"/Directories/Import", &MvStudioOptionValues::importDirectory},
    {"/Directories/Actor", &MvStudioOptionValues::actorDirectory},
    {"/Directories/Animset", &MvStudioOptionValues::animsetDirectory},
    {"/Directories/Audio", &MvStudioOptionValues::audioDirectory},
    {"/Directories/Publish", &MvStudioOptionValues::publishDirectory},
};

// Larger than any screen; a main window less than this wide or high could
// not show its menus.
constexpr long kMaxPixels = 16384;
constexpr long kMinWindowSide = 200;
constexpr long kMinPhonemeBarHeight = 10;

constexpr const char* kSplitterKeys[] = {"/MainWnd/MainSplitter", "/MainWnd/FacegraphSplitter",
                                         "/MainWnd/AnimSplitter"};

wxString Text(const std::string& text) { return wxString::FromUTF8(text.c_str()); }
std::string Narrow(const wxString& text) { return std::string(text.utf8_str()); }

std::string ReadText(wxConfigBase& config, const char* key, const std::string& fallback)
{
    return Narrow(config.Read(key, Text(fallback)));
}

MvConsoleVariable* FindVariable(const char* name) { return MvVM::FindConsoleVariable(MvString(name)); }

// A stored number outside what the studio can use is brought back to the
// nearest value it can, with a warning naming the key.
long ReadInRange(wxConfigBase& config, const char* key, long fallback, long lowest, long highest)
{
    const long stored = config.ReadLong(key, fallback);
    const long value = std::clamp(stored, lowest, highest);
    if (value != stored)
        MvConsoleWarn("The settings file's %s of %ld is out of range; %ld is used.", key, stored, value);
    return value;
}

// Keeps what the toolkit's parser says about a damaged file, which it
// would otherwise show in a box of its own, possibly after the main window
// has gone and with nobody to close it.
class ParserComplaints : public wxLog
{
public:
    ParserComplaints() : m_previous(wxLog::SetActiveTarget(this)), m_wasEnabled(wxLog::EnableLogging(true)) {}
    ~ParserComplaints() override
    {
        wxLog::EnableLogging(m_wasEnabled);
        wxLog::SetActiveTarget(m_previous);
    }
    ParserComplaints(const ParserComplaints&) = delete;
    ParserComplaints& operator=(const ParserComplaints&) = delete;

    // Errors only: a key given twice is a warning and the file still reads.
    const std::string& FirstError() const { return m_firstError; }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Error && m_firstError.empty())
            m_firstError = Narrow(message);
    }

private:
    wxLog* m_previous;
    bool m_wasEnabled;
    std::string m_firstError;
};

// "file '', line 3: '=' expected." names no file when read from memory.
std::string WithoutEmptyFileName(std::string text)
{
    constexpr const char kPrefix[] = "file '', ";
    if (text.rfind(kPrefix, 0) == 0)
        text.erase(0, sizeof kPrefix - 1);
    while (!text.empty() && (text.back() == '.' || text.back() == '\n'))
        text.pop_back();
    return text;
}

// The file's bytes; empty when it is missing, no regular file or larger
// than any settings file (then oversized says so).
std::string ReadSettingsBytes(const std::string& path, bool& oversized)
{
    std::string bytes;
    oversized = false;
    const int descriptor = MvFile::OpenRegularForReading(path.c_str());
    if (descriptor < 0)
        return bytes;
    char buffer[65536];
    ssize_t count;
    while (bytes.size() <= kMaxSettingsFileBytes && (count = read(descriptor, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<size_t>(count));
    close(descriptor);
    if (bytes.size() > kMaxSettingsFileBytes)
    {
        oversized = true;
        bytes.clear();
    }
    return bytes;
}

// The toolkit reads a file that starts with a UTF-16 or UTF-32 mark when it
// opens the file itself; its parser reads UTF-8 only, so such text is
// handed over as UTF-8. False when the text does not convert.
bool ToUtf8(std::string& bytes)
{
    const wxBOM mark = wxConvAuto::DetectBOM(bytes.data(), bytes.size());
    if (mark != wxBOM_UTF16LE && mark != wxBOM_UTF16BE && mark != wxBOM_UTF32LE && mark != wxBOM_UTF32BE)
        return true;
    size_t length = 0;
    const wxWCharBuffer wide = wxConvAuto().cMB2WC(bytes.data(), bytes.size(), &length);
    if (!wide.data() || length == wxCONV_FAILED)
        return false;
    bytes = wxString(wide.data(), length).utf8_string();
    return true;
}

// The parser would stop quietly at a zero byte and drop every line after
// it: each line holding one is dropped instead, as the parser drops a line
// it cannot read. The first such place, or empty.
std::string DropLinesWithZeroBytes(std::string& bytes)
{
    const size_t zero = bytes.find('\0');
    if (zero == std::string::npos)
        return "";
    const std::string where = "line " + std::to_string(1 + std::count(bytes.begin(), bytes.begin() + zero, '\n')) +
                              ": a zero byte at offset " + std::to_string(zero);
    std::string kept;
    for (size_t at = 0; at < bytes.size();)
    {
        const size_t end = std::min(bytes.find('\n', at), bytes.size());
        if (std::find(bytes.begin() + at, bytes.begin() + end, '\0') == bytes.begin() + end)
            kept.append(bytes, at, end - at).push_back('\n');
        at = end + 1;
    }
    bytes = std::move(kept);
    return where;
}

}  // namespace

std::unique_ptr<wxFileConfig> MvReadSettingsFile(const std::string& path, std::string* damage, bool* oversized)
{
    bool tooLarge = false;
    std::string bytes = ReadSettingsBytes(path, tooLarge);
    if (oversized)
        *oversized = tooLarge;
    std::string error = tooLarge ? "it is larger than " + std::to_string(kMaxSettingsFileBytes >> 20) + " MiB" : "";
    if (!ToUtf8(bytes))
    {
        error = "text that does not convert from its byte order mark";
        bytes.clear();
    }
    const std::string zero = DropLinesWithZeroBytes(bytes);
    if (error.empty())
        error = zero;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    std::unique_ptr<wxFileConfig> config;
    {
        ParserComplaints complaints;
        config = std::make_unique<wxFileConfig>(stream, wxConvAuto());
        if (error.empty())
            error = WithoutEmptyFileName(complaints.FirstError());
    }
    if (damage)
        *damage = error;
    return config;
}

bool MvKeepDamagedSettingsFile(const std::string& path, std::string& error)
{
    // Copied a piece at a time: the file may be far larger than any
    // settings file.
    const int descriptor = MvFile::OpenRegularForReading(path.c_str());
    if (descriptor < 0)
    {
        error = std::strerror(errno);
        return false;
    }
    MvAtomicFileWriter writer;
    const std::string copy = path + kMvDamagedSettingsFileEnding;
    bool copied = writer.Open(copy.c_str());
    char buffer[65536];
    ssize_t count = 0;
    while (copied && (count = read(descriptor, buffer, sizeof buffer)) > 0)
        copied = writer.Write(buffer, static_cast<size_t>(count));
    const int readError = count < 0 ? errno : 0;
    close(descriptor);
    if (copied && readError == 0 && writer.Commit())
        return true;
    const int systemError = readError ? readError : writer.GetSystemError();
    error = systemError ? std::strerror(systemError) : "it could not be written";
    return false;
}

bool MvWriteSettingsFile(wxFileConfig& config, const std::string& path, std::string& error)
{
    wxMemoryOutputStream stream;
    if (!config.Save(stream, wxConvUTF8))
    {
        error = "the settings could not be formatted";
        return false;
    }
    const size_t length = stream.GetLength();
    std::string bytes(length, '\0');
    stream.CopyTo(bytes.data(), length);
    MvAtomicFileWriter writer;
    if (!writer.Open(path.c_str()) || !writer.Write(bytes.data(), bytes.size()) || !writer.Commit())
    {
        const int systemError = writer.GetSystemError();
        error = systemError ? std::strerror(systemError) : "it could not be written";
        return false;
    }
    return true;
}

void MvWriteStudioOptions(wxConfigBase& config)
{
    const MvStudioOptionValues& values = MvStudioOptions::Values();
    config.DeleteAll();
    config.Write("/General/PhoneticAlphabet", values.phoneticAlphabet);
    config.Write("/General/DefaultAnalysisLanguage", Text(values.defaultAnalysisLanguage));
    config.Write("/General/ShowDragAndDropAnalysisWarnings", values.showDragAndDropAnalysisWarnings);
    config.Write("/General/DefaultTextEncodingHint", Text(values.defaultTextEncodingHint));
    for (const StoredVariable& stored : kStoredVariables)
    {
        MvConsoleVariable* variable = FindVariable(stored.variable);
        config.Write(stored.key, variable ? wxString::FromUTF8(variable->GetString().GetData()) : wxString(stored.fallback));
    }
    for (const ColourKey& colour : kColourKeys)
        config.Write(colour.key, Text(MvColourToString(values.*colour.member)));
    config.Write("/General/TimelineGridFormat", values.timelineGridFormat);
    config.Write("/General/SnapToFrame", values.snapToFrame);
    config.Write("/General/PhonemeBarHeight", values.phonemeBarHeight);
    config.Write("/General/UnicodeFontName", Text(values.unicodeFontName));
    config.Write("/General/MaxAudioCacheMegabytes", static_cast<long>(values.maxAudioCacheMegabytes));
    config.Write("/General/DefaultFrameRate", values.defaultFrameRate);
    config.Write("/General/WorkspaceMode", values.workspaceMode);
    for (const DirectoryKey& directory : kDirectoryKeys)
        config.Write(directory.key, Text(values.*directory.member));
    config.Write("/MainWnd/Top", values.mainWindowRect.y);
    config.Write("/MainWnd/Left", values.mainWindowRect.x);
    config.Write("/MainWnd/Width", values.mainWindowRect.width);
    config.Write("/MainWnd/Height", values.mainWindowRect.height);
    config.Write("/MainWnd/Maximized", values.mainWindowMaximized);
    for (size_t i = 0; i < 3; ++i)
        config.Write(kSplitterKeys[i], values.splitterPositions[i]);
    config.Write("/MainWnd/SelectedTab", Text(values.selectedTab));
}

void MvReadStudioOptions(wxConfigBase& config, bool safeMode)
{
    MvStudioOptionValues& values = MvStudioOptions::Values();
    const MvStudioOptionValues defaults;
    values.phoneticAlphabet = ReadInRange(config, "/General/PhoneticAlphabet", defaults.phoneticAlphabet, 0, 2);
    // Older files name the language under the drag-and-drop key.
    values.defaultAnalysisLanguage =
        config.HasEntry("/General/DefaultAnalysisLanguage")
            ? ReadText(config, "/General/DefaultAnalysisLanguage", defaults.defaultAnalysisLanguage)
            : ReadText(config, "/General/DragAndDropAnalysisLanguage", defaults.defaultAnalysisLanguage);
    values.showDragAndDropAnalysisWarnings =
        config.ReadBool("/General/ShowDragAndDropAnalysisWarnings", defaults.showDragAndDropAnalysisWarnings);
    values.defaultTextEncodingHint =
        ReadText(config, "/General/DefaultTextEncodingHint", defaults.defaultTextEncodingHint);
    for (const StoredVariable& stored : kStoredVariables)
        if (MvConsoleVariable* variable = FindVariable(stored.variable))
            variable->SetString(MvString(ReadText(config, stored.key, stored.fallback).c_str()));
    for (const ColourKey& colour : kColourKeys)
        values.*colour.member =
            MvColourFromString(ReadText(config, colour.key, MvColourToString(defaults.*colour.member)));
    values.snapToFrame = config.ReadBool("/General/SnapToFrame", defaults.snapToFrame);
    values.timelineGridFormat = ReadInRange(config, "/General/TimelineGridFormat", defaults.timelineGridFormat, 0, 2);
    values.phonemeBarHeight =
        ReadInRange(config, "/General/PhonemeBarHeight", defaults.phonemeBarHeight, kMinPhonemeBarHeight, kMaxPixels);
    values.unicodeFontName = ReadText(config, "/General/UnicodeFontName", defaults.unicodeFontName);
    MvStudioOptions::SetMaxAudioCacheMegabytes(static_cast<int32_t>(
        config.ReadLong("/General/MaxAudioCacheMegabytes", static_cast<long>(defaults.maxAudioCacheMegabytes))));
    values.defaultFrameRate = ReadInRange(config, "/General/DefaultFrameRate", defaults.defaultFrameRate,
                                          MvStudioOptions::kMinDefaultFrameRate, MvStudioOptions::kMaxDefaultFrameRate);
    values.workspaceMode = ReadInRange(config, "/General/WorkspaceMode", defaults.workspaceMode, 0, 2);
    for (const DirectoryKey& directory : kDirectoryKeys)
        values.*directory.member = ReadText(config, directory.key, "");
    if (safeMode)
        return;
    values.mainWindowRect.y = ReadInRange(config, "/MainWnd/Top", defaults.mainWindowRect.y, -kMaxPixels, kMaxPixels);
    values.mainWindowRect.x = ReadInRange(config, "/MainWnd/Left", defaults.mainWindowRect.x, -kMaxPixels, kMaxPixels);
    values.mainWindowRect.width =
        ReadInRange(config, "/MainWnd/Width", defaults.mainWindowRect.width, kMinWindowSide, kMaxPixels);
    values.mainWindowRect.height =
        ReadInRange(config, "/MainWnd/Height", defaults.mainWindowRect.height, kMinWindowSide, kMaxPixels);
    values.mainWindowMaximized = config.ReadBool("/MainWnd/Maximized", defaults.mainWindowMaximized);
    for (size_t i = 0; i < 3; ++i)
        values.splitterPositions[i] = ReadInRange(config, kSplitterKeys[i], defaults.splitterPositions[i], 0, kMaxPixels);
    values.selectedTab = ReadText(config, "/MainWnd/SelectedTab", "");
}

std::string MvStudioOptions::GetSettingsFilePath()
{
    return MvStudioApp::GetSettingsDirectory() + kMvSettingsFileName;
}

bool MvStudioOptions::Save(MvSettingsFileSections* sections)
{
    if (MvStudioApp::IsNonInteractive())
        return true;
    const std::string path = GetSettingsFilePath();
    std::string damage;
    std::unique_ptr<wxFileConfig> config = MvReadSettingsFile(path, &damage);
    std::string error;
    // The lines that could not be read are lost by the rewrite: the file
    // as it was stays beside it, and without that copy it is not rewritten.
    if (!damage.empty() && !MvKeepDamagedSettingsFile(path, error))
        error = "the damaged file could not be kept as " + path + kMvDamagedSettingsFileEnding + ": " + error;
    else
    {
        MvWriteStudioOptions(*config);
        if (sections)
        {
            sections->WriteTearoffs(*config);
            sections->SerializeWidgets(*config, false);
        }
        if (MvWriteSettingsFile(*config, path, error))
            return true;
    }
    static bool reported = false;
    if (!reported)
    {
        reported = true;
        MvConsoleError("The settings could not be saved to %s: %s. They are kept for this run.", path.c_str(),
                       error.c_str());
    }
    return false;
}

void MvStudioOptions::Load(MvSettingsFileSections* sections)
{
    const std::string path = GetSettingsFilePath();
    std::string damage;
    bool oversized = false;
    std::unique_ptr<wxFileConfig> config = MvReadSettingsFile(path, &damage, &oversized);
    if (oversized)
        MvConsoleError("The settings file %s cannot be read (%s): the defaults are used, and before the studio "
                       "writes it anew it is kept as %s%s.",
                       path.c_str(), damage.c_str(), path.c_str(), kMvDamagedSettingsFileEnding);
    else if (!damage.empty())
        MvConsoleError("The settings file %s cannot be read whole (%s): what it holds elsewhere is used, and "
                       "before the studio writes it anew it is kept as %s%s.",
                       path.c_str(), damage.c_str(), path.c_str(), kMvDamagedSettingsFileEnding);
    const bool safeMode = MvStudioApp::IsSafeMode();
    MvReadStudioOptions(*config, safeMode);
    if (sections)
    {
        if (!safeMode)
            sections->ReadTearoffs(*config);
        sections->SerializeWidgets(*config, true);
    }
}

MV_NAMESPACE_END
