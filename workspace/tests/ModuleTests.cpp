// The module manager and the six modules: ids, order, registration and
// deletion, the connection rule, the auto-workspace layout, the workspace
// updater, the lazy evaluation cache, the phoneme-map warnings and the
// animation filter.

#include <fstream>
#include <memory>
#include <vector>

#include "runtime/actor/MvActorInstance.h"
#include "runtime/animation/MvAnimGroup.h"
#include "runtime/animation/MvPhoneme.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "session/MvSessionVMHooks.h"
#include "workspace/MvActorConsistencyModule.h"
#include "workspace/MvAnimationFilterModule.h"
#include "workspace/MvAutoWorkspaceModule.h"
#include "workspace/MvEventConsistencyModule.h"
#include "workspace/MvModuleManager.h"
#include "workspace/MvSDKEvaluationModule.h"
#include "workspace/MvStudioModules.h"
#include "workspace/MvWorkspaceUpdaterModule.h"
#include "workspace/tests/WorkspaceTesting.h"

namespace MvTesting {
namespace {

// The session's hooks over the studio's commands, as the program has them:
// what a line's node adds put off is compiled when the outermost line ends.
class SessionCommandHooks : public MvSessionVMHooks
{
public:
    // Supplies the studio's commands by name; all other hook behaviour, including the compile at
    // the end of a line, is inherited from MvSessionVMHooks.
    bool ProvideCommand(const MvString& name, MvCommandSyntax& syntax, MvCommandFactory& factory) override
    {
        return MvProvideStudioCommand(name, syntax, factory);
    }
};

// A global because the compile hook is a plain function pointer and cannot carry a counter of its
// own. A test must set it to 0 before it installs CountCompile.
int g_compiles = 0;

void CountCompile(MvCompiledFaceGraph*, MvFaceGraph*)
{
    ++g_compiles;
}

// Replaces CountCompile once the count has been read, so that later compiles leave g_compiles
// alone.
void IgnoreCompile(MvCompiledFaceGraph*, MvFaceGraph*) {}

// Adds a recording container to the workspace fixture, so tests can tell from the calls it
// receives whether a module acted. Find() fetches a module by id, MakeWideActor() builds a graph
// of any size, and AutoRebuilds() turns the recorded calls into a number.
class Modules : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        // The call returns false after the base set-up and adds nothing: the first test still
        // counts six modules.
        EXPECT_FALSE(MvCreateStudioModules());
        MvWorkspaceManager::Get().AddContainer(&container);
    }
    void TearDown() override
    {
        // The manager was given the address of the container member, so it is destroyed here,
        // before the fixture's members are. The modules follow, and the base fixture comes last.
        MvWorkspaceManager::Destroy();
        MvDestroyStudioModules();
        WorkspaceFixture::TearDown();
    }

    // Dereferences the manager without a check, so it may be used only while the modules exist.
    // After MvDestroyStudioModules() a test has to ask MvModuleManager::Get() itself, which is
    // then null.
    static MvModuleManager& manager() { return *MvModuleManager::Get(); }
    // Gives null both when no module has the id and when the module found is of another type, so
    // one non-null check covers id and type together.
    template <typename Module>
    static Module* Find(int32_t id)
    {
        return dynamic_cast<Module*>(manager().FindModule(id));
    }

    // Nodes N0 to N(count-1) and a current-time node "Now".
    void MakeWideActor(int count)
    {
        ASSERT_EQ(Run("newactor -name \"Wide\""), MvCommandResult::Success);
        MvFaceGraph& graph = session->GetActor()->GetFaceGraph();
        for (int i = 0; i < count; ++i)
        {
            // The node is handed to the graph and not deleted here.
            auto* node = new MvGenericTargetNode;
            node->SetName(("N" + std::to_string(i)).c_str());
            graph.AddNode(node);
        }
        auto* now = new MvCurrentTimeNode;
        now->SetName("Now");
        graph.AddNode(now);
        // The nodes went straight into the graph and not through a console line, so nothing else
        // would compile them before a test looks them up.
        MvSessionProxy::CompileFaceGraph();
    }
    // Builds the same names as MakeWideActor(), without looking at the graph. A count of 0 gives
    // an empty list, and a count above the actor's gives names that have no node.
    static MvArray<MvName> NodeNames(int count)
    {
        MvArray<MvName> names;
        for (int i = 0; i < count; ++i)
            names.PushBack(("N" + std::to_string(i)).c_str());
        return names;
    }
    static const MvWorkspace& Auto() { return MvWorkspaceManager::Get().FindWorkspace(kMvAutoWorkspaceName); }
    // Counts the auto workspace's "modified+redraw" calls since the container's calls were last
    // cleared. Tests compare this running total before and after a step, so clearing the calls in
    // between starts it from 0 again.
    int AutoRebuilds() const
    {
        int count = 0;
        for (const std::string& call : container.calls)
            count += call == "modified+redraw <AutoWorkspace>" ? 1 : 0;
        return count;
    }

