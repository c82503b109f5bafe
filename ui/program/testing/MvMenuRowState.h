#pragma once
// Test helper for a studio started with a start-up script of the test's
// own: whether the main window's rules enable a menu row, asked of the
// studio's Python. The script takes MvMenuRowStateScript's lines; they
// answer from a timer on the main thread through two files in the folder
// (the request and the answer, each written beside and renamed). The
// answer goes through the main window's own update-UI rules, which set the
// row of the menu bar's menus as they answer, as when a menu opens.

#include <string>

namespace MvTesting {

// Python lines for the start-up script (after it imported nothing of its
// own; they import what they use).
std::string MvMenuRowStateScript(const std::string& folder);

// Waits until the row of that command id is enabled; false when it was
// not within the limit, which only stops a hang.
bool MvWaitForMenuRowEnabled(const std::string& folder, int id, int limitSeconds = 60);

}  // namespace MvTesting
