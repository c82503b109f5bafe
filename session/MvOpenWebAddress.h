#pragma once
// Opens a web address in the user's browser: only http and https
// addresses, handed to xdg-open as one argument (never through a shell),
// and only when a display exists; without one the address is logged.

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

enum class MvOpenWebAddressResult
{
    Opened,
    Refused,    // not an http(s) address, or holds blanks or control characters
    NoDisplay,  // logged instead
    Failed      // xdg-open could not be started or reported an error
};

// The checks alone: an http:// or https:// address without blanks or
// control characters.
bool MvIsWebAddress(const MvString& address);

MvOpenWebAddressResult MvOpenWebAddress(const MvString& address);

MV_NAMESPACE_END
