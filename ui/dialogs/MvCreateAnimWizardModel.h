#pragma once
// The create-animation wizard without its window: the page chain of each
// mode, the names and paths proposed from the audio file, the checks made
// when a page is left, the text page's loading, encoding narrowing and
// emoticon preview, and what Finish hands the session or the command
// engine. Texts are UTF-8 throughout; the session is reached through a
// small interface so the rules can be driven by a recording one.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/MvString.h"
#include "session/MvCreateAnimOptions.h"

MV_NAMESPACE_BEGIN

class MvCommandExecutor;

enum class MvAnimWizardMode : int32_t
{
    AudioFile = 0,
    EmptyAnim = 1,
    BatchFolder = 2
};

enum class MvAnimWizardPage : int32_t
{
    None,
    Type,
    Directory,
    Audio,
    Text,
    Options,
    Name
};

MvAnimWizardPage MvAnimWizardNextPage(MvAnimWizardPage page, MvAnimWizardMode mode);
MvAnimWizardPage MvAnimWizardPrevPage(MvAnimWizardPage page, MvAnimWizardMode mode);

// The transcript beside the audio file: its extension (in the file name
// only) replaced by ".txt"; a file name without "." gets ".txt" appended.
std::string MvAnimWizardTextFileFor(const std::string& audioPath);
// The animation name proposed for an audio file: its file name up to the
// last "."; empty when the file name has no ".".
std::string MvAnimWizardNameFor(const std::string& audioPath);

constexpr const char* kMvWizardNonAsciiPath = "Error: selected path contains non-ASCII characters.";
constexpr const char* kMvWizardNoFolder = "You must select a folder to analyze before proceeding.";
constexpr const char* kMvWizardNoAudio = "You must select an audio file to import before proceeding.";
constexpr const char* kMvWizardNoName = "Please type a name for this animation.";
constexpr const char* kMvWizardNameCaption = "Name this Animation";
constexpr const char* kMvWizardOverwriteCaption = "Confirm Animation Overwrite";
constexpr const char* kMvWizardAnalysisFailed = "The audio analysis failed.";
constexpr const char* kMvWizardCannotCreate = "Cannot Create Animation";
constexpr const char* kMvWizardCannotBatch = "Cannot Batch Process";

// A browsed path the wizard keeps: empty (the field empties) for a
// cancelled chooser or a path outside ASCII; nonAscii says which.
std::string MvAnimWizardBrowsedPath(const std::string& chosen, bool& nonAscii);

// What leaving a page forward says; an empty message lets it go.
struct MvAnimWizardCheck
{
    std::string message;
    std::string caption;
    // The overwrite question (Yes goes on, No stays) instead of a message.
    bool askOverwrite = false;
    bool Passes() const { return message.empty(); }
};

MvAnimWizardCheck MvCheckWizardFolder(const std::string& folder);
MvAnimWizardCheck MvCheckWizardAudio(const std::string& audioPath, bool exists);
// Empty names are asked for again; a name or group the command grammar
// cannot carry (a double quote, a semicolon, a control character) is
// refused here rather than at Finish; a used name asks to overwrite.
MvAnimWizardCheck MvCheckWizardName(const std::string& name, const std::string& group, bool nameIsUsed);
std::string MvWizardOverwriteQuestion(const std::string& name, const std::string& group);

// The language selected: the default option when listed, else the first
// language flagged default, else none (empty).
std::string MvAnimWizardLanguage(const std::vector<std::string>& names, const std::vector<bool>& isDefault,
                                 const std::string& defaultOption);

// One load of a transcript: the text, and the detection when there was one.
struct MvAnimWizardLoadedText
{
    MvWString text;
    std::string detected;                // empty: nothing detected
    std::vector<std::string> candidates;  // the detector's order
};
using MvAnimWizardTextLoader = std::function<MvAnimWizardLoadedText(const std::string& path, const std::string& hint)>;
// The studio's loader (MvLoadTextFile).
MvAnimWizardLoadedText MvLoadWizardText(const std::string& path, const std::string& hint);

// The text page: the transcript, the analysis text and its preview, the
// hint choice and the status label.
class MvAnimWizardTextPage
{
public:
    // encodings: the full list ("Autodetect" first); defaultHint the option.
    MvAnimWizardTextPage(MvAnimWizardTextLoader loader, std::vector<std::string> encodings, std::string defaultHint);

