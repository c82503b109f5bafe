/*
 * Turns one configuration file into a set of text settings, and lays several such sets over one
 * another. ParseFile checks the file, splits its decoded text into lines, and matches each
 * name:value pair to the member it fills, so a bad line costs only itself. Merge lets the later
 * set win setting by setting and records which files contributed, and Print reports the outcome.
 * An empty string stands for "not set" throughout, which is why ParseFile refuses empty values.
 */
#include "session/MvStudioAnalysisConfig.h"

#include <string>
#include <vector>
#include <unicode/unistr.h>

#include "analysis/text/MvTextDecoding.h"
#include "console/MvConsoleLog.h"
#include "console/MvVM.h"
#include "runtime/core/MvFileTrust.h"

MV_NAMESPACE_BEGIN

namespace {

bool IsTrimmed(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string TrimText(const std::string& text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsTrimmed(text[begin]))
        ++begin;
    while (end > begin && IsTrimmed(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// Changes only A to Z, whatever the locale; the bytes of multi-byte UTF-8 characters pass through
// unchanged.
std::string LowerBytes(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// An exact comparison: unlike parameter names, actor and language names must match in case.
bool Contains(const MvArray<MvString>& names, const std::string& name)
{
    for (const MvString& candidate : names)
        if (name == candidate.GetData())
            return true;
    return false;
}

// The file's text as UTF-8; empty when it cannot be read or decoded.
std::string ReadConfigText(const MvString& path)
{
    icu::UnicodeString decoded;
    if (!MvLoadTextFile(path.GetData(), MvVM::GetHooks().GetDefaultTextEncodingHint().GetData(), decoded, nullptr))
        return std::string();
    std::string utf8;
    decoded.toUTF8String(utf8);
    return utf8;
}

// The lines of the text: carriage returns as blanks, comments cut off,
// empty lines dropped.
std::vector<std::string> SplitLines(std::string text)
{
    // A Windows line end leaves a blank at the end of the line, which ParseFile trims away. A
    // carriage return alone does not end a line.
    for (char& c : text)
        if (c == '\r')
            c = ' ';
    std::vector<std::string> lines;
    size_t start = 0;
    // With start equal to the size, the last pass sees an empty piece. For "a\n" the pieces are
    // "a" and "", the second is dropped, and start becomes 3, past the size of 2.
    while (start <= text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // The first # cuts the line wherever it stands, even inside a value: "group: a#b" yields
        // the value "a".
        const size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        if (!line.empty())
            lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

bool IsSwitchValue(const std::string& lowered) { return lowered == "true" || lowered == "false"; }

}  // namespace

MvStudioAnalysisConfig* MvStudioAnalysisConfig::ParseFile(const MvString& path, const MvStudioAnalysisConfigNames& names)
{
    // A file in a shared folder above the audio may be anyone's.
    const MvFileTrust trust = MvCheckFileTrust(path.GetData());
    // Skipped without a message, since the cache tries a candidate in every folder above the audio
    // and most folders may have none.
    if (trust == MvFileTrust::Missing || trust == MvFileTrust::NotRegular)
        return nullptr;
    if (trust != MvFileTrust::Trusted)
    {
        MvConsoleWarn("Ignoring analysis config file %s: %s.", path.GetData(), MvFileTrustReason(trust));
        return nullptr;
    }

    MvConsoleMsg("Parsing analysis config file %s...", path.GetData());
    // The caller owns the returned object; when no line is valid it is deleted below.
    MvStudioAnalysisConfig* config = new MvStudioAnalysisConfig();
    int32_t count = 0;
    for (const std::string& line : SplitLines(ReadConfigText(path)))
    {
        // Only the first colon separates, so "Group: a:b" gives the name "group" and the value
        // "a:b". Without a colon the whole line counts as the name and the value stays empty,
        // which is reported as a syntax error.
        const size_t colon = line.find(':');
        // rawName keeps the spelling of the file for messages; the lowered copy is the one
        // compared, so names match in any case.
        const std::string rawName = TrimText(colon == std::string::npos ? line : line.substr(0, colon));
        const std::string name = LowerBytes(rawName);
        const std::string value = colon == std::string::npos ? std::string() : TrimText(line.substr(colon + 1));
        // Lines of blanks, which SplitLines lets through, and a lone colon end here unreported.
        if (name.empty() && value.empty())
            continue;
        if (name.empty() || value.empty())
        {
            MvConsoleError("Invalid syntax (expected name:value) in %s: %s", path.GetData(), line.c_str());
            continue;
        }
        const std::string lowered = LowerBytes(value);
        MvString* target = nullptr;
        // Values are stored with the case they were written in; only the switches replace this
        // with their lowered form.
        std::string stored = value;
        if (name == "analysisactor")
        {
            if (!Contains(names.analysisActors, value))
            {
                MvConsoleError("Invalid value for parameter %s: expected valid analysis actor file name but got %s",
                               rawName.c_str(), value.c_str());
                continue;
            }
            target = &config->analysisActor;
        }
        else if (name == "analysislanguage")
        {
            if (!Contains(names.analysisLanguages, value))
            {
                MvConsoleError("Invalid value for parameter %s: expected valid analysis langauge name but got %s",
                               rawName.c_str(), value.c_str());
                continue;
            }
            target = &config->analysisLanguage;
        }
        else if (name == "detectspeech" || name == "newcoarticulation" || name == "ignore")
        {
            if (!IsSwitchValue(lowered))
            {
                MvConsoleError("Invalid value for parameter %s: expected true or false but got %s", rawName.c_str(),
                               value.c_str());
                continue;
            }
            // Readers of a switch meet just "true" or "false": "TRUE" in the file is stored as
            // "true".
            stored = lowered;
            target = name == "detectspeech"        ? &config->detectSpeech
                     : name == "newcoarticulation" ? &config->newCoarticulation
                                                   : &config->ignore;
        }
        else if (name == "audiomin")
            target = &config->audioMin;
        else if (name == "audiomax")
            target = &config->audioMax;
        else if (name == "maxaudioduration")
            target = &config->maxAudioDuration;
        else if (name == "group")
            target = &config->group;
        else
        {
            // The audio limits and the group above are taken as plain text with no check of their
            // value; only an unknown name is refused here.
            MvConsoleError("Invalid analysis config paramter: %s", rawName.c_str());
            continue;
        }
        *target = MvString(stored.c_str());
        // Counts accepted lines, not distinct settings. A name given twice counts twice and its
        // last value stays.
        ++count;
    }
    if (count > 0)
    {
        MvConsoleMsg("Loaded analysis config paramters from %s", path.GetData());
        return config;
    }
    MvConsoleError("No valid parameters found in %s", path.GetData());
    delete config;
    return nullptr;
}

void MvStudioAnalysisConfig::Merge(const MvString& source, const MvStudioAnalysisConfig& other)
{
    bool copied = false;
    auto take = [&copied](MvString& mine, const MvString& theirs) {
        // An unset setting never erases one that is set. If the outer file gives detectspeech and
        // group and the inner one only group, the result has the outer detectspeech and the inner
        // group.
        if (theirs.Length() > 0)
        {
            mine = theirs;
            copied = true;
        }
    };
    take(analysisActor, other.analysisActor);
    take(analysisLanguage, other.analysisLanguage);
    take(detectSpeech, other.detectSpeech);
    take(newCoarticulation, other.newCoarticulation);
    take(audioMin, other.audioMin);
    take(audioMax, other.audioMax);
    take(maxAudioDuration, other.maxAudioDuration);
    take(ignore, other.ignore);
    take(group, other.group);
    // A source is listed once however many settings it gave, and it stays listed even if a later
    // merge overrides them all.
    if (copied)
        sourceFiles.PushBack(source);
}

bool MvStudioAnalysisConfig::HasSettings() const
{
    // Looks at the settings alone; sourceFiles plays no part.
    return analysisActor.Length() || analysisLanguage.Length() || detectSpeech.Length() || newCoarticulation.Length() ||
           audioMin.Length() || audioMax.Length() || maxAudioDuration.Length() || ignore.Length() || group.Length();
}

void MvStudioAnalysisConfig::Print() const
{
    if (!HasSettings())
        return;
    MvConsoleMsg("Using the following derived analysis config setting(s):");
    // The table refers to the members instead of copying them, and its order is the order of the
    // printed lines.
    const struct
    {
        const char* label;
        const MvString& value;
    } settings[] = {{"AnalysisActor", analysisActor},       {"AnalysisLanguage", analysisLanguage},
                    {"DetectSpeech", detectSpeech},         {"NewCoarticulation", newCoarticulation},
                    {"AudioMin", audioMin},                 {"AudioMax", audioMax},
                    {"MaxAudioDuration", maxAudioDuration}, {"Ignore", ignore},
                    {"Group", group}};
    for (const auto& setting : settings)
        if (setting.value.Length() > 0)
            MvConsoleMsg("%s: %s", setting.label, setting.value.GetData());
    MvConsoleMsg("These settings were derived from the following %s file(s):", kMvAnalysisConfigFileName);
    // Sources appear in merge order, so where two of them give the same setting, the later one
    // supplied the value shown.
    for (const MvString& source : sourceFiles)
        MvConsoleMsg("%s", source.GetData());
}

MV_NAMESPACE_END