    RecordingContainer container;
    // Animations taken out of the actor stay alive until the session is gone.
    std::vector<std::unique_ptr<MvAnim>> replaced;
};

TEST_F(Modules, IdsAndTheFixedOrder)
{
    EXPECT_EQ(manager().GetNumModules(), 6u);
    EXPECT_NE(Find<MvAnimationFilterModule>(kMvAnimationFilterModuleId), nullptr);
    EXPECT_NE(Find<MvSDKEvaluationModule>(kMvSDKEvaluationModuleId), nullptr);
    // kMvNoModuleId is not a failed lookup: it finds the event module. An id that no module
    // carries, such as 7 below, is what gives null.
    EXPECT_NE(Find<MvEventConsistencyModule>(kMvNoModuleId), nullptr);
    EXPECT_EQ(manager().FindModule(7), nullptr);
}

TEST_F(Modules, RegistrationIsOnceAndADeletedModuleLeavesTheList)
{
    MvModule* cache = manager().FindModule(kMvSDKEvaluationModuleId);
    // Registering a module that is already listed is refused, as is null, and neither changes the
    // count.
    EXPECT_FALSE(manager().RegisterModule(cache));
    EXPECT_FALSE(manager().RegisterModule(nullptr));
    EXPECT_EQ(manager().GetNumModules(), 6u);
    // Deleting the module takes it off the manager's list, from six to five. The pointer must not
    // be used after this, only the id.
    delete cache;
    EXPECT_EQ(manager().GetNumModules(), 5u);
    EXPECT_EQ(manager().FindModule(kMvSDKEvaluationModuleId), nullptr);

    MvDestroyStudioModules();
    EXPECT_EQ(MvModuleManager::Get(), nullptr);
    // Destroying again with no manager left has to be harmless, since TearDown() also does it
    // after this test. The next pair covers a manager that was created without any modules.
    MvDestroyStudioModules();
    MvModuleManager::Create();
    MvDestroyStudioModules();
    EXPECT_EQ(MvModuleManager::Get(), nullptr);
}

TEST_F(Modules, ReconnectingNeverDoublesAndSuspendStopsOnlyTheCurveSelection)
{
    MakeActor();
    // Making the actor may already have rebuilt the workspace, so the count starts from 0 here.
    container.calls.clear();
    ASSERT_EQ(Run("select -type \"curve\" -names \"A\""), MvCommandResult::Success);
    EXPECT_EQ(AutoRebuilds(), 1);
    // A resume without a suspend, twice: still one connection.
    MvSessionProxy::ResumeCurveSelectionTracking(true);
    MvSessionProxy::ResumeCurveSelectionTracking(true);
    ASSERT_EQ(Run("select -type \"curve\" -names \"A\""), MvCommandResult::Success);
    EXPECT_EQ(AutoRebuilds(), 2);

    // Suspending with false changes nothing, and the next selection still raises the count from 2
    // to 3. Suspending with true is what stops it, and the count then stays at 3.
    MvSessionProxy::SuspendCurveSelectionTracking(false);
    ASSERT_EQ(Run("select -type \"curve\" -names \"A\""), MvCommandResult::Success);
    EXPECT_EQ(AutoRebuilds(), 3);
    MvSessionProxy::SuspendCurveSelectionTracking(true);
    ASSERT_EQ(Run("select -type \"curve\" -names \"A\""), MvCommandResult::Success);
    EXPECT_EQ(AutoRebuilds(), 3);
    // Node selections use a connection of their own and still rebuild while curve tracking is
    // suspended. The bar separates two names, hence two sliders.
    ASSERT_EQ(Run("select -type \"node\" -names \"A|C\""), MvCommandResult::Success);
    EXPECT_EQ(AutoRebuilds(), 4);
    EXPECT_EQ(Auto().GetNumSliders(), 2u);
    MvSessionProxy::ResumeCurveSelectionTracking(true);
    ASSERT_EQ(Run("select -type \"curve\" -names \"A\""), MvCommandResult::Success);
    EXPECT_EQ(AutoRebuilds(), 5);
    EXPECT_EQ(Auto().GetNumSliders(), 1u);
}

