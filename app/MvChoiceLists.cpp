/*
 * Builds the choice lists by clearing the caller's vector, adding the entries and returning the
 * one to select beside it. The full encoding list serves as the filter for the detected ones, and
 * the short actor overload takes the folders from the application and the preferred actor from the
 * session before calling the long one. The two checks build their lists afresh on each call, so an
 * actor check walks the folders again and can raise the message box.
 */
#include "app/MvChoiceLists.h"

#include <algorithm>

#include "analysis/pipeline/MvAnalysisEntryPoints.h"
#include "app/MvAnalysisActorNames.h"
#include "app/MvMessageBox.h"
#include "app/MvStudioApp.h"
#include "app/MvStudioOptions.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

namespace
{

constexpr const char* kNoActorsMessage =
    "Could not find any built-in analysis actors in the installation directory. Reinstall the application to fix "
    "the problem.";

// Texts of different length compare unequal through the four-iterator equal. The casts are needed
// because tolower is undefined for a negative char.
bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) ==
                                                  std::tolower(static_cast<unsigned char>(y)); });
}

void PlaceFirstIf(bool first, const std::string& name, std::vector<std::string>& names)
{
    // A match goes in front of all earlier entries, so when two files match, the later one ends up
    // first.
    if (first)
        names.insert(names.begin(), name);
    else
        names.push_back(name);
}

}  // namespace

void MvGetTextEncodingNames(std::vector<std::string>& names, std::string& defaultName)
{
    names.clear();
    names.emplace_back(kMvAutodetectEncoding);
    MvArray<MvString> encodings;
    MvAnalysisGetSupportedTextEncodings(encodings);
    for (uint32_t i = 0; i < encodings.Length(); ++i)
        names.emplace_back(encodings[i].GetData());
    defaultName = MvStudioOptions::GetDefaultTextEncodingHint();
}

void MvGetDetectedTextEncodingNames(const std::vector<std::string>& candidates, std::vector<std::string>& names,
                                    std::string& defaultName)
{
    std::vector<std::string> known;
    std::string hint;
    MvGetTextEncodingNames(known, hint);
    names.clear();
    names.emplace_back(kMvAutodetectEncoding);
    for (const std::string& candidate : candidates)
        if (std::find(known.begin(), known.end(), candidate) != known.end())
            names.push_back(candidate);
    // An option naming an encoding that was not detected has no entry to select, so "Autodetect"
    // takes its place.
    defaultName = std::find(names.begin(), names.end(), hint) != names.end() ? hint : kMvAutodetectEncoding;
}

void MvGetAnalysisActorNames(const std::vector<std::string>& folders, const std::string& toSelect,
                             std::vector<std::string>& names, std::string& selected)
{
    selected.clear();
    names.clear();
    const MvArray<MvString> files = MvFindAnalysisActorNames(folders);
    for (uint32_t i = 0; i < files.Length(); ++i)
        PlaceFirstIf(SameIgnoringCase(files[i].GetData(), toSelect), files[i].GetData(), names);
    PlaceFirstIf(toSelect == kMvEventsOnlyActor, kMvEventsOnlyActor, names);
    PlaceFirstIf(toSelect == kMvNoAnalysisActor, kMvNoAnalysisActor, names);
    // The list is never empty here, as the two fixed entries are always added. If toSelect matches
    // nothing, this is the first file found, or "<Events Only>" when there are no files.
    selected = names.front();
    if (files.Length() == 0)
        MvMessageBox(kNoActorsMessage, "Analysis Actor Error", MBS_OK);
}

void MvGetAnalysisActorNames(std::vector<std::string>& names, std::string& selected)
{
    MvString toSelect;
    MvSessionProxy::GetDefaultAnalysisActor(toSelect);
    MvGetAnalysisActorNames(MvStudioApp::GetAnalysisActorDirectories(), toSelect.GetData(), names, selected);
}

bool MvIsKnownAnalysisActor(const std::string& name)
{
    std::vector<std::string> names;
    std::string selected;
    MvGetAnalysisActorNames(names, selected);
    // This comparison is case-sensitive, unlike the one that puts the session's actor first.
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool MvIsSupportedAnalysisLanguage(const std::string& name)
{
    MvArray<MvLanguageInfo> languages;
    if (!MvSessionProxy::QueryLanguageInfo(languages))
        return false;
    for (uint32_t i = 0; i < languages.Length(); ++i)
        if (name == languages[i].name.GetData())
            return true;
    return false;
}

MV_NAMESPACE_END
