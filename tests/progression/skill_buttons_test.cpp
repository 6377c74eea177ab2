/*
 * Drives the HUD's skill buttons through the real manager and controllers, from drawing the row to
 * pressing a button and watching its timers. The drawer builds one button per kind under the zone,
 * and the buttons then follow posted events and their controller's progress. A changed count
 * therefore reaches a button only once an update event is posted, and a redraw replaces the
 * buttons, so pointers to them must be looked up again. Several checks read a button right after
 * PostEvent, which means the event is handled within that call.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/SkillRowPrefab.h"
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/ActionIds.h"
#include "progression/SkillFixture.h"
#include "screens/SkillCollectedDrawer.h"
#include "screens/SkillCollectedItemUI.h"

namespace Tavrin::Plumeward {
namespace {

using ActionEventDispatcher::GameplayAction;
using Type = SkillCollectedType;

// The HUD's skill row over the real manager, with the player record and the
// catalogue for the UseSkill quest.
class SkillButtonsTest : public Testing::SkillTest {
 protected:
  void SetUp() override {
    SkillTest::SetUp();
    Engine::PlayerPrefs::SetStore(nullptr);
    Quest useSkill;
    useSkill.type = QuestType::UseSkill;
    // More than the one use counted below, so the quest stays short of its goal in these tests.
    useSkill.amountRequired = 3;
    useSkill.bonus = 10;
    quests.quests = {useSkill};
    record = Engine::SceneObject::Create("UserData")->AddComponent<UserDataHandler>();
    // DataGroup is given only a pointer, which is why quests is a member of the fixture and not a
    // local of SetUp.
    Engine::SceneObject::Create("DataGroup")->AddComponent<DataGroup>()->questData = &quests;
    MakeManager();
    Engine::Transform& canvas = Engine::Canvas::Create("HUD Canvas")->transform();
    zone = Engine::RectTransform::Create("Skill Row Zone", &canvas);
    zone->SetSizeDelta({640, 160});
    drawer = BuildSkillRow(*zone);
    Step();
  }
  void TearDown() override {
    SkillTest::TearDown();
    Engine::PlayerPrefs::SetStore(nullptr);
  }

  // Finds the live button of a kind, or null if there is none. After a redraw an old button may
  // still be among the children while it is being destroyed, so those are passed over.
  SkillCollectedItemUI* Button(Type type) {
    for (Engine::Transform* child : zone->transform().children())
      if (auto* item = child->gameObject().GetComponent<SkillCollectedItemUI>();
          item && item->skillType() == type && !child->gameObject().IsDestroying())
        return item;
    return nullptr;
  }
  static std::string AmountOf(SkillCollectedItemUI* item) { return item->m_amountTxt->text(); }

  QuestGroupSO quests;
  UserDataHandler* record = nullptr;
  Engine::RectTransform* zone = nullptr;
  SkillCollectedDrawer* drawer = nullptr;
};

TEST_F(SkillButtonsTest, OneButtonPerKindInTheManagersOrderEachAtLeastATouchTargetWide) {
  drawer->Draw();
  Step();
  ASSERT_EQ(zone->transform().children().size(), 4u);
  // Walks the children in step with the manager's entries, so the row's order is checked along
  // with its content.
  int i = 0;
  for (const auto& [type, count] : manager->SkillCollecteds()) {
    auto* item = zone->transform().children()[static_cast<size_t>(i++)]->gameObject().GetComponent<SkillCollectedItemUI>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->skillType(), type);
    const Engine::Vec2 size = item->m_btnComp->gameObject().GetComponent<Engine::RectTransform>()->sizeDelta();
    EXPECT_GE(size.x, 144);
    EXPECT_GE(size.y, 144);
  }
}

TEST_F(SkillButtonsTest, AKindWithNoChargeIsHiddenAndShowsWithAPulseWhenAChargeArrives) {
  drawer->Draw();
  Step();
  SkillCollectedItemUI* freeze = Button(Type::FreezeAllEnemy);
  ASSERT_NE(freeze, nullptr);
  EXPECT_FALSE(freeze->gameObject().activeSelf());
  manager->AddSkill(Type::FreezeAllEnemy, 1);
  Step();
  EXPECT_FALSE(freeze->gameObject().activeSelf()) << "until the drop's update is posted";
  bus->PostEvent(GameplayAction::SKILL_COLLECTED_UPDATE);
  EXPECT_TRUE(freeze->gameObject().activeSelf());
  EXPECT_EQ(AmountOf(freeze), "x1");
  // Six frames in, the scale must be visibly above 1; after a further 0.7 s it must have settled
  // at 1 again, with no leftover growth.
  Step(6);
  EXPECT_GT(freeze->transform().localScale().x, 1.02f) << "pulsing";
  StepSeconds(0.7);
  EXPECT_FLOAT_EQ(freeze->transform().localScale().x, 1);
}

TEST_F(SkillButtonsTest, AKindAtCapacityReadsMax) {
  manager->AddSkill(Type::RainOfMissile, 2);
  manager->AddSkill(Type::RainOfMissile, 2);
  drawer->Draw();
  Step();
  EXPECT_EQ(AmountOf(Button(Type::RainOfMissile)), "Max");
  // The count stays at 4 and only the limit moves. With 4 below 5 the label goes back to a number,
  // so the capacity has to be read afresh when the event arrives.
  StatOf(Type::RainOfMissile).capacity = 5;
  bus->PostEvent(GameplayAction::REWARD_DIALOG_CLOSED);
  EXPECT_EQ(AmountOf(Button(Type::RainOfMissile)), "x4");
}

TEST_F(SkillButtonsTest, APressFiresCountsAQuestAndShowsTheCooldownAndActiveTime) {
  manager->AddSkill(Type::ReduceHaftMovement, 1);
  drawer->Draw();
  Step();
  SkillCollectedItemUI* slow = Button(Type::ReduceHaftMovement);
  slow->m_btnComp->onClick.Invoke();
  slow->m_btnComp->onClick.Invoke();  // during the cooldown: nothing more
  // Two presses, one use: the second press came while the skill was active and cooling, so it must
  // not reach the quest.
  EXPECT_EQ(record->GetQuestData(0)->amount, 1);
  // One second into a 5 s cooldown and a 2 s active time: 4 s remain, giving 4 / 5 = 0.8 and 1 / 2
  // = 0.5.
  StepSeconds(1);
  EXPECT_TRUE(slow->m_skillCooldownImg->gameObject().activeSelf());
  EXPECT_EQ(slow->m_cooldownTxt->text(), "4.0");
  EXPECT_NEAR(slow->m_skillCooldownImg->fillAmount(), 0.8f, 0.01f);
  EXPECT_TRUE(slow->m_timeCountingFilled->transform().parent()->gameObject().activeSelf());
  EXPECT_NEAR(slow->m_timeCountingFilled->fillAmount(), 0.5f, 0.01f);
  // Now 2.1 s after the press: the active time is over and its charge taken, while the cooldown
  // still has about 2.9 s to run.
  StepSeconds(1.1);
  EXPECT_FALSE(slow->m_timeCountingFilled->transform().parent()->gameObject().activeSelf());
  EXPECT_EQ(AmountOf(slow), "x0") << "the spent charge shows while it cools";
  EXPECT_TRUE(slow->gameObject().activeSelf());
  // At 5.1 s the cooldown has ended too, which was the last thing keeping the empty button
  // visible.
  StepSeconds(3);
  EXPECT_FALSE(slow->gameObject().activeSelf()) << "no charge and no cooldown: hidden";
}

TEST_F(SkillButtonsTest, ARedrawAtTheNextLevelStartsEveryKindIdleAndKeepsTheCounts) {
  manager->AddSkill(Type::FreezeAllEnemy, 2);
  drawer->Draw();
  Step();
  manager->GetSkillController(Type::FreezeAllEnemy)->Trigger();
  Step(10);
  // Drawn while the freeze is still active. The redraw has to stop the controller without going
  // through the normal end of the active time, which would take a charge and leave 1.
  drawer->Draw();
  // Gives the four old buttons a frame to leave the zone; until then they could be counted beside
  // the new ones.
  Step();
  EXPECT_EQ(zone->transform().children().size(), 4u) << "the old buttons are gone";
  SkillCollectedItemUI* freeze = Button(Type::FreezeAllEnemy);
  EXPECT_FALSE(manager->GetSkillController(Type::FreezeAllEnemy)->IsTriggered());
  EXPECT_FALSE(freeze->m_skillCooldownImg->gameObject().activeSelf());
  EXPECT_EQ(AmountOf(freeze), "x2");
}

}  // namespace
}  // namespace Tavrin::Plumeward
