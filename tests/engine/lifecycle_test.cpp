/*
 * Checks the order in which the engine calls a component's lifecycle methods, and the frame in
 * which created, deactivated and destroyed objects join or leave. A probe component appends
 * "tag:Call" strings to one global list, which the fixture empties before each test; tests change
 * objects, step frames and compare the list with an exact sequence. Awake and OnEnable come at
 * once on an active object, while Start, destruction and scene loads wait for a step, so the place
 * of each Step call is part of what is checked. Later tests use the same probe for calls scheduled
 * by name and drive the scene manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "support/EngineFixture.h"

namespace Tavrin::Engine {
namespace {

using Testing::EngineTest;

// Shared by all probes, so an expected list also fixes the order of calls between objects, not
// only within one.
std::vector<std::string> g_calls;

// Records most calls as they come. The per-frame ones are kept quiet: FixedUpdate and Update
// count, and Update and LateUpdate write to the list only while recordUpdates is set, so a test
// about other calls need not list every frame.
class Probe : public Component {
 public:
  explicit Probe(std::string tag = "p") : m_tag(std::move(tag)) {}
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void FixedUpdate() override { ++fixedCount; }
  void Update() override { ++updateCount; if (recordUpdates) Record("Update"); }
  void LateUpdate() override { if (recordUpdates) Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Record("Quit"); }
  // Answers to "Ping" alone. False means the name was not handled, which for a scheduled call ends
  // in the logged warning that the "Nope" case expects.
  bool ReceiveMessage(std::string_view m) override {
    if (m == "Ping") { Record("Ping"); return true; }
    return false;
  }
  int fixedCount = 0, updateCount = 0;
  bool recordUpdates = false;

 private:
  void Record(const char* what) { g_calls.push_back(m_tag + ":" + what); }
  std::string m_tag;
};

class LifecycleTest : public EngineTest {
 protected:
  // The list is global and outlives a test; without the clear, a test would begin with entries
  // left by the one before.
  void SetUp() override { EngineTest::SetUp(); g_calls.clear(); }
};

TEST_F(LifecycleTest, CallsArriveInLifecycleOrder) {
  SceneObject* o = SceneObject::Create("o");
  Probe* p = o->AddComponent<Probe>();
  p->recordUpdates = true;
  // Both calls were made inside AddComponent, before any frame; Start is still owed.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:LateUpdate"}));
  g_calls.clear();
  // Frame calls are switched off so that the last comparison holds teardown calls alone, whether
  // or not the doomed object is updated once more.
  p->recordUpdates = false;
  Destroy(o);
  EXPECT_TRUE(g_calls.empty()) << "destruction waits for the end of the frame";
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p:OnDisable", "p:OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilFirstActivation) {
  SceneObject* parent = SceneObject::Create("parent");
  // Deactivated before the child exists, so the probe is added below an inactive parent and even
  // its Awake is held back.
  parent->SetActive(false);
  SceneObject* child = SceneObject::Create("child", &parent->transform());
  child->AddComponent<Probe>("c");
  Step();
  EXPECT_TRUE(g_calls.empty());
  parent->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  // Off and on with no frame between: OnDisable and OnEnable repeat, Awake does not, and the Start
  // still owed comes once at the next step.
  parent->SetActive(false);
  parent->SetActive(true);
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c:Awake", "c:OnEnable", "c:OnDisable", "c:OnEnable", "c:Start"}));
}

TEST_F(LifecycleTest, DisabledComponentStartsOnlyWhenEnabled) {
  SceneObject* o = SceneObject::Create("o");
  Probe* p = o->AddComponent<Probe>();
  // Awake and OnEnable have run by now but Start has not, so three frames must pass with neither
  // Start nor Update.
  p->SetEnabled(false);
  Step(3);
  EXPECT_EQ(p->updateCount, 0);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:OnDisable"}));
  p->SetEnabled(true);
  Step();
  EXPECT_EQ(p->updateCount, 1);
  // Update ran in this frame too, but with recordUpdates off it only counts, so Start is the last
  // entry.
  EXPECT_EQ(g_calls.back(), "p:Start");
}

TEST_F(LifecycleTest, PrefabAwakesAfterRecipeConfiguredTheTree) {
  struct Configured : Component {
    int value = 0;
    // Tells three outcomes apart: -1 if Awake never ran, 0 if it ran before the recipe set the
    // value, 7 if it ran after.
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
  };
  // AddComponent on a live object calls Awake at once, which would be too early for the assignment
  // in the recipe. Instantiate has to hold Awake back until the whole recipe has run.
  Prefab prefab("enemy", [](SceneObject& root) {
    root.AddComponent<Configured>()->value = 7;
    SceneObject::Create("bar", &root.transform())->AddComponent<Probe>("bar");
  });
  SceneObject* copy = prefab.Instantiate();
  EXPECT_EQ(copy->GetComponent<Configured>()->seenInAwake, 7);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"bar:Awake", "bar:OnEnable"}));
  EXPECT_NE(copy, prefab.Instantiate()) << "every instantiation builds a new copy";
}

TEST_F(LifecycleTest, HandlesReadEmptyOnceTargetIsDestroyed) {
  SceneObject* o = SceneObject::Create("o");
  Ref<SceneObject> objRef = o;
  Ref<Probe> compRef = o->AddComponent<Probe>();
  Destroy(o);
  EXPECT_TRUE(objRef) << "still there until the end of the frame";
  EXPECT_TRUE(o->IsDestroying());
  // The step carries out the destruction. From here on only the handles may be asked about the
  // object, not the raw pointer.
  Step();
  EXPECT_FALSE(objRef);
  EXPECT_FALSE(compRef);
  // A new object reusing the freed slot is not named by the old handle.
  SceneObject* fresh = SceneObject::Create("fresh");
  EXPECT_FALSE(objRef);
  EXPECT_TRUE(Ref<SceneObject>(fresh));
}

TEST_F(LifecycleTest, DestroyingParentTakesChildrenAndDestroyingAComponentKeepsObject) {
  SceneObject* parent = SceneObject::Create("parent");
  Ref<SceneObject> child = SceneObject::Create("child", &parent->transform());
  Probe* kept = parent->AddComponent<Probe>("kept");
  // A second probe of the same type, so the lookup after the step shows which of the two was
  // taken.
  Probe* gone = parent->AddComponent<Probe>("gone");
  Destroy(gone);
  Step();
  EXPECT_EQ(parent->GetComponent<Probe>(), kept);
  Destroy(parent);
  Step();
  EXPECT_FALSE(child);
  // Zero covers the parent as well, for which no handle is kept.
  EXPECT_EQ(app->world().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, ObjectDestroyedDuringUpdateStillFinishesTheFrame) {
  struct Killer : Component {
    Ref<SceneObject> victim;
    void Update() override { Destroy(victim.Get()); }
  };
  // Created before the victim, so its Update comes first in the frame. The victim is already
  // queued for destruction when its own Start, Update and LateUpdate are due, and must still get
  // them.
  auto* killer = SceneObject::Create("killer")->AddComponent<Killer>();
  SceneObject* victim = SceneObject::Create("victim");
  victim->AddComponent<Probe>("v")->recordUpdates = true;
  killer->victim = victim;
  Ref<SceneObject> ref = victim;
  g_calls.clear();
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"v:Start", "v:Update", "v:LateUpdate", "v:OnDisable", "v:OnDestroy"}));
  EXPECT_FALSE(ref);
}

// How a tree goes: destroyed, or unloaded with its scene.
enum class TreeEnd { Destroyed, SceneUnloaded };

// Runs the same body once for each ending, so both are held to one call order.
class TreeTeardownTest : public LifecycleTest, public ::testing::WithParamInterface<TreeEnd> {};

// Every OnDisable of a tree runs while the whole tree is still there; then the
// OnDestroy calls follow, in the same order.
TEST_P(TreeTeardownTest, DisablesTheWholeTreeBeforeAnyOnDestroy) {
  auto& scenes = app->scenes();
  Ref<SceneObject> root;
  // The builder runs when the load is carried out, not here, so root stays empty until the first
  // step.
  scenes.Register("Tree", [&] {
    root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("child", &root->transform());
    SceneObject* grand = SceneObject::Create("grand", &child->transform());
    root->AddComponent<Probe>("root");
    child->AddComponent<Probe>("child");
    grand->AddComponent<Probe>("grand");
  });
  scenes.Register("Empty", [] {});
  scenes.LoadScene("Tree");
  Step(2);  // loaded, then started
  ASSERT_TRUE(root);
  g_calls.clear();
  if (GetParam() == TreeEnd::Destroyed)
    Destroy(root.Get());
  else
    scenes.LoadScene("Empty");
  // Destruction and a scene load both wait for the end of the frame, so one step serves either
  // case.
  Step();
  EXPECT_FALSE(root);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"root:OnDisable", "child:OnDisable", "grand:OnDisable", "root:OnDestroy",
                                               "child:OnDestroy", "grand:OnDestroy"}));
}

INSTANTIATE_TEST_SUITE_P(Ends, TreeTeardownTest, ::testing::Values(TreeEnd::Destroyed, TreeEnd::SceneUnloaded));

// What is queued for destruction before its first frame: the object, its
// parent, or the component itself.
enum class Doomed { Object, Parent, Component };

class DestroyedBeforeStartTest : public LifecycleTest, public ::testing::WithParamInterface<Doomed> {};

TEST_P(DestroyedBeforeStartTest, NeverStartsNorUpdates) {
  SceneObject* parent = SceneObject::Create("parent");
  SceneObject* o = SceneObject::Create("o", &parent->transform());
  Probe* p = o->AddComponent<Probe>();
  p->recordUpdates = true;
  switch (GetParam()) {
    case Doomed::Object: Destroy(o); break;
    case Doomed::Parent: Destroy(parent); break;
    case Doomed::Component: Destroy(p); break;
  }
  Step();
  // Awake and OnEnable were given when the probe was added, so their counterparts still come.
  // Start, Update and LateUpdate must be missing although recordUpdates is on.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:OnDisable", "p:OnDestroy"}));
}

INSTANTIATE_TEST_SUITE_P(Targets, DestroyedBeforeStartTest,
                         ::testing::Values(Doomed::Object, Doomed::Parent, Doomed::Component));

TEST_F(LifecycleTest, FramePassesVisitOnlyLiveStartedComponentsThatOverrideThem) {
  struct UpdateOnly : Component {
    void Update() override {}
  };
  // Overrides no per-frame method, so it must appear on none of the three lists.
  struct Passive : Component {
    void Awake() override {}
  };
  SceneObject::Create("ticking")->AddComponent<UpdateOnly>();
  SceneObject::Create("passive")->AddComponent<Passive>();
  SceneObject* pooled = SceneObject::Create("pooled");
  pooled->AddComponent<Probe>();
  pooled->SetActive(false);
  auto* disabled = SceneObject::Create("disabled")->AddComponent<Probe>();
  disabled->SetEnabled(false);
  Step();
  auto& world = app->world();
  // Of the four components only the UpdateOnly one counts: Passive overrides no pass, one probe is
  // on an inactive object and the other is disabled.
  EXPECT_EQ(world.ListedCount(FramePhase::FixedUpdate), 0u);
  EXPECT_EQ(world.ListedCount(FramePhase::Update), 1u);
  EXPECT_EQ(world.ListedCount(FramePhase::LateUpdate), 0u);
  pooled->SetActive(true);
  EXPECT_EQ(world.ListedCount(FramePhase::Update), 1u) << "not started yet";
  // The pooled probe starts in this frame and joins its lists: Update goes from 1 to 2 and
  // LateUpdate from 0 to 1. The disabled probe stays out.
  Step();
  EXPECT_EQ(world.ListedCount(FramePhase::Update), 2u);
  EXPECT_EQ(world.ListedCount(FramePhase::LateUpdate), 1u);
}

TEST_F(LifecycleTest, UpdatesKeepCreationOrderAcrossReactivation) {
  std::vector<Probe*> probes;
  for (const char* tag : {"a", "b", "c"}) {
    probes.push_back(SceneObject::Create(tag)->AddComponent<Probe>(tag));
    probes.back()->recordUpdates = true;
  }
  Step();
  probes[0]->gameObject().SetActive(false);
  probes[1]->SetEnabled(false);
  Step();
  // The two come back in the opposite order, b before a. If a returning component were simply
  // appended, the frame would run c, b, a.
  probes[1]->SetEnabled(true);
  probes[0]->gameObject().SetActive(true);
  g_calls.clear();
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:Update", "b:Update", "c:Update", "a:LateUpdate", "b:LateUpdate",
                                               "c:LateUpdate"}));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
  Probe* p = SceneObject::Create("o")->AddComponent<Probe>();
  // Sixty default frames make one second, and fixed steps of 1/50 s give 50 in that time, fewer
  // than the frames.
  Step(60);  // one second
  EXPECT_EQ(p->fixedCount, 50);
  Time::SetTimeScale(0);
  Step(60);
  EXPECT_EQ(p->fixedCount, 50);
  EXPECT_EQ(p->updateCount, 120) << "frames go on while time is stopped";
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  Time::SetTimeScale(2);
  // Half a second of frames at double scale is one second of game time, so 50 more fixed steps.
  Step(30);
  EXPECT_EQ(p->fixedCount, 100);
}

TEST_F(LifecycleTest, PauseAndQuitReachLiveComponentsOnce) {
  SceneObject::Create("o")->AddComponent<Probe>();
  g_calls.clear();
  app->SetPaused(true);
  // Setting the state it already has must send nothing; the same goes for the second NotifyQuit.
  app->SetPaused(true);
  app->SetPaused(false);
  app->NotifyQuit();
  app->NotifyQuit();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p:Pause", "p:Resume", "p:Quit"}));
}

TEST_F(LifecycleTest, ScheduledCallsByNameOnceRepeatingAndCancelled) {
  Probe* p = SceneObject::Create("o")->AddComponent<Probe>();
  Step();  // past Start
  g_calls.clear();
  p->Invoke("Ping", 0.5f);
  EXPECT_TRUE(p->IsInvoking("Ping"));
  // Stops just short of the 0.5 s delay. The two frames after it bring the time to about 0.52 s,
  // past the due moment.
  StepSeconds(0.49);
  EXPECT_TRUE(g_calls.empty());
  Step(2);
  EXPECT_EQ(g_calls.size(), 1u);
  EXPECT_FALSE(p->IsInvoking("Ping"));

  g_calls.clear();
  p->InvokeRepeating("Ping", 0, 0.25f);
  // The extra 0.01 s keeps the call due at 1.0 s inside the run.
  StepSeconds(1.01);
  EXPECT_EQ(g_calls.size(), 5u);  // at 0, .25, .5, .75, 1.0
  p->CancelInvoke("Ping");
  StepSeconds(1);
  EXPECT_EQ(g_calls.size(), 5u);

  LogCapture log(LogLevel::Warning);
  // The name is accepted here; the warning is looked for after the step in which the call falls
  // due.
  p->Invoke("Nope", 0);
  Step();
  EXPECT_TRUE(log.Contains("Trying to Invoke method: Nope couldn't be called."));
}

TEST_F(LifecycleTest, ScheduledCallsStopInGameTimeWhenTimeScaleIsZero) {
  Probe* p = SceneObject::Create("o")->AddComponent<Probe>();
  Step();  // past Start
  g_calls.clear();
  p->Invoke("Ping", 0.1f);
  Time::SetTimeScale(0);
  // A whole second of frames passes, ten times the delay, but no game time does, so the call stays
  // pending until the scale is restored.
  StepSeconds(1);
  EXPECT_TRUE(g_calls.empty());
  Time::SetTimeScale(1);
  StepSeconds(0.2);
  EXPECT_EQ(g_calls.size(), 1u);
}

// --- scenes ---

class SceneTest : public LifecycleTest {};

TEST_F(SceneTest, SingleLoadReplacesAllButKeptObjects) {
  auto& scenes = app->scenes();
  // Filled by the builder of "A", so both read empty until that scene is really built.
  Ref<SceneObject> kept, plain;
  scenes.Register("A", [&] {
    kept = SceneObject::Create("kept");
    DontDestroyOnLoad(kept.Get());
    plain = SceneObject::Create("plain");
  });
  scenes.Register("B", [] { SceneObject::Create("b"); });
  std::vector<std::string> loaded;
  scenes.sceneLoaded.Add([&](const Scene& s, LoadSceneMode) { loaded.push_back(s.name); });
  scenes.LoadScene("A");
  EXPECT_FALSE(kept) << "a load waits for the end of the frame";
  Step();
  ASSERT_TRUE(kept && plain);
  EXPECT_EQ(scenes.GetActiveScene().name, "A");
  scenes.LoadScene("B");
  Step();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(plain);
  EXPECT_EQ(scenes.GetActiveScene().name, "B");
  EXPECT_EQ(loaded, (std::vector<std::string>{"A", "B"}));
}

TEST_F(SceneTest, AdditiveAsyncLoadReportsProgressThenAddsTheScene) {
  auto& scenes = app->scenes();
  scenes.Register("Loading", [] { SceneObject::Create("loading"); });
  scenes.Register("Data", [] { SceneObject::Create("data"); });
  scenes.LoadScene("Loading");
  Step();
  auto op = scenes.LoadSceneAsync("Data", LoadSceneMode::Additive);
  // Lower than any progress, so the first comparison passes even at 0.
  float last = -1;
  int frames = 0;
  // The limit of 100 keeps a load that never finishes from hanging the test.
  while (!op->isDone() && frames < 100) {
    EXPECT_GE(op->progress(), last);
    last = op->progress();
    Step();
    ++frames;
  }
  EXPECT_EQ(frames, SceneManager::kAsyncLoadFrames);
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(scenes.loadedScenes().size(), 2u);
  EXPECT_EQ(scenes.GetActiveScene().name, "Loading") << "an additive scene does not become active";
  // One object from each scene: an additive load removes nothing.
  EXPECT_EQ(app->world().ObjectCount(), 2u);
}

TEST_F(SceneTest, ABuilderMayRegisterScenesWhileItRuns) {
  auto& scenes = app->scenes();
  const std::string rootName = "root of " + std::to_string(scenes.loadedScenes().size());
  // Small captures live inside the registered builder itself.
  const std::string* name = &rootName;
  scenes.Register("Growing", [&scenes, name] {
    // The builder adds 64 scenes and then replaces its own entry while it is still running. Its
    // captured name is read after that, so the manager has to keep the running builder alive until
    // it returns.
    for (int i = 0; i < 64; ++i) scenes.Register("Extra" + std::to_string(i), [] {});
    scenes.Register("Growing", [] {});
    SceneObject::Create(*name);
  });
  scenes.LoadScene("Growing");
  Step();
  std::vector<SceneObject*> roots;
  app->world().GetRoots(roots);
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_EQ(roots[0]->name(), rootName);
}

TEST_F(SceneTest, UnknownSceneIsReportedAndNothingHappens) {
  LogCapture log(LogLevel::Error);
  app->scenes().LoadScene("Nowhere");
  Step();
  EXPECT_TRUE(log.ContainsSubstring("Nowhere"));
  // No scene was loaded before, so after the refused load there is still no valid active one.
  EXPECT_FALSE(app->scenes().GetActiveScene().IsValid());
}

}  // namespace
}  // namespace Tavrin::Engine
