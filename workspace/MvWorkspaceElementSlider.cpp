/*
 * Poses face graph nodes from slider fractions and turns the shown values into animation keys. A
 * position goes through SetValue, which turns the fractions into node values and writes them to
 * the session's user registers; ReadAxis goes the other way, from the instance's values back to
 * fractions. CommitKeys builds `key` lines from what the registers and nodes then hold. The axes'
 * cached flags tie these together: SetValue sets them outside the pose modes, and a time change or
 * a commit clears them. Curve pointers are bound again before use, because creating a curve can
 * move the array they point into.
 */
#include "workspace/MvWorkspaceElementSlider.h"

#include "console/MvConsoleLog.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/core/MvFormat.h"
#include "runtime/core/MvNumeric.h"
#include "session/MvAnimController.h"
#include "session/MvCommandExecutor.h"
#include "session/MvCommandLineValue.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxySliders.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace {

// Used as a divisor, so a node whose bounds are equal gives 1 instead of a division by zero.
float Range(const MvFaceGraphNode& node)
{
    const float range = node.GetMax() - node.GetMin();
    return range == 0.0f ? 1.0f : range;
}

// Takes the plain difference of the bounds, so a node with equal bounds gives its minimum at each
// fraction. A node from -1 to 1 at 0.75 gives 0.5.
float ValueAt(const MvFaceGraphNode& node, float fraction)
{
    return node.GetMin() + (node.GetMax() - node.GetMin()) * fraction;
}

void AppendInt(MvString& line, int32_t value)
{
    char buffer[kMvFormatBufferSize];
    MvFormatInt(buffer, value);
    line += buffer;
}

void AppendFloat(MvString& line, float value)
{
    char buffer[kMvFormatBufferSize];
    MvFormatFloat(buffer, value);
    line += buffer;
}

bool Holds(const MvArray<MvName>* names, const MvName& name)
{
    // A null list holds no name; CommitKeys passes null when nothing is to be skipped.
    if (!names)
        return false;
    for (const MvName& held : *names)
        if (held == name)
            return true;
    return false;
}

// Appends a quoted outside name, or says why the line cannot be built.
bool AppendName(MvString& line, const MvString& value)
{
    if (MvAppendQuotedValue(line, value))
        return true;
    MvConsoleError("The slider cannot put the name \"%s\" into a command line.",
                   MvPrintableCommandLineValue(value).GetData());
    return false;
}

}  // namespace

float MvWorkspaceElementSlider::ZeroFraction(const MvFaceGraphNode& node)
{
    // Zero is moved to the nearest bound when the range leaves it out. A range of -1 to 3 gives
    // 0.25, a range of 2 to 4 gives 0, and a range of -3 to -1 gives 1.
    float zero = 0.0f < node.GetMin() ? node.GetMin() : 0.0f;
    zero = zero > node.GetMax() ? node.GetMax() : zero;
    return (zero - node.GetMin()) / Range(node);
}

bool MvWorkspaceElementSlider::ExecuteLine(const MvString& line)
{
    MvStudioSession* session = MvSessionProxy::GetSession();
    MvCommandExecutor* commands = session ? session->GetCommandExecutor() : nullptr;
    return commands && commands->ExecuteCommand(line);
}

void MvWorkspaceElementSlider::SetFaceGraph(MvFaceGraph* graph)
{
    m_faceGraph = graph;
    // An axis with an empty name, or any axis without a graph, ends up unbound. UpdateValue then
    // skips it and its fraction stays as it was.
    for (Axis* axis : {&m_x, &m_y})
        axis->node = graph && !axis->nodeName.IsEmpty() ? graph->FindNode(MvName(axis->nodeName.GetData())) : nullptr;
    UpdateValue();
}

void MvWorkspaceElementSlider::RefindNodes(MvFaceGraph* graph)
{
    // Only the pointers are replaced here. The values are not read back, so the fractions stay.
    for (Axis* axis : {&m_x, &m_y})
        if (axis->node)
            axis->node = graph ? graph->FindNode(MvName(axis->nodeName.GetData())) : nullptr;
}

void MvWorkspaceElementSlider::BindCurve(Axis& axis)
{
    // Curves live in the animation's array, which moves when curves are
    // added: the pointer is looked up again before every use.
    axis.curve = nullptr;
    if (!m_anim || axis.nodeName.IsEmpty())
        return;
    const int32_t index = m_anim->FindAnimCurve(MvName(axis.nodeName.GetData()));
    if (index >= 0)
        axis.curve = &m_anim->GetAnimCurve(static_cast<uint32_t>(index));
}

void MvWorkspaceElementSlider::SetAnim(MvAnim* anim)
{
    m_anim = anim;
    for (Axis* axis : {&m_x, &m_y})
    {
        BindCurve(*axis);
        // The controller has to be set before the animation: with an animation but no controller,
        // the index found earlier stays in place.
        if (!anim)
            axis->curveIndex = -1;
        else if (m_controller)
            axis->curveIndex = axis->curve ? m_controller->FindCurve(axis->curve->GetName()) : -1;
    }
    UpdateValue();
}

