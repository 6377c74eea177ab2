#pragma once
// Fields an authored file must spell out. A record opts in by listing the keys
// that keep a sensible default when left out:
//   static constexpr std::array<std::string_view, 1> kOptionalKeys{{"minFireRate"}};
// every other key of its Visit must then be present. A price, an amount or a
// type left out would otherwise read as 0 or the first enumerator: a free
// booster, a quest paying nothing.
#include <algorithm>
#include <string_view>

#include "data/assets/AssetCheck.h"
#include "engine/json/Json.h"

namespace Tavrin::Plumeward {

template <class T>
concept DeclaresOptionalKeys = requires { T::kOptionalKeys.size(); };

namespace required_fields_detail {

template <class F>
void CheckPresent(const Engine::Json::Value& value, F& field, const AssetCheck& check);

// Walks the fields present in the text, alongside the record read from it.
struct PresentFieldWalker {
  const Engine::Json::Value& object;
  const AssetCheck& check;
  template <class F>
  void operator()(std::string_view key, F& field) {
    const auto it = object.find(key);
    if (it != object.end()) CheckPresent(*it, field, check.Field(key));
  }
};

template <class F>
void CheckPresent(const Engine::Json::Value& value, F& field, const AssetCheck& check) {
  namespace detail = Engine::Json::detail;
  if constexpr (detail::kIsVector<F>) {
    if (!value.is_array()) return;
    for (size_t i = 0; i < value.size() && i < field.size(); ++i) CheckPresent(value[i], field[i], check.Element(i));
  } else if constexpr (detail::Record<F>) {
    if (!value.is_object()) return;
    if constexpr (DeclaresOptionalKeys<F>) {
      detail::KeyLister lister;
      field.Visit(lister);
      for (std::string_view key : lister.keys) {
        const bool optional = std::find(F::kOptionalKeys.begin(), F::kOptionalKeys.end(), key) !=
                              F::kOptionalKeys.end();
        if (!optional && !value.contains(key)) check.Fail(key, "a value (the field has no default)", "none");
      }
    }
    PresentFieldWalker walker{value, check};
    field.Visit(walker);
  }
}

}  // namespace required_fields_detail

// Adds a finding for each required key missing from `text` (the parsed file) at
// any depth of `record`, which was read from it.
template <class T>
void CheckRequiredFields(const Engine::Json::Value& text, T& record, const AssetCheck& check) {
  required_fields_detail::CheckPresent(text, record, check);
}

}  // namespace Tavrin::Plumeward
