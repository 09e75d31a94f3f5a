// TextHash: one hash for std::string, std::string_view and C texts, so that
// a hash table keyed by std::string can be searched with a view without
// building a string first (declare it with std::equal_to<> as its equality).
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace qv {

struct TextHash {
  using is_transparent = void;
  // Deliberately not noexcept: the standard library's tables then keep each
  // key's hash beside it, so a search walking a bucket compares stored
  // hashes instead of hashing every key it passes to tell where the bucket
  // ends.
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace qv
