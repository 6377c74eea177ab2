/*
 * Builds the shop dialog as a tree of UI objects and wires the parts into the scripts that run it.
 * BuildShopDialog makes the frame, the coin count and two tabs; Tab creates each tab button
 * together with its page and scrolled list. The entries are not built here: each page is given a
 * prefab whose builder, BuildGunEntry or BuildSkillEntry, sets up one entry and stores its labels,
 * icons and buttons in the item script's fields. Those fields are plain links into the tree, so a
 * part that is moved or renamed has to stay assigned. Texts such as "LEVEL 0" and "01" are only
 * starting values.
 */
#include "content/ShopDialogPrefab.h"

#include <string>
#include <vector>

#include "content/IconImage.h"
#include "content/ScrollList.h"
#include "content/StarItemPrefab.h"
#include "dialogs/DialogAnim.h"
#include "dialogs/DialogPrefabs.h"
#include "dialogs/DialogSkin.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "screens/GunShopItemUI.h"
#include "screens/GunShopTab.h"
#include "screens/ShopDialog.h"
#include "screens/SkillShopItemUI.h"
#include "screens/SkillShopTab.h"
#include "screens/TabButton.h"
#include "screens/TabContent.h"
#include "screens/TabController.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Text;
using Engine::TextAnchor;
using Engine::Transform;
using Engine::Vec2;
using Panekit::DialogSkin;
using Panekit::SkinColor;
namespace UiParts = Panekit::UiParts;

constexpr Vec2 kPanel{1000, 1640};
constexpr Vec2 kTab{400, 144};
// Entries are 900 wide, which leaves 10 on each side of the page. Three gun entries with two gaps
// of 20 take 3 * 330 + 40 = 1030 of the 1130 height, so a fourth is cut off and has to be scrolled
// to.
constexpr Vec2 kPage{920, 1130};
constexpr Vec2 kGunEntry{900, 330};
constexpr Vec2 kSkillEntry{900, 310};
constexpr Vec2 kIcon{190, 190};
constexpr Vec2 kPriceButton{290, 150};
constexpr Vec2 kStar{44, 44};
// With kInfoWidth the column runs from 60 - 280 = -220 to 340. The icon's backing is 206 wide
// around x -335 and ends at -232, so 12 units stay free between the two.
constexpr float kInfoX = 60;  // the middle of the text column right of the icon
constexpr float kInfoWidth = 560;

UiParts::LabelStyle Ink(int size, bool bold = false, TextAnchor alignment = TextAnchor::MiddleLeft) {
  UiParts::LabelStyle style;
  style.fontSize = size;
  style.bold = bold;
  style.alignment = alignment;
  return style;
}

// Stars wrap onto a second row past ten.
RectTransform* StarRow(Transform& parent, Vec2 position) {
  // Room for two rows of 44 with a gap of 6, 94 in all. Ten stars and nine gaps take 440 + 54 =
  // 494 of the 560 width, so a full row fits; a third row would spill out of the rectangle.
  RectTransform* row = UiParts::Rect(parent, "Stars", {kInfoWidth, 2 * kStar.y + 6}, position);
  auto* grid = row->gameObject().AddComponent<Engine::GridLayoutGroup>();
  grid->cellSize = kStar;
  grid->spacing = {6, 6};
  grid->constraint = Engine::GridConstraint::FixedColumnCount;
  grid->constraintCount = 10;
  grid->childAlignment = TextAnchor::MiddleLeft;
  return row;
}

// The pieces an entry builder copies into its item's fields. They belong to the scene tree, not to
// this struct.
struct PriceButtonParts {
  Engine::Button* button;
  Text* price;
  Engine::UiImage* coin;
};

