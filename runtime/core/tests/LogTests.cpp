/*
 * Follows a log statement from MV_LOG through the manager's threshold, indentation and length
 * limit to the listeners. Each test builds an MvScopedLog, whose capture keeps the lines that got
 * through and whose manager pointer lets the test change the settings. The suppressor tests tell
 * two kinds of muting apart: one lowers the level shared by all threads, the other affects just
 * the thread that holds the guard.
 */
#include "runtime/core/MvLog.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "runtime/core/testing/MvCaptureListener.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvCaptureListener;
using MvTesting::MvScopedLog;

namespace {

// Shows whether the operands of a log statement ran. It outlives a single test, so a test must
// zero it before counting.
int g_evaluations = 0;
int Counted(int value)
{
    ++g_evaluations;
    return value;
}

}  // namespace

TEST(LogManager, StatementAboveThresholdIsNotEvaluated)
{
    MvScopedLog log(5);
    g_evaluations = 0;
    // The whole streaming expression has to be skipped, not just its output. Code must therefore
    // not rely on side effects inside a log statement.
    MV_LOG(Logging::Verbose) << "hidden " << Counted(1);
    EXPECT_EQ(g_evaluations, 0);
    EXPECT_TRUE(log.capture.lines.empty());

    MV_LOG(Logging::Detail) << "shown " << Counted(2);
    EXPECT_EQ(g_evaluations, 1);
    ASSERT_EQ(log.capture.lines.size(), 1u);
    EXPECT_EQ(log.capture.lines[0].text, "shown 2");
    EXPECT_EQ(log.capture.lines[0].level, Logging::Detail);
}

TEST(LogManager, ThresholdZeroMutesEverything)
{
    MvScopedLog log(0);
    MV_LOG(Logging::Panic) << "panic";
    EXPECT_TRUE(log.capture.lines.empty());
}

TEST(LogManager, IndentationIsFourSpacesPerStep)
{
    MvScopedLog log;
    // Two steps give 2 * 4 = 8 spaces, and listeners receive them as part of the text.
    log.manager->SetIndentation(2);
    MV_LOG(Logging::Info) << "abc";
    ASSERT_EQ(log.capture.lines.size(), 1u);
    EXPECT_EQ(log.capture.lines[0].text, "        abc");
}

TEST(LogManager, LongLineIsCutAt1023CharactersCountingIndentation)
{
    MvScopedLog log;
    log.manager->SetIndentation(1);
    // One step uses 4 of the 1023 characters, which leaves 1019 for the message; the rest is
    // dropped, not wrapped onto a second line.
    std::string message(2000, 'x');
    MV_LOG(Logging::Info) << message.c_str();
    ASSERT_EQ(log.capture.lines.size(), 1u);
    EXPECT_EQ(log.capture.lines[0].text, "    " + std::string(1019, 'x'));

    // Indentation alone past the limit keeps only the spaces that fit.
    log.capture.Clear();
    // 300 steps ask for 1200 spaces, so the message gets no room, yet the line is still delivered.
    log.manager->SetIndentation(300);
    MV_LOG(Logging::Info) << "lost";
    EXPECT_EQ(log.capture.lines[0].text, std::string(1023, ' '));
}

TEST(LogManager, ListenerSlots)
{
    MvScopedLog log;
    MvCaptureListener twice;
    log.manager->AddListener(&twice);
    // Duplicates are not filtered: the listener takes two slots and hears each line twice.
    log.manager->AddListener(&twice);
    MV_LOG(Logging::Info) << "line";
    EXPECT_EQ(twice.lines.size(), 2u);

    // One call clears both registrations, so the count stays at 2 after the next line.
    log.manager->RemoveListener(&twice);
    MV_LOG(Logging::Info) << "after";
    EXPECT_EQ(twice.lines.size(), 2u);

    // 31 more fill the slots (the capture listener holds one); the 33rd is ignored.
    MvCaptureListener filler[31];
    for (auto& listener : filler)
        log.manager->AddListener(&listener);
    MvCaptureListener late;
    log.manager->AddListener(&late);
    log.manager->AddListener(nullptr);
    MV_LOG(Logging::Info) << "full";
    EXPECT_TRUE(late.lines.empty());
    // The last filler sits in slot 32, which proves the limit is not lower than that.
    EXPECT_EQ(filler[30].lines.size(), 1u);
}

TEST(LogManager, ValueFormatting)
{
    MvScopedLog log;
    // Unsigned values are printed as signed 32-bit ones, so 4294967295 comes out as -1. Floats get
    // six decimals.
    MV_LOG(Logging::Info) << 4294967295u << " " << -12 << " " << 1.5f;
    EXPECT_EQ(log.capture.lines[0].text, "-1 -12 1.500000");
}

TEST(LogManager, FloatsIgnoreTheLocale)
{
    MvScopedLog log;
    const char* previous = setlocale(LC_NUMERIC, nullptr);
    // A later setlocale call may overwrite the returned text, so it is copied before the switch.
    std::string saved = previous ? previous : "C";
    if (!setlocale(LC_NUMERIC, "de_DE.UTF-8") && !setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    MV_LOG(Logging::Info) << 0.25f;
    // The locale belongs to the whole process, so it is put back before anything is checked.
    setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(log.capture.lines[0].text, "0.250000");
}

TEST(LogSuppressor, NestedGuardsRestoreTheLevel)
{
    MvScopedLog log(5);
    {
        Logging::MvLogSuppressor outer;
        {
            Logging::MvLogSuppressor inner;
            MV_LOG(Logging::Panic) << "muted";
        }
        // The inner guard must return to the 0 it found, not to 5; the end of the outer one brings
        // 5 back.
        EXPECT_EQ(log.manager->GetLevel(), 0);
        MV_LOG(Logging::Panic) << "still muted";
    }
    EXPECT_EQ(log.manager->GetLevel(), 5);
    EXPECT_TRUE(log.capture.lines.empty());
}

// A thread's own guard mutes that thread, nested ones until the outer ends,
// and leaves every other thread and the shared level alone.
TEST(LogSuppressor, AThreadGuardMutesOnlyItsThread)
{
    MvScopedLog log(5);
    std::thread worker([] {
        Logging::MvThreadLogSuppressor outer;
        {
            Logging::MvThreadLogSuppressor inner;
            MV_LOG(Logging::Panic) << "muted";
        }
        MV_LOG(Logging::Panic) << "still muted";
    });
    // Joining first means the capture is read only after the worker has finished writing to it.
    worker.join();
    EXPECT_TRUE(log.capture.lines.empty());
    {
        Logging::MvThreadLogSuppressor guard;
        // Logs while this thread's guard is active, and must still get through.
        std::thread other([] { MV_LOG(Logging::Info) << "other thread"; });
        other.join();
    }
    MV_LOG(Logging::Info) << "this thread";
    EXPECT_EQ(log.manager->GetLevel(), 5);
    ASSERT_EQ(log.capture.lines.size(), 2u);
    EXPECT_EQ(log.capture.lines[0].text, "other thread");
    EXPECT_EQ(log.capture.lines[1].text, "this thread");
}

TEST(LogManager, SingletonIsClearedOnDestruction)
{
    {
        MvScopedLog log;
        EXPECT_EQ(Logging::MvLogManager::Instance(), log.manager);
    }
    EXPECT_EQ(Logging::MvLogManager::Instance(), nullptr);
    // With no manager left, the statement must do nothing instead of following a null pointer.
    MV_LOG(Logging::Panic) << "nothing to receive this";
}