TEST_F(Modules, AModuleMadeWithoutATranslatorHearsNothing)
{
    // The translator has to be gone before the next line, because the point is a module
    // constructed when there is nothing to connect to.
    MvWidgetMessageTranslator::Destroy();
    MvAutoWorkspaceModule late;
    MakeActor();
    // A translator created later does not make up for the connection that was missed, so the
    // selection causes no rebuild.
    MvWidgetMessageTranslator::Create(&mediator);
    ASSERT_EQ(Run("select -type \"node\" -names \"A\""), MvCommandResult::Success);
    // Only the module the manager made before hears the selection.
    EXPECT_EQ(AutoRebuilds(), 0);
}

TEST_F(Modules, TheAutoWorkspaceLayout)
{
    // Fifty nodes are more than the largest row asks for, so every name below has a node and none
    // is skipped.
    MakeWideActor(50);
    // Row spacing is 0.96 divided by the rows in a column, but at most 0.1, and a slider is 0.02
    // lower than that. Five names would give 0.192, so 0.1 applies: height 0.08, first y 0.1 / 2 +
    // 0.01 = 0.06, fifth y 0.4 + 0.06 = 0.46. Nineteen names give about 0.0505 and a height of
    // about 0.0305.
    const struct
    {
        int names;
        uint32_t sliders;
        float width;
        float height;
        // Slider index with its expected x and y. Twenty names make two columns of ten: spacing
        // 0.096, so index 19 is row 9 of the second column at 9 * 0.096 + 0.058 = 0.922.
        // Forty-five make three columns of fifteen with spacing 0.064, so indices 15 and 30 begin
        // new columns at the same y as index 0.
        std::vector<std::pair<uint32_t, std::pair<float, float>>> positions;
    } rows[] = {
        {5, 5, 0.21f, 0.08f, {{0, {0.135f, 0.06f}}, {4, {0.135f, 0.46f}}}},
        {19, 19, 0.21f, 0.96f / 19.0f - 0.02f, {{18, {0.135f, 18 * (0.96f / 19.0f) + 0.96f / 38.0f + 0.01f}}}},
        {20, 20, 0.21f, 0.076f, {{0, {0.135f, 0.058f}}, {10, {0.865f, 0.058f}}, {19, {0.865f, 0.922f}}}},
        {45, 45, 0.21f, 0.0440000035f, {{0, {0.135f, 0.042f}}, {15, {0.5f, 0.042f}}, {30, {0.865f, 0.042f}}}},
        {0, 0, 0.0f, 0.0f, {}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.names);
        // Each rebuild replaces the sliders of the row before. The last row, with no names, must
        // therefore empty a workspace that held 45.
        MvAutoWorkspaceModule::Rebuild(NodeNames(row.names));
        const MvWorkspace& workspace = Auto();
        EXPECT_STREQ(MvWorkspaceManager::Get().GetWorkspace(0)->GetNameAsCstr(), kMvAutoWorkspaceName);
        ASSERT_EQ(workspace.GetNumSliders(), row.sliders);
        // An empty workspace has no slider 0 to measure.
        if (row.sliders == 0)
            continue;
        EXPECT_NEAR(workspace.GetSlider(0)->GetSize().x, row.width, 1e-6f);
        EXPECT_NEAR(workspace.GetSlider(0)->GetSize().y, row.height, 1e-6f);
        for (const auto& [index, position] : row.positions)
        {
            SCOPED_TRACE(index);
            EXPECT_NEAR(workspace.GetSlider(index)->GetPosition().x, position.first, 1e-5f);
            EXPECT_NEAR(workspace.GetSlider(index)->GetPosition().y, position.second, 1e-5f);
        }
    }
}

TEST_F(Modules, SkippedNamesStillCountButGiveTheirPlaceAway)
{
    MakeWideActor(3);
    MvArray<MvName> names;
    // "Now" is a current-time node and "Missing" is not in the graph. Neither gets a slider,
    // though both are in the list handed to the layout.
    for (const char* name : {"N0", "Now", "Missing", "N1"})
        names.PushBack(name);
    MvAutoWorkspaceModule::Rebuild(names);
    const MvWorkspace& workspace = Auto();
    // N1 is fourth in the list but becomes slider 1, so its y is one spacing of 0.1 below the
    // first row's 0.06, which makes 0.16.
    ASSERT_EQ(workspace.GetNumSliders(), 2u);
    EXPECT_STREQ(workspace.GetSlider(1)->GetXNodeName().GetData(), "N1");
    // Four names lay the column out; the second slider takes row 1.
    EXPECT_NEAR(workspace.GetSlider(1)->GetPosition().y, 0.16f, 1e-6f);
    EXPECT_NE(workspace.GetSlider(1)->GetXNode(), nullptr);
    // An automatic slider drives only its x axis; the y name stays empty.
    EXPECT_STREQ(workspace.GetSlider(1)->GetYNodeName().GetData(), "");
}

