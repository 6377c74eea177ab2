#pragma once
// Keys kept in memory only: for tests, and the fallback when the file cannot be used.
#include <map>
#include <string>
#include <variant>

#include "engine/prefs/PreferenceStore.h"

namespace Tavrin::Engine {

class MemoryPreferenceStore final : public PreferenceStore {
 public:
  bool HasKey(std::string_view key) override;
  std::optional<int> GetInt(std::string_view key) override;
  std::optional<std::string> GetString(std::string_view key) override;
  using PreferenceStore::Write;
  bool Write(std::span<const PreferenceWrite> writes) override;
  bool DeleteKey(std::string_view key) override;
  std::string Describe() const override;

 private:
  std::map<std::string, std::variant<int, std::string>, std::less<>> m_values;
};

}  // namespace Tavrin::Engine
