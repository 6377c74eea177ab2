/*
 * Builds the booster shop dialog and the template of its rows, then registers the dialog's builder
 * under its template name. The dialog component receives the coin label, the list and the row
 * template; each row's component receives its icon, texts, buy button and time area. The buy
 * button and the time area share one place in the row, and a new row starts with the button
 * showing. Positions are worked out from the panel and row sizes, measured from their centres.
 */
#include "content/BoosterShopDialogPrefab.h"

#include <string>

#include "content/ScreenColors.h"
#include "dialogs/DialogAnim.h"
#include "dialogs/DialogPrefabs.h"
#include "dialogs/DialogSkin.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/TimerText.h"
#include "screens/BoosterShopDialog.h"
#include "screens/BoosterShopItemUI.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Color;
using Engine::Vec2;
using Panekit::DialogSkin;
using Panekit::SkinColor;
namespace UiParts = Panekit::UiParts;

constexpr Vec2 kPanel{980, 1500};
constexpr Vec2 kRow{880, 250};
constexpr Vec2 kSide{260, 160};  // the buy button, or the time left in its place
constexpr float kRowSpacing = 22;

// Sets only size, colour and weight. Outline and alignment keep their defaults, so a caller that
// wants others sets them on the returned copy.
UiParts::LabelStyle Style(int size, Color color, bool bold) {
  UiParts::LabelStyle style;
  style.fontSize = size;
  style.color = color;
  style.bold = bold;
  return style;
}

void BuildBuyButton(Engine::Transform& row, BoosterShopItemUI& item) {
  // 440 - 130 - 24 = 286, which leaves 24 between the button and the row's right edge.
  // BuildTimeArea repeats this sum, and the two must change together or the areas no longer cover
  // each other.
  const float x = kRow.x / 2 - kSide.x / 2 - 24;
  Engine::Button* buy = UiParts::SkinButton(row, "Buy", SkinColor::Green, "", kSide, {x, 0});
  // The coin spans x -112 to -48 and the price box -35 to 115, so both fit the button's half width
  // of 130.
  UiParts::Image(buy->transform(), "Coin", DialogSkin::Coin(64), {64, 64}, {-80, 8});
  UiParts::LabelStyle price = Style(52, Color::White(), true);
  price.alignment = Engine::TextAnchor::MiddleLeft;
  price.outline = DialogSkin::Edge(SkinColor::Green);
  item.m_priceTxt = UiParts::Label(buy->transform(), "Price", "0", price, {150, 80}, {40, 8});
  item.buyingBtn = buy;
}

void BuildTimeArea(Engine::Transform& row, BoosterShopItemUI& item) {
  const float x = kRow.x / 2 - kSide.x / 2 - 24;
  Engine::UiImage* area = UiParts::Image(row, "Time Left", DialogSkin::Groove(kSide), kSide, {x, 0});
  UiParts::LabelStyle caption = Style(34, DialogSkin::Base(SkinColor::Yellow), true);
  UiParts::Label(area->transform(), "Running", "RUNNING", caption, {kSide.x, 44}, {0, 40});
  UiParts::LabelStyle clock = Style(56, ScreenColors::kCream, true);
  clock.outline = ScreenColors::kTextEdge;
  Engine::Text* label = UiParts::Label(area->transform(), "Countdown", "00:00", clock, {kSide.x, 70}, {0, -22});
  auto* timer = label->gameObject().AddComponent<TimerText>();
  timer->countUp = false;
  timer->normal = ScreenColors::kCream;
  timer->timeOut = Color::Hex(0xFF8A7A);
  timer->timeOutNotice = 10;
  item.m_timerTxt = timer;
  item.m_timeArea = &area->gameObject();
  // Hidden from the start, or it would lie over the buy button at the same spot. Switching this
  // object takes the caption and the clock with it, as they are its children.
  area->gameObject().SetActive(false);
}

