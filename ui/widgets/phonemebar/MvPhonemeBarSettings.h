#pragma once
// The phoneme bar's settings in the settings file, group /PhonemeWidget:
// rows 1 to 15 of the colour table as "R G B" under their names, and the
// three display flags. Row 0 is neither read nor written; a missing key
// gives the row's default colour or the flag's default, a value that is
// not three numbers gives black.

#include "ui/widgets/phonemebar/MvPhonemeBarDisplayFlags.h"
#include "ui/widgets/phonemebar/MvPhonemeColourTable.h"

class wxConfigBase;

MV_NAMESPACE_BEGIN

void MvReadPhonemeBarSettings(wxConfigBase& config, MvPhonemeColourTable& table, MvPhonemeBarDisplayFlags& flags);
void MvWritePhonemeBarSettings(wxConfigBase& config, const MvPhonemeColourTable& table,
                               const MvPhonemeBarDisplayFlags& flags);

MV_NAMESPACE_END
