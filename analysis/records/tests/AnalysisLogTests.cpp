/*
 * Checks the log through both of its entrances, the internal printf-style functions and direct
 * delivery, by what reaches the host callback. All cases but the greeting one listen through
 * MvAnalysisLogCapture, whose destructor removes the callback, so no registration leaks into the
 * next test.
 */
#include "analysis/records/MvAnalysisLog.h"

#include <string>

#include <gtest/gtest.h>

#include "analysis/records/testing/MvAnalysisLogCapture.h"
#include "analysis/records/testing/MvScopedNumericLocale.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvAnalysisLogCapture;

TEST(AnalysisLogTest, NothingIsDeliveredWithoutACallback)
{
    MvAnalysisLogCapture log;
    // Removes the capture's own callback, so the test covers removal and not just a log that was
    // never registered.
    MvAnalysisSetLogCallback(nullptr);
    MvAnalysisLogInfo(u"silent");
    MvAnalysisDeliverLog(u"silent", MALL_Error);
    EXPECT_TRUE(log.lines.empty()) << log.Dump();
}

namespace {
// A separate receiver, because MvAnalysisLogCapture discards the greeting.
struct Greeting
{
    static void Receive(const char16_t* text, int32_t level)
    {
        s_text = text;
        s_level = level;
    }
    static inline std::u16string s_text;
    static inline int32_t s_level = 0;
};
}  // namespace

TEST(AnalysisLogTest, GreetingArrivesAtInformationLevel)
{
    MvAnalysisSetLogCallback(&Greeting::Receive);
    EXPECT_EQ(Greeting::s_text, u"Log callback registered.");
    EXPECT_EQ(Greeting::s_level, 4);
    MvAnalysisSetLogCallback(nullptr);
}

TEST(AnalysisLogTest, InternalLevelsAreMappedOnce)
{
    MvAnalysisLogCapture log;
    MvAnalysisLogTrace(u"trace");
    MvAnalysisLogWarning(u"warning");
    MvAnalysisLogError(u"error");
    MvAnalysisLogInfo(u"info");
    // 3 is no internal level and falls through to developer trace, 32.
    MvAnalysisForwardLog(u"odd", 3);
    ASSERT_EQ(log.lines.size(), 5u) << log.Dump();
    EXPECT_EQ(log.Count("trace", 32), 1);
    EXPECT_EQ(log.Count("warning", 16), 1);
    EXPECT_EQ(log.Count("error", 8), 1);
    EXPECT_EQ(log.Count("info", 4), 1);
    EXPECT_EQ(log.Count("odd", 32), 1);
}

TEST(AnalysisLogTest, PercentSignsAreDoubledAndArgumentsStayText)
{
    MvAnalysisLogCapture log;
    // Formatting turns "50%%" into "50%", and delivery doubles it again. The "%s" inside the word
    // argument is not formatted a second time.
    MvAnalysisLogInfo(u"%d%% done, word %S, file %s", 50, u"100%s", "a%d.dict");
    MvAnalysisDeliverLog(u"direct 5%", MALL_Warning);
    EXPECT_TRUE(log.Contains("50%% done, word 100%%s, file a%%d.dict", 4)) << log.Dump();
    EXPECT_TRUE(log.Contains("direct 5%%", 2)) << log.Dump();
}

TEST(AnalysisLogTest, LongMessagesAreCut)
{
    MvAnalysisLogCapture log;
    const std::u16string longText(5000, u'x');
    MvAnalysisLogError(u"%S", longText.c_str());
    ASSERT_EQ(log.lines.size(), 1u);
    // 'x' is one byte in UTF-8, so the size counts characters: 5000 go in, 4094 come out.
    EXPECT_EQ(log.lines[0].text.size(), kMvAnalysisLogMaxLength);
}

TEST(AnalysisLogTest, NumbersIgnoreTheProcessLocale)
{
    MvTesting::MvScopedNumericLocale german;
    ASSERT_TRUE(german.Applied()) << "the de_DE.UTF-8 locale is not installed (locales-all)";
    MvAnalysisLogCapture log;
    // German grouping would print 1.234.567.
    MvAnalysisLogInfo(u"%d characters, %d", 1234567, -42);
    EXPECT_TRUE(log.Contains("1234567 characters, -42", 4)) << log.Dump();
}
