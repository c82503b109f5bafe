/*
 * Checks how error codes become texts and a plain status, using a log capture to show whether a
 * lookup complained.
 */
#include "runtime/core/MvError.h"

#include <gtest/gtest.h>

#include "runtime/core/testing/MvCaptureListener.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvScopedLog;

TEST(ErrorCodes, TextsOfKnownCodes)
{
    MvScopedLog log;
    EXPECT_STREQ(MvGetErrorString(0), "Success");
    EXPECT_STREQ(MvGetErrorString(7), "The archive is not a valid Movara archive");
    EXPECT_STREQ(MvGetErrorString(15), "The type of object in the archive does not match the type of object being loaded");
    EXPECT_TRUE(log.capture.lines.empty());
}

TEST(ErrorCodes, UnknownCodesGiveUnknownAndAPanicLine)
{
    // One value above the known codes and one below. The log is created anew in each round, so
    // exactly one line is expected each time.
    for (int code : {16, -1})
    {
        MvScopedLog log;
        EXPECT_STREQ(MvGetErrorString(code), "UNKNOWN");
        ASSERT_EQ(log.capture.lines.size(), 1u);
        EXPECT_EQ(log.capture.lines[0].text, "Unknown MV_ERROR code: " + std::to_string(code));
        EXPECT_EQ(log.capture.lines[0].level, 1);
    }
}

TEST(ErrorCodes, ToStatus)
{
    EXPECT_EQ(MvErrorCode(0).ToStatus(), 0);
    // Known and unknown failures alike become -1, so the status no longer tells which error it
    // was.
    for (MV_ERROR code : {8, 15, -1})
        EXPECT_EQ(MvErrorCode(code).ToStatus(), -1) << code;
}
