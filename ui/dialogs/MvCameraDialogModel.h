#pragma once
// The camera dialog without its window: the values it opens with (a new
// camera or the one being edited), the ranges of its numbers, and the
// check and commit of Create/Apply. It writes to the camera manager
// directly. Besides the name and bone checks it refuses a far clip that is
// not 0 but at most the near clip (a degenerate projection) and, when
// editing, a name another camera already has.

#include <string>
#include <vector>

#include "session/MvCamera.h"

MV_NAMESPACE_BEGIN

class MvCameraViewport;

struct MvCameraFields
{
    std::string name;
    double fov = 45.0;
    double nearClip = 0.5;
    double farClip = 10000.0;
    bool fixedAspect = false;
    bool attachToBone = false;
    // The selected bone; empty for none.
    std::string bone;
};

class MvCameraDialogModel
{
public:
    static constexpr const char* kErrorCaption = "Camera Creation Error";
    static constexpr const char* kNameMessage = "Please enter a valid name for the new camera.";
    static constexpr const char* kBoneMessage = "Please select a bone to bind the camera to.";
    static constexpr const char* kDuplicateMessage =
        "A camera with that name already exists. Please choose a new name for the camera.";
    static constexpr const char* kFarClipMessage =
        "The far clip distance must be 0 or greater than the near clip distance.";

    static constexpr double kMinFov = 1.0;
    static constexpr double kMaxFov = 179.0;
    static constexpr double kMinNear = 0.01;
    static constexpr double kMaxNear = 500000.0;
    static constexpr double kMinFar = 0.0;
    static constexpr double kMaxFar = 500000.0;

    // edited null: create mode. Not owned.
    explicit MvCameraDialogModel(const MvCamera* edited);

    bool IsEditMode() const { return m_edited != nullptr; }
    // Create: "NewCamera", 45 and the clip distances' console variables.
    MvCameraFields GetInitialFields() const;
    // The field of view rounded to a whole number; every value in range.
    static MvCameraFields Clamped(const MvCameraFields& fields);

    // The messages Create/Apply shows, in order; none means it may commit.
    std::vector<std::string> Check(const MvCameraFields& fields) const;
    // Checks, then adds or modifies the camera; the messages that kept it
    // from doing so (a refused add says the name is taken). True: close with OK.
    bool Commit(const MvCameraFields& fields, MvCameraViewport* sender, std::vector<std::string>& messages);
    const MvCamera& GetCamera() const { return m_result; }

private:
    const MvCamera* m_edited;
    MvCamera m_result;
};

MV_NAMESPACE_END
