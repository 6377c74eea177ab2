/*
 * Builds the quest dialog and the card it repeats. The dialog builder creates the frame and an
 * empty scrolling column, then gives QuestDialog the column and a prefab made from the card
 * builder, so the cards are added later through those two fields. Each card is built blank: its
 * texts are empty and its sprites for the different states are stored in QuestItemUI, which has
 * what it needs to dress the card for a quest.
 */
#include "content/QuestDialogPrefab.h"

#include <string>

#include "content/GameIcons.h"
#include "content/ScreenColors.h"
#include "content/ScrollList.h"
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
#include "screens/QuestDialog.h"
#include "screens/QuestItemUI.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vec2;
using Panekit::DialogSkin;
using Panekit::SkinColor;
namespace UiParts = Panekit::UiParts;

constexpr Vec2 kPanel{980, 1560};
constexpr Vec2 kViewport{900, 1300};
// Leaves 10 on each side inside the 900 wide viewport. The 144 high claim button fits with 23
// above and below.
constexpr Vec2 kCard{880, 190};
constexpr Vec2 kClaimButton{250, 144};
constexpr float kBonusIcon = 72;

UiParts::LabelStyle LeftStyle(int size, Color color, bool bold) {
  UiParts::LabelStyle style;
  style.fontSize = size;
  style.color = color;
  style.bold = bold;
  style.alignment = Engine::TextAnchor::MiddleLeft;
  return style;
}

void BuildQuestItem(SceneObject& root) {
  root.AddComponent<Engine::RectTransform>()->SetSizeDelta(kCard);
  root.AddComponent<Engine::UiImage>()->SetSprite(DialogSkin::Panel(kCard));
  auto* item = root.AddComponent<QuestItemUI>();
  Engine::Transform& card = root.transform();
  // The text box spans x -410 to 160 and the claim button 170 to 420, so a wider description would
  // run under the button.
  item->m_descriptionTxt =
      UiParts::Label(card, "Description", "", LeftStyle(40, DialogSkin::kInk, true), {570, 70}, {-125, 38});
  Engine::UiImage* icon = UiParts::Image(card, "Bonus Icon", nullptr, {kBonusIcon, kBonusIcon}, {-366, -42});
  icon->raycastTarget = false;
  // The bonus icon and the check mark are one image. It starts without a sprite, and the coin and
  // check sprites stored below are the two it can be given.
  item->m_checkMarkIcon = icon;
  item->m_bonusTxt = UiParts::Label(card, "Bonus", "", LeftStyle(46, DialogSkin::Edge(SkinColor::Orange), true),
                                    {330, 64}, {-150, -42});

  // All three faces are made for the same button size, so changing the sprite between states needs
  // no new layout.
  item->m_notClaimBtnBgSp = DialogSkin::Button(SkinColor::Blue, kClaimButton);
  item->m_canClaimBtnBgSp = DialogSkin::Button(SkinColor::Green, kClaimButton);
  item->m_claimedBtnBgSp = DialogSkin::Button(SkinColor::Purple, kClaimButton);
  item->m_coinIconSp = GameIcon("coin");
  // The drawn coin replaces a missing coin icon, so this field gets a picture either way. The
  // check mark below has no such substitute and stays null if its icon is missing.
  if (!item->m_coinIconSp) item->m_coinIconSp = DialogSkin::Coin(kBonusIcon);
  item->m_checkMarkSp = GameIcon("check");
  // Blue is just the starting face, the same colour as the not yet claimable state.
  Engine::Button* claim = UiParts::SkinButton(card, "Claim", SkinColor::Blue, "", kClaimButton, {295, 0});
  item->claimBtn = claim;
  UiParts::LabelStyle caption;
  caption.fontSize = 40;
  caption.color = Color::White();
  caption.bold = true;
  caption.outline = ScreenColors::kTextEdge;
  // Raised by 5% of the height, 7.2 units, and 10 narrower than the button on each side.
  item->m_claimTxt = UiParts::Label(claim->transform(), "Caption", "", caption, {kClaimButton.x - 20, kClaimButton.y},
                                    {0, kClaimButton.y * 0.05f});
}

// A column of cards in a list that scrolls up and down.
Engine::RectTransform* BuildList(Engine::RectTransform& panel) {
  // Lowered by 80 to clear the title: the viewport spans y -730 to 570 in a panel that reaches
  // from -780 to 780.
  Engine::RectTransform* content = BuildScrollList(panel.transform(), "Viewport", kViewport, {0, -80});
  auto* layout = content->gameObject().AddComponent<Engine::VerticalLayoutGroup>();
  layout->spacing = 18;
  layout->padding = {0, 0, 8, 8};
  layout->childAlignment = Engine::TextAnchor::UpperCenter;
  return content;
}

void BuildQuestDialog(SceneObject& root) {
  auto* dialog = root.AddComponent<QuestDialog>();
  root.AddComponent<Panekit::DialogAnim>();
  Panekit::DialogFrame frame = Panekit::BuildDialogFrame(root, *dialog, kPanel, "Quests");
  dialog->m_gridRoot = BuildList(*frame.panel);
  // Passes the builder's address, so BuildQuestItem is not run by this line.
  dialog->m_itemTemplate = Engine::Prefab("QuestItem", &BuildQuestItem);
  UiParts::CloseButton(frame.panel->transform(), UiParts::CloseButtonAt(kPanel))
      ->onClick.Add(static_cast<Panekit::Dialog*>(dialog), &Panekit::Dialog::Close);
}

}  // namespace

void RegisterQuestDialogTemplate() {
  Panekit::DialogTemplates::Register(std::string(kQuestDialogTemplate), &BuildQuestDialog);
}

}  // namespace Tavrin::Plumeward
