/*
 * Turns a list of selected names into a workspace of sliders laid out in a grid, and hands it to
 * the workspace manager under one fixed name. Curve and node selection signals both lead to the
 * same static rebuild, which starts from an empty workspace each time. Suspending cuts just the
 * curve connection, so node selections still rebuild. Positions and sizes are fractions of the
 * workspace, where 1.0 is its full width or height.
 */
#include "workspace/MvAutoWorkspaceModule.h"

#include <algorithm>
#include <cmath>

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"
#include "workspace/MvWorkspaceManager.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr int32_t kMarginPercent = 2;
constexpr int32_t kNamesPerColumn = 20;

bool HasNoSlider(const MvFaceGraphNode& node)
{
    const MvClass* kind = node.GetClassDesc();
    return kind->IsExactly(MvCurrentTimeNode::StaticClass()) || kind->IsExactly(MvDeltaNode::StaticClass());
}

}  // namespace

MvAutoWorkspaceModule::MvAutoWorkspaceModule() : MvModule(kMvNoModuleId)
{
    Connect(m_suspend, &MvWidgetMessageTranslator::SuspendCurveSelectionTrackingArgsSignal,
            [this](bool flag) { OnSuspend(flag); });
    Connect(m_resume, &MvWidgetMessageTranslator::ResumeCurveSelectionTrackingArgsSignal,
            [this](bool flag) { OnResume(flag); });
    Connect(m_nodes, &MvWidgetMessageTranslator::FaceGraphNodeSelChangedArgsSignal,
            [](const MvArray<MvName>& names) { Rebuild(names); });
    FollowCurveSelection();
}

void MvAutoWorkspaceModule::FollowCurveSelection()
{
    Connect(m_curves, &MvWidgetMessageTranslator::AnimCurveSelChangedArgsSignal,
            [](const MvArray<MvName>& names) { Rebuild(names); });
}

void MvAutoWorkspaceModule::OnSuspend(bool flag)
{
    // A signal carrying false is ignored, here and on resume.
    if (flag && MvWidgetMessageTranslator::Get())
        m_curves.disconnect();
}

void MvAutoWorkspaceModule::OnResume(bool flag)
{
    if (flag)
        FollowCurveSelection();
}

void MvAutoWorkspaceModule::Rebuild(const MvArray<MvName>& names)
{
    MvStudioSession* session = MvSessionProxy::GetSession();
    MvActor* actor = MvSessionProxy::GetCurrentActor();
    if (!session || !actor)
        return;
    MvWorkspaceManager& manager = MvWorkspaceManager::Get();
    const MvName autoName(kMvAutoWorkspaceName);
    // A result with another name means the workspace is absent. It is added first so that the
    // final modify call has an entry to replace.
    if (manager.FindWorkspace(autoName).GetName() != autoName)
        manager.AddWorkspace(MvWorkspace(autoName));

    MvWorkspace built(autoName);
    built.SetActor(actor);
    built.SetAnim(session->GetSelectedAnim());
    built.SetAnimController(&session->GetAnimController());
    built.SetCurrentTime(session->GetCurrentTime());
    built.SetMode(manager.GetMode());
    built.SetOptions(manager.GetAutoKey(), manager.GetAutoSelectCurves());

    const int32_t n = static_cast<int32_t>(names.Length());
    // Adding one keeps the divisor below above zero even for an empty selection. 19 names give one
    // column of 19 rows, 20 give two of 10, and 45 give three of 15.
    const int32_t columns = n / kNamesPerColumn + 1;
    const float margin = static_cast<float>(kMarginPercent) / 100.0f;
    const int32_t rowsPerColumn =
        static_cast<int32_t>(std::ceil(static_cast<float>(n) / static_cast<float>(columns)));
    int32_t c = 0;
    int32_t r = 0;
    MvFaceGraph& graph = actor->GetFaceGraph();
    for (const MvName& name : names)
    {
        const MvFaceGraphNode* node = graph.FindNode(name);
        // Skipped names leave no gap, since row and column advance just for placed sliders, but
        // they still count in n and so in the grid's size.
        if (!node || HasNoSlider(*node))
            continue;
        // The last column may be shorter: 25 names make columns of 13 and 12, with row heights of
        // 0.96 / 13 and 0.96 / 12. The result stays at least 1, because c full columns have been
        // placed before this name.
        const int32_t rowsInColumn = std::min(n - c * rowsPerColumn, rowsPerColumn);
        // The caps keep small selections from growing huge sliders: a single column is 0.25 wide,
        // not 1.0, and up to nine rows are 0.1 high.
        const float columnWidth = std::min(1.0f / static_cast<float>(columns), 0.25f);
        const float rowHeight = std::min((1.0f - 2.0f * margin) / static_cast<float>(rowsInColumn), 0.1f);

        MvWorkspaceElementSlider slider;
        slider.SetXNodeName(name.GetAsString());
        slider.SetSize(columnWidth - 2.0f * margin, rowHeight - margin, kMvNoSnap, kMvNoSnap);
        // This is the slider's centre. In a single column it is 0.125 + 0.01 = 0.135; the right
        // one of two columns gets 0.75 + 0.125 - 0.01 = 0.865.
        float x = static_cast<float>(c) * columnWidth + columnWidth * 0.5f + margin * 0.5f;
        // The last column hugs the right edge; of three, the middle one is centred.
        if ((columns == 2 && c == 1) || (columns == 3 && c == 2))
            x = 1.0f - columnWidth + columnWidth * 0.5f - margin * 0.5f;
        else if (columns == 3 && c == 1)
            x = 0.5f;
        const float y = static_cast<float>(r) * rowHeight + rowHeight * 0.5f + margin * 0.5f;
        slider.SetPosition(x, y, kMvNoSnap);
        if (++r == rowsPerColumn)
        {
            r = 0;
            ++c;
        }
        built.AddSlider(slider);
    }
    manager.ModifyWorkspace(autoName, built);
}

MV_NAMESPACE_END
