/*
 * Holds the rules of the create-animation wizard: callers step through the pages, run the check of
 * the page being left, and hand the collected choices to the Finish step. The chains are Type,
 * Audio, Text, Options, Name for AudioFile; Type, Name for EmptyAnim; and Type, Directory, Options
 * for BatchFolder. The text page compares the shown text with the text last loaded to decide
 * whether a new encoding hint may reload the file. Finish passes option structures to the
 * session's analysis calls, or for an empty animation builds command lines for the executor.
 */
#include "ui/dialogs/MvCreateAnimWizardModel.h"

#include <algorithm>
#include <cstdio>

#include "analysis/text/MvTextDecoding.h"
#include "app/MvTextUtilities.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimGroup.h"
#include "app/MvStringConversion.h"
#include "session/MvCommandExecutor.h"
#include "session/MvCommandLineValue.h"
#include "session/MvSessionProxy.h"
#include "ui/dialogs/MvDialogCommandLine.h"

MV_NAMESPACE_BEGIN

MvAnimWizardPage MvAnimWizardNextPage(MvAnimWizardPage page, MvAnimWizardMode mode)
{
    using P = MvAnimWizardPage;
    // None marks the end of a chain: BatchFolder ends on Options, the other two modes on Name,
    // which reaches None through the default.
    switch (page)
    {
    case P::Type:
        return mode == MvAnimWizardMode::AudioFile ? P::Audio
               : mode == MvAnimWizardMode::EmptyAnim ? P::Name
                                                     : P::Directory;
    case P::Directory:
        return P::Options;
    case P::Audio:
        return mode == MvAnimWizardMode::AudioFile ? P::Text : mode == MvAnimWizardMode::EmptyAnim ? P::Name : P::None;
    case P::Text:
        return P::Options;
    case P::Options:
        return mode == MvAnimWizardMode::BatchFolder ? P::None : P::Name;
    default:
        return P::None;
    }
}

MvAnimWizardPage MvAnimWizardPrevPage(MvAnimWizardPage page, MvAnimWizardMode mode)
{
    using P = MvAnimWizardPage;
    // Mirrors MvAnimWizardNextPage, so a change to a chain belongs in both functions. Options
    // needs the mode because BatchFolder arrives there from Directory and AudioFile from Text.
    switch (page)
    {
    case P::Directory:
    case P::Audio:
        return P::Type;
    case P::Text:
        return P::Audio;
    case P::Options:
        return mode == MvAnimWizardMode::BatchFolder ? P::Directory : P::Text;
    case P::Name:
        return mode == MvAnimWizardMode::AudioFile ? P::Options
               : mode == MvAnimWizardMode::EmptyAnim ? P::Type
                                                     : P::None;
    default:
        return P::None;
    }
}

