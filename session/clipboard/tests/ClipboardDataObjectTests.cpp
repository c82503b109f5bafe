// The studio's clipboard data objects: the toolkit's data-object interface
// and a round trip through the real (X) clipboard.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/debug.h>
#include <wx/app.h>
#include <wx/init.h>

#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvChildEvent.h"
#include "runtime/animation/MvEventTemplate.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/sdk/MvSDK.h"
#include "session/clipboard/MvDataObjectAnim.h"
#include "session/clipboard/MvDataObjectEventTemplate.h"
#include "session/clipboard/MvSessionProxyClipboard.h"
#include "console/MvCommand.h"
#include "console/MvConsole.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "session/MvCameraManager.h"
#include "session/MvColourMap.h"
#include "session/MvFaceGraphNodeGroupManager.h"
#include "session/MvMountedAnimSet.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"
#include "session/testing/MvSessionSingletons.h"

using namespace KelbruEnt::Mien;

namespace {

// Reports of the running test only: SetUp clears the list, so a size of 1 means one assertion
// since the test began.
std::vector<std::string> g_asserts;
// A plain function writing to a global, because the toolkit's handler is a function pointer
// without a context argument. It joins condition and message with a bar and drops the place of the
// assertion.
void RecordAssert(const wxString&, int, const wxString&, const wxString& cond, const wxString& msg)
{
    g_asserts.push_back(std::string(cond.utf8_str()) + " | " + std::string(msg.utf8_str()));
}

// Gives each test a started runtime, the recording assertion handler and an animation with one
// curve of two keys. The former handler is put back in TearDown, so an assertion outside these
// tests is not recorded.
class DataObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MvSDKStartup(&log, 1);
        g_asserts.clear();
        previous = wxSetAssertHandler(RecordAssert);
        anim.SetName("copied");
        MvAnimCurve curve;
        curve.SetName("A");
        // The incoming slope of 1e-7 is compared exactly in ACopyHoldsItsOwnBytes; an archive that
        // rounded to a few decimals would return zero.
        curve.InsertKey(MvAnimKey(2.0f, 0.5f, 1e-7f, 0.0f));
        curve.InsertKey(MvAnimKey(2.5f, 1.0f, 0.0f, 0.0f));
        anim.AddAnimCurve(curve);
    }
    void TearDown() override
    {
        wxSetAssertHandler(previous);
        MvSDKShutdown();
    }

    // The runtime is given the address of this listener, so it must live until the shutdown; a
    // fixture member does, as it is destroyed after TearDown.
    MvTesting::MvCaptureListener log;
    wxAssertHandler_t previous = nullptr;
    MvAnim anim;
};

TEST_F(DataObjectTest, EachObjectOffersOnlyItsOwnFormat)
{
    MvDataObjectAnim keys(anim);
    MvDataObjectEventTemplate events;
    EXPECT_EQ(keys.GetFormatCount(), 1u);
    wxDataFormat formats[1];
    keys.GetAllFormats(formats);
    EXPECT_EQ(formats[0].GetId(), "application/vnd.movara.anim");
    EXPECT_EQ(events.GetPreferredFormat().GetId(), "application/vnd.movara.eventtemplate");

    ASSERT_GT(keys.GetDataSize(keys.GetPreferredFormat()), 0u);
    EXPECT_EQ(keys.GetDataSize(events.GetPreferredFormat()), 0u);
    // One byte longer than the data and filled with 0xAB. The first byte shows that a refused call
    // writes nothing, and the spare last byte is left out of the comparison with the block.
    std::vector<uint8_t> buffer(keys.GetDataSize(keys.GetPreferredFormat()) + 1, 0xAB);
    EXPECT_FALSE(keys.GetDataHere(events.GetPreferredFormat(), buffer.data()));
    EXPECT_EQ(buffer[0], 0xAB) << "nothing copied for another format";
    EXPECT_TRUE(keys.GetDataHere(keys.GetPreferredFormat(), buffer.data()));
    EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.end() - 1), keys.GetBlock());
}

TEST_F(DataObjectTest, WrongFormatIsReportedAndForeignBytesDoNotRead)
{
    MvDataObjectAnim keys(anim);
    const std::vector<uint8_t> before = keys.GetBlock();
    const char text[] = "plain text from another program";
    EXPECT_FALSE(keys.SetData(wxDataFormat(wxDF_UNICODETEXT), sizeof text, text));
    ASSERT_EQ(g_asserts.size(), 1u);
    EXPECT_EQ(g_asserts[0], "format == _dataFormat | Unsupported format.");
    EXPECT_EQ(keys.GetBlock(), before);

    // The right format is accepted without a look at the bytes. Only decoding, in GetAnim below,
    // finds out that they are no archive.
    ASSERT_TRUE(keys.SetData(keys.GetPreferredFormat(), sizeof text, text));
    // Starts as a copy with one curve, so the count below shows that the failed read did not clear
    // it.
    MvAnim target(anim);
    EXPECT_FALSE(keys.GetAnim(target));
    EXPECT_EQ(target.GetNumAnimCurves(), 1u);
    MvDataObjectEventTemplate events;
    MvEventTemplate unchanged;
    EXPECT_FALSE(events.GetEventTemplate(unchanged)) << "an empty block";
    // An animation archive is no event template's carrier problem: it reads,
    // and its (empty) event template is what comes back.
    ASSERT_TRUE(events.SetData(events.GetPreferredFormat(), MvDataObjectAnim(anim).GetBlock().size(),
                               MvDataObjectAnim(anim).GetBlock().data()));
    EXPECT_TRUE(events.GetEventTemplate(unchanged));
}

