/*
 * Keeps a plate and its digits on one sorting layer and order, skipping whichever of the two is
 * absent.
 */
#include "board/GunNumberUI.h"

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "foundation/NumberText.h"
#include "screens/GlyphText.h"

namespace Tavrin::Plumeward {

void GunNumberUI::SetNumber(int number) {
  GlyphText* text = m_numberTxt.Get();
  if (!text) return;
  text->SetText(NumberText::TwoDigits(number));
}

void GunNumberUI::SetSortingLayer(std::string_view layerName) {
  if (Engine::SpriteRenderer* plate = canvas.Get()) plate->SetSortingLayerName(layerName);
  // The digits take layer and order in one call, so the stored order goes along with the new
  // layer.
  if (GlyphText* text = m_numberTxt.Get()) text->SetSorting(layerName, m_sortingOrder);
}

void GunNumberUI::SetSortingOrder(int order) {
  m_sortingOrder = order;
  if (Engine::SpriteRenderer* plate = canvas.Get()) plate->sortingOrder = order;
  // Passes a copy of the name, so SetSorting is not handed a view of the very field it may be
  // writing.
  if (GlyphText* text = m_numberTxt.Get()) text->SetSorting(std::string(text->sortingLayerName), order);
}

std::string_view GunNumberUI::sortingLayerName() const {
  if (const Engine::SpriteRenderer* plate = canvas.Get()) return plate->sortingLayerName();
  if (const GlyphText* text = m_numberTxt.Get()) return text->sortingLayerName;
  return {};
}

}  // namespace Tavrin::Plumeward
