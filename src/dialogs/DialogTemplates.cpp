#include "dialogs/DialogTemplates.h"

#include <utility>
#include <vector>

namespace Tavrin::Panekit {
namespace {

using Entry = std::pair<std::string, Engine::Prefab::Recipe>;

std::vector<Entry>& Registered() {
  static std::vector<Entry> templates;
  return templates;
}

}  // namespace

void DialogTemplates::Register(std::string name, Engine::Prefab::Recipe recipe) {
  for (Entry& e : Registered())
    if (e.first == name) {
      e.second = std::move(recipe);
      return;
    }
  Registered().emplace_back(std::move(name), std::move(recipe));
}

const Engine::Prefab::Recipe* DialogTemplates::Find(std::string_view name) {
  for (const Entry& e : Registered())
    if (e.first == name) return &e.second;
  return nullptr;
}

}  // namespace Tavrin::Panekit
