/*
 * Builds the treasure chest dialog and enters its builder in the template table. The builder lays
 * out the chest, the player's coins and two ways to open it, one paid with coins and one with an
 * ad. It stores in OpenChestDialog the texts that change and the ad button's object, and binds
 * each button to its own handler. The texts set here are starting values, to be replaced through
 * those pointers.
 */
#include "content/OpenChestDialogPrefab.h"

#include <string>

#include "content/EffectArt.h"
#include "content/IconImage.h"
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
#include "screens/OpenChestDialog.h"
#include "screens/RewardedAdButton.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Color;
using Engine::Vec2;
using Panekit::DialogSkin;
using Panekit::SkinColor;
namespace UiParts = Panekit::UiParts;

constexpr Vec2 kPanel{880, 1200};
constexpr Vec2 kButton{600, 170};

// The outline defaults to a clear colour, which leaves plain text such as "You have" without a
// visible edge.
UiParts::LabelStyle Style(int size, Color color, Color outline = Color::Clear()) {
  UiParts::LabelStyle style;
  style.fontSize = size;
  style.color = color;
  style.bold = true;
  style.outline = outline;
  return style;
}

void Icon(Engine::Transform& parent, std::string name, std::string_view icon, Vec2 size, Vec2 position) {
  ShowIcon(UiParts::Image(parent, std::move(name), nullptr, size, position), icon);
}

void BuildOpenChestDialog(Engine::SceneObject& root) {
  auto* dialog = root.AddComponent<OpenChestDialog>();
  root.AddComponent<Panekit::DialogAnim>();
  Panekit::DialogFrame frame = BuildDialogFrame(root, *dialog, kPanel, "Treasure Chest");
  Engine::Transform& panel = frame.panel->transform();

  // The chest in a warm glow, the count of chests on its corner.
  UiParts::Image(panel, "Glow", EffectArt().glow, {520, 520}, {0, 230})->SetColor(Color::Hex(0xFFD36A, 0.8f));
  Icon(panel, "Chest", "chest", {340, 340}, {0, 230});
  // Shares the glow's parent and is added after the chest. Its offset {215, 80} puts it to the
  // lower right of the chest, whose centre is {0, 230}.
  dialog->m_chestAmountRemainingTxt =
      UiParts::Label(panel, "Remaining", "x1", Style(72, ScreenColors::kGold, ScreenColors::kTextEdge), {220, 100},
                     {215, 80});

  // What the player has to pay with.
  UiParts::Label(panel, "Coins Caption", "You have", Style(36, DialogSkin::kInk), {300, 50}, {0, -20});
  UiParts::Image(panel, "Coins Back", DialogSkin::Groove({420, 96}), {420, 96}, {0, -90});
  UiParts::Image(panel, "Coin", DialogSkin::Coin(76), {76, 76}, {-160, -90});
  dialog->m_coinCountingTxt =
      UiParts::Label(panel, "Coins", "0", Style(54, Color::White(), DialogSkin::kTextEdge), {300, 90}, {40, -90});

  // The button's own caption is empty because its face is made of three parts in a row: the
  // caption spans x -265 to -5, the coin 5 to 75 and the price 70 to 270, all inside the half
  // width of 300. Widening one part means moving the others.
  Engine::Button* pay = UiParts::SkinButton(panel, "Open", SkinColor::Green, "", kButton, {0, -290});
  Engine::Transform& face = pay->transform();
  UiParts::Label(face, "Caption", "OPEN", Style(62, Color::White(), DialogSkin::Edge(SkinColor::Green)), {260, 120},
                 {-135, 8});
  UiParts::Image(face, "Coin", DialogSkin::Coin(70), {70, 70}, {40, 8});
  dialog->m_openPriceTxt = UiParts::Label(face, "Price", "0", Style(62, Color::White(), DialogSkin::Edge(SkinColor::Green)),
                                          {200, 120}, {170, 8});
  pay->onClick.Add(dialog, &OpenChestDialog::OpenUseCoin);

  Engine::Button* ad = UiParts::SkinButton(panel, "Watch Ad", SkinColor::Blue, "", kButton, {0, -480});
  Icon(ad->transform(), "Ad Icon", "ad", {96, 96}, {-222, 8});
  const UiParts::LabelStyle caption = Style(50, Color::White(), DialogSkin::Edge(SkinColor::Blue));
  // The component sits on the button's own object and needs all three pointers below. The two
  // labels take the same 440 x 120 rectangle, so swapping one for the other shifts nothing, but
  // showing both would print them over each other.
  auto* state = ad->gameObject().AddComponent<RewardedAdButton>();
  state->button = ad;
  state->readyFace = &UiParts::Label(ad->transform(), "Caption", "FREE WITH AD", caption, {440, 120}, {52, 8})->gameObject();
  state->notReadyNotice =
      &UiParts::Label(ad->transform(), "Ad Not Ready", RewardedAdButton::kNotReady, caption, {440, 120}, {52, 8})->gameObject();
  ad->onClick.Add(dialog, &OpenChestDialog::OpenChestUseAds);
  // The dialog keeps the whole object, not just the Button, so switching it off takes the icon and
  // both labels with it.
  dialog->m_watchAdButton = &ad->gameObject();

  UiParts::CloseButton(panel, UiParts::CloseButtonAt(kPanel))->onClick.Add(static_cast<Panekit::Dialog*>(dialog), &Panekit::Dialog::Close);
}

}  // namespace

void RegisterOpenChestDialogTemplate() {
  Panekit::DialogTemplates::Register(std::string(kOpenChestDialogTemplate), &BuildOpenChestDialog);
}

}  // namespace Tavrin::Plumeward
