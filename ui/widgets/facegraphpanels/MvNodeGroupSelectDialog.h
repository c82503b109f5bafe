#pragma once
// Asks for the node group that selected nodes are added to: an existing
// group from the list, or a typed name for a new one.

#include <string>
#include <vector>

#include <wx/wx.h>

#include "runtime/core/MvNamespace.h"

class wxComboBox;

MV_NAMESPACE_BEGIN

class MvNodeGroupSelectDialog : public wxDialog
{
public:
    static constexpr const char* kTitle = "Select Node Group";
    static constexpr const char* kPrompt = "Select an existing node group, or type a name for a new one:";

    MvNodeGroupSelectDialog(wxWindow* parent, wxWindowID id, const std::vector<std::string>& groups);
    std::string GetValue() const;

private:
    wxComboBox* m_combo = nullptr;
};

MV_NAMESPACE_END
