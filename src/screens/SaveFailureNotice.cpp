/*
 * Runs a one-way sequence, one phase check per frame: wait for a failed save, show the panel, then
 * finish. The phases advance even when no panel is set.
 */
#include "screens/SaveFailureNotice.h"

#include "data/UserDataHandler.h"
#include "engine/time/Time.h"

namespace Tavrin::Plumeward {

void SaveFailureNotice::Update() {
  switch (m_phase) {
    case Phase::Waiting: {
      const UserDataHandler* record = UserDataHandler::Ins();
      if (!record || !record->SaveFailedThisRun()) return;
      if (panel) panel->SetActive(true);
      m_left = kShowSeconds;
      m_phase = Phase::Showing;
      return;
    }
    case Phase::Showing:
      m_left -= Engine::Time::unscaledDeltaTime();
      if (m_left > 0) return;
      if (panel) panel->SetActive(false);
      m_phase = Phase::Done;
      // Stops the per-frame updates, as no phase leads out of Done.
      SetEnabled(false);
      return;
    case Phase::Done:
      return;
  }
}

}  // namespace Tavrin::Plumeward
