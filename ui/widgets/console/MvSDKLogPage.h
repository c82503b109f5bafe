#pragma once
// The console's "SDK" page: a log view showing the runtime's log lines
// through the SDK log listener, which it owns for as long as it lives.

#include <memory>

#include "console/MvLogLineView.h"
#include "console/MvSDKLogView.h"
#include "ui/controls/MvLogView.h"

MV_NAMESPACE_BEGIN

class MvSDKLogPage : public MvLogView, public MvLogLineView
{
public:
    // logFile: the runtime log file a double click opens. The listener
    // stops at the translator's shut-down signal when there is one.
    MvSDKLogPage(wxWindow* parent, const wxString& logFile);
    ~MvSDKLogPage() override;

    void AppendLine(const MvWString& line) override;
    const MvSDKLogView& GetListener() const { return *m_listener; }

private:
    std::unique_ptr<MvSDKLogView> m_listener;
};

MV_NAMESPACE_END
