/*
 * Checks how MvSDKLogView turns runtime log records into lines for an MvLogLineView, and when it
 * stops listening. Each test builds its own view over the fixture's line sink, because the view's
 * lifetime, or a shutdown signal passed by pointer, decides whether a later MV_LOG still reaches
 * the lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/MvSDKLogView.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "runtime/core/MvUtf8.h"

using namespace KelbruEnt::Mien;

namespace {

class CapturingLines : public MvLogLineView
{
public:
    // Stored as UTF-8, so that expectations can be plain byte strings such as "caf\xC3\xA9".
    void AppendLine(const MvWString& line) override { lines.push_back(MvWideToUtf8(line).GetData()); }
    std::vector<std::string> lines;
};

class SDKLogViewTest : public ::testing::Test
{
protected:
    MvTesting::MvScopedConsoleEngine engine;
    CapturingLines lines;
};

TEST_F(SDKLogViewTest, RuntimeMessagesCarryTheirTagAndErrorsReachTheStatusLine)
{
    MvSDKLogView view(lines, nullptr);
    MV_LOG(Logging::Info) << "plain";
    MV_LOG(Logging::Warning) << "careful";
    MV_LOG(Logging::Error) << "broken";
    MV_LOG(Logging::Panic) << "caf\xC3\xA9 gone";
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"plain", "[WARNING] careful", "[ERROR] broken",
                                                     "[PANIC] caf\xC3\xA9 gone"}));
    // The status line holds the last text without its "[PANIC] " tag, so the tag belongs to the
    // view's lines only.
    EXPECT_EQ(engine.status.value, "caf\xC3\xA9 gone");
    EXPECT_EQ(engine.status.background, kMvStatusRed);
}

TEST_F(SDKLogViewTest, AfterTheShutdownSignalOnlyOtherListenersHearTheRuntime)
{
    MvSDKLogView::ShutdownSignal shutdown;
    {
        MvSDKLogView view(lines, &shutdown);
        shutdown();
        EXPECT_FALSE(view.IsListening());
        MV_LOG(Logging::Error) << "after shut-down";
        EXPECT_TRUE(lines.lines.empty());
    }
    // The connection went with the view: a later signal reaches nothing.
    shutdown();
    EXPECT_EQ(shutdown.num_slots(), 0u);
}

TEST_F(SDKLogViewTest, DestructionRemovesTheListenerOnce)
{
    {
        MvSDKLogView view(lines, nullptr);
    }
    MV_LOG(Logging::Error) << "nobody";
    EXPECT_TRUE(lines.lines.empty());
}

}  // namespace
