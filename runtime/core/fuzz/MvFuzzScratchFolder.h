#pragma once
// Fuzz helper: a private folder in the temporary folder. A fuzz target
// enters it for the length of one input (MvFuzzScratchFolder::Enter), so
// that whatever the input writes by a relative name lands there, and
// leaves it again for the fuzzer, whose own paths may be relative. Emptied
// when entered, so that an input never sees another's files and a finding
// replays alone; removed at exit.

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace MvFuzzing {

class MvFuzzScratchFolder
{
public:
    MvFuzzScratchFolder()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/movara-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            std::abort();
        m_path = pattern + "/";
    }
    ~MvFuzzScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    // The scratch folder, emptied, as the working folder until the scope ends.
    class Scope
    {
    public:
        explicit Scope(const MvFuzzScratchFolder& folder) : m_previous(::open(".", O_RDONLY | O_DIRECTORY))
        {
            folder.Empty();
            if (m_previous < 0 || ::chdir(folder.Path().c_str()) != 0)
                std::abort();
        }
        ~Scope()
        {
            if (::fchdir(m_previous) != 0)
                std::abort();
            ::close(m_previous);
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        int m_previous;
    };
    MvFuzzScratchFolder(const MvFuzzScratchFolder&) = delete;
    MvFuzzScratchFolder& operator=(const MvFuzzScratchFolder&) = delete;

    void Empty() const
    {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(m_path, ignored))
            std::filesystem::remove_all(entry.path(), ignored);
    }
    // With a trailing '/'.
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace MvFuzzing
