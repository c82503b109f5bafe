// Saves that replace a file all at once: through symbolic links, with the
// previous permissions, long names, killed savers and full disks.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/core/MvArchiveStore.h"
#include "runtime/core/MvAtomicFileWriter.h"
#include "runtime/core/MvCheckedFolder.h"
#include "runtime/core/tests/ArchiveTestSupport.h"
#include "runtime/core/testing/MvPrivateTempDir.h"

namespace ArchiveTests {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so comparing with "old" also fails when
// the file has gone.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const fs::path& path, const std::string& text)
{
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before the next step. An existing file is rewritten in place and keeps its permission bits.
    std::ofstream(path, std::ios::binary) << text;
}

// Follows links and so reports on the file behind them. The mask drops the file type and keeps the
// permission, set-id and sticky bits.
mode_t PermissionsOf(const fs::path& path)
{
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

class AtomicSaveTest : public ArchiveTest
{
protected:
    AtomicSaveTest() : dir(fs::path(folder.Path()).parent_path()) { Fill(record); }

    // Counts direct entries only, with links and hidden files among them, so a temporary left
    // behind shows as one too many.
    size_t EntriesIn(const fs::path& folder) const
    {
        return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
    }
    // The piece must lie within one logged line. Lines stay until the capture is cleared, so loops
    // clear it before each case.
    bool LoggedContaining(const std::string& piece) const
    {
        for (const std::string& line : runtime.log.capture.Texts())
            if (line.find(piece) != std::string::npos)
                return true;
        return false;
    }
    // The record's bytes as a file would hold them.
    std::string RecordBytes()
    {
        const Bytes bytes = Save(record);
        return std::string(bytes.begin(), bytes.end());
    }

    // Must stay declared before dir, whose initialiser reads it: members are built in declaration
    // order.
    MvTesting::MvPrivateTempDir folder;
    fs::path dir;
    MvArchiveTestRecord record;
};

TEST_F(AtomicSaveTest, SavesThroughSymbolicLinksReplaceTheFileTheyPointTo)
{
    fs::create_directories(dir / "real");
    const fs::path real = dir / "real" / "actor.movara";
    WriteText(real, "old");
    ::chmod(real.c_str(), 0640);
    // Three ways to a target: a relative link, which is resolved from the link's own folder, a
    // link to a link, and a link whose target does not exist yet and has to be created by the
    // save.
    fs::create_symlink("real/actor.movara", dir / "relative.movara");
    fs::create_symlink(dir / "relative.movara", dir / "chained.movara");
    fs::create_symlink(dir / "real" / "new.movara", dir / "dangling.movara");

    for (const char* link : {"relative.movara", "chained.movara", "dangling.movara"})
    {
        SCOPED_TRACE(link);
        ASSERT_EQ(MvSaveToFile(record, (dir / link).c_str()), MV_ERROR_SUCCESS);
        // Renaming over the given path would have turned the link into a plain file.
        EXPECT_TRUE(fs::is_symlink(dir / link));
    }
    EXPECT_EQ(ReadText(real), RecordBytes());
    // The replacement takes over the bits of the old file.
    EXPECT_EQ(PermissionsOf(real), 0640u);
    EXPECT_EQ(ReadText(dir / "real" / "new.movara"), RecordBytes());
    // Nothing but the two files and the three links.
    EXPECT_EQ(EntriesIn(dir / "real"), 2u);
    // The folder "real" and the three links.
    EXPECT_EQ(EntriesIn(dir), 4u);

    MvArchiveTestRecord loaded;
    // Loading goes through both links of the chain to the file just replaced.
    ASSERT_EQ(MvLoadFromFile(loaded, (dir / "chained.movara").c_str()), MV_ERROR_SUCCESS);
    ExpectSameRecord(record, loaded);

    // A link loop is no file to replace.
    fs::create_symlink(dir / "loop.movara", dir / "loop.movara");
    EXPECT_EQ(MvSaveToFile(record, (dir / "loop.movara").c_str()), MV_ERROR_STORE_NOT_WRITABLE);
    EXPECT_TRUE(LoggedContaining("for writing: Too many levels of symbolic links"));
}

// Starts with the quote that closes the path, since it is appended directly to the path in the
// expected message.
constexpr char kPlantedReason[] =
    "\": it is in a folder everyone may write to and is owned by neither you nor the folder's owner";

// Another user's link in a shared sticky folder would make a save replace
// whatever file it points to: it is refused and named, and the file stays.
// Elsewhere a link could only come from someone who may write the folder
// anyway, and is followed.
TEST_F(AtomicSaveTest, LinksAnotherUserMayHavePlantedAreNotFollowed)
{
    // Just a number different from the user's; handing a file to an id needs no account of that
    // name.
    constexpr uid_t kOther = 54321;
    const bool root = ::geteuid() == 0;
    fs::create_directories(dir / "victim");
    fs::create_directories(dir / "private");
    fs::create_directories(dir / "shared");
    fs::create_directories(dir / "others");
    ::chmod((dir / "shared").c_str(), 01777);
    ::chmod((dir / "others").c_str(), 01777);
    const fs::path notes = dir / "victim" / "notes.txt";
    const struct
    {
        // A link is refused only when its folder is sticky and open to everyone, and the link
        // belongs neither to the saving user nor to the folder's owner. Of the six cases only the
        // fourth meets all of this.
        const char* name;
        const char* folder;
        uid_t linkOwner;   // the user's own when the test is not root
        uid_t folderOwner;
        bool followed;
    } cases[] = {
        {"own link", "private", ::geteuid(), ::geteuid(), true},
        {"own link in a shared sticky folder", "shared", ::geteuid(), ::geteuid(), true},
        {"colleague's link in a folder only the user writes", "private", kOther, ::geteuid(), true},
        {"other user's link in a shared sticky folder", "shared", kOther, ::geteuid(), false},
        {"owner's link in his shared sticky folder", "others", kOther, kOther, true},
        {"own link in another's shared sticky folder", "others", ::geteuid(), kOther, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Giving files away needs root, so other users run just the first two cases.
        if (!root && (c.linkOwner != ::geteuid() || c.folderOwner != ::geteuid()))
            continue;
        // The group argument of -1 leaves the group unchanged. The folder's owner is set anew for
        // each case, as cases share folders.
        ASSERT_EQ(::chown((dir / c.folder).c_str(), c.folderOwner, static_cast<gid_t>(-1)), 0);
        WriteText(notes, "secret");
        const fs::path link = dir / c.folder / "hero.movara";
        fs::remove(link);
        fs::create_symlink(notes, link);
        // Changes the owner of the link itself; chown would follow it and change the notes file.
        ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, static_cast<gid_t>(-1)), 0);
        runtime.log.capture.Clear();

        int error = 0;
        EXPECT_EQ(MvSaveToFile(record, link.c_str(), MABO_LittleEndian, nullptr, 0.01f, &error),
                  c.followed ? MV_ERROR_SUCCESS : MV_ERROR_STORE_NOT_WRITABLE);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(ReadText(notes), c.followed ? RecordBytes() : std::string("secret"));
        // Compares two truth values: the message must appear when the link is refused and must be
        // absent when it is followed.
        EXPECT_EQ(LoggedContaining("not following the symbolic link \"" + link.string() + kPlantedReason), !c.followed);
        EXPECT_EQ(error, c.followed ? 0 : EACCES);
        // Asks about the link without saving; an empty answer means it would be followed.
        EXPECT_EQ(MvDescribeRefusedLink(link.c_str()).empty(), c.followed);
        // Still only the notes file, so no temporary was left beside the target.
        EXPECT_EQ(EntriesIn(dir / "victim"), 1u);
        EXPECT_EQ(EntriesIn(dir / c.folder), 1u);
        fs::remove(link);
    }
    // A link of the user's own that leads on to a planted one is refused at
    // the planted one.
    if (!root)
        GTEST_SKIP() << "handing a link to another user needs root";
    WriteText(notes, "secret");
    fs::create_symlink(notes, dir / "shared" / "planted");
    ASSERT_EQ(::lchown((dir / "shared" / "planted").c_str(), kOther, static_cast<gid_t>(-1)), 0);
    // The first link lies in the private folder and is followed; the second is the planted one.
    // The log must name the second, not the path that was given.
    fs::create_symlink(dir / "shared" / "planted", dir / "mine.movara");
    EXPECT_EQ(MvSaveToFile(record, (dir / "mine.movara").c_str()), MV_ERROR_STORE_NOT_WRITABLE);
    EXPECT_EQ(ReadText(notes), "secret");
    EXPECT_TRUE(LoggedContaining("not following the symbolic link \"" + (dir / "shared" / "planted").string()));
}

// The folders on the way are held to the rule of the last component: a
// planted link to another's private folder, one or two levels up, or one
// reached through the user's own link, refuses the save.
TEST_F(AtomicSaveTest, ALinkInAParentFolderIsHeldToTheSameRule)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "handing a link to another user needs root";
    constexpr uid_t kOther = 54321;
    fs::create_directories(dir / "victim" / "private" / "sub");
    fs::create_directories(dir / "shared");
    ::chmod((dir / "shared").c_str(), 01777);
    const fs::path planted = dir / "shared" / "proj";
    // Here the link stands for a folder on the way, and the last component of each path is an
    // ordinary file.
    fs::create_symlink(dir / "victim" / "private", planted);
    ASSERT_EQ(::lchown(planted.c_str(), kOther, static_cast<gid_t>(-1)), 0);
    fs::create_symlink(dir / "shared", dir / "mine");
    const fs::path work = dir / "victim" / "private" / "work.movara";
    const fs::path deep = dir / "victim" / "private" / "sub" / "work.movara";
    // Directly below the planted link, one folder deeper, through the user's own link, and with a
    // "." in the path that must not hide the folder the link is in.
    for (const fs::path& path : {planted / "work.movara", planted / "sub" / "work.movara",
                                 dir / "mine" / "proj" / "sub" / "work.movara", dir / "shared" / "." / "proj" / "work.movara"})
    {
        SCOPED_TRACE(path.string());
        // Both files are written afresh, so a change made under one path cannot pass unseen under
        // the next.
        WriteText(work, "private work");
        WriteText(deep, "private work");
        ::chmod(work.c_str(), 0600);
        runtime.log.capture.Clear();
        int error = 0;
        EXPECT_EQ(MvSaveToFile(record, path.c_str(), MABO_LittleEndian, nullptr, 0.01f, &error),
                  MV_ERROR_STORE_NOT_WRITABLE);
        EXPECT_EQ(error, EACCES);
        EXPECT_EQ(ReadText(work), "private work");
        EXPECT_EQ(ReadText(deep), "private work");
        // The file and the folder "sub", with no temporary beside them.
        EXPECT_EQ(EntriesIn(dir / "victim" / "private"), 2u);
        EXPECT_TRUE(LoggedContaining("not following the symbolic link \"" + planted.string() + kPlantedReason));
        // For this error the reason is the refused link, which says more than the system's own
        // text for EACCES.
        EXPECT_EQ(MvSaveFailureReason(error, path.c_str()),
                  "not following the symbolic link \"" + planted.string() + kPlantedReason);
    }
    // The user's own link in the same folder is followed, into a folder
    // higher up too.
    fs::create_symlink("../victim/private", dir / "shared" / "own");
    // The link's ".." is resolved from the shared folder that holds it, and leads to the private
    // folder next door.
    EXPECT_EQ(MvSaveToFile(record, (dir / "shared" / "own" / "sub" / "work.movara").c_str()), MV_ERROR_SUCCESS);
    EXPECT_EQ(ReadText(deep), RecordBytes());
    // With no refused link on the path the reason is the plain system text.
    EXPECT_EQ(MvSaveFailureReason(ENOSPC, (dir / "shared" / "own" / "x").c_str()), std::strerror(ENOSPC));
}

