// Clipboard archive bytes, what a copy gathers and the lines a paste replays.

#include <cstring>
#include <string>
#include <vector>

#include "SessionTesting.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvChildEvent.h"
#include "runtime/animation/MvEventTemplate.h"
#include "runtime/core/MvError.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/core/MvMemory.h"
#include "session/MvAnimController.h"
#include "session/MvClipboardArchive.h"
#include "session/MvClipboardCopy.h"
#include "session/MvClipboardPasteLines.h"

namespace MvTesting {
namespace {

// Builds small curves, events and animations and sends them through the clipboard steps: encoding
// to bytes and back, gathering a selection, and turning pasted data into console lines. The
// fixture keeps an animation and a controller that looks at it, and tests that need the controller
// add their curves first and then call Attach. No paste is carried out here; the produced lines
// are compared as text, so option order and number formatting are part of what is checked.
MvAnimCurve Curve(const char* name, std::initializer_list<MvAnimKey> keys)
{
    MvAnimCurve curve;
    curve.SetName(name);
    for (const MvAnimKey& key : keys)
        curve.InsertKey(key);
    return curve;
}

// Varies only the name and start range. The group is fixed at "gestures", and duration and
// magnitude at 1, which is where the constant options in the expected event line come from.
MvChildEvent Event(const char* anim, float startMin, float startMax)
{
    MvChildEvent event(MvName("gestures"), MvName(anim));
    event.SetStartRange(startMin, startMax);
    event.SetDurationRange(1.0f, 1.0f);
    event.SetMagnitudeRange(1.0f, 1.0f);
    return event;
}

std::vector<std::string> Texts(const std::vector<MvString>& lines)
{
    std::vector<std::string> out;
    for (const MvString& line : lines)
        out.emplace_back(line.GetData());
    return out;
}

class ClipboardTest : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        MakeActor();
        anim.SetName("edit");
        anim.CreateEditorOnlyData();
    }
    void TearDown() override
    {
        controller.ReleaseEditorMarkers();
        SessionFixture::TearDown();
    }
    // Points the controller at the animation and shows the curves it has at that moment, so curves
    // have to be added before this call. Tests that need a hidden curve hide it afterwards.
    void Attach()
    {
        anim.FindBounds();
        controller.SetAnim(&anim);
        controller.SetFaceGraph(&session->GetActor()->GetFaceGraph());
        for (uint32_t i = 0; i < controller.GetNumCurves(); ++i)
            controller.SetCurveShown(static_cast<int32_t>(i), true);
    }
    // For pastes that must succeed, into group "Default" and animation "edit", the names that
    // appear in the expected lines. Refusals are tested by calling the builder directly.
    std::vector<std::string> PasteKeys(const MvAnim& pasted, uint32_t selected, float time)
    {
        std::vector<MvString> lines;
        MvString refused;
        EXPECT_TRUE(MvBuildKeyPasteLines(pasted, controller, selected, "Default", "edit", time, lines, refused));
        return Texts(lines);
    }

    // Declared before the controller, so it is destroyed after it and the pointer the controller
    // was given stays valid for the controller's whole life.
    MvAnim anim;
    MvAnimController controller;
};

