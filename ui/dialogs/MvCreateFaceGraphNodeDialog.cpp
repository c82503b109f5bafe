/*
 * Builds the window around the model: two property sheets above a button row, both showing one
 * node that already exists. Initialize stores the inputs and makes the model, Create builds the
 * controls and then feeds the sheets, and the handlers run the model before End closes the window.
 * The buttons, Escape and the close box lead to the same model, whose finished flag lets only the
 * first ending act.
 */
#include "ui/dialogs/MvCreateFaceGraphNodeDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "ui/widgets/facegraphpanels/MvLinkPropertySheetModel.h"
#include "ui/widgets/facegraphpanels/MvNodeLinkPropertiesWidget.h"
#include "ui/widgets/facegraphpanels/MvNodePropertiesWidget.h"

MV_NAMESPACE_BEGIN

void MvCreateFaceGraphNodeDialog::Initialize(MvActor* actor, MvFaceGraphNode* node, MvWidgetMediator* mediator,
                                             MvCommandExecutor* commands)
{
    m_actor = actor;
    m_node = node;
    m_mediator = mediator;
    m_commands = commands;
    // The model gets the name as a string, so a later cancel can name the node without reading
    // m_node again.
    m_model = std::make_unique<MvCreateNodeModel>(actor != nullptr, node ? node->GetNameAsCstr() : std::string(),
                                                  commands);
}

bool MvCreateFaceGraphNodeDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title,
                                         const wxPoint& position, const wxSize& size, long style)
{
    // Create without Initialize still gets a model, one with no actor and an empty name, so both
    // handlers have something to call and Cancel sends nothing.
    if (!m_model)
        Initialize(nullptr, nullptr, nullptr, nullptr);
    if (!wxDialog::Create(parent, id, title, position, size, style))
        return false;
    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_nodeSheet = new MvNodePropertiesWidget(this, m_mediator, wxID_ANY, wxDefaultPosition, wxSize(400, 300),
                                             wxWANTS_CHARS);
    row->Add(m_nodeSheet, 1, wxEXPAND | wxTOP | wxBOTTOM | wxLEFT, 5);
    m_linkSheet = new MvNodeLinkPropertiesWidget(this, MvLinkPropertySheetModel::Outputs, m_mediator, wxID_ANY,
                                                 wxDefaultPosition, wxSize(400, 300), wxWANTS_CHARS);
    row->Add(m_linkSheet, 1, wxEXPAND | wxTOP | wxBOTTOM | wxRIGHT, 5);
    main->Add(row, 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, kCreateId, "Create"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new wxButton(this, kCancelId, "Cancel"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    main->Add(buttons, 0, wxALIGN_RIGHT);
    SetSizerAndFit(main);
    // The fitted size becomes the smallest one the user can drag to.
    SetMinSize(GetSize());
    CentreOnParent();

    // The sheets show the new node as if the session had just selected it.
    m_nodeSheet->SetCommands(m_commands);
    m_linkSheet->SetCommands(m_commands);
    MvArray<MvName> selected;
    if (m_node)
        selected.PushBack(m_node->GetName());
    // Each sheet gets the actor before the selection that names a node in it. With no node the
    // selection is sent empty.
    for (MvWidget* sheet : std::initializer_list<MvWidget*>{m_nodeSheet, m_linkSheet})
    {
        sheet->OnActorChanged(nullptr, m_actor);
        sheet->OnFaceGraphNodeSelChanged(nullptr, selected, true);
    }
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCreate(); }, kCreateId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, kCancelId);
    // The toolkit's Escape looks for a wxID_CANCEL button.
    SetEscapeId(kCancelId);
    // The event is not skipped, so the toolkit's own close handling does not run and the model is
    // told of the cancel before the window goes.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
    return true;
}

void MvCreateFaceGraphNodeDialog::OnCreate()
{
    if (m_nodeSheet && m_nodeSheet->IsCellEditControlEnabled())
    {
        m_nodeSheet->SaveEditControlValue();
        m_nodeSheet->DisableCellEditControl();
    }
    m_model->Create();
    End(wxID_OK);
}

void MvCreateFaceGraphNodeDialog::OnCancel()
{
    m_model->Cancel();
    End(wxID_CANCEL);
}

// EndModal is valid only while the modal loop runs. A modeless dialog is hidden, not destroyed,
// and keeps the code for GetReturnCode.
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
