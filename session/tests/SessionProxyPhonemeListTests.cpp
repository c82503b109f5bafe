// The session proxy's edits of the selected animation's phoneme list.

#include <limits>

#include "SessionTesting.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/animation/MvPhonemeInfo.h"
#include "runtime/core/MvUtf8.h"
#include "session/MvSessionProxyPhonemeList.h"

namespace MvTesting {
namespace {

// Checks edits of the selected animation's phoneme list: appending phonemes, grouping them into
// words, copying the list out and putting it back. SetUp selects an animation first, since the
// proxy calls work on the selection and fail without one. Symbol turns a phoneme id into the UTF-8
// text that AppendPhoneme takes.
class PhonemeListEditTest : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        MakeActor();
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup("Default"));
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("talk"));
        forwarder.received.clear();
    }
    static MvString Symbol(int32_t id) { return MvWideToUtf8(MvGetPhonemeInfo(static_cast<MvPhoneme>(id)).name); }
    MvPhonWordList& List() { return session->GetSelectedAnim()->GetPhonWordList(); }
};

TEST_F(PhonemeListEditTest, AppendGroupClearAndReplace)
{
    ASSERT_TRUE(MvSessionProxy::ClearPhonemeList());
    ASSERT_TRUE(MvSessionProxy::AppendPhoneme(Symbol(1), 0.0f, 0.5f));
    ASSERT_TRUE(MvSessionProxy::AppendPhoneme(Symbol(2), 0.5f, 1.0f));
    // Counted from the end of SetUp, so the clear and the two appends together must give exactly
    // two announcements.
    EXPECT_EQ(forwarder.Count("AnimPhonemeListChanged"), 2);
    EXPECT_EQ(List().GetNumPhonemes(), 2u);
    EXPECT_FALSE(MvSessionProxy::AppendPhoneme("no such symbol", 1.0f, 1.5f));
    EXPECT_FALSE(MvSessionProxy::AppendPhoneme(Symbol(1), std::numeric_limits<float>::quiet_NaN(), 1.5f));
    // First and last are both inclusive: 0 to 1 spans the two phonemes.
    ASSERT_TRUE(MvSessionProxy::AddWord(0, 1, "hello"));
    ASSERT_EQ(List().GetNumWords(), 1u);
    EXPECT_EQ(std::string(MvWideToUtf8(List().GetWordText(0)).GetData()), "hello");
    // A negative start, an end past the last index of 1, and a range that runs backwards.
    for (const auto& [first, last] : {std::pair{-1, 0}, std::pair{0, 2}, std::pair{1, 0}})
        EXPECT_FALSE(MvSessionProxy::AddWord(first, last, "bad"));

    MvPhonWordList copy;
    ASSERT_TRUE(MvSessionProxy::GetPhonemeList(copy));
    EXPECT_EQ(copy.GetNumPhonemes(), 2u);
    copy.ClearPhonemes();
    ASSERT_TRUE(MvSessionProxy::SetPhonemeList(&copy));
    EXPECT_EQ(List().GetNumPhonemes(), 0u);
    EXPECT_FALSE(MvSessionProxy::SetPhonemeList(nullptr));
}

TEST_F(PhonemeListEditTest, WithoutASelectedAnimationThereIsNoList)
{
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim(""));
    MvPhonWordList copy;
    EXPECT_FALSE(MvSessionProxy::GetPhonemeList(copy));
    EXPECT_FALSE(MvSessionProxy::ClearPhonemeList());
    // Symbol and times are valid, so the missing selection is what makes this fail.
    EXPECT_FALSE(MvSessionProxy::AppendPhoneme(Symbol(1), 0.0f, 1.0f));
}

}  // namespace
}  // namespace MvTesting
