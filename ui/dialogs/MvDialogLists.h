#pragma once
// The toolkit side of the dialogs' lists and choices: refills between
// freeze and thaw (one repaint each), the selected texts in list order,
// and a report list's single column as wide as the dialog.

#include <string>
#include <vector>

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

void MvFillReportList(wxListCtrl& list, const wxString& header, int width, const std::vector<std::string>& items);
std::vector<std::string> MvSelectedReportTexts(const wxListCtrl& list);
std::vector<std::string> MvReportTexts(const wxListCtrl& list);
void MvFillChoice(wxChoice& choice, const std::vector<std::string>& entries);
std::string MvChoiceText(const wxChoice& choice);
// Selects the first entry equal to the name ignoring case; false (no selection) when none is.
bool MvSelectChoiceIgnoringCase(wxChoice& choice, const std::string& name);
void MvFillListBox(wxListBox& list, const std::vector<std::string>& items);

MV_NAMESPACE_END
