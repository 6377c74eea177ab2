#pragma once
// Integers and texts by key that outlive the run. A key holds one kind at a time.
#include <optional>
#include <string>
#include <string_view>

namespace Tavrin::Engine {

class PreferenceStore {
 public:
  virtual ~PreferenceStore();

  virtual bool HasKey(std::string_view key) = 0;
  // Absent, or the key holds the other kind: nullopt.
  virtual std::optional<int> GetInt(std::string_view key) = 0;
  virtual std::optional<std::string> GetString(std::string_view key) = 0;

  // A set replaces whatever kind the key held. Setters and DeleteKey return false
  // when the store could not be changed, after logging an error naming it; deleting
  // an absent key succeeds.
  virtual bool SetInt(std::string_view key, int value) = 0;
  virtual bool SetString(std::string_view key, std::string_view value) = 0;
  virtual bool DeleteKey(std::string_view key) = 0;

  // The file path, or "memory".
  virtual std::string Describe() const = 0;
};

}  // namespace Tavrin::Engine
