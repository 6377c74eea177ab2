/*
 * Runs one decision per turn and turns it into a scripted finger gesture. Update waits until the
 * last gesture has played out and the rest is over, then asks each step in order of urgency; the
 * first that acts ends the turn. Board decisions work on a snapshot from Survey, taken afresh each
 * turn, so no plan is carried over a merge or a purchase. The gestures all end in Tap or Drag,
 * which queue frames in the pointer and set the rest.
 */
#include "app/AutoplayBot.h"

#include <algorithm>
#include <cmath>

#include "app/BotDialogs.h"
#include "app/BotLevelEnd.h"
#include "app/BotPlay.h"
#include "app/BotSight.h"
#include "board/BoardController.h"
#include "board/Node.h"
#include "board/NodeItem.h"
#include "combat/shield/RepairShieldButton.h"
#include "combat/shield/Shield.h"
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "dialogs/DialogDB.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "flow/GameController.h"
#include "screens/GunSelectionUI.h"
#include "screens/MainUI.h"

namespace Tavrin::Plumeward {
namespace {

using BotSight::FindInScene;
using BotSight::ScreenCentre;
using BotSight::ScreenOf;
using Engine::Vec2;

// The gun id standing on `node`, or -1 for a free (or stale) slot.
int UnitOn(const Node& node) {
  // An item that names another node as its own has moved on, so the slot counts as free even while
  // its state says Full.
  const NodeItem* item = node.CurNodeItem();
  return node.state == NodeState::Full && item && item->node() == &node ? item->Id() : -1;
}

// The id of the last gun, or -1 without shop data; MergeMove then finds every unit at or above the
// limit and merges nothing.
int LastGunLevel() {
  const DataGroup* data = DataGroup::Ins();
  return data && data->gunShopData ? static_cast<int>(data->gunShopData->gunStats.size()) - 1 : -1;
}

}  // namespace

// The order of the steps is the bot's priority list. Menu, level end and dialogs come before the
// check for a running level, because they need answers while no level is played.
void AutoplayBot::Update() {
  // Frames still queued belong to the last gesture. The rest is counted down only after them, so a
  // long drag doesn't use up its own pause.
  if (m_pointer.pendingFrames() > 0) return;
  if (m_rest > 0) {
    --m_rest;
    return;
  }
  if (m_throughLevelEnds && m_habits.upgrades && MenuTurn()) return;
  if (m_throughLevelEnds && LevelEndTurn()) return;
  if (HabitDialogTurn()) return;
  // Survey uses the board without a null check and relies on this line. A board state other than
  // None means the board is busy, and slots read now could change under the drag.
  if (!GameController::IsPlaying() || !BoardController::Ins() || BoardController::state != BoardState::None) return;
  if (TryRepair()) return;
  // Once a wave the shield's upgrade comes before any move or gun, so what
  // the shop kept back for it goes to it at the level's start.
  if (m_habits.upgrades && m_shieldWave != BotPlay::WaveIndex() && TapAt(BotPlay::ShieldUpgradeTap(true))) {
    // Noted only once a tap was made, so a turn that finds no upgrade to tap leaves the wave open
    // for another try.
    m_shieldWave = BotPlay::WaveIndex();
    return;
  }
  if (m_habits.skills && TapAt(BotPlay::SkillTap())) return;
  const std::vector<Slot> slots = Survey();
  // A gun in reserve can fill the slot a merge frees; without one, MergeMove needs a gun that can
  // be bought.
  const bool hasSpare = std::any_of(slots.begin(), slots.end(), [](const Slot& s) { return !s.battle && s.id >= 0; });
  std::optional<Move> move = CoverMove(slots);
  if (!move) move = MergeMove(slots, hasSpare || CanBuy());
  if (!move) move = BattleMove(slots);
  // A move whose slots have no screen position falls through to the habits and the purchase, so it
  // doesn't cost the turn.
  if (move && TryDrag(*move)) return;
  const bool habitsOpen = Engine::Time::time() >= m_habitsRestUntil;
  if (habitsOpen && m_habits.quests && TapAt(BotPlay::QuestTap())) return;
  if (habitsOpen && m_habits.chests && TapAt(BotPlay::ChestTap())) return;
  if (habitsOpen && m_habits.boosters && TapAt(BotPlay::BoosterTap())) return;
  if (m_habits.upgrades && TapAt(BotPlay::ShieldUpgradeTap(false))) return;
  // BuyStep returns a button only when ScreenCentre finds a point for it, which is why the result
  // is used unchecked.
  if (Engine::Button* step = BuyStep()) Tap(*ScreenCentre(*step));
}

// Takes the turn whenever the main screen is there, even if there is nothing to tap yet, so the
// level steps don't run in the menu.
bool AutoplayBot::MenuTurn() {
  if (!BotSight::FindInScene<MainUI>()) return false;
  Make(BotMenu::Look(m_menuVisit, BotPlay::Reserve()));
  return true;
}

// A tap wins over a drag, and an empty gesture does nothing and sets no rest.
void AutoplayBot::Make(const BotSight::Gesture& gesture) {
  if (gesture.tap)
    Tap(*gesture.tap);
  else if (gesture.drag)
    Drag(gesture.drag->from, gesture.drag->to);
}

// Tells the caller whether a tap was made, so that a step can end the turn in one condition.
bool AutoplayBot::TapAt(const std::optional<Vec2>& at) {
  if (at) Tap(*at);
  return at.has_value();
}

// Answers true for a habit's dialog even without a gesture, which holds back the board's moves
// while the dialog is opening or closing.
bool AutoplayBot::HabitDialogTurn() {
  const Panekit::DialogDB* dialogs = Panekit::DialogDB::Ins();
  const Panekit::Dialog* shown = dialogs ? dialogs->current.Get() : nullptr;
  if (!shown) return false;
  const BotDialogs::Answer answer = BotDialogs::Look(*shown, BotPlay::Reserve());
  if (!answer.mine) return false;
  Make(answer.gesture);
  // The pause needs a real tap on the close button; a turn that merely waits for the dialog
  // doesn't start it.
  if (answer.gesture.tap && answer.closing) m_habitsRestUntil = Engine::Time::time() + kHabitPause;
  return true;
}

// Asks with mayLeave false, so the answer is used for its atEnd alone and nothing is tapped here.
bool AutoplayBot::atLevelEnd() const { return m_throughLevelEnds && BotLevelEnd::Look(false, false).atEnd; }

bool AutoplayBot::LevelEndTurn() {
  const BotLevelEnd::Sight sight = BotLevelEnd::Look(m_mayLeave, m_habits.upgrades);
  if (sight.tap) {
    Tap(*sight.tap);
    // One GoOn pays for one tap at the end dialog. Claiming the bonus comes with atEnd false and
    // doesn't use it up.
    if (sight.atEnd) m_mayLeave = false;
  }
  return sight.atEnd || sight.tap;
}

// Looks both slots up again through their handles and queues nothing unless each has a screen
// position.
bool AutoplayBot::TryDrag(const Move& move) {
  const Node* from = move.from.Get();
  const Node* to = move.to.Get();
  const auto a = from ? ScreenOf(*from) : std::nullopt;
  const auto b = to ? ScreenOf(*to) : std::nullopt;
  if (!a || !b) return false;
  Drag(*a, *b);
  return true;
}

// Reaches the shield through its button, so without a button there is no repair. At a rate of
// exactly 0.35 it still waits.
bool AutoplayBot::TryRepair() {
  RepairShieldButton* button = RepairButton();
  const Shield* shield = button ? button->shield() : nullptr;
  const UserDataHandler* record = UserDataHandler::Ins();
  if (!shield || !record || shield->DurabilityRemainingRate() >= kRepairBelow) return false;
  if (!record->IsEnoughCoin(shield->RepairPrice())) return false;
  const auto at = ScreenCentre(*button);
  if (!at) return false;
  Tap(*at);
  return true;
}

// The search stops at the first locked gun: with 0, 1 and 2 unlocked, 3 locked and 4 unlocked, gun
// 4 isn't considered. A gun too dear is passed over without ending the search, so prices needn't
// rise with the id.
int AutoplayBot::GunToBuy() {
  const DataGroup* data = DataGroup::Ins();
  UserDataHandler* record = UserDataHandler::Ins();
  if (!data || !data->gunShopData || !record) return -1;
  const auto& guns = data->gunShopData->gunStats;
  int best = -1;
  for (int id = 0; id < static_cast<int>(guns.size()) && record->IsGunUnlocked(id); ++id)
    if (record->IsEnoughCoin(
            data->GetRealGunPrice(guns[static_cast<size_t>(id)].buyingPrice, PassiveSkillType::REDUCE_BUYING_PRICE)))
      best = id;
  return best;
}

// One step of a purchase per call. With gun 3 as target and gun 1 shown, it gives next, next, then
// buy. CanBuy counts the browsing steps too, as they lead to a gun.
Engine::Button* AutoplayBot::BuyStep() {
  const GunSelectionUI* panel = Panel();
  const BoardController* board = BoardController::Ins();
  const int target = GunToBuy();
  if (!panel || !board || board->IsAllNodeFull() || target < 0) return nullptr;
  const int shown = panel->selectedIndex();
  Engine::Button* button = (shown == target  ? panel->m_buyingBtn
                            : shown < target ? panel->m_nextBtn
                                             : panel->m_prevBtn)
                               .Get();
  return button && ScreenCentre(*button) ? button : nullptr;
}

// Lanes are numbered in the order their first slot appears. Heights 1.0, 1.1 and 2.0 give lanes 0,
// 0 and 1, as each height is compared with the first one of a lane.
std::vector<AutoplayBot::Slot> AutoplayBot::Survey() {
  std::vector<Slot> slots;
  std::vector<float> laneYs;
  for (const auto& ref : BoardController::Ins()->nodeList) {
    const Node* node = ref.Get();
    if (!node) continue;
    Slot slot{ref, UnitOn(*node), node->nodeType == NodeType::Battle, -1};
    if (slot.battle) {
      const float y = node->transform().position().y;
      auto lane = std::find_if(laneYs.begin(), laneYs.end(), [y](float l) { return std::abs(l - y) < kSameLane; });
      // For a new height this is the size of the list, which is the index the height gets when it
      // is added below.
      slot.lane = static_cast<int>(lane - laneYs.begin());
      if (lane == laneYs.end()) laneYs.push_back(y);
    }
    slots.push_back(slot);
  }
  return slots;
}

namespace {

int UnitsInLane(const std::vector<AutoplayBot::Slot>& slots, int lane) {
  return static_cast<int>(std::count_if(slots.begin(), slots.end(), [lane](const AutoplayBot::Slot& s) {
    return s.battle && s.lane == lane && s.id >= 0;
  }));
}

// Lane numbers run from 0 without gaps, so the highest plus one is the count. Reserve slots hold
// -1 and add nothing.
int LaneCount(const std::vector<AutoplayBot::Slot>& slots) {
  int lanes = 0;
  for (const auto& s : slots) lanes = std::max(lanes, s.lane + 1);
  return lanes;
}

}  // namespace

// A lane nobody guards gets the strongest spare unit: from the reserve, else
// from a lane that has two.
std::optional<AutoplayBot::Move> AutoplayBot::CoverMove(const std::vector<Slot>& slots) {
  for (int lane = 0; lane < LaneCount(slots); ++lane) {
    if (UnitsInLane(slots, lane) > 0) continue;
    const Slot* target = nullptr;
    for (const Slot& s : slots)
      if (s.battle && s.lane == lane && s.id < 0) target = target ? target : &s;
    const Slot* spare = nullptr;
    for (const Slot& s : slots) {
      // A fighter that is alone in its lane is no spare, since moving it would open that lane
      // instead.
      if (s.id < 0 || (s.battle && UnitsInLane(slots, s.lane) < 2)) continue;
      // Between equal guns the one in reserve is taken, which leaves the other lane as strong as
      // it was.
      if (!spare || s.id > spare->id || (s.id == spare->id && spare->battle && !s.battle)) spare = &s;
    }
    if (target && spare) return Move{spare->node, target->node};
  }
  return std::nullopt;
}

// The highest pair of equal units that may merge, onto the fighting one. A
// fighter leaves its lane only when the lane keeps a guard and something can
// take the freed slot.
std::optional<AutoplayBot::Move> AutoplayBot::MergeMove(const std::vector<Slot>& slots, bool canRefill) {
  const int last = LastGunLevel();
  std::optional<Move> best;
  int bestId = -1;
  for (const Slot& a : slots) {
    // Weaker units than the best pair so far are skipped; equal ones are still looked at, as their
    // source may come from the reserve.
    if (a.id < 0 || a.id >= last || a.id < bestId) continue;
    for (const Slot& b : slots) {
      if (&a == &b || b.id != a.id) continue;
      // With both fighting, b receives a; with both in reserve, a receives b; otherwise the
      // fighting one receives.
      const Slot& target = b.battle ? b : a;
      const Slot& source = &target == &b ? a : b;
      if (source.battle && (UnitsInLane(slots, source.lane) < 2 || !canRefill)) continue;
      if (a.id == bestId && source.battle) continue;  // a reserve source is the better pair
      best = Move{source.node, target.node};
      bestId = a.id;
    }
  }
  return best;
}

// The strongest reserve unit onto the weakest battle slot (an empty one in the
// thinnest lane first), when that is an upgrade.
std::optional<AutoplayBot::Move> AutoplayBot::BattleMove(const std::vector<Slot>& slots) {
  const Slot* strongest = nullptr;
  const Slot* weakest = nullptr;
  for (const Slot& s : slots) {
    if (!s.battle) {
      if (s.id >= 0 && (!strongest || s.id > strongest->id)) strongest = &s;
      continue;
    }
    // An empty slot has id -1 and so ranks below every gun.
    if (!weakest || s.id < weakest->id ||
        (s.id == weakest->id && UnitsInLane(slots, s.lane) < UnitsInLane(slots, weakest->lane)))
      weakest = &s;
  }
  // Equal strength is refused too, or the same two units could be swapped forever. With 4 in
  // reserve and 2 and 6 fighting, the 4 goes onto the 2; afterwards 2 is below 4 and the swapping
  // ends.
  if (!strongest || !weakest || strongest->id <= weakest->id) return std::nullopt;
  return Move{strongest->node, weakest->node};
}

// Queues the whole tap at once; the pointer plays it over the coming frames while Update waits.
void AutoplayBot::Tap(Vec2 screen) {
  m_pointer.PressAt(screen).Idle(m_habits.tapHoldFrames).Release().EndFrame();
  m_rest = m_habits.restFrames;
  ++m_gestures;
}

// Stands still for two frames at each end of the glide. With dragFrames at 4, t runs 0.25, 0.5,
// 0.75, 1, so the last move lands on the target itself before the release.
void AutoplayBot::Drag(Vec2 from, Vec2 to) {
  m_pointer.PressAt(from).Idle(2);
  for (int step = 1; step <= m_habits.dragFrames; ++step) {
    const float t = static_cast<float>(step) / m_habits.dragFrames;
    m_pointer.MoveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}).EndFrame();
  }
  m_pointer.Idle(2).Release().EndFrame();
  m_rest = m_habits.restFrames;
  ++m_gestures;
}

GunSelectionUI* AutoplayBot::Panel() {
  if (!m_panel) m_panel = FindInScene<GunSelectionUI>();
  return m_panel.Get();
}

RepairShieldButton* AutoplayBot::RepairButton() {
  if (!m_repair) m_repair = FindInScene<RepairShieldButton>();
  return m_repair.Get();
}

}  // namespace Tavrin::Plumeward
