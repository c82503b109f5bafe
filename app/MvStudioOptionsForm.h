#pragma once
// What the options dialog shows and applies, as plain values: the form is
// filled from the options and two console variables, edited, and applied
// back (in memory; the settings file is written at close). The dialog only
// binds its controls to it.

#include <array>
#include <string>
#include <vector>

#include <wx/colour.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvStudioOptionsForm
{
    // Minimum, zero, maximum, low and high phoneme confidence, overlay,
    // widget outline: the swatch order.
    std::array<wxColour, 7> colours;
    int phoneticAlphabet = 0;  // 0 Movara, 1 SAMPA, 2 IPA
    std::vector<std::string> languages;
    int languageSelection = -1;  // -1: none
    std::vector<std::string> encodings;
    int encodingSelection = -1;
    std::string unicodeFontName;
    int audioCacheMegabytes = 100;
    int defaultFrameRate = 24;
    bool useNewCoarticulation = true;
    bool checkForUpdatesOnStartup = true;
    bool showDragAndDropAnalysisWarnings = true;
};

struct MvLanguageName
{
    std::string name;
    bool isDefault = false;
};

// The form as the options, the analysis languages (in the order given;
// the stored language, else the last default one, selected) and the
// encodings give it.
MvStudioOptionsForm MvFillStudioOptionsForm(const std::vector<MvLanguageName>& languages);
// The analysis languages the session reports (none without a session).
std::vector<MvLanguageName> MvGetAnalysisLanguageNames();

// Into the options and the two console variables. A list without a
// selection keeps the stored value (an empty one would replace it).
void MvApplyStudioOptionsForm(const MvStudioOptionsForm& form);

// The built-in defaults into the form; the two console variables are reset
// to their own defaults at once (without their callbacks), as the form
// then shows.
void MvRestoreStudioOptionsDefaults(MvStudioOptionsForm& form);

MV_NAMESPACE_END
