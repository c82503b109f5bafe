// The message translator: one instance, signal order per notification,
// Python signals per flag combination.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/sdk/MvSDK.h"
#include "ui/widgets/framework/MvWidgetMediator.h"
#include "ui/widgets/framework/MvWidgetMessageTranslator.h"
#include "ui/widgets/framework/MvWidgetPythonSignals.h"

namespace {

using namespace KelbruEnt::Mien;

// Keeps only the signal names, so the tests do not depend on the arguments.
class RecordingPython : public MvWidgetPythonSignals
{
public:
    void Raise(const char* signal, const MvArray<MvString>&) override { raised.push_back(signal); }
    std::vector<std::string> raised;
};

// Gives each test a fresh translator on its own mediator, with a recording Python receiver
// attached. Both are members of the fixture, so they outlive the translator that TearDown
// destroys.
class Translator : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MvSDKStartup(&log, 6);
        // Fails if a translator is left from an earlier test, since Create refuses a second one.
        ASSERT_TRUE(MvWidgetMessageTranslator::Create(&mediator));
        MvWidgetMessageTranslator::SetPythonSignals(&python);
        translator = MvWidgetMessageTranslator::Get();
    }
    void TearDown() override
    {
        // The receiver is a fixture member, so the global pointer is cleared before the member is
        // destroyed. Destroy then unregisters the translator from the mediator, which is still
        // alive.
        MvWidgetMessageTranslator::SetPythonSignals(nullptr);
        MvWidgetMessageTranslator::Destroy();
        MvSDKShutdown();
    }
    MvTesting::MvCaptureListener log;
    MvWidgetMediator mediator;
    RecordingPython python;
    MvWidgetMessageTranslator* translator = nullptr;
    std::vector<std::string> order;
};

TEST_F(Translator, OnlyOneExists)
{
    MvWidgetMediator other;
    EXPECT_FALSE(MvWidgetMessageTranslator::Create(&other));
    EXPECT_EQ(MvWidgetMessageTranslator::Get(), translator);
    // Holds only while no Destroy has run in this process, because Create does not reset the flag.
    EXPECT_FALSE(MvWidgetMessageTranslator::IsDestroyed());
    // The one entry is the fixture's translator; the refused Create registered nothing more.
    EXPECT_EQ(mediator.GetNumWidgets(), 1u);
}

TEST_F(Translator, PlainSignalComesBeforeTheTypedOne)
{
    translator->LoadActorSignal.connect([&] { order.push_back("plain"); });
    translator->LoadActorArgsSignal.connect([&](const MvString& path) { order.push_back(path.GetData()); });
    translator->ActorChangedSignal.connect([&] { order.push_back("actor"); });
    translator->ActorChangedArgsSignal.connect([&](MvActor*) { order.push_back("actor args"); });
    mediator.OnLoadActor(nullptr, "x.movara");
    // The null actor goes through to the typed handler, which ignores it.
    mediator.OnActorChanged(nullptr, nullptr);
    const std::vector<std::string> expected = {"plain", "x.movara", "actor", "actor args"};
    EXPECT_EQ(order, expected);
    // Only the actor change raises a Python signal; loading an actor has none.
    EXPECT_EQ(python.raised, std::vector<std::string>{"actorchanged"});
}

TEST_F(Translator, DataChangedRaisesPythonSignalsByFlag)
{
    struct Row
    {
        MvActorDataChangedFlag flags;
        std::vector<std::string> raised;
    };
    // The rows cover a flag without a Python signal, each signal alone, and both together, where
    // the take signal comes first.
    const Row rows[] = {
        {ADCF_Curves, {}},
        {ADCF_Take, {"posteventtakecreation"}},
        {ADCF_NewTake | ADCF_AnimTree, {"posteventtakecreation", "skeletalanimationtreechanged"}},
        {ADCF_AnimTree, {"skeletalanimationtreechanged"}},
    };
    int emitted = 0;
    translator->ActorInternalDataChangedArgsSignal.connect([&](MvActorDataChangedFlag) { ++emitted; });
    for (const Row& row : rows)
    {
        // Cleared for each row, so that each comparison sees only its own broadcast.
        python.raised.clear();
        mediator.OnActorInternalDataChanged(nullptr, row.flags);
        EXPECT_EQ(python.raised, row.raised) << row.flags;
    }
    // One emission per row, including the ADCF_Curves row that raises nothing in Python.
    EXPECT_EQ(emitted, 4);
}

TEST_F(Translator, NodeSelectionDropsItsFlagAndUnhandledNotificationsReachNoSignal)
{
    std::vector<uint32_t> lengths;
    translator->FaceGraphNodeSelChangedArgsSignal.connect([&](const MvArray<MvName>& nodes) { lengths.push_back(nodes.Length()); });
    MvArray<MvName> nodes;
    nodes.PushBack("a");
    mediator.OnFaceGraphNodeSelChanged(nullptr, nodes, true);
    // The one-element array arrives once; the true sent with it has no place in the signal's
    // arguments.
    EXPECT_EQ(lengths, std::vector<uint32_t>{1});
    python.raised.clear();
    // The translator does not override this notification, so the base's empty handler takes it.
    mediator.OnAnimPhonemeListChanged(nullptr, nullptr, nullptr);
    EXPECT_TRUE(python.raised.empty());
}

TEST_F(Translator, TimeChangedEmitsBothThenRaisesPython)
{
    translator->TimeChangedSignal.connect([&] { order.push_back("time"); });
    translator->TimeChangedArgsSignal.connect([&](float, bool) { order.push_back("time args"); });
    mediator.OnTimeChanged(nullptr, 1.0f, true);
    EXPECT_EQ(order, (std::vector<std::string>{"time", "time args"}));
    // One raise for one time change, although two signals were emitted.
    EXPECT_EQ(python.raised, std::vector<std::string>{"currenttimechanged"});
}

// A plain test without the fixture, whose SetUp would already hold the single instance and make
// this Create fail.
TEST(TranslatorLifetime, DestroyedTranslatorIsGoneForGood)
{
    MvWidgetMediator mediator;
    ASSERT_TRUE(MvWidgetMessageTranslator::Create(&mediator));
    MvWidgetMessageTranslator::Destroy();
    EXPECT_EQ(MvWidgetMessageTranslator::Get(), nullptr);
    EXPECT_TRUE(MvWidgetMessageTranslator::IsDestroyed());
    // Destroying the translator took its entry out of the mediator, so later broadcasts do not
    // reach a deleted object.
    EXPECT_EQ(mediator.GetNumWidgets(), 0u);
}

}  // namespace
