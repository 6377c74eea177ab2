#pragma once
// A component class with at most one live instance, reachable through Ins().
// The instance claims its slot in Awake: MakeSingleton(true) unless the class
// overrides Awake (scene-bound managers call MakeSingleton(false)).
#include "engine/core/Component.h"

namespace Tavrin {

template <class T>
class Singleton : public Engine::Component {
 public:
  // The live instance or null. An instance whose object was destroyed reads as null.
  static T* Ins() { return s_ins.Get(); }
  static void SetIns(T* instance) { s_ins = instance; }

  void Awake() override { MakeSingleton(true); }

 protected:
  // Claims the slot, or destroys this object when a live instance holds it.
  // keep: survive scene loads (the whole tree, marked at its root).
  void MakeSingleton(bool keep) {
    if (s_ins) {
      Engine::Destroy(&gameObject());
      return;
    }
    s_ins = static_cast<T*>(this);
    if (keep) Engine::DontDestroyOnLoad(&transform().root()->gameObject());
  }

 private:
  static inline Engine::Ref<T> s_ins;
};

}  // namespace Tavrin
