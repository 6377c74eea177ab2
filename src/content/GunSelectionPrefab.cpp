/*
 * Builds the gun row of the HUD and wires its parts into a GunSelectionUI. BuildGunSelection
 * creates the row switched off, stores the buttons, labels, icon and star grid in the panel's
 * fields, and switches it on last. No click handler is attached here and the labels start blank,
 * so behaviour and text are left to the GunSelectionUI. The notice hangs under the HUD root beside
 * the row, not inside it, so its position is measured from that root.
 */
#include "content/GunSelectionPrefab.h"

#include "content/BoardArt.h"
#include "content/HudParts.h"
#include "content/ScreenColors.h"
#include "content/ShieldArt.h"
#include "content/StarItemPrefab.h"
#include "dialogs/DialogSkin.h"
#include "dialogs/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "screens/GunSelectionUI.h"
#include "screens/HudNotice.h"

namespace Tavrin::Plumeward {
namespace {

using namespace Engine;
using Panekit::DialogSkin;
using Panekit::SkinColor;
namespace UiParts = Panekit::UiParts;
namespace L = GunSelectionLayout;

constexpr float kIcon = 100;
constexpr float kCoin = 40;

Button* Browse(Transform& root, std::string name, std::string_view icon, std::string_view arrow, Vec2 at) {
  return IconButton(root, std::move(name), SkinColor::Blue, icon, arrow, L::kBrowseSize, at);
}

// A coin and a price side by side under an icon; `coin` (when given) gets the coin.
Text* PriceUnder(Transform& face, Vec2 faceSize, SkinColor on, SceneObject** coin = nullptr) {
  // Measured from the centre of the face, this line sits 42 units above its bottom edge. For the
  // 220 x 170 buy button that is y -43, with the coin from x -96 to -56 and the price box from -53
  // to 97, so the two do not overlap.
  const float y = -faceSize.y / 2 + 42;
  UiImage* icon = UiParts::Image(face, "Coin", ShieldArt::CoinIcon(kCoin), {kCoin, kCoin}, {-faceSize.x / 2 + 34, y});
  // The coin lies over the button; left out of raycasts, it lets presses through to it.
  icon->raycastTarget = false;
  if (coin) *coin = &icon->gameObject();
  UiParts::LabelStyle style = HudLabel(44, Color::White(), DialogSkin::Edge(on));
  return UiParts::Label(face, "Price", "", style, {faceSize.x - 70, 60}, {22, y});
}

HudNotice* BuildNotice(Transform& root) {
  const Vec2 size{620, 110};
  UiImage* back = UiParts::Image(root, "Board Full Notice", DialogSkin::Groove(size), size, L::kNoticeAt);
  back->raycastTarget = false;
  auto* notice = back->gameObject().AddComponent<HudNotice>();
  notice->m_messageTxt =
      UiParts::Label(back->transform(), "Notice Text", "", HudLabel(50, ScreenColors::kCream, ScreenColors::kTextEdge),
                     {580, 90});
  back->gameObject().SetActive(false);
  return notice;
}

}  // namespace

GunSelectionUI* BuildGunSelection(Transform& hudRoot) {
  SceneObject* o = &UiParts::Rect(hudRoot, "Gun Selection", L::kRowSize, L::kRowAt)->gameObject();
  o->SetActive(false);  // awoken once its parts are set
  auto* panel = o->AddComponent<GunSelectionUI>();
  Transform& root = o->transform();

  // Positions are centres: prev covers x -520 to -376, the card -360 to -30 and next -30 to 114,
  // so a wider card would run into the next button.
  panel->m_prevBtn = Browse(root, "Prev Gun", "prev", "<", {L::kPrevX, 0});
  panel->m_nextBtn = Browse(root, "Next Gun", "next", ">", {L::kNextX, 0});

  RectTransform* card = UiParts::Rect(root, "Gun Card", L::kCardSize, {L::kCardX, 0});
  UiParts::Image(card->transform(), "Back", DialogSkin::Groove(L::kCardSize), L::kCardSize)->raycastTarget = false;
  UiImage* icon = UiParts::Image(card->transform(), "Gun Icon", nullptr, {kIcon, kIcon}, {-100, 30});
  icon->raycastTarget = false;
  panel->m_gunIcon = icon;
  panel->m_gunNumberTxt = UiParts::Label(card->transform(), "Gun Number", "",
                                         HudLabel(64, ScreenColors::kGold, ScreenColors::kTextEdge), {160, 90}, {60, 30});
  // Ten 30-unit cells make the rect 300 wide and two rows make it 60 high, room for 20 stars; the
  // fixed column count starts a new row after ten.
  RectTransform* stars = UiParts::Rect(card->transform(), "Stars", {L::kStar * L::kStarsPerRow, L::kStar * 2}, {0, -52});
  auto* grid = stars->gameObject().AddComponent<GridLayoutGroup>();
  grid->cellSize = {L::kStar, L::kStar};
  grid->constraint = GridConstraint::FixedColumnCount;
  grid->constraintCount = L::kStarsPerRow;
  grid->childAlignment = TextAnchor::MiddleCenter;
  panel->m_starGrid = stars;
  panel->m_starTemplate = StarItemPrefab(L::kStar);

  Button* buy = UiParts::SkinButton(root, "Buy Gun", SkinColor::Orange, "", L::kBuySize, {L::kBuyX, 0});
  UiParts::Image(buy->transform(), "Icon", BoardArt::BuyIcon(80), {80, 80}, {0, 30})->raycastTarget = false;
  panel->m_buyingPriceTxt = PriceUnder(buy->transform(), L::kBuySize, SkinColor::Orange);
  panel->m_buyingBtn = buy;

  Button* upgrade =
      UiParts::SkinButton(root, "Upgrade Gun", SkinColor::Green, "", L::kUpgradeSize, {L::kUpgradeX, 0});
  UiParts::Image(upgrade->transform(), "Icon", ShieldArt::UpgradeArrowIcon(80), {80, 80}, {0, 30})->raycastTarget =
      false;
  // The upgrade price hands its coin to the panel, which can then switch the coin separately from
  // the text; the buy price keeps no such reference.
  SceneObject* upgradeCoin = nullptr;
  panel->m_upgradePriceTxt = PriceUnder(upgrade->transform(), L::kUpgradeSize, SkinColor::Green, &upgradeCoin);
  panel->m_upgradePriceCoin = upgradeCoin;
  panel->m_upgradeBtn = upgrade;

  panel->m_boardFullNotice = BuildNotice(hudRoot);
  o->SetActive(true);
  return panel;
}

}  // namespace Tavrin::Plumeward
