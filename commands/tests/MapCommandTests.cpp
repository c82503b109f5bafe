/*
 * Runs lines of the console's map command against a fresh actor and checks the phoneme mapping
 * that the session then reports. The fixture reads types, values and curve names back through
 * session getters, so the cases judge a command by the state it leaves and not just by its result.
 * The first cases follow single edits through undo and redo. The later ones sync animations: talk
 * gets a phoneme and an analysis-owned curve, the mapping is cut down to a few targets, and the
 * animation's curves must then follow those targets. Selection and undo stack are shared session
 * state, so cases that measure them set or flush them shortly before.
 */
#include "commands/MvSyncAnimationsToMapping.h"
#include "commands/tests/CommandsTesting.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "session/MvSessionProxyPhonemeMapping.h"
#include "session/tests/SessionTesting.h"

namespace MvTesting {
namespace {

class MapCommand : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        MakeActor();
        // The address of a fixture member is handed over, so the forwarder must live as long as
        // the session may notify it. Cases that count notifications clear its record first, so
        // that only their own steps count.
        session->SetForwarder(&forwarder);
    }
    // This is a reference to the session's live map. A case that compares before and after must
    // therefore take a copy first.
    const MvPhonemeMap& Map() { return *session->GetPhonemeMap(); }
    int32_t TypeOf(const char* target)
    {
        // Starts at -1 so that a lookup which writes nothing stands out from a real type.
        int32_t type = -1;
        MvSessionProxy::GetPhonemeMappingTargetType(MvName(target), type);
        return type;
    }
    float Value(const char* phoneme, const char* target)
    {
        // A lookup that writes nothing gives -1, which differs from the 0 that cases expect for a
        // phoneme without a value.
        float value = -1.0f;
        MvSessionProxy::GetPhonemeMappingAmount(MvString(phoneme), MvName(target), value);
        return value;
    }
    // Looks the animation up again on each call, in group Default. The name must exist there,
    // because the pointer is dereferenced at once.
    MvAnim& Anim(const char* name)
    {
        MvAnim* anim = nullptr;
        MvSessionProxy::GetAnim(MvName("Default"), MvName(name), anim);
        return *anim;
    }
    std::vector<std::string> CurveNames(const char* name)
    {
        std::vector<std::string> names;
        // Names are collected in index order, so comparing the result also checks where a new
        // curve was placed.
        for (uint32_t c = 0; c < Anim(name).GetNumAnimCurves(); ++c)
            names.push_back(Anim(name).GetAnimCurve(c).GetNameAsCstr());
        return names;
    }
    // "talk" speaks (one P) and has an analysis-owned curve no target names.
    void PrepareTalk()
    {
        MvAnim& talk = Anim("talk");
        talk.GetPhonWordList().AppendPhoneme(static_cast<MvPhoneme>(1), 0.0f, 0.5f);
        MvAnimCurve stale;
        stale.SetName("stale");
        talk.AddAnimCurve(stale);
        // Ownership is kept by name in the editor-only data, apart from the curve itself. The sync
        // cases expect this marked curve to go, while A, which is not marked here, stays although
        // no target names it.
        talk.GetEditorOnlyData()->SetCurveOwnedByAnalysis(MvName("stale"), true);
    }
    // Replaces the whole mapping with the named targets, in the given order and with type basic.
    // No phoneme values are set, so a case that needs one must set it afterwards. A failing ASSERT
    // leaves only this helper, and the calling test goes on.
    void UseSmallMapping(std::initializer_list<const char*> targets)
    {
        MvPhonemeMap map;
        for (const char* target : targets)
            map.AddTarget(MvName(target), PTT_Basic);
        ASSERT_TRUE(MvSessionProxy::SetPhonemeMap(map));
    }

    RecordingForwarder forwarder;
};