// The temporary and the rename are made through the folder's descriptor:
// a folder on the path swapped for a link after the checks changes where
// neither goes.
TEST_F(AtomicSaveTest, TheTemporaryAndTheRenameStayInTheCheckedFolder)
{
    for (const MvTemporaryKind kind : {MvTemporaryKind::Unnamed, MvTemporaryKind::Named})
    {
        SCOPED_TRACE(kind == MvTemporaryKind::Named ? "named" : "unnamed");
        // Clears what the pass with the other kind left behind.
        fs::remove_all(dir / "work");
        fs::remove_all(dir / "checked");
        fs::remove_all(dir / "elsewhere");
        fs::create_directories(dir / "work" / "actors");
        fs::create_directories(dir / "elsewhere" / "actors");
        WriteText(dir / "elsewhere" / "actors" / "hero.movara", "elsewhere");
        MvAtomicFileWriter writer;
        ASSERT_TRUE(writer.Open((dir / "work" / "actors" / "hero.movara").c_str(), kind));
        EXPECT_EQ(std::string(writer.GetResolvedTarget().GetData()), (dir / "work" / "actors" / "hero.movara").string());
        // The folder moves away and a link to another folder takes its place. From here on the
        // path given to Open leads to "elsewhere", while the opened folder is "checked".
        fs::rename(dir / "work", dir / "checked");
        fs::create_symlink(dir / "elsewhere", dir / "work");
        // An unnamed temporary has no entry in the folder until the commit; a named one shows at
        // once. The writer is asked, because a request for an unnamed one can end up as a named
        // one.
        EXPECT_EQ(EntriesIn(dir / "checked" / "actors"), writer.IsUnnamed() ? 0u : 1u);
        ASSERT_TRUE(writer.Write("new", 3));
        ASSERT_TRUE(writer.Commit());
        EXPECT_EQ(ReadText(dir / "checked" / "actors" / "hero.movara"), "new");
        EXPECT_EQ(ReadText(dir / "elsewhere" / "actors" / "hero.movara"), "elsewhere");
        // The temporary has become the target, so one entry remains with either kind.
        EXPECT_EQ(EntriesIn(dir / "checked" / "actors"), 1u);
        EXPECT_EQ(EntriesIn(dir / "elsewhere" / "actors"), 1u);
        // Removes only the link, so that a real folder can take the name again.
        fs::remove(dir / "work");

        // A discarded one is removed from the checked folder.
        fs::create_directories(dir / "work");
        // The same writer is used again after its commit. The kind is fixed to a named one, since
        // only that has an entry to remove.
        ASSERT_TRUE(writer.Open((dir / "work" / "gone.movara").c_str(), MvTemporaryKind::Named));
        fs::rename(dir / "work", dir / "work2");
        fs::create_symlink(dir / "elsewhere", dir / "work");
        writer.Discard();
        // Removing the temporary by its path would have looked in "elsewhere" and left it here.
        EXPECT_EQ(EntriesIn(dir / "work2"), 0u);
        EXPECT_EQ(EntriesIn(dir / "elsewhere"), 1u);
        fs::remove(dir / "work");
        fs::remove_all(dir / "work2");
    }
}

