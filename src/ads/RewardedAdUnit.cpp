/*
 * Plays a rewarded ad and turns the earned-reward callback into one event, and keeps a next ad on
 * the way. Present numbers the view and hands that number to OnEarned, which compares it with the
 * last paid one. The load callbacks share m_retry and m_retryDelay, so one retry at most is
 * waiting.
 */
#include "ads/RewardedAdUnit.h"

#include <algorithm>

#include "ads/AdsController.h"

namespace Tavrin {

using namespace Engine::Ads;

void RewardedAdUnit::UseRewardEventOf(AdsController* controller) { m_rewardTarget = controller; }

void RewardedAdUnit::Present(FullScreenAd& ad) {
  // Counting starts at 1, so the first view can't match the initial m_paidView of 0.
  const unsigned view = ++m_view;
  ad.Show(Engine::Handler<Reward>::From([this, view](const Reward&) { OnEarned(view); }).BoundTo(this));
}

void RewardedAdUnit::OnEarned(unsigned view) {
  // A second callback for the same view raises nothing.
  if (view == m_paidView) return;
  m_paidView = view;
  if (AdsController* controller = m_rewardTarget.Get())
    controller->OnUserReward.Invoke();
  else
    OnUserReward.Invoke();
}

void RewardedAdUnit::OnAdLoaded() {
  StopRoutine(m_retry);
  m_retryDelay = kFirstRetryDelay;
}

void RewardedAdUnit::OnLoadFailed() {
  // An inactive unit starts no retry and keeps its delay.
  if (!isActiveAndEnabled()) return;
  StopRoutine(m_retry);
  m_retry = StartRoutine(RetryLoad(m_retryDelay));
  // Doubled after the routine took its value: the waits run 2, 4, 8, and from 64 on stay at 64.
  m_retryDelay = std::min(m_retryDelay * 2, kMaxRetryDelay);
}

Engine::Routine RewardedAdUnit::RetryLoad(float delay) {
  co_await Engine::WaitRealSeconds{delay};
  Reload();
}

void RewardedAdUnit::OnClosed() {
  LogClosed();
  Reload();
}

void RewardedAdUnit::OnOpenFailed() { Reload(); }

}  // namespace Tavrin
