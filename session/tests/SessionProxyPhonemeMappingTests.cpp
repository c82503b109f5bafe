// The session proxy's phoneme-mapping edits and their announcements.

#include <cmath>
#include <limits>

#include "SessionTesting.h"
#include "runtime/animation/MvPhonemeInfo.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "runtime/core/MvUtf8.h"
#include "session/MvSessionProxyPhonemeMapping.h"

namespace MvTesting {
namespace {

// Each test starts with a bound session, an actor whose phoneme map has been emptied, and an empty
// notification record, so the counts below begin at zero and targets get the indices in which the
// test adds them.
class PhonemeMappingTest : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        MakeActor();
        // A fatal assertion leaves SetUp here, so the clearing below does not run against an actor
        // without a map.
        ASSERT_NE(session->GetPhonemeMap(), nullptr);
        MvSessionProxy::ClearPhonemeMapping();
        // Emptied last, so whatever making the actor and clearing the map announced is not
        // counted.
        forwarder.received.clear();
    }
    static MvString Movara(int32_t id) { return MvWideToUtf8(MvGetPhonemeInfo(static_cast<MvPhoneme>(id)).name); }
    static MvString Sampa(int32_t id) { return MvWideToUtf8(MvGetPhonemeInfo(static_cast<MvPhoneme>(id)).sampa); }
    // A phoneme whose two symbols differ.
    static int32_t DifferingPhoneme()
    {
        // Ids 1 to 64 are tried, and -1 means that none differs. The caller has to check for -1
        // before using it as an id, because the two helpers above cast without a range check.
        for (int32_t id = 1; id < 65; ++id)
            if (!(Movara(id) == Sampa(id)))
                return id;
        return -1;
    }
};

TEST_F(PhonemeMappingTest, EditsUnderTheHoldGiveOneAnnouncement)
{
    const MvString symbol = Movara(1);
    MvSessionProxy::HoldPhonemeMappingChanged();
    // Three edits follow under one hold. The second amount overwrites the first, so reading back
    // 0.5 and not 0.75 shows that the last write counts.
    ASSERT_TRUE(MvSessionProxy::AddPhonemeMappingTarget("open"));
    ASSERT_TRUE(MvSessionProxy::SetPhonemeMappingAmount(symbol, "open", 0.75f));
    ASSERT_TRUE(MvSessionProxy::SetPhonemeMappingAmount(symbol, "open", 0.5f));
    EXPECT_EQ(forwarder.Count("PhonemeMappingChanged"), 0);
    float amount = 0.0f;
    ASSERT_TRUE(MvSessionProxy::GetPhonemeMappingAmount(symbol, "open", amount));
    EXPECT_EQ(amount, 0.5f) << "the map changes under the hold";
    // The three edits are answered by a single announcement, sent at the release and not replayed
    // one by one.
    ASSERT_TRUE(MvSessionProxy::ReleasePhonemeMappingChanged());
    EXPECT_EQ(forwarder.Count("PhonemeMappingChanged"), 1);

    // The hold ended with the release, so this single edit announces itself and the count goes
    // from 1 to 2.
    ASSERT_TRUE(MvSessionProxy::RemovePhonemeFromMapping(symbol));
    EXPECT_EQ(forwarder.Count("PhonemeMappingChanged"), 2) << "announced without the hold";
    // The variable still holds 0.5 from the earlier read, so the 0 below must have been written by
    // this call. A missing entry counts as success, not as a failure.
    ASSERT_TRUE(MvSessionProxy::GetPhonemeMappingAmount(symbol, "open", amount));
    EXPECT_EQ(amount, 0.0f) << "no entry reads as 0";
}

TEST_F(PhonemeMappingTest, ReplacingTheMapAndTheDefaultAnnounceEvenUnderTheHold)
{
    MvPhonemeMap map;
    map.AddTarget("jaw", PTT_JawOnly);
    MvSessionProxy::HoldPhonemeMappingChanged();
    // Cleared so that the flag checked below can only have been raised by replacing the map.
    session->SetModified(false);
    ASSERT_TRUE(MvSessionProxy::SetPhonemeMap(map));
    EXPECT_EQ(forwarder.Count("PhonemeMappingChanged"), 1);
    EXPECT_TRUE(session->GetModifiedFlag());
    EXPECT_TRUE(MvSessionProxy::IsPhonemeMappingTarget("jaw"));
    int32_t type = -1;
    ASSERT_TRUE(MvSessionProxy::GetPhonemeMappingTargetType("jaw", type));
    EXPECT_EQ(type, PTT_JawOnly);
    ASSERT_TRUE(MvSessionProxy::MakeDefaultPhonemeMapping());
    EXPECT_EQ(forwarder.Count("PhonemeMappingChanged"), 2);
    EXPECT_TRUE(session->GetPhonemeMap()->HasDefaultTargets());
    // Cancelled and not released, since a release would send an announcement of its own.
    MvSessionProxy::CancelPhonemeMappingChangedHold();
}

