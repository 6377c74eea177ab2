/*
 * Checks that SpriteOrder, which is kept from one frame to the next, sorts each frame's keys just
 * as std::sort does. The fixture holds a fixed list of renderers, a live list whose order may
 * change, and one key value per renderer. The tests alter these between calls of
 * SortsLikeAFullSort, each of which plays one frame. Since the same SpriteOrder serves a whole
 * test, the order of those calls matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/render/RenderFixture.h"
#include "engine/render/SpriteOrder.h"

namespace Tavrin::Engine {
namespace {

// Frame after frame of keys for a live list of renderers: whatever moved
// between two frames, the order is the plain sort's.
class SortFromLastFrameTest : public Testing::RenderTest {
 public:  // the cases below change the keys and the list
  void SetUp() override {
    RenderTest::SetUp();
    for (int i = 0; i < 40; ++i) renderers.push_back(MakeSprite("s", {}, PlainSprite(1, 1), Color::White()));
    live = renderers;
    // Gaps of ten leave room to move a key between two others.
    for (size_t i = 0; i < live.size(); ++i) value.push_back(static_cast<uint64_t>(i) * 10);
  }
  // Keys of every live renderer but those `skip` leaves out, sorted.
  ::testing::AssertionResult SortsLikeAFullSort(const std::function<bool(size_t)>& skip = {}) {
    std::vector<SpriteOrder::Key> keys;
    for (size_t i = 0; i < live.size(); ++i) {
      if (skip && skip(i)) continue;
      // The live list gets shuffled, so a renderer is known by its place in the fixed list and its
      // value is looked up there.
      const auto owner = static_cast<size_t>(std::find(renderers.begin(), renderers.end(), live[i]) - renderers.begin());
      // The shortened value can tie while the full one differs: 0 and 7 both shift to 0, and the
      // second field must decide.
      keys.push_back({value[owner] >> 3, value[owner], static_cast<uint32_t>(owner), static_cast<uint32_t>(i)});
    }
    // Copied before Sort rearranges the keys.
    std::vector<SpriteOrder::Key> expected = keys;
    std::sort(expected.begin(), expected.end());
    order.Sort(keys, live);
    for (size_t i = 0; i < keys.size(); ++i)
      if (keys[i].quad != expected[i].quad || keys[i].live != expected[i].live)
        return ::testing::AssertionFailure() << "place " << i << " holds renderer " << keys[i].quad << ", should hold "
                                             << expected[i].quad;
    return ::testing::AssertionSuccess();
  }

  std::vector<SpriteRenderer*> renderers, live;
  std::vector<uint64_t> value;  // each renderer's key
  SpriteOrder order;
};

TEST_F(SortFromLastFrameTest, EveryChangeBetweenFramesEndsInThePlainSortsOrder) {
  struct Change {
    const char* what;
    std::function<void(SortFromLastFrameTest&)> apply;
  };
  // The changes build on one another. The run that rises turns 50 into 255, which lands between
  // 250 and 260, so it has to be merged among other keys.
  const Change changes[] = {
      {"nothing", [](SortFromLastFrameTest&) {}},
      {"one goes far up", [](SortFromLastFrameTest& t) { t.value[3] = 1000; }},
      {"one goes far down", [](SortFromLastFrameTest& t) { t.value[30] = 1; }},
      {"two swap places", [](SortFromLastFrameTest& t) { std::swap(t.value[10], t.value[11]); }},
      {"a run goes up together", [](SortFromLastFrameTest& t) { for (size_t i = 5; i < 9; ++i) t.value[i] += 205; }},
      {"all reversed", [](SortFromLastFrameTest& t) { for (uint64_t& v : t.value) v = 100000 - v; }},
      {"one leaves the live list", [](SortFromLastFrameTest& t) {
         // The last renderer fills the gap, so one leaves and another changes its live place in
         // the same frame.
         t.live[4] = t.live.back();
         t.live.pop_back();
       }},
      {"it comes back at the end", [](SortFromLastFrameTest& t) { t.live.push_back(t.renderers[4]); }},
      {"the list is shuffled", [](SortFromLastFrameTest& t) { std::reverse(t.live.begin(), t.live.end()); }},
      {"keys interleave anew", [](SortFromLastFrameTest& t) {
         for (size_t i = 0; i < t.value.size(); ++i) t.value[i] = (i % 7) * 1000 + i;
       }},
  };
  ASSERT_TRUE(SortsLikeAFullSort());
  for (const Change& c : changes) {
    c.apply(*this);
    EXPECT_TRUE(SortsLikeAFullSort()) << c.what;
    // Unchanged keys again, to show that the order kept from the changed frame is itself sound.
    EXPECT_TRUE(SortsLikeAFullSort()) << c.what << ", the frame after";
  }
}

TEST_F(SortFromLastFrameTest, SpritesNotDrawnForAFrameComeBackInTheirPlace) {
  ASSERT_TRUE(SortsLikeAFullSort());
  EXPECT_TRUE(SortsLikeAFullSort([](size_t i) { return i % 3 == 0; })) << "culled";
  // Renderer 9 was among those left out. Its key falls from 90 to 5 before it returns, so its
  // former place would be wrong.
  value[9] = 5;
  EXPECT_TRUE(SortsLikeAFullSort()) << "back on screen";
  // An empty frame must not spoil the sort of the full one after it.
  EXPECT_TRUE(SortsLikeAFullSort([](size_t) { return true; })) << "none drawn";
  EXPECT_TRUE(SortsLikeAFullSort()) << "all back";
}

}  // namespace
}  // namespace Tavrin::Engine
