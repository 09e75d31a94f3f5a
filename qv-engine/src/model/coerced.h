// CoercedValue: a procedure input after the model engine has coerced it to
// its declared type. The engine makes them; the runtime turns each into a
// PyValue (value_from_coerced, in model/coerce.h) for the native procedures.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qv {

// One edge of a network input: both ends named, the weight optional.
struct CoercedEdge {
  std::string from;
  std::string to;
  std::optional<double> weight;
  friend bool operator==(const CoercedEdge&, const CoercedEdge&) = default;
};

// The kinds, in the order of their tags (the variant's index is the tag).
enum class CoercedKind : std::uint8_t {
  Float = 0,
  Int = 1,
  Text = 2,
  Bool = 3,
  Vector = 4,
  Matrix = 5,
  Edges = 6,
};

struct CoercedValue {
  using Matrix = std::vector<std::vector<double>>;
  using Edges = std::vector<CoercedEdge>;
  using Storage = std::variant<double, std::int64_t, std::string, bool, std::vector<double>, Matrix, Edges>;

  // Named constructors: a bare variant would turn the literal 1 into a
  // double or an integer depending on overload rules.
  static CoercedValue from_float(double x) { return {Storage(std::in_place_index<0>, x)}; }
  static CoercedValue from_int(std::int64_t n) { return {Storage(std::in_place_index<1>, n)}; }
  static CoercedValue from_text(std::string t) { return {Storage(std::in_place_index<2>, std::move(t))}; }
  static CoercedValue from_bool(bool b) { return {Storage(std::in_place_index<3>, b)}; }
  static CoercedValue from_vector(std::vector<double> v) { return {Storage(std::in_place_index<4>, std::move(v))}; }
  static CoercedValue from_matrix(Matrix m) { return {Storage(std::in_place_index<5>, std::move(m))}; }
  static CoercedValue from_edges(Edges e) { return {Storage(std::in_place_index<6>, std::move(e))}; }

  CoercedKind kind() const { return static_cast<CoercedKind>(value.index()); }
  friend bool operator==(const CoercedValue&, const CoercedValue&) = default;

  Storage value;
};

}  // namespace qv