TEST_F(Modules, WithoutAnActorASelectionLeavesTheWorkspacesAlone)
{
    MakeActor();
    ASSERT_EQ(Run("select -type \"node\" -names \"A\""), MvCommandResult::Success);
    ASSERT_EQ(Run("closeactor"), MvCommandResult::Success);
    // Counted after the actor is closed, because closing it may itself tell the container
    // something. Only the rebuild is measured.
    const size_t before = container.calls.size();
    MvAutoWorkspaceModule::Rebuild(NodeNames(3));
    EXPECT_EQ(container.calls.size(), before);
}

TEST_F(Modules, ARemovedNodeMakesEveryViewReReadEveryWorkspace)
{
    ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(MvWorkspace("One")));
    ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(MvWorkspace("Two")));
    container.calls.clear();
    // The handler is called directly with no graph and a name that belongs to no actor, so the
    // notice alone must be enough to refresh the views.
    mediator.OnPostRemoveFaceGraphNode(nullptr, "C");
    // Each workspace is reported once in stored order, and a single "update" follows when all are
    // done.
    const std::vector<std::string> expected = {"modified One", "modified Two", "update"};
    EXPECT_EQ(container.calls, expected);
}

// A user workspace stored bound to the actor, as a view commits its own
// bound copy, while one of its nodes is removed through the console.
TEST_F(Modules, ANodeRemovedUnderABoundUserWorkspaceLeavesNoStalePointer)
{
    MakeActor();
    MvWorkspace face("Face");
    face.SetAnimController(&session->GetAnimController());
    face.SetWorkspaceRect(MvRect{0, 0, 200, 100});
    for (const char* name : {"C", "A"})
    {
        MvWorkspaceElementSlider slider;
        slider.SetXNodeName(name);
        slider.SetSize(0.5f, 0.2f, kMvNoSnap, kMvNoSnap);
        face.AddSlider(slider);
    }
    // The sliders hold only names until the actor is set. Binding after they are added is what
    // gives them node pointers.
    face.SetActor(session->GetActor());
    face.SetAnim(Talk());
    ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(face));
    // The manager keeps its own copy, so from here on the checks use the stored workspace and not
    // the local one.
    MvWorkspace& stored = MvWorkspaceManager::Get().FindWorkspace(MvName("Face"));
    // Makes sure the slider was bound before the removal; otherwise the null pointer expected
    // later would prove nothing.
    ASSERT_NE(stored.GetSlider(0)->GetXNode(), nullptr);

    ASSERT_EQ(Run("graph -removenode -name \"C\""), MvCommandResult::Success);
    ASSERT_EQ(session->GetActor()->GetFaceGraph().FindNode("C"), nullptr);
    // Only the pointer is dropped. The name remains, so the slider still says which node it was
    // made for, and its neighbour stays bound to "A".
    EXPECT_EQ(stored.GetSlider(0)->GetXNode(), nullptr);
    EXPECT_EQ(stored.GetSlider(0)->GetXNodeName(), MvString("C"));
    ASSERT_NE(stored.GetSlider(1)->GetXNode(), nullptr);
    EXPECT_EQ(stored.GetSlider(1)->GetXNode()->GetName(), MvName("A"));

    // Playing, drawing and keying the slider over the removed node touch
    // only the living one.
    stored.GetSlider(0)->UpdateGeometry();
    MvWorkspaceMouseEvent press;
    press.type = MvWorkspaceMouseEvent::LeftDown;
    press.x = 120;
    press.y = 50;
    press.leftIsDown = true;
    MvWorkspaceRefreshFlags flags = 0;
    stored.OnMouse(press, flags, false);
    press.type = MvWorkspaceMouseEvent::LeftUp;
    stored.OnMouse(press, flags, false);
    (void)stored.GetSlider(0)->GetDrawInfo(false);
    // Discards the lines sent so far, so that the loop below sees only what keying the sliders
    // sends.
    engine.lines.clear();
    stored.SetMode(0);
    stored.KeyAllSliders();
    for (const std::string& line : engine.lines)
        EXPECT_EQ(line.find("\"C\""), std::string::npos) << line;

    // A copy of it, as the workspace toolbar makes, is just as clean.
    const MvWorkspace copy(stored);
    EXPECT_EQ(copy.GetSlider(0)->GetXNode(), nullptr);
}