TEST_F(ClipboardTest, AnimAndEventTemplateRoundTripThroughArchiveBytes)
{
    MvAnim copied;
    copied.SetName("copied");
    copied.AddAnimCurve(Curve("A", {MvAnimKey(2.0f, 0.25f, 1e-7f, -3.5f), MvAnimKey(2.5f, 1.0f, 0.0f, 0.0f)}));
    std::vector<uint8_t> bytes;
    ASSERT_EQ(MvEncodeClipboardAnim(copied, bytes), MV_ERROR_SUCCESS);
    ASSERT_GT(bytes.size(), 4u);
    MvAnim pasted;
    ASSERT_EQ(MvDecodeClipboardAnim(bytes.data(), static_cast<uint32_t>(bytes.size()), pasted), MV_ERROR_SUCCESS);
    ASSERT_EQ(pasted.GetNumAnimCurves(), 1u);
    // Compared exactly, not within a tolerance: a value this small would be the first to suffer if
    // the archive rounded its floats.
    EXPECT_EQ(pasted.GetAnimCurve(0).GetKey(0).GetSlopeIn(), 1e-7f);
    EXPECT_EQ(pasted.GetAnimCurve(0).GetKey(1).GetTime(), 2.5f);

    MvEventTemplate events;
    MvChildEvent withPayload = Event("nod", 1.5f, 2.0f);
    withPayload.SetPayload(MvName("payload"));
    // Only one end of the range is set. The unset marker must survive as well, or the pasted event
    // would gain a condition it never had.
    withPayload.SetSpawnConditionMagnitudeRange(0.5f, kMvUnsetValue);
    events.AddEvent(withPayload);
    events.AddEvent(Event("shake", 0.0f, 0.5f));
    // The vector still holds the archive of the animation. The encoder has to replace those bytes,
    // because the decoder below is given the vector's full size.
    ASSERT_EQ(MvEncodeClipboardEventTemplate(events, bytes), MV_ERROR_SUCCESS);
    MvEventTemplate back;
    ASSERT_EQ(MvDecodeClipboardEventTemplate(bytes.data(), static_cast<uint32_t>(bytes.size()), back),
              MV_ERROR_SUCCESS);
    EXPECT_TRUE(back == events);
}

