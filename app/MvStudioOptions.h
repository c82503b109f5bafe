#pragma once
// The user's persistent preferences: display colours, phoneme and timeline
// settings, analysis defaults, the audio cache limit, the last folders of
// the file dialogs and the main window's layout. Process-wide values with
// their defaults until the settings file is read.

#include <array>
#include <cstdint>
#include <string>

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include "runtime/core/MvNamespace.h"

class wxConfigBase;

MV_NAMESPACE_BEGIN

// What the layers above keep in the same file: the tear-off windows' keys
// (after the options) and the widgets' own groups (last).
class MvSettingsFileSections
{
public:
    virtual ~MvSettingsFileSections() = default;
    virtual void WriteTearoffs(wxConfigBase& config) = 0;
    // Not called in safe mode: the layout stays at its defaults.
    virtual void ReadTearoffs(wxConfigBase& config) = 0;
    virtual void SerializeWidgets(wxConfigBase& config, bool loading) = 0;
};

struct MvStudioOptionValues
{
    int phoneticAlphabet = 0;
    std::string defaultAnalysisLanguage = "USEnglish";
    std::string defaultTextEncodingHint = "Autodetect";
    bool showDragAndDropAnalysisWarnings = true;
    wxColour minValueColour{118, 65, 111};
    wxColour zeroValueColour{27, 27, 27};
    wxColour maxValueColour{111, 153, 204};
    wxColour lowPhonemeConfidenceColour{118, 65, 111};
    wxColour highPhonemeConfidenceColour{111, 153, 204};
    wxColour overlayColour{220, 220, 220};
    wxColour focusedWidgetColour{58, 81, 99};
    int timelineGridFormat = 0;  // 0 seconds, 1 milliseconds, 2 frames
    bool snapToFrame = false;
    int phonemeBarHeight = 50;
    std::string unicodeFontName = "DejaVu Sans";
    uint32_t maxAudioCacheMegabytes = 100;
    int defaultFrameRate = 24;
    int workspaceMode = 0;
    std::string importDirectory;
    std::string actorDirectory;
    std::string animsetDirectory;
    std::string audioDirectory;
    std::string publishDirectory;
    wxRect mainWindowRect{-1, -1, 1024, 768};  // x left, y top
    bool mainWindowMaximized = false;
    std::array<int, 3> splitterPositions{150, 290, 200};  // main, face graph, animation
    std::string selectedTab;
};

class MvStudioOptions
{
public:
    static constexpr uint32_t kMaxAudioCacheMegabytes = 1024;
    static constexpr int kMinDefaultFrameRate = 24;
    static constexpr int kMaxDefaultFrameRate = 120;

    static MvStudioOptionValues& Values();

