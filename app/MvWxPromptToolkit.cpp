#include "app/MvWxPromptToolkit.h"

#include <wx/app.h>
#include <wx/choicdlg.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/textdlg.h>
#include <wx/timer.h>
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

// GTK's file chooser acts on its name entry 200 ms after the entry last
// changed (the default name set at the open, a name typed), from a timeout
// it drops only when the chooser is freed. Destroyed before that while the
// toolkit still holds a reference to it (a folder read in flight), the
// chooser meets the timeout with its views gone: critical errors. So a
// closed chooser stays, hidden, until the timeout has run.
constexpr int kChooserSettleMs = 300;

class DeferredDestroy : public wxTimer
{
public:
    explicit DeferredDestroy(wxDialog* dialog) : m_dialog(dialog) { StartOnce(kChooserSettleMs); }

    void Notify() override
    {
        m_dialog->Destroy();
        wxTheApp->ScheduleForDestruction(this);
    }

private:
    wxDialog* m_dialog;
};

// Shows a file dialog made with new; the path chosen, empty when cancelled.
std::string ShowFileDialog(wxFileDialog* dialog)
{
    const bool chosen = dialog->ShowModal() == wxID_OK;
    const wxString path = chosen ? dialog->GetPath() : wxString();
    dialog->Hide();
    new DeferredDestroy(dialog);
    return Narrow(path);
}

// A window manager may show a dialog first at a passing size of a few
// pixels (openbox does): laid out there, its list's scroll bars got
// negative sizes (a critical error). Its children wait for the room their
// sizer needs.
void LayOutOnlyWithRoom(wxDialog& dialog)
{
    dialog.Bind(wxEVT_SIZE, [&dialog](wxSizeEvent& event) {
        wxSizer* sizer = dialog.GetSizer();
        const wxSize least = sizer ? sizer->GetMinSize() : wxSize(0, 0);
        const wxSize room = dialog.GetClientSize();
        if (room.x >= least.x && room.y >= least.y)
            event.Skip();
    });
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
    // As the toolkit's wxFileSelector, with the dialog's end above.
    wxString filter = Wide(wildcard);
    const wxString extension = Wide(defaultExtension);
    if (filter.empty() && !extension.empty())
        filter = "*." + extension;
    auto* dialog = new wxFileDialog(nullptr, Wide(message), Wide(defaultPath), Wide(defaultFile), filter, flags,
                                    wxPoint(x, y));
    if (!extension.empty() && filter.find('|') != wxString::npos)
    {
        wxArrayString descriptions;
        wxArrayString patterns;
        wxParseCommonDialogsFilter(filter, descriptions, patterns);
        for (size_t n = 0; n < patterns.size(); ++n)
            if (patterns[n].Contains(extension))
            {
                dialog->SetFilterIndex(static_cast<int>(n));
                break;
            }
    }
    return ShowFileDialog(dialog);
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
    LayOutOnlyWithRoom(dialog);
    return dialog.ShowModal() == wxID_OK ? Narrow(dialog.GetStringSelection()) : std::string();
}

int MvWxPromptToolkit::GetMultipleChoices(std::vector<int>& selections, const std::string& message,
                                          const std::string& caption, const std::vector<std::string>& choices)
{
    // The toolkit's call opens with the ticks it is given.
    wxArrayInt ticked;
    for (int index : selections)
        ticked.Add(index);
    const int count = wxGetSelectedChoices(ticked, Wide(message), Wide(caption), WideList(choices), nullptr,
                                           wxDefaultCoord, wxDefaultCoord, true, kChoiceWidth, kChoiceHeight);
    selections.assign(ticked.begin(), ticked.end());
    return count;
}

std::string MvWxPromptToolkit::FileDialog(const std::string& title, const std::string& folder,
                                          const std::string& wildcard)
{
    return ShowFileDialog(new wxFileDialog(nullptr, Wide(title), Wide(folder), wxString(), Wide(wildcard), wxFD_OPEN));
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
