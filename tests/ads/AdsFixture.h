#pragma once
// The units and the controller over the scripted network, with the log captured.
#include <memory>
#include <string>
#include <vector>

#include "ads/AdConfig.h"
#include "ads/ScriptedAdNetwork.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "support/EngineFixture.h"

namespace Tavrin::Testing {

// Ids as an author might leave them, with white space around.
inline std::shared_ptr<AdmobConfig> PaddedConfig(int rate = 2) {
  auto config = std::make_shared<AdmobConfig>();
  config->interstitialAdShowRate = rate;
  config->androidIds.appId = "app";
  config->androidIds.bannerAdId = " banner-unit ";
  config->androidIds.interstitialAdId = "\tinter-unit ";
  config->androidIds.rewardedAdId = " rewarded-unit\n";
  config->androidIds.openAdId = "  open-unit";
  config->androidIds.rewardedInterstitialAdId = "rewarded-inter-unit  ";
  config->bannerPosition = AdPosition::TopRight;
  config->testDeviceIds = {"SIMULATOR", "test-phone"};
  return config;
}

class ScriptedAdsTest : public EngineTest {
 public:
  template <class T>
  static T* Make(const std::string& name) {
    return Engine::SceneObject::Create(name)->AddComponent<T>();
  }

 protected:
  void SetUp() override {
    EngineTest::SetUp();
    network = std::make_unique<ScriptedAdNetwork>();
    ASSERT_EQ(Engine::Ads::AdNetwork::Current(), network.get());
  }
  void TearDown() override {
    EngineTest::TearDown();
    network.reset();
  }
  // The lines written since the last call, as "level: text".
  std::vector<std::string> NewLines() {
    std::vector<std::string> out;
    for (const auto& line : log.Lines())
      out.push_back(std::string(Engine::LogLevelName(line.level)) + ": " + line.text);
    log.Clear();
    return out;
  }

  std::unique_ptr<ScriptedAdNetwork> network;
  Engine::LogCapture log;
};

}  // namespace Tavrin::Testing