    // Arriving forward from the audio page: the transcript beside it is
    // loaded and replaces the text.
    void ArriveFromAudio(const std::string& audioPath);
    void Browse(const std::string& chosenPath);
    void ChangeHint(const std::string& hint);
    // The text as typed into the box.
    void EditText(const MvWString& text) { m_text = text; }
    void TogglePreview(const std::function<MvWString(const MvWString&)>& process);

    bool IsHintEnabled() const { return !m_lastLoaded.IsEmpty() && m_lastLoaded == m_text; }
    bool IsPreviewing() const { return m_previewing; }
    const char* GetPreviewLabel() const { return m_previewing ? "Revert Text" : "Preview Emoticons"; }
    const MvWString& GetText() const { return m_text; }
    const std::string& GetTextFile() const { return m_textFile; }
    const std::string& GetStatus() const { return m_status; }
    const std::vector<std::string>& GetEncodings() const { return m_encodings; }
    const std::string& GetHint() const { return m_hint; }
    // The console lines the loads logged, in order.
    const std::vector<std::string>& GetLog() const { return m_log; }

private:
    // false when nothing was detected.
    bool Load(const std::string& logHead);

    MvAnimWizardTextLoader m_loader;
    std::vector<std::string> m_allEncodings;
    std::vector<std::string> m_encodings;
    std::string m_defaultHint;
    std::string m_hint;
    std::string m_textFile;
    MvWString m_text;
    MvWString m_lastLoaded;
    MvWString m_beforePreview;
    bool m_previewing = false;
    std::string m_status;
    std::vector<std::string> m_log;
};

// The narrowed hint list after a detection and the entry then selected:
// the one selected before when still listed, else the default hint, else
// "Autodetect".
std::vector<std::string> MvNarrowWizardEncodings(const std::vector<std::string>& all,
                                                 const std::vector<std::string>& candidates,
                                                 const std::string& selected, const std::string& defaultHint,
                                                 std::string& newSelection);

// What the wizard asks of the session.
class MvCreateAnimWizardSession
{
public:
    virtual ~MvCreateAnimWizardSession() = default;
    virtual bool AnimExists(const std::string& group, const std::string& name) = 0;
    virtual bool AnalyzeFile(const std::string& audioPath, const MvWString& text, const MvCreateAnimOptions& options) = 0;
    virtual bool AnalyzeDirectory(const std::string& folder, const MvAnalyzeDirectoryOptions& options) = 0;
    // The new empty animation: phoneme 0 ends at one second, the actor is
    // modified and the animation selected; false when it is not there.
    virtual bool FinishEmptyAnim(const std::string& group, const std::string& name) = 0;
};

// Over the session proxy.
class MvProxyCreateAnimWizardSession : public MvCreateAnimWizardSession
{
public:
    bool AnimExists(const std::string& group, const std::string& name) override;
    bool AnalyzeFile(const std::string& audioPath, const MvWString& text, const MvCreateAnimOptions& options) override;
    bool AnalyzeDirectory(const std::string& folder, const MvAnalyzeDirectoryOptions& options) override;
    bool FinishEmptyAnim(const std::string& group, const std::string& name) override;
};

// Everything the pages collected, read at Finish.
struct MvAnimWizardChoices
{
    MvAnimWizardMode mode = MvAnimWizardMode::AudioFile;
    std::string group;  // the wizard's group
    // Directory page.
    std::string folder;
    bool recurse = true;
    bool useText = true;
    bool skipIfMissingText = false;
    bool ignoreErrors = false;
    bool overwriteEdits = false;
    bool modifiedSourceFilesOnly = false;
    int destination = 0;  // 0: groups from path names, 1: the combo box's group
    std::string destinationGroup;
    std::string directoryHint;
    // Audio and text pages.
    std::string audioPath;
    MvWString text;
    std::string textHint;
    // Options page.
    std::string language;
    std::string analysisActor;
    // Name page.
    std::string name;
};

MvCreateAnimOptions MvWizardFileOptions(const MvAnimWizardChoices& choices);
MvAnalyzeDirectoryOptions MvWizardDirectoryOptions(const MvAnimWizardChoices& choices, const std::string& defaultHint);

// What Finish came to; a message to show (with its caption) on failure.
struct MvAnimWizardFinish
{
    bool created = false;
    std::string message;
    std::string caption;
};

// Runs the Finish step of the chosen mode. An empty animation over a used
// name removes the old one first; when the add then fails the removal is
// undone, so a failed creation loses nothing.
MvAnimWizardFinish MvFinishCreateAnimWizard(const MvAnimWizardChoices& choices, const std::string& defaultHint,
                                            MvCreateAnimWizardSession& session, MvCommandExecutor* commands);

MV_NAMESPACE_END
