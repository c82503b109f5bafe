#include "app/MvStudioSettingsFile.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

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

constexpr const char* kSplitterKeys[] = {"/MainWnd/MainSplitter", "/MainWnd/FacegraphSplitter",
                                         "/MainWnd/AnimSplitter"};

wxString Text(const std::string& text) { return wxString::FromUTF8(text.c_str()); }
std::string Narrow(const wxString& text) { return std::string(text.utf8_str()); }

std::string ReadText(wxConfigBase& config, const char* key, const std::string& fallback)
{
    return Narrow(config.Read(key, Text(fallback)));
}

MvConsoleVariable* FindVariable(const char* name) { return MvVM::FindConsoleVariable(MvString(name)); }

}  // namespace

std::unique_ptr<wxFileConfig> MvReadSettingsFile(const std::string& path)
{
    std::string bytes;
    const int descriptor = MvFile::OpenRegularForReading(path.c_str());
    if (descriptor >= 0)
    {
        char buffer[65536];
        ssize_t count;
        while ((count = read(descriptor, buffer, sizeof buffer)) > 0 && bytes.size() < kMaxSettingsFileBytes)
            bytes.append(buffer, static_cast<size_t>(count));
        close(descriptor);
        if (bytes.size() >= kMaxSettingsFileBytes)
            bytes.clear();
    }
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    return std::make_unique<wxFileConfig>(stream, wxConvAuto());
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
    values.phoneticAlphabet = config.ReadLong("/General/PhoneticAlphabet", defaults.phoneticAlphabet);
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
    values.timelineGridFormat = config.ReadLong("/General/TimelineGridFormat", defaults.timelineGridFormat);
    values.phonemeBarHeight = config.ReadLong("/General/PhonemeBarHeight", defaults.phonemeBarHeight);
    values.unicodeFontName = ReadText(config, "/General/UnicodeFontName", defaults.unicodeFontName);
    MvStudioOptions::SetMaxAudioCacheMegabytes(static_cast<int32_t>(
        config.ReadLong("/General/MaxAudioCacheMegabytes", static_cast<long>(defaults.maxAudioCacheMegabytes))));
    values.defaultFrameRate = config.ReadLong("/General/DefaultFrameRate", defaults.defaultFrameRate);
    values.workspaceMode = config.ReadLong("/General/WorkspaceMode", defaults.workspaceMode);
    for (const DirectoryKey& directory : kDirectoryKeys)
        values.*directory.member = ReadText(config, directory.key, "");
    if (safeMode)
        return;
    values.mainWindowRect.y = config.ReadLong("/MainWnd/Top", defaults.mainWindowRect.y);
    values.mainWindowRect.x = config.ReadLong("/MainWnd/Left", defaults.mainWindowRect.x);
    values.mainWindowRect.width = config.ReadLong("/MainWnd/Width", defaults.mainWindowRect.width);
    values.mainWindowRect.height = config.ReadLong("/MainWnd/Height", defaults.mainWindowRect.height);
    values.mainWindowMaximized = config.ReadBool("/MainWnd/Maximized", defaults.mainWindowMaximized);
    for (size_t i = 0; i < 3; ++i)
        values.splitterPositions[i] = config.ReadLong(kSplitterKeys[i], defaults.splitterPositions[i]);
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
    std::unique_ptr<wxFileConfig> config = MvReadSettingsFile(path);
    MvWriteStudioOptions(*config);
    if (sections)
    {
        sections->WriteTearoffs(*config);
        sections->SerializeWidgets(*config, false);
    }
    std::string error;
    if (MvWriteSettingsFile(*config, path, error))
        return true;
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
    std::unique_ptr<wxFileConfig> config = MvReadSettingsFile(GetSettingsFilePath());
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
