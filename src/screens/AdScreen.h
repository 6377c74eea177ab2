#pragma once
// What the player sees of the simulated ad network: its full-screen test ad
// and its consent forms, over everything (the screen fader included). A kept
// single instance that presents for the network current when it wakes; it
// holds no ad, only reads the network's state each frame.
//
// The test ad says it is a test ad and its format. Rewarded kinds count
// "Reward in N" down and say that closing before the end earns nothing; their
// close button works from the start, and closing early simply closes.
// Interstitial and app-open ads count "Close in N" down, then show their close
// button and say they are ready to close. A form has a short text and Accept / Decline; either answer dismisses it.
#include <string>

#include "engine/ads/AdPresenter.h"
#include "engine/core/SceneObject.h"
#include "foundation/Singleton.h"

namespace Tavrin::Engine {
class Button;
class Text;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class AdScreen : public Singleton<AdScreen>, public Engine::Ads::AdPresenter {
 public:
  static constexpr const char* kNoRewardNote = "Closing now earns no reward";
  static constexpr const char* kRewardEarned = "Reward earned!";
  static constexpr const char* kReadyToClose = "Ready to close";

  // Built by the prefab: the full-screen cover that takes the pointer, with
  // the ad's panel and the form's panel in it.
  Engine::Ref<Engine::SceneObject> cover;
  Engine::Ref<Engine::SceneObject> adPanel;
  Engine::Ref<Engine::SceneObject> formPanel;
  Engine::Ref<Engine::Text> adFormat;
  Engine::Ref<Engine::Text> countdown;
  Engine::Ref<Engine::Text> note;
  Engine::Ref<Engine::Button> closeButton;
  Engine::Ref<Engine::Text> formTitle;
  Engine::Ref<Engine::Text> formBody;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void PresentAd(const Engine::Ads::AdShowing& ad) override;
  void PresentForm(Engine::Ads::AdForm form) override;
  void Dismiss() override;

  // The buttons' answers.
  void OnCloseClick();
  void OnAcceptClick();
  void OnDeclineClick();

  // What the panel says of an ad in that state.
  static std::string FormatName(Engine::Ads::FullScreenFormat format);
  static std::string CountdownText(const Engine::Ads::AdShowing& ad);

 private:
  void Refresh(const Engine::Ads::AdShowing& ad);
};

}  // namespace Tavrin::Plumeward
