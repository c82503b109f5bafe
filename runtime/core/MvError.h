#pragma once
// MV_ERROR: the result codes of runtime operations that can fail, each with
// a fixed text.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

using MV_ERROR = int32_t;

enum : MV_ERROR
{
    MV_ERROR_SUCCESS = 0,
    MV_ERROR_INTERNAL = 1,
    MV_ERROR_NULL_PARAMETER = 2,
    MV_ERROR_INVALID_STORE = 3,
    MV_ERROR_STORE_NOT_WRITABLE = 4,
    MV_ERROR_STORE_NOT_READABLE = 5,
    MV_ERROR_SAVE_REFUSED = 6,
    MV_ERROR_INVALID_ARCHIVE = 7,
    MV_ERROR_ARCHIVE_TOO_NEW = 8,
    MV_ERROR_ANIM_GROUP_EXISTS = 9,
    MV_ERROR_NOT_MOUNTED_ANIM_SET = 10,
    MV_ERROR_UNMOUNT_REFUSED = 11,
    MV_ERROR_TOO_MANY_EVENTS = 12,
    MV_ERROR_RESOURCE_EXISTS = 13,
    MV_ERROR_NOT_MANAGED_RESOURCE = 14,
    MV_ERROR_WRONG_OBJECT_TYPE = 15
};

// The constant text of a code; never null. Unknown codes log a panic line
// and give "UNKNOWN".
const char* MvGetErrorString(int code);

// A value holding one MV_ERROR code (0 for success).
class MvErrorCode
{
public:
    constexpr MvErrorCode(MV_ERROR code = MV_ERROR_SUCCESS) : m_code(code) {}
    constexpr MV_ERROR GetCode() const { return m_code; }
    constexpr operator MV_ERROR() const { return m_code; }
    const char* GetString() const { return MvGetErrorString(m_code); }
    // 0 for success, -1 for any other code.
    constexpr int ToStatus() const { return m_code == MV_ERROR_SUCCESS ? 0 : -1; }

private:
    MV_ERROR m_code;
};

MV_NAMESPACE_END
