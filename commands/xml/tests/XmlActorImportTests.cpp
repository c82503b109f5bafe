// The forgiving import: each problem costs only its element, with its line
// at its level; bad input as a table; the event groups as written.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "commands/xml/MvXmlActor.h"
#include "commands/xml/tests/XmlActorTesting.h"
#include "runtime/actor/MvContentChecks.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"

using namespace KelbruEnt::Mien;
using MvTesting::AnimDoc;
using MvTesting::Doc;

namespace {

// Opens the face_graph element without closing it, so a caller can add further children and must
// append the end tag itself. It has to begin with exactly "<face_graph>": one test cuts those 12
// characters off with substr(12) to put bones ahead of the nodes.
const std::string kTwoNodes = "<face_graph><nodes><node name=\"A\"/><node name=\"B\"/></nodes>";

// Pastes both arguments in as raw XML, so quotes and ampersands in names must already be escaped
// by the caller. The links element is written even when there are no links. The result is a
// section, not a document, and still has to go through Doc.
std::string Graph(const std::string& nodes, const std::string& links = "")
{
    return "<face_graph><nodes>" + nodes + "</nodes><links>" + links + "</links></face_graph>";
}

// Elements nested depth deep inside the actor element.
std::string Nested(int depth)
{
    // The tags balance, so the text is well-formed and a refusal can come only from its depth.
    // With depth 100000 it is 300000 bytes of start tags and 400000 of end tags, small enough that
    // size plays no part.
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<n>";
    for (int i = 0; i < depth; ++i)
        text += "</n>";
    return text;
}

// The empty event_take goes in first because an animation without one logs a warning of its own,
// which would blur what a curve case is showing. The attributes and the text are pasted in
// unescaped.
std::string Curve(const std::string& attributes, const std::string& text)
{
    return AnimDoc("<event_take/><curves><curve " + attributes + ">" + text + "</curve></curves>");
}

// Builds a take of a single event from raw attributes. Append kFullTake to them unless the case is
// about missing timing values.
std::string TakeEvent(const std::string& attributes)
{
    return AnimDoc("<event_take><event " + attributes + "/></event_take>");
}

// The five attributes whose absence logs a "Missing ..." line for a take event. Cases about a bad
// id add them so that the id is the only thing wrong with the event.
const std::string kFullTake =
    "start_time=\"0\" duration_scale=\"1\" magnitude_scale=\"1\" blendin_time=\"0\" blendout_time=\"0\"";

// The base fixture supplies the import and export helpers, the scratch folder and the recorded
// log; this class adds only the lookup below.
class XmlActorImport : public MvTesting::XmlActorFixture
{
protected:
    // Finds the animation that AnimDoc documents describe, logged as "Default/talk". Most callers
    // dereference the result at once, so assert that the import succeeded before calling it.
    MvAnim* Talk(MvActor& actor) { return actor.GetAnim(MvName("Default"), MvName("talk")); }
};

// Pairs each forgivable problem with its exact log line and level. Import must still return true
// for every row: the cost is the faulty element or value, not the document. Changing the wording
// of a message in the importer means changing it here as well.
TEST_F(XmlActorImport, EachProblemLogsItsMessageAtItsLevel)
{
    struct Case
    {
        std::string xml;
        std::string message;
        // Level 3 is what other tests here write as Logging::Warning for the same messages, such
        // as the duplicate animation group. Level 2 goes with the lines about content that could
        // not be taken as written.
        int level;
    };
    // 300 bytes lies between two limits: under the 511 that a name may have, so the curve's name
    // is accepted, but over the 200 that LogText keeps. The last row therefore expects 200
    // characters followed by "..." in its message.
    const std::string longName(300, 'x');
    // A key takes four numbers, so num_keys="2" expects 8 and seven are found. For 1073741824 keys
    // the message must say 4294967296, one more than 32 bits can hold, so the product has to be
    // formed in 64 bits. The five "Missing" rows share one document: an event lacking all five
    // values logs five lines, and each row asks for one of them. Rows on ids add kFullTake to keep
    // those lines out.
    const Case cases[] = {
        {Doc("", "version=\"2150\""), "The actor has no name.", 3},
        {Doc("<face_graph><bones><bone name=\"jaw\">1 2 3</bone></bones></face_graph>"),
         "Could not import bone \"jaw\": expected 10 values for the transform but found 3", 3},
        {Doc(Graph("<node/>")), "Skipping unnamed face graph node!", 3},
        {Doc(Graph("<node name=\"A\" type=\"Blob\"/>")), "Unrecognized node type for node \"A\"! Assuming MvCombiner.",
         3},
        {Doc(Graph("<node name=\"A\" min=\"low\"/>")), "Invalid min parameter for node \"A\". Using default.", 3},
        {Doc(Graph("<node name=\"A\" max=\"high\"/>")), "Invalid max parameter for node \"A\". Using default.", 3},
        {Doc(Graph("<node name=\"A\" min=\"0.5\"/>")),
         "A value was clamped to ensure the node minimum is less than or equal to zero.", 3},
        {Doc(Graph("<node name=\"A\" max=\"-0.5\"/>")),
         "A value was clamped to ensure the node maximum is greater than or equal to zero.", 3},
        {Doc(Graph("<node name=\"A\" input_op=\"average\"/>")),
         "Unrecognized input operation for node \"A\". Using sum.", 3},
        {Doc(Graph("<node name=\"M\" type=\"MvMorphTargetNode\"><properties><property name=\"Nope\" "
                   "property_enum=\"3\" value=\"x\"/></properties></node>")),
         "Error importing user property for node \"M\"!", 2},
        {Doc(Graph("<node name=\"A\"/><node name=\"A\"/>")),
         "Failed to add node \"A\" to the face graph! The probable cause is a node with the same name already exists "
         "in the face graph.",
         2},
        {Doc(Graph("<node name=\"A\"/><node name=\"B\"/>", "<link from=\"A\" to=\"B\"/>")),
         "Ignoring a face graph link without all to, from, and function attributes.", 3},
        {Doc(Graph("<node name=\"A\"/><node name=\"B\"/>",
                   "<link from=\"A\" to=\"B\" function=\"linear\"><parameters num_params=\"2\">1 2 3</parameters>"
                   "</link>")),
         "Error importing link function parameters for the link from \"A\" to \"B\". Using default values.", 3},
        {Doc("<mapping><targets><target/></targets></mapping>"), "Skipping unnamed mapping target!", 3},
        {Doc("<mapping><targets><target name=\"open\" type=\"Lips\"/></targets></mapping>"),
         "Unrecognized target type for target \"open\"! Assuming Basic.", 3},
        {Doc("<mapping><targets><target name=\"open\"/></targets></mapping>"),
         "Unrecognized target type for target \"open\"! Assuming Basic.", 3},
        {Doc("<mapping><entry phoneme=\"QQ\" target=\"open\" amount=\"1\"/></mapping>"), "Phoneme id out-of-range! The phoneme mapping's entry for \"QQ\" names no known phoneme; it is left out.",
         2},
        {Doc("<mapping><entry phoneme=\"sil\" target=\"open\" amount=\"0.5\"/></mapping>"),
         "Detected a non-zero mapping to the silence phoneme (SIL -> open 0.500000). Please ensure your content does "
         "not map any targets to the silence phoneme.",
         3},
        {Doc("<animation_groups><animation_group name=\"G\"/><animation_group name=\"G\"/></animation_groups>"),
         "An animation group named \"G\" already exists.", 3},
        {Doc("<animation_groups><animation_group name=\"Default\"><animation/></animation_group></animation_groups>"),
         "The animation has no name!", 2},
        {AnimDoc("<event_take/>", "name=\"talk\" frame_rate=\"12\""),
         "Invalid frame_rate [12.000000] for animation \"Default/talk\"", 3},
        {AnimDoc("<event_take/><preview_anim name=\"idle\" start=\"0\" blend_in=\"0\" blend_out=\"0\" length=\"1\" "
                 "loop=\"0\" blend_mode=\"7\"/>"),
         "Invalid blend_mode [7] for animation \"Default/talk\"", 3},
        {AnimDoc("<event_take/><phonemes><phoneme phoneme=\"AA\" start=\"0.5\" end=\"0.5\"/></phonemes>"),
         "Nonsensical phoneme definition detected!", 2},
        {AnimDoc("<event_take/><phonemes><phoneme phoneme=\"AA\" start=\"0\" end=\"0.5\"/>"
                 "<phoneme phoneme=\"AA\" start=\"0.6\" end=\"0.7\"/></phonemes>"),
         "Disjoint phoneme list detected!", 2},
        {AnimDoc("<event_take/><events><event_group><event group=\"Default\" anim=\"x\" id=\"-2\"/></event_group>"
                 "</events>"),
         "Out-of-range event id detected in event template for event \"Default/x\"!", 2},
        {AnimDoc("<event_take/><events><event_group><event anim=\"x\"/></event_group></events>"),
         "The event group has no name!", 2},
        {AnimDoc("<event_take/><events><event_group><event group=\"Default\"/></event_group></events>"),
         "The event animation has no name!", 2},
        {TakeEvent("group=\"G\" anim=\"a\" id=\"-1\" " + kFullTake),
         "Out-of-range event id detected in event take for event \"G/a\"!", 2},
        {TakeEvent("group=\"G\" anim=\"a\" parent_id=\"-5\" " + kFullTake),
         "Out-of-range parent id detected in event take for event \"G/a\"!", 2},
        {TakeEvent("group=\"G\" anim=\"a\" revision_id=\"-5\" " + kFullTake),
         "Out-of-range revision id detected in event take for event \"G/a\"!", 2},
        {TakeEvent("group=\"G\" anim=\"a\" revision_id=\"soon\" " + kFullTake),
         "Out-of-range revision id detected in event take for event \"G/a\"!", 2},
        {TakeEvent("group=\"G\" anim=\"a\" template_parent_id=\"-5\" " + kFullTake),
         "Out-of-range template parent id detected in event take for event \"G/a\"!", 2},
        {TakeEvent("group=\"G\" anim=\"a\""), "Missing start_time detected in event take for event \"G/a\"!", 2},
        {TakeEvent("group=\"G\" anim=\"a\""), "Missing duration_scale detected in event take for event \"G/a\"!", 2},
        {TakeEvent("group=\"G\" anim=\"a\""), "Missing magnitude_scale detected in event take for event \"G/a\"!", 2},
        {TakeEvent("group=\"G\" anim=\"a\""), "Missing blendin_time detected in event take for event \"G/a\"!", 2},
        {TakeEvent("group=\"G\" anim=\"a\""), "Missing blendout_time detected in event take for event \"G/a\"!", 2},
        {Curve("num_keys=\"1\"", "0 0 0 0"), "The curve has no name!", 2},
        {Curve("name=\"A\"", "0 0 0 0"), "Failed to read num_keys for curve \"A\"!", 2},
        {Curve("name=\"A\" num_keys=\"many\"", "0 0 0 0"), "Failed to read num_keys for curve \"A\"!", 2},
        {Curve("name=\"A\" num_keys=\"-1\"", ""), "Negative key count in curve \"A\"!", 2},
        {Curve("name=\"A\" num_keys=\"2\"", "0 0 0 0 1 1 0"),
         "Invalid key format in curve \"A\"! Expected 8 key values but found 7 values instead.", 2},
        {Curve("name=\"A\" num_keys=\"1073741824\"", "0 0 0 0"),
         "Invalid key format in curve \"A\"! Expected 4294967296 key values but found 4 values instead.", 2},
        {AnimDoc(""), "The animation did not contain an event take. Generating a new take.", 3},
        {Curve("name=\"" + longName + "\" num_keys=\"-1\"", ""),
         "Negative key count in curve \"" + longName.substr(0, 200) + "...\"!", 2},
    };
    for (const Case& c : cases)
    {
        // A new actor for each row matters: nodes left by an earlier row would make the importer
        // skip the next row's face_graph section, and its message would never appear.
        MvActor actor;
        EXPECT_TRUE(ImportText(actor, c.xml)) << c.xml;
        EXPECT_TRUE(Logged(c.message, c.level)) << c.message << "\n" << c.xml << "\n" << LogDump();
        // The bound is the log's own line length. The row with the 300-byte name is the one that
        // leans on LogText, since a name pasted in whole takes room from the message around it.
        for (const auto& line : log.lines)
            EXPECT_LE(line.text.size(), 1023u);
    }
}

// Pins the lines of a plain successful import along with their levels: start and success are Info,
// while the path and the added animation are Detail.
TEST_F(XmlActorImport, ProgressMessagesAndTheSuccessLine)
{
    MvActor actor;
    ASSERT_TRUE(ImportText(actor, AnimDoc("<event_take/>")));
    EXPECT_TRUE(Logged("Importing actor from XML...", Logging::Info));
    // The expected path ties this test to the file name under which ImportText stores its text,
    // import.xml in the fixture's folder.
    EXPECT_TRUE(Logged("XML input: \"" + Path("import.xml") + "\"", Logging::Detail)) << LogDump();
    EXPECT_TRUE(Logged("Adding animation \"Default/talk\"", Logging::Detail));
    EXPECT_TRUE(Logged("XML import succeeded.", Logging::Info));
}

// Separates input that makes Import return false from input that costs one element. Refused are an
// unreadable document, a wrong root, a forbidden character reference and excessive nesting; bad
// numbers, names, links and phonemes are not grounds for refusal.
TEST_F(XmlActorImport, BadInputIsRefusedOrCostsOnlyItsElement)
{
    // One byte over the 511 that ReadName accepts. The refused name stays empty, which is why the
    // row expects the message for an unnamed node.
    const std::string longName(512, 'n');
    struct Case
    {
        const char* what;
        std::string xml;
        bool imported;
        std::string message;  // empty: no particular line
    };
    const Case cases[] = {
        {"empty file", "", false, "XML import failed!"},
        {"root not actor", "<?xml version=\"1.0\"?><face/>", false, "XML import failed!"},
        {"not well-formed", "<actor name=\"a\"><face_graph></actor>", false, "XML import failed!"},
        {"NUL reference", Doc("<mapping><targets><target name=\"a&#0;b\"/></targets></mapping>"), false,
         "Refused the character reference &#0; on line 2: it names no character that a text may hold."},
        {"surrogate reference", Doc("", "name=\"&#xDC00;\""), false,
         "Refused the character reference &#xDC00; on line 2: it names no character that a text may hold."},
        {"DTD entity", "<!DOCTYPE actor [<!ENTITY big \"boom\">]><actor name=\"&big;\"/>", true, ""},
        {"malformed number", Curve("name=\"A\" num_keys=\"1\"", "zero 1 2 3"), true, ""},
        {"1e40", Curve("name=\"A\" num_keys=\"1\"", "1e40 0 0 0"), true,
         "A floating point value read from XML was +infinity: set to 1.0 instead."},
        {"NaN", Curve("name=\"A\" num_keys=\"1\"", "0 nan 0 0"), true,
         "A floating point value read from XML was NaN: set to 1.0 instead."},
        {"huge num_keys", Curve("name=\"A\" num_keys=\"2147483647\"", "0 0 0 0"), true,
         "Invalid key format in curve \"A\"! Expected 8589934588 key values but found 4 values instead."},
        {"duplicate nodes", Doc(Graph("<node name=\"A\"/><node name=\"A\"/>")), true,
         "Failed to add node \"A\" to the face graph! The probable cause is a node with the same name already exists "
         "in the face graph."},
        {"cycle",
         Doc(Graph("<node name=\"A\"/><node name=\"B\"/>",
                   "<link from=\"A\" to=\"B\" function=\"linear\"/><link from=\"B\" to=\"A\" function=\"linear\"/>")),
         true, ""},
        {"unknown phoneme", AnimDoc("<event_take/><phonemes><phoneme phoneme=\"XYZ\" start=\"0\" end=\"1\"/></phonemes>"),
         true, "Phoneme id out-of-range!"},
        {"name over 511", Doc(Graph("<node name=\"" + longName + "\"/>")), true, "Skipping unnamed face graph node!"},
        {"quote in name", Doc(Graph("<node name=\"a&quot;b\"/>")), true, "Skipping unnamed face graph node!"},
        {"control in name", Doc(Graph("<node name=\"a&#10;b\"/>")), true, "Skipping unnamed face graph node!"},
        {"byte-order mark", "\xEF\xBB\xBF" + Doc(""), true, "XML import succeeded."},
        {"deep nesting", Doc(Nested(100000)), false,
         "XML import failed!"},
        {"non-BMP UTF-8", Doc(Graph("<node name=\"\xF0\x9F\x98\x80\"/>"), "name=\"\xF0\x9F\x99\x82\""), true, ""},
    };
    for (const Case& c : cases)
    {
        MvActor actor;
        // Gives the actor a name that no document here contains, so that a refused import which
        // had already written its name would show.
        actor.SetName(MvName("Before"));
        EXPECT_EQ(ImportText(actor, c.xml), c.imported) << c.what << "\n" << LogDump();
        // Here a message is looked for at whatever level it was logged; levels are the concern of
        // the table in the previous test.
        if (!c.message.empty())
        {
            EXPECT_TRUE(CountLogged(c.message) > 0) << c.what << "\n" << LogDump();
        }
        // A refused document must not leave the actor half renamed. The name is the one property
        // compared, so this does not prove that the rest of the actor is untouched.
        if (!c.imported)
        {
            EXPECT_STREQ(actor.GetNameAsCstr(), "Before") << c.what;
        }
        for (const auto& line : log.lines)
            EXPECT_LE(line.text.size(), 1023u) << c.what;
    }
}

// Follows up on rows of the table above that import with no message to check, looking at what the
// actor holds afterwards.
TEST_F(XmlActorImport, BadInputLeavesTheRestSound)
{
    {
        MvActor actor;
        ASSERT_TRUE(ImportText(actor, Doc(Graph("<node name=\"A\"/><node name=\"B\"/>",
                                                "<link from=\"A\" to=\"B\" function=\"linear\"/>"
                                                "<link from=\"B\" to=\"A\" function=\"linear\"/>"))));
        // The link from A to B is read first and stays; the one from B to A would close the loop
        // and is dropped. B's single input link shows that the first survived and that only the
        // second was lost.
        EXPECT_FALSE(actor.GetFaceGraph().HasCycle());
        EXPECT_EQ(actor.GetFaceGraph().FindNode(MvName("B"))->GetNumInputLinks(), 1u);
    }
    {
        MvActor actor;
        ASSERT_TRUE(ImportText(actor, "<!DOCTYPE actor [<!ENTITY big \"boom\">]><actor name=\"&big;\"/>"));
        EXPECT_STREQ(actor.GetNameAsCstr(), "&big;");  // never expanded
    }
    {
        MvActor actor;
        // Both names are four-byte UTF-8 sequences, characters beyond 16 bits. They must come
        // through as the same bytes, in the actor's name and as the key for finding a node.
        ASSERT_TRUE(ImportText(actor, Doc(Graph("<node name=\"\xF0\x9F\x98\x80\"/>"), "name=\"\xF0\x9F\x99\x82\"")));
        EXPECT_STREQ(actor.GetNameAsCstr(), "\xF0\x9F\x99\x82");
        EXPECT_NE(actor.GetFaceGraph().FindNode(MvName("\xF0\x9F\x98\x80")), nullptr);
    }
    {
        MvActor actor;
        // "zero" is no number and reads as 0.0 but still counts as an item. The list thus has the
        // four values one key needs: time 0 from "zero", value 1 from the next item. Were the word
        // dropped, three values would be found and the curve refused.
        ASSERT_TRUE(ImportText(actor, Curve("name=\"A\" num_keys=\"1\"", "zero 1 2 3")));
        const MvAnimCurve& curve = Talk(actor)->GetAnimCurve(0);
        EXPECT_EQ(curve.GetKey(0).GetTime(), 0.0f);
        EXPECT_EQ(curve.GetKey(0).GetValue(), 1.0f);
    }
}

// A size check: the whole of a file of over 100 MB must arrive, down to the last key count of the
// last curve of the last animation.
TEST_F(XmlActorImport, AHundredMegabyteFileIsRead)
{
    // Animations of 40 curves of 64 keys until the file holds 100 MB.
    std::string keys;
    // The separator is left out before the first key and is a single blank elsewhere, because two
    // blanks in a row end a float list. Each key is four numbers, for example "3.015625
    // 0.333333343 -0.25 0.125" for k = 3.
    for (int k = 0; k < 64; ++k)
        keys += (k ? " " : "") + std::to_string(k) + ".015625 0.333333343 -0.25 0.125";
    std::string xml = "<actor name=\"Big\"><animation_groups><animation_group name=\"Default\">";
    int anims = 0;
    // The shift binds tighter than the comparison, so the limit is 104857600 bytes. The size is
    // tested before an animation is added, so the text ends a little above it. At some 88 KB an
    // animation this takes roughly 1200 rounds, and anims ends as their count, one more than the
    // last number used in a name.
    for (; xml.size() < 100u << 20; ++anims)
    {
        xml += "<animation name=\"a" + std::to_string(anims) + "\"><event_take/><curves>";
        for (int c = 0; c < 40; ++c)
            xml += "<curve name=\"c" + std::to_string(c) + "\" num_keys=\"64\">" + keys + "</curve>\n";
        xml += "</curves></animation>";
    }
    xml += "</animation_group></animation_groups></actor>";
    MvActor actor;
    const std::string path = folder.Write("big.xml", xml);
    xml = std::string();
    log.Clear();
    // Calls Import directly because the file is already on disk under its own name, and passes no
    // receptor, which Import accepts.
    ASSERT_TRUE(MvXmlActor::Import(actor, path.c_str(), nullptr, nullptr));
    EXPECT_EQ(actor.GetAnimGroup(0).GetNumAnims(), static_cast<uint32_t>(anims));
    // Looks up the animation written last and then its last curve, index 39 of 40: reading that
    // stopped early would fail here even if the first animations were whole.
    const MvAnim* last = actor.GetAnim(MvName("Default"), MvName(("a" + std::to_string(anims - 1)).c_str()));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetNumAnimCurves(), 40u);
    EXPECT_EQ(last->GetAnimCurve(39).GetNumKeys(), 64u);
}

