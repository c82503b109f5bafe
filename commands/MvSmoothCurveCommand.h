#pragma once
// "smooth": replaces chosen user-owned curves of one animation by a
// windowed weighted average sampled at 120 Hz, optionally pulled to 0 before
// P, B, M, F and V and confined to a soft-edged time range, then re-baked
// into compact curves. Undo and redo swap in the stored curves.

#include "console/MvCommand.h"
#include "console/MvCommandSyntax.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimKey.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvSmoothCurveCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvSmoothCurveCommand)

public:
    MvSmoothCurveCommand();
    static MvCommandSyntax GetSyntax();
    static MvObject* Create() { return new MvSmoothCurveCommand(); }

    MvCommandResult Execute(const MvCommandArgList& args) override;
    MvCommandResult Undo() override;
    MvCommandResult Redo() override;

    // The window's weight at an offset from the sample.
    float EvaluateWindow(float offset) const;

private:
    bool ReadTarget(const MvCommandArgList& args);
    bool ReadParameters(const MvCommandArgList& args, const MvAnim& target);
    bool Smooth(MvArray<MvAnimCurve>& results) const;
    bool Rebake(const MvArray<MvAnimCurve>& results);
    MvCommandResult Apply(const MvAnim& source, const char* failure);

    MvName m_group;
    MvName m_anim;
    MvArray<MvName> m_curves;

    float m_p0Value = 0.0f;
    float m_p1Value = 1.0f;
    float m_p2Value = 0.0f;
    float m_p0Slope = 0.0f;
    float m_p1Slope = 0.0f;
    float m_p2Slope = 0.0f;
    float m_length = 0.25f;
    float m_phonemeDuration;
    float m_scale = 1.0f;
    float m_minTime;
    float m_maxTime;
    MvAnimKey m_windowKeys[3];

    MvArray<MvName> m_savedCurveSelection;
    MvAnim m_before;
    MvAnim m_after;
};

MV_NAMESPACE_END
