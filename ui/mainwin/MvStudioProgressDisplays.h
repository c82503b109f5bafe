#pragma once
// The progress displays handed to the application: the global and task
// displays of this layer behind the application's progress interface.

#include "app/MvStudioProgress.h"

class wxWindow;

MV_NAMESPACE_BEGIN

class MvStudioProgressDisplays : public MvStudioProgress
{
public:
    // Null parent: over whatever window is active (none in command-line
    // mode).
    explicit MvStudioProgressDisplays(wxWindow* parent = nullptr) : m_parent(parent) {}
    ~MvStudioProgressDisplays() override;

    void Open(const std::string& title) override;
    void OpenWithCancel(const std::string& title) override;
    bool Cancelled() const override;
    void Update(float fraction) override;
    void RepaintWindows() override;
    void Close() override;
    void CloseUnfinished() override;
    void CreateTask(const std::string& title, int levels) override;
    void DestroyTask() override;
    void ClearConsoleLine() override;

private:
    wxWindow* m_parent;
};

MV_NAMESPACE_END
