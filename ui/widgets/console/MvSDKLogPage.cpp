/*
 * Connects the SDK log listener to the page, which receives its lines through AppendLine.
 */
#include "ui/widgets/console/MvSDKLogPage.h"

#include "ui/widgets/console/MvConsoleText.h"
#include "ui/widgets/framework/MvWidgetMessageTranslator.h"

MV_NAMESPACE_BEGIN

MvSDKLogPage::MvSDKLogPage(wxWindow* parent, const wxString& logFile) : MvLogView(parent, logFile, true)
{
    MvWidgetMessageTranslator* translator = MvWidgetMessageTranslator::Get();
    m_listener = std::make_unique<MvSDKLogView>(*this, translator ? &translator->AppShutdownSignal : nullptr);
}

MvSDKLogPage::~MvSDKLogPage()
{
    // The listener refers to this page, so it goes first, while the page and its log view are
    // still whole.
    m_listener.reset();
}

void MvSDKLogPage::AppendLine(const MvWString& line)
{
    AppendText(MvConsoleTextFromWide(line));
}

MV_NAMESPACE_END
