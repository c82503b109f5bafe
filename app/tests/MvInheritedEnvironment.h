#pragma once
// Test helper: the parts of this process's environment a program a test
// starts must see too (the display, the GL driver choice, the sanitizers'
// settings).

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

namespace MvTesting {

// "NAME=value" for each of the names this process has set.
inline std::vector<std::string> MvInheritedEnvironment(std::initializer_list<const char*> names)
{
    std::vector<std::string> env;
    for (const char* name : names)
        if (const char* value = std::getenv(name))
            env.push_back(std::string(name) + "=" + value);
    return env;
}

// The display, the GL driver choice and the sanitizers' settings, passed on.
inline std::vector<std::string> MvDisplayEnvironment()
{
    return MvInheritedEnvironment(
        {"DISPLAY", "XAUTHORITY", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "GALLIUM_DRIVER"});
}

// For a program that starts the 3D engine's GL render system on the display:
// Mesa's software rasteriser and GTK on X11 as well.
inline std::vector<std::string> MvGLDisplayEnvironment()
{
    std::vector<std::string> env{"LIBGL_ALWAYS_SOFTWARE=1", "GDK_BACKEND=x11"};
    for (std::string& each : MvDisplayEnvironment())
        env.push_back(std::move(each));
    return env;
}

}  // namespace MvTesting
