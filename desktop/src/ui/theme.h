// The two looks of the program: the toolkit's visuals, text sizes and
// spacing for each theme, and the ten colours the screens paint with.
#pragma once

#include <imgui.h>

#include <cstdint>

namespace desktop {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  ImU32 u32(std::uint8_t alpha = 255) const { return IM_COL32(r, g, b, alpha); }
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Palette {
  Rgb bg;      // central panel
  Rgb panel;   // top and side panels
  Rgb card;    // cards
  Rgb border;  // outlines of panels and cards
  Rgb text;
  Rgb muted;   // secondary text
  Rgb accent;  // symbols, titles, highlights
  Rgb good;    // heading of a solved result
  Rgb bad;     // any other outcome; messages about a question
  Rgb inset;   // equation box and value boxes
};

inline constexpr Palette kDarkPalette = {
    {0x12, 0x11, 0x17}, {0x17, 0x16, 0x1d}, {0x1d, 0x1c, 0x25}, {0x30, 0x2e, 0x3b}, {0xe8, 0xe6, 0xef},
    {0xa0, 0x9d, 0xac}, {0xff, 0x5c, 0x93}, {0x3d, 0xd6, 0x9b}, {0xff, 0x8a, 0x7a}, {0x14, 0x13, 0x1a},
};
inline constexpr Palette kLightPalette = {
    {0xf5, 0xf4, 0xf8}, {0xee, 0xec, 0xf3}, {0xff, 0xff, 0xff}, {0xe0, 0xde, 0xe8}, {0x1d, 0x1b, 0x26},
    {0x6b, 0x68, 0x78}, {0xe0, 0x30, 0x6f}, {0x12, 0x8a, 0x5e}, {0xb4, 0x3a, 0x2a}, {0xfa, 0xf9, 0xfc},
};

inline const Palette& palette_for(bool dark) { return dark ? kDarkPalette : kLightPalette; }

// A colour with its opacity, 0 to 255 in each channel.
struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// The accent scaled as a selection fill: each channel times `factor`,
// rounded half up; the opacity 255 × factor likewise. Scaling all four
// channels makes a premultiplied colour: blended over a fill it gives
// fill × (1 − factor) + accent × factor.
Rgba scaled_accent(Rgb accent, float factor);

// The toolkit's OpenGL 3 renderer blends straight colours (source × alpha +
// destination × (1 − alpha)), so a premultiplied colour handed to it as it
// is nearly vanishes: its colour is multiplied by its alpha a second time.
// This is the straight colour that blends as `premultiplied` does: each
// colour channel divided by the opacity, rounded, at most 255; transparent
// for opacity 0.
Rgba straight_colour(Rgba premultiplied);
ImU32 to_u32(Rgba colour);
ImVec4 to_vec4(Rgba colour);

// Sets the toolkit's visuals, spacing and the default text size for the
// theme. Call on the GUI thread between frames or before the first.
void apply_theme(bool dark);

}  // namespace desktop
