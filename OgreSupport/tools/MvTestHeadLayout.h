#pragma once
// Where the generated test head keeps its features, in model units (the
// head's centre at the origin, +y up, the face towards +z, as the engine
// draws it). The generator shapes the mesh and its poses from these numbers;
// tests read them to know where a pose shows.

namespace MvTestHeadLayout {

// The file names share this base name; the actor's render asset is it.
inline constexpr const char* kBaseName = "MvTestHead";

// The head is an ellipsoid with these half-axes.
inline constexpr float kRadiusX = 0.85f;
inline constexpr float kRadiusY = 1.05f;
inline constexpr float kRadiusZ = 0.95f;

// The mouth: a thin dark ellipse on the front, given on the unit sphere
// (x and y of the direction from the centre); its middle line is at
// kMouthY and the lower jaw below it drops by kJawDrop for "jaw_open".
inline constexpr float kMouthY = -0.45f;
inline constexpr float kMouthHalfWidth = 0.30f;
inline constexpr float kMouthHalfHeight = 0.06f;
inline constexpr float kJawDrop = 0.32f;
// The eyes: dark discs that "blink" closes to a line.
inline constexpr float kEyeX = 0.33f;
inline constexpr float kEyeY = 0.22f;
inline constexpr float kEyeRadius = 0.11f;

// A model-space box that holds the mouth at rest and wide open ("jaw_open"
// at 1): the place where renders with and without the pose differ.
inline constexpr float kMouthBoxMin[3] = {-0.30f, -0.95f, 0.45f};
inline constexpr float kMouthBoxMax[3] = {0.30f, -0.40f, 1.0f};

// The pose names and the bones (root -> head -> jaw) and the one animation.
inline constexpr const char* kPoseNames[3] = {"jaw_open", "smile", "blink"};
inline constexpr const char* kBoneNames[3] = {"root", "head", "jaw"};
inline constexpr const char* kAnimationName = "nod";
inline constexpr float kAnimationLength = 2.0f;

}  // namespace MvTestHeadLayout
