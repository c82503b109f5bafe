/*
 * Builds console command text from pasted animations and event templates; nothing is executed
 * here. Both builders collect lines in a local list and hand it over only at the end, so a refused
 * name leaves the caller's list empty instead of half filled. Times are shifted so that the paste
 * lands at the requested time: keys are measured from the earliest pasted key, while events have
 * the time added to their already relative start ranges. Names pass through the check in
 * MvAppendQuotedValue, numbers through MvFormatPastedNumber.
 */
#include "session/MvClipboardPasteLines.h"

#include <cstdio>
#include <limits>

#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvChildEvent.h"
#include "runtime/animation/MvEventTemplate.h"
#include "session/MvAnimController.h"
#include "session/MvCommandLineValue.h"

MV_NAMESPACE_BEGIN

namespace {

// Appends a blank, the argument name, a blank and the number.
void AppendNumber(MvString& line, const char* argument, float value)
{
    line += " ";
    line += argument;
    line += " ";
    line += MvFormatPastedNumber(value);
}

// Appends `argument "value"`; false when the value cannot be carried.
bool AppendName(MvString& line, const char* argument, const MvString& value, MvString& refused)
{
    // The blank and the argument are already in the line when a value is refused, so the caller
    // must drop the line and give up.
    line += " ";
    line += argument;
    if (MvAppendQuotedValue(line, value))
        return true;
    refused = value;
    return false;
}

void AppendKey(MvString& line, float time, float value, float slopeIn, float slopeOut)
{
    AppendNumber(line, "-time", time);
    AppendNumber(line, "-value", value);
    AppendNumber(line, "-slopeIn", slopeIn);
    AppendNumber(line, "-slopeOut", slopeOut);
    line += " -noClearSelection -overwrite";
}

void AppendFlag(MvString& line, const char* argument, bool on)
{
    line += " ";
    line += argument;
    line += on ? " true" : " false";
}

}  // namespace

MvString MvFormatPastedNumber(float value)
{
    // Nine significant digits are enough to read any finite float back exactly: 0.1f prints as
    // 0.100000001. The longest such text, with sign and exponent, is well below 32 characters.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return MvString(text);
}

bool MvBuildKeyPasteLines(const MvAnim& pasted, const MvAnimController& controller, uint32_t numSelectedCurves,
                          const MvString& group, const MvString& anim, float time, std::vector<MvString>& lines,
                          MvString& refused)
{
    lines.clear();
    std::vector<MvString> out;
    out.emplace_back("key -select -clear");
    out.emplace_back("batch");
    // Stands for no key found. A curve without keys produces no insert line, so the value never
    // reaches a subtraction.
    const float noKey = std::numeric_limits<float>::max();
    if (pasted.GetNumAnimCurves() == 1 && numSelectedCurves == 1)
    {
        // One curve onto one selected curve: by index, whatever the copied
        // curve's name was.
        const MvAnimCurve& curve = pasted.GetAnimCurve(0);
        const float first = curve.GetNumKeys() ? curve.GetKey(0).GetTime() : noKey;
        // Every shown curve receives the keys, not just the selected one. The index is the
        // controller's own, so hidden curves still count in the numbering.
        for (uint32_t i = 0; i < controller.GetNumCurves(); ++i)
        {
            if (!controller.IsCurveShown(static_cast<int32_t>(i)))
                continue;
            for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
            {
                const MvAnimKey& key = curve.GetKey(k);
                MvString line("key -insert -curveIndex ");
                char index[16];
                std::snprintf(index, sizeof index, "%u", i);
                line += index;
                // The first key lands on the paste time: keys at 2 and 2.5 pasted at 10 go in at
                // 10 and 10.5.
                AppendKey(line, key.GetTime() - first + time, key.GetValue(), key.GetSlopeIn(), key.GetSlopeOut());
                out.push_back(line);
            }
        }
    }
    else
    {
        // One offset is shared by all pasted curves so that their spacing survives: curves
        // starting at 1 and 1.5 pasted at 4 start at 4 and 4.5. Key 0 is taken as a curve's
        // earliest.
        float first = noKey;
        for (uint32_t c = 0; c < pasted.GetNumAnimCurves(); ++c)
        {
            const MvAnimCurve& curve = pasted.GetAnimCurve(c);
            if (curve.GetNumKeys() && curve.GetKey(0).GetTime() < first)
                first = curve.GetKey(0).GetTime();
        }
        for (uint32_t c = 0; c < pasted.GetNumAnimCurves(); ++c)
        {
            const MvAnimCurve& curve = pasted.GetAnimCurve(c);
            const MvString name(curve.GetNameAsCstr());
            // A curve the controller does not know must be added before the inserts that address
            // it by name. This happens even for a pasted curve without keys; a curve that exists
            // just receives the keys.
            if (controller.FindCurve(curve.GetName()) == -1)
            {
                MvString line("curve -add");
                if (!AppendName(line, "-group", group, refused) || !AppendName(line, "-anim", anim, refused) ||
                    !AppendName(line, "-name", name, refused))
                    return false;
                line += " -owner \"user\"";
                out.push_back(line);
            }
            for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
            {
                const MvAnimKey& key = curve.GetKey(k);
                MvString line("key -insert");
                if (!AppendName(line, "-curveName", name, refused))
                    return false;
                AppendKey(line, key.GetTime() - first + time, key.GetValue(), key.GetSlopeIn(), key.GetSlopeOut());
                out.push_back(line);
            }
        }
    }
    out.emplace_back("execBatch -editedcurves");
    lines.swap(out);
    return true;
}

