#pragma once
// What the analysis dialogs and the options offer in their choices: the
// transcript encodings, the analysis actors and the analysis languages,
// each list with the entry to select.

#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

constexpr const char* kMvAutodetectEncoding = "Autodetect";
constexpr const char* kMvEventsOnlyActor = "<Events Only>";
constexpr const char* kMvNoAnalysisActor = "<None>";

// "Autodetect", then every encoding the transcript loader knows; the
// default is the option "/General/DefaultTextEncodingHint".
void MvGetTextEncodingNames(std::vector<std::string>& names, std::string& defaultName);

// "Autodetect", then the detected candidates the loader knows, in the
// detector's order; the default is the option when listed, else
// "Autodetect".
void MvGetDetectedTextEncodingNames(const std::vector<std::string>& candidates, std::vector<std::string>& names,
                                    std::string& defaultName);

// The actor files of the analysis-actor folders (and below) by name, the
// session's analysis actor first (ignoring case), then "<Events Only>"
// and "<None>" (first when selected). Selected is the first entry. With
// no actor file at all, a box says the installation lacks them.
void MvGetAnalysisActorNames(std::vector<std::string>& names, std::string& selected);
// The same, over given folders and actor to select.
void MvGetAnalysisActorNames(const std::vector<std::string>& folders, const std::string& toSelect,
                             std::vector<std::string>& names, std::string& selected);

bool MvIsKnownAnalysisActor(const std::string& name);
// An analysis language of exactly this name; false without a session.
bool MvIsSupportedAnalysisLanguage(const std::string& name);

MV_NAMESPACE_END
