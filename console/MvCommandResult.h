#pragma once
// The result of a command line and of MvCommand::Execute. The names are
// those that scripts see.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum class MvCommandResult : int32_t
{
    Failure = 0,
    Success = 1,
    ArgumentFailure = 2,
    InvalidCommand = 3,
    InternalError = 4
};

// "Failure", "Success", "ArgumentFailure", "InvalidCommand",
// "InternalError"; "Unknown" for any other value.
const char* MvCommandResultName(MvCommandResult result);

MV_NAMESPACE_END
