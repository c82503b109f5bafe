/*
 * Asks a running studio over and over whether a command's row is enabled, passing numbered text
 * files through a shared folder. One function supplies the Python timer that answers inside the
 * studio, the other writes the requests and reads the answers. Both must be given the same folder,
 * and they share the file names and the "number value" format.
 */
#include "ui/program/testing/MvMenuRowState.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace MvTesting {

namespace fs = std::filesystem;

// The timer object is stored on the MvStudio module so that a reference to it outlives the
// start-up script.
std::string MvMenuRowStateScript(const std::string& folder)
{
    // A row the rules leave alone keeps the state it was made with:
    // enabled.
    return "import os, sys, wx, MvStudio\n"
           "class MvMenuRowState(wx.Timer):\n"
           "    folder = " + std::string("'") + folder + "'\n"
           "    def Notify(self):\n"
           "        ask = os.path.join(self.folder, 'row-request.txt')\n"
           "        if not os.path.exists(ask):\n"
           "            return\n"
           "        with open(ask) as f:\n"
           "            number, _, row = f.read().partition(' ')\n"
           "        os.remove(ask)\n"
           "        event = wx.UpdateUIEvent(int(row))\n"
           "        MvStudio.getMainWindow().GetEventHandler().ProcessEvent(event)\n"
           "        enabled = event.GetEnabled() or not event.GetSetEnabled()\n"
           "        answer = os.path.join(self.folder, 'row-answer.txt')\n"
           "        with open(answer + '.tmp', 'w') as f:\n"
           "            f.write('%s %d' % (number, enabled))\n"
           "        os.rename(answer + '.tmp', answer)\n"
           "sys.modules['MvStudio'].mvMenuRowState = MvMenuRowState()\n"
           "sys.modules['MvStudio'].mvMenuRowState.Start(50)\n";
}

bool MvWaitForMenuRowEnabled(const std::string& folder, int id, int limitSeconds)
{
    const fs::path request = fs::path(folder) / "row-request.txt";
    const fs::path answer = fs::path(folder) / "row-answer.txt";
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
    for (int number = 1; std::chrono::steady_clock::now() < end; ++number)
    {
        std::error_code error;
        // An answer left from the round before must not be taken for a new one.
        fs::remove(answer, error);
        {
            // The inner block closes the stream, so the text is in the file before the rename.
            std::ofstream(request.string() + ".tmp") << number << ' ' << id;
        }
        fs::rename(request.string() + ".tmp", request, error);
        // The answer to this request: an earlier one may come late.
        for (;;)
        {
            if (std::chrono::steady_clock::now() > end)
                return false;
            int answered = 0;
            int enabled = 0;
            std::ifstream in(answer);
            // Request 3 is answered by "3 1" for enabled or "3 0" for disabled.
            if (in >> answered >> enabled && answered == number)
            {
                if (enabled)
                    return true;
                // A disabled row is asked about again under the next number.
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    return false;
}

}  // namespace MvTesting
