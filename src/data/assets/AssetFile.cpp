/*
 * Finds the authored data folder by trying three places in turn, and reads a whole file into
 * memory as unchanged bytes.
 */
#include "data/assets/AssetFile.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <SDL.h>

namespace Tavrin::Plumeward {

std::filesystem::path AssetDataDirectory() {
  namespace fs = std::filesystem;
  // A variable set to an empty text counts as unset.
  if (const char* env = std::getenv("PLUMEWARD_ASSET_DIR"); env && *env) return fs::path(env) / "data";
  if (char* base = SDL_GetBasePath()) {
    fs::path beside = fs::path(base) / ".." / "assets" / "data";
    // SDL hands over ownership of the string; the path has already copied it.
    SDL_free(base);
    // With an error code, a failed lookup gives false instead of throwing, and the last fallback
    // is used.
    std::error_code ec;
    if (fs::is_directory(beside, ec)) return beside.lexically_normal();
  }
  return fs::path(PLUMEWARD_ASSET_DIR) / "data";
}

bool ReadAssetText(const std::filesystem::path& file, std::string& text, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.filename().string() + ": cannot read " + file.string();
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) {
    error = file.filename().string() + ": read error in " + file.string();
    return false;
  }
  text = ss.str();
  return true;
}

}  // namespace Tavrin::Plumeward
