// A thin layer over Dear ImGui for what the screens use and the toolkit
// lacks: named font families built from merged fonts and text at a chosen
// size, text wrapped at blanks, framed cards, regions and equal columns,
// rows that wrap, links, text boxes and buttons in the theme's look, a
// spinner, key presses taken before widgets see them, and the side panel's
// width. GUI thread only.
//
// Sections:
//   1. Font definitions and families
//   2. Text
//   3. Frames, regions, columns and wrapping rows
//   4. Widgets the toolkit lacks
//   5. Keys
#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/type_scale.h"

namespace desktop::ui {

// ---------------------------------------------------------------------------
// 1. Font definitions and families

// The toolkit's own font, under the name the definitions give it.
inline constexpr std::string_view kToolkitFont = "ProggyClean";

struct FontBytes {
  const unsigned char* data = nullptr;  // null: the toolkit's own font
  std::size_t size = 0;
  friend bool operator==(const FontBytes&, const FontBytes&) = default;
};

// Fonts by name and families as ordered lists of font names: the first font
// of a family that has a glyph draws it.
struct FontDefinitions {
  std::map<std::string, FontBytes> fonts;
  std::map<std::string, std::vector<std::string>> families;
  friend bool operator==(const FontDefinitions&, const FontDefinitions&) = default;
};

// The toolkit's own definitions: its one font in both families.
FontDefinitions default_font_definitions();

// Hands definitions to the current context; they are taken into use before
// the next frame when they differ from the ones in use. `prebuilt` is the
// atlas prebuilt from exactly these definitions (font_atlas.h), if any: it
// is loaded instead of rasterising them, and must outlive the context.
void set_font_definitions(FontDefinitions definitions, std::string_view prebuilt = {});

// The definitions handed over last (the toolkit's own before any).
const FontDefinitions& font_definitions();

// Builds the font atlas of the current context from the definitions handed
// over, when they differ from the ones it was built from. True when it was
// rebuilt: the atlas then holds its alpha pixels (TexPixelsAlpha8), which a
// renderer uploads and may release.
bool build_fonts();

// The font of a family for text at `size` points: the one baked at that
// size, else the nearest larger bake (drawn scaled). The toolkit's default
// font when the family is unknown or the atlas is not built.
ImFont* font(std::string_view family, float size);

// The sizes of a baked family that text was asked for although the type
// scale has no bake of them (drawn scaled), each once, since the context
// began: empty while the screens keep to the type scale.
std::vector<std::pair<std::string, float>> sizes_drawn_scaled();

// ---------------------------------------------------------------------------
// 2. Text

// A text style of the screens, at a size of the type scale (type_scale.h).
struct TextStyle {
  std::string_view family = kProportional;
  float size = kBodySize;
  ImU32 colour = 0;  // 0: the style's text colour
};

TextStyle body(ImU32 colour = 0);
TextStyle small(ImU32 colour = 0);
TextStyle bold(float size, ImU32 colour = 0);

// The lines `text` wraps into at `width` (widths by `width_of`): a line
// ends at a newline or at a blank, never after a point or a comma, so a
// number, a symbol and a number with its unit (the short word after it)
// stay whole. A word, or a number with its unit, wider than `width` alone
// is cut between characters. Lines keep no blanks at their ends.
std::vector<std::string_view> wrap_lines(std::string_view text, float width,
                                         const std::function<float(std::string_view)>& width_of);

// A label that wraps at the region's right edge.
void label(std::string_view text, const TextStyle& style);
// A label on one line, not wrapped.
void label_line(std::string_view text, const TextStyle& style);
ImVec2 text_size(std::string_view text, const TextStyle& style);

// Scoped font and size for the toolkit's own widgets.
class FontScope {
 public:
  FontScope(std::string_view family, float size);
  ~FontScope();
  FontScope(const FontScope&) = delete;
  FontScope& operator=(const FontScope&) = delete;
};

// `text` when `width_of(text)` is at most `max_width`; otherwise its longest
// beginning that fits with a horizontal ellipsis after it, without trailing
// blanks: cut after a whole word when one fits, else between characters
// (the ellipsis alone when nothing does).
std::string fit_with_ellipsis(std::string_view text, float max_width,
                              const std::function<float(std::string_view)>& width_of);

// ---------------------------------------------------------------------------
// 3. Frames, regions, columns and wrapping rows

struct Margin {
  float left = 0, right = 0, top = 0, bottom = 0;
};

struct FrameStyle {
  ImU32 fill = 0;
  ImU32 stroke = 0;  // 0: no outline
  float stroke_width = 1;
  float rounding = 0;
  Margin margin;
};

// The box a frame from `min` to `max` is drawn in: its corners moved to the
// nearest whole pixels. The toolkit centres a one-point outline half a pixel
// inside the box it is given, so an outline on whole pixels covers exactly
// one row or column of pixels; one between them is a blurred two-pixel band.
ImRect pixel_box(ImVec2 min, ImVec2 max);

// A filled, outlined frame as wide as the region, around what `body` draws.
void frame(const FrameStyle& style, const std::function<void()>& body);

// Runs `body` in a region from the cursor to `right_x` (screen x): labels
// wrap there and the available width ends there.
void region(float right_x, const std::function<void()>& body);

// `count` equal columns across the available width, item spacing apart;
// `body(i)` fills column i. The cursor ends below the tallest.
void columns(int count, const std::function<void(int)>& body);

// The screen x where the current region ends.
float region_right();

// Vertical space of `points` (beside the item spacing).
void space(float points);
// Exactly `points` between the last item and the next (in place of the item
// spacing): the gap between two cards.
void gap(float points);

// A row whose items go on the same line while they fit and wrap otherwise.
class WrapRow {
 public:
  WrapRow();
  // Call before an item of the given width.
  void next(float width);

