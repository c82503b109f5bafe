// Export, import into a fresh actor, export again: the same document, and
// the same 32-bit patterns in the floats that travelled through text.

#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "commands/xml/MvXmlActor.h"
#include "commands/xml/tests/XmlActorTesting.h"
#include "runtime/actor/MvContentChecks.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"

using namespace KelbruEnt::Mien;
using MvTesting::RecordingReceptor;
using MvTesting::TableProvider;

namespace {

// Values whose text forms are easy to get wrong.
const float kAwkward[] = {0.1f, 1.0f / 3.0f, -0.0f, 1e-40f, 3.4028235e38f, -2147483648.0f, 16777217.0f, 2.5e-8f};

// Returns the node it was given, so that a new node can be set up inside the AddNode call. The
// result has the base type; a caller that needs the derived class has to cast it back.
MvFaceGraphNode* Named(MvFaceGraphNode* node, const char* name, float min = 0.0f, float max = 1.0f)
{
    node->SetName(MvName(name));
    node->SetMin(min);
    node->SetMax(max);
    return node;
}

// Each field gets a value that would stand out if it were lost. Both events named "nod" and the
// one named "shake" play from the group "Extra", so that group must hold these animations before a
// take is drawn.
MvChildEvent TemplateEvent(const char* anim, int32_t id)
{
    MvChildEvent event(MvName("Extra"), MvName(anim));
    event.SetId(id);
    event.SetStartRange(0.1f, 0.35f);
    event.SetMagnitudeRange(0.5f, 2.0f);
    // Only the event with id 2 may fail to appear in a take; the others have probability 1.
    event.SetProbability(id == 2 ? 0.7f : 1.0f);
    // Each condition range is open on one side: the start has only a lower limit of -0.25, the
    // magnitude only an upper limit of 2.5. So the unset marker has to survive as a minimum and as
    // a maximum.
    event.SetSpawnConditionStartRange(-0.25f, kMvUnsetValue);
    event.SetSpawnConditionMagnitudeRange(kMvUnsetValue, 2.5f);
    event.SetPersist(true);
    event.SetDurationScaling(false);
    event.SetPayload(MvName("nod_payload"));
    return event;
}

// The order matters: bones before their weights, nodes before the links that name them, links
// before the compile, and the animations in "Extra" before the take that plays them. The
// round-trip tests compare against what is built here, so a new field set here is covered by the
// document comparison without further code.
void BuildRichActor(MvActor& actor)
{
    actor.SetName(MvName("Face"));
    actor.AddRefBone(MvBone(MvName("jaw"), MvTransform(MvVec3(0.1f, 2.0f, -3.0f), MvQuat(1.0f, 0.0f, 0.0f, 0.0f),
                                                       MvVec3(1.0f, 1.0f, 1.0f))));
    actor.AddRefBone(MvBone(MvName("brow"), MvTransform(MvVec3(kAwkward[1], 0.0f, 0.0f),
                                                        MvQuat(0.0f, 1.0f, 0.0f, 0.0f), MvVec3(2.0f, 2.0f, 2.0f))));
    // Only brow gets a weight; the test of surviving data looks for this 0.25 in the copy.
    actor.GetMasterBoneList().SetRefBoneWeight(MvName("brow"), 0.25f);

    MvFaceGraph& graph = actor.GetFaceGraph();
    MvFaceGraphNode* combiner = Named(new MvCombinerNode(), "open", -1.0f, 2.0f);
    combiner->SetInputOperation(MvFaceGraphNode::IO_Max);
    graph.AddNode(combiner);
    MvFaceGraphNode* morph = Named(new MvMorphTargetNode(), "W");
    // This is a copy of the property, so changing it does nothing to the node until
    // ReplaceUserProperty puts it back.
    MvFaceGraphNodeUserProperty target = morph->GetUserProperty(0);
    // The ampersand and the angle brackets have a meaning in XML, so this value comes back whole
    // only if it is escaped on writing and unescaped on reading.
    target.SetStringValue(MvString("mouth_w & <lips>"));
    morph->ReplaceUserProperty(target);
    graph.AddNode(morph);
    // The cast is valid because the object was created as an MvBonePoseNode in the same
    // expression; AddBone is called through the derived type.
    MvBonePoseNode* pose = static_cast<MvBonePoseNode*>(Named(new MvBonePoseNode(), "jaw_open"));
    pose->AddBone(MvBone(MvName("jaw"), MvTransform(MvVec3(0.0f, -0.5f, 0.0f), MvQuat(0.9f, 0.1f, 0.0f, 0.0f),
                                                    MvVec3(1.0f, 1.0f, 1.0f))));
    graph.AddNode(pose);
    graph.AddNode(Named(new MvDeltaNode(), "delta"));
    graph.AddNode(Named(new MvCurrentTimeNode(), "time"));
    graph.AddNode(Named(new MvBoneWeightNode(), "weight"));
    graph.AddNode(Named(new FUnrealMovaraMaterialParameterNode(), "material"));
    MvArray<float> params;
    // One third has no short decimal form, and negative zero differs from zero only in its sign
    // bit. The bit pattern test reads the second parameter back from the input link of jaw_open.
    params.PushBack(kAwkward[1]);
    params.PushBack(-0.0f);
    // The first name is the node that receives the input and the second the node it comes from:
    // the link is found later as input link 0 of jaw_open.
    graph.Link(MvName("jaw_open"), MvName("open"), MvName("linear"), params);
    graph.Link(MvName("open"), MvName("W"), MvName("quadratic"), MvArray<float>());
    graph.Link(MvName("delta"), MvName("time"), MvName("negate"), MvArray<float>());
    actor.CompileFaceGraph();

    MvPhonemeMap map;
    map.SetDefaultMapping();
    // Changes one entry of the default mapping, so the map that travels is not simply the default
    // one again.
    map.SetMappingAmount(PHONEME_AA, "open", kAwkward[0]);
    actor.SetPhonemeMap(map);

    actor.AddAnimGroup(MvName("Extra"));
    MvAnim nod;
    nod.SetName(MvName("nod"));
    MvAnimCurve nodCurve;
    nodCurve.SetName(MvName("open"));
    nodCurve.InsertKey(MvAnimKey(0.0f, 0.0f, 0.0f, 0.0f));
    nodCurve.InsertKey(MvAnimKey(0.5f, 1.0f, 0.0f, 0.0f));
    nod.AddAnimCurve(nodCurve);
    actor.AddAnim(MvName("Extra"), nod);
    // Same contents under another name, which gives the second event group two different
    // animations to choose from.
    MvAnim shake = nod;
    shake.SetName(MvName("shake"));
    actor.AddAnim(MvName("Extra"), shake);

    MvAnim talk;
    talk.SetName(MvName("talk"));
    talk.SetFrameRate(60.0f);
    talk.SetAudioPath(MvString("audio/talk.wav"));
    talk.SetAudioName(MvString("talk"));
    talk.SetAudioIndex(3);
    MvAnimCurve curve;
    curve.SetName(MvName("open"));
    // Eight keys, 0.25 apart from 0.1 on, so that each awkward value appears as a value and as
    // both slopes. For k = 2 the time is 0.6, the value -0.0, the incoming slope kAwkward[5] =
    // -2147483648 and the outgoing slope -kAwkward[7] = -2.5e-8. The 8 in the remainder is the
    // length of kAwkward and has to change along with it.
    for (uint32_t k = 0; k < sizeof kAwkward / sizeof kAwkward[0]; ++k)
        curve.InsertKey(MvAnimKey(0.25f * static_cast<float>(k) + kAwkward[0], kAwkward[k], kAwkward[(k + 3) % 8],
                                  -kAwkward[(k + 5) % 8]));
    talk.AddAnimCurve(curve);
    // Becomes the curve owned by the analysis further down, while "open" stays unowned, so both
    // answers can be checked in the copy.
    MvAnimCurve owned;
    owned.SetName(MvName("W"));
    owned.InsertKey(MvAnimKey(0.0f, 0.5f, 0.0f, 0.0f));
    talk.AddAnimCurve(owned);
    talk.AddAnimCurve(MvAnimCurve());  // an empty curve without name is skipped on reading: not here
    // Takes the unnamed curve out again, leaving "open" and "W".
    talk.RemoveAnimCurve(MvName());
    MvPhonWordList& list = talk.GetPhonWordList();
    // Each phoneme starts exactly where the one before it ends. The shared boundary at one third
    // uses the same constant twice, because a difference in the last bit would already be a gap
    // that the import repairs and reports.
    list.AppendPhoneme(PHONEME_SIL, 0.0f, 0.1f);
    list.AppendPhoneme(PHONEME_HH, 0.1f, 0.2f);
    list.AppendPhoneme(PHONEME_AY, 0.2f, kAwkward[1]);
    list.AppendPhoneme(PHONEME_SIL, kAwkward[1], 0.6f);
    // Five UTF-16 units before the closing zero: H, an accented e, the two halves of one surrogate
    // pair and an exclamation mark. The pair becomes a single character in the file and has to be
    // split again on reading.
    const char16_t word[] = {u'H', u'\u00e9', 0xD83D, 0xDE00, u'!', 0};
    // The word runs from the start of HH to the end of AY, leaving the silences on both sides
    // outside it.
    list.GroupPhonemesByTime(MvWString(word), 0.1f, kAwkward[1]);
    MvEventTemplate eventTemplate;
    MvChildEventGroup single;
    single.AddEvent(TemplateEvent("nod", 0), 1.0f);
    eventTemplate.AddGroup(single);
    MvChildEventGroup pair;
    // The ids 0, 4 and 2 are neither dense nor in order, so the next free id has to be 5, the
    // highest plus one, and not 3, the number of events. The weights 0.25 and 3 do not add up to
    // 1, which would show any scaling on the way.
    pair.AddEvent(TemplateEvent("nod", 4), 0.25f);
    pair.AddEvent(TemplateEvent("shake", 2), 3.0f);
    eventTemplate.AddGroup(pair);
    talk.SetEventTemplate(eventTemplate);
    // Must come before the next line, which dereferences the pointer to the data.
    talk.CreateEditorOnlyData();
    MvAnimEditorOnlyData& data = *talk.GetEditorOnlyData();
    data.SetLanguage(MvString("USEnglish"));
    data.SetAnalysisActor(MvString("Default"));
    data.SetAnalysisText(MvWString(word));
    data.SetAudioPathFull(MvString("/home/a/audio/talk.wav"));
    data.SetAudioFileHash(MvString("0123abcd"));
    data.SetCurveOwnedByAnalysis(MvName("W"), true);
    MvPreviewAnimationSettings preview;
    preview.SetAnimName(MvString("idle"));
    preview.SetStart(0.5f);
    preview.SetBlendIn(kAwkward[0]);
    preview.SetBlendOut(0.2f);
    preview.SetLength(4.0f);
    preview.SetLoop(true);
    preview.SetBlendMode(MvPreviewAnimationSettings::kNormalBlending);
    data.SetPreviewAnimationSettings(preview);
    actor.AddAnim(MvName("Default"), talk);

    // A valid take drawn from the template, and an unedited animation.
    MvCheckActorContent(&actor);
    // From here on the work is on the animation the actor holds, fetched by name; the local talk
    // is no longer used.
    MvAnim* stored = actor.GetAnim(MvName("Default"), MvName("talk"));
    MvEventList take;
    int32_t next = 0;
    stored->GetEventTemplate().CreateTake(&actor, take, next, -1, 0.0f, 1.0f, 1.0f, 0.0f, 2.0f, -1);
    // Ties the take's events to the animations they name, which by now are all in the actor,
    // before the take is stored.
    take.Link(&actor);
    stored->SetEventTake(take);
    MvAnim* unedited = actor.GetAnim(MvName("Extra"), MvName("nod"));
    unedited->CreateEditorOnlyData();
    MvString current;
    // Storing the hash of the present contents is what makes nod count as unedited: the check
    // compares the contents with this stored hash. Any change to nod after this step would turn it
    // into an edited animation. No such hash is stored for talk, which therefore counts as edited.
    MvContentChecks::ComputeAnimationHash(*unedited, nullptr, &current);
    unedited->GetEditorOnlyData()->SetOriginalBytesHash(current);
}

class XmlActorRoundTrip : public MvTesting::XmlActorFixture
{
};

TEST_F(XmlActorRoundTrip, ImportIntoAFreshActorThenExportGivesTheSameDocument)
{
    MvActor source;
    BuildRichActor(source);
    TableProvider provider;
    // Only two of the nodes get a position of their own. The negative coordinates check that the
    // sign survives in x as well as in y.
    provider.positions["open"] = {120, -40};
    provider.positions["W"] = {-7, 300};
    const std::string first = ExportText(source, &provider);

    MvActor copy;
    RecordingReceptor receptor;
    ASSERT_TRUE(ImportText(copy, first, &receptor)) << LogDump();
    EXPECT_EQ(receptor.positions["open"], std::make_pair(120, -40));
    EXPECT_EQ(receptor.renderAsset, "head.mesh");
    // Positions, render asset and default analysis actor pass through the host interfaces. The
    // second provider therefore has to answer with what the receptor was told during the import,
    // or the second document would differ from the first for that reason alone.
    TableProvider second;
    second.positions = receptor.positions;
    second.renderAsset = receptor.renderAsset;
    second.defaultAnalysisActor = receptor.defaultAnalysisActor;
    const std::string again = ExportText(copy, &second);
    EXPECT_EQ(first, again);
    // Nothing was left out or repaired on the way.
    for (const auto& line : log.lines)
        EXPECT_GT(line.level, 3) << line.text;
}

TEST_F(XmlActorRoundTrip, FloatsKeepTheirBitPatterns)
{
    MvActor source;
    BuildRichActor(source);
    const std::string text = ExportText(source);
    MvActor copy;
    ASSERT_TRUE(ImportText(copy, text));

    // By index in the source, where "open" was added first, but by name in the copy, so the test
    // does not depend on the order of the curves there.
    const MvAnimCurve& a = source.GetAnim(MvName("Default"), MvName("talk"))->GetAnimCurve(0);
    const MvAnim* talk = copy.GetAnim(MvName("Default"), MvName("talk"));
    ASSERT_NE(talk, nullptr);
    const MvAnimCurve& b = talk->GetAnimCurve(talk->FindAnimCurve(MvName("open")));
    // Stops the test if the counts differ; the loop below would otherwise ask the copy for keys it
    // does not have.
    ASSERT_EQ(a.GetNumKeys(), b.GetNumKeys());
    for (uint32_t k = 0; k < a.GetNumKeys(); ++k)
    {
        // Compares bits and not values, because == calls 0.0 and -0.0 equal and would let a lost
        // sign pass.
        EXPECT_EQ(std::bit_cast<uint32_t>(a.GetKey(k).GetTime()), std::bit_cast<uint32_t>(b.GetKey(k).GetTime()));
        EXPECT_EQ(std::bit_cast<uint32_t>(a.GetKey(k).GetValue()), std::bit_cast<uint32_t>(b.GetKey(k).GetValue()));
        EXPECT_EQ(std::bit_cast<uint32_t>(a.GetKey(k).GetSlopeIn()),
                  std::bit_cast<uint32_t>(b.GetKey(k).GetSlopeIn()));
        EXPECT_EQ(std::bit_cast<uint32_t>(a.GetKey(k).GetSlopeOut()),
                  std::bit_cast<uint32_t>(b.GetKey(k).GetSlopeOut()));
    }
    const MvFaceGraphNodeLink& link = copy.GetFaceGraph().FindNode(MvName("jaw_open"))->GetInputLink(0);
    ASSERT_EQ(link.GetFunctionParameters().Length(), 2u);
    // 0x80000000 is the sign bit alone, that is -0.0f as put into the link's parameters.
    EXPECT_EQ(std::bit_cast<uint32_t>(link.GetFunctionParameters()[1]), 0x80000000u);
    // The unset marker is written as the plain number.
    EXPECT_NE(text.find("sc_start_max=\"-2147483648\""), std::string::npos);
}

TEST_F(XmlActorRoundTrip, EditorDataTemplateGroupsAndStartConditionsSurvive)
{
    MvActor source;
    BuildRichActor(source);
    MvActor copy;
    ASSERT_TRUE(ImportText(copy, ExportText(source)));

    MvAnim* talk = copy.GetAnim(MvName("Default"), MvName("talk"));
    ASSERT_NE(talk, nullptr);
    const MvEventTemplate& t = talk->GetEventTemplate();
    ASSERT_EQ(t.GetNumGroups(), 2u);
    EXPECT_EQ(t.GetGroup(0).GetNumEvents(), 1u);
    ASSERT_EQ(t.GetGroup(1).GetNumEvents(), 2u);
    EXPECT_EQ(t.GetGroup(1).GetEvent(0).GetId(), 4);
    EXPECT_EQ(t.GetGroup(1).GetWeight(0), 0.25f);
    EXPECT_EQ(t.GetGroup(1).GetWeight(1), 3.0f);
    // One more than the highest id read, which is 4, although there are only three events.
    EXPECT_EQ(t.GetNextId(), 5u);
    EXPECT_EQ(t.GetGroup(0).GetEvent(0).GetSpawnConditionStartRange(), MvRange(-0.25f, kMvUnsetValue));
    EXPECT_TRUE(t.GetGroup(0).GetEvent(0).GetPersist());
    EXPECT_FALSE(t.GetGroup(0).GetEvent(0).GetDurationScaling());
    // Without this, two empty takes would pass the comparison on the next line.
    EXPECT_GT(talk->GetEventTake().GetNumEvents(), 0u);
    EXPECT_EQ(talk->GetEventTake(), source.GetAnim(MvName("Default"), MvName("talk"))->GetEventTake());

    const MvAnimEditorOnlyData* data = talk->GetEditorOnlyData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetAnalysisText(), source.GetAnim(MvName("Default"), MvName("talk"))->GetEditorOnlyData()->GetAnalysisText());
    EXPECT_TRUE(data->IsCurveOwnedByAnalysis(MvName("W")));
    EXPECT_FALSE(data->IsCurveOwnedByAnalysis(MvName("open")));
    EXPECT_TRUE(data->GetPreviewAnimationSettings().HasSameValues(
        source.GetAnim(MvName("Default"), MvName("talk"))->GetEditorOnlyData()->GetPreviewAnimationSettings()));
    ASSERT_EQ(talk->GetPhonWordList().GetNumWords(), 1u);
    // The terminating zero is not counted.
    EXPECT_EQ(talk->GetPhonWordList().GetWordText(0).Length(), 5u);  // the emoji is one surrogate pair