TEST_F(Modules, TheEvaluationCacheFollowsTheActorLazily)
{
    MvSDKEvaluationModule& cache = *Find<MvSDKEvaluationModule>(kMvSDKEvaluationModuleId);
    // Rebuild() copies nothing and only marks the cache dirty. The first read does the work, finds
    // no actor, returns empty arrays and leaves the cache clean.
    cache.Rebuild();
    EXPECT_TRUE(cache.IsDirty());
    EXPECT_EQ(cache.GetNodeValues().Length(), 0u);
    EXPECT_EQ(cache.GetBoneTransforms().Length(), 0u);
    EXPECT_FALSE(cache.IsDirty());

    MakeActor();
    const MvArray<MvSDKNodeValue>& values = cache.GetNodeValues();
    ASSERT_EQ(values.Length(), 3u);
    // Values are stored in the order of the compiled graph, so a node's place has to be looked up
    // there.
    const int32_t a = session->GetActor()->GetCompiledFaceGraph().FindNodeIndex("A");
    ASSERT_GE(a, 0);
    EXPECT_STREQ(values[static_cast<uint32_t>(a)].name.GetAsCstr(), "A");
    EXPECT_FLOAT_EQ(values[static_cast<uint32_t>(a)].value, 0.4f);

    // No change in between: the second read copies nothing.
    MvArray<float>& live = session->GetActorInstance()->GetRegisters().nodeValues;
    // Writes to the live register behind the cache's back, with no notification. Still reading 0.4
    // afterwards shows that the cache returned its own copy.
    live[static_cast<uint32_t>(a)] = 0.9f;
    EXPECT_FLOAT_EQ(cache.GetNodeValues()[static_cast<uint32_t>(a)].value, 0.4f);
    // A time change marks it dirty.
    MvSessionProxy::SetCurrentTime(0.25f, true);
    EXPECT_TRUE(cache.IsDirty());
    // Reading again evaluates at the new time: the value is 0.2, not the 0.4 cached before nor the
    // 0.9 written into the register.
    EXPECT_NEAR(cache.GetNodeValues()[static_cast<uint32_t>(a)].value, 0.2f, 1e-6f);

    // Curves only: no rebuild, not dirty.
    MvSessionProxy::ActorInternalDataChanged(ADCF_Curves);
    EXPECT_FALSE(cache.IsDirty());
    MvSessionProxy::ActorInternalDataChanged(ADCF_FaceGraph);
    EXPECT_TRUE(cache.IsDirty());
}

