// The folder walk of the batch analysis and the windows: the extension test
// with its dot, non-recursive and recursive collection in path order, the
// two non-ASCII warnings, names that are not UTF-8, link loops, folders
// that cannot be opened and a tree deeper than the open-file limit.

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "console/MvConsoleLog.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "session/MvFileTraverser.h"

using namespace KelbruEnt::Mien;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;

namespace
{

MvArray<MvString> Extensions(std::initializer_list<const char*> names)
{
    MvArray<MvString> list;
    for (const char* name : names)
        list.PushBack(MvString(name));
    return list;
}

// Copies the items into standard strings so that the matchers compare by content and can print
// both sides on a failure.
std::vector<std::string> Strings(const MvArray<MvString>& list)
{
    std::vector<std::string> out;
    for (const MvString& item : list)
        out.emplace_back(item.GetData());
    return out;
}

TEST(FileTraverserRules, TheExtensionNeedsItsDotAndIgnoresCase)
{
    // One extension is given in capitals and one in small letters, so case has to be ignored on
    // the list's side as well as on the path's.
    const MvFileTraverser traverser(Extensions({"WAV", "ogg"}), nullptr);
    // The refused rows each miss by one thing: "linewav" has no dot, "line.wave" only begins with
    // the extension, and "line.wav.txt" has it in the middle. A bare "/a/.wav" still counts.
    struct Case
    {
        const char* path;
        bool wanted;
    } cases[] = {
        {"/a/line.wav", true},      {"/a/LINE.WAV", true},  {"/a/line.Ogg", true},
        {"/a/.wav", true},          {"/a/linewav", false},  {"/a/line.wav.txt", false},
        {"/a/line.wave", false},    {"/a/line.mp3", false}, {"/a/x.ogg", true},
        {"/a/line.w", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(traverser.HasWantedExtension(c.path), c.wanted) << c.path;
}

TEST(FileTraverserRules, AsciiMeansNoCharacterAbove127)
{
    // 0x7f is 127, the last value accepted, and the lone 0x80 further down is 128, the first one
    // refused.
    EXPECT_TRUE(MvFileTraverser::IsAscii("/plain/path~\x7f.wav"));
    EXPECT_FALSE(MvFileTraverser::IsAscii("/caf\xc3\xa9/a.wav"));
    EXPECT_FALSE(MvFileTraverser::IsAscii("\x80"));
    EXPECT_FALSE(MvFileTraverser::IsAscii("bad\xff.wav"));
}

// Gives each test an empty folder to fill and a console whose messages are kept, so a test can
// check both the files found and the warnings given.
class DirectoryTraversal : public ::testing::Test
{
protected:
    void Touch(const std::string& relative) { folder.Write(relative, "x"); }
    void MakeFolder(const std::string& relative) { std::filesystem::create_directories(folder.File(relative)); }
    std::vector<std::string> Collect(const std::string& root, bool recursive,
                                     std::initializer_list<const char*> extensions = {"wav"})
    {
        // A new array for each call, because MvCollectFiles appends and would otherwise mix the
        // results of two walks.
        MvArray<MvString> files;
        MvCollectFiles(MvString(root.c_str()), Extensions(extensions), &files, recursive);
        return Strings(files);
    }
    // Picks out the warning level only, so messages of other levels do not disturb the counts and
    // exact lists below.
    std::vector<std::string> Warnings() const
    {
        std::vector<std::string> warnings;
        for (const MvTesting::MvViewMessage& message : console.view.messages)
            if (message.level == MvConsoleLevel::Warning)
                warnings.push_back(message.text);
        return warnings;
    }

    MvTesting::MvScopedConsoleEngine console;
    MvTesting::MvPrivateTempDir folder;
};

TEST_F(DirectoryTraversal, NonRecursiveTakesOnlyTheFolderItself)
{
    MakeFolder("sub/deeper");
    Touch("a.wav");
    Touch("B.WAV");
    Touch("notes.txt");
    Touch("sub/c.wav");
    Touch("sub/deeper/d.wav");
    Touch(".hidden.wav");
    const std::string root = folder.Path();
    // The root from Path() already ends in a slash, so names are appended directly. The hidden
    // file and the text file must be missing from both walks.
    EXPECT_THAT(Collect(root, false), UnorderedElementsAre(root + "a.wav", root + "B.WAV"));
    EXPECT_THAT(Collect(root, true), UnorderedElementsAre(root + "a.wav", root + "B.WAV", root + "sub/c.wav",
                                                          root + "sub/deeper/d.wav"));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(DirectoryTraversal, TheListIsInPathOrderAndLinksToFilesAreFiles)
{
    MakeFolder("b");
    MakeFolder("a/z");
    // The files are created out of path order, so a list in creation order would fail. In the
    // expected order "a/one.WAV" precedes "a/z/one.aiff" because 'o' sorts before 'z'.
    for (const char* name : {"b/two.wav", "a/z/one.aiff", "a/one.WAV", "c.wav", "a/notes.txt"})
        Touch(name);
    std::filesystem::create_symlink(folder.File("c.wav"), folder.File("b/link.wav"));
    // The target "gone.wav" is never created. The link's own name has the wanted extension, yet it
    // must not be listed, since it leads to no file.
    std::filesystem::create_symlink(folder.File("gone.wav"), folder.File("b/dangling.wav"));
    const std::string root = folder.Path();
    EXPECT_THAT(Collect(root, true, {"wav", "aiff"}),
                ElementsAre(root + "a/one.WAV", root + "a/z/one.aiff", root + "b/link.wav", root + "b/two.wav",
                            root + "c.wav"));
    // Without the closing slash the entries are joined with one.
    const std::string bare = root.substr(0, root.size() - 1);
    EXPECT_THAT(Collect(bare, false), ElementsAre(bare + "/c.wav"));
}

TEST_F(DirectoryTraversal, HiddenFoldersAreNotEntered)
{
    MakeFolder(".cache");
    // The file has an ordinary name, so only the dot of its folder can keep it out.
    Touch(".cache/e.wav");
    Touch("f.wav");
    EXPECT_THAT(Collect(folder.Path(), true), ElementsAre(folder.Path() + "f.wav"));
}

TEST_F(DirectoryTraversal, ASecondCallAppendsAfterTheFirst)
{
    MakeFolder("one");
    MakeFolder("two");
    Touch("one/a.wav");
    Touch("two/b.wav");
    // One array goes through both calls. The first result has to survive the second call, which
    // lets a caller gather several roots into one list.
    MvArray<MvString> files;
    MvCollectFiles(MvString(folder.File("one").c_str()), Extensions({"wav"}), &files, false);
    MvCollectFiles(MvString(folder.File("two").c_str()), Extensions({"wav"}), &files, false);
    EXPECT_THAT(Strings(files), ElementsAre(folder.File("one/a.wav"), folder.File("two/b.wav")));
}

TEST_F(DirectoryTraversal, NonAsciiAndNonUtf8FileNamesAreSkippedWithTheirFullPath)
{
    // The bytes c3 a9 are valid UTF-8 for one accented letter, while ff can never occur in UTF-8.
    // Both names have to end in the same warning.
    Touch("caf\xc3\xa9.wav");
    Touch("bad\xff.wav");
    Touch("good.wav");
    EXPECT_THAT(Collect(folder.Path(), false), ElementsAre(folder.Path() + "good.wav"));
    const std::vector<std::string> warnings = Warnings();
    ASSERT_EQ(warnings.size(), 2u);
    const std::string prefix = "The following filename contains non-ASCII characters and will be ignored: ";
    // The second text stops before the ff byte, so the test does not fix how that byte is printed.
    EXPECT_THAT(warnings, UnorderedElementsAre(HasSubstr(prefix + folder.Path() + "caf\xc3\xa9.wav"),
                                               HasSubstr(prefix + folder.Path() + "bad")));
}

TEST_F(DirectoryTraversal, ANonAsciiFolderIsSkippedWholeWithOneWarning)
{
    // Two matching files lie below this folder, but a single warning is expected: the folder is
    // dropped before its contents are looked at.
    MakeFolder("\xc3\xa9t\xc3\xa9/inner");
    Touch("\xc3\xa9t\xc3\xa9/a.wav");
    Touch("\xc3\xa9t\xc3\xa9/inner/b.wav");
    Touch("kept.wav");
    EXPECT_THAT(Collect(folder.Path(), true), ElementsAre(folder.Path() + "kept.wav"));
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("The following directory contains non-ASCII characters and will be "
                                                  "ignored: " +
                                                  folder.Path() + "\xc3\xa9t\xc3\xa9")));
}

TEST_F(DirectoryTraversal, InsideANonAsciiRootEveryFileAndFolderIsWarnedAbout)
{
    // Every path below this root inherits its non-ASCII letters. So a.wav and b.wav give two
    // filename warnings and sub gives one directory warning, while c.wav gives none because sub is
    // not entered.
    const std::string root = folder.File("r\xc3\xb6\xc3\xb6t");
    MakeFolder("r\xc3\xb6\xc3\xb6t/sub");
    Touch("r\xc3\xb6\xc3\xb6t/a.wav");
    Touch("r\xc3\xb6\xc3\xb6t/b.wav");
    Touch("r\xc3\xb6\xc3\xb6t/sub/c.wav");
    EXPECT_TRUE(Collect(root, true).empty());
    const std::vector<std::string> warnings = Warnings();
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& w) { return w.find("filename contains") != std::string::npos; }),
              2);
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& w) { return w.find("directory contains") != std::string::npos; }),
              1);
}

