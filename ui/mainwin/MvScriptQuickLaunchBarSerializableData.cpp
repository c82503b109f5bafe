/*
 * Defines how the quick-launch records are laid out in their archive and where the file lies.
 * Loading and saving go through the same Serialize path, so the order of the fields there is the
 * file format.
 */
#include "ui/mainwin/MvScriptQuickLaunchBarSerializableData.h"

#include "app/MvStudioApp.h"
#include "runtime/core/MvLoadSave.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvScriptQuickLaunchBarSerializableData, MvObject, 0)

MvArchive& operator<<(MvArchive& archive, ButtonData& button)
{
    // The version entry comes before the strings. Reordering the three strings would make existing
    // files load with their fields swapped.
    archive.SerializeClassVersion("ButtonData", true, 1);
    return archive << button.iconPath << button.toolTip << button.command;
}

void MvScriptQuickLaunchBarSerializableData::Serialize(MvArchive& archive)
{
    // The base class's part goes first, then this class's version, then the array.
    MvObject::Serialize(archive);
    archive.SerializeClassVersion("MvScriptQuickLaunchBarSerializableData");
    // The array transfer reads the old archives' extra 16-bit field and
    // checks the count against the bytes left.
    archive << buttons;
}

std::string MvGetQuickLaunchFilePath()
{
    // The name is appended without a separator, so the directory text has to end in one.
    return MvStudioApp::GetSettingsDirectory() + kMvQuickLaunchFileName;
}

MV_ERROR MvLoadQuickLaunchDataFromFile(MvScriptQuickLaunchBarSerializableData& object, const char* path)
{
    return MvLoadFromFile(object, path);
}

MV_ERROR MvSaveQuickLaunchDataToFile(MvScriptQuickLaunchBarSerializableData& object, const char* path)
{
    return MvSaveToFile(object, path);
}

MV_NAMESPACE_END