// Puts 20000 phonemes, 20000 words and 50000 curves into one animation. No time limit is asserted,
// so a slowdown shows only as a long run, while the checks below guard the results.
TEST_F(XmlActorImport, LargeAnimationsOfManyCurvesAndWordsAreRead)
{
    // Sizes at which a lookup per curve or per word used to take seconds.
    std::string phonemes;
    std::string words;
    for (int i = 0; i < 20000; ++i)
    {
        // Phoneme i runs from i.5 to (i+1).5, so each ends in the very text with which the next
        // begins and no gap has to be closed. Word i has the same bounds as phoneme i, which is
        // why the last word must end on phoneme 19999.
        const std::string from = std::to_string(i) + ".5";
        const std::string to = std::to_string(i + 1) + ".5";
        phonemes += "<phoneme phoneme=\"AA\" start=\"" + from + "\" end=\"" + to + "\"/>";
        words += "<word start=\"" + from + "\" end=\"" + to + "\">w</word>";
    }
    std::string curves;
    // The modulus makes names c0 to c9999 come twice, the second time as elements 40000 to 49999.
    // The time of the single key is the element's number, which tells later whether the earlier or
    // the later curve was kept.
    for (int i = 0; i < 50000; ++i)
        curves += "<curve name=\"c" + std::to_string(i % 40000) + "\" num_keys=\"1\">" + std::to_string(i) + " 0 0 0</curve>";
    MvActor actor;
    ASSERT_TRUE(ImportText(actor, AnimDoc("<event_take/><phonemes>" + phonemes + "</phonemes><words>" + words +
                                          "</words><curves>" + curves + "</curves>")));
    const MvAnim* talk = Talk(actor);
    EXPECT_EQ(talk->GetPhonWordList().GetNumWords(), 20000u);
    EXPECT_EQ(talk->GetPhonWordList().GetWordLastPhoneme(19999), 19999u);
    ASSERT_EQ(talk->GetNumAnimCurves(), 40000u);
    // A repeated name replaces the earlier curve and moves to the end.
    EXPECT_EQ(talk->FindAnimCurve(MvName("c10000")), 0);
    // Of 40000 names the 30000 that occur once keep their order at indices 0 to 29999, beginning
    // with c10000. The 10000 repeated ones follow, so c0 lands at 30000 and c9999 is last, with
    // the key time 49999 of its second element.
    EXPECT_EQ(talk->FindAnimCurve(MvName("c0")), 30000);
    EXPECT_EQ(talk->GetAnimCurve(39999).GetKey(0).GetTime(), 49999.0f);
    EXPECT_EQ(talk->GetAnimCurve(0).GetKey(0).GetTime(), 10000.0f);
}

