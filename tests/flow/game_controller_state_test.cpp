/*
 * Checks the static state and previous state of GameController through changes, sets and reverts,
 * with no scene or controller object.
 */
#include <gtest/gtest.h>

#include "flow/GameController.h"

namespace Tavrin::Plumeward {
namespace {

class GameControllerStateTest : public ::testing::Test {
 protected:
  // The state is static and outlives a test, so it is reset on both sides.
  void SetUp() override { GameController::Reset(); }
  void TearDown() override { GameController::Reset(); }
};

TEST_F(GameControllerStateTest, ChangeRemembersTheValueBeforeAndRevertReturnsToIt) {
  GameController::ChangeState(GameState::Playing);
  GameController::ChangeState(GameState::Pausing);
  EXPECT_EQ(GameController::previousState(), GameState::Playing);
  GameController::RevertState();
  EXPECT_EQ(GameController::state(), GameState::Playing);
  // Not a stack: a second revert lands on the same value.
  GameController::RevertState();
  EXPECT_EQ(GameController::state(), GameState::Playing);
  EXPECT_EQ(GameController::previousState(), GameState::Playing);
}

TEST_F(GameControllerStateTest, ASetStateIsForgottenByTheNextRevert) {
  GameController::ChangeState(GameState::Playing);
  GameController::ChangeState(GameState::Pausing);
  // SetState leaves the remembered value alone. That is still Playing, stored by the change to
  // Pausing, so the revert skips over both Pausing and Gameover.
  GameController::SetState(GameState::Gameover);
  EXPECT_EQ(GameController::state(), GameState::Gameover);
  GameController::RevertState();
  EXPECT_EQ(GameController::state(), GameState::Playing);
}

}  // namespace
}  // namespace Tavrin::Plumeward
