/*
 * Turns the live state of a level into the place the skilled bot should tap next. The habit
 * functions read the game's singletons and the scene afresh on every call, and return a button's
 * screen centre or nullopt, so nothing is remembered here and nothing is tapped here. Chest,
 * booster and shield spending share one gate, Coins against Reserve, while the skill habit is
 * gated by the count of enemies near the wall. A missing singleton, button or camera ends in
 * "nothing to do" rather than an error.
 */
#include "app/BotPlay.h"

#include "app/BotSight.h"
#include "combat/enemies/Enemy.h"
#include "combat/shield/Shield.h"
#include "combat/shield/UpgradeShieldButton.h"
#include "data/stats/ShieldStatSO.h"
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "flow/GameController.h"
#include "progression/BoosterController.h"
#include "progression/BoosterManager.h"
#include "progression/BoosterSO.h"
#include "progression/ChestController.h"
#include "screens/GUIManager.h"
#include "screens/SkillCollectedItemUI.h"
#include "waves/Onrush_WaveController.h"

namespace Tavrin::Plumeward::BotPlay {
namespace {

using Engine::Vec2;

std::optional<float> ScreenX(const Engine::SceneObject& object) {
  const Engine::Camera* camera = Engine::Camera::main();
  if (!camera) return std::nullopt;
  return camera->WorldToScreenPoint(object.transform().position()).x;
}

// A HUD button by its name, under the HUD's canvas.
std::optional<Vec2> HudButton(std::string_view name) {
  // ButtonNamed passes over a button that is not interactable, so a greyed-out HUD button gives
  // nullopt and the habit waits.
  const GUIManager* hud = BotSight::FindInScene<GUIManager>();
  const Engine::Button* button = hud ? BotSight::ButtonNamed(hud->gameObject(), name) : nullptr;
  return button ? BotSight::ScreenCentre(*button) : std::nullopt;
}

// An image that is active itself but sits under a hidden parent does not count as shown.
bool Shown(const Engine::Ref<Engine::UiImage>& image) {
  const Engine::UiImage* shown = image.Get();
  return shown && shown->gameObject().activeInHierarchy();
}

}  // namespace

long long Coins() {
  const UserDataHandler* record = UserDataHandler::Ins();
  return record ? record->coin : 0;
}

long long Reserve() {
  const DataGroup* data = DataGroup::Ins();
  // With no guns listed the reserve is 0, and the spending checks then ask only for the price
  // itself.
  if (!data || !data->gunShopData || data->gunShopData->gunStats.empty()) return 0;
  const int first = data->gunShopData->gunStats.front().buyingPrice;
  // The price is the one after the player's price-cutting skill, so the reserve shrinks as that
  // skill grows: a first gun at a real price of 100 gives 300. The cast comes before the product
  // to keep it in long long.
  return kReserveGuns * static_cast<long long>(data->GetRealGunPrice(first, PassiveSkillType::REDUCE_BUYING_PRICE));
}

int EnemiesNearTheWall() {
  const GameController* game = GameController::Ins();
  const Onrush::Onrush_WaveController* wave = game ? game->CurWave() : nullptr;
  const Shield* shield = game ? game->CurShield() : nullptr;
  const auto wall = shield ? ScreenX(shield->gameObject()) : std::nullopt;
  if (!wave || !wall) return 0;
  // Halfway between the wall and the right edge of the screen: a wall at x 200 on a 1080 wide
  // screen gives 640. An enemy at exactly 640 is not near yet.
  const float nearBelow = (*wall + static_cast<float>(Engine::Screen::width())) / 2;
  int near = 0;
  for (const auto& ref : wave->enemyRemainings) {
    const Engine::SceneObject* enemy = ref.Get();
    const Enemy* body = enemy ? enemy->GetComponent<Enemy>() : nullptr;
    // An entry can still be in the wave's list while its object is gone, dead or inactive; such
    // entries must not make up a crowd.
    if (!body || body->IsDead() || !enemy->activeInHierarchy()) continue;
    if (const auto x = ScreenX(*enemy); x && *x < nearBelow) ++near;
  }
  return near;
}

// The first skill button showing a charge, neither cooling nor running.
std::optional<Vec2> SkillTap() {
  if (EnemiesNearTheWall() < kSkillCrowd) return std::nullopt;
  std::vector<SkillCollectedItemUI*> skills;
  if (const GUIManager* hud = BotSight::FindInScene<GUIManager>()) hud->gameObject().GetComponentsInChildren(skills);
  for (const SkillCollectedItemUI* skill : skills) {
    const Engine::Button* button = skill->m_btnComp.Get();
    const Engine::UiImage* running = skill->m_timeCountingFilled.Get();
    // Whether the skill is running is read from the parent of the filled image, not from the image
    // itself.
    const bool active = running && running->transform().parent() &&
                        running->transform().parent()->gameObject().activeInHierarchy();
    if (!button || !button->IsInteractable() || skill->currentAmount() <= 0 || Shown(skill->m_skillCooldownImg) ||
        active)
      continue;
    // A ready skill whose button has no rect is passed over, and the next one gets its chance.
    if (auto at = BotSight::ScreenCentre(*button)) return at;
  }
  return std::nullopt;
}

std::optional<Vec2> QuestTap() {
  const DataGroup* data = DataGroup::Ins();
  return data && data->QuestClaimableCounting() > 0 ? HudButton("Quest Button") : std::nullopt;
}

std::optional<Vec2> ChestTap() {
  const ChestController* chests = ChestController::Ins();
  const ChestUserData* chest = chests ? chests->CurrentChest() : nullptr;
  // The reserve must remain after paying: with a reserve of 300 and a price of 200, 500 coins are
  // enough and 499 are not.
  return chest && Coins() - chest->openPrice >= Reserve() ? HudButton("Chest Button") : std::nullopt;
}

std::optional<Vec2> BoosterTap() {
  const BoosterManager* boosters = BoosterManager::Ins();
  if (!boosters) return std::nullopt;
  // One affordable booster is enough, and the tap opens the shop rather than buying it. With a
  // reserve of 300 and a price of 100 this needs 600 coins.
  for (const BoosterController* booster : boosters->GetBoosterCtrs())
    if (booster->stat && !booster->IsActive() && Coins() - Reserve() >= kRichTimes * booster->stat->price)
      return HudButton("Booster Shop");
  return std::nullopt;
}

int WaveIndex() {
  const GameController* game = GameController::Ins();
  const Onrush::Onrush_WaveController* wave = game ? game->CurWave() : nullptr;
  return wave ? wave->CurrentWaveIndex() : -1;
}

std::optional<Vec2> ShieldUpgradeTap(bool evenWithEnemies) {
  const GameController* game = GameController::Ins();
  const Onrush::Onrush_WaveController* wave = game ? game->CurWave() : nullptr;
  const UpgradeShieldButton* button = BotSight::FindInScene<UpgradeShieldButton>();
  const Shield* shield = button ? button->shield() : nullptr;
  const ShieldStatSO* stat = shield ? shield->ShieldStat() : nullptr;
  // A stat is found only through a shield, so the test of stat also covers the shield used for the
  // price below.
  if (!wave || (!evenWithEnemies && !wave->enemyRemainings.empty()) || !stat || stat->IsMaxLevel()) return std::nullopt;
  if (Coins() - shield->UpgradePrice() < Reserve()) return std::nullopt;
  return BotSight::ScreenCentre(*button);
}

}  // namespace Tavrin::Plumeward::BotPlay
