// The session's analysis of audio files into animations: where each one
// goes, whether an existing one may be replaced, and the hashes later runs
// compare against. The analysis itself answers the CreateAnim notification.

#include <unicode/unistr.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/audio/MvAudioFileFormats.h"
#include "analysis/text/MvTextDecoding.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvContentChecks.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvAnimGroup.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvMD5.h"
#include "runtime/core/MvUtf8.h"
#include "session/MvAnalysisChangeTracking.h"
#include "session/MvAnalysisConfigOverrides.h"
#include "session/MvAudioFileList.h"
#include "session/MvCreateAnimOptions.h"
#include "session/MvStudioAnalysisConfigCache.h"
#include "session/MvStudioAudioCache.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace {

std::string ToStd(const MvString& text) { return std::string(text.GetData(), text.Length()); }
MvString FromStd(const std::string& text) { return MvString(text.c_str()); }
const char* TrueFalse(bool value) { return value ? "true" : "false"; }

MvString Format(const char* format, const MvString& a)
{
    MvString line(format);
    line.ReplaceAll(MvString("%s"), a);
    return line;
}

// Audio paths are stored relative to the clientspec root, when under it.
std::string MakeRelativeToRoot(const std::string& path)
{
    MvConsoleVariable* rootVar = MvVM::FindConsoleVariable(MvString("g_clientspecroot"));
    std::string root = rootVar ? ToStd(rootVar->GetString()) : std::string();
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    if (!root.empty() && path.size() > root.size() + 1 && path.compare(0, root.size(), root) == 0 &&
        path[root.size()] == '/')
        return path.substr(root.size() + 1);
    return path;
}

// Group names keep '\' between folders on every platform, so actors
// analysed elsewhere find their animations again.
std::string ToGroupSeparators(std::string text)
{
    for (char& c : text)
        if (c == '/')
            c = '\\';
    return text;
}

// As the change tracking compares it later.
std::string TextHash(const MvWString& text)
{
    return ToStd(MvHashAnalysisText(text));
}

MvWString ToWide(const icu::UnicodeString& text)
{
    return MvWString(reinterpret_cast<const char16_t*>(text.getBuffer()), static_cast<uint32_t>(text.length()));
}

}  // namespace