// A button with its action over a coin and the price.
PriceButtonParts PriceButton(Transform& parent, std::string name, SkinColor color, std::string_view action,
                             Vec2 position) {
  Engine::Button* button = UiParts::SkinButton(parent, std::move(name), color, "", kPriceButton, position);
  Transform& face = button->transform();
  UiParts::LabelStyle caption = Ink(36, true, TextAnchor::MiddleCenter);
  caption.color = Color::White();
  caption.outline = DialogSkin::Edge(color);
  UiParts::Label(face, "Action", action, caption, {kPriceButton.x - 20, 50}, {0, 36});
  // Coin and price share the lower line at y -22. The coin covers x -139 to -91, and the
  // left-aligned price starts at 37 - 125 = -88, so the number grows away from the coin.
  Engine::UiImage* coin = UiParts::Image(face, "Coin", DialogSkin::Coin(48), {48, 48}, {-115, -22});
  UiParts::LabelStyle price = caption;
  price.fontSize = 40;
  price.alignment = TextAnchor::MiddleLeft;
  return {button, UiParts::Label(face, "Price", "0", price, {250, 60}, {37, -22}), coin};
}

Engine::UiImage* Icon(Transform& parent, std::string name, Vec2 position) {
  UiParts::Image(parent, name + " Back", DialogSkin::Groove(kIcon + Vec2{16, 16}), kIcon + Vec2{16, 16}, position);
  // `name` is moved from here, so the backing's name has to be made from it first.
  Engine::UiImage* icon = UiParts::Image(parent, std::move(name), nullptr, kIcon, position);
  icon->SetColor(Color::Clear());  // until it is filled
  return icon;
}

// Fills one gun entry. The icon and number hang on the entry itself, while the rest goes into two
// areas, "Unlocked" and "Locked", stretched over the same space. Switching m_unlockedArea and
// m_lockedArea therefore leaves the icon and number in view, and showing both at once would draw
// them over each other.
void BuildGunEntry(SceneObject& root) {
  root.AddComponent<RectTransform>()->SetSizeDelta(kGunEntry);
  root.AddComponent<Engine::UiImage>()->SetSprite(DialogSkin::Panel(kGunEntry));
  auto* item = root.AddComponent<GunShopItemUI>();
  Transform& t = root.transform();
  item->m_gunIcon = Icon(t, "Gun Icon", {-335, 30});
  UiParts::LabelStyle number = Ink(40, true, TextAnchor::MiddleCenter);
  number.color = Color::White();
  number.outline = DialogSkin::kInk;
  UiParts::Image(t, "Number Back", DialogSkin::Button(SkinColor::Orange, {110, 64}), {110, 64}, {-335, -110});
  item->m_gunNumberTxt = UiParts::Label(t, "Gun Number", "01", number, {110, 64}, {-335, -106});

  RectTransform* unlocked = UiParts::Stretched(t, "Unlocked");
  Transform& u = unlocked->transform();
  item->m_unlockedArea = &unlocked->gameObject();
  item->m_levelCountingTxt = UiParts::Label(u, "Level", "LEVEL 0", Ink(46, true), {kInfoWidth, 64}, {kInfoX, 115});
  item->m_starGrid = StarRow(u, {kInfoX, 45});
  // The star is made as wide as a cell of StarRow's grid; both sizes come from kStar.
  item->m_starTemplate = StarItemPrefab(kStar.x);
  // BUY covers x -220 to 70, starting flush with the text column, and UPGRADE covers 90 to 380,
  // which leaves 20 between them and 70 to the entry's edge at 450.
  const PriceButtonParts buy = PriceButton(u, "Buy", SkinColor::Green, "BUY", {kInfoX - 135, -80});
  item->m_buyingPriceTxt = buy.price;
  item->buyingBtn = buy.button;
  // Has exactly the size and place of the BUY button, so only one of the two is readable at a
  // time.
  item->m_buyNoteTxt = UiParts::Label(u, "Buy Note", GunShopItemUI::kNoBoard, Ink(36, false, TextAnchor::MiddleCenter),
                                      kPriceButton, {kInfoX - 135, -80});
  const PriceButtonParts upgrade = PriceButton(u, "Upgrade", SkinColor::Blue, "UPGRADE", {kInfoX + 175, -80});
  item->m_upgradePriceTxt = upgrade.price;
  item->m_upgradeCoin = upgrade.coin;
  item->upgradeBtn = upgrade.button;

  RectTransform* locked = UiParts::Stretched(t, "Locked");
  Transform& l = locked->transform();
  item->m_lockedArea = &locked->gameObject();
  ShowIcon(UiParts::Image(l, "Lock", nullptr, {120, 120}, {kInfoX - 200, 10}), "lock");
  UiParts::Label(l, "Locked Text", "LOCKED", Ink(50, true), {380, 70}, {kInfoX + 70, 45});
  UiParts::Label(l, "Unlock Hint", "Merge two of the gun before it", Ink(36), {380, 100}, {kInfoX + 70, -30});
}

