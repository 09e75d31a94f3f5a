// The window's type scale: every size at which the screens draw text, by
// font family, and the list of bakes the font atlas is built from. The
// screens name these sizes and the atlas bakes exactly these, so no screen
// text is drawn scaled from a bake of another size. (The typesetter scales
// its scripts and shrinks a wide equation from its two bakes by design.)
//
// Sizes are in points. The order of kBakedSizes is the order of the atlas's
// fonts and so of their places in its texture: a change moves every glyph.
#pragma once

#include <string_view>

#include "math/paint.h"

namespace desktop::ui {

// The toolkit's own two families and the named ones of the program's fonts.
inline constexpr std::string_view kProportional = "proportional";
inline constexpr std::string_view kMonospace = "monospace";
inline constexpr std::string_view kBold = "bold";
inline constexpr std::string_view kItalic = "italic";
inline constexpr std::string_view kMath = "math";
inline constexpr std::string_view kMathItalic = "math-it";
inline constexpr std::string_view kMathBold = "math-bf";

// Proportional.
inline constexpr float kSmallSize = 12.0f;                          // notes, meanings, captions, links in rows
inline constexpr float kPlainScriptSize = math::kPlainScriptSize;   // scripts of an equation shown as plain text
inline constexpr float kBrowserSize = 13.5f;                        // the topic browser
inline constexpr float kButtonSize = 14.0f;                         // buttons (the Compute button in bold)
inline constexpr float kBodySize = 14.5f;                           // body text and every text box
inline constexpr float kUnitSize = 16.0f;                           // a result's unit
inline constexpr float kPlainEquationSize = math::kPlainTextSize;   // an equation shown as plain text
// Monospace.
inline constexpr float kMonospaceSize = 14.0f;     // an input's symbol
inline constexpr float kResultSymbolSize = 17.0f;  // a result's symbol and its "="
// Bold.
inline constexpr float kCapsLabelSize = 11.5f;     // upper-case lines above a title, section headings
inline constexpr float kCardTitleSize = 15.0f;     // a topic's title, a figure's title
inline constexpr float kSectionTitleSize = 17.0f;  // a card's heading: Compute, the outcome, What this means
inline constexpr float kValueSize = 19.0f;         // a result's value, the brand
inline constexpr float kHeadingSize = 22.0f;       // the About window's title
inline constexpr float kTitleSize = 24.0f;         // a capability's title, the name in the About window
inline constexpr float kModelTitleSize = 26.0f;    // the model home page's title

// One bake: a family at a size. `shows_typed_text` marks the sizes at which
// text a user typed is drawn (text boxes, a question or an input read back,
// messages that quote an input); there every character of the atlas's
// ranges is kept, elsewhere the characters of the program's own texts.
struct BakedSize {
  std::string_view family;
  float size;
  bool shows_typed_text = false;
};

inline constexpr BakedSize kBakedSizes[] = {
    // The first bake is the atlas's first font, the prose of an equation
    // shown as plain text.
    {kProportional, kPlainEquationSize},
    {kProportional, kSmallSize, true},
    {kProportional, kPlainScriptSize},
    {kProportional, kBrowserSize},
    {kProportional, kButtonSize},
    {kProportional, kBodySize, true},
    {kProportional, kUnitSize},
    {kMonospace, kMonospaceSize},
    {kMonospace, kResultSymbolSize},
    {kBold, kCapsLabelSize},
    {kBold, kButtonSize},
    {kBold, kBodySize},
    {kBold, kCardTitleSize},
    {kBold, kSectionTitleSize},
    {kBold, kValueSize},
    {kBold, kHeadingSize},
    {kBold, kTitleSize},
    {kBold, kModelTitleSize},
    // A question quoted back, as the user typed it.
    {kItalic, kBodySize, true},
    // The typesetter finds each math family by the name of its first bake.
    {kMath, math::kEquationSize},
    {kMath, math::kConditionSize},
    {kMathItalic, math::kEquationSize},
    {kMathItalic, math::kConditionSize},
    {kMathBold, math::kEquationSize},
    {kMathBold, math::kConditionSize},
};

// Whether text a user typed is drawn with `family` at `size` (false for a
// size that is not baked).
constexpr bool shows_typed_text(std::string_view family, float size) {
  for (const BakedSize& bake : kBakedSizes)
    if (bake.family == family && bake.size == size) return bake.shows_typed_text;
  return false;
}

}  // namespace desktop::ui