TEST_F(AtomicSaveTest, ReplacementsKeepThePermissionBitsNewFilesFollowTheUmask)
{
    const fs::path kept = dir / "kept.movara";
    for (mode_t mode : {0600u, 0604u, 0640u, 0755u})
    {
        SCOPED_TRACE(mode);
        WriteText(kept, "old");
        ::chmod(kept.c_str(), mode);
        for (MvTemporaryKind kind : {MvTemporaryKind::Unnamed, MvTemporaryKind::Named})
        {
            // A callback that returns true lets the save commit. The second kind replaces the file
            // the first one made, so the bits have to survive twice.
            ASSERT_TRUE(MvAtomicFileWriter::Save(kept.c_str(), [](MvAtomicFileWriter& w) { return w.Write("new", 3); },
                                                 kind));
            EXPECT_EQ(PermissionsOf(kept), mode);
        }
    }
    // The umask belongs to the whole process, so it is set to a known value and put back. A new
    // file gets 0666 without the bits of 022, which is 0644.
    const mode_t mask = ::umask(022);
    ASSERT_EQ(MvSaveToFile(record, (dir / "fresh.movara").c_str()), MV_ERROR_SUCCESS);
    ::umask(mask);
    EXPECT_EQ(PermissionsOf(dir / "fresh.movara"), 0644u);
}