// Covers how groups are delimited, how weights stay with their events and how ids are given to
// events that have none.
TEST_F(XmlActorImport, EachEventGroupElementIsOneTemplateGroup)
{
    // [a] [b, c], the case that once came back as one group of three.
    const std::string xml = AnimDoc(
        "<event_take/><events>"
        "<event_group><event group=\"Default\" anim=\"a\" id=\"3\" weight=\"0.5\"/></event_group>"
        "<event_group><event group=\"Default\" anim=\"b\" weight=\"2\"/>"
        "<event group=\"Default\" anim=\"c\" id=\"7\" weight=\"4\"/></event_group>"
        "<event_group/>"
        "<event_group><event group=\"Default\" anim=\"d\"/></event_group>"
        "</events>");
    MvActor actor;
    ASSERT_TRUE(ImportText(actor, xml));
    const MvEventTemplate& t = Talk(actor)->GetEventTemplate();
    // Four event_group elements but three groups: the empty one leaves nothing behind, so the
    // event "d" is found in group 2, not 3.
    ASSERT_EQ(t.GetNumGroups(), 3u);
    ASSERT_EQ(t.GetGroup(0).GetNumEvents(), 1u);
    EXPECT_EQ(t.GetGroup(0).GetEvent(0).GetId(), 3);
    EXPECT_EQ(t.GetGroup(0).GetWeight(0), 0.5f);
    ASSERT_EQ(t.GetGroup(1).GetNumEvents(), 2u);
    EXPECT_EQ(t.GetGroup(1).GetEvent(0).GetId(), 4);  // the next id after 3
    // An id in the file is kept and moves the counter past it: 3 is given, so "b" gets 4; "c"
    // brings its own 7, so "d" gets 8 and the template's next id is 9.
    EXPECT_EQ(t.GetGroup(1).GetEvent(1).GetId(), 7);
    EXPECT_EQ(t.GetGroup(1).GetWeight(0), 2.0f);
    EXPECT_EQ(t.GetGroup(1).GetWeight(1), 4.0f);
    EXPECT_EQ(t.GetGroup(2).GetEvent(0).GetId(), 8);
    // "d" has no weight attribute, and 1 is the default.
    EXPECT_EQ(t.GetGroup(2).GetWeight(0), 1.0f);
    EXPECT_EQ(t.GetNextId(), 9u);
}

