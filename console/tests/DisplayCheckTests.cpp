// A display is there when X11 or Wayland names one; empty names count as
// none.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "console/MvDisplayCheck.h"

using namespace KelbruEnt::Mien;

namespace {

// Sets (or with null unsets) a variable for the test's length.
class ScopedVariable
{
public:
    // The old value is copied into a string before the variable is changed, because the pointer
    // from getenv may not survive setenv or unsetenv.
    ScopedVariable(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedVariable()
    {
        if (m_old)
            ::setenv(m_name.c_str(), m_old->c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }

private:
    std::string m_name;
    // Empty means the variable was not set at all, which differs from being set to an empty
    // string; the destructor restores either state.
    std::optional<std::string> m_old;
};

TEST(DisplayCheck, X11OrWaylandNamesADisplay)
{
    const struct
    {
        const char* x11;
        const char* wayland;
        bool display;
    } rows[] = {
        {nullptr, nullptr, false}, {"", "", false},         {":0", nullptr, true},
        {nullptr, "wayland-0", true}, {"", "wayland-0", true}, {":99", "wayland-1", true},
    };
    for (const auto& row : rows)
    {
        // Both variables live for one pass of the loop, so each row starts from the real
        // environment. An empty DISPLAY must not hide a named Wayland display.
        ScopedVariable x11("DISPLAY", row.x11);
        ScopedVariable wayland("WAYLAND_DISPLAY", row.wayland);
        EXPECT_EQ(MvHasDisplay(), row.display) << (row.x11 ? row.x11 : "(unset)") << " "
                                                << (row.wayland ? row.wayland : "(unset)");
    }
}

}  // namespace
