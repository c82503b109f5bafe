#pragma once
// Command-line mode's 3D widget when no engine runs (the render system
// "null", or no display): it answers GetSkeleton alone, reading the render
// asset's mesh and skeleton files into memory with just the engine managers
// that needs, which it starts and stops for every request.

#include <string>

#include "ui/widgets/framework/MvWidget.h"

MV_NAMESPACE_BEGIN

class MvOgreMinimalCommandLineWidget : public MvWidget
{
public:
    explicit MvOgreMinimalCommandLineWidget(MvWidgetMediator* mediator) : MvWidget(mediator) {}

    void OnGetSkeleton(MvNotificationSender sender, MvSkeleton& skeleton, bool forceBindPose) override;

    // The 3D search paths in their order, then the folder (ends with its
    // separator; empty: not searched). Prints the search and its outcome.
    static bool FindFile(const std::string& folder, const std::string& name, std::string& path);
    // The folder of the actor file with its separator; empty without one.
    static std::string GetActorFolder(const std::string& actorPath);
    // The mesh file the .scene file's entities name (the last one), or the
    // default when it names none.
    static std::string GetSceneMeshFile(const std::string& scenePath, const std::string& sceneName,
                                        const std::string& defaultMesh);
};

MV_NAMESPACE_END
