/*
 * Decides where a publish goes, whether it may start and what is reported, without touching a
 * window. MvPublishFromDialog is the main path: it resolves the folder, probes it, runs the
 * publish and stores the folder, and the first step that fails ends the call with a message. The
 * run and the options store come in as callbacks, so the rules work without the application. The
 * destination is shared with the dialog through a console variable that is reset here.
 */
#include "ui/dialogs/MvPublishingDialogModel.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnimGroup.h"

MV_NAMESPACE_BEGIN

const std::vector<std::string>& MvPublishPlatformChoices()
{
    static const std::vector<std::string> choices{"PC", "XBOX 360", "Little Endian", "Big Endian"};
    return choices;
}

std::vector<std::string> MvPublishGroupChoices(MvActor* actor)
{
    std::vector<std::string> names;
    // The null test sits in the loop condition, so no actor gives an empty list rather than a
    // crash.
    for (uint32_t g = 0; actor && g < actor->GetNumAnimGroups(); ++g)
    {
        const MvString& name = actor->GetAnimGroup(g).GetName().GetAsString();
        names.emplace_back(name.GetData(), name.Length());
    }
    return names;
}

void MvResetPublishDestination(const std::string& publishFolder)
{
    // Without the variable the reset does nothing.
    if (MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString("po_destination_dir")))
        variable->SetString(MvString(publishFolder.data(), static_cast<uint32_t>(publishFolder.size())));
}

std::string MvPublishOutputFolder(const std::string& destination, const std::string& actorPath)
{
    if (!destination.empty())
        return destination;
    // The slash is kept: "/art/hero" has its last slash at 4 and gives "/art/". A bare "hero"
    // gives an empty string, which the probe reads as the current directory.
    const size_t slash = actorPath.find_last_of('/');
    return slash == std::string::npos ? std::string() : actorPath.substr(0, slash + 1);
}

bool MvIsWritableFolder(const std::string& folder)
{
    std::string probe = (folder.empty() ? std::string(".") : folder);
    if (probe.back() != '/')
        probe += '/';
    // mkstemp replaces the six X in place, so it needs a writable buffer, and it creates a new
    // file without overwriting an existing one. The folder "/art" is probed as "/art/" plus this
    // name.
    probe += ".movara-publish-XXXXXX";
    const int fd = mkstemp(probe.data());
    if (fd < 0)
        return false;
    // The probe is closed and deleted at once, so a successful check leaves no file behind.
    close(fd);
    std::remove(probe.c_str());
    return true;
}

MvPublishOutcome MvPublishFromDialog(bool hasActor, const std::string& destination, const std::string& actorPath,
                                     const std::function<bool()>& run, const std::function<std::string()>& usedFolder,
                                     const std::function<void(const std::string&)>& storeFolder)
{
    MvPublishOutcome outcome;
    outcome.caption = kMvPublishCaption;
    if (!hasActor)
    {
        outcome.message = "No actor is loaded: there is nothing to publish.";
        return outcome;
    }
    const std::string folder = MvPublishOutputFolder(destination, actorPath);
    if (!MvIsWritableFolder(folder))
    {
        outcome.message = "The output directory \"" + (folder.empty() ? std::string(".") : folder) +
                          "\" cannot be written. Choose another output directory.";
        return outcome;
    }
    // Set only past both refusals, so a caller can tell a refused publish from one that failed.
    outcome.ran = true;
    // An empty run callback counts as a failure instead of throwing.
    outcome.succeeded = run && run();
    if (!outcome.succeeded)
    {
        outcome.message = "Publishing failed: a publish step did not succeed. The console shows which one.";
        return outcome;
    }
    outcome.message.clear();
    outcome.caption.clear();
    // Reached on success only: a refused or failed run leaves the user's stored folder as it was.
    if (storeFolder && usedFolder)
        storeFolder(usedFolder());
    return outcome;
}

MV_NAMESPACE_END