void BuildEntry(Engine::SceneObject& root) {
  root.AddComponent<Engine::RectTransform>()->SetSizeDelta(kRow);
  auto* item = root.AddComponent<BoosterShopItemUI>();
  UiParts::Image(root.transform(), "Plate", DialogSkin::Groove(kRow), kRow);
  // Gives -326. The 190 wide back then spans -421 to -231, and the 95 in the text's left edge
  // below is half of that back.
  const float iconX = -kRow.x / 2 + 24 + 90;
  UiParts::Image(root.transform(), "Icon Back", DialogSkin::Panel({190, 190}), {190, 190}, {iconX, 0});
  Engine::UiImage* icon = UiParts::Image(root.transform(), "Icon", nullptr, {160, 160}, {iconX, 0});
  icon->SetColor(DialogSkin::Base(SkinColor::Purple));
  item->m_boosterIcon = icon;
  UiParts::LabelStyle text = Style(38, ScreenColors::kCream, false);
  text.alignment = Engine::TextAnchor::MiddleLeft;
  // The text runs from -207 to 116, so it is 323 wide and centred at -45.5. The buy button begins
  // at 156, which leaves a gap of 40; a wider kSide narrows the text by the same amount.
  const float textLeft = iconX + 95 + 24, textRight = kRow.x / 2 - kSide.x - 48 - 16;
  item->m_descriptionTxt = UiParts::Label(root.transform(), "Description", "", text, {textRight - textLeft, 210},
                                          {(textLeft + textRight) / 2, 0});
  BuildBuyButton(root.transform(), *item);
  BuildTimeArea(root.transform(), *item);
}

void BuildBoosterShopDialog(Engine::SceneObject& root) {
  auto* dialog = root.AddComponent<BoosterShopDialog>();
  root.AddComponent<Panekit::DialogAnim>();
  Panekit::DialogFrame frame = Panekit::BuildDialogFrame(root, *dialog, kPanel, "Boosters");
  Engine::Transform& panel = frame.panel->transform();

  const Vec2 pill{360, 110};
  UiParts::Image(panel, "Coins Back", DialogSkin::Groove(pill), pill, {0, kPanel.y / 2 - 200});
  UiParts::Image(panel, "Coin", DialogSkin::Coin(84), {84, 84}, {-120, kPanel.y / 2 - 200});
  UiParts::LabelStyle coins = Style(56, ScreenColors::kGold, true);
  coins.outline = ScreenColors::kTextEdge;
  dialog->m_coinCountingTxt = UiParts::Label(panel, "Coin Amount", "0", coins, {220, 90}, {40, kPanel.y / 2 - 200});

  // Room for four rows and the three gaps between them: 1000 + 66 = 1066. Centred at -80 the list
  // reaches up to 453, just under the coin pill, whose lower edge is at 495. More rows need a
  // taller panel or a smaller row.
  const float listHeight = 4 * kRow.y + 3 * kRowSpacing;
  Engine::RectTransform* list = UiParts::Rect(panel, "Boosters", {kRow.x, listHeight}, {0, -80});
  auto* column = list->gameObject().AddComponent<Engine::VerticalLayoutGroup>();
  column->spacing = kRowSpacing;
  column->childAlignment = Engine::TextAnchor::UpperCenter;
  dialog->m_gridRoot = list;
  dialog->m_itemTemplate = Engine::Prefab("Booster Shop Item", &BuildEntry);

  // The dialog is passed as its base type because Close is named as a member of Panekit::Dialog.
  UiParts::CloseButton(panel, UiParts::CloseButtonAt(kPanel))
      ->onClick.Add(static_cast<Panekit::Dialog*>(dialog), &Panekit::Dialog::Close);
}

}  // namespace

// Passes the builder as a function, not a built dialog. The name is a string_view, which turns
// into a std::string only by an explicit conversion.
void RegisterBoosterShopDialogTemplate() {
  Panekit::DialogTemplates::Register(std::string(kBoosterShopDialogTemplate), &BuildBoosterShopDialog);
}

}  // namespace Tavrin::Plumeward
