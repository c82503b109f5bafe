/*
 * Holds the class registration of the abstract command base and the readable names of the result
 * codes.
 */
#include "console/MvCommand.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_ABSTRACT_CLASS(MvCommand, MvObject, 0)

const char* MvCommandResultName(MvCommandResult result)
{
    switch (result)
    {
    case MvCommandResult::Failure: return "Failure";
    case MvCommandResult::Success: return "Success";
    case MvCommandResult::ArgumentFailure: return "ArgumentFailure";
    case MvCommandResult::InvalidCommand: return "InvalidCommand";
    case MvCommandResult::InternalError: return "InternalError";
    }
    // Reached only by a value outside the listed ones, so callers never get null.
    return "Unknown";
}

MV_NAMESPACE_END