TEST_F(Modules, NodeAddsLeaveTheEvaluationCacheStaleAndAScriptOfThemCompilesOnce)
{
    // These hooks must be in place before the script runs, since they compile the put-off changes
    // when the outermost line ends.
    MvVM::SetHooks(new SessionCommandHooks);
    MakeActor();
    MvSDKEvaluationModule& cache = *Find<MvSDKEvaluationModule>(kMvSDKEvaluationModuleId);
    // Reading once leaves the cache filled with the actor's three nodes, so the script begins with
    // nothing due.
    ASSERT_EQ(cache.GetNodeValues().Length(), 3u);
    // Forty adds, a link from the animated node into one of them, and
    // another add.
    const std::string script = temp.File("adds.mvl");
    {
        // The stream lives in its own block so that it is closed, and the script fully written,
        // before "exec" opens the file.
        std::ofstream out(script);
        for (int i = 0; i < 40; ++i)
            out << "graph -addnode -nodetype \"MvCombinerNode\" -name \"Add" << i << "\"\n";
        out << "graph -link -from \"A\" -to \"Add7\" -linkfn \"linear\"\n";
        out << "graph -addnode -nodetype \"MvGenericTargetNode\" -name \"Last\"\n";
    }
    g_compiles = 0;
    MvCompiledFaceGraph::SetCompileHooks(&CountCompile, nullptr, nullptr, nullptr);
    const MvCommandResult result = Run("exec -file \"" + script + "\"");
    EXPECT_TRUE(cache.IsRebuildDue());
    // A copy and not a reference, so the values compared below stay as they were at this read.
    const MvArray<MvSDKNodeValue> values = cache.GetNodeValues();
    // Taken after the read, so that a compile caused by reading the cache would be counted too.
    const int compiles = g_compiles;
    MvCompiledFaceGraph::SetCompileHooks(&IgnoreCompile, nullptr, nullptr, nullptr);
    ASSERT_EQ(result, MvCommandResult::Success);
    // The link compiles (its change is no add), and the line's end compiles
    // what the add after it put off, evaluating the face again where it
    // was: none of the adds compiles.
    EXPECT_EQ(compiles, 2);
    EXPECT_FALSE(cache.IsRebuildDue());

    // What a compile of the whole graph gives, node for node, and the
    // values evaluated on it at the current time.
    MvCompiledFaceGraph full;
    // A separate compile of the finished graph serves as the reference. The cached names must
    // agree with it index by index, not merely in number.
    full.Compile(session->GetActor()->GetFaceGraph());
    ASSERT_EQ(values.Length(), full.GetNumNodes());
    for (uint32_t i = 0; i < values.Length(); ++i)
        EXPECT_EQ(values[i].name, full.names[i]) << i;
    // Gives -1 for a name the compiled graph lacks, a value none of the expectations below
    // accepts, so a missing node fails and does not index out of range.
    const auto valueOf = [&](const char* name) {
        const int32_t index = full.FindNodeIndex(MvName(name));
        return index < 0 ? -1.0f : values[static_cast<uint32_t>(index)].value;
    };
    EXPECT_FLOAT_EQ(valueOf("A"), 0.4f);
    // Add7 receives A's 0.4 unchanged through the linear link. Add39 and Last have no input and
    // stay at 0.
    EXPECT_FLOAT_EQ(valueOf("Add7"), 0.4f);
    EXPECT_FLOAT_EQ(valueOf("Add39"), 0.0f);
    EXPECT_FLOAT_EQ(valueOf("Last"), 0.0f);
}

TEST_F(Modules, TheBoneCacheCopiesTheInstancesBlendedBones)
{
    MakeActor();
    MvActor& actor = *session->GetActor();
    actor.AddRefBone(MvBone("Head", MvTransform()));
    actor.AddRefBone(MvBone("Neck", MvTransform()));
    // The bones were added directly to the actor, so this notice is needed before the instance's
    // bone list is read.
    MvSessionProxy::ActorInternalDataChanged(ADCF_FaceGraph);
    MvSDKEvaluationModule& cache = *Find<MvSDKEvaluationModule>(kMvSDKEvaluationModuleId);
    MvArray<MvWeightedTransform>& bones = session->GetActorInstance()->GetBones();
    ASSERT_GE(bones.Length(), 1u);
    // Weight and position are written into the instance itself. Finding them in the cache shows
    // that it copies the blended bones and not the reference pose held by the actor.
    bones[0].weight = 0.25f;
    bones[0].transform = MvTransform(MvVec3(1.0f, 2.0f, 3.0f), MvQuat(), MvVec3(1.0f, 1.0f, 1.0f));
    // The first read comes after the edits, because a later edit without a notification would not
    // reach the cached copy.
    const MvArray<MvSDKBoneTransform>& cached = cache.GetBoneTransforms();
    ASSERT_EQ(cached.Length(), 2u);
    EXPECT_STREQ(cached[0].bone.GetNameAsCstr(), "Head");
    EXPECT_FLOAT_EQ(cached[0].weight, 0.25f);
    EXPECT_FLOAT_EQ(cached[0].bone.GetTransform().position.y, 2.0f);
    EXPECT_STREQ(cached[1].bone.GetNameAsCstr(), "Neck");
}