// A file nobody may write to is never replaced, also by the superuser
// (for whom the rename alone would do it), nor through a link to it.
TEST_F(AtomicSaveTest, ReadOnlyFilesAreRefusedAndKeptAsTheyWere)
{
    const fs::path real = dir / "locked.movara";
    fs::create_symlink(real, dir / "link.movara");
    // None of these modes has a write bit for anyone.
    for (mode_t mode : {0444u, 0400u, 0555u, 0000u})
        for (const char* name : {"locked.movara", "link.movara"})
            for (MvTemporaryKind kind : {MvTemporaryKind::Unnamed, MvTemporaryKind::Named})
            {
                // The mode is shown in decimal, so 0444 reads as 292.
                SCOPED_TRACE(std::to_string(mode) + " " + name);
                ::chmod(real.c_str(), 0600);
                // The mode is opened up first, since an ordinary user could not rewrite the file
                // under the mode of the previous pass.
                WriteText(real, "old");
                ::chmod(real.c_str(), mode);
                runtime.log.capture.Clear();

                MvAtomicFileWriter writer;
                EXPECT_FALSE(writer.Open((dir / name).c_str(), kind));
                EXPECT_EQ(writer.GetFailure(), MvFileWriteFailure::Open);
                EXPECT_EQ(writer.GetSystemError(), EACCES);
                // After a refused Open the writer has nothing to write to, so both later calls
                // must fail and leave the file alone.
                EXPECT_FALSE(writer.Write("new", 3));
                EXPECT_FALSE(writer.Commit());
                // The message names the file itself, also when the save went through the link.
                EXPECT_TRUE(LoggedContaining("locked.movara\" for writing: Permission denied"));

                int error = 0;
                EXPECT_EQ(MvSaveToFile(record, (dir / name).c_str(), MABO_LittleEndian, nullptr, 0.01f, &error),
                          MV_ERROR_STORE_NOT_WRITABLE);
                EXPECT_EQ(error, EACCES);
                EXPECT_EQ(PermissionsOf(real), mode);
                ::chmod(real.c_str(), 0600);
                // Reading needs the bits opened again, as 0000 would keep an ordinary user out.
                EXPECT_EQ(ReadText(real), "old");
                EXPECT_EQ(EntriesIn(dir), 2u);
            }
    // One write bit is enough: the file is replaced and keeps its bits.
    ::chmod(real.c_str(), 0644);
    // Starts at -1, so the 0 expected below shows that a successful save sets it.
    int error = -1;
    ASSERT_EQ(MvSaveToFile(record, real.c_str(), MABO_LittleEndian, nullptr, 0.01f, &error), MV_ERROR_SUCCESS);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(ReadText(real), RecordBytes());
}

