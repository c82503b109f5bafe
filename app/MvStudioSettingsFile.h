#pragma once
// The options' part of the settings file: the keys in their save order and
// their load order with the older analysis-language key, the cache clamp
// and safe mode's untouched layout. The file itself is read through the
// regular-file check and written all at once; no global file is read.

#include <memory>
#include <string>

#include <wx/fileconf.h>

#include "app/MvStudioOptions.h"

MV_NAMESPACE_BEGIN

constexpr const char* kMvSettingsFileName = "MvStudioConfig.ini";
// Ending of the copy a damaged file leaves beside itself when rewritten.
constexpr const char* kMvDamagedSettingsFileEnding = ".damaged";

// The file's configuration; empty when the file is missing, unreadable or
// no regular file. Lines that do not parse are left out and the rest is
// read; damage, if given, then names the first of them (the toolkit shows
// nothing of it), else is empty. Text with a UTF-16 or UTF-32 byte order
// mark is read as the toolkit reads it. A file larger than any settings
// file is read as empty and is damaged too; oversized, if given, says so.
std::unique_ptr<wxFileConfig> MvReadSettingsFile(const std::string& path, std::string* damage = nullptr,
                                                 bool* oversized = nullptr);
// Copies the file as it is, whatever its size, to its name with
// kMvDamagedSettingsFileEnding;
// false with the system's reason in error.
bool MvKeepDamagedSettingsFile(const std::string& path, std::string& error);
// Writes the configuration over the file all at once; false with the
// system's reason in error.
bool MvWriteSettingsFile(wxFileConfig& config, const std::string& path, std::string& error);

// Everything deleted first, then the options and the four console
// variables in their save order.
void MvWriteStudioOptions(wxConfigBase& config);
// The options and console variables; the window layout only outside safe
// mode. Numbers out of range are brought into it with a warning.
void MvReadStudioOptions(wxConfigBase& config, bool safeMode);

MV_NAMESPACE_END
