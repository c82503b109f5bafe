#pragma once
// The publishing dialog without its window: the choices its lists offer,
// the opening rule for the output folder, and what OK does: refuses with
// no actor or an output folder that cannot be written, runs the publish,
// reports a failed run and keeps the folder used as the user's publish
// folder.

#include <functional>
#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvActor;

// "PC", "XBOX 360", "Little Endian", "Big Endian".
const std::vector<std::string>& MvPublishPlatformChoices();
// The actor's animation groups in index order; none without an actor.
std::vector<std::string> MvPublishGroupChoices(MvActor* actor);

// Opening the dialog: po_destination_dir := the user's publish folder.
void MvResetPublishDestination(const std::string& publishFolder);

// The folder the run will write to: po_destination_dir, else the actor
// file's folder (empty when it has none).
std::string MvPublishOutputFolder(const std::string& destination, const std::string& actorPath);
// A file can be made in the folder (tried, not guessed from mode bits).
bool MvIsWritableFolder(const std::string& folder);

struct MvPublishOutcome
{
    bool ran = false;
    bool succeeded = false;
    std::string message;  // empty on success
    std::string caption;
};

constexpr const char* kMvPublishCaption = "Publish To Game";

// OK of the dialog. run is the publish run (MvPublishActor); on success
// the folder it used becomes the user's publish folder (storeFolder).
MvPublishOutcome MvPublishFromDialog(bool hasActor, const std::string& destination, const std::string& actorPath,
                                     const std::function<bool()>& run, const std::function<std::string()>& usedFolder,
                                     const std::function<void(const std::string&)>& storeFolder);

MV_NAMESPACE_END
