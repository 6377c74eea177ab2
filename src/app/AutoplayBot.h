#pragma once
// A player made of code, for headless checks that a level can be won. It acts
// only as a finger would, by writing presses, moves and releases into a
// scripted input backend over the screen positions of slots and HUD buttons;
// what it reads of the game only decides what to do next.
//
// Pacing (its habits, by profile): a tap holds for a few frames, a drag glides
// over several, and the bot rests between gestures, so it never does more than
// a few things a second. It waits out merges and plays only while the level
// is playing. Told to go through the level's end, it claims the bonus and
// waits before the dialog that leads on until GoOn lets it tap through once.
//
// Guns do not aim, so a lane without a battle unit is open. Each turn, the
// first that applies:
// - the shield below 35 % and the repair affordable: tap repair;
// - a lane without a battle unit: drag the strongest spare unit there (from
//   the reserve, else from a lane with two);
// - two equal units below the last gun level: drag one onto the other, onto
//   the fighting one, never leaving a lane unguarded or a battle slot empty
//   with nothing to fill it;
// - a reserve unit stronger than the weakest battle slot (or an empty one):
//   drag it there (a swap when the slot is taken);
// - a free slot and a gun affordable: buy the best one the gun panel can show
//   (the unlocked guns from the first on), browsing to it a tap a turn.
// With the skilled habits (see BotPlay and BotDialogs) a charged skill goes
// off right after a repair when the wall is crowded, and after the board's
// moves come a quest to claim, a chest to open, a booster to buy, then the
// gun. A habit's dialog that the bot leaves with nothing done is
// not opened again for kHabitPause seconds. With upgrades, the shield's
// upgrade button comes before the gun, while no enemy is on the field (before
// the first wave and between waves) and the upgrade leaves the reserve; and
// going through the level's end it goes home after a win, shops for upgrades
// and plays on from the menu (see BotMenu).
//
// The backend is not owned and must outlive the bot; buttons and slots are
// held by handle and looked up again when gone.
#include <optional>
#include <vector>

#include "app/BotMenu.h"
#include "app/BotProfile.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace Tavrin::Engine {
class Button;
class ScriptedInputBackend;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class GunSelectionUI;
class Node;
class RepairShieldButton;

class AutoplayBot : public Engine::Component {
 public:
  static constexpr float kRepairBelow = 0.35f;  // shield durability rate
  static constexpr double kHabitPause = 5;  // game seconds

  explicit AutoplayBot(Engine::ScriptedInputBackend& pointer, BotHabits habits = {}, bool throughLevelEnds = false)
      : m_pointer(pointer), m_habits(habits), m_throughLevelEnds(throughLevelEnds) {}

  // Gestures made so far, for tests and the curious.
  int gestures() const { return m_gestures; }
  // The level-cleared or level-failed dialog is up, waiting for a tap.
  bool atLevelEnd() const;
  // Lets the bot tap on from the level's end (Next, or Try Again after a loss) once.
  void GoOn() { m_mayLeave = true; }

  void Update() override;

 // What a turn sees of a slot: battle slots grouped by lane (their height).
  struct Slot {
    Engine::Ref<Node> node;
    int id = -1;  // the gun standing there, -1 for none
    bool battle = false;
    int lane = -1;  // battle slots only
  };
  struct Move {
    Engine::Ref<Node> from, to;
  };

 private:
  static constexpr float kSameLane = 0.3f;  // world units between slots of one lane

  static std::vector<Slot> Survey();
  static std::optional<Move> CoverMove(const std::vector<Slot>& slots);
  static std::optional<Move> MergeMove(const std::vector<Slot>& slots, bool canRefill);
  static std::optional<Move> BattleMove(const std::vector<Slot>& slots);
  bool LevelEndTurn();
  bool HabitDialogTurn();
  bool MenuTurn();
  void Make(const BotSight::Gesture& gesture);
  bool TapAt(const std::optional<Engine::Vec2>& at);
  bool TryRepair();
  bool CanBuy() { return BuyStep() != nullptr; }
  // The highest gun the panel can browse to whose price the player can pay; -1 for none.
  static int GunToBuy();
  // What a buying turn taps: buy when the panel shows that gun, else next or
  // previous towards it; null when there is nothing to buy or no room.
  Engine::Button* BuyStep();
  bool TryDrag(const Move& move);
  void Tap(Engine::Vec2 screen);
  void Drag(Engine::Vec2 from, Engine::Vec2 to);
  GunSelectionUI* Panel();
  RepairShieldButton* RepairButton();

  Engine::ScriptedInputBackend& m_pointer;
  BotHabits m_habits;
  bool m_throughLevelEnds = false;
  bool m_mayLeave = false;
  int m_shieldWave = -1;  // the wave the shield was last upgraded in
  double m_habitsRestUntil = 0;
  BotMenu::Visit m_menuVisit;
  Engine::Ref<GunSelectionUI> m_panel;
  Engine::Ref<RepairShieldButton> m_repair;
  int m_rest = 0;
  int m_gestures = 0;
};

}  // namespace Tavrin::Plumeward