TEST_F(Modules, ThePhonemeMapWarnings)
{
    MakeActor();
    MvPhonemeMap& map = *session->GetPhonemeMap();
    // Fragments shared by several warnings, compared letter for letter with what is printed, so a
    // change to the message text has to be made here as well.
    const std::string notMapped = "but the target is not mapped to any phonemes -- the target will not be driven by "
                                  "analysis.";
    const std::string noEntries = "phoneme map does not have any mapping entires for the ";

    map.Clear();
    view.messages.clear();
    MvActorConsistencyModule::CheckActor();
    EXPECT_TRUE(Printed("The actor does not contain a valid phoneme map. Please create a phoneme map."));
    // An empty map ends the check after one message; the warnings for single phonemes do not
    // follow.
    EXPECT_EQ(view.messages.size(), 1u);

    // "A" is a node of the actor and "Ghost" is not. Both targets lack a mapping, so the
    // unmapped-target warning is printed twice but the missing-node one names only Ghost.
    map.AddTarget("A", PTT_Basic);
    map.AddTarget("Ghost", PTT_Basic);
    view.messages.clear();
    MvActorConsistencyModule::CheckActor();
    EXPECT_TRUE(Printed("The actor has a target named \"Ghost\" in its phoneme map but does not have a face graph "
                        "node named \"Ghost\" -- the target will have no effect."));
    EXPECT_EQ(CountPrinted(notMapped), 2);
    // One warning for each of the 64 phonemes, ids 1 to 64. Id 0 is not reported, and the loop
    // that fills the map further down leaves it out as well.
    EXPECT_EQ(CountPrinted(noEntries), 64);
    EXPECT_TRUE(Printed("The actor's phoneme map does not have any mapping entires for the " +
                        std::string(MvGetPhonemeName(64)) + " phoneme -- you may get unexpected animation results "
                                                            "from analysis."));

    map.RemoveTarget("Ghost");
    // One entry for each phoneme on target "A" is enough to silence both kinds of warning: every
    // phoneme has an entry, and the only target left is mapped.
    for (int32_t id = 1; id < 65; ++id)
        map.SetMappingAmount(static_cast<MvPhoneme>(id), "A", 1.0f);
    view.messages.clear();
    // The save notification runs the check.
    const std::string path = temp.File("checked.movara");
    ASSERT_EQ(Run("saveactor -file \"" + path + "\""), MvCommandResult::Success);
    EXPECT_EQ(CountPrinted("phoneme map"), 0);
}

TEST_F(Modules, TheAnimationFilterMatchesLowerCaseSubstrings)
{
    MakeActor();
    ASSERT_EQ(Run("animgroup -create -group \"Other\""), MvCommandResult::Success);
    MvAnim walk;
    walk.SetName("Walk");
    // The animation is added to the actor directly, so the notice on the next line is what makes
    // the filter rebuild its list.
    session->GetActor()->AddAnim("Other", walk);
    MvSessionProxy::ActorInternalDataChanged(ADCF_Animations);
    MvAnimationFilterModule& filter = *Find<MvAnimationFilterModule>(kMvAnimationFilterModuleId);

    // The filter is compared with the whole "group/animation" text in lower case. "LT/T" becomes
    // "lt/t" and matches across the slash in "default/talk", "/" and the empty filter match every
    // entry, and a filter longer than the name matches none.
    const struct
    {
        const char* filter;
        std::vector<std::string> shown;
    } rows[] = {{"DEFAULT/", {"Default/talk"}},
                {"LT/T", {"Default/talk"}},
                {"/", {"Default/talk", "Other/Walk"}},
                {"walk", {"Other/Walk"}},
                {"", {"Default/talk", "Other/Walk"}},
                {"Default/talk and more", {}}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.filter);
        filter.SetFilter(row.filter);
        std::vector<std::string> shown;
        for (uint32_t i = 0; i < filter.GetNumFiltered(); ++i)
            shown.push_back(filter.GetFilteredName(i).GetData());
        EXPECT_EQ(shown, row.shown);
    }

    filter.SetFilter("");
    MvName group("untouched");
    MvName anim("untouched");
    // Unlike the filter, the lookup is case-sensitive, and when it fails it leaves both output
    // names as they were.
    EXPECT_FALSE(filter.FindEntry("other/walk", group, anim));
    EXPECT_STREQ(group.GetAsCstr(), "untouched");
    EXPECT_TRUE(filter.FindEntry("Other/Walk", group, anim));
    EXPECT_STREQ(group.GetAsCstr(), "Other");
    EXPECT_STREQ(anim.GetAsCstr(), "Walk");

    // A filter set before the animations change is reset by the rebuild.
    filter.SetFilter("walk");
    ASSERT_EQ(Run("closeactor"), MvCommandResult::Success);
    EXPECT_EQ(filter.GetNumFiltered(), 0u);
    MvSessionProxy::ActorInternalDataChanged(ADCF_Curves);
    EXPECT_EQ(filter.GetNumFiltered(), 0u);
}

