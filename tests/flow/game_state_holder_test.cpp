/*
 * Checks a holder with one current value and one value before it: ChangeState moves the current
 * value into the second slot, RevertState copies that slot back, and SetState leaves the slot
 * alone. The holder is static, so the fixture resets it on both sides of each test.
 */
#include <gtest/gtest.h>

#include "flow/GameStateHolder.h"

namespace Tavrin::Plumeward {
namespace {

class GameStateHolderTest : public ::testing::Test {
 protected:
  void SetUp() override { GameStateHolder::Reset(); }
  void TearDown() override { GameStateHolder::Reset(); }
};

TEST_F(GameStateHolderTest, ChangeRemembersTheValueBeforeAndRevertReturnsToIt) {
  GameStateHolder::ChangeState(GameState::Playing);
  GameStateHolder::ChangeState(GameState::Pausing);
  EXPECT_EQ(GameStateHolder::previousState(), GameState::Playing);
  GameStateHolder::RevertState();
  EXPECT_EQ(GameStateHolder::state(), GameState::Playing);
  // Not a stack: a second revert lands on the same value.
  GameStateHolder::RevertState();
  EXPECT_EQ(GameStateHolder::state(), GameState::Playing);
  EXPECT_EQ(GameStateHolder::previousState(), GameState::Playing);
}

TEST_F(GameStateHolderTest, ASetStateIsForgottenByTheNextRevert) {
  GameStateHolder::ChangeState(GameState::Playing);
  GameStateHolder::ChangeState(GameState::Pausing);
  GameStateHolder::SetState(GameState::Gameover);
  EXPECT_EQ(GameStateHolder::state(), GameState::Gameover);
  // The slot still holds Playing from the second ChangeState, so Gameover is dropped and Pausing
  // does not return.
  GameStateHolder::RevertState();
  EXPECT_EQ(GameStateHolder::state(), GameState::Playing);
}

}  // namespace
}  // namespace Tavrin::Plumeward