TEST_F(ClipboardTest, BadBytesGiveAnErrorAndLeaveTheTargetUnchanged)
{
    MvAnim keep;
    keep.SetName("keep");
    keep.AddAnimCurve(Curve("K", {MvAnimKey(0.0f, 1.0f, 0.0f, 0.0f)}));
    std::vector<uint8_t> good;
    ASSERT_EQ(MvEncodeClipboardAnim(keep, good), MV_ERROR_SUCCESS);
    // Another object type in a valid archive.
    MvFaceGraph graph;
    void* data = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(MvSaveToMemory(graph, data, size), MV_ERROR_SUCCESS);
    // Copies the saved block so that it can be freed right away with the size the save reported.
    // The case table then needs only the vector, which outlives it.
    std::vector<uint8_t> otherType(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    MvFree(data, size);

    const std::string text = "not an archive at all, just text someone copied";
    std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    // Inverts the bits of the first byte only and leaves the length and all later bytes intact, so
    // the failure must come from the start of the archive.
    std::vector<uint8_t> flipped = good;
    flipped[0] ^= 0xFF;
    struct Case
    {
        const char* label;
        const void* bytes;
        uint32_t size;
        MV_ERROR expected;  // MV_ERROR_SUCCESS here means "any error"
    } cases[] = {
        {"null", nullptr, 0, MV_ERROR_SUCCESS},
        {"empty", good.data(), 0, MV_ERROR_SUCCESS},
        {"text", text.data(), static_cast<uint32_t>(text.size()), MV_ERROR_SUCCESS},
        {"magic", flipped.data(), static_cast<uint32_t>(flipped.size()), MV_ERROR_SUCCESS},
        {"truncated", truncated.data(), static_cast<uint32_t>(truncated.size()), MV_ERROR_SUCCESS},
        {"other type", otherType.data(), static_cast<uint32_t>(otherType.size()), MV_ERROR_WRONG_OBJECT_TYPE},
    };
    for (const Case& c : cases)
    {
        // A fresh copy for each case, so damage done by one case can't hide in the next. It starts
        // with the single curve "K", and finding exactly that curve afterwards shows that the
        // failed decode changed nothing.
        MvAnim target(keep);
        const MV_ERROR result = MvDecodeClipboardAnim(c.bytes, c.size, target);
        EXPECT_NE(result, MV_ERROR_SUCCESS) << c.label;
        if (c.expected != MV_ERROR_SUCCESS)
        {
            EXPECT_EQ(result, c.expected) << c.label;
        }
        ASSERT_EQ(target.GetNumAnimCurves(), 1u) << c.label;
        EXPECT_STREQ(target.GetAnimCurve(0).GetNameAsCstr(), "K") << c.label;
        MvEventTemplate events;
        events.AddEvent(Event("kept", 0.0f, 0.0f));
        const MvEventTemplate before = events;
        // None of the inputs holds an event template, so the same bytes have to fail here too,
        // including the archive whose type was wrong for an animation.
        EXPECT_NE(MvDecodeClipboardEventTemplate(c.bytes, c.size, events), MV_ERROR_SUCCESS) << c.label;
        EXPECT_TRUE(events == before) << c.label;
    }
}

// Curve A has two of its three keys selected, B is shown with nothing selected, and C has a
// selected key but is hidden. Only A comes out, with two keys. The selection stays set on the
// hidden curve, so the copy must check visibility itself.
TEST_F(ClipboardTest, CopyGathersSelectedKeysOfShownCurvesOnly)
{
    anim.AddAnimCurve(Curve("A", {MvAnimKey(1.0f, 0.0f, 0.0f, 0.0f), MvAnimKey(2.0f, 0.5f, 0.1f, 0.2f),
                                  MvAnimKey(2.5f, 1.0f, 0.0f, 0.0f)}));
    anim.AddAnimCurve(Curve("B", {MvAnimKey(0.0f, 0.0f, 0.0f, 0.0f)}));
    anim.AddAnimCurve(Curve("C", {MvAnimKey(3.0f, 0.0f, 0.0f, 0.0f)}));
    Attach();
    MvAnim copied;
    EXPECT_FALSE(MvCollectSelectedKeys(controller, copied)) << "nothing selected";
    controller.SetKeySelected(0, 1, true);
    controller.SetKeySelected(0, 2, true);
    controller.SetKeySelected(2, 0, true);
    controller.SetCurveShown(2, false);
    ASSERT_TRUE(MvCollectSelectedKeys(controller, copied));
    ASSERT_EQ(copied.GetNumAnimCurves(), 1u);
    const MvAnimCurve& a = copied.GetAnimCurve(0);
    EXPECT_STREQ(a.GetNameAsCstr(), "A");
    ASSERT_EQ(a.GetNumKeys(), 2u);
    // The copy keeps the original times and slopes. Moving keys to the paste position is left to
    // the step that builds the lines.
    EXPECT_EQ(a.GetKey(0).GetTime(), 2.0f);
    EXPECT_EQ(a.GetKey(0).GetSlopeOut(), 0.2f);
}

TEST_F(ClipboardTest, PastedKeysReplayAsExactLinesInOneBatch)
{
    anim.AddAnimCurve(Curve("A", {MvAnimKey(0.0f, 0.0f, 0.0f, 0.0f)}));
    anim.AddAnimCurve(Curve("B", {MvAnimKey(0.0f, 0.0f, 0.0f, 0.0f)}));
    anim.AddAnimCurve(Curve("C", {MvAnimKey(0.0f, 0.0f, 0.0f, 0.0f)}));
    Attach();
    // Hides the middle curve. The expected lines then use indexes 0 and 2, which shows that
    // -curveIndex counts hidden curves too and isn't a position among the shown ones.
    controller.SetCurveShown(1, false);
    MvAnim one;
    one.AddAnimCurve(Curve("Z", {MvAnimKey(2.0f, 0.25f, 1e-7f, 0.0f), MvAnimKey(2.5f, 1.0f, 0.0f, -2.0f)}));
    // One curve onto one selected curve: by index into every shown curve.
    EXPECT_EQ(PasteKeys(one, 1, 10.0f),
              (std::vector<std::string>{
                  "key -select -clear", "batch",
                  "key -insert -curveIndex 0 -time 10 -value 0.25 -slopeIn 1.00000001e-07 -slopeOut 0 "
                  "-noClearSelection -overwrite",
                  "key -insert -curveIndex 0 -time 10.5 -value 1 -slopeIn 0 -slopeOut -2 -noClearSelection -overwrite",
                  "key -insert -curveIndex 2 -time 10 -value 0.25 -slopeIn 1.00000001e-07 -slopeOut 0 "
                  "-noClearSelection -overwrite",
                  "key -insert -curveIndex 2 -time 10.5 -value 1 -slopeIn 0 -slopeOut -2 -noClearSelection -overwrite",
                  "execBatch -editedcurves"}));
    // Several curves, one missing: curve -add with owner user, then keys by
    // name, times relative to the earliest first key.
    MvAnim two;
    two.AddAnimCurve(Curve("A", {MvAnimKey(3.0f, 0.5f, 0.0f, 0.0f)}));
    two.AddAnimCurve(Curve("New", {MvAnimKey(2.0f, 0.125f, 0.0f, 0.0f)}));
    // The earliest first key is at 2.0, in "New", and serves as the origin for both curves. A's
    // key goes to 1 + (3 - 2) = 2 and New's to 1 + (2 - 2) = 1. Only "New" needs a curve -add
    // line, placed before its own key, because "A" already exists.
    EXPECT_EQ(PasteKeys(two, 1, 1.0f),
              (std::vector<std::string>{
                  "key -select -clear", "batch",
                  "key -insert -curveName \"A\" -time 2 -value 0.5 -slopeIn 0 -slopeOut 0 -noClearSelection -overwrite",
                  "curve -add -group \"Default\" -anim \"edit\" -name \"New\" -owner \"user\"",
                  "key -insert -curveName \"New\" -time 1 -value 0.125 -slopeIn 0 -slopeOut 0 -noClearSelection "
                  "-overwrite",
                  "execBatch -editedcurves"}));
}

TEST_F(ClipboardTest, PastedNumbersReadBackToTheSameFloat)
{
    // Covers fractions with no exact binary form, the largest float, the smallest normal one and
    // zero. Nine significant digits are enough to identify any float, as in 1.00000001e-07 for
    // 1e-7f.
    for (float value : {1e-7f, 0.1f, 1.0f / 3.0f, -123456.789f, 3.4028235e38f, 1.17549435e-38f, 0.0f})
    {
        const MvString text = MvFormatPastedNumber(value);
        EXPECT_EQ(static_cast<float>(std::strtod(text.GetData(), nullptr)), value) << text.GetData();
    }
}

TEST_F(ClipboardTest, NamesThatWouldChangeTheCommandAreRefusedWholly)
{
    // Names keep no double quote (MvName turns it into a single one), but a
    // semicolon would end the command and a group or animation name is text.
    MvEventTemplate one;
    // The event itself is harmless, so the refusal can only come from the group name passed below.
    one.AddEvent(Event("fine", 0.0f, 0.0f));
    std::vector<MvString> eventLines;
    MvString eventRefused;
    EXPECT_FALSE(MvBuildEventPasteLines(one, "De\"fault", "edit", 0.0f, eventLines, eventRefused));
    EXPECT_TRUE(eventLines.empty());
    EXPECT_STREQ(eventRefused.GetData(), "De\"fault");
    Attach();
    MvAnim quoted;
    quoted.AddAnimCurve(Curve("ok", {MvAnimKey(0.0f, 0.0f, 0.0f, 0.0f)}));
    quoted.AddAnimCurve(Curve("x; key -remove", {MvAnimKey(0.0f, 0.0f, 0.0f, 0.0f)}));
    std::vector<MvString> lines;
    MvString refused;
    EXPECT_FALSE(MvBuildKeyPasteLines(quoted, controller, 0, "Default", "edit", 0.0f, lines, refused));
    // The acceptable curve "ok" comes first, yet no line for it is left behind. A caller can't run
    // half a paste by mistake, and the refused string tells which name was at fault.
    EXPECT_TRUE(lines.empty());
    EXPECT_STREQ(refused.GetData(), "x; key -remove");

    EXPECT_FALSE(MvBuildKeyPasteLines(quoted, controller, 0, "Default", "ed;it", 0.0f, lines, refused));

    MvEventTemplate events;
    MvChildEvent bad = Event("nod", 0.0f, 0.0f);
    // A payload is written into the line like a name, so it follows the same rule. The acceptable
    // event added before it must leave no lines either.
    bad.SetPayload(MvName("pay;load"));
    events.AddEvent(Event("fine", 0.0f, 0.0f));
    events.AddEvent(bad);
    EXPECT_FALSE(MvBuildEventPasteLines(events, "Default", "edit", 0.0f, lines, refused));
    EXPECT_TRUE(lines.empty());
    EXPECT_STREQ(refused.GetData(), "pay;load");
}

TEST_F(ClipboardTest, CopiedEventsPasteRelativeToTheirReferenceTime)
{
    MvEventTemplate source;
    MvChildEvent first = Event("nod", 1.5f, 2.0f);
    first.SetPayload(MvName("p"));
    // Only the maximum is set, so the expected line has -scmaxduration 4 and no option for the
    // minimum.
    first.SetSpawnConditionDurationRange(kMvUnsetValue, 4.0f);
    first.SetPersist(true);
    const int32_t a = source.AddEvent(first);
    const int32_t b = source.AddEvent(Event("shake", 1.0f, 1.0f));
    MvArray<int32_t> ids;
    ids.PushBack(a);
    ids.PushBack(9999);  // names no event
    MvEventTemplate copied;
    // The reference time 1.0 is taken off here and the paste time 4.0 is added when the lines are
    // built: 1.5 - 1 + 4 = 4.5 and 2.0 - 1 + 4 = 5. The unknown id is skipped, since another one
    // matched.
    ASSERT_TRUE(MvCollectEvents(source, ids, 1.0f, copied));
    ASSERT_EQ(copied.GetNumGroups(), 1u);

    std::vector<MvString> lines;
    MvString refused;
    ASSERT_TRUE(MvBuildEventPasteLines(copied, "Default", "edit", 4.0f, lines, refused));
    EXPECT_EQ(Texts(lines),
              (std::vector<std::string>{
                  "event -group \"Default\" -anim \"edit\" -add -eventgroup \"gestures\" -eventanim \"nod\" "
                  "-minstart 4.5 -maxstart 5 -minduration 1 -maxduration 1 -minmagnitude 1 -maxmagnitude 1 "
                  "-minblendin 0 -maxblendin 0 -minblendout 0 -maxblendout 0 -probability 1 -payload \"p\" "
                  "-scmaxduration 4 -inheritdur true -inheritmag true -persist true -blendunscaled false "
                  "-useparentblend false"}))
        << "one event: no batch lines";

    ids.PushBack(b);
    // The target still holds the event from the first call. Two groups instead of three show that
    // collecting replaces the earlier contents.
    ASSERT_TRUE(MvCollectEvents(source, ids, 1.0f, copied));
    EXPECT_EQ(copied.GetNumGroups(), 2u) << "each event a group of its own";
    ASSERT_TRUE(MvBuildEventPasteLines(copied, "Default", "edit", 0.0f, lines, refused));
    // Two event lines between "batch" and "execBatch". The vector was already filled by the first
    // paste, so the builder must also start it afresh.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_STREQ(lines.front().GetData(), "batch");
    EXPECT_STREQ(lines.back().GetData(), "execBatch -changedevents");

    MvArray<int32_t> none;
    none.PushBack(12345);
    // With no id matching an event there is nothing to copy, and the result is false, unlike the
    // mixed list above.
    EXPECT_FALSE(MvCollectEvents(source, none, 0.0f, copied));
}

}  // namespace
}  // namespace MvTesting
