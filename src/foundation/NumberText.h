#pragma once
// Decimal texts of numbers as the interface shows them: "-" for negatives, "."
// as the point, no digit grouping but in Grouped.
#include <string>
#include <string_view>

namespace Tavrin::Plumeward::NumberText {

// The shortest text that reads back as the same double: 12.5 -> "12.5",
// 1000 -> "1000", 1e21 -> "1E+21", 0.00001 -> "1E-05", -0.0 -> "-0". Magnitudes
// below 0.0001 or from 1e17 up take the exponent form.
std::string Shortest(double value);
// The same for a float's own shortest digits, as a float's default text shows
// them: 0.1f -> "0.1", 62.5f -> "62.5"; the exponent form from 1e9 up.
std::string Shortest(float value);

// At least two digits, as the pattern "00" writes an integer: 7 -> "07",
// 123 -> "123", and the sign outside the padding, -1 -> "-01".
std::string TwoDigits(long long value);

// value / 10^powerOfTen with at most maxDecimals decimals, rounded half away
// from zero on the exact value, trailing zeros and a bare point dropped, then
// the suffix: (12345, 3, 2, "K") -> "12.35K". A result of zero has no sign.
std::string Scaled(double value, int powerOfTen, int maxDecimals, std::string_view suffix);

// A whole number with a comma between groups of three digits: 40000 -> "40,000".
std::string Grouped(long long value);

}  // namespace Tavrin::Plumeward::NumberText