    // Edited stays edited; unedited stays unedited with the hash of its bytes.
    EXPECT_TRUE(MvContentChecks::ComputeAnimationHash(*talk));
    MvAnim* nod = copy.GetAnim(MvName("Extra"), MvName("nod"));
    ASSERT_NE(nod, nullptr);
    // False means that the contents still match the stored hash. That holds only if reading gives
    // back the very values the hash was computed from in the source.
    EXPECT_FALSE(MvContentChecks::ComputeAnimationHash(*nod));
    EXPECT_FALSE(nod->GetEditorOnlyData()->GetOriginalBytesHash().IsEmpty());

    EXPECT_EQ(copy.GetPhonemeMap(), source.GetPhonemeMap());
    EXPECT_EQ(copy.GetRefBoneWeight(MvName("brow")), 0.25f);
    const MvFaceGraphNode* open = copy.GetFaceGraph().FindNode(MvName("open"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->GetInputOperation(), MvFaceGraphNode::IO_Max);
    EXPECT_EQ(open->GetMin(), -1.0f);
    const MvFaceGraphNode* w = copy.GetFaceGraph().FindNode(MvName("W"));
    // Compared with the plain characters, so an entity left undecoded would fail here.
    EXPECT_STREQ(w->GetUserProperty(0).GetStringValue().GetData(), "mouth_w & <lips>");
    // The class of a node travels as text in its type. A node rebuilt as another class would give
    // null here, even with the right name.
    EXPECT_NE(dynamic_cast<const MvBonePoseNode*>(copy.GetFaceGraph().FindNode(MvName("jaw_open"))), nullptr);
}

// "AA 0-0.1 B 0.1-0.2 | word 0-1": the phonemes and, after the bar, the
// words by their phoneme indices.
std::string Describe(const MvPhonWordList& list)
{
    std::string text;
    // Room for one phoneme or one word at a time; snprintf would cut off anything longer instead
    // of writing past the end.
    char piece[64];
    for (uint32_t i = 0; i < list.GetNumPhonemes(); ++i)
    {
        const int32_t k = static_cast<int32_t>(i);
        // %g prints six significant digits, so the float nearest to 0.1 appears as "0.1" and the
        // expected texts can stay short. Differences below that do not show here; the comparison
        // of the two exports has to catch them.
        std::snprintf(piece, sizeof piece, "%s%s %g-%g", i ? " " : "", MvGetPhonemeName(list.GetPhoneme(k)),
                      list.GetPhonemeStartTime(k), list.GetPhonemeEndTime(k));
        text += piece;
    }
    // Written even when there are no words, so a list without words ends in " |".
    text += " |";
    for (uint32_t w = 0; w < list.GetNumWords(); ++w)
    {
        const int32_t k = static_cast<int32_t>(w);
        // Both indices are inclusive: "2-3" is a word of two phonemes and "1-1" a word of one.
        std::snprintf(piece, sizeof piece, " %u-%u", list.GetWordFirstPhoneme(k), list.GetWordLastPhoneme(k));
        text += piece;
    }
    return text;
}

// Takes the times as text, so that a case controls the digits in the file, and two neighbours
// given the same text share exactly the same boundary.
std::string Phoneme(const char* name, const char* start, const char* end)
{
    return std::string("<phoneme phoneme=\"") + name + "\" start=\"" + start + "\" end=\"" + end + "\"/>";
}

// The text is "w" each time, which is the name the expected reports about skipped words use.
std::string Word(const char* start, const char* end)
{
    return std::string("<word start=\"") + start + "\" end=\"" + end + "\">w</word>";
}

// What the import cannot take it reports, and it leaves the list whole, so
// that the export of the first import reads back exactly: the second export
// equals the first and the second import reports nothing.
TEST_F(XmlActorRoundTrip, DamagedPhonemeListsAndMappingsAreClosedOnTheFirstImport)
{
    // body is the damaged part of the animation, list the result expected from Describe after the
    // first import, and reported the messages that must appear, which may be given by their
    // beginning alone.
    struct Case
    {
        const char* what;
        std::string body;
        std::string list;
        std::vector<std::string> reported;
    };
    // Opens most of the lists as phoneme 0, so the words in those cases start at index 1 or later.
    const std::string sil = Phoneme("SIL", "0", "0.1");
    // The chain always continues from where it ends so far. In the overlap case AA ends at 0.3 and
    // B claims 0.2 to 0.4, so B keeps 0.3 to 0.4; the word that starts at 0.2 still means B and
    // becomes 2-3. With B at 0.2 to 0.3 and AA ending at 0.4, nothing of B is left and it is
    // dropped. A gap or an unknown phoneme goes to the phoneme before; if there is none, the list
    // simply starts later.
    const Case cases[] = {
        {"an unknown phoneme is covered by the one before it",
         "<phonemes>" + sil + Phoneme("HH", "0.1", "0.2") + Phoneme("XX", "0.2", "0.3") + Phoneme("L", "0.3", "0.4") +
             Phoneme("OW", "0.4", "0.5") + "</phonemes><words>" + Word("0.1", "0.3") + Word("0.3", "0.5") + "</words>",
         "SIL 0-0.1 HH 0.1-0.3 L 0.3-0.4 OW 0.4-0.5 | 1-1 2-3",
         {"Phoneme id out-of-range! The phoneme \"XX\" of animation \"Default/talk\" is no known phoneme; the "
          "phoneme before it takes its time."}},
        {"an unknown phoneme that begins a word leaves the word over the phonemes after it",
         "<phonemes>" + sil + Phoneme("HH", "0.1", "0.2") + Phoneme("A=", "0.2", "0.3") + Phoneme("IY", "0.3", "0.4") +
             Phoneme("L", "0.4", "0.5") + "</phonemes><words>" + Word("0.1", "0.2") + Word("0.2", "0.4") +
             Word("0.4", "0.5") + "</words>",
         "SIL 0-0.1 HH 0.1-0.3 IY 0.3-0.4 L 0.4-0.5 | 1-1 2-2 3-3", {"Phoneme id out-of-range!"}},
        {"a word whose only phoneme is unknown has no phonemes left and is reported",
         "<phonemes>" + sil + Phoneme("HH", "0.1", "0.2") + Phoneme("A=", "0.2", "0.3") + Phoneme("L", "0.3", "0.4") +
             "</phonemes><words>" + Word("0.1", "0.2") + Word("0.2", "0.3") + Word("0.3", "0.4") + "</words>",
         "SIL 0-0.1 HH 0.1-0.3 L 0.3-0.4 | 1-1 2-2",
         {"Phoneme id out-of-range!",
          "Skipping the word \"w\" of animation \"Default/talk\": its start and end are not the start and end of its "
          "phonemes."}},
        {"an unknown first phoneme starts the list later",
         "<phonemes>" + Phoneme("XX", "0", "0.1") + Phoneme("AA", "0.1", "0.2") + Phoneme("B", "0.2", "0.3") +
             "</phonemes>",
         "AA 0.1-0.2 B 0.2-0.3 |",
         {"Phoneme id out-of-range! The phoneme \"XX\" of animation \"Default/talk\" is no known phoneme; it is "
          "left out."}},
        {"a gap is closed by the phoneme before it; its word still finds it",
         "<phonemes>" + sil + Phoneme("AA", "0.1", "0.2") + Phoneme("B", "0.3", "0.4") + Phoneme("M", "0.4", "0.5") +
             "</phonemes><words>" + Word("0.1", "0.2") + Word("0.3", "0.5") + "</words>",
         "SIL 0-0.1 AA 0.1-0.3 B 0.3-0.4 M 0.4-0.5 | 1-1 2-3", {"Disjoint phoneme list detected!"}},
        {"an overlapping phoneme keeps what lies past the chain's end",
         "<phonemes>" + sil + Phoneme("AA", "0.1", "0.3") + Phoneme("B", "0.2", "0.4") + Phoneme("M", "0.4", "0.5") +
             "</phonemes><words>" + Word("0.2", "0.5") + "</words>",
         "SIL 0-0.1 AA 0.1-0.3 B 0.3-0.4 M 0.4-0.5 | 2-3", {"Disjoint phoneme list detected!"}},
        {"a phoneme wholly inside the one before is left out, the rest kept",
         "<phonemes>" + sil + Phoneme("AA", "0.1", "0.4") + Phoneme("B", "0.2", "0.3") + Phoneme("M", "0.4", "0.5") +
             Phoneme("OW", "0.5", "0.6") + "</phonemes>",
         "SIL 0-0.1 AA 0.1-0.4 M 0.4-0.5 OW 0.5-0.6 |", {"Disjoint phoneme list detected!"}},
        {"a phoneme without times is covered by the one before it",
         "<phonemes>" + sil + "<phoneme phoneme=\"AA\" start=\"0.1\"/>" + Phoneme("B", "0.2", "0.3") + "</phonemes>",
         "SIL 0-0.2 B 0.2-0.3 |", {"Nonsensical phoneme definition detected!", "Disjoint phoneme list detected!"}},
        {"a word that meets no phoneme boundary is reported",
         "<phonemes>" + sil + Phoneme("AA", "0.1", "0.2") + "</phonemes><words>" + Word("0.05", "0.2") + "</words>",
         "SIL 0-0.1 AA 0.1-0.2 |",
         {"Skipping the word \"w\" of animation \"Default/talk\": its start and end are not the start and end of its "
          "phonemes."}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        MvActor actor;
        // The damage does not fail the import: it succeeds and reports what it had to change.
        ASSERT_TRUE(ImportText(actor, MvTesting::AnimDoc("<event_take/>" + c.body))) << LogDump();
        for (const std::string& line : c.reported)
            EXPECT_GE(CountLogged(line), 1) << LogDump();
        const MvAnim* talk = actor.GetAnim(MvName("Default"), MvName("talk"));
        ASSERT_NE(talk, nullptr);
        EXPECT_EQ(Describe(talk->GetPhonWordList()), c.list);

        const std::string first = ExportText(actor);
        MvActor again;
        ASSERT_TRUE(ImportText(again, first));
        // The first import did report something, this one must not. Levels of 3 and below are the
        // ones counted as reports, so a smaller number is the graver one.
        for (const auto& line : log.lines)
            EXPECT_GT(line.level, 3) << line.text;
        EXPECT_EQ(ExportText(again), first);
    }
}

TEST_F(XmlActorRoundTrip, MappingEntriesWithoutATargetAreReportedAndNeverWritten)
{
    MvActor actor;
    // Three entries, one usable: AA names a target, IY has no target attribute and EH has an empty
    // one. The last two are treated alike, and the import still succeeds.
    ASSERT_TRUE(ImportText(actor, MvTesting::Doc("<mapping><targets><target name=\"open\" type=\"JawOnly\"/></targets>"
                                                 "<entry phoneme=\"AA\" target=\"open\" amount=\"1\"/>"
                                                 "<entry phoneme=\"IY\" amount=\"0.5\"/>"
                                                 "<entry phoneme=\"EH\" target=\"\" amount=\"0.5\"/></mapping>")));
    EXPECT_TRUE(Logged("Skipping the mapping entry of phoneme IY: it names no target.", Logging::Warning)) << LogDump();
    EXPECT_TRUE(Logged("Skipping the mapping entry of phoneme EH: it names no target.", Logging::Warning));
    // The skipped entries leave no trace: no unnamed target was added for them.
    EXPECT_EQ(actor.GetPhonemeMap().GetNumTargets(), 1u);
    EXPECT_EQ(actor.GetPhonemeMap().GetNumMappingEntries(), 1u);

    // An unnamed target that came another way is not written either.
    actor.GetPhonemeMap().SetMappingAmount(PHONEME_IY, MvName(""), 0.5f);
    // The map now holds an unnamed target that the import would have refused. Had the export
    // written it, the next import would report it and the second document would differ.
    const std::string first = ExportText(actor);
    EXPECT_EQ(first.find("name=\"\""), std::string::npos) << first;
    EXPECT_EQ(first.find("target=\"\""), std::string::npos) << first;
    MvActor again;
    ASSERT_TRUE(ImportText(again, first));
    for (const auto& line : log.lines)
        EXPECT_GT(line.level, 3) << line.text;
    EXPECT_EQ(ExportText(again), first);
}

TEST_F(XmlActorRoundTrip, AListWithAGapIsReportedOnExportAndClosedByTheNextImport)
{
    MvActor actor;
    MvAnim anim;
    anim.SetName("talk");
    anim.GetPhonWordList().AppendPhoneme(PHONEME_AA, 0.0f, 0.1f);
    // Starts at 0.2 although AA ends at 0.1. Appending accepts the gap, so a list built in code
    // can reach the export unclosed.
    anim.GetPhonWordList().AppendPhoneme(PHONEME_B, 0.2f, 0.3f);
    actor.AddAnim("Default", anim);
    log.Clear();
    // The export warns but writes the times as they are; it is the import that closes the gap.
    // That is why this document is not compared with the second one.
    const std::string first = ExportText(actor);
    EXPECT_TRUE(Logged("The phonemes of animation \"talk\" are not one unbroken chain at 0.200000 s: reading the file "
                       "back closes the chain there.",
                       Logging::Warning))
        << LogDump();
    MvActor closed;
    ASSERT_TRUE(ImportText(closed, first));
    // AA is stretched from 0.1 to 0.2, the start of B, and B itself is unchanged.
    EXPECT_EQ(Describe(closed.GetAnim(MvName("Default"), MvName("talk"))->GetPhonWordList()), "AA 0-0.2 B 0.2-0.3 |");
    // The import before this logged its repair; clearing leaves only what the second export has to
    // say, which must be no warning.
    log.Clear();
    const std::string second = ExportText(closed);
    for (const auto& line : log.lines)
        EXPECT_GT(line.level, 3) << line.text;
    MvActor again;
    ASSERT_TRUE(ImportText(again, second));
    EXPECT_EQ(ExportText(again), second);
}

TEST_F(XmlActorRoundTrip, CarriageReturnsInNamesAndTextsReadBackAsWritten)
{
    MvActor actor;
    MvAnim anim;
    anim.SetName("talk");
    anim.SetAudioPath(MvString("take\r1.wav"));
    anim.CreateEditorOnlyData();
    // An XML parser turns a bare carriage return, and the pair \r\n, into a single \n. The text
    // therefore survives only if each \r is written as a character reference. Both forms are in
    // here, since the pair could be lost even when the single one is kept.
    anim.GetEditorOnlyData()->SetAnalysisText(MvWString(u"one\rtwo\r\nthree"));
    anim.GetPhonWordList().AppendPhoneme(PHONEME_AA, 0.0f, 0.1f);
    // First and last index are both 0: a word of one phoneme.
    anim.GetPhonWordList().GroupPhonemes(MvWString(u"a\rb"), 0, 0);
    actor.AddAnim("Default", anim);
    const std::string first = ExportText(actor);
    MvActor copy;
    ASSERT_TRUE(ImportText(copy, first));
    const MvAnim* talk = copy.GetAnim(MvName("Default"), MvName("talk"));
    ASSERT_NE(talk, nullptr);
    EXPECT_STREQ(talk->GetAudioPath().GetData(), "take\r1.wav");
    // Built into strings so that the characters are compared; comparing the two pointers would
    // compare addresses.
    EXPECT_EQ(std::u16string(talk->GetEditorOnlyData()->GetAnalysisText().GetData()), u"one\rtwo\r\nthree");
    EXPECT_EQ(std::u16string(talk->GetPhonWordList().GetWordText(0).GetData()), u"a\rb");
    EXPECT_EQ(ExportText(copy), first);
}

// Seven-bit strings that cannot be written whole are left out and named:
// the export is the same the second time.
TEST_F(XmlActorRoundTrip, SevenBitStringsWithoutASevenBitFormAreNamedAndLeftOut)
{
    struct Case
    {
        const char* attribute;
        void (*set)(MvAnim&, const MvString&);
    };
    // The lambdas capture nothing, which is what lets them convert to the plain function pointer
    // in Case.
    const Case cases[] = {
        {"audio_path_full", [](MvAnim& a, const MvString& s) { a.GetEditorOnlyData()->SetAudioPathFull(s); }},
        {"audio_path", [](MvAnim& a, const MvString& s) { a.SetAudioPath(s); }},
        {"audio_name", [](MvAnim& a, const MvString& s) { a.SetAudioName(s); }},
    };
    // A high byte alone, one between letters, and a zero byte in the middle. The lengths are
    // passed because a zero would otherwise end the string early, and "b" stands in a literal of
    // its own because it would be read as another digit of \x80.
    for (const Case& c : cases)
        for (const MvString& value : {MvString("\x80", 1), MvString("a\x80" "b", 3), MvString("a\0b", 3)})
        {
            SCOPED_TRACE(std::string(c.attribute) + " of " + std::to_string(value.Length()) + " bytes");
            MvActor actor;
            MvAnim anim;
            anim.SetName("talk");
            // Needed before c.set, since the setter for audio_path_full dereferences the editor
            // data.
            anim.CreateEditorOnlyData();
            c.set(anim, value);
            actor.AddAnim("Default", anim);
            log.Clear();
            const std::string first = ExportText(actor);
            EXPECT_TRUE(Logged(std::string("Could not write the ") + c.attribute +
                                   " of animation \"talk\": it holds a byte that has no seven-bit form; it is left out.",
                               Logging::Warning))
                << LogDump();
            // The space in front and the equals sign behind make the match exact: a search for
            // audio_path alone would also find audio_path_full.
            EXPECT_EQ(first.find(std::string(" ") + c.attribute + "="), std::string::npos) << first;
            MvActor again;
            ASSERT_TRUE(ImportText(again, first));
            EXPECT_EQ(ExportText(again), first);
        }
}

TEST_F(XmlActorRoundTrip, AnAnimationReadAsUneditedIsWrittenAsUnedited)
{
    // The take's event links to "nod" only after the animations are read.
    const std::string xml = MvTesting::Doc(
        "<animation_groups><animation_group name=\"Default\">"
        "<animation name=\"nod\" has_been_edited=\"0\"><event_take/>"
        "<curves><curve name=\"A\" num_keys=\"2\">0 0 0 0 1.5 1 0 0</curve></curves></animation>"
        "<animation name=\"talk\" has_been_edited=\"0\"><events><event_group><event group=\"Default\" anim=\"nod\" "
        "id=\"0\"/></event_group></events><event_take><event group=\"Default\" anim=\"nod\" id=\"0\" "
        "template_parent_id=\"0\" start_time=\"0.25\" duration_scale=\"1\" magnitude_scale=\"1\" blendin_time=\"0\" "
        "blendout_time=\"0\"/></event_take></animation></animation_group></animation_groups>");
    // Neither animation carries a hash that says so; has_been_edited="0" is the only sign that
    // they are unedited.
    MvActor actor;
    ASSERT_TRUE(ImportText(actor, xml)) << LogDump();
    // nod depends on nothing else, while the take of talk changes when its event is linked to nod.
    // For talk to count as unedited, the hash it is compared with has to match the state after
    // linking.
    for (const char* name : {"nod", "talk"})
    {
        SCOPED_TRACE(name);
        MvAnim* anim = actor.GetAnim(MvName("Default"), MvName(name));
        ASSERT_NE(anim, nullptr);
        EXPECT_FALSE(MvContentChecks::ComputeAnimationHash(*anim)) << "counts as edited right after the import";
    }
    const std::string first = ExportText(actor);
    EXPECT_EQ(first.find("has_been_edited=\"1\""), std::string::npos) << first;
    MvActor again;
    ASSERT_TRUE(ImportText(again, first));
    EXPECT_EQ(ExportText(again), first);
}

TEST_F(XmlActorRoundTrip, MutatedDocumentsNeverCrashAndKeepLinesShort)
{
    MvActor source;
    BuildRichActor(source);
    const std::string document = ExportText(source);
    // Mostly edits of values (numbers, names, words), some of the structure.
    const char kValueBytes[] = {'0', '9', '-', '+', 'e', 'E', '.', ' ', '\t', 'n', 'a', 'x', '\xC3', '\xFF', '_'};
    const char kStructureBytes[] = {'<', '>', '"', '&', '#', ';', '/', '\0', '='};
    // A fixed start value, so that a failing round can be run again with the same edits.
    uint32_t seed = 2026;
    auto next = [&seed] {
        // A linear congruential generator; the unsigned product wraps at 32 bits, which serves as
        // its modulus. The lowest bits of such a generator repeat after very few steps, so the
        // next line shifts eight of them away before the remainders are taken.
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    // The cast matters: isalnum is undefined for negative values, and a byte such as \xC3 is
    // negative where char is signed.
    auto isValueByte = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; };
    int imported = 0;
    for (int round = 0; round < 150; ++round)
    {
        std::string mutated = document;
        // One to six edits, by round: round 0 makes one, round 5 six, round 6 one again.
        for (int edit = 0; edit < 1 + round % 6; ++edit)
        {
            // The remainder needs a text that is not empty. One round erases at most 6 times 40 =
            // 240 bytes, far less than the exported document has.
            size_t at = next() % mutated.size();
            // Of ten outcomes one puts in a structural byte, one erases, one copies a piece to
            // another place, and the other seven change a single value byte.
            switch (next() % 10)
            {
            case 0:
                mutated[at] = kStructureBytes[next() % sizeof kStructureBytes];
                break;
            case 1:
                // Takes 1 to 40 bytes; erase stops at the end of the string by itself if fewer are
                // left.
                mutated.erase(at, 1 + next() % 40);
                break;
            case 2:
                mutated.insert(at, mutated.substr(next() % mutated.size(), next() % 60));
                break;
            default:
                // Moves on from the random position to the next letter, digit, dot or minus sign.
                // If none follows before the end, this edit does nothing.
                while (at < mutated.size() && !isValueByte(mutated[at]))
                    ++at;
                if (at < mutated.size())
                    mutated[at] = kValueBytes[next() % sizeof kValueBytes];
                break;
            }
        }
        MvActor actor;
        // Either result is fine for a mutated document; the successes are only counted.
        imported += ImportText(actor, mutated) ? 1 : 0;
        for (const auto& line : log.lines)
            ASSERT_LE(line.text.size(), 1023u) << "round " << round;
    }
    // Most mutations must reach the element readers, not only the parser.
    EXPECT_GT(imported, 30) << imported;
}

}  // namespace

// A take whose events end together keeps its order through a round trip.
// The animation's own events (no curves, so it is as long as what it plays
// of others) and one naming an animation that does not exist all start at
// 0: unlinked as read, its own events counted towards its length, so that
// the link made its own events end after the other one and moved them.
TEST_F(XmlActorRoundTrip, ATakeOfEventsEndingTogetherKeepsItsOrder)
{
    // start_min and start_max are equal, so the start of the template event is fixed.
    auto templateEvent = [](const char* anim, int id, const char* start) {
        return std::string("<event_group><event group=\"Default\" anim=\"") + anim + "\" id=\"" +
               std::to_string(id) + "\" start_min=\"" + start + "\" start_max=\"" + start + "\"/></event_group>";
    };
    // The event and its template parent share an id, which ties each take event to the template
    // event made with the same number above.
    auto takeEvent = [](const char* anim, int id, const char* start) {
        return std::string("<event group=\"Default\" anim=\"") + anim + "\" id=\"" + std::to_string(id) +
               "\" template_parent_id=\"" + std::to_string(id) + "\" start_time=\"" + start +
               "\" duration_scale=\"1\" magnitude_scale=\"1\" blendin_time=\"0\" blendout_time=\"0\"/>";
    };
    // The animation is named "nod" itself, so its events 0 and 1 play the very animation they
    // belong to, and event 2 names one that does not exist. The take lists them as 1, 2, 0, by
    // start time, which differs from the template's order 0, 1, 2.
    const std::string xml = MvTesting::AnimDoc(
        "<events>" + templateEvent("nod", 0, "0.25") + templateEvent("nod", 1, "0") + templateEvent("missing", 2, "0") +
            "</events><event_take>" + takeEvent("nod", 1, "0") + takeEvent("missing", 2, "0") +
            takeEvent("nod", 0, "0.25") + "</event_take>",
        "name=\"nod\"");
    MvActor actor;
    ASSERT_TRUE(ImportText(actor, xml)) << LogDump();
    const MvEventList& take = actor.GetAnim(MvName("Default"), MvName("nod"))->GetEventTake();
    std::string order;
    for (uint32_t i = 0; i < take.GetNumEvents(); ++i)
        order += std::to_string(take.GetEvent(i).GetId());
    // Events 1 and 2 both start at 0, so nothing in their start times keeps 1 in front. "210"
    // would mean that linking had moved them, "012" that the template's order had been taken.
    EXPECT_EQ(order, "120");
    const std::string first = ExportText(actor);
    MvActor again;
    ASSERT_TRUE(ImportText(again, first)) << LogDump();
    EXPECT_EQ(ExportText(again), first);
}