TEST_F(DataObjectTest, ACopyHoldsItsOwnBytes)
{
    // On the heap so that it can be deleted before the copy is read; a copy that shared its bytes
    // would then be left without them.
    auto* original = new MvDataObjectAnim(anim);
    MvDataObjectAnim copy(*original);
    EXPECT_EQ(copy.GetBlock(), original->GetBlock());
    delete original;
    MvAnim back;
    ASSERT_TRUE(copy.GetAnim(back));
    EXPECT_EQ(back.GetAnimCurve(0).GetKey(0).GetSlopeIn(), 1e-7f);
}

TEST_F(DataObjectTest, KeysAndEventsRoundTripThroughTheClipboard)
{
    ASSERT_TRUE(wxTheClipboard->Open());
    // The clipboard becomes the owner of the object, which is why it is made with new and not
    // deleted here.
    wxTheClipboard->SetData(new MvDataObjectAnim(anim));
    wxTheClipboard->Close();

    // Reading opens the clipboard anew and fills a fresh object, so the keys checked below can
    // only have come through the clipboard.
    MvDataObjectAnim keys;
    ASSERT_TRUE(wxTheClipboard->Open());
    EXPECT_TRUE(wxTheClipboard->IsSupported(keys.GetPreferredFormat()));
    EXPECT_TRUE(wxTheClipboard->GetData(keys));
    wxTheClipboard->Close();
    MvAnim back;
    ASSERT_TRUE(keys.GetAnim(back));
    ASSERT_EQ(back.GetNumAnimCurves(), 1u);
    EXPECT_EQ(back.GetAnimCurve(0).GetNumKeys(), 2u);

    MvEventTemplate events;
    MvChildEvent nod(MvName("gestures"), MvName("nod"));
    nod.SetStartRange(0.5f, 1.0f);
    events.AddEvent(nod);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new MvDataObjectEventTemplate(events));
    wxTheClipboard->Close();
    MvDataObjectEventTemplate pasted;
    ASSERT_TRUE(wxTheClipboard->Open());
    // The second SetData replaced the clipboard's contents, so the animation format offered before
    // is gone.
    EXPECT_FALSE(wxTheClipboard->IsSupported(MvDataObjectAnim().GetPreferredFormat()));
    EXPECT_TRUE(wxTheClipboard->GetData(pasted));
    wxTheClipboard->Close();
    MvEventTemplate back2;
    ASSERT_TRUE(pasted.GetEventTemplate(back2));
    EXPECT_TRUE(back2 == events);
}

// Texts of the event commands that ran, in order. SetUp clears them, and the paste tests read them
// after PasteEvents returns.
std::vector<std::string> g_eventLines;

// Records the pasted event lines instead of editing.
class RecordingEventCommand : public MvCommand
{
    // Pairs with the implementing macro below the class; together they provide the StaticClass
    // that SetUp calls before it registers the command.
    MV_DECLARE_CLASS(RecordingEventCommand)

public:
    MvCommandResult Execute(const MvCommandArgList&) override
    {
        g_eventLines.emplace_back(GetCommandText().GetData());
        return MvCommandResult::Success;
    }
};
MV_IMPLEMENT_CLASS(RecordingEventCommand, MvCommand, 0)

class QuietHost : public MvSessionHost
{
public:
    // Messages are dropped, since the tests judge by return values and recorded lines.
    void Print(MvSessionLevel, const MvString&) override {}
    void PrintStatusError(const MvString&) override {}
};