bool MvBuildEventPasteLines(const MvEventTemplate& pasted, const MvString& group, const MvString& anim, float time,
                            std::vector<MvString>& lines, MvString& refused)
{
    lines.clear();
    std::vector<MvString> out;
    for (uint32_t g = 0; g < pasted.GetNumGroups(); ++g)
    {
        const MvChildEventGroup& events = pasted.GetGroup(g);
        for (uint32_t e = 0; e < events.GetNumEvents(); ++e)
        {
            const MvChildEvent& event = events.GetEvent(e);
            MvString line("event");
            if (!AppendName(line, "-group", group, refused) || !AppendName(line, "-anim", anim, refused))
                return false;
            line += " -add";
            if (!AppendName(line, "-eventgroup", MvString(event.GetGroupName().GetAsCstr()), refused) ||
                !AppendName(line, "-eventanim", MvString(event.GetAnimName().GetAsCstr()), refused))
                return false;
            const MvRange start = event.GetStartRange();
            // A relative start range of 0.5 to 1 becomes 10.5 to 11 when pasted at 10.
            AppendNumber(line, "-minstart", start.min + time);
            AppendNumber(line, "-maxstart", start.max + time);
            AppendNumber(line, "-minduration", event.GetDurationRange().min);
            AppendNumber(line, "-maxduration", event.GetDurationRange().max);
            AppendNumber(line, "-minmagnitude", event.GetMagnitudeRange().min);
            AppendNumber(line, "-maxmagnitude", event.GetMagnitudeRange().max);
            AppendNumber(line, "-minblendin", event.GetBlendInRange().min);
            AppendNumber(line, "-maxblendin", event.GetBlendInRange().max);
            AppendNumber(line, "-minblendout", event.GetBlendOutRange().min);
            AppendNumber(line, "-maxblendout", event.GetBlendOutRange().max);
            AppendNumber(line, "-probability", event.GetProbability());
            const MvString payload(event.GetPayload().GetAsCstr());
            // An empty payload is left out of the line, not passed as empty quotes.
            if (!payload.IsEmpty() && !AppendName(line, "-payload", payload, refused))
                return false;
            const struct
            {
                const char* argument;
                float value;
            } conditions[] = {
                {"-scminduration", event.GetSpawnConditionDurationRange().min},
                {"-scmaxduration", event.GetSpawnConditionDurationRange().max},
                {"-scminmagnitude", event.GetSpawnConditionMagnitudeRange().min},
                {"-scmaxmagnitude", event.GetSpawnConditionMagnitudeRange().max},
                {"-scminstart", event.GetSpawnConditionStartRange().min},
                {"-scmaxstart", event.GetSpawnConditionStartRange().max},
            };
            // Spawn condition limits are optional one by one; an unset limit is left out, so its
            // marker value is not passed on as a real bound.
            for (const auto& condition : conditions)
                if (!MvIsUnset(condition.value))
                    AppendNumber(line, condition.argument, condition.value);
            AppendFlag(line, "-inheritdur", event.GetDurationScaling());
            AppendFlag(line, "-inheritmag", event.GetMagnitudeScaling());
            AppendFlag(line, "-persist", event.GetPersist());
            AppendFlag(line, "-blendunscaled", event.GetBlendUnscaled());
            AppendFlag(line, "-useparentblend", event.GetBlendUseParent());
            out.push_back(line);
        }
    }
    // A single event is one command and goes without a batch; with no events the caller gets an
    // empty list and true.
    if (out.size() > 1)
    {
        out.insert(out.begin(), MvString("batch"));
        // The batch's announcement of changed events (an unknown flag would
        // leave the paste unannounced).
        out.emplace_back("execBatch -changedevents");
    }
    lines.swap(out);
    return true;
}

MV_NAMESPACE_END
