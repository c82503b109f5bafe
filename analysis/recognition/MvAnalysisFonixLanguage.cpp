/*
 * Turns an analysis language id into the speech model's base name, the dictionary name and the
 * archive names of the model's files. One constant table holds the rows; the other two lookups go
 * through MvAnalysisFonixFindLanguage, so an id without a row yields an empty name or false. Only
 * text is produced here, and the archive is not opened.
 */
#include "analysis/recognition/MvAnalysisFonixLanguage.h"

#include "analysis/records/MvAnalysisLog.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr MvAnalysisFonixLanguage kLanguages[kMvAnalysisNumLanguages] = {
    {MALI_USEnglish, u"usgp16FN3108", u"USEnglish.pdc"}, {MALI_UKEnglish, u"brgp16FN3110", u"UKEnglish.pdc"},
    {MALI_French, u"frgp16FN3077", u"French.pdc"},       {MALI_German, u"degp16FN3108", u"German.pdc"},
    {MALI_Italian, u"itgp16FN3078", u"Italian.pdc"},     {MALI_Spanish, u"esgp16FN3069", u"Spanish.pdc"},
    {MALI_Korean, u"kogp16FN3062", u"Korean.pdc"},       {MALI_Japanese, u"jagp16FN3104", u"Japanese.pdc"}};

void CopyText(char16_t* destination, const char16_t* text, int32_t length)
{
    int32_t i = 0;
    // Stops one short of length to leave room for the NUL: with length 4, "French.pdc" becomes
    // "Fre". Length must be at least 1, which the caller checks.
    for (; i < length - 1 && text[i]; ++i)
        destination[i] = text[i];
    destination[i] = u'\0';
}

}  // namespace

// Callers walk this list to the null, so it must stay last.
const char* const kMvAcousticModelFiles[] = {"feat.params", "mdef",      "means",     "noisedict",
                                             "sendump",     "transition_matrices", "variances", nullptr};

const MvAnalysisFonixLanguage* MvAnalysisFonixFindLanguage(int32_t languageId)
{
    for (const MvAnalysisFonixLanguage& language : kLanguages)
        if (language.id == languageId)
            return &language;
    // A hit points into the constant table, so it stays valid for the whole run and is never
    // freed.
    return nullptr;
}

MvString MvAnalysisFonixModelFileName(int32_t languageId, const char* file)
{
    const MvAnalysisFonixLanguage* language = MvAnalysisFonixFindLanguage(languageId);
    if (!language)
        return MvString();
    // For German and "mdef" this gives "degp16FN3108.psi/mdef".
    return MvString(language->neuralNetName) + kMvModelSuffix + "/" + file;
}

bool MvAnalysisFonixGetLanguageInfo(int32_t languageId, int32_t sampleRate, int32_t length,
                                    char16_t* languageString, char16_t* neuralNetString,
                                    char16_t* dictionaryString)
{
    if (!languageString || !neuralNetString || !dictionaryString || languageId == MALI_None || length < 1)
        return false;
    const MvAnalysisFonixLanguage* language = MvAnalysisFonixFindLanguage(languageId);
    if (!language)
        return false;
    CopyText(languageString, MvAnalysisLanguageNameFromId(languageId), length);
    CopyText(dictionaryString, language->dictionaryName, length);
    // The language and dictionary names are already copied here, so a wrong rate returns false
    // with those two filled and neuralNetString untouched.
    if (sampleRate != 16000)
    {
        MvAnalysisLogError(u"Invalid sample rate passed to MvAnalysisFonixGetLanguageInfo (must be 16000)!");
        return false;
    }
    CopyText(neuralNetString, language->neuralNetName, length);
    return true;
}

MV_NAMESPACE_END
