/*
 * Makes a uniquely named folder when constructed and deletes its whole tree when destroyed, so
 * what a test puts there lives as long as the object. The stored path ends in a slash, so Write
 * and callers append names to it directly.
 */
#pragma once
// Test helper: a fresh private folder under /tmp, removed with its content.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace MvTesting {

class MvTempFolder
{
public:
    MvTempFolder()
    {
        // mkdtemp overwrites the X's in place, so this must be a writable array.
        char pattern[] = "/tmp/mv-app-test-XXXXXX";
        m_path = std::string(::mkdtemp(pattern)) + "/";
    }
    ~MvTempFolder()
    {
        // The error_code overload reports a failed removal without throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would remove the same folder a second time.
    MvTempFolder(const MvTempFolder&) = delete;
    MvTempFolder& operator=(const MvTempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string Write(const std::string& name, const std::string& text) const
    {
        const std::string path = m_path + name;
        // The name may hold folders: "a/b.txt" makes "a" first.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The temporary stream closes at the semicolon, so the text is in the file before the path
        // is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::string Read(const std::string& path)
    {
        // A file that cannot be opened reads as an empty string.
        std::ifstream file(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }

private:
    std::string m_path;
};

}  // namespace MvTesting