void MvWorkspaceElementSlider::SetCurrentTime(float time)
{
    // The cached curve values belong to the old time. If they were kept, SetValue would not
    // evaluate the curves again and a key on a linked node would start from the wrong value.
    m_x.cached = false;
    m_y.cached = false;
    m_time = time;
    UpdateValue();
}

void MvWorkspaceElementSlider::SetMode(int32_t mode)
{
    m_mode = mode;
    UpdateValue();
}

bool MvWorkspaceElementSlider::RenameNode(const MvString& oldName, const MvString& newName)
{
    bool changed = false;
    for (Axis* axis : {&m_x, &m_y})
        if (axis->nodeName == oldName)
        {
            axis->nodeName = newName;
            changed = true;
        }
    return changed;
}

void MvWorkspaceElementSlider::ReadAxis(Axis& axis)
{
    if (!axis.node)
        return;
    float value = 0.0f;
    const MvName& name = axis.node->GetName();
    // Modes 1 and 2 show the user register itself, the others the node's evaluated value. The
    // keyed flag is refreshed only in the latter case and only with a controller; otherwise it
    // keeps its last state.
    if (m_mode == 1 || m_mode == 2)
        MvSessionProxy::GetFaceGraphNodeSliderValue(name, value);
    else
    {
        MvSessionProxy::GetFaceGraphNodeValue(name, value);
        if (m_controller)
            axis.keyed = m_controller->FindKey(axis.curveIndex, m_time) != -1;
    }
    // The result is not clamped: a value of 1.5 on a node from 0 to 1 gives a fraction of 1.5.
    axis.fraction = (value - axis.node->GetMin()) / Range(*axis.node);
}

void MvWorkspaceElementSlider::UpdateValue()
{
    ReadAxis(m_x);
    ReadAxis(m_y);
}

void MvWorkspaceElementSlider::SetValue(float xFraction, float yFraction)
{
    float target[2] = {0.0f, 0.0f};
    Axis* axes[2] = {&m_x, &m_y};
    const float fractions[2] = {xFraction, yFraction};
    for (int i = 0; i < 2; ++i)
        if (axes[i]->node)
        {
            axes[i]->fraction = fractions[i];
            target[i] = ValueAt(*axes[i]->node, fractions[i]);
        }

    // In these modes the register replaces the node's value. The branch returns before any curve
    // is created or any cached flag is set.
    if (m_mode == 1 || m_mode == 2)
    {
        for (int i = 0; i < 2; ++i)
            if (axes[i]->node)
                MvSessionProxy::SetFaceGraphNodeSliderValue(axes[i]->node->GetName(), target[i], RO_Replace);
        MvSessionProxy::SetAllFaceGraphNodeSliderOperations(RO_Replace);
        MvSessionProxy::EvaluateAtTime(kMvUnsetTime);
        return;
    }
    if (!m_controller)
        return;

    EnsureCurves();
    // Creating a curve re-binds and reads the old values back: the slider
    // keeps the fractions it was given.
    for (int i = 0; i < 2; ++i)
        if (axes[i]->node)
            axes[i]->fraction = fractions[i];
    for (Axis* axis : axes)
    {
        // The user register is emptied before the evaluation below, so that the base read
        // afterwards does not contain the offset of the previous move.
        BindCurve(*axis);
        if (axis->node && axis->curve)
            MvSessionProxy::SetFaceGraphNodeSliderValue(axis->node->GetName(), 0.0f, RO_Ignore);
    }
    m_controller->EvaluateAtCurrentTime();
    for (int i = 0; i < 2; ++i)
    {
        Axis& axis = *axes[i];
        if (!axis.node || !axis.curve)
            continue;
        // The curve is evaluated once per time; later moves at the same time reuse the value until
        // a time change or a commit clears the flag.
        if (!axis.cached)
        {
            axis.curveValue = axis.curve->Evaluate(m_time);
            axis.cached = true;
        }
        MvSessionProxy::GetFaceGraphNodeValue(axis.node->GetName(), axis.base);
        // The register holds only the difference to what the node gives by itself: a target of 0.8
        // over a base of 0.5 writes 0.3.
        MvSessionProxy::SetFaceGraphNodeSliderValue(axis.node->GetName(), target[i] - axis.base, RO_Add);
    }
    MvSessionProxy::EvaluateAtTime(kMvUnsetTime);
}

