#pragma once
// The 3D tool bar's buttons without the window: the seven display toggles
// and the options button, the console lines a toggle sends, and which
// buttons are enabled and pressed for the state of the view.

#include <cstdint>
#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvCommandExecutor;

enum MvOgreToolbarId : int32_t
{
    kMvOgreToolbarSkeleton = 6237,
    kMvOgreToolbarBoneLabels = 6238,
    kMvOgreToolbarBoneWeights = 6239,
    kMvOgreToolbarNormals = 6240,
    kMvOgreToolbarWireframe = 6241,
    kMvOgreToolbarBoundingBox = 6242,
    kMvOgreToolbarDefaultLighting = 6243,
    kMvOgreToolbarOptions = 6244
};

struct MvOgreToolbarButton
{
    int32_t id;
    const char* label;
    const char* toolTip;
    const char* icon;
    bool toggle;
    const char* pressedCommand;   // null for the options button
    const char* releasedCommand;
};

inline constexpr int kMvOgreToolbarButtonCount = 8;

// What the view shows, read for the toggles' values.
struct MvOgreToolbarViewState
{
    bool assetLoaded = false;
    bool skeleton = false;
    bool boneLabels = false;
    bool boneWeights = false;
    bool normals = false;
    bool wireframe = false;
    bool boundingBox = false;
    bool defaultLighting = false;
};

struct MvOgreToolbarButtonState
{
    bool enabled = false;
    bool pressed = false;
};

class MvOgreToolbarModel
{
public:
    static constexpr int32_t kWidth = 27;
    static constexpr int32_t kButtonSize = 20;
    static constexpr int32_t kButtonBorder = 3;
    static constexpr int32_t kOptionsDialogId = 10006;

    // In the strip's order, top to bottom.
    static const MvOgreToolbarButton* Buttons();
    static const MvOgreToolbarButton* Find(int32_t id);
    // The line a toggle sends for its new value; empty for other ids.
    static std::string CommandFor(int32_t id, bool pressed);
    // All greyed while no render asset is loaded.
    static MvOgreToolbarButtonState StateFor(int32_t id, const MvOgreToolbarViewState& view);

    explicit MvOgreToolbarModel(MvCommandExecutor* commands) : m_commands(commands) {}
    // A toggle flipped to pressed: its line runs (its result is not read).
    void OnToggle(int32_t id, bool pressed);

private:
    MvCommandExecutor* m_commands;
};

MV_NAMESPACE_END
