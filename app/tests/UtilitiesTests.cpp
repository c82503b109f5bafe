// The text, Base64 and documentation helpers, the program's own file
// places, and the update check without wxPython.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "analysis/text/MvTextDecoding.h"
#include "app/MvOnlineDocumentation.h"
#include "app/MvStudioApp.h"
#include "app/MvTextUtilities.h"
#include "app/tests/MvTempFolder.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "runtime/core/MvUtf8.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvTempFolder;

namespace {

// Returns a std::string copy, so the result does not depend on how long the converted object
// lives.
std::string Utf8(const MvWString& text)
{
    return MvWideToUtf8(text).GetData();
}

TEST(TextUtilities, Base64AlphabetPlacesAndOutsiders)
{
    // The order matters: a character's position here is its expected index, so 'A' is 0, 'a' 26,
    // '0' 52, '+' 62 and '/' 63.
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (size_t i = 0; i < alphabet.size(); ++i)
    {
        EXPECT_TRUE(MvIsBase64Char(alphabet[i])) << alphabet[i];
        EXPECT_EQ(MvBase64CharIndex(alphabet[i]), static_cast<int>(i)) << alphabet[i];
    }
    // '@', '[', '`' and '{' sit just outside the two letter ranges and catch a bound that is off
    // by one. '=' is padding, not a digit. 0xC3 is negative where char is signed, so it must not
    // index a table directly.
    for (const char c : {'=', ' ', '\n', '-', '_', '\0', '@', '[', '`', '{', static_cast<char>(0xC3)})
    {
        EXPECT_FALSE(MvIsBase64Char(c)) << static_cast<int>(c);
        EXPECT_EQ(MvBase64CharIndex(c), -1) << static_cast<int>(c);
    }
}

TEST(TextUtilities, TextFilesDecodedWithTheHintOrEmpty)
{
    MvTesting::MvScopedConsoleEngine engine;
    MvTempFolder folder;
    // Each accented letter is two bytes in UTF-8. Decoding them one byte at a time would give two
    // characters, and the round trip through Utf8 would no longer match.
    const std::string utf8 = folder.Write("utf8.txt", "caf\xC3\xA9 d\xC3\xA9j\xC3\xA0 vu\n");
    const std::string empty = folder.Write("empty.txt", "");

    MvTextEncodingResult used;
    EXPECT_EQ(Utf8(MvLoadTextFile(utf8, "UTF-8", &used)), "caf\xC3\xA9 d\xC3\xA9j\xC3\xA0 vu\n");
    // Only requires that some encoding is reported, not a particular name.
    EXPECT_FALSE(used.encoding.IsEmpty());
    EXPECT_EQ(Utf8(MvLoadTextFile(utf8, "Autodetect")), "caf\xC3\xA9 d\xC3\xA9j\xC3\xA0 vu\n");
    EXPECT_TRUE(MvLoadTextFile(empty, "UTF-8").IsEmpty());
    EXPECT_TRUE(MvLoadTextFile(folder.Path() + "missing.txt", "UTF-8").IsEmpty());
    // A folder is a separate case from a missing file: on Linux it can be opened for reading, and
    // only the read fails.
    EXPECT_TRUE(MvLoadTextFile(folder.Path(), "UTF-8").IsEmpty());
}

TEST(OnlineDocumentation, AddressesOfTheServerAndNoneWithoutOne)
{
    // A slash ending the server is not doubled. '&', '=' and '#' must be escaped, or they would
    // end the value or start a fragment. An empty section keeps "sec=", while an empty server
    // gives no address at all.
    const struct
    {
        const char* server;
        const char* section;
        const char* address;
    } cases[] = {
        {"https://docs.example", "Analysis", "https://docs.example/MovaraDocumentation.php?key=7&sec=Analysis"},
        {"https://docs.example/", "Face Graph", "https://docs.example/MovaraDocumentation.php?key=7&sec=Face%20Graph"},
        {"http://docs.example", "a&b=c#d", "http://docs.example/MovaraDocumentation.php?key=7&sec=a%26b%3Dc%23d"},
        {"https://docs.example", "", "https://docs.example/MovaraDocumentation.php?key=7&sec="},
        {"", "Analysis", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MvBuildDocumentationUrl(c.server, "7", c.section), c.address) << c.server << " " << c.section;
}

TEST(OnlineDocumentation, ThisBuildSaysNoHelpIsInstalled)
{
    MvTesting::MvScopedConsoleEngine engine;
    // The default build names no servers.
    EXPECT_EQ(MvStudioApp::GetDocumentationUrl("Analysis"), "");
    EXPECT_EQ(MvStudioApp::GetForumUrl(), "");
    MvShowOnlineDocumentation("Analysis");
    const std::vector<std::string> texts = engine.view.Texts();
    // Looks for the text among all messages, so others may be logged beside it.
    EXPECT_NE(std::find(texts.begin(), texts.end(), kMvNoHelpInstalledText), texts.end());
}

TEST(ProgramFiles, IconsBitmapsAndTheCoreArchiveLieInTheProgramFolder)
{
    // Two different folders, so a path built on the documents folder would fail the comparisons.
    MvTempFolder program;
    MvTempFolder documents;
    // The getters below take no folder, so this call has to come first.
    MvStudioApp::InitRun(program.Path(), documents.Path());
    EXPECT_EQ(MvStudioApp::GetIconsDirectory(), program.Path() + "res/icons/");
    EXPECT_EQ(MvStudioApp::GetBitmapsDirectory(), program.Path() + "res/bmp/");
    EXPECT_EQ(MvStudioApp::GetIconPath("play.png"), program.Path() + "res/icons/play.png");
    EXPECT_EQ(MvStudioApp::GetBitmapPath("Splash.bmp"), program.Path() + "res/bmp/Splash.bmp");
    EXPECT_EQ(MvStudioApp::GetOgreCoreArchivePath(), program.Path() + "Ogre/Resources/OgreCore.zip");
    // Nothing is made for the program's side.
    EXPECT_FALSE(std::filesystem::exists(program.Path() + "res"));
}

TEST(UpdateCheck, WithoutWxPythonItIsSkippedWithAnError)
{
    MvTesting::MvScopedConsoleEngine engine;
    for (const bool startup : {true, false})
    {
        // Without this the second pass would also count the first one's message and find two.
        engine.view.messages.clear();
        MvStudioApp::CheckForUpdates(startup);
        const std::vector<std::string> texts = engine.view.Texts();
        // Stops the test here on a wrong count, as texts[0] is undefined for an empty vector.
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0], "Skipping update check because wxPython was not initialized properly!");
    }
}

}  // namespace
