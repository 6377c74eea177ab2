#include "flow/LoadingUI.h"

#include <cmath>
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Tavrin::Plumeward {

void LoadingUI::UpdateUI(float p) {
  if (Engine::UiImage* bar = m_slider.Get()) bar->SetFillAmount(p);
  if (Engine::Text* text = m_progressTxt.Get()) {
    // p x 100 in single precision, then "f0": no decimals, halves away from zero.
    long percent = std::lround(p * 100.0f);
    text->SetText("Loading..." + std::to_string(percent) + "%");
  }
}

}  // namespace Tavrin::Plumeward
