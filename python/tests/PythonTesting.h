#pragma once
// Test fixture: a fresh command engine and console with the Python hooks,
// the time manager, and the interpreter started over a test host whose
// script folders lie in a private folder.

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "console/MvConsole.h"
#include "console/MvVM.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "python/MvPython.h"
#include "python/MvPythonConsoleHooks.h"
#include "python/MvPythonHost.h"
#include "python/MvPythonVMHooks.h"
#include "python/testing/MvPythonEvalRepr.h"
#include "runtime/core/MvUtf8.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "session/MvTimeManager.h"

namespace MvTesting {

namespace Mien = KelbruEnt::Mien;

class TestPythonHost : public Mien::MvPythonHost
{
public:
    Mien::MvString GetAppDirectory() override { return Mien::MvString(MV_TEST_APP_DIR); }
    Mien::MvArray<Mien::MvString> GetScriptDirectories() override { return Strings(scripts); }
    Mien::MvArray<Mien::MvString> GetAnalysisLanguageDirectories() override { return Strings(languages); }
    Mien::MvArray<Mien::MvString> GetSearchPath(const Mien::MvString& name) override
    {
        return std::string(name.GetData()) == "Textures" ? Strings({"/data/textures/"}) : Mien::MvArray<Mien::MvString>();
    }
    uint64_t CreatePluginLog(const Mien::MvString& name, bool) override
    {
        const std::string key(name.GetData());
        for (const auto& [id, log] : logs)
            if (log.first == key)
                return id;
        logs[++lastLog] = {key, {}};
        return lastLog;
    }
    void WriteToPluginLog(uint64_t log, const Mien::MvWString& text) override
    {
        logs[log].second.push_back(Mien::MvWideToUtf8(text).GetData());
    }
    bool DestroyPluginLog(uint64_t log) override { return logs.erase(log) == 1; }
    bool IsCommandLineMode() override { return commandLineMode; }
    bool IsAutoexecEnabled() override { return autoexec; }

    static Mien::MvArray<Mien::MvString> Strings(const std::vector<std::string>& texts)
    {
        Mien::MvArray<Mien::MvString> out;
        for (const std::string& text : texts)
            out.PushBack(Mien::MvString(text.c_str()));
        return out;
    }

    std::vector<std::string> scripts;
    std::vector<std::string> languages;
    std::map<uint64_t, std::pair<std::string, std::vector<std::string>>> logs;
    uint64_t lastLog = 0;
    bool commandLineMode = false;
    bool autoexec = true;
};

class PythonTest : public ::testing::Test
{
protected:
    PythonTest()
    {
        // Started from a desktop session, wxPython would start and take the
        // scripts' output; these tests are of the studio without it.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        host.scripts = {folder.Path() + "scripts/", folder.Path() + "more scripts/"};
        host.languages = {folder.Path() + "languages/"};
        Mien::MvVM::SetHooks(new Mien::MvPythonVMHooks<>());
        Mien::MvConsole::Instance()->SetHooks(new Mien::MvPythonConsoleHooks());
        Mien::MvVM::Startup();
        Mien::MvTimeManager::Startup();
        Mien::MvPython::Startup(&host);
        engine.view.messages.clear();
    }
    ~PythonTest() override
    {
        Mien::MvPython::Shutdown();
        Mien::MvTimeManager::Shutdown();
    }

    bool Exec(const std::string& text) { return Mien::MvPython::ExecuteScript(Mien::MvString(text.c_str())); }

    // repr() of an expression evaluated in __main__.
    std::string Eval(const std::string& expression)
    {
        return EvalPythonRepr(expression);
    }

    std::vector<std::string> Texts() const { return engine.view.Texts(); }
    bool Printed(const std::string& text) const
    {
        const std::vector<std::string> texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    bool PrintedContaining(const std::string& part) const
    {
        for (const std::string& text : Texts())
            if (text.find(part) != std::string::npos)
                return true;
        return false;
    }

    TestPythonHost host;
    MvPrivateTempDir folder;
    MvScopedConsoleEngine engine;
};

}  // namespace MvTesting
