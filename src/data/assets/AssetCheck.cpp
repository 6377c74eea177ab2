/*
 * Turns failed value rules into readable findings. A rule method tests one value and, on a miss,
 * hands Fail the expected and found texts; Fail adds file and path and appends one line to a list.
 * Field and Element make checks with a longer path over that same list, so a finding made deep in
 * a record also shows in the root check's Report. Nothing throws or stops at the first miss, so
 * one pass can gather several findings.
 */
#include "data/assets/AssetCheck.h"

#include <algorithm>
#include <charconv>

namespace Tavrin::Plumeward {
// Most asset fields are floats: a value that is exactly a float reads as its
// float text ("1.1", not "1.100000023841858").
std::string AssetCheck::Number(double v) {
  // The shortest form of a double takes at most 24 characters, so 32 are enough and the result's
  // error code needs no test.
  char buf[32];
  const auto f = static_cast<float>(v);
  auto res = static_cast<double>(f) == v ? std::to_chars(buf, buf + sizeof buf, f)
                                         : std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

// A root check creates the list; the private constructor below only joins an existing one.
AssetCheck::AssetCheck(std::string file, std::string path)
    : AssetCheck(std::move(file), std::move(path), std::make_shared<std::vector<std::string>>()) {}

AssetCheck::AssetCheck(std::string file, std::string path, std::shared_ptr<std::vector<std::string>> findings)
    : m_file(std::move(file)), m_path(std::move(path)), m_findings(std::move(findings)) {}

AssetCheck AssetCheck::Field(std::string_view name) const { return {m_file, PathOf(name), m_findings}; }

AssetCheck AssetCheck::Element(size_t index) const {
  return {m_file, m_path + "[" + std::to_string(index) + "]", m_findings};
}

std::string AssetCheck::PathOf(std::string_view field) const {
  // The root has no path, so no leading dot is written: "hp" at the root stays "hp", while under
  // "enemyStats[2]" it becomes "enemyStats[2].hp".
  if (m_path.empty()) return std::string(field);
  if (field.empty()) return m_path;
  return m_path + "." + std::string(field);
}

void AssetCheck::Fail(std::string_view field, std::string_view expected, std::string_view found) const {
  std::string path = PathOf(field);
  m_findings->push_back(m_file + ": " + (path.empty() ? "document" : path) + ": expected " + std::string(expected) +
                        ", found " + std::string(found));
}

void AssetCheck::NonNegative(std::string_view field, double value) const {
  // Written as a negated comparison so that NaN, which compares false with everything, is reported
  // too.
  if (!(value >= 0)) Fail(field, "a value of 0 or more", Number(value));
}

void AssetCheck::Positive(std::string_view field, double value) const {
  if (!(value > 0)) Fail(field, "a value above 0", Number(value));
}

void AssetCheck::NonZero(std::string_view field, double value) const {
  if (value == 0) Fail(field, "a value other than 0", Number(value));
}

void AssetCheck::GrowthFactor(std::string_view field, double value) const { InRange(field, value, 1, 1000); }

void AssetCheck::InRange(std::string_view field, double value, double min, double max) const {
  // Both bounds are allowed values, and NaN fails.
  if (!(value >= min && value <= max))
    Fail(field, "a value from " + Number(min) + " to " + Number(max), Number(value));
}

void AssetCheck::NotEmpty(std::string_view field, std::string_view value) const {
  if (value.empty()) Fail(field, "a non-empty text", "\"\"");
}

void AssetCheck::Ordered(std::string_view minField, double min, std::string_view maxField, double max) const {
  // Equal bounds pass.
  if (!(min <= max)) Fail(minField, "at most " + std::string(maxField) + " (" + Number(max) + ")", Number(min));
}

void AssetCheck::AtLeastOne(std::string_view field, size_t count, std::string_view kind) const {
  if (count == 0) Fail(field, "at least one " + std::string(kind), "none");
}

void AssetCheck::Reference(std::string_view field, std::string_view name, const std::vector<std::string>& known,
                           std::string_view kind) const {
  if (std::find(known.begin(), known.end(), name) == known.end())
    Fail(field, "the name of a known " + std::string(kind), "\"" + std::string(name) + "\"");
}

void AssetCheck::Unique(std::string_view field, std::string_view name, const std::vector<std::string>& earlier,
                        std::string_view kind) const {
  // The caller adds the name to `earlier` only after this check, or the entry would clash with
  // itself.
  if (std::find(earlier.begin(), earlier.end(), name) != earlier.end())
    Fail(field, "a name no other " + std::string(kind) + " has", "\"" + std::string(name) + "\" again");
}

std::string AssetCheck::Report() const {
  std::string out;
  for (const auto& f : *m_findings) {
    // The break goes before every finding but the first, so the report has no trailing newline and
    // is empty when there are no findings.
    if (!out.empty()) out += '\n';
    out += f;
  }
  return out;
}

}  // namespace Tavrin::Plumeward
