/*
 * Measures the clips made by MakeGameSounds against the names used in the game data and against
 * limits on loudness, edges and length. The catalogue and the clips are made once for the whole
 * suite and shared by its tests, which only read them. Name sets gathered from the catalogue and
 * from EffectSound decide which limits apply to which clip. A last test, on a different fixture,
 * looks at the player present after the game's start-up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "audio/AudioController.h"
#include "audio/GameSounds.h"
#include "content/EffectPrefabs.h"
#include "data/GameCatalogue.h"
#include "data/assets/AssetFile.h"
#include "support/GameScenesFixture.h"

namespace Tavrin::Plumeward {
namespace {

// A sample this close to zero joins silence, or the clip's own start, unheard.
constexpr float kEdge = 1e-3f;

struct Level {
  float peak = 0;
  float rms = 0;
};

// Peak is the largest absolute sample, rms the root of the mean square: samples 0.6 and -0.8 give
// a peak of 0.8 and an rms of about 0.71. The clip must not be empty, as the sum is divided by its
// sample count.
Level Measure(const Engine::AudioClip& clip) {
  Level level;
  double sum = 0;
  for (float v : clip.floatSamples()) {
    level.peak = std::max(level.peak, std::fabs(v));
    sum += double(v) * v;
  }
  level.rms = float(std::sqrt(sum / double(clip.floatSamples().size())));
  return level;
}

class GameSoundsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    // Ownership leaves the smart pointer here, so TearDownTestSuite has to delete the catalogue.
    // On failure the pointer is null and the loader's message is printed.
    catalogue = GameCatalogue::Load(AssetDataDirectory(), error).release();
    ASSERT_NE(catalogue, nullptr) << error;
    for (Engine::ClipPtr& clip : MakeGameSounds()) {
      ASSERT_NE(clip, nullptr);
      // The name is read while the pointer still holds the clip, because std::move is only a cast
      // and the assignment runs last. Two clips of the same name would leave just the later one.
      clips[clip->name()] = std::move(clip);
    }
  }
  static void TearDownTestSuite() {
    delete catalogue;
    catalogue = nullptr;
    clips.clear();
  }

  static std::set<std::string> MusicNames() {
    const AudioSO& audio = catalogue->audio;
    std::set<std::string> names(audio.bgms.begin(), audio.bgms.end());
    names.insert(audio.menus.begin(), audio.menus.end());
    return names;
  }
  // Being a set, it lists a sound once even when several skills trigger the same one.
  static std::set<std::string> EffectNames() {
    const AudioSO& a = catalogue->audio;
    std::set<std::string> names{a.gameOver, a.levelCompleted, a.upgradeSuccess, a.buySuccess,
                                a.buyBooster, a.gunUnlocked, a.reward, a.btnClick};
    for (const auto& skill : catalogue->collectedSkills.skills) names.insert(skill.skillStat.triggerSoundFx);
    for (const auto& rain : catalogue->collectedSkills.rainOfBullets) names.insert(rain.skillStat.triggerSoundFx);
    return names;
  }
  static std::set<std::string> EffectPrefabSounds() { return {EffectSound::kAll.begin(), EffectSound::kAll.end()}; }

  static inline GameCatalogue* catalogue = nullptr;
  static inline std::map<std::string, Engine::ClipPtr> clips;
};

TEST_F(GameSoundsTest, EveryClipTheDataOrAnEffectNamesIsMadeAndNoOther) {
  std::set<std::string> named = MusicNames();
  named.merge(EffectNames());
  named.merge(EffectPrefabSounds());
  std::set<std::string> made;
  for (const auto& [name, clip] : clips) made.insert(name);
  // Equality works both ways: it fails for a name without a clip, and for a clip that nothing
  // names.
  EXPECT_EQ(made, named);
}

TEST_F(GameSoundsTest, EveryClipSoundsUnclippedAndStartsAndEndsAtSilence) {
  for (const auto& [name, clip] : clips) {
    const Level level = Measure(*clip);
    // An rms floor rather than a peak, so that a single stray sample in an otherwise empty clip
    // does not count as sound.
    EXPECT_GT(level.rms, 0.01f) << name << " is silent";
    EXPECT_LT(level.peak, 1.0f) << name << " clips";
    const auto samples = clip->floatSamples();
    EXPECT_LT(std::fabs(samples.front()), kEdge) << name << " clicks at its start";
    EXPECT_LT(std::fabs(samples.back()), kEdge) << name << " clicks at its end";
  }
}

// Effects peak well below full scale and near each other; the music stays
// lower, so effects over it never reach the top.
TEST_F(GameSoundsTest, EffectsSitWellBelowFullScaleAndTheMusicBelowThem) {
  for (const std::string& name : EffectNames()) {
    // A name without a clip makes at() throw, which fails the test instead of skipping the name.
    const float peak = Measure(*clips.at(name)).peak;
    EXPECT_LT(peak, 0.8f) << name;
    EXPECT_GT(peak, 0.25f) << name << " is too quiet beside the others";
  }
  for (const std::string& name : MusicNames()) {
    EXPECT_LT(Measure(*clips.at(name)).peak, 0.5f) << name;
    // The peak limit alone would allow a dense piece that is loud throughout, so the average level
    // is bounded too.
    EXPECT_LT(Measure(*clips.at(name)).rms, 0.15f) << name;
  }
}

// The combat effects' sounds are heard many at once: lower than the other
// effects, and short, so a crowd of them gives way quickly to the next.
TEST_F(GameSoundsTest, CombatEffectsAreShortAndSitBelowTheOtherEffects) {
  for (const std::string& name : EffectPrefabSounds()) {
    const Engine::AudioClip& clip = *clips.at(name);
    EXPECT_LT(Measure(clip).peak, 0.5f) << name;
    // The floor keeps the lower ceiling from being met by a clip too faint to notice; together
    // they leave a band from 0.08 to 0.5.
    EXPECT_GT(Measure(clip).peak, 0.08f) << name << " is lost under the music";
    EXPECT_LE(clip.length(), 1.0f) << name;
  }
}

TEST_F(GameSoundsTest, MusicLoopsAreAFewSecondsLong) {
  for (const std::string& name : MusicNames()) {
    EXPECT_GE(clips.at(name)->length(), 4.0f) << name;
    EXPECT_LE(clips.at(name)->length(), 8.0f) << name;
  }
}

using GameStartUpTest = Testing::GameScenesTest;

TEST_F(GameStartUpTest, TheKeptAudioPlayerAnswersEventsAndHoldsTheClipsOfTheData) {
  AudioBase* player = AudioBase::Ins();
  // The cast yields null for a missing player as well as for one of another type, so this covers
  // both before the player is used.
  ASSERT_NE(dynamic_cast<AudioController*>(player), nullptr);
  const AudioSO& audio = catalogue->audio;
  // Takes one name from each group of the data; front() needs both music lists to hold at least
  // one entry.
  for (const std::string& name : {audio.btnClick, audio.levelCompleted, audio.bgms.front(), audio.menus.front()})
    EXPECT_NE(player->Clip(name), nullptr) << name;
}

}  // namespace
}  // namespace Tavrin::Plumeward
