/*
 * Formats the crash count and the user's two answers as plain text, with a placeholder for an
 * answer left empty so that its heading remains.
 */
#include "ui/mainwin/MvCrashReportNotes.h"

MV_NAMESPACE_BEGIN

std::string MvMakeCrashReportNotes(uint64_t crashCounter, const std::string& email, const std::string& description)
{
    const auto given = [](const std::string& text) { return text.empty() ? std::string("<not provided>") : text; };
    return "Crash Counter: " + std::to_string(crashCounter) + "\n\n" + "Your Email: " + given(email) + "\n\n" +
           "Description: " + given(description) + "\n\n";
}

MV_NAMESPACE_END
