/*
 * Resolves a language name to the recognition data and text filter that an analysis uses. The
 * constructor marks the name as custom, native or both, and MvAnalysisSelectLanguage then uses
 * those marks to find the archive record and the pattern. MvAnalysisGetLanguageProblem runs the
 * same resolution, so its explanation agrees with what the analysis accepts.
 */
#include "analysis/pipeline/MvAnalysisLanguageContext.h"

#include "analysis/pipeline/MvAnalysisAudioPipeline.h"
#include "analysis/languages/MvLanguageManager.h"
#include "analysis/recognition/MvAnalysisFonix.h"

MV_NAMESPACE_BEGIN

MvAnalysisLanguageContext::MvAnalysisLanguageContext(int32_t id, const MvString& name)
    : languageId(id), languageName(name), isCustom(false), isNative(false)
{
    languageId = -1;
    if (MvLanguageManager* manager = MvLanguageManager::Instance())
        isCustom = manager->IsCustomLanguage(name);
    MvArray<MvAnalysisLanguageInfo> languages;
    // The merged list is searched, but its native mark comes from the archive's records, so a
    // purely custom name is found here and stays non-native.
    MvAnalysisGetLanguageInfo(languages);
    for (const MvAnalysisLanguageInfo& language : languages)
        if (language.name == name)
        {
            isNative = language.isNative;
            break;
        }
}

bool MvAnalysisSelectLanguage(MvAnalysisLanguageContext& context)
{
    MvString wanted = context.languageName;
    // A purely custom language borrows the recognition data of its base language. One that
    // overloads a native language keeps its own name here and so finds that language's data.
    if (context.isCustom && !context.isNative)
        wanted = MvLanguageManager::GetCustomLanguageBaseLanguage(context.languageName);

    bool found = false;
    for (const MvAnalysisDataArchiveLanguageInfo& record : MvAnalysisFonixReadLanguages())
    {
        const MvString name(record.languageName);
        // The archive's short names also answer to their long forms: "American English" selects
        // the record "USEnglish".
        if (name == wanted || (name == "USEnglish" && wanted == "American English") ||
            (name == "UKEnglish" && wanted == "British English"))
        {
            context.languageId = record.languageId;
            context.textFilterPattern = record.filterPattern;
            found = true;
            break;
        }
    }
    // Runs after the search so that the custom pattern replaces the one from the archive record. A
    // custom language is accepted whether or not a record was found.
    if (context.isCustom)
    {
        MvLanguageManager* manager = MvLanguageManager::Instance();
        const int32_t index = manager ? manager->FindLanguageIndex(context.languageName) : -1;
        if (index >= 0)
            context.textFilterPattern = manager->GetLanguageTextFilterPattern(index);
        return true;
    }
    return found;
}

MvString MvAnalysisGetLanguageProblem(const MvString& language)
{
    MvAnalysisLanguageContext context(-1, language);
    if (MvAnalysisSelectLanguage(context))
        return MvString();
    // Causes are tested from the broadest to the narrowest: with no data loaded, blaming the named
    // language would mislead. The texts are fragments without a full stop, because
    // MvAnalysisAnalyzeAudio sets them inside its own sentence.
    if (MvAnalysisFonixReadLanguages().Length() == 0)
        return MvString("no analysis data are loaded, so no language can analyse");
    if (language.Length() == 0)
        return MvString("no analysis language was named");
    // The languages the product knows; their recognition data come with
    // an acoustic model of their own.
    static const char* const kProductLanguages[] = {"USEnglish", "UKEnglish",        "American English",
                                                    "British English", "French",    "German",
                                                    "Spanish",   "Italian",          "Korean",
                                                    "Japanese"};
    for (const char* known : kProductLanguages)
        if (language == known)
            return MvString("no acoustic model is installed for ") + language;
    return language + " is neither an installed analysis language nor a custom language";
}

MV_NAMESPACE_END
