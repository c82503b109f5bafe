#pragma once
// What the quick-launch bar keeps in the Settings folder's quicklaunch.cfg:
// one archive object holding a record (icon path, tool tip, command) per
// button, in button order. The bar writes ten; a file may hold fewer
// (the rest of the buttons stay as they are) or more (ignored).

#include <string>

#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvError.h"
#include "runtime/core/MvObject.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

constexpr const char* kMvQuickLaunchFileName = "quicklaunch.cfg";

struct ButtonData
{
    MvString iconPath;
    MvString toolTip;
    MvString command;
};

// Its class-version entry, then the three strings.
MvArchive& operator<<(MvArchive& archive, ButtonData& button);

// Three string counts: a stored count of records is checked against the
// bytes left with it before anything is allocated.
template <>
struct MvArchiveMinBytes<ButtonData>
{
    static constexpr uint32_t value = 12;
};

class MvScriptQuickLaunchBarSerializableData : public MvObject
{
    MV_DECLARE_CLASS(MvScriptQuickLaunchBarSerializableData)

public:
    MvScriptQuickLaunchBarSerializableData() = default;
    ~MvScriptQuickLaunchBarSerializableData() override = default;

    void Serialize(MvArchive& archive) override;
    void Swap(MvScriptQuickLaunchBarSerializableData& other) { buttons.Swap(other.buttons); }

    MvArray<ButtonData> buttons;
};

// The Settings folder's quicklaunch.cfg.
std::string MvGetQuickLaunchFilePath();

// MV_ERROR_SUCCESS, MV_ERROR_WRONG_OBJECT_TYPE when the archive holds
// another class, else the archive's refusal; on failure the object is left
// as it was.
MV_ERROR MvLoadQuickLaunchDataFromFile(MvScriptQuickLaunchBarSerializableData& object, const char* path);
// Through a temporary beside the file that replaces it only on success.
MV_ERROR MvSaveQuickLaunchDataToFile(MvScriptQuickLaunchBarSerializableData& object, const char* path);

MV_NAMESPACE_END
