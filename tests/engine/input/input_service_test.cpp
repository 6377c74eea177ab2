/*
 * Drives an InputService from a ScriptedInputBackend and reads the result back through the static
 * Input functions, one application frame at a time. A test writes presses, moves and releases into
 * the script, separated by EndFrame or Idle, and each stepped frame consumes one scripted frame.
 * The service has to exist before the step that is to deliver input, and Input reads as unpressed
 * again once it is destroyed. The parameterized cases compare the whole pointer state frame by
 * frame; the other tests cover the back key, button numbers, frame counts and engine callbacks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInputBackend.h"
#include "support/EngineFixture.h"

namespace Tavrin::Engine {
namespace {

using Testing::EngineTest;

// down and up are edges that last one frame, held is the state at its end. A press and release
// within one frame therefore gives down and up with held false.
struct PointerFrame {
  bool down, held, up;
  std::optional<Vec2> position;  // unchecked when absent

  friend std::ostream& operator<<(std::ostream& os, const PointerFrame& f) {
    os << "down=" << f.down << " held=" << f.held << " up=" << f.up;
    // Reading an empty optional is undefined, so the position is printed only when there is one.
    if (f.position) os << " at (" << f.position->x << ", " << f.position->y << ")";
    return os;
  }
};

// Fills in position on every call, which is what lets Matches read seen.position without a check.
PointerFrame Observed() {
  Vec3 p = Input::mousePosition();
  return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0), p.XY()};
}

// The two arguments are not interchangeable: want may leave its position out, while seen has to
// have one.
bool Matches(const PointerFrame& seen, const PointerFrame& want) {
  return seen.down == want.down && seen.held == want.held && seen.up == want.up &&
         (!want.position || *want.position == *seen.position);
}

class InputServiceTest : public EngineTest {
 protected:
  // As a fixture member it outlives the InputService that a test body creates as a local and hands
  // it to.
  ScriptedInputBackend script;
};

TEST_F(InputServiceTest, WithoutAServiceNothingIsPressed) {
  Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_EQ(Input::mousePosition(), Vec3{});
}

struct ScriptCase {
  const char* name;
  // The cases are generic lambdas; storing them here fixes their auto& to ScriptedInputBackend&.
  std::function<void(ScriptedInputBackend&)> write;
  std::vector<PointerFrame> frames;  // what each following frame sees
};

class PointerScripts : public InputServiceTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(PointerScripts, FramesSeeTheScriptedPointer) {
  InputService input(*app, script);
  // The whole script is written before the first Step, so frames[0] is what the first step
  // delivers and each later entry needs one more.
  GetParam().write(script);
  const auto& frames = GetParam().frames;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    Step();
    PointerFrame seen = Observed();
    EXPECT_TRUE(Matches(seen, frames[i])) << "frame " << i << ": saw " << seen << ", wanted " << frames[i];
  }
}

const Vec2 kA{100, 200}, kB{300, 250}, kC{540, 960};

// In PressDragRelease, the press is frame 0, Idle(1) adds frame 1 with the button still held at
// kA, the moves make frames 2 and 3, and the release is frame 4. Frame 5 has no script left: the
// edges clear and the position stays at kC. When several things happen in one frame, the last
// position counts, so a press at kA released at kB reports kB. A release followed by a new press
// sets all three flags.
INSTANTIATE_TEST_SUITE_P(
    Input, PointerScripts,
    ::testing::Values(
        ScriptCase{"PressDragRelease",
                   [](auto& s) { s.PressAt(kA).EndFrame().Idle(1).MoveTo(kB).EndFrame().MoveTo(kC).EndFrame().Release(); },
                   {{true, true, false, kA},
                    {false, true, false, kA},
                    {false, true, false, kB},
                    {false, true, false, kC},
                    {false, false, true, kC},
                    {false, false, false, kC}}},
        ScriptCase{"PressAndReleaseInOneFrame",
                   [](auto& s) { s.PressAt(kA).Release(); },
                   {{true, false, true, kA}, {false, false, false, kA}}},
        ScriptCase{"PressMoveReleaseInOneFrameEndsWhereItWasReleased",
                   [](auto& s) { s.PressAt(kA).MoveTo(kB).Release(); },
                   {{true, false, true, kB}}},
        ScriptCase{"ReleaseAndPressAgainInOneFrame",
                   [](auto& s) { s.PressAt(kA).EndFrame().Release().PressAt(kB); },
                   {{true, true, false, kA}, {true, true, true, kB}, {false, true, false, kB}}},
        ScriptCase{"HoverMovesWithoutPressing",
                   [](auto& s) { s.MoveTo(kB).EndFrame().MoveTo(kC); },
                   {{false, false, false, kB}, {false, false, false, kC}}},
        ScriptCase{"ReleaseWithoutPressIsIgnored",
                   [](auto& s) { s.MoveTo(kA).Release(); },
                   {{false, false, false, kA}}},
        ScriptCase{"SecondPressWhileHeldIsNotANewPress",
                   [](auto& s) { s.PressAt(kA).EndFrame().PressAt(kB).EndFrame().Release(); },
                   {{true, true, false, kA}, {false, true, false, kB}, {false, false, true, kB}}},
        ScriptCase{"EmptyFramesBetweenPressAndRelease",
                   [](auto& s) { s.PressAt(kA).EndFrame().EndFrame().EndFrame().Release(); },
                   {{true, true, false}, {false, true, false}, {false, true, false}, {false, false, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputServiceTest, BackKeyIsDownForOneFrameAndLeavesThePointerAlone) {
  InputService input(*app, script);
  // Three frames: the press, the back key while the pointer is held, then the release with two
  // back presses. The last one is delivered without a closing EndFrame.
  script.PressAt(kA).EndFrame().PressBack().EndFrame().Release().PressBack().PressBack();
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));  // twice in one frame reads as once
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputServiceTest, OnlyButtonZeroIsThePointer) {
  InputService input(*app, script);
  script.PressAt(kA);
  Step();
  // -1 stands for an index below the range; it has to read as unpressed even while button 0 is
  // down.
  for (int button : {1, 2, -1}) {
    EXPECT_FALSE(Input::GetMouseButtonDown(button)) << button;
    EXPECT_FALSE(Input::GetMouseButton(button)) << button;
  }
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(InputServiceTest, ScriptedFramesAreDeliveredOnePerFrame) {
  InputService input(*app, script);
  script.PressAt(kA).EndFrame().Idle(2).MoveTo(kB);
  // The press takes one frame, Idle(2) two more, and the still open frame with the move counts
  // too: 1 + 2 + 1 = 4.
  EXPECT_EQ(script.pendingFrames(), 4u);
  Step(3);
  EXPECT_EQ(script.pendingFrames(), 1u);
  EXPECT_EQ(Input::mousePosition(), Vec3(kA));
  Step();
  EXPECT_EQ(script.pendingFrames(), 0u);
  EXPECT_EQ(Input::mousePosition(), Vec3(kB));
  // Writing after everything was delivered starts a fresh frame.
  script.Release();
  Step();
  // The press from the first frame was never released, so this late release still produces an up
  // edge.
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

// Records whether each callback of a frame saw the press.
class PointerProbe : public Component {
 public:
  void FixedUpdate() override { fixed = Input::GetMouseButtonDown(0); }
  void Update() override { update = Input::GetMouseButtonDown(0); }
  void LateUpdate() override { late = Input::GetMouseButtonDown(0); }
  // Each callback overwrites its flag instead of collecting into it, so after a Step the flags
  // describe that frame alone.
  bool fixed = false, update = false, late = false;
};

TEST_F(InputServiceTest, APressIsSeenByEveryCallbackOfTheNextFrameOnly) {
  InputService input(*app, script);
  auto* probe = SceneObject::Create("probe")->AddComponent<PointerProbe>();
  // A frame as long as one fixed step gives FixedUpdate its turn in the same frame as Update and
  // LateUpdate.
  constexpr float kOneFixedStep = Time::kFixedDeltaTime;
  Step(1, kOneFixedStep);
  script.PressAt(kA);
  EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "visible before the frame's input step";
  Step(1, kOneFixedStep);
  EXPECT_TRUE(probe->fixed);
  EXPECT_TRUE(probe->update);
  EXPECT_TRUE(probe->late);
  Step(1, kOneFixedStep);
  EXPECT_FALSE(probe->fixed || probe->update || probe->late);
  // Only the edge is gone after a frame; without a release the button stays held.
  EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputServiceTest, InputGoesQuietWhenTheServiceGoes) {
  {
    // The inner scope ends the service while app and script live on.
    InputService input(*app, script);
    script.PressAt(kA);
    Step();
    // An ASSERT, because without a press seen here the checks after the scope would pass without
    // showing anything.
    ASSERT_TRUE(Input::GetMouseButton(0));
  }
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vec3{});
  Step();  // the application no longer calls the service
}

}  // namespace
}  // namespace Tavrin::Engine