// One event that mixes valid, invalid and absent attributes, so that what is read and what falls
// back to a default can be told apart in a single import.
TEST_F(XmlActorImport, TemplateEventDefaultsSwitchesAndStartCondition)
{
    const std::string xml = AnimDoc(
        "<event_take/><events><event_group>"
        "<event group=\"Default\" anim=\"a\" magnitude_scaling=\"OFF\" duration_scaling=\"no\" persist=\"On\" "
        "probability=\"3\" sc_start_min=\"0.5\" sc_magnitude_max=\"2\" start_max=\"1.5\"/>"
        "</event_group></events>");
    MvActor actor;
    ASSERT_TRUE(ImportText(actor, xml));
    const MvChildEvent& e = Talk(actor)->GetEventTemplate().GetGroup(0).GetEvent(0);
    // Switches are compared without regard to case, so "OFF" and "On" take effect. "no" is neither
    // on nor off and leaves duration scaling at its default, true. The absent blend switch stays
    // false.
    EXPECT_FALSE(e.GetMagnitudeScaling());
    EXPECT_TRUE(e.GetDurationScaling());
    EXPECT_TRUE(e.GetPersist());
    EXPECT_FALSE(e.GetBlendUnscaled());
    // The 3 in the file is above the range of a probability and is brought down to 1.
    EXPECT_EQ(e.GetProbability(), 1.0f);
    // A range with one end given keeps the default for the other: start is 0 to 1.5, and
    // magnitude, not given at all, is 1 to 1. The spawn conditions differ, for their missing end
    // is kMvUnsetValue, meaning no limit was given, and must not be read as zero.
    EXPECT_EQ(e.GetStartRange(), MvRange(0.0f, 1.5f));
    EXPECT_EQ(e.GetMagnitudeRange(), MvRange(1.0f, 1.0f));
    EXPECT_EQ(e.GetSpawnConditionStartRange(), MvRange(0.5f, kMvUnsetValue));
    EXPECT_EQ(e.GetSpawnConditionMagnitudeRange(), MvRange(kMvUnsetValue, 2.0f));
    EXPECT_TRUE(e.GetSpawnConditionDurationRange().IsUnset());
}

