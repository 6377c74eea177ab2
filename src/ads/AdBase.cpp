/*
 * Gives ad units their controller and configuration, and prepares error texts and unit ids for
 * them.
 */
#include "ads/AdBase.h"

#include "ads/AdsController.h"

namespace Tavrin {

void AdBase::LoadAd(AdsController* adCtr) {
  m_adCtr = adCtr;
  // Without a controller the configuration is null too.
  m_adConfig = adCtr ? adCtr->config : nullptr;
}

std::string ErrorText(const Engine::Ads::AdError& error) {
  return error.message.empty() ? "code " + std::to_string(error.code) : error.message;
}

std::string TrimmedId(std::string_view id) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = id.find_first_not_of(kSpace);
  // Nothing but white space: substr would throw on npos.
  if (first == std::string_view::npos) return {};
  return std::string(id.substr(first, id.find_last_not_of(kSpace) - first + 1));
}

}  // namespace Tavrin
