/*
 * Translates between the stored options and the plain form that is edited. Filling builds the two
 * lists first, then looks up the stored names in them, so the form holds indices where the options
 * hold names; applying turns the indices back into names. The two switches live in console
 * variables instead of the option values, so filling, applying and restoring each handle them
 * separately. FillFromValues is shared by filling and restoring, which differ in the values they
 * pass: the current ones or a default-constructed set.
 */
#include "app/MvStudioOptionsForm.h"

#include <algorithm>

#include "app/MvChoiceLists.h"
#include "app/MvStudioOptions.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "session/MvLanguageInfo.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

namespace
{

constexpr const char* kCoarticulation = "g_usenewcoarticulation";
constexpr const char* kUpdateCheck = "g_checkforupdatesonstartup";

using Colours = std::array<wxColour MvStudioOptionValues::*, 7>;
// Pairs form.colours[i] with an option member, for copying in both directions. The order must stay
// that of the form's array: index 5 is the overlay colour in both.
constexpr Colours kColourOptions = {
    &MvStudioOptionValues::minValueColour,          &MvStudioOptionValues::zeroValueColour,
    &MvStudioOptionValues::maxValueColour,          &MvStudioOptionValues::lowPhonemeConfidenceColour,
    &MvStudioOptionValues::highPhonemeConfidenceColour, &MvStudioOptionValues::overlayColour,
    &MvStudioOptionValues::focusedWidgetColour,
};

MvConsoleVariable* Variable(const char* name) { return MvVM::FindConsoleVariable(MvString(name)); }

// A variable that does not exist shows as ticked.
bool SwitchOf(const char* name)
{
    // Apply skips a missing variable, so the tick shown for it is never written anywhere.
    MvConsoleVariable* variable = Variable(name);
    return !variable || variable->GetSwitch();
}

// Gives the first match if a name occurs twice, and -1 if it is absent. In {"A", "B", "C"}, "C"
// gives 2 and "D" gives -1.
int IndexOf(const std::vector<std::string>& list, const std::string& name)
{
    const auto found = std::find(list.begin(), list.end(), name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Leaves the selection alone when the name is not listed, so a fallback chosen earlier survives.
void SelectIfListed(const std::vector<std::string>& list, const std::string& name, int& selection)
{
    const int index = IndexOf(list, name);
    if (index >= 0)
        selection = index;
}

void FillFromValues(MvStudioOptionsForm& form, const MvStudioOptionValues& values)
{
    for (size_t i = 0; i < kColourOptions.size(); ++i)
        form.colours[i] = values.*kColourOptions[i];
    form.phoneticAlphabet = values.phoneticAlphabet;
    form.unicodeFontName = values.unicodeFontName;
    form.audioCacheMegabytes = static_cast<int>(values.maxAudioCacheMegabytes);
    form.defaultFrameRate = values.defaultFrameRate;
    form.showDragAndDropAnalysisWarnings = values.showDragAndDropAnalysisWarnings;
    SelectIfListed(form.languages, values.defaultAnalysisLanguage, form.languageSelection);
    SelectIfListed(form.encodings, values.defaultTextEncodingHint, form.encodingSelection);
}

}  // namespace

std::vector<MvLanguageName> MvGetAnalysisLanguageNames()
{
    MvArray<MvLanguageInfo> records;
    MvSessionProxy::QueryLanguageInfo(records);
    std::vector<MvLanguageName> names;
    for (uint32_t i = 0; i < records.Length(); ++i)
        names.push_back({records[i].name.GetData(), records[i].isDefault});
    return names;
}

MvStudioOptionsForm MvFillStudioOptionsForm(const std::vector<MvLanguageName>& languages)
{
    MvStudioOptionsForm form;
    std::string defaultLanguage;
    for (const MvLanguageName& language : languages)
    {
        form.languages.push_back(language.name);
        // No break here, so if several languages are marked as default the last one counts.
        if (language.isDefault)
            defaultLanguage = language.name;
    }
    // The stored language, else the library's default.
    form.languageSelection = IndexOf(form.languages, MvStudioOptions::GetDefaultAnalysisLanguage());
    // With languages A and B, B the default, and C stored, the first lookup gives -1 and this one
    // gives 1. FillFromValues then looks for C again, does not find it, and leaves 1.
    if (form.languageSelection < 0)
        form.languageSelection = IndexOf(form.languages, defaultLanguage);
    std::string hint;
    MvGetTextEncodingNames(form.encodings, hint);
    form.encodingSelection = IndexOf(form.encodings, hint);
    // Has to follow both lists, which it searches for the stored names. A stored encoding that is
    // listed replaces the hint selected just above.
    FillFromValues(form, MvStudioOptions::Values());
    form.useNewCoarticulation = SwitchOf(kCoarticulation);
    form.checkForUpdatesOnStartup = SwitchOf(kUpdateCheck);
    return form;
}

void MvApplyStudioOptionsForm(const MvStudioOptionsForm& form)
{
    // A reference to the options themselves, so each assignment below takes effect at once.
    MvStudioOptionValues& values = MvStudioOptions::Values();
    for (size_t i = 0; i < kColourOptions.size(); ++i)
        values.*kColourOptions[i] = form.colours[i];
    values.phoneticAlphabet = form.phoneticAlphabet;
    // The range check covers -1 as well as an index past the end; in either case the stored name
    // stays.
    if (form.languageSelection >= 0 && form.languageSelection < static_cast<int>(form.languages.size()))
        values.defaultAnalysisLanguage = form.languages[form.languageSelection];
    if (form.encodingSelection >= 0 && form.encodingSelection < static_cast<int>(form.encodings.size()))
        values.defaultTextEncodingHint = form.encodings[form.encodingSelection];
    MvStudioOptions::SetMaxAudioCacheMegabytes(form.audioCacheMegabytes);
    values.defaultFrameRate = form.defaultFrameRate;
    values.unicodeFontName = form.unicodeFontName;
    if (MvConsoleVariable* variable = Variable(kCoarticulation))
        variable->SetInt(form.useNewCoarticulation ? 1 : 0);
    if (MvConsoleVariable* variable = Variable(kUpdateCheck))
        variable->SetInt(form.checkForUpdatesOnStartup ? 1 : 0);
    values.showDragAndDropAnalysisWarnings = form.showDragAndDropAnalysisWarnings;
    // The grid is recalculated and redrawn only after the new values are in place, and only when
    // there is a session to show.
    if (MvSessionProxy::GetSession())
    {
        MvSessionProxy::RecalculateGrid();
        MvSessionProxy::Refresh();
    }
}

void MvRestoreStudioOptionsDefaults(MvStudioOptionsForm& form)
{
    // A default-constructed set holds the built-in defaults. The stored options are not touched
    // until the form is applied.
    const MvStudioOptionValues defaults;
    FillFromValues(form, defaults);
    for (const char* name : {kCoarticulation, kUpdateCheck})
        if (MvConsoleVariable* variable = Variable(name))
            variable->ResetToDefault(false);
    // Read back after the reset, so the form shows what the variables now hold.
    form.useNewCoarticulation = SwitchOf(kCoarticulation);
    form.checkForUpdatesOnStartup = SwitchOf(kUpdateCheck);
}

MV_NAMESPACE_END
