// The "GameData" record reader, as a start-up reads a stored text, with a
// round-trip oracle: a text it reads is written, read and written again to the
// same text (the unknown keys it carries included).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/UserDataHandler.h"
#include "engine/json/Json.h"

namespace {

using Tavrin::Plumeward::UserDataFields;
namespace Json = Tavrin::Engine::Json;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  UserDataFields record;
  std::string error;
  if (!Json::FromJsonText(text, record, &error, "GameData")) return 0;
  const std::string written = Json::ToJsonText(record);
  UserDataFields again;
  if (!Json::FromJsonText(written, again, &error, "GameData")) __builtin_trap();
  if (Json::ToJsonText(again) != written) __builtin_trap();
  return 0;
}
