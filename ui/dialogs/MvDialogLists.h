#pragma once
// The toolkit side of the dialogs' lists and choices: refills between
// freeze and thaw (one repaint each), the selected texts in list order,
// a report list's single column as wide as the dialog, and the buttons'
// enabled states set without losing the dialog's keyboard focus.

#include <string>
#include <utility>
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
// Enables or disables each control. The toolkit takes the focus from a
// control that goes insensitive and gives it to none, so a button that
// disabled itself (Rename, Remove once nothing is selected) left the
// dialog deaf to Escape and Return until a click: when a control went off
// and no enabled control of the dialog holds the focus, `fallback` takes
// it.
void MvEnableKeepingFocus(wxWindow& dialog, const std::vector<std::pair<wxWindow*, bool>>& states,
                          wxWindow& fallback);

MV_NAMESPACE_END