// One existing node is enough to have the whole face_graph section passed over, bones included,
// while the mapping and the animations after it are still read.
TEST_F(XmlActorImport, FaceGraphSectionIsSkippedWhenTheActorHasNodes)
{
    MvActor actor;
    // Added to the graph before the import, and not deleted by the test. Its name differs from A
    // and B, so the section cannot be skipped on account of a name clash.
    MvFaceGraphNode* node = new MvCombinerNode();
    node->SetName(MvName("existing"));
    actor.GetFaceGraph().AddNode(node);
    MvTesting::RecordingReceptor receptor;
    // The cut string starts at its nodes element, which lets the bones stand first inside the one
    // face_graph element opened here.
    const std::string xml =
        Doc("<face_graph><bones><bone name=\"jaw\">0 0 0 1 0 0 0 1 1 1</bone></bones>" + kTwoNodes.substr(12) +
            "</face_graph><mapping><entry phoneme=\"AA\" target=\"open\" amount=\"1\"/></mapping>" +
            "<animation_groups><animation_group name=\"Default\"><animation name=\"talk\"><event_take/></animation>"
            "</animation_group></animation_groups>");
    ASSERT_TRUE(ImportText(actor, xml, &receptor)) << LogDump();
    EXPECT_TRUE(Logged("Ignoring face_graph section due to existing nodes. Use templates to merge face graphs.",
                       Logging::Warning));
    EXPECT_EQ(actor.GetFaceGraph().GetNumNodes(), 1u);
    EXPECT_EQ(actor.GetNumRefBones(), 0u);
    EXPECT_EQ(receptor.version, -1);
    // Skipped nodes must not be reported to the receptor either, or an editor would hold positions
    // for nodes that the graph lacks.
    for (const std::string& call : receptor.calls)
        EXPECT_EQ(call.find("OnNodeImported"), std::string::npos);
    EXPECT_EQ(actor.GetPhonemeMap().GetNumMappingEntries(), 1u);
    EXPECT_NE(Talk(actor), nullptr);
}

