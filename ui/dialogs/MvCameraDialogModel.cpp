/*
 * Carries a camera's values from the camera or the defaults into the dialog's fields, and from the
 * fields back to the camera manager. Whether a camera was passed to the constructor decides
 * between editing and adding all the way through. Commit runs Check itself, so callers need not do
 * so, and both work on values limited by Clamped.
 */
#include "ui/dialogs/MvCameraDialogModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "session/MvCameraManager.h"

MV_NAMESPACE_BEGIN

namespace {

double VariableOr(const char* name, double fallback)
{
    // The fallback serves for a missing variable and for text that does not start with a number:
    // "abc" gives the fallback, "0.5x" gives 0.5.
    MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString(name));
    if (!variable)
        return fallback;
    const char* text = variable->GetString().GetData();
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return end == text ? fallback : value;
}

}  // namespace

// The pointer is kept, not the camera, so the camera has to outlive this model.
MvCameraDialogModel::MvCameraDialogModel(const MvCamera* edited) : m_edited(edited) {}

MvCameraFields MvCameraDialogModel::GetInitialFields() const
{
    MvCameraFields fields;
    if (!m_edited)
    {
        fields.name = "NewCamera";
        fields.fov = 45.0;
        fields.nearClip = VariableOr("ogre_default_near_clip_distance", 0.5);
        fields.farClip = VariableOr("ogre_default_far_clip_distance", 10000.0);
        return Clamped(fields);
    }
    fields.name = m_edited->GetNameAsCstr();
    fields.fov = m_edited->GetFov();
    fields.nearClip = m_edited->GetNearClip();
    fields.farClip = m_edited->GetFarClip();
    fields.fixedAspect = m_edited->UsesFixedAspectRatio();
    fields.attachToBone = m_edited->IsAttachedToBone();
    fields.bone = m_edited->GetBoneName().GetAsCstr();
    return Clamped(fields);
}

MvCameraFields MvCameraDialogModel::Clamped(const MvCameraFields& fields)
{
    MvCameraFields clamped = fields;
    // Rounding comes before the limits, so 44.6 goes in as 45.
    clamped.fov = std::clamp(std::round(fields.fov), kMinFov, kMaxFov);
    clamped.nearClip = std::clamp(fields.nearClip, kMinNear, kMaxNear);
    clamped.farClip = std::clamp(fields.farClip, kMinFar, kMaxFar);
    return clamped;
}

std::vector<std::string> MvCameraDialogModel::Check(const MvCameraFields& fields) const
{
    std::vector<std::string> messages;
    // The name offered for a new camera is refused as well, so the user has to type another.
    if (fields.name.empty() || fields.name == "NewCamera" || fields.name == "<Default>")
        messages.emplace_back(kNameMessage);
    if (fields.attachToBone && fields.bone.empty())
        messages.emplace_back(kBoneMessage);
    const MvCameraFields clamped = Clamped(fields);
    // The limited values are compared because those are what Commit stores. A far clip equal to
    // the near clip is refused; a far clip of 0 skips the test.
    if (clamped.farClip != 0.0 && clamped.farClip <= clamped.nearClip)
        messages.emplace_back(kFarClipMessage);
    // An edited camera may keep its own name, so the search runs for a changed name. For a new
    // camera, Commit reports a duplicate when AddCamera refuses it.
    if (m_edited && !fields.name.empty() && fields.name != m_edited->GetNameAsCstr())
    {
        MvCameraManager& cameras = MvCameraManager::Get();
        for (uint32_t i = 0; i < cameras.GetNumCameras(); ++i)
            if (const MvCamera* camera = cameras.GetCamera(i); camera && fields.name == camera->GetNameAsCstr())
            {
                messages.emplace_back(kDuplicateMessage);
                break;
            }
    }
    return messages;
}

bool MvCameraDialogModel::Commit(const MvCameraFields& fields, MvCameraViewport* sender,
                                 std::vector<std::string>& messages)
{
    messages = Check(fields);
    if (!messages.empty())
        return false;
    const MvCameraFields clamped = Clamped(fields);
    // Starting from a fresh camera keeps values of an earlier failed attempt, such as its bone
    // name, out of this one.
    m_result = MvCamera();
    m_result.SetName(MvName(clamped.name.c_str()));
    m_result.SetFov(static_cast<float>(clamped.fov));
    m_result.SetNearClip(static_cast<float>(clamped.nearClip));
    m_result.SetFarClip(static_cast<float>(clamped.farClip));
    m_result.SetUsesFixedAspectRatio(clamped.fixedAspect);
    m_result.SetAttachedToBone(clamped.attachToBone);
    if (clamped.attachToBone)
        m_result.SetBoneName(MvName(clamped.bone.c_str()));
    MvCameraManager& cameras = MvCameraManager::Get();
    if (m_edited)
    {
        // The camera is looked up by its old name, while m_result carries the new one.
        cameras.EditCamera(m_edited->GetName(), m_result, sender);
        return true;
    }
    if (!cameras.AddCamera(m_result, sender, true))
    {
        messages.emplace_back(kDuplicateMessage);
        return false;
    }
    return true;
}

MV_NAMESPACE_END