TEST_F(MapCommand, CreateSetAndUndoThroughAScript)
{
    // Counted up front because the actor comes with a mapping of its own, so only the difference
    // of one can be checked.
    const uint32_t targets = Map().GetNumTargets();
    // The undo inside the script takes back just the set, so the target stays with its type and P
    // returns to 0. The redo brings 0.5 back, and two more undos remove first the value and then
    // the target.
    ASSERT_TRUE(RunScript({"map -create -track \"t\" -type \"jaw\"", "map -set -phoneme \"P\" -track \"t\" -value 0.5",
                           "undo"}));
    EXPECT_EQ(Map().GetNumTargets(), targets + 1);
    EXPECT_EQ(TypeOf("t"), PTT_JawOnly);
    EXPECT_FLOAT_EQ(Value("P", "t"), 0.0f);
    ASSERT_EQ(Run("redo"), MvCommandResult::Success);
    EXPECT_FLOAT_EQ(Value("P", "t"), 0.5f);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_FALSE(MvSessionProxy::IsPhonemeMappingTarget(MvName("t")));
}

TEST_F(MapCommand, CreateOnAnExistingTargetIsRefused)
{
    ASSERT_EQ(Run("map -set -phoneme \"T\" -track \"open\" -value 0.7"), MvCommandResult::Success);
    // Drops the undo entry of the set above, so that CanUndo at the end speaks only of the refused
    // create.
    MvVM::FlushUndoRedo();
    const MvPhonemeMap before = Map();
    EXPECT_EQ(Run("map -create -track \"open\" -type \"jaw\""), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("already has the track \"open\""));
    EXPECT_TRUE(Map() == before);
    EXPECT_FALSE(MvVM::CanUndo());
    EXPECT_FLOAT_EQ(Value("T", "open"), 0.7f);
}

TEST_F(MapCommand, TypeTextsOfCreateAndEdit)
{
    // Without -type the target becomes basic. Create matches the type text by case and refuses
    // "Jaw", while edit accepts both "Jaw" and "TONGUE".
    ASSERT_EQ(Run("map -create -track \"plain\""), MvCommandResult::Success);
    EXPECT_EQ(TypeOf("plain"), PTT_Basic);
    EXPECT_EQ(Run("map -create -track \"capital\" -type \"Jaw\""), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("-type must be one of \"[basic,jaw,tongue]\" if specified to map -create"));
    EXPECT_FALSE(MvSessionProxy::IsPhonemeMappingTarget(MvName("capital")));

    ASSERT_EQ(Run("map -edit -track \"plain\" -type \"Jaw\""), MvCommandResult::Success);
    EXPECT_EQ(TypeOf("plain"), PTT_JawOnly);
    ASSERT_EQ(Run("map -edit -track \"plain\" -type \"TONGUE\""), MvCommandResult::Success);
    EXPECT_EQ(TypeOf("plain"), PTT_TongueOnly);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(TypeOf("plain"), PTT_JawOnly);
}

TEST_F(MapCommand, RemoveTargetAndUndoBringBackTypeAndEveryValue)
{
    ASSERT_EQ(Run("map -edit -track \"tTeeth\" -type \"tongue\""), MvCommandResult::Success);
    std::vector<float> before;
    MvArray<MvString> symbols;
    MvArray<float> values;
    ASSERT_TRUE(MvSessionProxy::GetPhonemeMappingColumn(MvName("tTeeth"), symbols, values));
    // The count guards the loop at the end, which would check nothing if the column came back
    // empty.
    ASSERT_EQ(symbols.Length(), 65u);
    ASSERT_EQ(Run("map -remove -track \"tTeeth\""), MvCommandResult::Success);
    EXPECT_FALSE(MvSessionProxy::IsPhonemeMappingTarget(MvName("tTeeth")));
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(TypeOf("tTeeth"), PTT_TongueOnly);
    for (uint32_t i = 0; i < symbols.Length(); ++i)
        EXPECT_FLOAT_EQ(Value(symbols[i].GetData(), "tTeeth"), values[i]) << symbols[i].GetData();
}

