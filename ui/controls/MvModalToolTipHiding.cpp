#include "ui/controls/MvModalToolTipHiding.h"

#include <cstring>

#include <wx/dialog.h>

MV_NAMESPACE_BEGIN

namespace {

// The few calls of the toolkit's own GTK libraries this needs.
extern "C" {
struct MvGList
{
    void* data;
    MvGList* next;
    MvGList* prev;
};
MvGList* gtk_window_list_toplevels();
void g_list_free(MvGList* list);
const char* g_type_name_from_instance(void* instance);
int gtk_widget_get_visible(void* widget);
void gtk_widget_hide(void* widget);
void* gtk_window_get_transient_for(void* window);
void* g_object_get_data(void* object, const char* key);
void g_object_set_data(void* object, const char* key, void* data);
unsigned long g_signal_connect_data(void* instance, const char* signal, void (*handler)(), void* data,
                                    void (*destroy)(), int flags);
}

constexpr const char* kWatched = "mv-modal-tooltip-watch";
constexpr int kConnectAfter = 1;

MvModalToolTipHiding* g_installed = nullptr;

bool IsToolTipWindow(void* window)
{
    const char* type = g_type_name_from_instance(window);
    return type && std::strcmp(type, "GtkTooltipWindow") == 0;
}

// A tooltip shown while a modal dialog is open goes again at once unless
// it is the dialog's own.
void OnToolTipShown(void*, void*)
{
    if (g_installed && g_installed->IsModalOpen())
        g_installed->HideBlockedToolTips();
}

}  // namespace

MvModalToolTipHiding::~MvModalToolTipHiding()
{
    Remove();
}

void MvModalToolTipHiding::Install()
{
    if (m_installed)
        return;
    Register();
    g_installed = this;
    m_installed = true;
}

void MvModalToolTipHiding::Remove()
{
    if (!m_installed)
        return;
    Unregister();
    if (g_installed == this)
        g_installed = nullptr;
    m_installed = false;
    m_modal.clear();
}

int MvModalToolTipHiding::HideBlockedToolTips()
{
    int hidden = 0;
    MvGList* toplevels = gtk_window_list_toplevels();
    for (MvGList* each = toplevels; each; each = each->next)
    {
        void* window = each->data;
        if (!window || !IsToolTipWindow(window))
            continue;
        // The toolkit keeps one tooltip window per display and reuses it.
        if (!g_object_get_data(window, kWatched))
        {
            g_object_set_data(window, kWatched, window);
            g_signal_connect_data(window, "map", reinterpret_cast<void (*)()>(&OnToolTipShown), nullptr, nullptr,
                                  kConnectAfter);
        }
        if (m_modal.empty() || !gtk_widget_get_visible(window))
            continue;
        // A native box has no window yet when it is announced: then every
        // tooltip goes.
        void* modal = m_modal.back() ? m_modal.back()->GetHandle() : nullptr;
        if (!modal || gtk_window_get_transient_for(window) != modal)
        {
            gtk_widget_hide(window);
            ++hidden;
        }
    }
    g_list_free(toplevels);
    return hidden;
}

int MvModalToolTipHiding::Enter(wxDialog* dialog)
{
    m_modal.push_back(dialog);
    HideBlockedToolTips();
    return wxID_NONE;
}

void MvModalToolTipHiding::Exit(wxDialog*)
{
    if (!m_modal.empty())
        m_modal.pop_back();
}

MV_NAMESPACE_END
