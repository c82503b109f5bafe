/*
 * Drives the audio library through startup, replacement and shutdown, and reads back the lines it
 * sends to its console redirector. A test hands over a redirector that writes into a local vector,
 * calls the library, then compares the vector with the expected text. Startup takes ownership of
 * the host objects, which the destruction flags make visible. The core runtime is created before
 * the library starts and is still there at shutdown, so that order has to stay.
 */
#include "analysis/audio/MvAudioLib.h"

#include <sndfile.h>
#include <zlib.h>

#include "analysis/audio/MvAudio.h"
#include "analysis/audio/MvAudioFileFormats.h"
#include "analysis/audio/MvAudioLibOutput.h"
#include "analysis/audio/tests/AudioTestSupport.h"
#include "runtime/core/MvLog.h"

using namespace KelbruEnt::Mien;
using MvAudioTesting::CapturingRedirector;
using MvAudioTesting::Message;

namespace {

// Raises a flag in its destructor, which shows a test the moment the library deletes it. The flag
// belongs to the test and must outlive the factory.
class CountingFactory : public MvAudioProgressDisplayFactory
{
public:
    explicit CountingFactory(bool* destroyed) : m_destroyed(destroyed) {}
    ~CountingFactory() override { *m_destroyed = true; }
    MvAudioProgressDisplay* Create() override { return nullptr; }

private:
    bool* m_destroyed;
};

}  // namespace

TEST(AudioLib, StartupListsVersionsAndFileTypes)
{
    MvTesting::MvScopedCoreRuntime runtime;
    std::vector<Message> messages;
    MvAudioLibStartup(nullptr, new CapturingRedirector(&messages));

    // The buffer is zeroed and one byte is held back from the size, so the version text stays
    // terminated however long it is.
    char version[128] = {};
    sf_command(nullptr, SFC_GET_LIB_VERSION, version, sizeof(version) - 1);
    // Five fixed lines and at least one file type. The check is fatal because the indexing below
    // would otherwise run past the end.
    ASSERT_GE(messages.size(), 6u);
    EXPECT_EQ(messages[0].text, "Starting up MvAudioLib...");
    EXPECT_EQ(messages[1].text, std::string("Using zlib version: ") + zlibVersion());
    EXPECT_EQ(messages[2].text, "Using libresample version: libresample-0.1.3");
    EXPECT_EQ(messages[3].text, std::string("Using libsndfile version: ") + version);
    EXPECT_EQ(messages[4].text, "Supported audio file types:");
    for (const Message& message : messages)
        EXPECT_EQ(message.level, "msg");

    const MvArray<MvString>& extensions = MvAudioFileGetSupportedExtensions();
    const MvArray<MvString>& names = MvAudioFileGetSupportedFormatNames();
    // One line per extension follows the five fixed ones, so extension i is found at messages[5 +
    // i].
    ASSERT_EQ(messages.size(), 5u + extensions.Length());
    int aiffLines = 0;
    for (uint32_t i = 0; i < extensions.Length(); ++i)
    {
        EXPECT_EQ(messages[5 + i].text, std::string(names[i].GetData()) + " (." + extensions[i].GetData() + ")");
        aiffLines += messages[5 + i].text.find("AIFF") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(aiffLines, 2);
    // Both spellings of the extension must carry the same format name, hence the name is looked up
    // under "aiff" and the line under "aif".
    EXPECT_EQ(messages[5 + extensions.Find(MvString("aif"))].text,
              std::string(names[extensions.Find(MvString("aiff"))].GetData()) + " (.aif)");

    EXPECT_NE(MvClass::FindClassDesc("MvAudio"), nullptr);
    EXPECT_EQ(MvClass::FindClassDesc("MvAudio")->GetCurrentVersion(), 1);
    ASSERT_NE(MvClass::FindClassDesc("MvDigitalAudio"), nullptr);
    EXPECT_EQ(MvClass::FindClassDesc("MvDigitalAudio")->GetCurrentVersion(), 0);

    messages.clear();
    MvAudioLibShutdown();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Shutting down MvAudioLib...");
    EXPECT_EQ(MvAudioLibGetConsoleOutputRedirector(), nullptr);
    // With the redirector gone, a warning has to be dropped quietly; the count stays at the one
    // shutdown line.
    MvAudioLibWarn(MvString("goes nowhere"));
    EXPECT_EQ(messages.size(), 1u);
}

TEST(AudioLib, SecondStartupReplacesTheHostObjects)
{
    MvTesting::MvScopedCoreRuntime runtime;
    bool firstRedirectorGone = false;
    bool firstFactoryGone = false;
    std::vector<Message> first;
    std::vector<Message> second;
    MvAudioLibStartup(new CountingFactory(&firstFactoryGone), new CapturingRedirector(&first, &firstRedirectorGone));
    const uint32_t types = MvAudioFileGetSupportedExtensions().Length();

    // No shutdown in between: the second startup itself must delete the first pair of host
    // objects.
    MvAudioLibStartup(nullptr, new CapturingRedirector(&second));
    EXPECT_TRUE(firstFactoryGone);
    EXPECT_TRUE(firstRedirectorGone);
    // The same total as for a first startup, so the list of file types has not been registered
    // twice.
    EXPECT_EQ(second.size(), 5u + types);
    EXPECT_EQ(MvAudioLibCreateProgressDisplay(), nullptr);

    // Without a host redirector the default one takes (and drops) the messages.
    MvAudioLibStartup(nullptr, nullptr);
    ASSERT_NE(MvAudioLibGetConsoleOutputRedirector(), nullptr);
    MvAudioLibError(MvString("dropped"));
    MvAudioLibShutdown();
}

// libsndfile's header lines come at every audio load: they are debugging
// detail for the runtime log, not news for the studio's console.
TEST(AudioLib, SndfileLogLinesGoToTheRuntimeLogAtTheVerboseLevelOnly)
{
    struct Lines : Logging::MvLogListener
    {
        std::vector<std::pair<std::string, int>> lines;
        void Log(const char* text, int level) override { lines.emplace_back(text, level); }
    };
    MvTesting::MvScopedCoreRuntime runtime;
    Lines runtimeLog;
    Logging::MvLogManager::Instance()->AddListener(&runtimeLog);
    std::vector<Message> messages;
    MvAudioLibStartup(nullptr, new CapturingRedirector(&messages));
    messages.clear();
    runtimeLog.lines.clear();

    // As an array its sizeof counts the terminating null too. Two lines end in a newline and are
    // forwarded; the unfinished tail is not. The percent sign checks that the text is not taken
    // for a format string.
    const char log[] = "Length : 100%\nChannels : 1\nlost without a newline";
    MvAudioLibForwardLogText(log, sizeof(log));
    // The streamed operand is evaluated on failure alone, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(messages.empty()) << messages.front().text;
    using Line = std::pair<std::string, int>;
    EXPECT_EQ(runtimeLog.lines, (std::vector<Line>{{"libsndfile: Length : 100%", Logging::Verbose},
                                                   {"libsndfile: Channels : 1", Logging::Verbose}}));

    runtimeLog.lines.clear();
    Logging::MvLogManager::Instance()->SetLevel(Logging::Detail);
    MvAudioLibForwardLogText(log, sizeof(log));
    EXPECT_TRUE(runtimeLog.lines.empty()) << "below the log's level nothing is built";
    Logging::MvLogManager::Instance()->SetLevel(Logging::Verbose);
    MvAudioLibShutdown();
    // The listener is a local object, so it has to be taken off the manager before the test
    // returns.
    Logging::MvLogManager::Instance()->RemoveListener(&runtimeLog);
}
