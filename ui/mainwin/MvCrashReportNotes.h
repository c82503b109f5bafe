#pragma once
// The user's notes of a crash report ("notes.txt"): the crash count, the
// e-mail and the description, each followed by an empty line.

#include <cstdint>
#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

constexpr const char* kMvCrashNotesFileName = "notes.txt";
constexpr const char* kMvCrashNotesDescription = "User Notes";

std::string MvMakeCrashReportNotes(uint64_t crashCounter, const std::string& email, const std::string& description);

MV_NAMESPACE_END
