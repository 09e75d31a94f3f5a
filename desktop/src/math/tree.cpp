/*
 * Checks JSON math trees and measures the accepted ones. validate_math_node tests a node's shape
 * by its tag and calls itself on child nodes, directly or through validate_all, so the first fault
 * travels back up unchanged. check_math_typesets runs that check first, hands only an accepted
 * tree to layout_math_node and then tests the size of the resulting box.
 */
#include "math/tree.h"

#include <charconv>
#include <cmath>

namespace desktop::math {

namespace {

using qv::JsonValue;
using Check = qv::StatusOf<std::string>;

const Check kFine = qv::Unit{};

Check fault(std::string message) { return message; }

// Index i counts the tag as 0, as in validate_math_node. The bounds test comes first, so a missing
// argument reads as "no text" and is never accessed.
bool is_text(const JsonValue& node, std::size_t i) { return i < node.items().size() && node.items()[i].is_string(); }

Check require_text(const JsonValue& node, std::size_t i, std::string_view tag) {
  return is_text(node, i) ? kFine : fault(std::string(tag) + ": text");
}

// Validates each element of an array as a node, in order.
Check validate_all(const JsonValue::Array& nodes) {
  for (const JsonValue& n : nodes) QV_CHECK(validate_math_node(n));
  return kFine;
}

// The shortest text that reads back to the same single-precision value,
// never in exponent form; "NaN", "inf" and "-inf" for the values that are
// no number.
std::string float_text(float x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
  // Fixed form is longest for tiny values: a sign, "0." and fewer than 50 decimals, so 64
  // characters hold every finite float.
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed).ptr;
  return std::string(buffer, end);
}

}  // namespace

Check validate_math_node(const JsonValue& node) {
  // The empty test must come before items()[0]. It also keeps n below from wrapping, since
  // a.size() is at least 1 from here on.
  if (!node.is_array() || node.items().empty() || !node.items()[0].is_string())
    return fault("not a node: " + qv::json_write(node));
  const std::string& tag = node.items()[0].text();
  const auto& a = node.items();  // a[i] is argument i, a[0] the tag
  const std::size_t n = a.size() - 1;
  auto unknown = [&] { return fault("unknown node " + tag + " with " + std::to_string(n) + " arguments"); };

  if (tag == "i" || tag == "k" || tag == "n" || tag == "o" || tag == "p" || tag == "r" || tag == "t")
    return require_text(node, 1, tag);
  if (tag == "s") {
    // The count is tested before a[1] is read; an argument that gives no number leaves em empty
    // and ends in the same fault as an infinite one.
    const std::optional<double> em = n >= 1 ? a[1].as_f64() : std::nullopt;
    return em && std::isfinite(*em) ? kFine : fault("s: em");
  }
  if (tag == "g") {
    if (n < 1 || !a[1].is_array()) return fault("g: row");
    return validate_all(a[1].items());
  }
  if (tag == "^" || tag == "_") {
    if (n != 2) return unknown();
    QV_CHECK(validate_math_node(a[1]));
    return validate_math_node(a[2]);
  }
  if (tag == "^_") {
    if (n != 3) return unknown();
    for (std::size_t i = 1; i <= 3; ++i) QV_CHECK(validate_math_node(a[i]));
    return kFine;
  }
  if (tag == "f") {
    // Only a lower bound, unlike the scripts: a third argument, the bar, is accepted without a
    // check.
    if (n < 2) return unknown();
    QV_CHECK(validate_math_node(a[1]));
    return validate_math_node(a[2]);
  }
  if (tag == "d") {
    if (n != 3) return unknown();
    if (!a[1].is_string() || !a[2].is_string()) return fault("d: text");
    return validate_math_node(a[3]);
  }
  if (tag == "L") {
    if (n != 3) return unknown();
    QV_CHECK(require_text(node, 1, tag));
    // A null limit means that side is absent; anything else there must be a valid node.
    if (!a[2].is_null()) QV_CHECK(validate_math_node(a[2]));
    if (!a[3].is_null()) QV_CHECK(validate_math_node(a[3]));
    return kFine;
  }
  if (tag == "a") {
    if (n != 2) return unknown();
    QV_CHECK(require_text(node, 1, tag));
    return validate_math_node(a[2]);
  }
  if (tag == "q") {
    if (n < 1) return unknown();
    QV_CHECK(validate_math_node(a[1]));
    return n >= 2 ? validate_math_node(a[2]) : kFine;
  }
  if (tag == "m") {
    if (n < 3) return unknown();
    if (!a[1].is_array()) return fault("m: rows");
    for (const JsonValue& row : a[1].items()) {
      if (!row.is_array()) return fault("m: row");
      // Rows are checked one by one and their lengths are not compared, so layout can receive rows
      // of unequal length, or no rows.
      QV_CHECK(validate_all(row.items()));
    }
    if (!a[2].is_string() || !a[3].is_string()) return fault("m: text");
    return kFine;
  }
  return unknown();
}

qv::Result<MathExtent, std::string> check_math_typesets(const TextMeasurer& fonts, const JsonValue& node,
                                                        float size) {
  if (auto valid = validate_math_node(node); !valid) return std::move(valid).error();
  constexpr Colour kWhite = 0xFFFFFFFFu;
  const MathBox box = layout_math_node({fonts, kWhite, kWhite}, node, {size, size, true});
  // The finite tests cover all three sizes, but only the width must be positive: a height or depth
  // of 0 or less passes.
  if (std::isfinite(box.width) && std::isfinite(box.height) && std::isfinite(box.depth) && box.width > 0)
    return MathExtent{box.width, box.height, box.depth};
  return "empty or not finite: " + float_text(box.width) + " x " + float_text(box.height) + "+" +
         float_text(box.depth);
}

}  // namespace desktop::math
