/*
 * Rations interstitials by counting requests; the count restarts only when one is granted.
 */
#include "ads/AdsController.h"

namespace Tavrin {

bool AdsController::CanShowInterAds() {
  ++m_interRequests;
  if (!config || !config->showInterstitials || m_interRequests < config->interstitialAdShowRate) return false;
  m_interRequests = 0;
  return true;
}

}  // namespace Tavrin
