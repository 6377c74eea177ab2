/*
 * Passes the pointer's enter, leave and click to the board, and reports a leave itself when the
 * mouse button comes up while hovered.
 */
#include "board/DeleteButton.h"

#include "board/BoardController.h"
#include "engine/input/Input.h"

namespace Tavrin::Plumeward {

void DeleteButton::OnPointerEnter(Engine::PointerEventData&) {
  m_hovered = true;
  if (BoardController* board = BoardController::Ins()) board->EnterToDestroyBtn();
}

void DeleteButton::OnPointerClick(Engine::PointerEventData&) {
  if (BoardController* board = BoardController::Ins()) board->DestroySelected();
}

void DeleteButton::OnPointerExit(Engine::PointerEventData&) {
  if (m_hovered) Leave();
}

void DeleteButton::Update() {
  if (m_hovered && Engine::Input::GetMouseButtonUp(0)) Leave();
}

void DeleteButton::Leave() {
  // Cleared first, so whichever of the exit event and the release comes second finds it false and
  // the board hears one leave per enter.
  m_hovered = false;
  if (BoardController* board = BoardController::Ins()) board->ExitFromDestroyBtn();
}

}  // namespace Tavrin::Plumeward
