#pragma once
// A presenter with nothing to draw: tests play the player through it. It
// presents for the network current when it was made and removes itself when
// it goes; its actions go to the current simulated network.
#include <optional>

#include "engine/ads/AdPresenter.h"

namespace Tavrin::Engine::Ads {

class HeadlessAdPresenter final : public AdPresenter {
 public:
  HeadlessAdPresenter();
  ~HeadlessAdPresenter() override;
  HeadlessAdPresenter(const HeadlessAdPresenter&) = delete;
  HeadlessAdPresenter& operator=(const HeadlessAdPresenter&) = delete;

  void PresentAd(const AdShowing& ad) override { m_ad = ad.format; }
  void PresentForm(AdForm form) override { m_form = form; }
  void Dismiss() override {
    m_ad.reset();
    m_form.reset();
  }

  std::optional<FullScreenFormat> adOnScreen() const { return m_ad; }
  std::optional<AdForm> formOnScreen() const { return m_form; }

  // The player's actions; each is false when there is nothing to act on.
  // Watches the ad on screen to its end, then closes it.
  bool WatchToEnd();
  // Closes the ad on screen at once: a rewarded one earns nothing; an
  // interstitial cannot be closed before its close button has come.
  bool CloseNow();
  bool Accept();
  bool Decline();

 private:
  std::optional<FullScreenFormat> m_ad;
  std::optional<AdForm> m_form;
};

}  // namespace Tavrin::Engine::Ads
