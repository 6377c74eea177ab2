#pragma once
// The base of the ad units, one component per ad format. LoadAd stores the
// controller and its configuration; the other calls do nothing here.
#include <memory>
#include <string>
#include <string_view>

#include "ads/AdConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ads/AdNetwork.h"

namespace Tavrin {

class AdsController;

class AdBase : public Engine::Component {
 public:
  virtual void LoadAd(AdsController* adCtr);
  virtual void ShowAd() {}
  virtual void HideAd() {}
  virtual void DestroyAd() {}
  // Logs the response information of the ad held.
  virtual void LogResponseInfo() {}

 protected:
  Engine::Ref<AdsController> m_adCtr;
  std::shared_ptr<const AdConfig> m_adConfig;
};

// An error as the log lines show it: the network's message, or its code
// when it gave none.
std::string ErrorText(const Engine::Ads::AdError& error);
// A configured unit id without the white space around it.
std::string TrimmedId(std::string_view id);

}  // namespace Tavrin
