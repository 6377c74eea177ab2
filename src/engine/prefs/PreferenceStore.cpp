#include "engine/prefs/PreferenceStore.h"

namespace Tavrin::Engine {

// Out of line so the vtable lives in one object file.
PreferenceStore::~PreferenceStore() = default;

}  // namespace Tavrin::Engine