TEST_F(Modules, EventsAreRelinkedOnTheirFlagsOnly)
{
    // Sent while there is no actor and no playing event; the module has to get through it without
    // either.
    MvSessionProxy::ActorInternalDataChanged(ADCF_Take);
    MakeActor();
    MvActorInstance& instance = *session->GetActorInstance();
    ASSERT_EQ(instance.GetNumActiveClientEvents(), 1u);
    // Reads through the instance at each call, because relinking changes what the active event
    // points to.
    const auto playing = [&instance] { return instance.GetActiveClientEvent(0)->playing.event.GetAnim(); };
    ASSERT_EQ(playing(), Talk());
    // Camera, node group and name changes leave the event as it is, while the other six flags
    // relink it.
    const struct
    {
        MvActorDataChangedFlag flags;
        bool relinked;
    } rows[] = {{ADCF_Cameras, false}, {ADCF_NodeGroups, false}, {ADCF_Name, false},   {ADCF_FaceGraph, true},
                {ADCF_Curves, true},   {ADCF_Animations, true},  {ADCF_AnimGroups, true}, {ADCF_Take, true},
                {ADCF_AnimationBounds, true}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.flags);
        // The animation is replaced by an equal one at another address.
        MvAnimGroup& group = session->GetActor()->GetAnimGroup(0);
        // Brings the event back to the group's present animation. After a row that does not
        // relink, it would otherwise still point to the animation detached there.
        MvEventConsistencyModule::RelinkEvents();
        MvAnim* before = playing();
        // The detached animation is kept in "replaced", since on rows without a relink the event
        // goes on pointing to it.
        replaced.emplace_back(group.DetachAnim("talk"));
        ASSERT_EQ(replaced.back().get(), before);
        ASSERT_TRUE(group.AddAnim(new MvAnim(*before)));
        MvSessionProxy::ActorInternalDataChanged(row.flags);
        EXPECT_EQ(playing() != before, row.relinked);
        // Where "relinked" is false, the event must still hold the old address, so it matches
        // neither a new one nor the group's. Where it is true, it must hold exactly the animation
        // now in the group.
        EXPECT_EQ(playing() == group.FindAnim("talk"), row.relinked);
    }
}

// "event -add" into the animation the preview plays, at times before and
// after the events already there: after each add the playing event's
// nested events are what a whole relink makes of the take, in order.
TEST_F(Modules, EventAddsLinkTheirEventsAsAWholeRelinkDoes)
{
    MakeActor();
    ASSERT_EQ(Run("anim -add -group \"Default\" -name \"nod\""), MvCommandResult::Success);
    ASSERT_EQ(Run("curve -add -group \"Default\" -anim \"nod\" -name \"C\""), MvCommandResult::Success);
    // The lines above created another animation, so "talk" is selected explicitly to make it the
    // one being played.
    ASSERT_EQ(Run("select -type \"anim\" -group \"Default\" -names \"talk\""), MvCommandResult::Success);
    MvActorInstance& instance = *session->GetActorInstance();
    ASSERT_EQ(instance.GetNumActiveClientEvents(), 1u);
    struct Nested
    {
        int32_t id;
        float start;
        float spanEnd;
        const MvAnim* anim;
        // Compares every field, including the floats, for exact equality, so even a small
        // difference in an event's start or end shows up.
        bool operator==(const Nested&) const = default;
    };
    // Copies the values out of the record, so the list taken before the relink is unaffected by
    // it.
    const auto nested = [&instance] {
        std::vector<Nested> events;
        const MvClientEventRecord& record = *instance.GetActiveClientEvent(0);
        for (uint32_t i = 0; i < record.nestedEvents.Count(); ++i)
        {
            const MvEvent& event = record.nestedEvents.entries[i].event;
            events.push_back({event.GetId(), event.GetStartTime(), event.GetSpanEnd(), event.GetAnim()});
        }
        return events;
    };
    // The order matters: 0.1 comes before an existing event and then again as an equal start, 0.3
    // falls between two events, 0.0 goes ahead of all that were added, and 0.45 goes after them.
    for (const char* start : {"0.4", "0.1", "0.3", "0.1", "0.0", "0.45"})
    {
        SCOPED_TRACE(start);
        ASSERT_EQ(Run(std::string("event -add -group \"Default\" -anim \"talk\" -eventgroup \"Default\" -eventanim "
                                  "\"nod\" -start ") + start),
                  MvCommandResult::Success);
        const std::vector<Nested> linked = nested();
        EXPECT_EQ(linked.size(), Talk()->GetEventTake().GetNumEvents());
        // The whole relink is the reference. The list taken before it must be equal in content and
        // order.
        MvEventConsistencyModule::RelinkEvents();
        EXPECT_TRUE(linked == nested());
        // Moves the time past all the added starts, so that the next add meets an instance that
        // has already been evaluated with these events.
        MvSessionProxy::SetCurrentTime(0.5f, true);
    }
}

}  // namespace
}  // namespace MvTesting