// Imports one document with several sections and checks the lenient spots in each: type names in
// the wrong case, a bone with too few values, a misspelt link function and a mapping child with an
// odd name.
TEST_F(XmlActorImport, NodesLinksRestPoseAndMapping)
{
    const std::string xml = Doc(
        "<face_graph><bones><bone name=\"jaw\" weight=\"0.5\">1 2 3 2 0 0 0 1 1 1</bone></bones><nodes>"
        "<node name=\"A\"/><node name=\"P\" type=\"mvboneposenode\"><bones><bone name=\"jaw\">0 1 0 1 0 0 0 1 1 1</bone>"
        "<bone name=\"bad\">1</bone></bones></node><node name=\"G\" type=\"MvGenericTargetNode\"/>"
        "<node name=\"M\" type=\"MVMORPHTARGETNODE\"><properties><property name=\"Morph Target Name\" "
        "property_enum=\"3\" value=\"lips\"/></properties></node></nodes><links>"
        "<link from=\"A\" to=\"P\" function=\"linaer\"/>"
        "<link from=\"A\" to=\"G\" function=\"linear\"><parameters num_params=\"2\">2 0.5</parameters></link>"
        "</links></face_graph>"
        "<mapping><entry phoneme=\"AA\" target=\"open\" amount=\"1\"/><entry phoneme=\"W\" target=\"W\" amount=\"1\"/>"
        "<entry phoneme=\"SH\" target=\"ShCh\" amount=\"1\"/><entry phoneme=\"P\" target=\"PBM\" amount=\"1\"/>"
        "<entry phoneme=\"F\" target=\"FV\" amount=\"1\"/><entry phoneme=\"IY\" target=\"wide\" amount=\"1\"/>"
        "<entry phoneme=\"K\" target=\"tBack\" amount=\"1\"/><entry phoneme=\"T\" target=\"tRoof\" amount=\"1\"/>"
        "<bogus phoneme=\"TH\" target=\"tTeeth\" amount=\"1\"/><entry phoneme=\"AA\" target=\"open\" amount=\"0\"/>"
        "</mapping>");
    MvActor actor;
    ASSERT_TRUE(ImportText(actor, xml)) << LogDump();
    ASSERT_EQ(actor.GetNumRefBones(), 1u);
    // The ten values of a bone hold the rotation from the fourth on, w first: "2 0 0 0" has length
    // 2 and is divided by it, giving w = 1.
    EXPECT_EQ(actor.GetRefBone(0).GetTransform().rotation.w, 1.0f);  // normalised
    EXPECT_EQ(actor.GetRefBoneWeight(MvName("jaw")), 0.5f);
    const MvFaceGraph& graph = actor.GetFaceGraph();
    const MvBonePoseNode* pose = dynamic_cast<const MvBonePoseNode*>(graph.FindNode(MvName("P")));
    ASSERT_NE(pose, nullptr);
    // "bad" has one value where ten are needed and is left out; the node and its other bone stay.
    EXPECT_EQ(pose->GetNumBones(), 1u);
    EXPECT_EQ(pose->GetNumInputLinks(), 0u);  // misspelt function: dropped silently
    // MvGenericTargetNode is not kept as a kind of its own: the node comes in as a combiner.
    EXPECT_EQ(graph.FindNode(MvName("G"))->GetClassDesc(), MvCombinerNode::StaticClass());
    EXPECT_STREQ(graph.FindNode(MvName("M"))->GetUserProperty(0).GetStringValue().GetData(), "lips");
    const MvFaceGraphNodeLink& link = graph.FindNode(MvName("G"))->GetInputLink(0);
    ASSERT_EQ(link.GetFunctionParameters().Length(), 2u);
    EXPECT_EQ(link.GetFunctionParameters()[0], 2.0f);
    EXPECT_EQ(graph.FindNode(MvName("A"))->GetMin(), 0.0f);
    EXPECT_EQ(graph.FindNode(MvName("A"))->GetMax(), 1.0f);
    // Entries from the first entry on whatever their name; amount 0 removes.
    const MvPhonemeMap& map = actor.GetPhonemeMap();
    // The last entry sets AA to "open" back to 0, which takes away the 1 set by the first entry.
    // The target itself remains, as the type check on it two lines below relies on.
    EXPECT_EQ(map.GetMappingAmount(PHONEME_AA, MvName("open")), 0.0f);
    EXPECT_EQ(map.GetMappingAmount(PHONEME_TH, MvName("tTeeth")), 1.0f);
    // None of these targets was declared in a targets element, so the type comes from the name:
    // "open" moves the jaw, "tRoof" the tongue, and "W" is Basic. A declared target without a type
    // gets Basic and a warning instead, even when it is called "open".
    EXPECT_EQ(map.GetTargetType(static_cast<uint32_t>(map.FindTarget(MvName("open")))), PTT_JawOnly);
    EXPECT_EQ(map.GetTargetType(static_cast<uint32_t>(map.FindTarget(MvName("tRoof")))), PTT_TongueOnly);
    EXPECT_EQ(map.GetTargetType(static_cast<uint32_t>(map.FindTarget(MvName("W")))), PTT_Basic);
}

