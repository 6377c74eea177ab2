#pragma once
// An action due once every m_repeatRateSeconds of wall-clock time, first due
// m_inTimeSeconds after its very first start. The stamp lives in the player
// record, so the period runs across restarts.
//
// The first start (creating the stamp, saving, then UpdateAction) waits until
// the player record has been loaded (UserDataHandler::IsLoaded), checking once
// a frame while the object is active: saved any earlier, the record's creation
// defaults would replace the player's stored progress.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handler.h"

namespace Tavrin::Plumeward {

class UserDataHandler;

class RepeatingAction : public Engine::Component {
 public:
  std::string m_actionName;
  int m_repeatRateSeconds = 1;
  int m_inTimeSeconds = 0;
  Engine::Event<> onActionReached;
  Engine::Event<> onActionWaiting;

  bool IsActionReached() const;
  virtual void UpdateAction();

  void OnEnable() override;
  void Start() override;

 private:
  // The first start once the record is loaded, or a wait for it.
  void TryFirstStart();
  void FirstStart(UserDataHandler& record);
  Engine::Routine WaitForLoadedRecord();

  bool m_firstStartPending = false;
};

}  // namespace Tavrin::Plumeward
