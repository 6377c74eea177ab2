// The reader of the stat texts saved inside the player record (a gun's, a
// passive skill's, the shield's), over the authored record as the game does.
// An input is "gun", "skill" or "shield", a newline, and the saved text.
// Whatever it makes of a text, the text the record then writes must read back
// to itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/GameCatalogue.h"
#include "data/assets/AssetFile.h"
#include "data/stats/GunStatSO.h"
#include "data/stats/PassiveSkillSO.h"
#include "data/stats/ShieldStatSO.h"
#include "engine/log/Log.h"

namespace {

using namespace Tavrin::Plumeward;

// The saved-text reader is the records' own; this opens it to the harness.
template <class T>
struct SavedTextReader : T {
  using T::ReadSavedText;
};

const GameCatalogue& Authored() {
  static const auto catalogue = [] {
    std::string error;
    auto loaded = GameCatalogue::Load(AssetDataDirectory(), error);
    if (!loaded) __builtin_trap();
    // Refused texts are logged; a fuzzer refuses millions.
    Tavrin::Engine::Log::AddSink(Tavrin::Engine::LogLevel::Error, [](auto, const std::string&) {});
    return loaded;
  }();
  return *catalogue;
}

template <class T>
void ReadAndRoundTrip(const T& authored, const std::string& text) {
  T record = authored;
  SavedTextReader<T>::ReadSavedText(record, text, "fuzz");
  const std::string written = record.ToJson();
  T again = authored;
  SavedTextReader<T>::ReadSavedText(again, written, "fuzz");
  if (again.ToJson() != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t newline = input.find('\n');
  if (newline == std::string_view::npos) return 0;
  const std::string_view kind = input.substr(0, newline);
  const std::string text(input.substr(newline + 1));
  const GameCatalogue& authored = Authored();
  if (kind == "gun") ReadAndRoundTrip(authored.gunShop.gunStats.front(), text);
  if (kind == "skill") ReadAndRoundTrip(authored.skillShop.skillStats.front(), text);
  if (kind == "shield") ReadAndRoundTrip(authored.shieldStat, text);
  return 0;
}
