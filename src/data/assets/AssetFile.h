#pragma once
// Loading a data asset from its JSON file: parse (never throwing, depth
// capped), read the fields over the record's defaults, then let the record
// check its own values. Any failure names the file and the field; a key the
// record does not have is refused, so a misspelt field cannot pass unseen, and a
// key a record requires (RequiredFields.h) cannot be left out.
#include <filesystem>
#include <string>
#include <string_view>

#include "data/assets/AssetCheck.h"
#include "data/assets/RequiredFields.h"
#include "engine/json/Json.h"

namespace Tavrin::Plumeward {

// The folder of the authored data: $PLUMEWARD_ASSET_DIR, else assets/data
// beside the program's folder, else the source tree's.
std::filesystem::path AssetDataDirectory();

// The file's text, or false with error set ("<file>: cannot read: <reason>").
bool ReadAssetText(const std::filesystem::path& file, std::string& text, std::string& error);

template <class T>
concept SelfChecking = requires(const T& t, const AssetCheck& c) { t.Validate(c); };

// Reads `text`, the content of the file `name`, over `asset`; the asset is
// unchanged when false is returned. `known` goes on to the asset's Validate: the
// names of other files' entries that this one may refer to (e.g. the pool keys),
// so references are checked at load.
template <class T, class... Known>
bool LoadAssetText(const std::string& name, std::string_view text, T& asset, std::string& error,
                   const Known&... known) {
  T loaded = asset;
  std::string jsonError;
  const auto parsed = Engine::Json::Parse(text, &jsonError);
  if (!parsed) {
    error = name + ": document: " + jsonError;
    return false;
  }
  if (!Engine::Json::FromJson(*parsed, loaded, &jsonError, "", Engine::Json::UnknownKeys::Refuse)) {
    error = name + ": " + jsonError;
    return false;
  }
  AssetCheck check(name);
  // A missing field would show up again below as a misleading default value.
  CheckRequiredFields(*parsed, loaded, check);
  if (!check.ok()) {
    error = check.Report();
    return false;
  }
  if constexpr (sizeof...(Known) > 0 || SelfChecking<T>) {
    loaded.Validate(check, known...);
    if (!check.ok()) {
      error = check.Report();
      return false;
    }
  }
  asset = std::move(loaded);
  return true;
}

// LoadAssetText on the content of `file`, named by its file name.
template <class T, class... Known>
bool LoadAssetFile(const std::filesystem::path& file, T& asset, std::string& error, const Known&... known) {
  std::string text;
  if (!ReadAssetText(file, text, error)) return false;
  return LoadAssetText(file.filename().string(), text, asset, error, known...);
}

}  // namespace Tavrin::Plumeward
