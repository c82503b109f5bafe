/*
 * Drives a whole publish run by composing "publish" command lines and running them one after
 * another through the VM, so each step does just what the same line typed by hand would do.
 * Options come in as console variable text, and a name or path enters a line only through a check
 * that it cannot alter the command. Failures are gathered in one flag instead of ending the run,
 * because the last line, or a direct EndPublish in its place, has to close what the first line
 * opened. The output folder outlives the run in a function-local static.
 */
#include "commands/MvPublishActor.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/MvConsoleLog.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/core/MvFileNamePart.h"
#include "session/MvCommandLineValue.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyPublish.h"

MV_NAMESPACE_BEGIN

namespace {

// The run's folder lives for the program's run (the publish menu entry
// stores it as the user's publish folder).
MvString& PublishDirectory()
{
    static MvString directory;
    return directory;
}

// A variable that does not exist reads as empty text. GetBool turns that into 0, so a missing
// switch counts as off.
MvString GetText(const char* name)
{
    MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString(name));
    return variable ? variable->GetString() : MvString();
}

// Switches are read as integers: on when not 0.
bool GetBool(const char* name) { return std::atoi(GetText(name).GetData()) != 0; }

void SetFloat(const char* name, float value)
{
    // A missing variable is skipped without a message: these only feed the progress display, and
    // the run does not depend on them.
    if (MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString(name)))
        variable->SetFloat(value);
}

void SetText(const char* name, const MvString& text)
{
    if (MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString(name)))
        variable->SetString(text);
}

bool Run(const MvString& line) { return MvVM::ExecuteCommand(line) == MvCommandResult::Success; }

// Refuses a value that would change the command it is put into.
bool AppendValue(MvString& line, const MvString& value, const char* what)
{
    // The value is appended to line here when it is acceptable. On false the caller must not run
    // the line.
    if (MvAppendQuotedValue(line, value))
        return true;
    MvString text("Publishing: the ");
    text += what;
    text += " \"";
    text += MvPrintableCommandLineValue(value);
    text += "\" cannot be put into a publish command: it holds a double quote, a semicolon or a control character.";
    MvConsolePrintText(MvConsoleLevel::Error, text);
    return false;
}

// Uses the same group filter as the loop in MvPublishActor, since the result is the divisor of its
// progress fraction. The two must change together. A null actor gives 0.
uint32_t CountPublishedAnims(MvActor* actor, const MvString& excluded)
{
    uint32_t total = 0;
    for (uint32_t g = 0; actor && g < actor->GetNumAnimGroups(); ++g)
    {
        MvAnimGroup& group = actor->GetAnimGroup(g);
        if (MvIsAnimGroupIncluded(group.GetName().GetAsString(), excluded))
            total += group.GetNumAnims();
    }
    return total;
}

// The template's event ids, groups and events in order, joined by '|'.
MvString TemplateEventIds(const MvAnim& anim)
{
    std::string ids;
    const MvEventTemplate& events = anim.GetEventTemplate();
    for (uint32_t g = 0; g < events.GetNumGroups(); ++g)
        for (uint32_t e = 0; e < events.GetGroup(g).GetNumEvents(); ++e)
        {
            // The bar goes before every id but the first: ids 3 and 7 in one group and 12 in the
            // next give "3|7|12". A template without events gives an empty string, which the
            // caller takes as nothing to bake.
            if (!ids.empty())
                ids += "|";
            ids += std::to_string(events.GetGroup(g).GetEvent(e).GetId());
        }
    return MvString(ids.c_str());
}

// The folder of a path, split at its last '/' or '\'; empty without one.
MvString FolderOf(const MvString& path)
{
    // i is one past the character looked at, so the unsigned counter can stop at 0 without
    // wrapping. "a/b/hero.x" gives "a/b".
    for (uint32_t i = path.Length(); i > 0; --i)
        if (path[i - 1] == '/' || path[i - 1] == '\\')
            return path.Substring(0, i - 1);
    return MvString();
}

}  // namespace

