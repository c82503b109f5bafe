#pragma once
// The windowed studio's side of the scripts' window methods: the main
// window and its notebook, and the wxPython binding's interface record
// for carrying windows to and from Python objects.

#include "python/MvPythonWindowHost.h"

MV_NAMESPACE_BEGIN

class MvStudioPythonWindowHost : public MvPythonWindowHost
{
public:
    bool HasBinding() override;
    PyObject* WrapWindow(void* window) override;
    bool UnwrapWindow(PyObject* object, void** window) override;

    void* GetMainWindow() override;
    void* GetNotebook() override;
    int32_t GetPageCount() override;
    MvString GetPageText(int32_t index) override;
    void* GetPage(int32_t index) override;
    int32_t GetSelection() override;
    void SetSelection(int32_t index) override;
    int32_t FindPage(const MvString& caption) override;
    bool AddPage(void* window, const MvString& caption, bool select) override;
    bool RemovePage(void* window) override;
};

MV_NAMESPACE_END
