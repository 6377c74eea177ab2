#pragma once
// Collects what is wrong with a loaded data asset, each finding naming the
// file, the field path and what was expected, so a bad file stops start-up
// with a message an author can act on.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"

namespace Tavrin::Plumeward {

class AssetCheck {
 public:
  explicit AssetCheck(std::string file, std::string path = {});

  // A check for a nested record or a list element, sharing the findings.
  // Checks are const: the findings live in a shared list, so a check of a
  // nested field can be passed on as a temporary.
  AssetCheck Field(std::string_view name) const;
  AssetCheck Element(size_t index) const;

  void Fail(std::string_view field, std::string_view expected, std::string_view found) const;
  void NonNegative(std::string_view field, double value) const;
  void Positive(std::string_view field, double value) const;
  // For divisors, such as growth factors.
  void NonZero(std::string_view field, double value) const;
  // An authored growth factor (`...UpFactor`): a step at level n adds
  // step x n / factor x 0.5, so a factor near 0 or below it makes the steps
  // explode or shrink the stat; 1 .. 1000 covers every curve play wants.
  void GrowthFactor(std::string_view field, double value) const;
  void InRange(std::string_view field, double value, double min, double max) const;
  void NotEmpty(std::string_view field, std::string_view value) const;
  // A lower bound that must not exceed its upper bound; the finding is on the lower one.
  void Ordered(std::string_view minField, double min, std::string_view maxField, double max) const;
  // A list that must hold at least one `kind`.
  void AtLeastOne(std::string_view field, size_t count, std::string_view kind) const;
  // An enum read from an integer that names no enumerator.
  template <Engine::NamedEnum E>
  void Known(std::string_view field, E value) const {
    for (const auto& entry : Engine::EnumEntries<E>())
      if (entry.first == value) return;
    Fail(field, "one of " + Engine::EnumNameList<E>(), Engine::EnumName(value));
  }
  // A name that must be among `known` (references between assets are by name).
  void Reference(std::string_view field, std::string_view name, const std::vector<std::string>& known,
                 std::string_view kind) const;
  // A name that no earlier entry of its list used (`earlier` holds theirs).
  void Unique(std::string_view field, std::string_view name, const std::vector<std::string>& earlier,
              std::string_view kind) const;

  // A value as findings show it: a float reads as its float text ("1.1").
  static std::string Number(double value);

  bool ok() const { return m_findings->empty(); }
  const std::vector<std::string>& findings() const { return *m_findings; }
  // All findings, one per line.
  std::string Report() const;

 private:
  AssetCheck(std::string file, std::string path, std::shared_ptr<std::vector<std::string>> findings);
  std::string PathOf(std::string_view field) const;

  std::string m_file;
  std::string m_path;
  std::shared_ptr<std::vector<std::string>> m_findings;
};

}  // namespace Tavrin::Plumeward