TEST_F(AtomicSaveTest, NamesUpToTheLimitSaveAndLoad)
{
    // The limit counts bytes, not characters, and depends on the file system.
    const long limit = ::pathconf(dir.c_str(), _PC_NAME_MAX);
    ASSERT_GT(limit, 20);
    // Lengths close to the limit, where a longer temporary name would no longer fit, up to the
    // limit itself.
    for (long length : {limit - 20, limit - 11, limit - 10, limit - 1, limit})
        for (MvTemporaryKind kind : {MvTemporaryKind::Unnamed, MvTemporaryKind::Named})
        {
            SCOPED_TRACE(length);
            // Two-byte characters at the end: the shortened temporary name
            // must not cut one in half.
            std::string name(static_cast<size_t>(length - 4), 'n');
            // Four bytes for two characters, which brings the name to exactly the wanted length:
            // with a limit of 255, 251 + 4.
            name += "\xC3\xA9\xC3\xA9";
            const fs::path path = dir / name;
            const std::string bytes = RecordBytes();
            ASSERT_TRUE(MvAtomicFileWriter::Save(
                path.c_str(), [&](MvAtomicFileWriter& w) { return w.Write(bytes.data(), bytes.size()); }, kind));
            MvArchiveTestRecord loaded;
            ASSERT_EQ(MvLoadFromFile(loaded, path.c_str()), MV_ERROR_SUCCESS);
            ExpectSameRecord(record, loaded);
            // Saves again over the existing file, this time by the ordinary call, which picks the
            // kind itself.
            ASSERT_EQ(MvSaveToFile(record, path.c_str()), MV_ERROR_SUCCESS);
            EXPECT_EQ(EntriesIn(dir), 1u);
            fs::remove(path);
        }
}