TEST_F(MapCommand, SetAndClearPhonemeRestoreExactValues)
{
    const float before = Value("T", "open");
    ASSERT_EQ(Run("map -set -phoneme \"P\" -track \"open\" -value 0.25"), MvCommandResult::Success);
    EXPECT_FLOAT_EQ(Value("P", "open"), 0.25f);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    // Reading 0 and not -1 also shows that undo kept the target and cleared just the value.
    EXPECT_EQ(Value("P", "open"), 0.0f) << "the previous value was 0";

    // With -phoneme the removal clears the phoneme's values and leaves the targets alone, so T
    // reads 0 for a target that is still there.
    ASSERT_EQ(Run("map -remove -phoneme \"T\""), MvCommandResult::Success);
    EXPECT_EQ(Value("T", "open"), 0.0f);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_FLOAT_EQ(Value("T", "open"), before);
}

TEST_F(MapCommand, DefaultAndUndoRestoreTheWholeMapping)
{
    // A mapping without the default targets makes the reset visible: the target must vanish after
    // -default and return with its 0.3 on undo.
    UseSmallMapping({"only"});
    ASSERT_EQ(Run("map -set -phoneme \"P\" -track \"only\" -value 0.3"), MvCommandResult::Success);
    const MvPhonemeMap custom = Map();
    ASSERT_EQ(Run("map -default"), MvCommandResult::Success);
    EXPECT_FALSE(MvSessionProxy::IsPhonemeMappingTarget(MvName("only")));
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_TRUE(Map() == custom);
}

TEST_F(MapCommand, NoRefreshSilencesOnlyTheFirstApplication)
{
    forwarder.received.clear();
    // The flag holds for the first run alone. The set sends no notification, then the undo and the
    // redo send one each. The record is not cleared in between, so the counts read 0, 1 and 2.
    ASSERT_EQ(Run("map -set -norefresh -phoneme \"P\" -track \"open\" -value 0.5"), MvCommandResult::Success);
    EXPECT_FLOAT_EQ(Value("P", "open"), 0.5f);
    EXPECT_EQ(forwarder.Count("PhonemeMappingChanged"), 0);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(forwarder.Count("PhonemeMappingChanged"), 1);
    ASSERT_EQ(Run("redo"), MvCommandResult::Success);
    EXPECT_EQ(forwarder.Count("PhonemeMappingChanged"), 2);
}

TEST_F(MapCommand, BadInput)
{
    const MvPhonemeMap before = Map();
    struct Case
    {
        const char* line;
        const char* message;  // null: fails without a message
    };
    const Case cases[] = {
        {"map", nullptr},
        {"map -create", "Only -track may be specified with -create"},
        {"map -remove", "Only -phoneme or -track may be specified with -remove"},
        {"map -remove -phoneme \"NOPE\"", nullptr},
        {"map -remove -track \"missing\"", nullptr},
        {"map -set -phoneme \"P\" -track \"open\"", "Must specify -phoneme and -track and -value with -set"},
        {"map -set -phoneme \"NOPE\" -track \"open\" -value 1", nullptr},
        {"map -edit -type \"jaw\"", "-track \"trackName\" must be specified to map -edit"},
        {"map -edit -track \"open\"", "-type \"[basic,jaw,tongue]\" must be specified to map -edit"},
        {"map -edit -track \"open\" -type \"lips\"", "-type \"[basic,jaw,tongue]\" must be specified to map -edit"},
    };
    // The mapping is compared after every line, so a line that fails halfway through a change is
    // caught under its own trace.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Run(c.line), MvCommandResult::Failure);
        if (c.message)
        {
            EXPECT_TRUE(Printed(c.message));
        }
        EXPECT_TRUE(Map() == before);
    }
    // A refused line must leave no undo entry, or the next undo would take back something that
    // never happened.
    EXPECT_FALSE(MvVM::CanUndo());
}

