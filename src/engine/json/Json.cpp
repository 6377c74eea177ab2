#include "engine/json/Json.h"

#include <cfloat>
#include <charconv>
#include <cmath>

namespace Tavrin::Engine::Json {
namespace {

// nlohmann's own tree builder, made to keep the parse error instead of throwing it.
class TreeBuilder : public nlohmann::detail::json_sax_dom_parser<Value> {
 public:
  explicit TreeBuilder(Value& root) : json_sax_dom_parser(root, false) {}

  template <class Exception>
  bool parse_error(std::size_t offset, const std::string&, const Exception& failure) {
    message = failure.what();
    // Drop the "[json.exception.parse_error.101] " tag; the rest says what and where.
    if (const size_t tagEnd = message.find("] ");
        message.starts_with('[') && tagEnd != std::string::npos)
      message.erase(0, tagEnd + 2);
    // Only syntax errors carry their position; a number overflow does not.
    if constexpr (!std::is_same_v<Exception, nlohmann::detail::parse_error>)
      message += " at byte " + std::to_string(offset);
    return false;
  }

  std::string message;
};

// The offset of the first bracket that opens more than maxDepth levels. A plain scan,
// so a hostile text cannot drive recursion deep anywhere (Dump, for one, recurses).
std::optional<size_t> TooDeepAt(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Value> Parse(std::string_view text, std::string* error, int maxDepth) {
  if (const auto at = TooDeepAt(text, maxDepth)) {
    if (error != nullptr)
      *error = "invalid JSON: nesting deeper than " + std::to_string(maxDepth) + " at byte " +
               std::to_string(*at);
    return std::nullopt;
  }
  Value root;
  TreeBuilder builder(root);
  if (!Value::sax_parse(text, &builder)) {
    if (error != nullptr) *error = "invalid JSON: " + builder.message;
    return std::nullopt;
  }
  return root;
}

std::string Dump(const Value& value) {
  return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

namespace detail {

Value FloatValue(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = 0;
  std::from_chars(text, written.ptr, shortest);
  return shortest;
}

std::string Mismatch(std::string_view expected, const Value& found) {
  const std::string what = found.is_number() ? "number " + Dump(found) : found.type_name();
  return "expected " + std::string(expected) + ", found " + what;
}

std::string ReadFloat(const Value& value, float& out) {
  if (!value.is_number()) return Mismatch("a number", value);
  const double number = value.get<double>();
  // Past this a float would round to infinity.
  const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
  if (!(std::fabs(number) < limit)) return Mismatch("a 32-bit float", value);
  // Just past FLT_MAX lies the shortest text of FLT_MAX itself.
  if (number > FLT_MAX)
    out = FLT_MAX;
  else if (number < -FLT_MAX)
    out = -FLT_MAX;
  else
    out = static_cast<float>(number);
  return {};
}

std::string ReadDouble(const Value& value, double& out) {
  if (!value.is_number()) return Mismatch("a number", value);
  const double number = value.get<double>();
  if (!std::isfinite(number)) return Mismatch("a finite number", value);
  out = number;
  return {};
}

}  // namespace detail
}  // namespace Tavrin::Engine::Json
