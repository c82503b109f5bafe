// When a progress display's window comes up, on a clock the test moves:
// at the first report after half a second of work, once, and never at a
// report of the work's end.

#include <gtest/gtest.h>

#include <vector>

#include "ui/mainwin/MvProgressShowDelay.h"

using namespace KelbruEnt::Mien;

namespace
{

struct Report
{
    double seconds;  // since the work started
    bool atEnd;
    bool due;
};

struct DelayCase
{
    const char* name;
    bool shownByOwner;  // the owner showed it before the reports
    std::vector<Report> reports;
};

const DelayCase kCases[] = {
    {"WorkEndingWithinTheDelayShowsNothing", false, {{0.1, false, false}, {0.3, false, false}, {0.45, true, false}}},
    {"TheFirstReportAfterTheDelayBringsItUpOnce",
     false,
     {{0.2, false, false}, {0.5, false, true}, {0.7, false, false}, {0.9, true, false}}},
    {"ASlowFirstReportBringsItUp", false, {{2.0, false, true}}},
    {"TheEndAfterTheDelayShowsNothing", false, {{0.4, false, false}, {0.8, true, false}}},
    {"ShownByItsOwnerNothingIsDue", true, {{0.6, false, false}, {1.0, false, false}}},
};

class ProgressShowDelay : public ::testing::TestWithParam<DelayCase>
{
};

TEST_P(ProgressShowDelay, ComesUpAtTheFirstReportAfterHalfASecond)
{
    const DelayCase& row = GetParam();
    double now = 100.0;
    MvProgressShowDelay delay([&now] { return now; });
    if (row.shownByOwner)
        delay.MarkShown();
    for (const Report& report : row.reports)
    {
        now = 100.0 + report.seconds;
        EXPECT_EQ(delay.IsDue(report.atEnd), report.due) << "at " << report.seconds << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgressShowDelay, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DelayCase>& info) { return info.param.name; });

}  // namespace
