/*
 * Acts as the player towards the simulated network: it registers as presenter when made, and its
 * actions look up the current simulated network anew, giving false when there is none.
 */
#include "engine/ads/HeadlessAdPresenter.h"

#include "engine/ads/SimulatedAdNetwork.h"

namespace Tavrin::Engine::Ads {

HeadlessAdPresenter::HeadlessAdPresenter() {
  if (auto* network = SimulatedAdNetwork::Current()) network->SetPresenter(this);
}

HeadlessAdPresenter::~HeadlessAdPresenter() {
  if (auto* network = SimulatedAdNetwork::Current()) network->RemovePresenter(this);
}

bool HeadlessAdPresenter::WatchToEnd() {
  auto* network = SimulatedAdNetwork::Current();
  if (!network || !network->showing()) return false;
  // Comes before CloseAd, which would refuse an interstitial still counting down; for a rewarded
  // ad it also queues the reward.
  network->FinishCountdown();
  return network->CloseAd();
}

bool HeadlessAdPresenter::CloseNow() {
  auto* network = SimulatedAdNetwork::Current();
  return network && network->CloseAd();
}

bool HeadlessAdPresenter::Accept() {
  auto* network = SimulatedAdNetwork::Current();
  return network && network->AnswerForm(true);
}

bool HeadlessAdPresenter::Decline() {
  auto* network = SimulatedAdNetwork::Current();
  return network && network->AnswerForm(false);
}

}  // namespace Tavrin::Engine::Ads