namespace {

// Where the file name starts: after the last separator.
size_t FileNameStart(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

size_t ExtensionStart(const std::string& path)
{
    // A dot before the file name belongs to a folder and does not count: in "/a.b/voice" the dot
    // is at 2 and the name starts at 5, so the result is npos. A leading dot does count: ".wav"
    // gives 0.
    const size_t dot = path.find_last_of('.');
    return dot == std::string::npos || dot < FileNameStart(path) ? std::string::npos : dot;
}

bool IsAscii(const std::string& text)
{
    // Plain char may be signed, and a byte such as 0xC3 would then be negative and pass the
    // comparison. Empty text counts as ASCII.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

MvString ToMv(const std::string& text) { return MvString(text.data(), static_cast<uint32_t>(text.size())); }

}  // namespace

std::string MvAnimWizardTextFileFor(const std::string& audioPath)
{
    const size_t dot = ExtensionStart(audioPath);
    return (dot == std::string::npos ? audioPath : audioPath.substr(0, dot)) + ".txt";
}

std::string MvAnimWizardNameFor(const std::string& audioPath)
{
    const size_t start = FileNameStart(audioPath);
    const size_t dot = ExtensionStart(audioPath);
    // Only the last dot cuts: "/a/take.1.wav" has its name at 3 and that dot at 9, so the six
    // characters "take.1" are returned.
    return dot == std::string::npos ? std::string() : audioPath.substr(start, dot - start);
}

std::string MvAnimWizardBrowsedPath(const std::string& chosen, bool& nonAscii)
{
    nonAscii = !IsAscii(chosen);
    return nonAscii ? std::string() : chosen;
}

MvAnimWizardCheck MvCheckWizardFolder(const std::string& folder)
{
    if (folder.empty())
        return {kMvWizardNoFolder, "Error", false};
    // The refused path is made printable for the message, since it may hold the very control
    // characters it is refused for.
    if (!MvIsSafeCommandLineValue(ToMv(folder)))
        return {"The folder \"" + MvToStdString(MvPrintableCommandLineValue(ToMv(folder))) +
                    "\" cannot be analysed: it holds a double quote, a semicolon or a control character.",
                "Error", false};
    return {};
}

MvAnimWizardCheck MvCheckWizardAudio(const std::string& audioPath, bool exists)
{
    if (audioPath.empty() || !exists)
        return {kMvWizardNoAudio, "Error", false};
    if (!MvIsSafeCommandLineValue(ToMv(audioPath)))
        return {"The audio file \"" + MvToStdString(MvPrintableCommandLineValue(ToMv(audioPath))) +
                    "\" cannot be analysed: it holds a double quote, a semicolon or a control character.",
                "Error", false};
    return {};
}

std::string MvWizardOverwriteQuestion(const std::string& name, const std::string& group)
{
    return "An animation named \"" + name + "\" already exists in the group \"" + group +
           "\". Overwriting an animation is not an undoable operation. Continue, and overwrite existing animation "
           "even if it has been edited?";
}

MvAnimWizardCheck MvCheckWizardName(const std::string& name, const std::string& group, bool nameIsUsed)
{
    if (name.empty())
        return {kMvWizardNoName, kMvWizardNameCaption, false};
    for (const std::string* value : {&name, &group})
        if (!MvIsSafeCommandLineValue(ToMv(*value)))
            return {"The name \"" + MvToStdString(MvPrintableCommandLineValue(ToMv(*value))) +
                        "\" cannot be used: it holds a double quote, a semicolon or a control character.",
                    kMvWizardNameCaption, false};
    // Asked last, so the question only comes up for a name that can be used. Passes() is false
    // here as well; askOverwrite is what tells the question from a refusal.
    if (nameIsUsed)
        return {MvWizardOverwriteQuestion(name, group), kMvWizardOverwriteCaption, true};
    return {};
}

std::string MvAnimWizardLanguage(const std::vector<std::string>& names, const std::vector<bool>& isDefault,
                                 const std::string& defaultOption)
{
    if (std::find(names.begin(), names.end(), defaultOption) != names.end())
        return defaultOption;
    // Stopping at the shorter list keeps isDefault[i] in range; names beyond its end count as not
    // flagged.
    for (size_t i = 0; i < names.size() && i < isDefault.size(); ++i)
        if (isDefault[i])
            return names[i];
    return std::string();
}

MvAnimWizardLoadedText MvLoadWizardText(const std::string& path, const std::string& hint)
{
    MvTextEncodingResult result;
    MvAnimWizardLoadedText loaded;
    loaded.text = MvLoadTextFile(path, hint, &result);
    // With empty text, detected stays empty, which MvAnimWizardTextPage::Load takes as its sign to
    // leave the status and the hint list alone.
    if (!loaded.text.IsEmpty())
    {
        loaded.detected = MvToStdString(result.encoding);
        for (uint32_t i = 0; i < result.candidates.Length(); ++i)
            loaded.candidates.push_back(MvToStdString(result.candidates[i]));
    }
    return loaded;
}

std::vector<std::string> MvNarrowWizardEncodings(const std::vector<std::string>& all,
                                                 const std::vector<std::string>& candidates,
                                                 const std::string& selected, const std::string& defaultHint,
                                                 std::string& newSelection)
{
    std::vector<std::string> names{all.empty() ? std::string("Autodetect") : all.front()};
    // A candidate is kept once, in the candidates' order, and only if the full list offers it
    // after its first entry. With all = {Autodetect, A, B, C} and candidates = {C, X, C, A} the
    // result is {Autodetect, C, A}. The offset is 0 for an empty list, where begin() + 1 would lie
    // past the end.
    for (const std::string& candidate : candidates)
        if (std::find(all.begin() + (all.empty() ? 0 : 1), all.end(), candidate) != all.end() &&
            std::find(names.begin(), names.end(), candidate) == names.end())
            names.push_back(candidate);
    auto listed = [&](const std::string& name) { return std::find(names.begin(), names.end(), name) != names.end(); };
    newSelection = listed(selected) ? selected : listed(defaultHint) ? defaultHint : names.front();
    return names;
}

// m_encodings is copied from the member m_allEncodings, as the parameter has been moved from by
// then; this relies on m_allEncodings being declared first. A default hint that is not in the list
// gives way to the first entry.
MvAnimWizardTextPage::MvAnimWizardTextPage(MvAnimWizardTextLoader loader, std::vector<std::string> encodings,
                                           std::string defaultHint)
    : m_loader(std::move(loader)), m_allEncodings(std::move(encodings)), m_encodings(m_allEncodings),
      m_defaultHint(std::move(defaultHint))
{
    const bool listed = std::find(m_encodings.begin(), m_encodings.end(), m_defaultHint) != m_encodings.end();
    m_hint = listed || m_encodings.empty() ? m_defaultHint : m_encodings.front();
}

bool MvAnimWizardTextPage::Load(const std::string& logHead)
{
    MvAnimWizardLoadedText loaded = m_loader ? m_loader(m_textFile, m_hint) : MvAnimWizardLoadedText{};
    // Giving both members the same text marks the page as unedited, which is what IsHintEnabled
    // and ChangeHint test. It happens before the detection is looked at, so the text is replaced
    // even when false is returned.
    m_text = loaded.text;
    m_lastLoaded = loaded.text;
    if (loaded.detected.empty())
        return false;
    m_status = "Detected Text Encoding: " + loaded.detected;
    m_log.push_back(logHead + m_status);
    std::string selection;
    // Narrowing starts from the full list, so an encoding dropped for one file can return for the
    // next. The current hint may change as a result.
    m_encodings = MvNarrowWizardEncodings(m_allEncodings, loaded.candidates, m_hint, m_defaultHint, selection);
    m_hint = selection;
    return true;
}

void MvAnimWizardTextPage::ArriveFromAudio(const std::string& audioPath)
{
    m_textFile = MvAnimWizardTextFileFor(audioPath);
    // A new transcript ends any preview of the old text.
    m_previewing = false;
    if (!Load("CreateAnimWizard: "))
        m_status.clear();
}

void MvAnimWizardTextPage::Browse(const std::string& chosenPath)
{
    if (chosenPath.empty())
        return;
    m_textFile = chosenPath;
    // m_beforePreview belongs to the old file; with the flag left set, the next toggle would put
    // that text back over the new one.
    m_previewing = false;
    Load("CreateAnimWizard: ");
}

void MvAnimWizardTextPage::ChangeHint(const std::string& hint)
{
    // Stored first because Load passes m_hint to the loader. If the text differs from the last
    // load, a reload would discard the edits, so the choice waits for the next load.
    m_hint = hint;
    if (m_text != m_lastLoaded)
        return;
    Load("CreateAnimWizard (ChangedEncodingHintChoice to " + hint + "): ");
}

// The first call saves the text and shows the processed one, the second restores the saved copy,
// so the processing need not be reversible. Without a process function the text stays the same but
// the flag still flips.
void MvAnimWizardTextPage::TogglePreview(const std::function<MvWString(const MvWString&)>& process)
{
    if (!m_previewing)
    {
        m_beforePreview = m_text;
        m_text = process ? process(m_text) : m_text;
    }
    else
        m_text = m_beforePreview;
    m_previewing = !m_previewing;
}

bool MvProxyCreateAnimWizardSession::AnimExists(const std::string& group, const std::string& name)
{
    MvAnimGroup* found = nullptr;
    if (!MvSessionProxy::GetAnimGroup(MvName(ToMv(group)), found) || !found)
        return false;
    return found->FindAnimByPathQuietly(name.c_str()) != nullptr;
}

bool MvProxyCreateAnimWizardSession::AnalyzeFile(const std::string& audioPath, const MvWString& text,
                                                 const MvCreateAnimOptions& options)
{
    return static_cast<bool>(MvSessionProxy::AnalyzeFile(ToMv(audioPath), text, options));
}

bool MvProxyCreateAnimWizardSession::AnalyzeDirectory(const std::string& folder,
                                                      const MvAnalyzeDirectoryOptions& options)
{
    return static_cast<bool>(MvSessionProxy::AnalyzeDirectory(ToMv(folder), options));
}

bool MvProxyCreateAnimWizardSession::FinishEmptyAnim(const std::string& group, const std::string& name)
{
    MvAnim* anim = nullptr;
    if (!MvSessionProxy::GetAnim(MvName(ToMv(group)), MvName(ToMv(name)), anim) || !anim)
        return false;
    MvPhonWordList& phonemes = anim->GetPhonWordList();
    // Phoneme 0 exists only in a list that is not empty. Its end is written straight into the
    // list, not through a command.
    if (phonemes.GetNumPhonemes() > 0)
        phonemes.SetPhonemeEnd(0, 1.0f);
    MvSessionProxy::SetActorModified(true);
    MvSessionProxy::SetSelectedAnim(MvName(ToMv(name)));
    return true;
}

// MvFinishCreateAnimWizard does not ask about a used name again, so the question from
// MvCheckWizardName has to be answered before these options are used.
MvCreateAnimOptions MvWizardFileOptions(const MvAnimWizardChoices& choices)
{
    MvCreateAnimOptions options;
    options.group = ToMv(choices.group);
    options.name = ToMv(choices.name);
    options.language = ToMv(choices.language);
    options.analysisActor = ToMv(choices.analysisActor);
    options.textEncodingHint = ToMv(choices.textHint);
    // An existing animation of the name was confirmed for overwriting.
    options.overwriteEdits = true;
    return options;
}

MvAnalyzeDirectoryOptions MvWizardDirectoryOptions(const MvAnimWizardChoices& choices, const std::string& defaultHint)
{
    MvAnalyzeDirectoryOptions options;
    options.group = choices.destination == 0 ? MvString() : ToMv(choices.destinationGroup);
    options.language = ToMv(choices.language);
    options.analysisActor = ToMv(choices.analysisActor);
    // The page's hint counts only while text is in use. Overwriting edits, below, follows the
    // user's choice, as the BatchFolder chain has no Name page on which to ask.
    options.textEncodingHint = ToMv(choices.useText ? choices.directoryHint : defaultHint);
    options.recurse = choices.recurse;
    options.noText = !choices.useText;
    options.ignoreErrors = choices.ignoreErrors;
    options.overwriteEdits = choices.overwriteEdits;
    options.modifiedSourceFilesOnly = choices.modifiedSourceFilesOnly;
    options.skipIfMissingText = choices.skipIfMissingText;
    return options;
}

namespace {

MvAnimWizardFinish CreateEmptyAnim(const MvAnimWizardChoices& choices, MvCreateAnimWizardSession& session,
                                   MvCommandExecutor* commands)
{
    MvAnimWizardFinish finish{false, kMvWizardAnalysisFailed, kMvWizardCannotCreate};
    // Built and tested before the removal runs, so a refused value cannot cost the user the old
    // animation. A null executor leaves at the same point.
    MvDialogCommandLine add("anim -add");
    add.Quoted("-group", choices.group).Quoted("-name", choices.name);
    if (!commands || add.IsRefused())
    {
        finish.message = "The name \"" + add.GetRefusedValue() + "\" cannot be put into a command line.";
        return finish;
    }
    bool removed = false;
    if (session.AnimExists(choices.group, choices.name))
    {
        MvDialogCommandLine remove("anim -remove");
        remove.Quoted("-group", choices.group).Quoted("-name", choices.name);
        // Records whether the removal really ran. Only then may the undo below be sent; otherwise
        // it would take back some earlier, unrelated command.
        removed = commands->ExecuteCommand(ToMv(remove.GetText()));
    }
    if (!commands->ExecuteCommand(ToMv(add.GetText())))
    {
        // The old animation comes back rather than being lost.
        if (removed)
            commands->ExecuteCommand(MvString("undo"));
        finish.message = "The animation \"" + choices.name + "\" could not be added to the group \"" + choices.group + "\".";
        return finish;
    }
    if (!session.FinishEmptyAnim(choices.group, choices.name))
    {
        finish.message = "The animation \"" + choices.name + "\" was not found after it was added.";
        return finish;
    }
    return {true, std::string(), std::string()};
}

}  // namespace

MvAnimWizardFinish MvFinishCreateAnimWizard(const MvAnimWizardChoices& choices, const std::string& defaultHint,
                                            MvCreateAnimWizardSession& session, MvCommandExecutor* commands)
{
    // Only EmptyAnim uses the executor, so commands may be null in the other two modes. The
    // analysis calls answer with a plain bool, hence the fixed failure message.
    switch (choices.mode)
    {
    case MvAnimWizardMode::AudioFile:
        if (session.AnalyzeFile(choices.audioPath, choices.text, MvWizardFileOptions(choices)))
            return {true, std::string(), std::string()};
        return {false, kMvWizardAnalysisFailed, kMvWizardCannotCreate};
    case MvAnimWizardMode::EmptyAnim:
        return CreateEmptyAnim(choices, session, commands);
    case MvAnimWizardMode::BatchFolder:
        if (session.AnalyzeDirectory(choices.folder, MvWizardDirectoryOptions(choices, defaultHint)))
            return {true, std::string(), std::string()};
        return {false, kMvWizardAnalysisFailed, kMvWizardCannotBatch};
    }
    // Reached only for a mode value outside the enumeration: created is false and there is no
    // message.
    return {};
}

MV_NAMESPACE_END
