// libFuzzer target: pickle bytes, as an actor file carries its Python
// dictionaries, read by the restricted unpickler. Whatever the bytes, it
// must return a dictionary or an error, allocate no more than the bytes
// can justify (the target runs with a small malloc limit), and leave no
// crash, hang or leak; what it read must pickle again and read back.

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <cstddef>
#include <cstdint>

#include "python/MvPythonDictionary.h"
#include "runtime/core/MvLog.h"
#include "runtime/sdk/MvSDK.h"

using namespace KelbruEnt::Mien;

namespace {

class NullLog : public Logging::MvLogListener
{
public:
    void Log(const char*, int) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = [] {
        MvSDKStartup(new NullLog, 6);
        // Python's own allocator keeps objects in arenas that the leak
        // checker does not scan; with malloc it sees what they hold.
        PyPreConfig preconfig;
        PyPreConfig_InitIsolatedConfig(&preconfig);
        preconfig.allocator = PYMEM_ALLOCATOR_MALLOC;
        if (PyStatus_Exception(Py_PreInitialize(&preconfig)))
            return false;
        // The plain interpreter: no signal handlers of its own, no site
        // packages to import.
        PyConfig config;
        PyConfig_InitIsolatedConfig(&config);
        config.site_import = 0;
        const PyStatus status = Py_InitializeFromConfig(&config);
        PyConfig_Clear(&config);
        return !PyStatus_Exception(status);
    }();
    if (!started)
        __builtin_trap();

    MvArray<uint8_t> bytes;
    bytes.Reserve(static_cast<uint32_t>(size));
    for (size_t i = 0; i < size; ++i)
        bytes.PushBack(data[i]);
    PyObject* dictionary = MvPythonUnpickleDictionary(bytes, "fuzz");
    if (!dictionary)
    {
        PyErr_Clear();
        return 0;
    }
    MvArray<uint8_t> again;
    if (!MvPythonPickleDictionary(dictionary, again, "fuzz"))
    {
        // Only what pickle itself cannot write (a recursive structure too
        // deep, say) may fail here.
        PyErr_Clear();
        Py_DECREF(dictionary);
        return 0;
    }
    PyObject* reread = MvPythonUnpickleDictionary(again, "fuzz");
    if (!reread)
        __builtin_trap();
    Py_DECREF(reread);
    Py_DECREF(dictionary);
    return 0;
}
