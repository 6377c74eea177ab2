#pragma once
// Values registered by name, the first registration of a name keeping its place.
// A name registered again replaces the earlier value. A value found stays alive
// while the caller holds it, whatever is registered meanwhile, so what it runs
// may register values, its own name included.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tavrin::Engine {

template <class T>
class NamedRegistry {
 public:
  void Register(std::string name, T value) {
    auto shared = std::make_shared<const T>(std::move(value));
    for (auto& [n, v] : m_entries)
      if (n == name) {
        v = std::move(shared);
        return;
      }
    m_entries.emplace_back(std::move(name), std::move(shared));
  }

  // Null when nothing of that name was registered.
  std::shared_ptr<const T> Find(std::string_view name) const {
    for (const auto& [n, v] : m_entries)
      if (n == name) return v;
    return nullptr;
  }

 private:
  std::vector<std::pair<std::string, std::shared_ptr<const T>>> m_entries;
};

}  // namespace Tavrin::Engine
