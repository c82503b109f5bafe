#pragma once
// The marker files a fatal error leaves in the Settings folder for the next
// start. Everything here runs inside a signal handler: only open, read,
// write and close, no allocation.

#include <cstddef>
#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

constexpr const char* kMvCrashRecoveryMarker = "crash-recovery";
constexpr const char* kMvRenderSystemOverrideMarker = "rendersystem-override";
constexpr const char* kMvCrashCounterFile = "crash-counter";

// The counter's text: leading blanks, then one unsigned decimal number; 0
// when the text holds no number. Saturates instead of wrapping.
uint64_t MvParseCrashCounter(const char* text, size_t length);

// The counter in the file at path, 0 when it cannot be read.
uint64_t MvReadCrashCounter(const char* path);

// Writes the three markers into the folder (ending with '/'): the two flags
// as one line end, the counter increased by one and a line end. A file that
// cannot be opened is skipped. Returns the new count.
uint64_t MvWriteCrashMarkers(const char* settingsFolder);

MV_NAMESPACE_END