TEST_F(DirectoryTraversal, LinkLoopsAreNeverFollowed)
{
    MakeFolder("sub");
    Touch("sub/a.wav");
    // The target is read from the link's own folder, so ".." leads back to the test's root and
    // sub/loop/sub/loop could go on without end.
    std::filesystem::create_directory_symlink("..", folder.File("sub/loop"));
    // Not a loop but a second way to the same folder; following it would list a.wav twice.
    std::filesystem::create_directory_symlink(folder.File("sub"), folder.File("again"));
    // The link's name ends in a wanted extension but it leads to a folder, so it must be neither
    // listed as a file nor entered.
    std::filesystem::create_directory_symlink("/", folder.File("sub/root.wav"));
    const std::string root = folder.Path();
    EXPECT_THAT(Collect(root, true), ElementsAre(root + "sub/a.wav"));
}

TEST_F(DirectoryTraversal, AFolderThatCannotBeOpenedFindsNothing)
{
    Touch("plain.wav");
    EXPECT_TRUE(Collect(folder.File("missing"), true).empty());
    // The root is itself a file with a wanted extension, and still nothing is found: a root has to
    // be a folder.
    EXPECT_TRUE(Collect(folder.File("plain.wav"), true).empty());
    if (::geteuid() == 0)
        return;  // root reads every folder
    MakeFolder("locked");
    Touch("locked/x.wav");
    std::filesystem::permissions(folder.File("locked"), std::filesystem::perms::none);
    EXPECT_THAT(Collect(folder.Path(), true), ElementsAre(folder.File("plain.wav")));
    // Gives the rights back, as the file inside cannot be deleted while its folder is closed. The
    // check before it does not end the test on failure, so this line is reached.
    std::filesystem::permissions(folder.File("locked"), std::filesystem::perms::owner_all);
}

