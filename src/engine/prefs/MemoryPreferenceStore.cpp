/*
 * Keeps preferences in an ordered map from key to an int or a string, so they last only as long as
 * the object. Reads search with the view itself, which the map's transparent std::less<> allows,
 * while writes copy key and text because a PreferenceWrite holds only views.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

namespace Tavrin::Engine {

bool MemoryPreferenceStore::HasKey(std::string_view key) {
  return m_values.find(key) != m_values.end();
}

std::optional<int> MemoryPreferenceStore::GetInt(std::string_view key) {
  auto it = m_values.find(key);
  if (it == m_values.end()) return std::nullopt;
  // get_if gives null for the other kind, so a stored text "5" reads as absent and is not
  // converted.
  if (const int* value = std::get_if<int>(&it->second)) return *value;
  return std::nullopt;
}

std::optional<std::string> MemoryPreferenceStore::GetString(std::string_view key) {
  auto it = m_values.find(key);
  if (it == m_values.end()) return std::nullopt;
  if (const std::string* value = std::get_if<std::string>(&it->second)) return *value;
  return std::nullopt;
}

bool MemoryPreferenceStore::Write(std::span<const PreferenceWrite> writes) {
  // Applied in order, so a key named twice ends with its last value.
  for (const auto& [key, value] : writes) {
    if (const int* number = std::get_if<int>(&value))
      m_values.insert_or_assign(std::string(key), *number);
    else
      m_values.insert_or_assign(std::string(key), std::string(std::get<std::string_view>(value)));
  }
  return true;
}

bool MemoryPreferenceStore::DeleteKey(std::string_view key) {
  if (auto it = m_values.find(key); it != m_values.end()) m_values.erase(it);
  return true;
}

std::string MemoryPreferenceStore::Describe() const { return "memory"; }

}  // namespace Tavrin::Engine
