#pragma once
// Test fixture for controls in real windows: a shown frame holding a panel
// (painted in UIFaceColour unless asked otherwise) for each test, on the
// display; without one the test is skipped. The frame goes after the test.

#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "ui/controls/MvUiPalette.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"

MV_NAMESPACE_BEGIN

class MvPaintTest : public ::testing::Test
{
protected:
    MvPaintTest(std::string title, const wxPoint& position, const wxSize& size, bool facePanel = true)
        : m_title(std::move(title)), m_position(position), m_size(size), m_facePanel(facePanel)
    {
    }

    void SetUp() override
    {
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        frame = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8(m_title.c_str()), m_position, m_size);
        panel = new wxPanel(frame);
        if (m_facePanel)
            panel->SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
        frame->Show();
    }
    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        wxTheApp->ProcessPendingEvents();
    }

    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;

private:
    std::string m_title;
    wxPoint m_position;
    wxSize m_size;
    bool m_facePanel;
};

MV_NAMESPACE_END
