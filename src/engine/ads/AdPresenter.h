#pragma once
// What the player sees of the simulated network: its full-screen test ads and
// its consent forms. The network tells its presenter when one comes up and when
// it is over; the player's answers go back through the network (CloseAd,
// AnswerForm). The engine knows no look: the game draws its own presenter, and
// tests drive HeadlessAdPresenter.
//
// While something is presented it is drawn on top of everything; the network
// has taken the input from game code meanwhile, and the presenter's own
// full-screen blocker keeps the pointer from UI underneath.
#include <string>

#include "engine/ads/AdNetwork.h"

namespace Tavrin::Engine::Ads {

enum class AdForm { Consent, PrivacyOptions };

// The full-screen ad on screen, as the presenter draws it each frame.
struct AdShowing {
  FullScreenFormat format = FullScreenFormat::Interstitial;
  std::string unitId;
  bool rewarded = false;
  // Rewarded kinds: seconds still to watch for the reward. Others: seconds
  // until the close button appears. 0 once reached.
  float secondsLeft = 0;
  bool closeAllowed = false;
  bool rewardEarned = false;
};

class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  // A full-screen ad comes up; it stays until Dismiss().
  virtual void PresentAd(const AdShowing& ad) = 0;
  // A form comes up; it stays until Dismiss().
  virtual void PresentForm(AdForm form) = 0;
  // The ad or form presented is over (answered, closed, or its ad destroyed).
  virtual void Dismiss() = 0;
};

}  // namespace Tavrin::Engine::Ads