TEST_F(PhonemeMappingTest, TargetTypesRaiseOnlyThePythonSignal)
{
    ASSERT_TRUE(MvSessionProxy::AddPhonemeMappingTarget("tongue"));
    // Adding the target is an edit that announces itself, so the record is emptied before the type
    // change is measured.
    forwarder.received.clear();
    ASSERT_TRUE(MvSessionProxy::SetPhonemeMappingTargetType("tongue", PTT_TongueOnly));
    EXPECT_EQ(forwarder.Count("PhonemeMappingChanged"), 0);
    ASSERT_FALSE(host.python.empty());
    EXPECT_EQ(host.python.back(), "phonememappingchanged");
    // The type arrives as a plain integer, so numbers outside the known types are refused even
    // though the target exists.
    for (int32_t bad : {-1, 3, 99})
        EXPECT_FALSE(MvSessionProxy::SetPhonemeMappingTargetType("tongue", bad)) << bad;
    // Here the type is valid, so it is the missing target that causes the refusal.
    EXPECT_FALSE(MvSessionProxy::SetPhonemeMappingTargetType("absent", PTT_Basic));
    int32_t type = -1;
    EXPECT_FALSE(MvSessionProxy::GetPhonemeMappingTargetType("absent", type));
    ASSERT_TRUE(MvSessionProxy::RemovePhonemeMappingTarget("tongue"));
    EXPECT_FALSE(MvSessionProxy::IsPhonemeMappingTarget("tongue"));
}

TEST_F(PhonemeMappingTest, SymbolsFollowThePhoneticAlphabet)
{
    // With a phoneme whose two symbols were equal, both alphabets would give the same answer and
    // the switch below would show nothing.
    const int32_t id = DifferingPhoneme();
    ASSERT_GE(id, 0);
    MvPhoneme found;
    ASSERT_TRUE(MvSessionProxy::FindPhonemeBySymbol(Movara(id), found));
    EXPECT_EQ(found, static_cast<MvPhoneme>(id));
    // The lookup asks the host for the alphabet on each call, so the change takes effect at once,
    // without a notification.
    host.phoneticAlphabet = 1;
    found = static_cast<MvPhoneme>(0);
    // Either outcome is allowed, because the text may happen to be the SAMPA symbol of another
    // phoneme.
    if (MvSessionProxy::FindPhonemeBySymbol(Movara(id), found))
    {
        EXPECT_EQ(Sampa(found), Movara(id)) << "only a phoneme whose SAMPA symbol is that text";
    }
    ASSERT_TRUE(MvSessionProxy::FindPhonemeBySymbol(Sampa(id), found));
    EXPECT_FALSE(MvSessionProxy::FindPhonemeBySymbol("no such symbol", found));
    EXPECT_FALSE(MvSessionProxy::SetPhonemeMappingAmount("no such symbol", "open", 1.0f));
}

TEST_F(PhonemeMappingTest, RowsColumnsAndBadAmounts)
{
    const MvString symbol = Movara(2);
    MvSessionProxy::AddPhonemeMappingTarget("a");
    MvSessionProxy::AddPhonemeMappingTarget("b");
    MvSessionProxy::SetPhonemeMappingAmount(symbol, "b", 0.25f);
    // Amounts that are not finite are refused and leave no entry, which is why the row below still
    // reads 0 for "a".
    EXPECT_FALSE(MvSessionProxy::SetPhonemeMappingAmount(symbol, "a", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(MvSessionProxy::SetPhonemeMappingAmount(symbol, "a", std::numeric_limits<float>::infinity()));
    MvArray<MvName> targets;
    MvArray<float> amounts;
    // A row has one amount for each target in the order of adding, with 0 where there is no entry:
    // here 0 for "a" and 0.25 for "b".
    ASSERT_TRUE(MvSessionProxy::GetPhonemeMappingRow(symbol, targets, amounts));
    ASSERT_EQ(targets.Length(), 2u);
    EXPECT_EQ(amounts[0], 0.0f);
    EXPECT_EQ(amounts[1], 0.25f);
    MvArray<MvString> symbols;
    // A column has one entry for each of the 65 phonemes and is indexed by phoneme id, so the
    // symbol of id 2 is found at index 2.
    ASSERT_TRUE(MvSessionProxy::GetPhonemeMappingColumn("b", symbols, amounts));
    ASSERT_EQ(symbols.Length(), 65u);
    EXPECT_EQ(symbols[2], symbol);
    EXPECT_EQ(amounts[2], 0.25f);
    EXPECT_FALSE(MvSessionProxy::GetPhonemeMappingColumn("c", symbols, amounts));
}

// A plain TEST without the fixture, so no session is bound. Edits need a session's map and fail,
// while the symbol lookup needs only the phoneme table and still succeeds.
TEST(PhonemeMappingWithoutSession, AnswersFalseButFindsSymbols)
{
    EXPECT_FALSE(MvSessionProxy::AddPhonemeMappingTarget("x"));
    EXPECT_FALSE(MvSessionProxy::ClearPhonemeMapping());
    MvPhoneme found;
    EXPECT_TRUE(MvSessionProxy::FindPhonemeBySymbol(MvWideToUtf8(MvGetPhonemeInfo(static_cast<MvPhoneme>(0)).name), found));
}

}  // namespace
}  // namespace MvTesting