// Tries it out, because support depends on the file system and not only on the kernel. The probe
// file has no name and vanishes when it is closed.
bool SupportsUnnamedFiles(const fs::path& folder)
{
    const int descriptor = ::open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return true;
}

TEST_F(AtomicSaveTest, AKilledSaveLeavesNothingBehind)
{
    if (!SupportsUnnamedFiles(dir))
        GTEST_SKIP() << "the file system has no unnamed files";
    const fs::path target = dir / "actor.movara";
    WriteText(target, "old");
    // Repeated, so leftovers would pile up in the count at the end.
    for (int kill = 0; kill < 3; ++kill)
    {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child is killed in the middle of its save, so no destructor or cleanup code runs.
        // Whatever disappears has to be removed by the system.
        if (child == 0)
        {
            MvArchiveStoreFile* store = MvArchiveStoreFile::Create(target.c_str());
            if (store->OpenWrite())
            {
                // Four blocks of 1 MiB, so the temporary holds real data when the signal comes.
                const std::string block(1 << 20, 'x');
                for (int i = 0; i < 4; ++i)
                    store->Write(block.data(), static_cast<uint32_t>(block.size()));
            }
            ::raise(SIGKILL);
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Confirms that the signal ended the child, and not the exit call after it.
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    EXPECT_EQ(ReadText(target), "old");
    EXPECT_EQ(EntriesIn(dir), 1u);
}

TEST_F(AtomicSaveTest, AbandonedAndRefusedWritesLeaveTheTargetAlone)
{
    const fs::path target = dir / "target.bin";
    WriteText(target, "old");
    for (MvTemporaryKind kind : {MvTemporaryKind::Unnamed, MvTemporaryKind::Named})
    {
        // The callback has written its bytes, but returning false abandons the save.
        EXPECT_FALSE(MvAtomicFileWriter::Save(target.c_str(), [](MvAtomicFileWriter& w) {
            w.Write("new!", 4);
            return false;
        }, kind));
        MvAtomicFileWriter abandoned;
        ASSERT_TRUE(abandoned.Open(target.c_str(), kind));
        // Without support in the file system the writer falls back to a named temporary.
        EXPECT_EQ(abandoned.IsUnnamed(), kind == MvTemporaryKind::Unnamed && SupportsUnnamedFiles(dir));
        EXPECT_TRUE(abandoned.Write("new!", 4));
        // Written bytes read back from where a seek puts them.
        ASSERT_TRUE(abandoned.Seek(1));
        char back[3] = {};
        EXPECT_EQ(abandoned.Read(back, 3), 3u);
        EXPECT_EQ(std::string(back, 3), "ew!");
        EXPECT_EQ(abandoned.Tell(), 4u);
        EXPECT_EQ(abandoned.Length(), 4u);
        abandoned.Discard();
        EXPECT_EQ(ReadText(target), "old");
        EXPECT_EQ(EntriesIn(dir), 1u);
    }

    // A folder is not replaced, a missing folder takes no temporary: both
    // are open failures with their reason, not write failures.
    fs::create_directories(dir / "folder");
    EXPECT_EQ(MvSaveToFile(record, (dir / "folder").c_str()), MV_ERROR_STORE_NOT_WRITABLE);
    EXPECT_TRUE(LoggedContaining("folder\" for writing: Is a directory"));
    int error = 0;
    // The folder itself is missing, so the system's reason is ENOENT.
    EXPECT_EQ(MvSaveToFile(record, (dir / "missing" / "x.movara").c_str(), MABO_LittleEndian, nullptr, 0.01f, &error),
              MV_ERROR_STORE_NOT_WRITABLE);
    EXPECT_EQ(error, ENOENT);
    EXPECT_TRUE(LoggedContaining("x.movara\" for writing: No such file or directory"));
    // This wording belongs to failures while writing; neither refusal above may be logged that
    // way.
    EXPECT_FALSE(LoggedContaining("failed ("));
}

// A record larger than the room the failing file system leaves.
void FillBeyond(MvArchiveTestRecord& record, uint32_t bytes)
{
    // Adds to what the record already holds. The values repeat every 256 bytes, as only the low
    // byte is kept.
    for (uint32_t i = 0; i < bytes; ++i)
        record.bytes.PushBack(static_cast<uint8_t>(i));
}

// The size limit makes writes beyond it fail as a full disk does, without
// privileges: EFBIG instead of ENOSPC.
TEST_F(AtomicSaveTest, AFailedWriteIsReportedWithItsReasonAndKeepsThePreviousFile)
{
    const fs::path target = dir / "actor.movara";
    WriteText(target, "old");
    // 256 KiB against the limit of 64 KiB set below, so the save has to fail partway.
    FillBeyond(record, 256 * 1024);

    struct rlimit previous {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    struct rlimit limited = previous;
    // Only the soft limit is lowered, so it can be raised again without privileges.
    limited.rlim_cur = 64 * 1024;
    // The default action of this signal would end the process; ignored, the write returns EFBIG
    // instead.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The result is kept and checked later, because the limit holds for every file of the process
    // and is lifted first.
    const MV_ERROR result = MvSaveToFile(record, target.c_str());
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(result, MV_ERROR_STORE_NOT_WRITABLE);
    EXPECT_TRUE(LoggedContaining("MvAtomicFileWriter: writing \"" + target.string() + "\" failed (write): File too large"));
    // The temporary opened well, so this must not be reported as a failure to open.
    EXPECT_FALSE(LoggedContaining("could not open"));
    EXPECT_EQ(ReadText(target), "old");
    EXPECT_EQ(EntriesIn(dir), 1u);
}

// A real full disk: a small file system mounted in a child's own mount
// namespace (root only; skipped elsewhere).
TEST_F(AtomicSaveTest, AFullDiskIsAWriteFailure)
{
    const fs::path mountPoint = dir / "small";
    fs::create_directories(mountPoint);
    FillBeyond(record, 256 * 1024);
    // Must stay clear of 0 to 7, which the child uses to report its failures.
    constexpr int kSkipped = 77;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // The mounts are made private before the new one is added, or it could spread to the
        // parent's namespace. The small file system goes away with the child, so nothing is
        // unmounted. Its 128 KiB cannot hold the record of more than 256 KiB.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=128k") != 0)
            ::_exit(kSkipped);
        const fs::path target = mountPoint / "actor.movara";
        WriteText(target, "old");
        runtime.log.capture.Clear();
        // The child's failed expectations would not reach the parent, so each check sets one bit
        // and the sum is the exit status. A status of 5, for example, means the first and the
        // third failed.
        int failures = 0;
        int error = 0;
        if (MvSaveToFile(record, target.c_str(), MABO_LittleEndian, nullptr, 0.01f, &error) !=
                MV_ERROR_STORE_NOT_WRITABLE ||
            error != ENOSPC)
            failures |= 1;
        if (!LoggedContaining("failed (write): No space left on device") || LoggedContaining("could not open"))
            failures |= 2;
        // The old file must be the only entry, so the partial temporary is gone as well.
        if (ReadText(target) != "old" || EntriesIn(mountPoint) != 1)
            failures |= 4;
        ::_exit(failures);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Checked before the bits, since 77 has bit 1 and bit 4 set and would read as failures.
    if (WEXITSTATUS(status) == kSkipped)
        GTEST_SKIP() << "no private small file system can be mounted here";
    EXPECT_EQ(WEXITSTATUS(status) & 1, 0) << "the result is not the write failure with its reason";
    EXPECT_EQ(WEXITSTATUS(status) & 2, 0) << "the log does not give the reason";
    EXPECT_EQ(WEXITSTATUS(status) & 4, 0) << "the previous file was not kept alone";
}

}  // namespace
}  // namespace ArchiveTests