// Lowers the process's limit on open descriptors to a few above those open
// now, for the life of the object.
class FewDescriptors
{
public:
    explicit FewDescriptors(int spare)
    {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        // Counts the entries of /proc/self/fd, which include the descriptor that the listing
        // itself holds while it runs.
        int open = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
            ++open;
        rlimit lowered = m_saved;
        // Lowers the soft limit only. The hard limit stays as it was, so the destructor may raise
        // the soft one again without special rights.
        lowered.rlim_cur = static_cast<rlim_t>(open + spare);
        m_lowered = ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
    }
    ~FewDescriptors() { ::setrlimit(RLIMIT_NOFILE, &m_saved); }
    // A copy would put the old limit back as soon as it was destroyed, while the first object
    // still counted on the lowered one.
    FewDescriptors(const FewDescriptors&) = delete;
    FewDescriptors& operator=(const FewDescriptors&) = delete;
    bool Lowered() const { return m_lowered; }

private:
    rlimit m_saved{};
    bool m_lowered = false;
};

TEST_F(DirectoryTraversal, ATreeDeeperThanTheOpenFileLimitIsWalkedToTheBottom)
{
    std::string deep;
    // Builds 64 nested folders against 16 spare descriptors, so a walk that kept each folder open
    // on its way down would run out before reaching the bottom.
    for (int level = 0; level < 64; ++level)
        deep += "d/";
    MakeFolder(deep);
    Touch(deep + "bottom.wav");
    Touch("d/top.wav");
    const std::string root = folder.Path();
    std::vector<std::string> found;
    {
        // The inner block ends the lowered limit before the results are compared, so only the walk
        // runs under it.
        FewDescriptors few(16);
        ASSERT_TRUE(few.Lowered());
        found = Collect(root, true);
    }
    // The deep file comes first because below "d/" the next letter is 'd' for it and 't' for
    // top.wav.
    EXPECT_THAT(found, ElementsAre(root + deep + "bottom.wav", root + "d/top.wav"));
}

}  // namespace