    static int GetPhoneticAlphabet() { return Values().phoneticAlphabet; }
    static void SetPhoneticAlphabet(int value) { Values().phoneticAlphabet = value; }
    static const std::string& GetDefaultAnalysisLanguage() { return Values().defaultAnalysisLanguage; }
    static void SetDefaultAnalysisLanguage(const std::string& value) { Values().defaultAnalysisLanguage = value; }
    static const std::string& GetDefaultTextEncodingHint() { return Values().defaultTextEncodingHint; }
    static void SetDefaultTextEncodingHint(const std::string& value) { Values().defaultTextEncodingHint = value; }
    static bool GetShowDragAndDropAnalysisWarnings() { return Values().showDragAndDropAnalysisWarnings; }
    static void SetShowDragAndDropAnalysisWarnings(bool value) { Values().showDragAndDropAnalysisWarnings = value; }
    static const wxColour& GetMinValueColour() { return Values().minValueColour; }
    static void SetMinValueColour(const wxColour& value) { Values().minValueColour = value; }
    static const wxColour& GetZeroValueColour() { return Values().zeroValueColour; }
    static void SetZeroValueColour(const wxColour& value) { Values().zeroValueColour = value; }
    static const wxColour& GetMaxValueColour() { return Values().maxValueColour; }
    static void SetMaxValueColour(const wxColour& value) { Values().maxValueColour = value; }
    static const wxColour& GetLowPhonemeConfidenceColour() { return Values().lowPhonemeConfidenceColour; }
    static void SetLowPhonemeConfidenceColour(const wxColour& value) { Values().lowPhonemeConfidenceColour = value; }
    static const wxColour& GetHighPhonemeConfidenceColour() { return Values().highPhonemeConfidenceColour; }
    static void SetHighPhonemeConfidenceColour(const wxColour& value) { Values().highPhonemeConfidenceColour = value; }
    static const wxColour& GetOverlayColour() { return Values().overlayColour; }
    static void SetOverlayColour(const wxColour& value) { Values().overlayColour = value; }
    static const wxColour& GetFocusedWidgetColour() { return Values().focusedWidgetColour; }
    static void SetFocusedWidgetColour(const wxColour& value) { Values().focusedWidgetColour = value; }
    static int GetTimelineGridFormat() { return Values().timelineGridFormat; }
    static int SetTimelineGridFormat(int value) { return Values().timelineGridFormat = value; }
    static bool GetSnapToFrame() { return Values().snapToFrame; }
    static void SetSnapToFrame(bool value) { Values().snapToFrame = value; }
    static int GetPhonemeBarHeight() { return Values().phonemeBarHeight; }
    static void SetPhonemeBarHeight(int value) { Values().phonemeBarHeight = value; }
    static const std::string& GetUnicodeFontName() { return Values().unicodeFontName; }
    static void SetUnicodeFontName(const std::string& value) { Values().unicodeFontName = value; }
    static uint32_t GetMaxAudioCacheMegabytes() { return Values().maxAudioCacheMegabytes; }
    static uint64_t GetMaxAudioCacheBytes() { return uint64_t{Values().maxAudioCacheMegabytes} << 20; }
    // Above 1024 (a negative value counts as large) is clamped with a
    // warning; the audio cache then evicts down to the limit.
    static void SetMaxAudioCacheMegabytes(int32_t megabytes);
    static int GetDefaultFrameRate() { return Values().defaultFrameRate; }
    static void SetDefaultFrameRate(int value) { Values().defaultFrameRate = value; }
    static int GetWorkspaceMode() { return Values().workspaceMode; }
    static int SetWorkspaceMode(int value) { return Values().workspaceMode = value; }
    static const std::string& GetImportDirectory() { return Values().importDirectory; }
    static void SetImportDirectory(const std::string& value) { Values().importDirectory = value; }
    static const std::string& GetActorDirectory() { return Values().actorDirectory; }
    static void SetActorDirectory(const std::string& value) { Values().actorDirectory = value; }
    static const std::string& GetAnimsetDirectory() { return Values().animsetDirectory; }
    static void SetAnimsetDirectory(const std::string& value) { Values().animsetDirectory = value; }
    static const std::string& GetAudioDirectory() { return Values().audioDirectory; }
    static void SetAudioDirectory(const std::string& value) { Values().audioDirectory = value; }
    static const std::string& GetPublishDirectory() { return Values().publishDirectory; }
    static void SetPublishDirectory(const std::string& value) { Values().publishDirectory = value; }
    static const wxRect& GetMainWindowRect() { return Values().mainWindowRect; }
    static void SetMainWindowRect(const wxRect& value) { Values().mainWindowRect = value; }
    static bool GetMainWindowMaximized() { return Values().mainWindowMaximized; }
    static void SetMainWindowMaximized(bool value) { Values().mainWindowMaximized = value; }
    static const std::array<int, 3>& GetSplitterPositions() { return Values().splitterPositions; }
    static void SetSplitterPositions(const std::array<int, 3>& value) { Values().splitterPositions = value; }
    static const std::string& GetSelectedTab() { return Values().selectedTab; }
    static void SetSelectedTab(const std::string& value) { Values().selectedTab = value; }

    // The /General options back to their defaults (not the console
    // variables, folders, workspace mode or window layout).
    static void SetDefaults();

    // Rewrites "MvStudioConfig.ini" in the Settings folder from scratch;
    // nothing in a non-interactive run. False when it could not be written
    // (the options stay in memory; the first failure of a run is logged).
    static bool Save(MvSettingsFileSections* sections = nullptr);
    // Reads it; a missing or unreadable file gives the defaults.
    static void Load(MvSettingsFileSections* sections = nullptr);
    static std::string GetSettingsFilePath();
};

MV_NAMESPACE_END
