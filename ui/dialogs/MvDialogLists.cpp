/*
 * Moves texts between wx controls and UTF-8 strings and sets the enabled state of controls. The
 * fill functions replace the whole contents and drop the selection, so the caller selects again
 * afterwards; the readers return what the control holds at that moment, in its current order.
 */
#include "ui/dialogs/MvDialogLists.h"

#include <wx/window.h>

#include "ui/dialogs/MvDialogText.h"

MV_NAMESPACE_BEGIN

void MvFillReportList(wxListCtrl& list, const wxString& header, int width, const std::vector<std::string>& items)
{
    list.Freeze();
    list.ClearAll();
    // ClearAll removes the columns too, so the column is made anew on every refill.
    list.InsertColumn(0, header, wxLIST_FORMAT_LEFT, width);
    long row = 0;
    for (const std::string& item : items)
        list.InsertItem(row++, MvToDialogText(item));
    list.Thaw();
}

std::vector<std::string> MvSelectedReportTexts(const wxListCtrl& list)
{
    std::vector<std::string> texts;
    // Starting at -1 makes the search include row 0.
    for (long item = list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); item != -1;
         item = list.GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        texts.push_back(MvFromDialogText(list.GetItemText(item)));
    return texts;
}

std::vector<std::string> MvReportTexts(const wxListCtrl& list)
{
    std::vector<std::string> texts;
    for (long item = 0; item < list.GetItemCount(); ++item)
        texts.push_back(MvFromDialogText(list.GetItemText(item)));
    return texts;
}

void MvFillChoice(wxChoice& choice, const std::vector<std::string>& entries)
{
    choice.Freeze();
    choice.Clear();
    for (const std::string& entry : entries)
        choice.Append(MvToDialogText(entry));
    choice.Thaw();
}

std::string MvChoiceText(const wxChoice& choice)
{
    const int selected = choice.GetSelection();
    return selected == wxNOT_FOUND ? std::string() : MvFromDialogText(choice.GetString(static_cast<unsigned>(selected)));
}

bool MvSelectChoiceIgnoringCase(wxChoice& choice, const std::string& name)
{
    const int found = choice.FindString(MvToDialogText(name), false);
    // wxNOT_FOUND is -1, which clears the selection when passed to SetSelection.
    choice.SetSelection(found);
    return found != wxNOT_FOUND;
}

void MvFillListBox(wxListBox& list, const std::vector<std::string>& items)
{
    list.Freeze();
    list.Clear();
    wxArrayString texts;
    texts.reserve(items.size());
    for (const std::string& item : items)
        texts.Add(MvToDialogText(item));
    if (!texts.empty())
        list.Append(texts);
    list.Thaw();
}

void MvEnableKeepingFocus(wxWindow& dialog, const std::vector<std::pair<wxWindow*, bool>>& states,
                          wxWindow& fallback)
{
    bool wentOff = false;
    for (const auto& [control, on] : states)
    {
        if (!control)
            continue;
        // The old state is read before Enable changes it; a control that was already off does not
        // count.
        wentOff |= control->IsEnabled() && !on;
        control->Enable(on);
    }
    if (!wentOff || !dialog.IsShown() || !fallback.IsEnabled())
        return;
    // Focus on an enabled control of this dialog stays there; focus in another window, on a
    // disabled control or nowhere moves to the fallback.
    const wxWindow* focus = wxWindow::FindFocus();
    if (focus && focus->IsEnabled() && wxGetTopLevelParent(const_cast<wxWindow*>(focus)) == &dialog)
        return;
    fallback.SetFocus();
}

MV_NAMESPACE_END