// Fills one skill entry. It has no locked area and no BUY button, so all of its parts hang
// directly on the entry.
void BuildSkillEntry(SceneObject& root) {
  root.AddComponent<RectTransform>()->SetSizeDelta(kSkillEntry);
  root.AddComponent<Engine::UiImage>()->SetSprite(DialogSkin::Panel(kSkillEntry));
  auto* item = root.AddComponent<SkillShopItemUI>();
  Transform& t = root.transform();
  item->m_previewIcon = Icon(t, "Skill Icon", {-335, 0});
  item->m_levelCountingTxt = UiParts::Label(t, "Level", "LEVEL 0", Ink(46, true), {kInfoWidth, 64}, {kInfoX, 100});
  item->m_starGrid = StarRow(t, {kInfoX, 35});
  item->m_starTemplate = StarItemPrefab(kStar.x);
  // Left of the upgrade button, which keeps to the entry's right edge.
  const float buttonX = kSkillEntry.x / 2 - 20 - kPriceButton.x / 2;
  // The description takes what the button leaves free. The button's centre is 450 - 20 - 145 = 285
  // and its left edge 140, so the text runs from -220 to 125: 345 wide, centred on -47.5. A wider
  // price button narrows the text by itself.
  const float textLeft = kInfoX - kInfoWidth / 2, textRight = buttonX - kPriceButton.x / 2 - 15;
  item->descriptionTxt = UiParts::Label(t, "Description", "", Ink(36), {textRight - textLeft, 110},
                                        {(textLeft + textRight) / 2, -70});
  const PriceButtonParts upgrade = PriceButton(t, "Upgrade", SkinColor::Blue, "UPGRADE", {buttonX, -65});
  item->m_upgradePriceTxt = upgrade.price;
  item->m_upgradeCoin = upgrade.coin;
  item->upgradeBtn = upgrade.button;
}

// Puts the column layout on the object that BuildScrollList returns. Tab stores that same object
// as the page's m_gridRoot, so entries added under it are stacked from the top.
RectTransform* EntryList(Transform& page) {
  RectTransform* list = BuildScrollList(page, "List", kPage, {});
  auto* column = list->gameObject().AddComponent<Engine::VerticalLayoutGroup>();
  column->spacing = 20;
  column->padding = {0, 0, 10, 10};
  column->childAlignment = TextAnchor::UpperCenter;
  return list;
}

// Makes a tab button under `holder` and its page under `pages`, links the two through `content`,
// and returns the button. The page comes back through `page`, whose type also picks the component
// to add. Its m_itemTemplate is still unset at that point, so the caller has to assign it.
template <class Page>
TabButton* Tab(Transform& holder, Transform& pages, std::string_view name, float x, Page*& page) {
  Engine::UiImage* face = UiParts::Image(holder, std::string(name) + " Tab", DialogSkin::Tab(SkinColor::Orange, kTab, false),
                                         kTab, {x, 0});
  auto* tab = face->gameObject().AddComponent<TabButton>();
  tab->tabImage = face;
  UiParts::LabelStyle style = Ink(50, true, TextAnchor::MiddleCenter);
  style.color = Color::White();
  style.outline = DialogSkin::Edge(SkinColor::Orange);
  tab->btnText = UiParts::Label(face->transform(), "Label", name, style, kTab, {0, 4});
  RectTransform* area = UiParts::Stretched(pages, std::string(name) + " Page");
  page = area->gameObject().AddComponent<Page>();
  tab->content = page;
  page->m_gridRoot = EntryList(area->transform());
  // The controller shows the selected page once it starts; none shows before.
  area->gameObject().SetActive(false);
  return tab;
}

