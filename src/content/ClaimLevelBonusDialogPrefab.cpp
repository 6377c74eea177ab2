/*
 * Builds the level bonus dialog and registers its builder under the template name. The dialog
 * component gets the amount label and the object of the doubling button, and both claim buttons
 * call straight into it. The doubling button also carries a RewardedAdButton, which holds that
 * button and the notice to show with it, so two components refer to the same object.
 */
#include <string>

#include "content/GameDialogParts.h"
#include "content/LevelDialogPrefabs.h"
#include "content/ScreenColors.h"
#include "dialogs/DialogAnim.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/ClaimLevelBonusDialog.h"
#include "screens/RewardedAdButton.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Vec2;
using Panekit::DialogSkin;
using Panekit::SkinColor;
namespace Parts = GameDialogParts;
namespace UiParts = Panekit::UiParts;

constexpr Vec2 kPanel{900, 980};

void BuildClaimLevelBonusDialog(Engine::SceneObject& root) {
  auto* dialog = root.AddComponent<ClaimLevelBonusDialog>();
  root.AddComponent<Panekit::DialogAnim>();
  Engine::Transform& panel = Parts::Frame(root, *dialog, kPanel, "LEVEL CLEARED");
  Parts::IconRow(panel, "star_on", 3, 140, 250);
  Parts::Body(panel, "Caption", "Level bonus", 50, {700, 80}, {0, 110});
  UiParts::Image(panel, "Coin", DialogSkin::Coin(150), {150, 150}, {-170, -20});
  UiParts::LabelStyle amount;
  amount.fontSize = 110;
  amount.color = ScreenColors::kGold;
  amount.bold = true;
  amount.outline = ScreenColors::kTextEdge;
  amount.alignment = Engine::TextAnchor::MiddleLeft;
  // Left aligned from x -80, which is 15 past the coin's right edge at -95, so the gap to the coin
  // stays the same for short and long amounts.
  dialog->m_bonusAmountTxt = UiParts::Label(panel, "Bonus Amount", "0", amount, {420, 150}, {130, -20});
  Engine::RectTransform* row = Parts::ButtonRow(panel, 820, 180, -300);
  Parts::IconButton(row->transform(), "Claim", SkinColor::Green, "check", "CLAIM", {360, 170})
      ->onClick.Add(dialog, &ClaimLevelBonusDialog::ClaimBtnEvent);
  Engine::Button* doubling = Parts::IconButton(row->transform(), "Claim x2", SkinColor::Purple, "ad", "x2", {360, 170});
  doubling->onClick.Add(dialog, &ClaimLevelBonusDialog::ClaimDouble);
  // The dialog keeps the whole object and not the Button, so icon, caption and ad component go
  // together when it is switched.
  dialog->m_doubleBtn = &doubling->gameObject();
  UiParts::LabelStyle notice;
  notice.fontSize = 40;
  notice.bold = true;
  notice.color = DialogSkin::kInk;
  auto* state = doubling->gameObject().AddComponent<RewardedAdButton>();
  state->button = doubling;
  // The notice is a child of the panel, not of the button, so it does not depend on the button's
  // object being active. It covers y -455 to -395, above the panel's lower edge at -490.
  state->notReadyNotice = &UiParts::Label(panel, "Ad Not Ready", RewardedAdButton::kNotReady, notice, {700, 60}, {0, -425})
                               ->gameObject();
}

}  // namespace

void RegisterClaimLevelBonusDialogTemplate() {
  Panekit::DialogTemplates::Register(std::string(kClaimLevelBonusDialogTemplate), &BuildClaimLevelBonusDialog);
}

}  // namespace Tavrin::Plumeward
