#pragma once
// The dialog templates by DialogType value: each the name of the prefab a dialog
// of that type is built from.
#include <string>
#include <string_view>
#include <vector>

#include "data/assets/AssetCheck.h"
#include "dialogs/DialogType.h"

namespace Tavrin::Panekit {

class DialogTypesSO {
 public:
  static constexpr std::string_view kFileName = "dialogs.json";

  // Index = DialogType value. Entry 1 names no type and stays "".
  std::vector<std::string> dialogs;

  // The template of `type`; "" when the table has none.
  std::string_view GetTemplate(DialogType type) const;

  template <class V>
  void Visit(V& v) {
    v("dialogs", dialogs);
  }
  // One entry per value up to the largest type; a template for every type, and
  // none at the unused value, so a list shifted by one entry is caught.
  void Validate(const Plumeward::AssetCheck& check) const;
};

}  // namespace Tavrin::Panekit
