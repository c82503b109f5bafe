/*
 * Builds the program's modules inside the interpreter and takes over Python's output.
 * RegisterModules drives it all in a fixed order: stdout first, then the Python-side MvStudio,
 * then the C modules and methods, and the phoneme registry last. From then on whatever a script
 * prints arrives in StdoutWrite, which picks one destination for it.
 */
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "python/MvPythonModules.h"

#include <cstdio>
#include <string>

#include "console/MvConsoleControlBytes.h"
#include "console/MvConsoleLog.h"
#include "python/MvPython.h"
#include "python/MvPythonHost.h"
#include "python/MvPythonLock.h"
#include "python/MvPythonMethodTables.h"
#include "python/MvPythonShellOutput.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr int kColourDefault = 0;
constexpr int kColourPythonOutput = 6;

PyObject* StdoutWrite(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    PyObject* object = nullptr;
    // str only: bytes are refused by the parser.
    if (!PyArg_ParseTuple(args, "U", &object))
        return nullptr;
    Py_ssize_t length = 0;
    // Fails with an error set when the str has no UTF-8 form, such as a lone surrogate. The bytes
    // belong to the str object, which the arguments keep alive during the call. Using the length
    // keeps embedded zero bytes.
    const char* text = PyUnicode_AsUTF8AndSize(object, &length);
    if (!text)
        return nullptr;
    // The first match wins: an open shell, then the terminal in command-line mode, then the
    // console. With no shell, no command-line mode and wxPython active, the text goes nowhere.
    if (MvPythonShellOutput* shell = MvPython::GetShell())
        shell->AppendOutput(std::string(text, static_cast<size_t>(length)));
    else if (MvPython::GetHost().IsCommandLineMode())
    {
        // A traceback is already inside the error colour.
        if (!MvPython::IsPrintingError())
            MvConsoleSetColour(kColourPythonOutput);
        std::fwrite(text, 1, static_cast<size_t>(length), stdout);
        // Flushed before the colour changes back, so the buffered text is not shown in the wrong
        // colour.
        std::fflush(stdout);
        if (!MvPython::IsPrintingError())
            MvConsoleSetColour(kColourDefault);
    }
    else if (!MvPython::IsWxPythonActive())
        MvConsolePrintText(MvConsoleLevel::Info, MvString(text, static_cast<uint32_t>(length)));
    Py_RETURN_NONE;
}

PyObject* StdoutFlush(PyObject*, PyObject*)
{
    // Nothing is held back between writes, so there is nothing to flush, but Python code expects a
    // stream to have this method.
    MvPythonLock lock;
    Py_RETURN_NONE;
}

PyMethodDef g_stdoutMethods[] = {
    {"write", StdoutWrite, METH_VARARGS, nullptr},
    {"flush", StdoutFlush, METH_NOARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// The -1 says the module keeps its state in globals and does not support several copies of itself.
PyModuleDef g_stdoutModule = {PyModuleDef_HEAD_INIT, "stdout", nullptr, -1, g_stdoutMethods,
                              nullptr, nullptr, nullptr, nullptr};
PyModuleDef g_randomModule = {PyModuleDef_HEAD_INIT, "MvRandom",
                              "This module provides access to several randomness-generating modules used by Movara Studio",
                              -1, nullptr, nullptr, nullptr, nullptr, nullptr};
PyModuleDef g_analysisModule = {PyModuleDef_HEAD_INIT, "MvAnalysis",
                                "This module provices access to Movara Studio analysis augmentation support.", -1,
                                nullptr, nullptr, nullptr, nullptr, nullptr};

constexpr const char* kStudioDoc = "This module provides access to Movara Studio.";

// Creates a C module and publishes it in sys.modules; false with the error
// printed.
bool AddModule(PyModuleDef& def, PyMethodDef* methods)
{
    // Set before creation, because PyModule_Create reads the table from the definition.
    def.m_methods = methods;
    PyObject* module = PyModule_Create(&def);
    if (!module)
    {
        MvPython::PrintError();
        return false;
    }
    PyObject* modules = PyImport_GetModuleDict();
    // The dictionary takes its own reference, so the one from creation is dropped afterwards and
    // sys.modules keeps the module alive.
    PyDict_SetItemString(modules, def.m_name, module);
    Py_DECREF(module);
    return true;
}

// The C methods join the Python-side MvStudio module when it was imported;
// without it a module of that name holds them alone.
void AddStudioModule()
{
    PyObject* modules = PyImport_GetModuleDict();
    // A miss gives null and leaves no error set. The found reference is borrowed, so it is raised
    // by one to let both paths end in the same release.
    PyObject* module = PyDict_GetItemString(modules, "MvStudio");  // borrowed
    if (module)
        Py_INCREF(module);
    else
    {
        module = PyModule_New("MvStudio");
        if (!module)
        {
            MvPython::PrintError();
            return;
        }
        PyDict_SetItemString(modules, "MvStudio", module);
    }
    // Adding sets an attribute per method, so a C method replaces a Python function of the same
    // name, and a later table wins over an earlier one. If a table fails, its error is printed and
    // the next one is still added.
    for (PyMethodDef* methods : {MvPythonStudioMethods(), MvPythonFaceGraphQueryMethods(), MvPythonAnimationQueryMethods(),
                                 MvPythonSelectionQueryMethods(), MvPythonDictionaryMethods(),
                                 MvPythonRenderAssetQueryMethods(), MvPythonPromptMethods(), MvPythonAppInfoMethods(),
                                 MvPythonMainWindowMethods(), MvPythonStyledControlMethods(),
                                 MvPythonScriptMenuMethods()})
        if (PyModule_AddFunctions(module, methods) != 0)
            MvPython::PrintError();
    PyObject* doc = PyUnicode_FromString(kStudioDoc);
    if (doc)
        PyObject_SetAttrString(module, "__doc__", doc);
    Py_XDECREF(doc);
    Py_DECREF(module);
}

}  // namespace

PyMethodDef* MvPythonStdoutMethods()
{
    return g_stdoutMethods;
}

namespace MvPython {

void RegisterModules()
{
    {
        MvPythonLock lock;
        // This comes first so that output and tracebacks from the import below already reach
        // StdoutWrite.
        g_stdoutModule.m_methods = g_stdoutMethods;
        PyObject* out = PyModule_Create(&g_stdoutModule);
        if (out)
        {
            PyDict_SetItemString(PyImport_GetModuleDict(), "stdout", out);
            PySys_SetObject("stdout", out);
            PySys_SetObject("stderr", out);
            Py_DECREF(out);
        }
        else
            PrintError();
    }
    // Has to run before AddStudioModule, which looks for the imported module in sys.modules. Were
    // the order reversed, the bare C module would be found there and the import would not load the
    // Python side.
    ExecuteScript(MvString("import MvStudio"));
    {
        MvPythonLock lock;
        AddModule(g_randomModule, MvPythonRandomMethods());
        AddModule(g_analysisModule, MvPythonAnalysisMethods());
        AddStudioModule();
    }
    // Runs last, when the C methods are already part of MvStudio.
    ExecuteScript(MvString("import MvPhonemes\nMvPhonemes.PHONEME_REGISTRY = MvPhonemes.PhonemeRegistry()"));
}

void UnregisterModules()
{
    MvPythonLock lock;
}

}  // namespace MvPython

MV_NAMESPACE_END