// Compares the importer with the plain meaning of the entries, applied one at a time in file order
// through SetMappingAmount.
TEST_F(XmlActorImport, MappingEntriesReadAsSettingThemOneByOne)
{
    // The reader keeps pairs in hash tables; its twin sets each entry in turn.
    const char* const targets[] = {"open", "W", "lips", "jaw", "brow"};
    const char* const amounts[] = {"0", "0.5", "1", "0.25"};
    // The seed is fixed, so a failing round fails again on the next run. It is not reset between
    // rounds, so the twenty documents differ.
    uint32_t seed = 7;
    auto next = [&seed] {
        // Relies on unsigned arithmetic wrapping at 32 bits. The low bits of such a generator
        // repeat after a few steps, so the result drops the lowest eight before callers take it
        // modulo 4 or 5.
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int round = 0; round < 20; ++round)
    {
        std::string entries;
        MvPhonemeMap twin;
        // Mirrors the targets element of the document below; without it the twin would lack the
        // declared "jaw" target whenever no entry names it.
        twin.AddTarget(MvName("jaw"), PTT_JawOnly);
        // Sixty draws over 4 phonemes and 5 targets give 20 possible pairs, so pairs recur about
        // three times on average. That brings in the cases at risk: a later amount replacing an
        // earlier one, a 0 removing a pair, and a removed pair being set again.
        for (int i = 0; i < 60; ++i)
        {
            const MvPhoneme phoneme = static_cast<MvPhoneme>(next() % 4);
            const char* target = targets[next() % 5];
            const char* amount = amounts[next() % 4];
            entries += std::string("<entry phoneme=\"") + MvGetPhonemeName(phoneme) + "\" target=\"" + target +
                       "\" amount=\"" + amount + "\"/>";
            // The amounts are exact in binary, so stof and the importer's own float reading must
            // give identical values and the comparison below can be exact.
            twin.SetMappingAmount(phoneme, target, std::stof(amount));
        }
        MvActor actor;
        ASSERT_TRUE(ImportText(actor, Doc("<mapping><targets><target name=\"jaw\" type=\"JawOnly\"/></targets>" +
                                          entries + "</mapping>")));
        EXPECT_EQ(actor.GetPhonemeMap(), twin) << "round " << round;
        EXPECT_EQ(actor.GetPhonemeMap().GetNumMappingEntries(), twin.GetNumMappingEntries());
    }
}

// Checks how an uneven phoneme list is made continuous and how words find their phonemes
// afterwards, then how a repeated curve and its owner are read.
TEST_F(XmlActorImport, PhonemeChainsWordsAndCurves)
{
    const std::string xml = AnimDoc(
        "<event_take/><phonemes><phoneme phoneme=\"SIL\" start=\"0\" end=\"0.1\"/>"
        "<phoneme phoneme=\"AA\" start=\"0.1\" end=\"0.25\"/><phoneme phoneme=\"B\" start=\"0.3\" end=\"0.4\"/>"
        "<phoneme phoneme=\"QQ\" start=\"0.25\" end=\"0.4\"/><phoneme phoneme=\"M\" start=\"0.4\" end=\"0.5\"/>"
        "</phonemes><words><word start=\"0.1\" end=\"0.25\">  h\xC3\xA9 </word><word start=\"0.11\" end=\"0.25\">x</word>"
        "</words><curves><curve name=\"A\" num_keys=\"1\">0 1 0 0</curve><curve name=\"A\" num_keys=\"2\" "
        "owner=\"Analysis\">0 0 0 0 1 1 0 0</curve></curves>");
    MvActor actor;
    ASSERT_TRUE(ImportText(actor, xml)) << LogDump();
    const MvPhonWordList& list = Talk(actor)->GetPhonWordList();
    // The gap after AA is closed by AA; QQ, wholly before the chain's end, is left out.
    ASSERT_EQ(list.GetNumPhonemes(), 4u);
    // AA ends at 0.25 in the file but B starts at 0.3, so AA is stretched to 0.3 to close the gap.
    EXPECT_EQ(list.GetPhonemeEndTime(1), 0.3f);
    EXPECT_EQ(list.GetPhoneme(3), PHONEME_M);
    EXPECT_EQ(list.GetPhonemeStartTime(3), 0.4f);
    // One line is for the gap before B, the other for QQ, which starts at 0.25 although the chain
    // has already reached 0.4. M starts exactly at 0.4 and causes none.
    EXPECT_EQ(CountLogged("Disjoint phoneme list detected!"), 2);
    // The word that ended where AA ended in the file still finds it.
    ASSERT_EQ(list.GetNumWords(), 1u);
    // The word ends at 0.25, the end AA had before it was stretched to 0.3, so words must be
    // matched against the times in the file. The second word starts at 0.11, where no phoneme
    // starts, and is dropped.
    EXPECT_EQ(list.GetWordLastPhoneme(0), 1u);
    EXPECT_EQ(std::u16string(list.GetWordText(0).GetData()), u"  h\u00e9 ");  // white space kept
    // The second curve named A replaces the first, hence two keys rather than one, and its owner
    // attribute is what marks the name as owned by analysis.
    ASSERT_EQ(Talk(actor)->GetNumAnimCurves(), 1u);
    EXPECT_EQ(Talk(actor)->GetAnimCurve(0).GetNumKeys(), 2u);
    EXPECT_TRUE(Talk(actor)->GetEditorOnlyData()->IsCurveOwnedByAnalysis(MvName("A")));

    // A word is placed by the phonemes it spans, so without a phoneme list there is nothing to
    // attach it to and it is left out, while the import succeeds.
    MvActor noPhonemes;
    ASSERT_TRUE(ImportText(noPhonemes, AnimDoc("<event_take/><words><word start=\"0\" end=\"1\">a</word></words>")));
    EXPECT_EQ(Talk(noPhonemes)->GetPhonWordList().GetNumWords(), 0u);
}

