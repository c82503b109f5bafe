#pragma once
// Version constants of the runtime, written into archive headers.

#include <cstdint>

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

constexpr uint32_t kMvSDKVersion = 2150;
constexpr uint32_t kMvLicenseeVersion = 1000;
constexpr uint32_t kMvFileFormatVersion = 12;
constexpr const char* kMvBuildId = "2150101584";

uint32_t MvSDKGetVersion();
uint32_t MvSDKGetLicenseeVersion();
MvString MvSDKGetBuildId();
MvString MvSDKGetVersionString();
MvString MvSDKGetLicenseeVersionString();

// The version text of any version number: 2150 gives "2015", 2151 "2015.1".
MvString MvFormatVersionString(uint32_t version);

MV_NAMESPACE_END
