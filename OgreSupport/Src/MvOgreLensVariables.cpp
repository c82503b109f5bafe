/*
 * Guards the console variables that hold the default lens. The constructor hooks a change handler
 * onto each variable it finds; the handler checks the new value, puts the previous one back if it
 * is out of range and otherwise passes it to the receiver. The destructor unhooks the handlers,
 * because they are bound to this object.
 */
#include "OgreSupport/Inc/MvOgreLensVariables.h"

#include <cmath>

#include <OgreCamera.h>

#include "console/MvConsoleLog.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"

MV_NAMESPACE_BEGIN

namespace {

// The upper bound is always excluded, the lower one unless lowIncluded is set. The message takes
// the variable's name for its %s.
struct LensRule
{
    const char* variable;
    float low;
    bool lowIncluded;
    float high;
    const char* message;
};

const LensRule& RuleOf(MvOgreLensSetting setting)
{
    // The setting's number is the index, so the rows must stay in the order of the enum.
    static constexpr LensRule kRules[] = {
        {"ogre_default_fov", 0.0f, false, 180.0f,
         "Invalid value for %s ignored (value must be greater than 0 and less than 180)."},
        {"ogre_default_near_clip_distance", 0.0f, false, 500000.0f,
         "Invalid value for %s ignored (value must be greater than 0 and less than 500000)."},
        {"ogre_default_far_clip_distance", 0.0f, true, 500000.0f,
         "Invalid value for %s ignored (value must be greater than or equal to 0 and less than 500000)."},
    };
    return kRules[static_cast<int>(setting)];
}

using Handler = void (MvOgreLensVariables::*)(MvConsoleVariable&);

struct Binding
{
    MvOgreLensSetting setting;
    Handler handler;
};

// The constructor and the destructor both walk this table, so a setting added here is hooked and
// unhooked alike.
constexpr Binding kBindings[] = {
    {MvOgreLensSetting::Fov, &MvOgreLensVariables::OnFovChanged},
    {MvOgreLensSetting::NearClip, &MvOgreLensVariables::OnNearClipChanged},
    {MvOgreLensSetting::FarClip, &MvOgreLensVariables::OnFarClipChanged},
};

MvConsoleVariable* VariableOf(MvOgreLensSetting setting)
{
    return MvVM::FindConsoleVariable(MvString(RuleOf(setting).variable));
}

}  // namespace

bool MvIsLensValueAccepted(MvOgreLensSetting setting, float value)
{
    // A far distance of 0 is accepted, which Ogre takes as infinite, while a near distance of 0
    // and a field of view of 180 are refused.
    const LensRule& rule = RuleOf(setting);
    // Written so that NaN fails every comparison.
    const bool aboveLow = rule.lowIncluded ? value >= rule.low : value > rule.low;
    return aboveLow && value < rule.high;
}

// Does no check of its own: the value should have passed MvIsLensValueAccepted, as Ogre throws for
// a near distance of zero or less.
void MvApplyLensSetting(Ogre::Camera& camera, MvOgreLensSetting setting, float value)
{
    switch (setting)
    {
    case MvOgreLensSetting::Fov: camera.setFOVy(Ogre::Degree(value)); break;
    case MvOgreLensSetting::NearClip: camera.setNearClipDistance(value); break;
    case MvOgreLensSetting::FarClip: camera.setFarClipDistance(value); break;
    }
}

MvOgreLensVariables::MvOgreLensVariables(MvOgreDefaultLensReceiver& receiver) : m_receiver(receiver)
{
    for (const Binding& binding : kBindings)
        if (MvConsoleVariable* variable = VariableOf(binding.setting))
            variable->SetOnChange(MvConsoleVariableOnChange(this, binding.handler));
}

MvOgreLensVariables::~MvOgreLensVariables()
{
    for (const Binding& binding : kBindings)
        if (MvConsoleVariable* variable = VariableOf(binding.setting))
            variable->SetOnChange(MvConsoleVariableOnChange());
}

void MvOgreLensVariables::OnFovChanged(MvConsoleVariable& variable) { Check(variable, MvOgreLensSetting::Fov); }

void MvOgreLensVariables::OnNearClipChanged(MvConsoleVariable& variable)
{
    Check(variable, MvOgreLensSetting::NearClip);
}

void MvOgreLensVariables::OnFarClipChanged(MvConsoleVariable& variable)
{
    Check(variable, MvOgreLensSetting::FarClip);
}

void MvOgreLensVariables::Check(MvConsoleVariable& variable, MvOgreLensSetting setting)
{
    // The variable already holds the new value here, so refusing it means restoring the old one.
    const float value = variable.GetFloat();
    if (!MvIsLensValueAccepted(setting, value))
    {
        MvConsoleError(RuleOf(setting).message, variable.GetNameAsCstr());
        variable.RestorePreviousValue(false);
        return;
    }
    m_receiver.OnDefaultLensChanged(setting, value);
}

MV_NAMESPACE_END