// Two matters in one document: which animations count as edited after an import, and what happens
// to a take that does not agree with its template.
TEST_F(XmlActorImport, HashesAreStoredAndTakesValidated)
{
    const std::string xml = Doc(
        "<animation_groups><animation_group name=\"Default\">"
        "<animation name=\"edited\"><event_take/><curves><curve name=\"A\" num_keys=\"1\">0 1 0 0</curve></curves>"
        "</animation>"
        "<animation name=\"clean\" has_been_edited=\"0\"><event_take/></animation>"
        "<animation name=\"nod\"><event_take/><curves><curve name=\"A\" num_keys=\"2\">0 0 0 0 1 1 0 0</curve>"
        "</curves></animation>"
        "<animation name=\"talk\"><events><event_group><event group=\"Default\" anim=\"nod\" id=\"0\"/></event_group>"
        "</events><event_take><event group=\"Default\" anim=\"nod\" id=\"5\" template_parent_id=\"9\" " +
        kFullTake + "/></event_take></animation></animation_group></animation_groups>");
    MvActor actor;
    ASSERT_TRUE(ImportText(actor, xml)) << LogDump();
    MvAnim* edited = actor.GetAnim(MvName("Default"), MvName("edited"));
    // Without a has_been_edited attribute an animation is taken as edited and gets this fixed text
    // in place of a hash. It can match no computed hash, so ComputeAnimationHash returns true; for
    // "clean", marked with 0, a real hash is stored and the result is false.
    EXPECT_STREQ(edited->GetEditorOnlyData()->GetOriginalBytesHash().GetData(), "xml_import_of_edited_anim");
    EXPECT_TRUE(MvContentChecks::ComputeAnimationHash(*edited));
    MvAnim* clean = actor.GetAnim(MvName("Default"), MvName("clean"));
    EXPECT_FALSE(clean->GetEditorOnlyData()->GetOriginalBytesHash().IsEmpty());
    EXPECT_FALSE(MvContentChecks::ComputeAnimationHash(*clean));
    // The take named a template event that does not exist: drawn again.
    EXPECT_TRUE(Logged("Inconsistencies were detected and corrected in an actor asset named Face. Please re-save the "
                       "asset.",
                       Logging::Warning))
        << LogDump();
    const MvEventList& take = Talk(actor)->GetEventTake();
    ASSERT_EQ(take.GetNumEvents(), 1u);
    // The file's take event pointed to template event 9, but the template holds only id 0. The
    // take was therefore drawn anew from the template and its one event now refers to 0.
    EXPECT_EQ(take.GetEvent(0).GetTemplateId(), 0);
    EXPECT_EQ(take.GetEvent(0).GetAnim(), actor.GetAnim(MvName("Default"), MvName("nod")));
}

// A take is kept in the order of where its events end, which is known only
// once they are linked: two events ending together, one of an animation the
// actor lacks and starting late, keep the order they were written in, so a
// take written and read again is written the same.
TEST_F(XmlActorImport, EventsEndingTogetherKeepTheirWrittenOrder)
{
    // "nod" has keys at 0 and 0.5, so starting at 0 it ends at 0.5. "Gone/away" does not exist in
    // the actor, has no length and ends where it starts, also at 0.5. The file puts the late
    // starter first, so ordering by start time would swap the two.
    const std::string xml = Doc(
        "<animation_groups><animation_group name=\"Default\">"
        "<animation name=\"nod\"><event_take/><curves><curve name=\"A\" num_keys=\"2\">0 0 0 0 0.5 1 0 0</curve>"
        "</curves></animation>"
        "<animation name=\"talk\"><events><event_group><event group=\"Default\" anim=\"nod\" id=\"0\"/>"
        "<event group=\"Gone\" anim=\"away\" id=\"1\"/></event_group></events><event_take>"
        "<event group=\"Gone\" anim=\"away\" id=\"0\" template_parent_id=\"1\" start_time=\"0.5\"/>"
        "<event group=\"Default\" anim=\"nod\" id=\"1\" template_parent_id=\"0\" start_time=\"0\"/>"
        "</event_take></animation></animation_group></animation_groups>");
    MvActor actor;
    ASSERT_TRUE(ImportText(actor, xml)) << LogDump();
    const MvEventList& take = Talk(actor)->GetEventTake();
    ASSERT_EQ(take.GetNumEvents(), 2u) << LogDump();
    // The ids follow the order in the file, so 0 then 1 means that the tie was left as written.
    // The equal span ends checked below confirm that it is a tie at all.
    EXPECT_EQ(take.GetEvent(0).GetId(), 0);
    EXPECT_EQ(take.GetEvent(1).GetId(), 1);
    EXPECT_EQ(take.GetEvent(0).GetSpanEnd(), take.GetEvent(1).GetSpanEnd());

    // The second actor starts empty, so its export depends on nothing but the first export. Equal
    // texts show that the order of tied events survives a round trip.
    MvActor copy;
    const std::string first = ExportText(actor);
    ASSERT_TRUE(ImportText(copy, first)) << LogDump();
    EXPECT_EQ(ExportText(copy), first);
}

// Importing the same document again must overwrite animations but leave the face graph alone, with
// a warning for the graph and one for the group that already exists.
TEST_F(XmlActorImport, ImportingTwiceReplacesAnimationsAndKeepsTheGraph)
{
    const std::string xml = Doc(Graph("<node name=\"A\"/>") +
                                "<animation_groups><animation_group name=\"G\"><animation name=\"a\"><event_take/>"
                                "<curves><curve name=\"A\" num_keys=\"1\">0 1 0 0</curve></curves></animation>"
                                "</animation_group></animation_groups>");
    MvActor actor;
    ASSERT_TRUE(ImportText(actor, xml));
    MvAnim* first = actor.GetAnim(MvName("G"), MvName("a"));
    // The file gives this key the value 1. Setting it to 7 makes a replaced animation
    // distinguishable from one merely kept.
    first->GetAnimCurve(0).GetKey(0).SetValue(7.0f);
    ASSERT_TRUE(ImportText(actor, xml));
    EXPECT_TRUE(Logged("Ignoring face_graph section due to existing nodes. Use templates to merge face graphs.",
                       Logging::Warning));
    EXPECT_TRUE(Logged("An animation group named \"G\" already exists.", Logging::Warning));
    // Looks the animation up again instead of using the earlier pointer, which refers to the
    // animation that the second import replaced.
    EXPECT_EQ(actor.GetAnim(MvName("G"), MvName("a"))->GetAnimCurve(0).GetKey(0).GetValue(), 1.0f);
    EXPECT_EQ(actor.GetFaceGraph().GetNumNodes(), 1u);
}

}  // namespace
