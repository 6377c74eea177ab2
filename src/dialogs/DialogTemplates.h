#pragma once
// The dialog templates by prefab name, as the template table (dialogs.json)
// names them: they live in the engine's prefab library, beside every other
// prefab named by data. Code registers a recipe per name at start-up; a name
// registered again replaces the earlier recipe. A template's root carries the Dialog
// component (or a subclass) and, when the dialog animates, a DialogAnim; the
// registry builds copies inactive, so a recipe need not deactivate its root.
// A recipe may register templates while it runs, its own name included.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Prefab.h"

namespace Tavrin::Panekit {

class DialogTemplates {
 public:
  DialogTemplates() = delete;

  static void Register(std::string name, Engine::Prefab::Recipe recipe);
  // Null when no template of that name was registered. The recipe stays alive
  // while the caller holds it, whatever is registered meanwhile.
  static std::shared_ptr<const Engine::Prefab::Recipe> Find(std::string_view name);
};

}  // namespace Tavrin::Panekit
