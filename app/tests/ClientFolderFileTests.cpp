/*
 * Checks how the text of a clientspec file becomes key and value pairs, and how these become the
 * folder settings of a start. The parse tests hand text straight to MvClientFolderFile and read
 * back its values, the key that broke a bound and the work spent on macros. The load tests write
 * files into a temporary user folder and call MvLoadClientFolderSettings, which fills both the
 * file object and the returned settings. A test that loads more than once therefore takes a fresh
 * file object for each further load. Files already on disk must survive a load unchanged, however
 * unusable they are.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/MvClientFolderFile.h"
#include "app/MvStartupNotices.h"
#include "app/MvStudioApp.h"
#include "app/tests/MvTempFolder.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvTempFolder;

namespace {

// The key is looked up whether Parse succeeded or not. GetValue gives an empty text for a key
// without a pair, so an empty expected value covers both an empty pair and a dropped one.
struct ParseCase
{
    const char* name;
    const char* text;
    bool parses;
    const char* key;
    const char* value;
};

TEST(ClientFolderFileParse, KeysValuesCommentsAndLineEnds)
{
    // A '#' inside a pair loses the whole pair instead of cutting the value short, which is why
    // root ends up empty and not as C:\x. A key runs up to its '=', so a line end before that
    // belongs to the key.
    const ParseCase cases[] = {
        {"last line without line end", "root = D:\\Depot\\movara", true, "root", "D:\\Depot\\movara"},
        {"key case ignored", "Root = a;b\n", true, "ROOT", "a;b"},
        {"comment inside value drops the pair", "root = C:\\x # old\n", true, "root", ""},
        {"comment inside key drops the pair", "ro#ot = x\nother = y\n", true, "root", ""},
        {"key without '=' fails", "root", false, "root", ""},
        {"CR LF line ends", "a = 1\r\nb = 2\r\n", true, "b", "2"},
        {"blank and tab trimmed", "\t key \t=\t value \t\n", true, "key", "value"},
        {"later value replaces", "a = 1\na = 2\n", true, "a", "2"},
        {"key continues over a line end", "ro\not = 1\n", true, "ro\not", "1"},
        {"empty value", "a =\n", true, "a", ""},
        {"single character value at the end", "a=b", true, "a", "b"},
    };
    for (const ParseCase& c : cases)
    {
        MvClientFolderFile file;
        EXPECT_EQ(file.Parse(c.text), c.parses) << c.name;
        EXPECT_EQ(file.GetValue(c.key), c.value) << c.name;
    }
}

// Expansion takes the pairs in file order; the step of a pair writes its value into the references
// the others make to it and skips its own value, so self keeps $(self). Macro names are matched
// with their case, although GetValue ignores the case of keys: $(BASE) stays as written.
TEST(ClientFolderFileParse, MacrosExpandInListOrderAndNeverThemselves)
{
    MvClientFolderFile file;
    ASSERT_TRUE(file.Parse("base = D:\\Depot\nroot = $(base)\\movara\nupper = $(BASE)\n"
                           "self = x$(self)\nlate = $(later)\nlater = $(base)!\nboth = $(base)$(base)\n"));
    EXPECT_EQ(file.GetValue("root"), "D:\\Depot\\movara");
    EXPECT_EQ(file.GetValue("upper"), "$(BASE)");
    EXPECT_EQ(file.GetValue("self"), "x$(self)");
    EXPECT_EQ(file.GetValue("both"), "D:\\Depot" "D:\\Depot");
    // "later" is expanded before its own reference to base is: pair order.
    EXPECT_EQ(file.GetValue("later"), "D:\\Depot!");
    // base stands first, so its step turns later into D:\Depot!; the step of later then writes
    // that finished text into late.
    EXPECT_EQ(file.GetValue("late"), "D:\\Depot!");
}

// The step of a gives b = [<$(b)>]. The step of b writes that into a, giving <[<$(b)>]>, and no
// third round follows in which the remaining $(b) would grow again.
TEST(ClientFolderFileParse, MutualReferencesStayBounded)
{
    MvClientFolderFile file;
    ASSERT_TRUE(file.Parse("a = <$(b)>\nb = [$(a)]\n"));
    // a takes b's text with its reference to a, which is left (b's step
    // does not touch b, and a's step is over).
    EXPECT_EQ(file.GetValue("b"), "[<$(b)>]");
    EXPECT_EQ(file.GetValue("a"), "<[<$(b)>]>");
}

// Writes the lines key1 to keyN with the name of the line before in place of every '@': Lines("k",
// 2, "$(@)/") gives k1=$(k0)/ and k2=$(k1)/. The caller supplies k0 itself. The search resumes
// where it replaced, so a key must not contain '@' or the loop would not end.
std::string Lines(const char* key, int count, const std::string& value)
{
    std::string text;
    for (int n = 1; n <= count; ++n)
    {
        std::string line = value;
        for (size_t at = line.find('@'); at != std::string::npos; at = line.find('@', at))
            line.replace(at, 1, key + std::to_string(n - 1));
        text += key + std::to_string(n) + "=" + line + "\n";
    }
    return text;
}

// Lines doubling a value each would take the machine's memory: expansion
// stops at a bound on a value's length, on all values together and on the
// nesting of macros, and names the key that reached it.
TEST(ClientFolderFileParse, MacroExpansionIsBoundedAndNamesTheKeyOverTheBound)
{
    const std::string wide(60000, 'w');
    struct BoundCase
    {
        const char* name;
        std::string text;
        const char* oversizedKey;  // empty: the text parses
    };
    // Doubling makes k16 2^16 = 65536 bytes, which fits, and k17 131072, which does not. The
    // nesting cases add one byte per level, so length plays no part when level 33 is refused. base
    // with 68 copies holds 69 * 60000 = 4140000 bytes and fits; the 69th copy would make it
    // 4200000.
    const BoundCase cases[] = {
        {"doubling values", "k0=x\n" + Lines("k", 40, "$(@)$(@)"), "k17"},
        {"doubling up to the value bound", "k0=x\n" + Lines("k", 16, "$(@)$(@)"), ""},
        {"nesting past the depth bound", "k0=x\n" + Lines("k", 40, "$(@)/"), "k33"},
        {"nesting up to the depth bound", "k0=x\n" + Lines("k", 32, "$(@)/"), ""},
        {"copies past the total bound", "base=" + wide + "\n" + Lines("c", 80, "$(base)"), "c69"},
        {"copies up to the total bound", "base=" + wide + "\n" + Lines("c", 68, "$(base)"), ""},
    };
    for (const BoundCase& c : cases)
    {
        MvClientFolderFile file;
        EXPECT_EQ(file.Parse(c.text), !*c.oversizedKey) << c.name;
        EXPECT_EQ(file.GetOversizedKey(), c.oversizedKey) << c.name;
        uint64_t total = 0;
        // 80 is the highest line number in the cases. Missing keys read as empty and add nothing,
        // and the bounds have to hold after a failed Parse as well.
        for (uint32_t n = 0; n <= 80; ++n)
            for (const char* key : {"k", "c"})
            {
                const std::string value = file.GetValue(key + std::to_string(n));
                EXPECT_LE(value.size(), kMvMaxClientspecValueBytes) << c.name;
                total += value.size();
            }
        EXPECT_LE(total, kMvMaxClientspecTotalBytes) << c.name;
    }
    MvClientFolderFile file;
    ASSERT_TRUE(file.Parse("k0=x\n" + Lines("k", 16, "$(@)$(@)")));
    EXPECT_EQ(file.GetValue("k16"), std::string(1u << 16, 'x'));
}

// A reference is "$(" up to the next ')': found in one pass, next to "$("
// without one, inside another's text, unclosed or naming no key.
TEST(ClientFolderFileParse, ReferencesEndAtTheNextClosingParenthesis)
{
    // An opening followed by another "$(" before the ')' is plain text: in "$($(a)" the second one
    // pairs with the ')' and the result is "$(A". An empty or unknown name leaves the reference as
    // written.
    const struct
    {
        const char* value;
        const char* expanded;
    } cases[] = {
        {"$(a)$(b)", "AB"},
        {"$($(a)", "$(A"},
        {"$(a$(b)", "$(aB"},
        {"$(a))", "A)"},
        {"$(a", "$(a"},
        {"$()", "$()"},
        {"$(a)b)", "Ab)"},
        {"$(nokey)$(a)", "$(nokey)A"},
        {"(a)$(b)$", "(a)B$"},
    };
    for (const auto& c : cases)
    {
        MvClientFolderFile file;
        ASSERT_TRUE(file.Parse(std::string("a = A\nb = B\nv = ") + c.value + "\n")) << c.value;
        EXPECT_EQ(file.GetValue("v"), c.expanded) << c.value;
    }
}

// A long key and a value of many "$(" then as many ')' made a substring per
// pair of them, so a 60 kB file stalled every start for a minute: the work
// of finding the references is linear in the text now.
TEST(ClientFolderFileParse, ManyOpeningsAndClosingsTakeLinearWork)
{
    // The allowed work is a fixed multiple of the text length, so work growing with the square of
    // the count would gain a factor of ten on it between the two sizes. The long key, 3 * count +
    // 10 bytes, is longer than the whole run of brackets. At 10000, w reaches 30000 + 6 + 30000 =
    // 60006 bytes, still below the 65536 that fit above.
    for (const size_t count : {1000u, 10000u})
    {
        SCOPED_TRACE(count);
        std::string value;
        for (size_t n = 0; n < count; ++n)
            value += "$(";
        value += std::string(count, ')');
        const std::string text = std::string(count * 3 + 10, 'k') + " = x\nroot = /depot\nv = $(root)" + value +
                                 "\nw = " + value + "$(v)\n";
        MvClientFolderFile file;
        ASSERT_TRUE(file.Parse(text));
        EXPECT_EQ(file.GetValue("v"), "/depot" + value);
        EXPECT_EQ(file.GetValue("w"), value + "/depot" + value);
        EXPECT_LE(file.GetExpansionWork(), 16 * text.size());
    }
}

TEST(ClientFolderFileText, DefaultTextHoldsTheRootAndParsesBack)
{
    const std::string text = MvClientFolderFile::DefaultText("/opt/movara/");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 51);
    EXPECT_NE(text.find("\nroot = /opt/movara/\n"), std::string::npos);
    MvClientFolderFile file;
    ASSERT_TRUE(file.Parse(text));
    EXPECT_EQ(file.GetValue("root"), "/opt/movara/");
    // The one pair is root; the other lines of the default text must give none.
    EXPECT_EQ(file.GetNumPairs(), 1u);
}

class ClientFolderLoad : public ::testing::Test
{
protected:
    std::string ProgramFolder() const { return "/opt/movara/"; }
    std::string User() const { return folder.Path(); }
    MvClientFolderSettings Load(const std::string& option = std::string())
    {
        return MvLoadClientFolderSettings(file, option, ProgramFolder(), User());
    }

    MvTempFolder folder;
    MvClientFolderFile file;
};

TEST_F(ClientFolderLoad, MissingFileIsWrittenWithTheDefaultText)
{
    const MvClientFolderSettings settings = Load();
    EXPECT_TRUE(settings.defaultFileCreated);
    EXPECT_EQ(settings.root, ProgramFolder());
    EXPECT_EQ(MvTempFolder::Read(User() + "movara.clientspec"), MvClientFolderFile::DefaultText(ProgramFolder()));
    EXPECT_EQ(settings.templatesDirectory, User() + "Templates/");
    ASSERT_EQ(settings.scriptDirectories.size(), 2u);
    EXPECT_EQ(settings.scriptDirectories[0], ProgramFolder() + "Scripts/");
    EXPECT_TRUE(std::filesystem::is_directory(User() + "Ogre/Resources/Meshes/Skeletons"));
}

TEST_F(ClientFolderLoad, UnusableExistingFilesAreKeptWithTheProgramFolderAsRoot)
{
    // Three ways to lack a root: the comment drops the pair, a text without '=' fails to parse,
    // and the key is absent. The first and last still parse, so a successful Parse alone does not
    // make a file usable.
    const char* const texts[] = {"root = /depot # old\nscripts = /s\n", "rooted\n", "scripts = /s\n"};
    for (const char* text : texts)
    {
        const std::string path = folder.Write("movara.clientspec", text);
        MvClientFolderFile fresh;
        const MvClientFolderSettings settings = MvLoadClientFolderSettings(fresh, "", ProgramFolder(), User());
        // The flag says that the defaults are in use, not that a file was written: it is set here
        // although the file on disk keeps its text.
        EXPECT_TRUE(settings.defaultFileCreated) << text;
        EXPECT_FALSE(settings.notRegularFile) << text;
        EXPECT_EQ(settings.root, ProgramFolder()) << text;
        EXPECT_EQ(MvTempFolder::Read(path), text);
    }
}

TEST_F(ClientFolderLoad, FileWhoseMacrosGrowPastTheBoundIsKeptAndNamesTheKey)
{
    std::string text = "root = /depot/$(k40)\nk0 = x\n";
    for (int n = 1; n <= 40; ++n)
        text += "k" + std::to_string(n) + " = $(k" + std::to_string(n - 1) + ")$(k" + std::to_string(n - 1) + ")\n";
    const std::string path = folder.Write("movara.clientspec", text);
    const MvClientFolderSettings settings = Load();
    EXPECT_TRUE(settings.defaultFileCreated);
    EXPECT_EQ(settings.oversizedKey, "k17");
    EXPECT_EQ(settings.root, ProgramFolder());
    EXPECT_EQ(settings.path, path);
    // One pair is what the default text yields, while the text on disk has 42, root and k0 to k40.
    // The refused pairs are therefore gone from the file object.
    EXPECT_EQ(file.GetNumPairs(), 1u);
    EXPECT_EQ(MvTempFolder::Read(path), text);

    // A file the option chose is not replaced by the defaults' notice, yet
    // the key is named.
    const std::string team = folder.Write("team.clientspec", text);
    MvClientFolderFile chosen;
    const MvClientFolderSettings option = MvLoadClientFolderSettings(chosen, "team", ProgramFolder(), User());
    EXPECT_FALSE(option.defaultFileCreated);
    EXPECT_EQ(option.oversizedKey, "k17");
    EXPECT_EQ(option.path, team);
    EXPECT_EQ(chosen.GetNumPairs(), 0u);
}

TEST_F(ClientFolderLoad, UnopenableFileIsKept)
{
    std::filesystem::create_directory(User() + "movara.clientspec");
    const MvClientFolderSettings settings = Load();
    EXPECT_TRUE(settings.defaultFileCreated);
    EXPECT_TRUE(settings.notRegularFile);
    EXPECT_EQ(settings.root, ProgramFolder());
    EXPECT_TRUE(std::filesystem::is_directory(User() + "movara.clientspec"));
}

// A plain open of a FIFO for reading waits for a writer, and /dev/zero never ends, so a load that
// read either like an ordinary file would hang.
TEST_F(ClientFolderLoad, FifoOrOversizedFileIsKeptWithoutBlocking)
{
    const std::string path = User() + "movara.clientspec";
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    MvClientFolderSettings settings = Load();
    EXPECT_TRUE(settings.defaultFileCreated);
    EXPECT_TRUE(settings.notRegularFile);
    EXPECT_EQ(settings.root, ProgramFolder());
    EXPECT_TRUE(std::filesystem::is_fifo(path));
    std::filesystem::remove(path);
    // A link to a device is no regular file either, and is left as it is.
    std::filesystem::create_symlink("/dev/zero", path);
    MvClientFolderFile linked;
    settings = MvLoadClientFolderSettings(linked, "", ProgramFolder(), User());
    EXPECT_TRUE(settings.notRegularFile);
    EXPECT_EQ(settings.root, ProgramFolder());
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    std::filesystem::remove(path);

    // 2 << 20 bytes of '#' are 2 MiB, twice the bound. The root line in front is well formed, so
    // getting the program folder shows that no part of the file was used.
    const std::string huge = "root = /depot\n" + std::string(2u << 20, '#') + "\n";
    folder.Write("movara.clientspec", huge);
    MvClientFolderFile fresh;
    settings = MvLoadClientFolderSettings(fresh, "", ProgramFolder(), User());
    EXPECT_EQ(settings.root, ProgramFolder());
    EXPECT_EQ(std::filesystem::file_size(path), huge.size());
    EXPECT_TRUE(settings.tooLarge);
    EXPECT_FALSE(settings.notRegularFile);
    // Said to be too large, not to be created.
    const std::vector<std::string> lines =
        MvDefaultClientspecNoticeLines(path, settings.notRegularFile, settings.oversizedKey, settings.tooLarge);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Your clientspec file is larger than 1 MiB, so it was not read and the defaults are used; "
                        "nothing has been written in its place.");
    // At the bound it is read.
    folder.Write("movara.clientspec", "root = /depot\n" + std::string(kMvMaxClientspecFileBytes - 15, '#') + "\n");
    // The 15 bytes taken off are the root line with its line end, 14, and the last line end, so
    // the file just written has exactly kMvMaxClientspecFileBytes bytes.
    MvClientFolderFile bounded;
    settings = MvLoadClientFolderSettings(bounded, "", ProgramFolder(), User());
    EXPECT_FALSE(settings.tooLarge);
    EXPECT_EQ(settings.root, "/depot/");
}

TEST_F(ClientFolderLoad, ExtraRootsAndTemplatesAreDiscardedWithTheirFlags)
{
    folder.Write("movara.clientspec", "Root = /a;/b\ntemplates = /t//one/;/t2\nscripts = /s1; /s1/ ;/s2\n");
    // The first root and the first templates path win, and a flag reports the rest. The doubled
    // '/' in /t//one/ shrinks to one. After trimming and adding the slash, both spellings of /s1
    // are one folder, so two built-in folders, /s1/ and /s2/ make four.
    const MvClientFolderSettings settings = Load();
    EXPECT_FALSE(settings.defaultFileCreated);
    EXPECT_EQ(settings.root, "/a/");
    EXPECT_TRUE(settings.extraRootPaths);
    EXPECT_EQ(settings.templatesDirectory, "/t/one/");
    EXPECT_TRUE(settings.extraTemplatesPaths);
    ASSERT_EQ(settings.scriptDirectories.size(), 4u);
    EXPECT_EQ(settings.scriptDirectories[2], "/s1/");
    EXPECT_EQ(settings.scriptDirectories[3], "/s2/");
}

TEST_F(ClientFolderLoad, OptionNamesOnlyAFileInTheUserFolder)
{
    folder.Write("team.clientspec", "root = /team\n");
    folder.Write("x.clientspec", "root = /x\n");
    EXPECT_EQ(Load("team").root, "/team/");
    MvClientFolderFile other;
    EXPECT_EQ(MvLoadClientFolderSettings(other, "../x", ProgramFolder(), User()).root, "/x/");
    MvClientFolderFile missing;
    const MvClientFolderSettings fallback = MvLoadClientFolderSettings(missing, "absent", ProgramFolder(), User());
    EXPECT_TRUE(fallback.defaultFileCreated);
    EXPECT_TRUE(std::filesystem::exists(User() + "movara.clientspec"));
}

// The pair exists but holds no path, so the file counts as read and just the root is replaced. A
// file without a root pair sets defaultFileCreated instead.
TEST_F(ClientFolderLoad, RootMadeOfSeparatorsFallsBackToTheProgramFolder)
{
    folder.Write("movara.clientspec", "root = ;\n");
    const MvClientFolderSettings settings = Load();
    EXPECT_FALSE(settings.defaultFileCreated);
    EXPECT_EQ(settings.root, ProgramFolder());
}

}  // namespace
