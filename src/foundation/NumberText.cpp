#include "foundation/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Tavrin::Plumeward::NumberText {
namespace {

// The digits of a double, in place: a coin counter formats on every pick-up,
// and the exact digits of its value are far too many for a short string.
class Digits {
 public:
  static constexpr size_t kCapacity = 800;  // 767 significant digits at most
  void push_back(char c) { m_chars[m_size++] = c; }
  void pop_back() { --m_size; }
  char& back() { return m_chars[m_size - 1]; }
  char operator[](size_t i) const { return m_chars[i]; }
  bool empty() const { return m_size == 0; }
  size_t size() const { return m_size; }
  void clear() { m_size = 0; }
  void resize(size_t size) { m_size = size; }  // never grows
  std::string_view view() const { return {m_chars, m_size}; }

 private:
  char m_chars[kCapacity];
  size_t m_size = 0;
};

// value = 0.d1d2d3... x 10^scale; no trailing zeros, no digits at all for zero.
struct Decimal {
  bool negative = false;
  Digits digits;
  int scale = 0;
};

// Reads to_chars' scientific form "d.ddde+XX" of a non-negative finite value.
Decimal FromScientific(std::string_view text, bool negative) {
  Decimal d;
  d.negative = negative;
  size_t e = text.find('e');
  for (char c : text.substr(0, e))
    if (c != '.') d.digits.push_back(c);
  int exponent = 0;
  std::string_view exp = text.substr(e + 1);
  if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
  std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
  d.scale = exponent + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.scale = 0;
  return d;
}

template <class F>
Decimal ShortestDigits(F value) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  return FromScientific(std::string_view(buf, static_cast<size_t>(res.ptr - buf)), std::signbit(value));
}

// Every significant digit of the double's binary value: 767 is the most any double has.
Decimal ExactDigits(double value) {
  constexpr int kMostSignificantDigits = 767;
  char buf[kMostSignificantDigits + 16];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                           kMostSignificantDigits - 1);
  return FromScientific(std::string_view(buf, static_cast<size_t>(res.ptr - buf)), std::signbit(value));
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

// Keeps `keep` leading digits; the first dropped digit decides, so halves go up
// in magnitude, that is away from zero.
void RoundToDigits(Decimal& d, int keep) {
  if (keep < 0) {
    d.digits.clear();
  } else if (static_cast<size_t>(keep) < d.digits.size()) {
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
      while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
      if (d.digits.empty()) {
        d.digits.push_back('1');  // all nines rounded up: 99.9 -> 100
        ++d.scale;
      } else {
        ++d.digits.back();
      }
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.scale = 0;
}

// Integer digits (zero-padded up to the point), then the fraction if any.
void AppendPlain(std::string& out, const Decimal& d, int pointAt) {
  size_t next = 0;
  if (pointAt > 0) {
    for (int i = 0; i < pointAt; ++i) out.push_back(next < d.digits.size() ? d.digits[next++] : '0');
  } else {
    out.push_back('0');
  }
  if (next == d.digits.size()) return;
  out.push_back('.');
  out.append(static_cast<size_t>(std::max(0, -pointAt)), '0');
  out.append(d.digits.view().substr(next));
}

// Shortest digits never number more than `roundTripDigits` (17 for a double,
// 9 for a float), so that many places before the point always hold them.
template <class F>
std::string ShortestText(F value, int roundTripDigits) {
  if (!std::isfinite(value)) return NonFinite(value);
  Decimal d = ShortestDigits(value);
  bool exponentForm = d.scale > roundTripDigits || d.scale < -3;
  std::string out = d.negative ? "-" : "";
  AppendPlain(out, d, exponentForm ? 1 : d.scale);
  if (exponentForm) {
    int exponent = d.scale - 1;
    out += exponent < 0 ? "E-" : "E+";
    int magnitude = std::abs(exponent);
    if (magnitude < 10) out.push_back('0');
    out += std::to_string(magnitude);
  }
  return out;
}

}  // namespace

std::string Shortest(double value) { return ShortestText(value, 17); }

std::string Shortest(float value) { return ShortestText(value, 9); }

std::string Scaled(double value, int powerOfTen, int maxDecimals, std::string_view suffix) {
  if (!std::isfinite(value)) return NonFinite(value);
  Decimal d = ExactDigits(value);
  d.scale -= powerOfTen;
  RoundToDigits(d, d.scale + maxDecimals);
  std::string out = d.negative && !d.digits.empty() ? "-" : "";
  AppendPlain(out, d, d.scale);
  out += suffix;
  return out;
}

namespace {

// The magnitude as unsigned, so the lowest value has one too.
unsigned long long Magnitude(long long value) {
  return value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
}

}  // namespace

std::string TwoDigits(long long value) {
  char digits[24];
  std::snprintf(digits, sizeof digits, value < 0 ? "-%02llu" : "%02llu", Magnitude(value));
  return digits;
}

std::string Grouped(long long value) {
  std::string digits = std::to_string(Magnitude(value));
  for (auto at = static_cast<long long>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<size_t>(at), 1, ',');
  return value < 0 ? "-" + digits : digits;
}

}  // namespace Tavrin::Plumeward::NumberText