TEST_F(MapCommand, SyncAllKeepsTheCurveSelectionMinusRemovedCurves)
{
    PrepareTalk();
    UseSmallMapping({"open", "jaw"});
    // Must come after the small mapping, which replaces the whole map and would drop the value.
    ASSERT_EQ(Run("map -set -phoneme \"P\" -track \"open\" -value 0.5"), MvCommandResult::Success);
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup(MvName("Default")));
    // This call takes no group, so the group is selected first. The curves come last because they
    // belong to the selected animation.
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim(MvName("talk")));
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimCurves(Names({"A", "stale"})));

    ASSERT_EQ(Run("map -syncall"), MvCommandResult::Success);
    // The owned curve without a target is gone, A keeps its place, and the new curves follow in
    // target order.
    EXPECT_EQ(CurveNames("talk"), (std::vector<std::string>{"A", "open", "jaw"}));
    EXPECT_TRUE(Anim("talk").GetEditorOnlyData()->IsCurveOwnedByAnalysis(MvName("jaw")));
    EXPECT_EQ(CurveNames("blink"), (std::vector<std::string>{"A"})) << "no audio, no phonemes: left alone";
    EXPECT_TRUE(Printed("Syncing animation Default/talk to mapping..."));
    EXPECT_TRUE(Printed("Removing curve stale"));
    MvArray<MvName> selected;
    ASSERT_TRUE(MvSessionProxy::GetSelectedAnimCurves(selected));
    ASSERT_EQ(selected.Length(), 1u);
    EXPECT_EQ(MvString(selected[0].GetAsCstr()), MvString("A"));
    EXPECT_FALSE(MvVM::CanUndo()) << "the sync flushes the undo stack";
}

TEST_F(MapCommand, SyncAllWithoutAnActorFails)
{
    // SetUp loads an actor, so it has to be closed to reach this refusal.
    ASSERT_EQ(Run("closeactor"), MvCommandResult::Success);
    EXPECT_EQ(Run("map -syncall"), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("No actor loaded for map -syncall!"));
}

TEST_F(MapCommand, SyncOfTheSelectedAnimationIsOneUndoStep)
{
    PrepareTalk();
    UseSmallMapping({"open"});
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup(MvName("Default")));
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim(MvName("talk")));
    // With an empty stack here, the final CanUndo check proves that the sync added a single entry.
    MvVM::FlushUndoRedo();
    forwarder.received.clear();
    // Called directly, not through the console. Unlike map -syncall, it works on the selected
    // animation and can be undone.
    MvSyncAnimationsToMapping();
    EXPECT_EQ(CurveNames("talk"), (std::vector<std::string>{"A", "open"}));
    EXPECT_TRUE(Anim("talk").GetEditorOnlyData()->IsCurveOwnedByAnalysis(MvName("open")));
    EXPECT_GE(forwarder.Count("AnimPhonemeListChanged"), 1);
    // One undo takes the whole batch back.
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(CurveNames("talk"), (std::vector<std::string>{"A", "stale"}));
    EXPECT_FALSE(MvVM::CanUndo());
}

TEST_F(MapCommand, TargetNamesCannotChangeTheCurveCommands)
{
    PrepareTalk();
    // Names no console line could give, as a loaded file may hold them: a
    // name keeps no double quote (it reads as '), and a semicolon would end
    // the command.
    const char* quoted = "x\" -remove -name \"A";
    // Pasted into a command line unchanged, this name would end the curve command at its semicolon
    // and start one that removes curve A. The undoable sync therefore refuses it and prints it
    // with a question mark in place of the semicolon.
    const char* chained = "y;curve -remove -group Default -anim talk -name A";
    UseSmallMapping({"open", quoted, chained});
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup(MvName("Default")));
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim(MvName("talk")));
    MvSyncAnimationsToMapping();
    // Once its double quotes read as single ones, the quoted name fits into one argument, so its
    // curve is added like any other.
    EXPECT_EQ(CurveNames("talk"), (std::vector<std::string>{"A", "open", "x' -remove -name 'A"}))
        << "curve A stays, and no curve of a cut-off name appears";
    EXPECT_TRUE(Printed("Cannot sync the curve \"y?curve -remove -group Default -anim talk -name A\""));

    // The direct sync carries the name as it is.
    ASSERT_EQ(Run("map -syncall"), MvCommandResult::Success);
    // Only the refused name is still lacking, so it is added at the end and the curves already
    // there are not doubled.
    EXPECT_EQ(CurveNames("talk"), (std::vector<std::string>{"A", "open", "x' -remove -name 'A", chained}));
}

}  // namespace
}  // namespace MvTesting