bool MvStudioSession::AnalyzeFile(const MvString& audioPath, const MvWString& text, const MvCreateAnimOptions& options,
                                  MvStudioAnalysisConfigCache* configCache, int32_t batchNumber)
{
    Print(CL_Info, MvString("AnalyzeFile: [BEGIN]"));
    m_lastAnalyzeResult = MvString("NOT IMPLEMENTED");
    const bool single = batchNumber < 0;
    auto finish = [&](const char* result, bool value) {
        m_lastAnalyzeResult = MvString(result);
        Print(CL_Info, Format("AnalyzeFile: [END] -> %s", m_lastAnalyzeResult));
        return value;
    };
    auto info = [&](const char* box) {
        if (single)
            MvMessageBox(*m_host, MvString(box), MvString("Info"), MBB_OK, MBI_Information);
    };
    if (!m_actor)
        return finish("failure (no actor loaded)", false);

    Print(CL_Info, MvString("Animation path: ") + options.group + "/" + options.name);
    Print(CL_Info, MvString("Audio path: ") + audioPath);

    MvStudioAnalysisConfigCache privateCache(m_host->GetAnalysisConfigNames());
    MvStudioAnalysisConfigCache& cache = configCache ? *configCache : privateCache;
    MvStudioAnalysisConfig config;
    cache.Derive(audioPath, config);
    config.Print();
    if (config.ignore == MvString("true"))
    {
        info("Animation creation was skipped because ignore was set to true in the derived anlaysis config.");
        return finish("skipped (ignore was set to true in derived analysis config)", true);
    }
    MvAnalysisConfigOverrides overrides(config);

    const std::string fullPath = ToStd(audioPath);
    const std::string relativePath = MakeRelativeToRoot(fullPath);

    // By name: adding a group below moves the animations of the others.
    const MvName rememberedGroup = m_state.selectedAnimGroup;
    const bool hadSelectedAnim = m_selectedAnim != nullptr;
    const MvName rememberedAnimName = hadSelectedAnim ? m_selectedAnim->GetName() : MvName();
    OnAnimChanged(nullptr, MvName("Default"), nullptr);

    std::string group = config.group.Length() > 0 ? ToStd(config.group) : ToStd(options.group);
    if (group.empty())
    {
        const size_t slash = relativePath.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string() : relativePath.substr(0, slash);
        group = folder.substr(folder.rfind('/') == std::string::npos ? 0 : folder.rfind('/') + 1);
    }
    std::string name = ToStd(options.name);
    if (name.empty())
    {
        const size_t slash = relativePath.rfind('/');
        name = relativePath.substr(slash == std::string::npos ? 0 : slash + 1);
        const size_t dot = name.rfind('.');
        if (dot != std::string::npos)
            name.erase(dot);
    }
    const MvName groupName(group.c_str());
    const MvName animName(name.c_str());

    bool addedGroup = false;
    if (!m_actor->FindAnimGroupByName(groupName))
        addedGroup = m_actor->AddAnimGroup(groupName);
    // The existing animation is kept until its replacement is analysed: a
    // failed load or analysis puts it back.
    MvAnim* keptOriginal = nullptr;
    auto restore = [&]() {
        if (keptOriginal)
        {
            m_actor->AddAnim(groupName, *keptOriginal);
            delete keptOriginal;
            keptOriginal = nullptr;
        }
        if (addedGroup)
            if (MvAnimGroup* g = m_actor->FindAnimGroupByName(groupName); g && g->GetNumAnims() == 0)
                m_actor->RemoveAnimGroup(groupName);
        MvAnim* remembered = nullptr;
        if (hadSelectedAnim)
            if (MvAnimGroup* g = m_actor->FindAnimGroupByName(rememberedGroup))
            {
                Logging::MvLogSuppressor quiet;
                remembered = g->FindAnim(rememberedAnimName);
            }
        OnAnimChanged(nullptr, rememberedGroup, remembered);
    };

    MvAnim* existing = nullptr;
    {
        Logging::MvLogSuppressor quiet;
        if (MvAnimGroup* g = m_actor->FindAnimGroupByName(groupName))
            existing = g->FindAnim(animName);
    }

    // The transcript beside the audio file.
    std::string textPath = fullPath;
    {
        const size_t slash = textPath.rfind('/');
        const size_t dot = textPath.rfind('.');
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
            textPath.erase(dot);
        textPath += ".txt";
    }
    {
        MvString replaced;
        switch (m_host->PreloadText(FromStd(textPath), options.language, replaced))
        {
        case MvSessionHost::PTA_Answered:
            Print(CL_Info, MvString("The Python pre-load text signal has executed successfully. Original: \"") +
                               FromStd(textPath) + "\"  ->  Processed: \"" + replaced + "\"");
            textPath = ToStd(replaced);
            break;
        case MvSessionHost::PTA_Failed:
            Print(CL_Error, MvString("You have a connection to the Python pre-load text signal but it failed to "
                                     "properly execute. Please check your code for errors and make sure that the "
                                     "function returns a string."));
            break;
        case MvSessionHost::PTA_NotConnected:
            break;
        }
    }
    Print(CL_Info, MvString("Text Encoding Hint: ") + options.textEncodingHint);
    icu::UnicodeString loaded;
    MvTextEncodingResult encoding;
    if (!MvLoadTextFile(textPath.c_str(), options.textEncodingHint.GetData(), loaded, &encoding))
        loaded.remove();
    Print(CL_Info, MvString("Detected Text Encoding: ") + encoding.encoding);
    const MvWString transcript = ToWide(loaded);
    const bool useTranscript = text == MvWString(kMvUseTxtFile);
    const MvWString analysisText = useTranscript ? transcript : text;
    const MvString textEncoding = useTranscript ? encoding.encoding : options.textEncodingHint;

    if (options.skipIfMissingText && analysisText.Length() == 0)
    {
        restore();
        info("Animation creation was skipped because no analysis text was provided and -skipifmissingtext was "
             "specified.");
        return finish("skipped (no text and -skipifmissingtext was specified)", true);
    }

    MvArray<MvAnimCurve> userCurves;
    if (existing)
    {
        Print(CL_Info, Format("Animation %s already exists", FromStd(group + "/" + name)));
        Print(CL_Info, Format("overwriteEdits: %s", MvString(TrueFalse(options.overwriteEdits))));
        Print(CL_Info, Format("modifiedSourceFilesOnly: %s", MvString(TrueFalse(options.modifiedSourceFilesOnly))));
        if (MvAnimEditorOnlyData* data = existing->GetEditorOnlyData())
        {
            if (batchNumber >= 0 && data->GetBatchId() == batchNumber)
            {
                restore();
                info("Animation creation was skipped because the animation was already created during this batch. "
                     "Check for duplicate audio files.");
                return finish("skipped (animation already created this batch -- check for duplicate audio files)",
                              true);
            }
            MvString stored;
            MvString current;
            // An empty or typed-text hash never matches a computed one.
            if (MvContentChecks::ComputeAnimationHash(*existing, &stored, &current))
            {
                Print(CL_Info, MvString("Detected manual edit:"));
                Print(CL_Info, MvString("OriginalBytesHash: ") + current);
                Print(CL_Info, MvString("OldOriginalBytesHash: ") + stored);
                if (!options.overwriteEdits)
                {
                    restore();
                    info("Animation creation was skipped because the animation already exists, has edits, and "
                         "-overwriteedits was not specified.");
                    return finish("skipped (animation already exists, has edits, and -overwriteedits was not "
                                  "specified)",
                                  true);
                }
            }
            if (options.modifiedSourceFilesOnly)
            {
                MvString audioHash;
                if (!MvMD5HashFile(audioPath, audioHash))
                    Print(CL_Warning, Format("Unable to calculate audio file hash for %s", audioPath));
                const MvString textHash = FromStd(TextHash(analysisText));
                const bool audioChanged = !(audioHash == data->GetAudioFileHash());
                const bool textChanged = !(textHash == data->GetTextFileHash());
                if (audioChanged)
                {
                    Print(CL_Info, MvString("Detected audio file change:"));
                    Print(CL_Info, MvString("AudioFileHash: ") + audioHash);
                    Print(CL_Info, MvString("OldAudioFileHash: ") + data->GetAudioFileHash());
                }
                if (textChanged)
                {
                    auto orNa = [](const MvString& h) { return h.Length() > 0 ? h : MvString("n/a"); };
                    Print(CL_Info, MvString("Detected text file change:"));
                    Print(CL_Info, MvString("TextFileHash: ") + orNa(textHash));
                    Print(CL_Info, MvString("OldTextFileHash: ") + orNa(data->GetTextFileHash()));
                }
                if (!audioChanged && !textChanged)
                {
                    restore();
                    info("Animation creation was skipped because the animation is already up-to-date, unedited, and "
                         "the source files have not changed.");
                    return finish("up-to-date", true);
                }
            }
            if (options.keepUserCurves)
                for (uint32_t i = 0; i < existing->GetNumAnimCurves(); ++i)
                    if (!data->IsCurveOwnedByAnalysis(existing->GetAnimCurve(i).GetName()))
                        userCurves.PushBack(existing->GetAnimCurve(i));
        }
        keptOriginal = new MvAnim(*existing);
        Logging::MvLogSuppressor quiet;
        OnDeleteAnim(nullptr, groupName, animName);
    }

    {
        MvAnim fresh;
        fresh.SetName(animName);
        fresh.CreateEditorOnlyData();
        m_actor->AddAnim(groupName, fresh);
    }
    MvAnimGroup* targetGroup = m_actor->FindAnimGroupByName(groupName);
    MvAnim* anim = targetGroup ? targetGroup->FindAnim(animName) : nullptr;
    if (!anim)
    {
        restore();
        return finish("failure (the animation could not be added)", false);
    }
    MvAnimEditorOnlyData* data = anim->GetEditorOnlyData();
    if (batchNumber >= 0)
        data->SetBatchId(batchNumber);

    MvStudioAudioCache* audioCache = MvStudioAudioCache::Get();
    const int32_t audioId = audioCache->LoadAudio(FromStd(relativePath), audioPath, nullptr);
    if (audioId < 0)
    {
        OnDeleteAnim(nullptr, groupName, animName);
        restore();
        return finish("failure (the specified audio file does not exist or was invalid)", false);
    }
    data->SetAudioId(audioId);
    anim->SetFrameRate(static_cast<float>(m_host->GetDefaultFrameRate()));
    anim->SetAudioPath(FromStd(relativePath));
    data->SetAudioPathFull(audioPath);
    if (MvAudio* audio = audioCache->GetAudio(audioId))
    {
        audio->SetName(animName);
        char line[128];
        Print(CL_Info, MvString("Loaded audio file: ") + audioPath);
        std::snprintf(line, sizeof line, "Bits per sample: %d", audio->GetBitsPerSample());
        Print(CL_Info, MvString(line));
        std::snprintf(line, sizeof line, "Sample rate: %d", audio->GetSampleRate());
        Print(CL_Info, MvString(line));
        std::snprintf(line, sizeof line, "Channel count: %d", audio->GetNumChannels());
        Print(CL_Info, MvString(line));
        std::snprintf(line, sizeof line, "Sample count: %d", static_cast<int>(audio->GetNumSamples()));
        Print(CL_Info, MvString(line));
        std::snprintf(line, sizeof line, "Duration: %f seconds", audio->GetDuration());
        Print(CL_Info, MvString(line));
    }
    // A batch holds its audio only while the file is analysed; the views
    // load what they show themselves.
    auto releaseAudio = [&]() {
        if (batchNumber >= 0)
            audioCache->Release(audioId);
    };

    data->SetAnalysisText(analysisText);
    data->SetTextFileOriginalEncoding(textEncoding);
    MvString language = config.analysisLanguage.Length() > 0 ? config.analysisLanguage : options.language;
    // No language asked for: the analysis's default one, stored so that a
    // later re-analysis uses the same.
    if (language.Length() == 0)
    {
        MvArray<MvLanguageInfo> languages;
        OnQueryLanguageInfo(nullptr, languages);
        for (const MvLanguageInfo& known : languages)
            if (known.isDefault)
                language = known.name;
    }
    data->SetLanguage(language);
    data->SetAnalysisActor(config.analysisActor.Length() > 0 ? config.analysisActor : options.analysisActor);
    Print(CL_Info, MvString("Language: ") + data->GetLanguage());
    Print(CL_Info, MvString("Analysis Actor: ") + data->GetAnalysisActor());

    MvCreateAnimResult result;
    OnCreateAnim(nullptr, groupName, anim, result);
    targetGroup = m_actor->FindAnimGroupByName(groupName);
    anim = targetGroup ? targetGroup->FindAnim(animName) : nullptr;
    if (result.succeeded && anim && anim->GetEditorOnlyData())
    {
        data = anim->GetEditorOnlyData();
        MvString audioHash;
        if (MvMD5HashFile(audioPath, audioHash))
        {
            data->SetAudioFileHash(audioHash);
            Print(CL_Info, MvString("AudioFileHash: ") + audioHash);
        }
        else
        {
            Print(CL_Warning, Format("Unable to calculate audio file hash for %s", audioPath));
        }
        const MvString textHash = FromStd(TextHash(analysisText));
        data->SetTextFileHash(textHash);
        Print(CL_Info, MvString("TextFileHash: ") + (textHash.Length() > 0 ? textHash : MvString("n/a")));
        if (!(textHash == FromStd(TextHash(transcript))))
        {
            data->SetOriginalBytesHash(MvString(kMvManualTextEntry));
        }
        else
        {
            MvString current;
            {
                Logging::MvLogSuppressor quiet;
                MvContentChecks::ComputeAnimationHash(*anim, nullptr, &current);
            }
            if (current.Length() == 0)
                Print(CL_Warning, MvString("Unable to calculate original bytes hash"));
            data->SetOriginalBytesHash(current);
            Print(CL_Info, MvString("OriginalBytesHash: ") + current);
        }
        for (const MvAnimCurve& curve : userCurves)
        {
            // In the place of the analysed curve of that name, if any.
            const int32_t index = anim->FindAnimCurve(curve.GetName());
            anim->RemoveAnimCurve(curve.GetName());
            anim->InsertAnimCurve(curve, index);
            data->SetCurveOwnedByAnalysis(curve.GetName(), false);
        }
        delete keptOriginal;
        keptOriginal = nullptr;
        releaseAudio();
        if (m_commands)
            m_commands->FlushUndoRedo();
        SetModified(true);
        const size_t slash = fullPath.rfind('/');
        m_host->SetLastAudioFolder(FromStd(slash == std::string::npos ? std::string() : fullPath.substr(0, slash)));
        return finish("success", true);
    }
    // The failed animation goes, and with it its use of the audio.
    audioCache->Release(audioId);
    if (anim)
        OnDeleteAnim(nullptr, groupName, animName);
    restore();
    const std::string failure = "failure (" + ToStd(result.message) + ")";
    m_lastAnalyzeResult = FromStd(failure);
    Print(CL_Info, Format("AnalyzeFile: [END] -> %s", m_lastAnalyzeResult));
    return false;
}