// Builds a session whose new actor has the animation "talk" in the group "Default", with the event
// "nod" starting between 1.5 and 2 and "shake" starting at 3. A recorder is registered as the
// command "event", so a paste runs through the real command engine while the animation stays as it
// was.
class ProxyClipboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MvSDKStartup(&log, 1);
        MvRegisterSessionClasses();
        session = new MvStudioSession(&host);
        session->SetCommandExecutor(nullptr);
        session->SetPromptToSave(false);
        // The proxy functions work on the session set here, so this must come before the selection
        // calls at the end of SetUp.
        MvSessionProxy::SetSession(session);
        MvConsole::Instance();
        MvVM::Startup();
        RecordingEventCommand::StaticClass();
        // Declares the arguments a pasted event line may carry, grouped by kind: strings, the -add
        // flag, floats and booleans. A new argument in the pasted lines needs an entry here too.
        MvCommandSyntax syntax(MvString("records"));
        for (const char* name : {"-group", "-anim", "-eventgroup", "-eventanim", "-payload"})
            syntax.AddArg(MvCommandArgDesc(MvString(name), MvString(name), MvString(), MvCommandArgString, false));
        syntax.AddArg(MvCommandArgDesc(MvString("-add"), MvString("-add"), MvString(), MvCommandArgFlag, false));
        for (const char* name : {"-minstart", "-maxstart", "-minduration", "-maxduration", "-minmagnitude",
                                 "-maxmagnitude", "-minblendin", "-maxblendin", "-minblendout", "-maxblendout",
                                 "-probability"})
            syntax.AddArg(MvCommandArgDesc(MvString(name), MvString(name), MvString(), MvCommandArgFloat, false));
        for (const char* name : {"-inheritdur", "-inheritmag", "-persist", "-blendunscaled", "-useparentblend"})
            syntax.AddArg(MvCommandArgDesc(MvString(name), MvString(name), MvString(), MvCommandArgBoolean, false));
        MvVM::RegisterCommand(MvString("event"), syntax,
                              [] { return static_cast<MvObject*>(new RecordingEventCommand()); });
        g_eventLines.clear();

        ASSERT_TRUE(session->NewActor());
        MvAnim talk;
        talk.SetName("talk");
        MvChildEvent a(MvName("gestures"), MvName("nod"));
        a.SetStartRange(1.5f, 2.0f);
        // AddEvent returns the id of the stored event, and CopyEvents later picks the events by
        // these ids.
        ids.PushBack(talk.GetEventTemplate().AddEvent(a));
        MvChildEvent b(MvName("gestures"), MvName("shake"));
        b.SetStartRange(3.0f, 3.0f);
        ids.PushBack(talk.GetEventTemplate().AddEvent(b));
        session->GetActor()->AddAnim("Default", talk);
        // The pasted lines name the selected animation, so a selection is needed even though the
        // tests pass group and animation to PasteEvents.
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup("Default"));
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("talk"));
    }
    void TearDown() override
    {
        // The order matters: the command engine and the console close while the session still
        // exists, the proxy's pointer is cleared as soon as the session is deleted, and the
        // runtime goes last because everything before it was created under it.
        MvVM::Shutdown();
        MvVM::DestroyEngine();
        MvConsole::Close();
        delete session;
        MvSessionProxy::SetSession(nullptr);
        MvShutdownSessionSingletons();
        MvSDKShutdown();
    }

    MvTesting::MvCaptureListener log;
    QuietHost host;
    MvStudioSession* session = nullptr;
    MvArray<int32_t> ids;
};

TEST_F(ProxyClipboardTest, CopiedEventsPasteAsOneBatchOfEventLines)
{
    // Start times are stored relative to the reference time 1: nod's 1.5 to 2 becomes 0.5 to 1,
    // and shake's 3 becomes 2. The lines below are expected to show the same numbers, so the paste
    // adds no offset here.
    ASSERT_TRUE(MvSessionProxy::CopyEvents("Default", "talk", ids, 1.0f));
    // A failed copy returns before it reaches the clipboard, so the paste below still finds the
    // events of the first call.
    EXPECT_FALSE(MvSessionProxy::CopyEvents("Default", "missing", ids, 1.0f));
    ASSERT_TRUE(MvSessionProxy::PasteEvents("Default", "talk"));
    ASSERT_EQ(g_eventLines.size(), 2u) << "both run when the batch closes";
    // Only a part of the line is compared. The space after the last number matters, as "-maxstart
    // 1" alone would also match 1.5.
    EXPECT_NE(g_eventLines[0].find("-eventanim \"nod\" -minstart 0.5 -maxstart 1 "), std::string::npos)
        << g_eventLines[0];
    EXPECT_NE(g_eventLines[1].find("-eventanim \"shake\" -minstart 2 -maxstart 2 "), std::string::npos)
        << g_eventLines[1];
    EXPECT_FALSE(MvSessionProxy::PasteEvents("Default", "missing"));
}

TEST_F(ProxyClipboardTest, ForeignClipboardContentPastesNothing)
{
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new MvDataObjectAnim(MvAnim()));  // keys, not events
    wxTheClipboard->Close();
    // True although nothing is pasted: the target exists, but the clipboard offers no event
    // template, so the object's block stays empty and does not decode.
    EXPECT_TRUE(MvSessionProxy::PasteEvents("Default", "talk"));
    EXPECT_TRUE(g_eventLines.empty());
    EXPECT_FALSE(MvSessionProxy::PasteKeys()) << "an animation without curves";
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The GUI toolkit with its display (a console application would not
    // open one): the clipboard needs it.
    wxApp::SetInstance(new wxApp());
    // Without a display the toolkit cannot start, and the program ends with 1 before running a
    // test.
    if (!wxEntryStart(argc, argv))
        return 1;
    // Kept in a variable because the toolkit must be cleaned up after the last test has used the
    // clipboard and before main returns.
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