void BuildShopDialog(SceneObject& root) {
  auto* dialog = root.AddComponent<ShopDialog>();
  root.AddComponent<Panekit::DialogAnim>();
  Panekit::DialogFrame frame = Panekit::BuildDialogFrame(root, *dialog, kPanel, "SHOP");
  Transform& panel = frame.panel->transform();
  // The cast hands over the dialog as its base type, to match Close, which is named as a member of
  // that base.
  UiParts::CloseButton(panel, UiParts::CloseButtonAt(kPanel))
      ->onClick.Add(static_cast<Panekit::Dialog*>(dialog), &Panekit::Dialog::Close);

  RectTransform* coins = UiParts::Rect(panel, "Coins", {420, 100}, {0, kPanel.y / 2 - 175});
  UiParts::Image(coins->transform(), "Back", DialogSkin::Groove({420, 100}), {420, 100});
  UiParts::Image(coins->transform(), "Coin", DialogSkin::Coin(84), {84, 84}, {-155, 0});
  UiParts::LabelStyle amount = Ink(54, true);
  amount.color = Color::White();
  dialog->m_coinCountingTxt = UiParts::Label(coins->transform(), "Coin Amount", "0", amount, {300, 90}, {45, 0});

  const float tabsY = kPanel.y / 2 - 300;
  SceneObject* holder = &UiParts::Rect(panel, "Tabs", {kPanel.x - 80, kTab.y}, {0, tabsY})->gameObject();
  // Stacks the pages below the tabs. tabsY is 820 - 300 = 520, so the page's centre is 520 - 72 -
  // 10 - 565 = -127 and it spans 438 down to -692, which is 128 above the panel's bottom edge. A
  // change to kPage, kTab or kPanel.y needs this sum done again.
  RectTransform* pages = UiParts::Rect(panel, "Pages", kPage, {0, tabsY - kTab.y / 2 - 10 - kPage.y / 2});
  GunShopTab* guns = nullptr;
  SkillShopTab* skills = nullptr;
  // The tabs sit at x -210 and 210, each 400 wide, with a gap of 20 in the middle. `guns` is null
  // until this call fills it, so the template can only be set afterwards.
  TabButton* gunTab = Tab(holder->transform(), pages->transform(), "GUNS", -(kTab.x / 2 + 10), guns);
  guns->m_itemTemplate = Engine::Prefab("Gun Entry", &BuildGunEntry);
  TabButton* skillTab = Tab(holder->transform(), pages->transform(), "SKILLS", kTab.x / 2 + 10, skills);
  skills->m_itemTemplate = Engine::Prefab("Skill Entry", &BuildSkillEntry);

  // On an object of its own: a second tab widget in the scene would take only this.
  auto* controller = SceneObject::Create("Tab Control", &panel)->AddComponent<TabController>();
  controller->SetTabs({gunTab, skillTab}, gunTab, holder);
  TabController::Looks looks;
  // The same sprite that Tab gives each face when it is built, so an idle tab keeps its shape once
  // the controller applies these looks.
  looks.idleSprite = DialogSkin::Tab(SkinColor::Orange, kTab, false);
  looks.hoverSprite = DialogSkin::Tab(SkinColor::Yellow, kTab, true);
  looks.selectedSprite = DialogSkin::Tab(SkinColor::Orange, kTab, true);
  looks.idleColor = Color::Hex(0xE8DCCB);
  looks.activeTextColor = Color::White();
  looks.inactiveTextColor = Color::Hex(0xF4EDE4);
  controller->SetLooks(looks);
}

}  // namespace

void RegisterShopDialogTemplate() {
  Panekit::DialogTemplates::Register(std::string(kShopDialogTemplate), &BuildShopDialog);
}

}  // namespace Tavrin::Plumeward
