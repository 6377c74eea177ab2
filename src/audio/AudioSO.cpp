/*
 * Checks that the audio asset names a clip for every event and lists at least one for level and
 * menu music.
 */
#include "audio/AudioSO.h"

namespace Tavrin::Plumeward {
namespace {

void CheckClips(const AssetCheck& check, std::string_view field, const std::vector<std::string>& clips) {
  check.AtLeastOne(field, clips.size(), "clip");
  // Each entry is checked by index, so a blank second name is reported against element 1 of its
  // list.
  for (size_t i = 0; i < clips.size(); ++i) check.Field(field).Element(i).NotEmpty("", clips[i]);
}

}  // namespace

void AudioSO::Validate(const AssetCheck& check) const {
  check.NotEmpty("gameOver", gameOver);
  check.NotEmpty("levelCompleted", levelCompleted);
  check.NotEmpty("upgradeSuccess", upgradeSuccess);
  check.NotEmpty("buySuccess", buySuccess);
  check.NotEmpty("buyBooster", buyBooster);
  check.NotEmpty("gunUnlocked", gunUnlocked);
  check.NotEmpty("reward", reward);
  check.NotEmpty("btnClick", btnClick);
  CheckClips(check, "bgms", bgms);
  CheckClips(check, "menus", menus);
}

}  // namespace Tavrin::Plumeward