// Needs a controller, which CommitKeys checks. True means that the line is complete and that the
// axis has both a node and a curve.
bool MvWorkspaceElementSlider::BuildKeyLine(Axis& axis, MvString& line)
{
    BindCurve(axis);
    if (!axis.node || !axis.curve)
        return false;
    const MvName& nodeName = axis.node->GetName();
    float value = 0.0f;
    // A node with input links also gets value from those links, which must not go into its curve.
    // Only the slider's offset is added to the curve's own value: with a curve at 0.2, a base of
    // 0.5 and a target of 0.8 the offset is 0.3 and the key becomes 0.5.
    if (axis.node->GetNumInputLinks() > 0)
    {
        float slider = 0.0f;
        MvSessionProxy::GetFaceGraphNodeSliderValue(nodeName, slider);
        value = axis.curveValue + slider;
    }
    else
        MvSessionProxy::GetFaceGraphNodeValue(nodeName, value);

    axis.curveIndex = m_controller->FindCurve(axis.curve->GetName());
    const int32_t key = m_controller->FindKey(axis.curveIndex, m_time);
    line = "key -curveIndex ";
    AppendInt(line, axis.curveIndex);
    // There are three outcomes: no key at this time inserts one, a key of another value is edited,
    // and a key that already has the value is removed.
    if (key == -1)
    {
        line += " -insert -time ";
        AppendFloat(line, m_time);
        line += " -value ";
        AppendFloat(line, value);
        line += " -noClearSelection";
        return true;
    }
    float time = 0.0f;
    float keyValue = 0.0f;
    float slopeIn = 0.0f;
    float slopeOut = 0.0f;
    m_controller->GetKey(axis.curveIndex, key, time, keyValue, slopeIn, slopeOut);
    // This makes keying a toggle: committing an unmoved slider a second time at the same time
    // takes the key away again.
    if (MvRealNearlyEquals(keyValue, value))
    {
        line += " -removeIndex -keyIndex ";
        AppendInt(line, key);
        return true;
    }
    line += " -edit -keyIndex ";
    AppendInt(line, key);
    line += " -value ";
    AppendFloat(line, value);
    line += " -noClearSelection";
    return true;
}

void MvWorkspaceElementSlider::CommitKeys(bool insideBatch, const MvArray<MvName>* skip)
{
    if (!m_controller || m_mode != 0)
        return;
    // BuildKeyLine relies on the curve value and the registers SetValue leaves behind. If neither
    // axis has moved, the current fractions are played once to fill them, which also creates
    // missing curves.
    if (!m_x.cached && !m_y.cached)
        SetValue(m_x.fraction, m_y.fraction);

    MvArray<MvString> lines;
    for (Axis* axis : {&m_x, &m_y})
    {
        MvString line;
        // Both lines are built before either one runs, since building reads state that a command
        // may change. This call also has to come before the skip test, which uses the curve
        // pointer it has bound.
        if (!BuildKeyLine(*axis, line))
            continue;
        if (Holds(skip, axis->curve->GetName()))
            continue;
        lines.PushBack(line);
    }
    // Two keys go into one batch, unless the caller has already opened one.
    const bool wrap = lines.Length() == 2 && !insideBatch;
    if (wrap)
        ExecuteLine(MvString("batch"));
    for (const MvString& line : lines)
        ExecuteLine(line);
    if (wrap)
        ExecuteLine(MvString("execBatch -editedcurves"));

    // The offset is now part of the key. Left in the register it would be added once more, so it
    // is cleared before the curves are evaluated.
    m_x.cached = false;
    m_y.cached = false;
    for (Axis* axis : {&m_x, &m_y})
        if (axis->node)
            MvSessionProxy::SetFaceGraphNodeSliderValue(axis->node->GetName(), 0.0f, RO_Ignore);
    m_controller->EvaluateAtCurrentTime();
}

void MvWorkspaceElementSlider::EnsureCurves()
{
    if (!m_anim)
        return;
    MvArray<MvString> lines;
    for (Axis* axis : {&m_x, &m_y})
    {
        BindCurve(*axis);
        if (!axis->node || axis->curve)
            continue;
        MvString group;
        MvSessionProxy::GetSelectedAnimGroup(group);
        MvString line("curve -group");
        // A name that cannot be quoted drops this axis only; the other one can still get its
        // curve.
        if (!AppendName(line, group))
            continue;
        line += " -anim";
        if (!AppendName(line, m_anim->GetNameAsString()))
            continue;
        line += " -add -name";
        if (!AppendName(line, axis->nodeName))
            continue;
        line += " -owner \"user\"";
        lines.PushBack(line);
    }
    // Leaving here also avoids SetAnim, which would read the fractions back from the instance.
    if (lines.IsEmpty())
        return;
    if (lines.Length() == 2)
        ExecuteLine(MvString("batch"));
    for (const MvString& line : lines)
        ExecuteLine(line);
    if (lines.Length() == 2)
        ExecuteLine(MvString("execBatch -addedcurves"));
    // Binds the new curves and finds their indices. It also overwrites the fractions with the
    // instance's values, so a caller that needs its own must restore them.
    SetAnim(m_anim);
}

MV_NAMESPACE_END
