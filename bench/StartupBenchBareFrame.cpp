// Not a benchmark itself: the C++ baseline of bench/startup-bench.sh. A bare
// frame of the main window's size holding one notebook with one page; at
// the frame's first idle event it writes the wall-clock time (seconds since
// the epoch) to the file named on its command line and closes.
//
// usage: mv_startup_bench_bare_frame <result file>

#include <chrono>
#include <cstdio>
#include <string>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/panel.h>

// Outside an unnamed namespace: the application macro defines wxGetApp for it.
class BareFrameApp : public wxApp
{
public:
    bool OnInit() override
    {
        if (argc < 2)
            return false;
        m_result = argv[1].ToStdString();
        m_frame = new wxFrame(nullptr, wxID_ANY, "bare", wxDefaultPosition, wxSize(1024, 768));
        auto* notebook = new wxNotebook(m_frame, wxID_ANY);
        notebook->AddPage(new wxPanel(notebook), "Page");
        m_frame->Bind(wxEVT_IDLE, &BareFrameApp::OnFirstIdle, this);
        m_frame->Show();
        return true;
    }

private:
    void OnFirstIdle(wxIdleEvent& event)
    {
        event.Skip();
        if (m_seenIdle)
            return;
        m_seenIdle = true;
        const double now =
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        const std::string partial = m_result + ".tmp";
        if (FILE* out = std::fopen(partial.c_str(), "w"))
        {
            std::fprintf(out, "%.6f\n", now);
            std::fclose(out);
            std::rename(partial.c_str(), m_result.c_str());
        }
        CallAfter([this] { m_frame->Close(true); });
    }

    std::string m_result;
    wxFrame* m_frame = nullptr;
    bool m_seenIdle = false;
};

wxIMPLEMENT_APP_NO_MAIN(BareFrameApp);

int main(int argc, char* argv[])
{
    return wxEntry(argc, argv);
}
