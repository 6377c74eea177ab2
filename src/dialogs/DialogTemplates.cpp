#include "dialogs/DialogTemplates.h"

#include <utility>
#include <vector>

namespace Tavrin::Panekit {
namespace {

using Entry = std::pair<std::string, std::shared_ptr<const Engine::Prefab::Recipe>>;

std::vector<Entry>& Registered() {
  static std::vector<Entry> templates;
  return templates;
}

}  // namespace

void DialogTemplates::Register(std::string name, Engine::Prefab::Recipe recipe) {
  auto shared = std::make_shared<const Engine::Prefab::Recipe>(std::move(recipe));
  for (Entry& e : Registered())
    if (e.first == name) {
      e.second = std::move(shared);
      return;
    }
  Registered().emplace_back(std::move(name), std::move(shared));
}

std::shared_ptr<const Engine::Prefab::Recipe> DialogTemplates::Find(std::string_view name) {
  for (const Entry& e : Registered())
    if (e.first == name) return e.second;
  return nullptr;
}

}  // namespace Tavrin::Panekit
