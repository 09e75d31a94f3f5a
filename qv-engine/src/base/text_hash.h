// TextHash: one hash for std::string, std::string_view and C texts, so that
// a hash table keyed by std::string can be searched with a view without
// building a string first (declare it with std::equal_to<> as its equality).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace qv {

struct TextHash {
  using is_transparent = void;
  // Deliberately not noexcept: the standard library's tables then keep each
  // key's hash beside it, so a search walking a bucket compares stored
  // hashes instead of hashing every key it passes to tell where the bucket
  // ends.
  //
  // The keys are words and short phrases, looked up thousands of times a
  // question: eight bytes are mixed at a time with a multiply and a shift
  // (the finaliser of splitmix64), which costs a fraction of the library's
  // general byte hash on texts this short and spreads them as well.
  std::size_t operator()(std::string_view text) const {
    const char* p = text.data();
    std::size_t n = text.size();
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    for (; n >= 8; n -= 8, p += 8) {
      std::uint64_t w;
      std::memcpy(&w, p, 8);
      h = mix(h ^ w);
    }
    std::uint64_t tail = 0;
    for (std::size_t i = 0; i < n; ++i) tail |= std::uint64_t(static_cast<unsigned char>(p[i])) << (8 * i);
    return static_cast<std::size_t>(mix(h ^ tail));
  }

 private:
  static std::uint64_t mix(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
  }
};

}  // namespace qv
