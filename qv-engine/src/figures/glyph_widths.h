// The advance widths of the printable ASCII characters (32 to 126) in the
// faces that draw the figures' texts, DejaVu Sans, DejaVu Sans Bold and
// DejaVu Sans Mono, in thousandths of an em rounded up. Generated from the
// faces themselves by tools/gen_figure_glyph_widths.py (glyph_widths.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qv::figures {

inline constexpr std::size_t kGlyphWidthCount = 95;  // the characters 32 to 126
inline constexpr char32_t kFirstGlyph = 32;

extern const std::array<std::uint16_t, kGlyphWidthCount> kSansWidths;
extern const std::array<std::uint16_t, kGlyphWidthCount> kSansBoldWidths;
extern const std::uint16_t kMonoWidth;

}  // namespace qv::figures
