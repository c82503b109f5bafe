#include "app/MvWxPromptToolkit.h"

#include <wx/app.h>
#include <wx/choicdlg.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>
#include <wx/utils.h>

#include "app/MvMessageBox.h"

MV_NAMESPACE_BEGIN

namespace {

// The choice dialogs' fixed size.
constexpr int kChoiceWidth = 200;
constexpr int kChoiceHeight = 150;

wxString Wide(const std::string& text)
{
    wxString wide(text.c_str(), wxConvLibc);
    if (wide.empty() && !text.empty())
        wide = wxString::FromUTF8(text.c_str());
    return wide;
}

std::string Narrow(const wxString& text)
{
    const wxCharBuffer narrow = text.mb_str(wxConvLibc);
    if (narrow.length() == 0 && !text.empty())
        return std::string(text.utf8_str());
    return std::string(narrow.data(), narrow.length());
}

wxArrayString WideList(const std::vector<std::string>& list)
{
    wxArrayString wide;
    for (const std::string& item : list)
        wide.Add(Wide(item));
    return wide;
}

}  // namespace

MvPromptToolkit* MvGetWindowedPromptToolkit()
{
    // A console application of the toolkit has no windows to show (asked
    // as the console base class: wxTheApp would cast it to a GUI one).
    const wxAppConsole* app = wxAppConsole::GetInstance();
    if (!app || !app->IsGUI() || wxGetDisplayInfo().type == wxDisplayNone)
        return nullptr;
    static MvWxPromptToolkit toolkit;  // holds no state
    return &toolkit;
}

int32_t MvWxPromptToolkit::MessageBox(const std::string& message, const std::string& caption, int32_t style, int x,
                                      int y)
{
    return wxMessageBox(Wide(message), Wide(caption), style, nullptr, x, y);
}

std::string MvWxPromptToolkit::GetText(const std::string& message, const std::string& caption,
                                       const std::string& defaultValue, int x, int y, bool centre, bool password)
{
    if (password)
        return Narrow(wxGetPasswordFromUser(Wide(message), Wide(caption), Wide(defaultValue), nullptr, x, y, centre));
    return Narrow(wxGetTextFromUser(Wide(message), Wide(caption), Wide(defaultValue), nullptr, x, y, centre));
}

std::string MvWxPromptToolkit::DirSelector(const std::string& message, const std::string& defaultPath, int32_t style,
                                           int x, int y)
{
    return Narrow(wxDirSelector(Wide(message), Wide(defaultPath), style, wxPoint(x, y), nullptr));
}

std::string MvWxPromptToolkit::FileSelector(const std::string& message, const std::string& defaultPath,
                                            const std::string& defaultFile, const std::string& defaultExtension,
                                            const std::string& wildcard, int32_t flags, int x, int y)
{
    return Narrow(wxFileSelector(Wide(message), Wide(defaultPath), Wide(defaultFile), Wide(defaultExtension),
                                 Wide(wildcard), flags, nullptr, x, y));
}

std::string MvWxPromptToolkit::GetSingleChoice(const std::string& message, const std::string& caption,
                                               const std::vector<std::string>& choices)
{
    // The toolkit's own dialog lays a short list out at the list's best
    // height, below what GTK 3 needs for its scroll bar (a critical error
    // at each show), so the list gets the size the toolkit's call ignores.
    wxSingleChoiceDialog dialog(nullptr, Wide(message), Wide(caption), WideList(choices));
    for (wxWindow* child : dialog.GetChildren())
        if (auto* list = dynamic_cast<wxListBox*>(child))
            list->SetMinSize(wxSize(kChoiceWidth, kChoiceHeight));
    dialog.Fit();
    dialog.Centre();
    return dialog.ShowModal() == wxID_OK ? Narrow(dialog.GetStringSelection()) : std::string();
}

int MvWxPromptToolkit::GetMultipleChoices(std::vector<int>& selections, const std::string& message,
                                          const std::string& caption, const std::vector<std::string>& choices)
{
    wxArrayInt ticked;
    const int count = wxGetSelectedChoices(ticked, Wide(message), Wide(caption), WideList(choices), nullptr,
                                           wxDefaultCoord, wxDefaultCoord, true, kChoiceWidth, kChoiceHeight);
    selections.assign(ticked.begin(), ticked.end());
    return count;
}

std::string MvWxPromptToolkit::FileDialog(const std::string& title, const std::string& folder,
                                          const std::string& wildcard)
{
    wxFileDialog dialog(nullptr, Wide(title), Wide(folder), wxString(), Wide(wildcard), wxFD_OPEN);
    return dialog.ShowModal() == wxID_OK ? Narrow(dialog.GetPath()) : std::string();
}

std::string MvWxPromptToolkit::DirDialog(const std::string& title, const std::string& folder, int32_t style)
{
    wxDirDialog dialog(nullptr, Wide(title), Wide(folder), style);
    return dialog.ShowModal() == wxID_OK ? Narrow(dialog.GetPath()) : std::string();
}

void MvWxPromptToolkit::Bell()
{
    wxBell();
}

MV_NAMESPACE_END