bool MvStudioSession::AnalyzeDirectory(const MvString& folder, const MvAnalyzeDirectoryOptions& options)
{
    Print(CL_Info, MvString("AnalyzeDirectory: [BEGIN]"));
    auto finish = [&](bool value) {
        ++m_batchNumber;
        Print(CL_Info, Format("AnalyzeDirectory: [END] -> %s", MvString(value ? "success" : "failure")));
        return value;
    };
    m_host->SetBatchMode(true);
    Print(CL_Info, MvString("Building file list for directory: ") + folder + "...");

    MvArray<MvString> extensions;
    for (const MvString& extension : MvAudioFileGetSupportedExtensions())
        if (extensions.Find(extension) < 0)
            extensions.PushBack(extension);
    const MvArray<MvString> files = MvListAudioFiles(folder, extensions, options.recurse);
    if (options.noText && options.skipIfMissingText)
        Print(CL_Warning, MvString("Analysis: both -notext and -skipifmissingtext were specified... no animations "
                                   "will be created with this combination."));

    MvStudioAnalysisConfigCache cache(m_host->GetAnalysisConfigNames());
    for (const MvString& file : files)
    {
        MvStudioAnalysisConfig config;
        cache.Derive(file, config);
    }
    Print(CL_Info, MvString("Working..."));

    // The parent of the analysed folder: derived groups start with the
    // analysed folder's own name.
    std::string base;
    {
        std::error_code error;
        std::string absolute = std::filesystem::absolute(ToStd(folder), error).lexically_normal().string();
        while (!absolute.empty() && (absolute.back() == ' ' || absolute.back() == '/'))
            absolute.pop_back();
        const size_t slash = absolute.rfind('/');
        base = slash == std::string::npos ? std::string() : absolute.substr(0, slash);
    }

    // Closes the progress dialog on every exit.
    struct Progress
    {
        MvSessionHost& host;
        ~Progress() { host.CloseProgress(); }
    } progress{*m_host};
    const bool gui = m_host->HasMainWindow();
    m_host->OpenProgress(MvString("Batch processing..."));
    if (!gui)
        m_host->SetProgressMessage(MvString("Working..."));

    bool failed = false;
    const int32_t count = static_cast<int32_t>(files.Length());
    for (int32_t i = 0; i < count; ++i)
    {
        const std::string path = ToStd(files[i]);
        MvCreateAnimOptions fileOptions;
        fileOptions.group = options.group;
        if (options.group.Length() == 0)
        {
            if (base.empty())
            {
                fileOptions.group = MvString("ROOT_DIR");
            }
            else
            {
                std::string relative = path.compare(0, base.size(), base) == 0 ? path.substr(base.size()) : path;
                const size_t last = relative.rfind('/');
                relative = last == std::string::npos ? std::string() : relative.substr(0, last);
                const size_t first = relative.find('/');
                relative = first == std::string::npos ? relative : relative.substr(first + 1);
                fileOptions.group = FromStd(ToGroupSeparators(relative));
            }
        }
        std::string name = path.substr(path.rfind('/') + 1);
        if (name.rfind('.') != std::string::npos)
            name.erase(name.rfind('.'));
        fileOptions.name = FromStd(name);
        fileOptions.language = options.language;
        fileOptions.analysisActor = options.analysisActor;
        fileOptions.textEncodingHint = options.textEncodingHint;
        fileOptions.overwriteEdits = options.overwriteEdits;
        fileOptions.modifiedSourceFilesOnly = options.modifiedSourceFilesOnly;
        fileOptions.skipIfMissingText = options.skipIfMissingText;
        fileOptions.keepUserCurves = options.keepUserCurves;
        const MvWString text = options.noText ? MvWString() : MvWString(kMvUseTxtFile);
        if (gui)
        {
            char counter[48];
            std::snprintf(counter, sizeof counter, "\" [%d/%d]", i + 1, count);
            m_host->SetProgressMessage(MvString("Processing animation \"") + fileOptions.name + "\" in group \"" +
                                       fileOptions.group + counter);
            m_host->ProcessEvents();
        }
        if (!AnalyzeFile(files[i], text, fileOptions, &cache, m_batchNumber))
        {
            m_host->SetBatchMode(false);
            if (!options.ignoreErrors)
            {
                Print(CL_Error, Format("Could not analyze file %s! Check the Studio log file on disk for detailed "
                                       "error information.",
                                       files[i]));
                return finish(false);
            }
            failed = true;
            Print(CL_Error, Format("Ignoring: Could not analyze file %s! Check the Studio log file on disk for "
                                   "detailed error information.",
                                   files[i]));
            m_host->SetBatchMode(true);
        }
        bool cancelled = m_host->ProcessEvents();
        m_host->SetProgress(static_cast<float>(i + 1) / static_cast<float>(count));
        cancelled = m_host->ProcessEvents() || cancelled;
        if (cancelled)
            break;
    }
    m_host->SetProgress(1.0f);
    m_host->SetBatchMode(false);
    if (failed)
        MvVM::PrintWarning(MvString("Some files failed but -ignoreerrors was used; check the Studio log file on disk "
                                    "for detailed error information."),
                           true);
    else
        MvVM::PrintInfo(MvString("Completed batch analysis."), true);
    m_host->SetLastAudioFolder(folder);
    return finish(true);
}

MV_NAMESPACE_END
