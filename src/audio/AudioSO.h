#pragma once
// The clips the audio player plays on game events, by clip name.
#include <string>
#include <string_view>
#include <vector>

#include "data/assets/AssetCheck.h"

namespace Tavrin::Plumeward {

class AudioSO {
 public:
  static constexpr std::string_view kFileName = "audio.json";

  std::string gameOver;
  std::string levelCompleted;
  std::string upgradeSuccess;
  std::string buySuccess;
  std::string buyBooster;
  std::string gunUnlocked;
  std::string reward;
  std::string btnClick;
  std::vector<std::string> bgms;   // level music, one drawn per level
  std::vector<std::string> menus;  // menu music

  template <class V>
  void Visit(V& v) {
    v("gameOver", gameOver);
    v("levelCompleted", levelCompleted);
    v("upgradeSuccess", upgradeSuccess);
    v("buySuccess", buySuccess);
    v("buyBooster", buyBooster);
    v("gunUnlocked", gunUnlocked);
    v("reward", reward);
    v("btnClick", btnClick);
    v("bgms", bgms);
    v("menus", menus);
  }
  void Validate(const AssetCheck& check) const;
};

}  // namespace Tavrin::Plumeward
