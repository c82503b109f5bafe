// The clipboard's formats are asked for only on a refresh and read from
// the cache otherwise.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/widgets/timeline/MvCachedClipboardFormats.h"

namespace {

using namespace KelbruEnt::Mien;

// Gives the cache a query callback that counts its calls and returns an answer the test can
// change, which tells cached reads from fresh ones. Three hundred reads after one refresh leave
// the count at 1, and a changed answer shows only after the next refresh.
TEST(CachedClipboardFormats, ReadsNeverAskOnlyRefreshesDo)
{
    int asked = 0;
    std::vector<bool> answer{false, true};
    MvCachedClipboardFormats cache({"application/vnd.movara.eventtemplate", "application/vnd.movara.anim"},
                                   [&](const std::vector<std::string>& formats) {
                                       ++asked;
                                       EXPECT_EQ(formats.size(), 2u);
                                       return answer;
                                   });
    EXPECT_FALSE(cache.OffersAny()) << "nothing before the first refresh";
    cache.Refresh();
    for (int i = 0; i < 100; ++i)
    {
        EXPECT_TRUE(cache.Offers("application/vnd.movara.anim"));
        EXPECT_FALSE(cache.Offers("application/vnd.movara.eventtemplate"));
        EXPECT_FALSE(cache.Offers("text/plain"));
    }
    EXPECT_EQ(asked, 1);
    // The callback captures answer by reference, so this changes what the next refresh receives
    // but not what is already cached.
    answer = {true, false};
    EXPECT_TRUE(cache.Offers("application/vnd.movara.anim")) << "stale until refreshed";
    cache.Refresh();
    EXPECT_FALSE(cache.Offers("application/vnd.movara.anim"));
    EXPECT_TRUE(cache.Offers("application/vnd.movara.eventtemplate"));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(cache.GetRefreshCount(), 2);
}

TEST(CachedClipboardFormats, AShortAnswerOffersNothingForTheRest)
{
    // One flag comes back for two formats: "a" takes it, and "b", which lies beyond the end of the
    // answer, must count as not offered.
    MvCachedClipboardFormats cache({"a", "b"}, [](const std::vector<std::string>&) { return std::vector<bool>{true}; });
    cache.Refresh();
    EXPECT_TRUE(cache.Offers("a"));
    EXPECT_FALSE(cache.Offers("b"));
}

}  // namespace
