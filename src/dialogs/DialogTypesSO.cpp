/*
 * Looks up the prefab name for a dialog type and checks that the loaded list fits the enum. The
 * expected length and the unused positions both come from the enum's name entries.
 */
#include "dialogs/DialogTypesSO.h"

#include <algorithm>

namespace Tavrin::Panekit {
namespace {

// The largest value plus one, not the number of types: 16 is the largest, so the table needs 17
// entries for 16 types.
size_t TableSize() {
  int largest = 0;
  for (const auto& entry : Engine::EnumEntries<DialogType>())
    largest = std::max(largest, static_cast<int>(entry.first));
  return static_cast<size_t>(largest) + 1;
}

bool NamesAType(size_t index) {
  for (const auto& entry : Engine::EnumEntries<DialogType>())
    if (static_cast<size_t>(entry.first) == index) return true;
  return false;
}

}  // namespace

std::string_view DialogTypesSO::GetTemplate(DialogType type) const {
  // A negative value becomes a huge index here and so also ends in the empty view.
  const auto index = static_cast<size_t>(type);
  return index < dialogs.size() ? std::string_view(dialogs[index]) : std::string_view();
}

void DialogTypesSO::Validate(const Plumeward::AssetCheck& check) const {
  const size_t size = TableSize();
  // A wrong length ends the check, as the loop below indexes dialogs up to the expected size.
  if (dialogs.size() != size) {
    check.Fail("dialogs", std::to_string(size) + " entries, one per DialogType value from 0",
               std::to_string(dialogs.size()));
    return;
  }
  const auto list = check.Field("dialogs");
  for (size_t i = 0; i < size; ++i) {
    const auto entry = list.Element(i);
    if (!NamesAType(i)) {
      if (!dialogs[i].empty())
        entry.Fail("", "\"\" (no dialog type has the value " + std::to_string(i) + ")", "\"" + dialogs[i] + "\"");
    } else if (dialogs[i].empty()) {
      entry.Fail("", "the template of the " + Engine::EnumName(static_cast<DialogType>(i)) + " dialog", "\"\"");
    }
  }
}

}  // namespace Tavrin::Panekit
