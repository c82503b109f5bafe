#include "ui/dialogs/MvCreateFaceGraphNodeDialog.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "ui/dialogs/MvDialogText.h"
#include "ui/dialogs/MvLinkFnEditModel.h"

MV_NAMESPACE_BEGIN

namespace {

const char* InputOperation(int32_t operation)
{
    switch (operation)
    {
    case MvFaceGraphNode::IO_Sum: return "sum";
    case MvFaceGraphNode::IO_Multiply: return "mul";
    case MvFaceGraphNode::IO_Max: return "max";
    case MvFaceGraphNode::IO_Min: return "min";
    default: return "?";
    }
}

void AddRow(wxListCtrl& list, const std::string& first, const std::string& second)
{
    const long row = list.InsertItem(list.GetItemCount(), MvToDialogText(first));
    list.SetItem(row, 1, MvToDialogText(second));
}

}  // namespace

void MvCreateFaceGraphNodeDialog::Initialize(MvActor* actor, MvFaceGraphNode* node, MvWidgetMediator*,
                                             MvCommandExecutor* commands)
{
    m_actor = actor;
    m_node = node;
    m_model = std::make_unique<MvCreateNodeModel>(actor != nullptr, node ? node->GetNameAsCstr() : std::string(),
                                                  commands);
}

bool MvCreateFaceGraphNodeDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title,
                                         const wxPoint& position, const wxSize& size, long style)
{
    if (!m_model)
        Initialize(nullptr, nullptr, nullptr, nullptr);
    if (!wxDialog::Create(parent, id, title, position, size, style))
        return false;
    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_properties = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(400, 300), wxLC_REPORT | wxLC_SINGLE_SEL);
    m_properties->InsertColumn(0, "Property", wxLIST_FORMAT_LEFT, 150);
    m_properties->InsertColumn(1, "Value", wxLIST_FORMAT_LEFT, 240);
    row->Add(m_properties, 1, wxEXPAND | wxTOP | wxBOTTOM | wxLEFT, 5);
    m_links = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(400, 300), wxLC_REPORT | wxLC_SINGLE_SEL);
    m_links->InsertColumn(0, "Output To", wxLIST_FORMAT_LEFT, 200);
    m_links->InsertColumn(1, "Link Function", wxLIST_FORMAT_LEFT, 190);
    row->Add(m_links, 1, wxEXPAND | wxTOP | wxBOTTOM | wxRIGHT, 5);
    main->Add(row, 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, kCreateId, "Create"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new wxButton(this, kCancelId, "Cancel"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    main->Add(buttons, 0, wxALIGN_RIGHT);
    SetSizerAndFit(main);
    SetMinSize(GetSize());
    CentreOnParent();
    Fill();
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCreate(); }, kCreateId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, kCancelId);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
    return true;
}

void MvCreateFaceGraphNodeDialog::Fill()
{
    if (!m_node)
        return;
    m_properties->Freeze();
    AddRow(*m_properties, "Name", m_node->GetNameAsCstr());
    AddRow(*m_properties, "Type", m_node->GetClassDesc()->GetName().GetAsCstr());
    AddRow(*m_properties, "Min", MvLinkFnEditModel::FormatValue(m_node->GetMin()));
    AddRow(*m_properties, "Max", MvLinkFnEditModel::FormatValue(m_node->GetMax()));
    AddRow(*m_properties, "Input Operation", InputOperation(m_node->GetInputOperation()));
    m_properties->Thaw();
    m_links->Freeze();
    for (uint32_t i = 0; i < m_node->GetNumOutputNodes(); ++i)
    {
        const MvFaceGraphNode* output = m_node->GetOutputNode(i);
        std::string function;
        for (uint32_t l = 0; l < output->GetNumInputLinks(); ++l)
            if (output->GetInputLink(l).GetSourceName() == m_node->GetName())
                function = output->GetInputLink(l).GetLinkFnName().GetAsCstr();
        AddRow(*m_links, output->GetNameAsCstr(), function);
    }
    m_links->Thaw();
}

void MvCreateFaceGraphNodeDialog::OnCreate()
{
    m_model->Create();
    End(wxID_OK);
}

void MvCreateFaceGraphNodeDialog::OnCancel()
{
    m_model->Cancel();
    End(wxID_CANCEL);
}

void MvCreateFaceGraphNodeDialog::End(int code)
{
    if (IsModal())
        EndModal(code);
    else
    {
        SetReturnCode(code);
        Hide();
    }
}

MV_NAMESPACE_END