 private:
  bool first_ = true;
  float right_;
};

// ---------------------------------------------------------------------------
// 4. Widgets the toolkit lacks

// How text boxes are drawn in the current theme: a one-pixel outline at
// rest, a two-pixel ring outside it while the box holds the keyboard, and
// the caret's colour (drawn two pixels wide).
struct FieldLook {
  ImU32 outline = 0;
  ImU32 focus_ring = 0;
  ImU32 caret = 0;
};
void set_field_look(const FieldLook& look);
const FieldLook& field_look();

// A one-line text box of `width` points with the inner margin `padding`,
// in the field look; `outline`, when not 0, replaces the outline at rest
// (a box whose value is refused). The toolkit's flags and callback pass
// through. True when the text changed.
bool text_box(const char* id, const char* hint, std::string& text, float width, ImVec2 padding, ImU32 outline = 0,
              ImGuiInputTextFlags flags = 0, ImGuiInputTextCallback callback = nullptr, void* user_data = nullptr);
// The outline of the field look around `box` (a drop-down list's frame).
void field_outline(const ImRect& box);

// A button's fill, outline and text colour in one state, and how far it
// grows beyond its box.
struct ButtonState {
  ImU32 fill = 0;
  ImU32 outline = 0;
  ImU32 text = 0;
  float grow = 0;
};
// The button look of the current theme: at rest, under the pointer, and
// pressed, with the corner radius.
struct ButtonLook {
  ButtonState rest, hovered, pressed;
  float rounding = 6;
};
void set_button_look(const ButtonLook& look);

// One button: its text in `style` (colour 0: the state's), at least
// `min_size`, `padding` around the text; `fill`, when not 0, is its fill in
// every state. Honours the toolkit's disabled scope. True when clicked.
struct ButtonStyle {
  TextStyle text;
  ImVec2 min_size{0, 0};
  ImVec2 padding{10, 5};
  ImU32 fill = 0;
};
bool button(std::string_view label, const ButtonStyle& style);

// A text that acts as a link; true when clicked.
bool link(std::string_view id_text, std::string_view text, const TextStyle& style, ImU32 colour);
// A spinner of the given height.
void spinner(float height, ImU32 colour);
// The tooltip of the last item while the pointer rests on it.
void tooltip(std::string_view text);

// ---------------------------------------------------------------------------
// 5. Keys

// Takes every press of `key` (a GLFW key code) with Ctrl in this frame out
// of the input so no widget receives it; true when there was one. Call after
// the frame has begun and before any widget.
bool consume_ctrl_press(int key);
// The same for a press of `key` with or without modifiers.
bool consume_press(int key);
// Whether Enter (main or keypad) was pressed in this frame, repeats included.
bool enter_pressed();

// Where the last item was drawn, kept under a name until the next frame
// marks it again: how tests find the buttons they press.
void mark(std::string name);
// The same for a box of the caller's own (a widget that draws more after it).
void mark(std::string name, ImRect box);
std::optional<ImRect> marked(std::string_view name);

// The side panel's width, kept by the layer for the life of the context.
float& side_panel_width();

// Releases the layer's state of the current context; call before the
// context is destroyed.
void release_layer();

}  // namespace desktop::ui
