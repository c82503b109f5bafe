// libFuzzer target: the bytes of the settings file, read as start-up reads
// it (the damaged lines named, the options brought into range), then
// written back as the studio writes it at exit. Whatever the bytes, the
// read must return and leave no crash, hang or leak.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include <wx/debug.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "app/MvStudioOptions.h"
#include "app/MvStudioSettingsFile.h"
#include "console/MvConsole.h"
#include "runtime/core/fuzz/MvFuzzScratchFolder.h"

using namespace KelbruEnt::Mien;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MvFuzzing::MvFuzzScratchFolder scratch;
    static const bool started = [] {
        // Range warnings go to a console without a file or a view; the
        // toolkit's parser asserts on some damage, which the studio logs.
        MvConsole::Instance();
        wxLog::EnableLogging(false);
        wxSetAssertHandler(+[](const wxString&, int, const wxString&, const wxString&, const wxString&) {});
        return true;
    }();
    (void)started;

    scratch.Empty();
    const std::string path = scratch.Path() + kMvSettingsFileName;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::string damage;
    std::unique_ptr<wxFileConfig> config = MvReadSettingsFile(path, &damage);
    MvStudioOptions::Values() = MvStudioOptionValues();
    MvReadStudioOptions(*config, false);
    MvWriteStudioOptions(*config);
    wxMemoryOutputStream written;
    config->Save(written);
    return 0;
}
