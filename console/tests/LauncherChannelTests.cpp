/*
 * Plays the launcher that a console writer connects to, and checks the raw bytes that arrive. The
 * fixture points the runtime folder at a private directory, and MakeLauncher creates a text FIFO
 * and an event FIFO there for a made-up process id. A test then connects the writer, prints,
 * disconnects and drains both FIFOs. Connecting redirects the process's standard streams, so they
 * are restored before the received bytes are compared.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "console/MvConsoleControlBytes.h"
#include "console/MvConsoleWin32CommandPrompt.h"
#include "console/MvLauncherChannel.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"

using namespace KelbruEnt::Mien;

namespace {

// A launcher's side of the channel in a private runtime folder: both FIFOs
// opened for reading before the writer connects. The test's standard output
// and error are put back before anything is checked, since a connected
// writer binds them to the channel.
class LauncherChannelTest : public ::testing::Test
{
protected:
    LauncherChannelTest()
    {
        const char* previous = std::getenv("XDG_RUNTIME_DIR");
        // Copied at once, because the pointer from getenv may no longer be valid after the setenv
        // below.
        m_previousRuntimeDir = previous ? previous : "";
        // Tells an unset variable from one set to an empty string, so the destructor can bring
        // back exactly what was there.
        m_hadRuntimeDir = previous != nullptr;
        ::setenv("XDG_RUNTIME_DIR", runtimeDir.Path().c_str(), 1);
        ::mkdir(MvLauncherChannel::GetFolder().c_str(), 0700);
        // Taken before any test connects, while these descriptors still lead to the real output.
        m_savedOut = ::dup(STDOUT_FILENO);
        m_savedErr = ::dup(STDERR_FILENO);
        // The writer looks for the FIFOs under this id, so it must be the one MakeLauncher uses.
        writer.SetProcessId(kPid);
    }
    ~LauncherChannelTest() override
    {
        // Comes first because it needs the saved descriptors still open. It also covers a test
        // that stopped early while connected.
        RestoreStandardStreams();
        ::close(m_savedOut);
        ::close(m_savedErr);
        if (m_pipe >= 0)
            ::close(m_pipe);
        if (m_event >= 0)
            ::close(m_event);
        if (m_hadRuntimeDir)
            ::setenv("XDG_RUNTIME_DIR", m_previousRuntimeDir.c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }

    void MakeLauncher()
    {
        ASSERT_EQ(::mkfifo(MvLauncherChannel::GetPipePath(kPid).c_str(), 0600), 0);
        ASSERT_EQ(::mkfifo(MvLauncherChannel::GetEventPath(kPid).c_str(), 0600), 0);
        // Opening a FIFO for reading normally waits for a writer. The writer connects later on
        // this same thread, so without O_NONBLOCK the test would hang here.
        m_pipe = ::open(MvLauncherChannel::GetPipePath(kPid).c_str(), O_RDONLY | O_NONBLOCK);
        m_event = ::open(MvLauncherChannel::GetEventPath(kPid).c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(m_pipe, 0);
        ASSERT_GE(m_event, 0);
    }

    void RestoreStandardStreams()
    {
        // Text still in the stdio buffers was meant for the channel. Flushing after dup2 would
        // send it to the test's own output instead.
        std::fflush(stdout);
        std::fflush(stderr);
        ::dup2(m_savedOut, STDOUT_FILENO);
        ::dup2(m_savedErr, STDERR_FILENO);
    }

    // Reads until nothing is waiting. The descriptors do not block, so an empty FIFO ends the loop
    // even while a writer is connected. The bytes are used up, so a second call returns only what
    // came later.
    static std::string Drain(int fd)
    {
        std::string bytes;
        char buffer[4096];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof(buffer))) > 0;)
            bytes.append(buffer, static_cast<size_t>(n));
        return bytes;
    }
    std::string PipeBytes() { return Drain(m_pipe); }
    std::string EventBytes() { return Drain(m_event); }

    // Framed('w', "info") is 0x11, w, 0x12, info, a line feed, then 0x11, ?, 0x12. The line feed
    // comes before the switch back to the default colour.
    static std::string Framed(char letter, const std::string& text)
    {
        return std::string("\x11") + letter + "\x12" + text + "\n\x11?\x12";
    }

    static constexpr int32_t kPid = 424242;
    // Members are built in this order and destroyed in reverse, so the writer goes before the
    // folder and the core runtime it was used with.
    MvTesting::MvScopedCoreRuntime runtime;
    MvTesting::MvPrivateTempDir runtimeDir;
    MvConsoleWin32CommandPrompt writer;
    int m_pipe = -1;
    int m_event = -1;

private:
    std::string m_previousRuntimeDir;
    bool m_hadRuntimeDir = false;
    int m_savedOut = -1;
    int m_savedErr = -1;
};

TEST_F(LauncherChannelTest, EachLevelIsFramedByItsColourAndTheDefault)
{
    MakeLauncher();
    int erased = 0;
    struct Counter
    {
        int* count;
        void Erase() { ++*count; }
    } counter{&erased};
    writer.SetProgressLineEraser(MvFunctor<void>(&counter, &Counter::Erase));
    // Connecting again while connected reports success and adds no bytes. The results are kept in
    // variables and checked once the streams are restored, so a failure message does not end up in
    // the channel.
    const bool connected = writer.Connect() && writer.Connect();
    writer.Print(0, MvString("info"));
    writer.Print(1, MvString("command;"));
    writer.Print(2, MvString("warning"));
    writer.Print(3, MvString("error"));
    writer.Print(4, MvString("critical"));
    // A level outside 0 to 4 is framed like plain information, with w.
    writer.Print(7, MvString("other"));
    writer.Print(0, MvWString(u"caf\u00E9 \U0001F600"));
    // Written past the writer, so it arrives without a frame and does not count as an erase: seven
    // prints, seven erasures.
    std::printf("via stdout");
    const bool released = writer.Disconnect(true);
    RestoreStandardStreams();

    EXPECT_TRUE(connected);
    EXPECT_TRUE(released);
    EXPECT_EQ(erased, 7);
    EXPECT_EQ(PipeBytes(), Framed('w', "info") + Framed('g', "command;") + Framed('*', "warning") +
                               Framed('!', "error") + Framed('!', "critical") + Framed('w', "other") +
                               Framed('w', "caf\xC3\xA9 \xF0\x9F\x98\x80") + "via stdout");
    EXPECT_EQ(EventBytes().size(), 1u) << "the release is one byte on the event";
    EXPECT_FALSE(writer.IsConnected());
}

TEST_F(LauncherChannelTest, ControlBytesOfTheTextAreWrittenAsVisibleEscapes)
{
    // A name read from a file cannot select a colour, open a progress frame
    // that hides the rest, or reach the terminal; tabs and line feeds stay.
    MakeLauncher();
    ASSERT_TRUE(writer.Connect());
    writer.Print(0, MvString("actor \x11r\x12red\x02hidden\x03\b\x1b]0;title\x07\ttab\nline"));
    writer.Print(0, MvWString(u"\u001b[2J\u00e9"));
    writer.Disconnect(false);
    RestoreStandardStreams();
    EXPECT_EQ(PipeBytes(), Framed('w', "actor \\x11r\\x12red\\x02hidden\\x03\\x08\\x1b]0;title\\x07\ttab\nline") +
                               Framed('w', "\\x1b[2J\xC3\xA9"));
}

TEST_F(LauncherChannelTest, WithoutALauncherNothingConnectsOrPrints)
{
    // The folder exists but holds no FIFOs yet.
    EXPECT_FALSE(writer.Connect());
    writer.Print(3, MvString("dropped"));
    EXPECT_FALSE(writer.Disconnect(true));

    // FIFOs that nobody reads: the open does not wait for a reader.
    ASSERT_EQ(::mkfifo(MvLauncherChannel::GetPipePath(kPid).c_str(), 0600), 0);
    EXPECT_FALSE(writer.Connect());
}

TEST_F(LauncherChannelTest, AFolderOthersMayEnterIsRefused)
{
    MakeLauncher();
    ::chmod(MvLauncherChannel::GetFolder().c_str(), 0755);
    EXPECT_FALSE(writer.Connect());
    ::chmod(MvLauncherChannel::GetFolder().c_str(), 0700);
    // The same FIFOs now connect, so the folder's mode alone caused the refusal, and a refused
    // attempt does not stop a later one.
    EXPECT_TRUE(writer.Connect());
    writer.Disconnect(false);
    RestoreStandardStreams();
    EXPECT_TRUE(EventBytes().empty()) << "no release asked";
}

TEST_F(LauncherChannelTest, ALauncherThatWentAwayNeverEndsTheStudio)
{
    MakeLauncher();
    ASSERT_TRUE(writer.Connect());
    ::close(m_pipe);
    // Keeps the destructor from closing the same descriptor number a second time.
    m_pipe = -1;
    // Writing to a FIFO without a reader raises SIGPIPE, which ends a process by default. Reaching
    // the last line of the test is the real check.
    writer.Print(3, MvString("nobody reads this"));
    MvConsoleSetColour(MvConsoleColourCyan);
    RestoreStandardStreams();
    SUCCEED() << "still running after writing into a closed channel";
}

TEST(ConsoleControlBytes, ColourLetters)
{
    // The position in the string is the colour code, so code 4 must give b. Codes just outside the
    // range, 10 and -1, fall back to the ? of code 0.
    const char letters[] = "?wrgbycm!*";
    for (int code = 0; code < 10; ++code)
        EXPECT_EQ(MvConsoleColourLetter(code), letters[code]);
    EXPECT_EQ(MvConsoleColourLetter(10), '?');
    EXPECT_EQ(MvConsoleColourLetter(-1), '?');
}

}  // namespace