const MvString& MvGetLastPublishDirectory() { return PublishDirectory(); }

bool MvIsAnimGroupIncluded(const MvString& group, const MvString& excluded)
{
    if (excluded.IsEmpty())
        return true;
    const std::string list(excluded.GetData(), excluded.Length());
    size_t start = 0;
    // For "A|BC" start runs 0, 2, 5 and the loop ends as 5 is past the size of 4. The test is <=
    // so that an empty last entry is still compared.
    while (start <= list.size())
    {
        size_t bar = list.find('|', start);
        if (bar == std::string::npos)
            bar = list.size();
        // Whole entries are compared, with case: an entry "Run" does not exclude a group
        // "Running". The length test is needed as well, because compare reads the name only up to
        // its first zero character.
        if (list.compare(start, bar - start, group.GetData()) == 0 && bar - start == group.Length())
            return false;
        start = bar + 1;
    }
    return true;
}

bool MvPublishActor()
{
    MvSessionHost& host = MvSessionProxy::GetHost();
    // Paired with DestroyTaskProgress at the end. The function has no early return, so a new one
    // would have to close the display and the publish run itself.
    host.CreateTaskProgress(MvString("Publishing actor..."), 2);
    bool succeeded = true;

    SetFloat("pp_overall_progress", 0.0f);
    // Run stands to the left of && here and below. The other way round, one failure would
    // short-circuit all later steps, including the one that ends the run.
    succeeded = Run(MvString("publish -start")) && succeeded;
    SetFloat("pp_overall_progress", 0.05f);
    if (GetBool("po_remove_mapping"))
        succeeded = Run(MvString("publish -removeMapping")) && succeeded;
    SetFloat("pp_overall_progress", 0.1f);

    // Gathered once and put on each animation's line, so one command does all the removals for
    // that animation. Each piece starts with a space so that they can be joined directly. Baking
    // stays out of this string because its ids differ from animation to animation.
    MvString flags;
    if (GetBool("po_remove_anim_editor_only_data"))
        flags += " -removeAnimEditorOnlyData";
    if (GetBool("po_remove_phon_word_lists"))
        flags += " -removePhonWordList";
    if (GetBool("po_remove_event_templates"))
        flags += " -removeEventTemplate";
    const bool bake = GetBool("po_bake_events_to_curves");
    const MvString excluded = GetText("po_excluded_anim_groups");
    SetFloat("pp_overall_progress", 0.2f);

    MvActor* actor = MvSessionProxy::GetCurrentActor();
    const uint32_t total = CountPublishedAnims(actor, excluded);
    if ((!flags.IsEmpty() || bake) && actor)
    {
        uint32_t done = 0;
        for (uint32_t g = 0; g < actor->GetNumAnimGroups(); ++g)
        {
            MvAnimGroup& group = actor->GetAnimGroup(g);
            if (!MvIsAnimGroupIncluded(group.GetName().GetAsString(), excluded))
                continue;
            for (auto it = group.BeginAnims(); it != group.EndAnims(); ++it)
            {
                const MvAnim& anim = *it.GetValue();
                // The divisor cannot be 0 here: total was counted with the same filter, so
                // reaching an animation means at least one was counted.
                const float fraction = static_cast<float>(done) / static_cast<float>(total);
                // Maps the fraction to 0.2 to 0.6 in whole percents. With done 1 of 3, 20 + 40 / 3
                // is 33.33, cut to 33, giving 0.33.
                SetFloat("pp_overall_progress", std::trunc(20.0f + (60.0f - 20.0f) * fraction) / 100.0f);
                ++done;
                std::string task = std::string("Processing ") + group.GetNameAsCstr() + "/" + anim.GetNameAsCstr() +
                                   "  [" + std::to_string(done) + "/" + std::to_string(total) + "]";
                SetText("pp_task_name", MvString(task.c_str()));
                SetFloat("pp_task_progress", fraction);
                MvString line("publish");
                line += flags;
                line += " -group";
                bool safe = AppendValue(line, group.GetName().GetAsString(), "animation group");
                line += " -anim";
                // Once the group name has been refused this is skipped, so only one error is
                // printed for the animation.
                safe = safe && AppendValue(line, anim.GetName().GetAsString(), "animation");
                bool hasIds = false;
                if (bake)
                {
                    // An animation whose template holds no events gets no bake flag. If no removal
                    // is asked for either, no command is run for it.
                    const MvString ids = TemplateEventIds(anim);
                    if (!ids.IsEmpty())
                    {
                        line += " -bakeEvents -ids";
                        // The result needs no check, as the text holds only digits, minus signs
                        // and bars, none of which is refused.
                        MvAppendQuotedValue(line, ids);
                        hasIds = true;
                    }
                }
                if (!safe)
                    succeeded = false;
                else if (!flags.IsEmpty() || hasIds)
                    succeeded = Run(line) && succeeded;
            }
        }
        SetFloat("pp_task_progress", 1.0f);
        SetText("pp_task_name", MvString());
    }

    SetFloat("pp_overall_progress", 0.65f);
    if (!excluded.IsEmpty())
    {
        // The list goes in as it stands, because -groups takes the same '|' between names. A
        // refused list stops the && before Run.
        MvString line("publish -removeSpecifiedAnimGroups -groups");
        succeeded = AppendValue(line, excluded, "excluded group list") && Run(line) && succeeded;
    }
    SetFloat("pp_overall_progress", 0.7f);
    if (GetBool("po_collapse_face_graph"))
    {
        SetText("pp_task_name", MvString("Collapsing Face Graph"));
        succeeded = Run(MvString("publish -collapseFaceGraph")) && succeeded;
        SetText("pp_task_name", MvString());
    }
    SetFloat("pp_overall_progress", 0.95f);

    MvString& folder = PublishDirectory();
    folder = GetText("po_destination_dir");
    // Without a destination the file goes next to the actor's own file. If that path has no
    // separator either, folder stays empty and the file name is relative.
    if (folder.IsEmpty())
    {
        MvString actorPath;
        MvSessionProxy::GetActorPath(actorPath);
        folder = FolderOf(actorPath);
    }
    if (!folder.IsEmpty() && folder[folder.Length() - 1] != '/' && folder[folder.Length() - 1] != '\\')
        folder += "/";
    MvString actorName;
    MvSessionProxy::GetActorName(actorName);
    // The name is one part of the file name: it cannot lead out of the folder.
    const MvString fileName = folder + MvFileNamePart(actorName) + ".movara_ingame";

    MvString line("publish -end");
    if (GetBool("po_enable_compression"))
    {
        line += " -compress ";
        // Going from text to number and back means only digits and a sign can reach the line; text
        // that is no number becomes 0. The frame rate below gets the same treatment through atof.
        line += std::to_string(std::atoi(GetText("po_compression_aggressiveness").GetData())).c_str();
        char rate[64];
        std::snprintf(rate, sizeof(rate), "%f", std::atof(GetText("po_compression_framerate").GetData()));
        line += " -compressionFramerate ";
        line += rate;
    }
    line += " -filename";
    bool safe = AppendValue(line, fileName, "file name");
    line += " -targetPlatform";
    safe = safe && AppendValue(line, GetText("po_target_platform"), "target platform");
    SetText("pp_task_name", MvString("Finalizing"));
    if (safe)
        succeeded = Run(line) && succeeded;
    else
    {
        // The run still closes, with nothing written.
        MvSessionProxy::EndPublish();
        succeeded = false;
    }
    SetText("pp_task_name", MvString());
    SetFloat("pp_overall_progress", 1.0f);
    host.DestroyTaskProgress();
    return succeeded;
}

MV_NAMESPACE_END
