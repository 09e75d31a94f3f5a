#include "ui/ui.h"

#include <GLFW/glfw3.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "ui/font_atlas.h"
#include "base/text.h"
#include "base/utf8.h"

namespace desktop::ui {

namespace {

// The layer's state of one ImGui context, kept in its io.UserData.
struct LayerState {
  FontDefinitions pending = default_font_definitions();
  std::string_view pending_prebuilt;  // the atlas prebuilt for `pending`, if any
  std::optional<FontDefinitions> built;
  std::vector<BakedFont> baked;
  float side_width = 330.0f;
  std::vector<std::unique_ptr<ImDrawListSplitter>> splitters;
  int splitter_depth = 0;
  std::map<std::string, ImRect, std::less<>> marks;
  std::vector<std::pair<std::string, float>> scaled;  // sizes_drawn_scaled
  FieldLook field;
  std::optional<ButtonLook> button;
  ImGuiID caret_box = 0;    // the text box whose caret blinks
  float caret_clock = 0;    // seconds since its caret last showed afresh
};

LayerState& state() {
  ImGuiIO& io = ImGui::GetIO();
  if (!io.UserData) {
    // Owned by the context for its whole life; a context is made once.
    io.UserData = new LayerState();
  }
  return *static_cast<LayerState*>(io.UserData);
}

ImU32 colour_or_text(ImU32 colour) { return colour ? colour : ImGui::GetColorU32(ImGuiCol_Text); }

// Overrides the window's right edge of content for a scope.
class RightEdge {
 public:
  explicit RightEdge(float right_x) : window_(ImGui::GetCurrentWindow()) {
    content_ = window_->ContentRegionRect.Max.x;
    work_ = window_->WorkRect.Max.x;
    window_->ContentRegionRect.Max.x = right_x;
    window_->WorkRect.Max.x = right_x;
  }
  ~RightEdge() {
    window_->ContentRegionRect.Max.x = content_;
    window_->WorkRect.Max.x = work_;
  }
  RightEdge(const RightEdge&) = delete;
  RightEdge& operator=(const RightEdge&) = delete;

 private:
  ImGuiWindow* window_;
  float content_;
  float work_;
};

// The longest word after a number that stays on the number's line as its
// unit ("kWh/kg", "J/(kg*K)"); a longer one is taken for a word of prose.
constexpr std::size_t kMaxUnitChars = 10;

bool is_wrap_blank(char c) { return c == ' ' || c == '\t'; }

// A number as prose writes it: an optional bracket and sign, then digits,
// points and an exponent ("1.83321e+06", "(−0.5"), ending in a digit or a
// point that belongs to it.
bool is_number_word(std::string_view word) {
  while (!word.empty() && (word.front() == '(' || word.front() == '[')) word.remove_prefix(1);
  if (word.starts_with("−")) word.remove_prefix(std::string_view("−").size());
  else if (!word.empty() && (word.front() == '+' || word.front() == '-')) word.remove_prefix(1);
  if (word.empty() || !(qv::is_ascii_digit(word.front()) || word.front() == '.')) return false;
  if (!qv::is_ascii_digit(word.back())) return false;  // "5." or "5," ends its phrase
  return std::all_of(word.begin(), word.end(), [](char c) {
    return qv::is_ascii_digit(c) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
  });
}

// Whether `next` stays on the line of `word` as its unit.
bool holds_unit(std::string_view word, std::string_view next) {
  return is_number_word(word) && !next.empty() && !qv::is_ascii_digit(next.front()) &&
         qv::utf8::length(next) <= kMaxUnitChars;
}

void wrap_paragraph(std::string_view para, float width, const std::function<float(std::string_view)>& width_of,
                    std::vector<std::string_view>& lines) {
  struct Span {
    std::size_t begin, end;
  };
  auto text_of = [&](std::size_t begin, std::size_t end) { return para.substr(begin, end - begin); };
  std::vector<Span> words;
  for (std::size_t i = 0; i < para.size();) {
    if (is_wrap_blank(para[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < para.size() && !is_wrap_blank(para[j])) ++j;
    words.push_back({i, j});
    i = j;
  }
  if (words.empty()) {
    lines.push_back(para.substr(0, 0));
    return;
  }
  std::optional<Span> line;
  auto end_line = [&] {
    lines.push_back(text_of(line->begin, line->end));
    line.reset();
  };
  // Adds `piece` to the line when it fits there; false otherwise.
  auto join = [&](Span piece) {
    if (!line || width_of(text_of(line->begin, piece.end)) > width) return false;
    line->end = piece.end;
    return true;
  };
  for (std::size_t first = 0; first < words.size();) {
    // A number and its unit go together.
    std::size_t last = first;
    while (last + 1 < words.size() && holds_unit(text_of(words[last].begin, words[last].end),
                                                 text_of(words[last + 1].begin, words[last + 1].end)))
      ++last;
    const Span group{words[first].begin, words[last].end};
    if (!join(group)) {
      if (line) end_line();
      if (width_of(text_of(group.begin, group.end)) <= width) {
        line = group;
      } else {
        // Too wide for a line of its own: word by word, and a word too wide
        // cut between characters.
        for (std::size_t k = first; k <= last; ++k) {
          if (join(words[k])) continue;
          if (line) end_line();
          std::size_t b = words[k].begin;
          while (width_of(text_of(b, words[k].end)) > width) {
            const std::size_t end = words[k].end;
            auto after = [&](std::size_t at) {
              return std::min(at + qv::utf8::sequence_length(static_cast<unsigned char>(para[at])), end);
            };
            std::size_t cut = after(b);  // at least one character a line
            while (cut < end && width_of(text_of(b, after(cut))) <= width) cut = after(cut);
            lines.push_back(text_of(b, cut));
            b = cut;
          }
          line = Span{b, words[k].end};
        }
      }
    }
    first = last + 1;
  }
  if (line) end_line();
}

// Draws `lines` one below the other from `pos`, a line height apart.
void draw_lines(ImDrawList* list, ImFont* f, float size, ImVec2 pos, ImU32 colour,
                const std::vector<std::string_view>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    list->AddText(f, size, ImVec2(pos.x, pos.y + static_cast<float>(i) * size), colour, lines[i].data(),
                  lines[i].data() + lines[i].size());
}

// The lines of `text` in `f` at `size` wrapped at `width`, and their size.
std::vector<std::string_view> wrapped(std::string_view text, ImFont* f, float size, float width, ImVec2& extent) {
  auto width_of = [&](std::string_view t) { return f->CalcTextSizeA(size, FLT_MAX, 0.0f, t.data(), t.data() + t.size()).x; };
  std::vector<std::string_view> lines = wrap_lines(text, width, width_of);
  extent = ImVec2(0.0f, size * static_cast<float>(lines.size()));
  for (std::string_view line : lines) extent.x = std::max(extent.x, width_of(line));
  return lines;
}

void draw_text(std::string_view text, const TextStyle& style, bool wrap) {
  ImFont* f = font(style.family, style.size);
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  if (window->SkipItems) return;
  const ImVec2 pos = window->DC.CursorPos;
  ImVec2 size;
  std::vector<std::string_view> lines;
  if (wrap) {
    lines = wrapped(text, f, style.size, std::max(ImGui::GetContentRegionMaxAbs().x - pos.x, 1.0f), size);
  } else {
    lines = {text};
    size = f->CalcTextSizeA(style.size, FLT_MAX, 0.0f, text.data(), text.data() + text.size());
  }
  const ImRect box(pos, ImVec2(pos.x + size.x, pos.y + size.y));
  ImGui::ItemSize(size, 0.0f);
  if (!ImGui::ItemAdd(box, 0)) return;
  draw_lines(window->DrawList, f, style.size, pos, colour_or_text(style.colour), lines);
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Fonts

FontDefinitions default_font_definitions() {
  FontDefinitions definitions;
  definitions.fonts[std::string(kToolkitFont)] = FontBytes{};
  definitions.families[std::string(kProportional)] = {std::string(kToolkitFont)};
  definitions.families[std::string(kMonospace)] = {std::string(kToolkitFont)};
  return definitions;
}

void set_font_definitions(FontDefinitions definitions, std::string_view prebuilt) {
  state().pending = std::move(definitions);
  state().pending_prebuilt = prebuilt;
}

const FontDefinitions& font_definitions() { return state().pending; }

bool build_fonts() {
  LayerState& s = state();
  ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  if (s.built && *s.built == s.pending && atlas->IsBuilt()) return false;
  // Text at a size of the type scale is drawn with its own bake; at any
  // other size, scaled from the nearest larger one. The atlas prebuilt for
  // these definitions, when there is one, saves rasterising them.
  std::optional<std::vector<BakedFont>> prebuilt;
  if (!s.pending_prebuilt.empty()) prebuilt = load_prebuilt_atlas(*atlas, s.pending_prebuilt);
  s.baked = prebuilt ? std::move(*prebuilt) : add_bakes(*atlas, s.pending);
  // Ordinary text is the proportional family at the body size.
  ImGui::GetIO().FontDefault = font(kProportional, kBodySize);
  if (!prebuilt) atlas->Build();
  s.built = s.pending;
  return true;
}

ImFont* font(std::string_view family, float size) {
  LayerState& s = state();
  ImFont* best = nullptr;
  float best_size = 0;
  ImFont* largest = nullptr;
  float largest_size = 0;
  for (const BakedFont& baked : s.baked) {
    if (baked.family != family) continue;
    if (baked.size >= size - 1e-3f && (!best || baked.size < best_size)) {
      best = baked.font;
      best_size = baked.size;
    }
    if (!largest || baked.size > largest_size) {
      largest = baked.font;
      largest_size = baked.size;
    }
  }
  if ((best && best_size > size + 1e-3f) || (!best && largest)) {
    // Looked up before a copy of the name is made: this runs for every
    // scaled text of every frame.
    const auto same = [&](const std::pair<std::string, float>& asked) {
      return asked.first == family && asked.second == size;
    };
    if (std::none_of(s.scaled.begin(), s.scaled.end(), same)) s.scaled.emplace_back(std::string(family), size);
  }
  if (best) return best;
  if (largest) return largest;
  return ImGui::GetIO().Fonts->Fonts.empty() ? nullptr : ImGui::GetIO().Fonts->Fonts[0];
}

std::vector<std::pair<std::string, float>> sizes_drawn_scaled() { return state().scaled; }

// ---------------------------------------------------------------------------
// 2. Text

TextStyle body(ImU32 colour) { return {kProportional, kBodySize, colour}; }
TextStyle small(ImU32 colour) { return {kProportional, kSmallSize, colour}; }
TextStyle bold(float size, ImU32 colour) { return {kBold, size, colour}; }

void label(std::string_view text, const TextStyle& style) { draw_text(text, style, true); }
void label_line(std::string_view text, const TextStyle& style) { draw_text(text, style, false); }

ImVec2 text_size(std::string_view text, const TextStyle& style) {
  return font(style.family, style.size)->CalcTextSizeA(style.size, FLT_MAX, 0.0f, text.data(), text.data() + text.size());
}

std::vector<std::string_view> wrap_lines(std::string_view text, float width,
                                         const std::function<float(std::string_view)>& width_of) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t newline = text.find('\n', start);
    wrap_paragraph(text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start),
                   width, width_of, lines);
    if (newline == std::string_view::npos) return lines;
    start = newline + 1;
  }
}

std::string fit_with_ellipsis(std::string_view text, float max_width,
                              const std::function<float(std::string_view)>& width_of) {
  if (width_of(text) <= max_width) return std::string(text);
  static constexpr std::string_view kEllipsis = "…";
  // Whole words first: the beginnings that end before a blank.
  for (std::size_t end = text.size(); end-- > 0;) {
    if (!is_wrap_blank(text[end])) continue;
    std::string_view kept = text.substr(0, end);
    while (!kept.empty() && is_wrap_blank(kept.back())) kept.remove_suffix(1);
    if (kept.empty()) break;
    std::string shortened = std::string(kept) + std::string(kEllipsis);
    if (width_of(shortened) <= max_width) return shortened;
  }
  for (std::size_t n = qv::utf8::length(text); n-- > 0;) {
    std::string_view kept = text.substr(0, qv::utf8::offset_of(text, n));
    while (!kept.empty() && (kept.back() == ' ' || kept.back() == '\t')) kept.remove_suffix(1);
    std::string shortened = std::string(kept) + std::string(kEllipsis);
    if (width_of(shortened) <= max_width) return shortened;
  }
  return std::string(kEllipsis);
}

FontScope::FontScope(std::string_view family, float size) {
  ImFont* f = font(family, size);
  // The bake closest above is drawn at the size asked for.
  f->Scale = size / f->FontSize;
  ImGui::PushFont(f);
  f->Scale = 1.0f;
}

FontScope::~FontScope() { ImGui::PopFont(); }

// ---------------------------------------------------------------------------
// 3. Frames

ImRect pixel_box(ImVec2 min, ImVec2 max) {
  return ImRect(ImVec2(std::round(min.x), std::round(min.y)), ImVec2(std::round(max.x), std::round(max.y)));
}

void frame(const FrameStyle& style, const std::function<void()>& body) {
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  ImDrawList* list = window->DrawList;
  LayerState& s = state();
  if (s.splitter_depth == static_cast<int>(s.splitters.size()))
    s.splitters.push_back(std::make_unique<ImDrawListSplitter>());
  ImDrawListSplitter& splitter = *s.splitters[s.splitter_depth++];
  const ImVec2 start = ImGui::GetCursorScreenPos();
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  splitter.Split(list, 2);
  splitter.SetCurrentChannel(list, 1);
  ImGui::SetCursorScreenPos(ImVec2(start.x + style.margin.left, start.y + style.margin.top));
  ImGui::BeginGroup();
  {
    RightEdge edge(start.x + width - style.margin.right);
    body();
  }
  ImGui::EndGroup();
  const float bottom = std::max(ImGui::GetItemRectMax().y, start.y + style.margin.top) + style.margin.bottom;
  const ImVec2 end(start.x + width, bottom);
  splitter.SetCurrentChannel(list, 0);
  const ImRect box = pixel_box(start, end);
  if (style.fill) list->AddRectFilled(box.Min, box.Max, style.fill, style.rounding);
  if (style.stroke) list->AddRect(box.Min, box.Max, style.stroke, style.rounding, 0, style.stroke_width);
  splitter.Merge(list);
  --s.splitter_depth;
  ImGui::SetCursorScreenPos(start);
  ImGui::Dummy(ImVec2(width, end.y - start.y));
}

void region(float right_x, const std::function<void()>& body) {
  ImGui::BeginGroup();
  {
    RightEdge edge(right_x);
    body();
  }
  ImGui::EndGroup();
}

void columns(int count, const std::function<void(int)>& body) {
  count = std::max(count, 1);
  const ImVec2 start = ImGui::GetCursorScreenPos();
  const float avail = ImGui::GetContentRegionAvail().x;
  const float gap = ImGui::GetStyle().ItemSpacing.x;
  const float width = std::max((avail - gap * static_cast<float>(count - 1)) / static_cast<float>(count), 1.0f);
  float bottom = start.y;
  for (int i = 0; i < count; ++i) {
    const float x = start.x + static_cast<float>(i) * (width + gap);
    ImGui::SetCursorScreenPos(ImVec2(x, start.y));
    region(x + width, [&] { body(i); });
    bottom = std::max(bottom, ImGui::GetItemRectMax().y);
  }
  ImGui::SetCursorScreenPos(start);
  ImGui::Dummy(ImVec2(avail, bottom - start.y));
}

float region_right() { return ImGui::GetContentRegionMaxAbs().x; }

void space(float points) { ImGui::Dummy(ImVec2(0.0f, points)); }

void gap(float points) {
  // After an item the cursor stands one item spacing below it.
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() - ImGui::GetStyle().ItemSpacing.y + points);
}

WrapRow::WrapRow() : right_(ImGui::GetContentRegionMaxAbs().x) {}

void WrapRow::next(float width) {
  if (!first_) {
    const float x = ImGui::GetItemRectMax().x + ImGui::GetStyle().ItemSpacing.x;
    if (x + width <= right_) ImGui::SameLine();
  }
  first_ = false;
}

// ---------------------------------------------------------------------------
// 4. Widgets

namespace {

// The caret blinks half a second on and half a second off, and shows
// afresh whenever the text or the cursor moves.
constexpr float kCaretPeriod = 1.0f;
// The toolkit draws a one-pixel caret of its own in the text colour while
// its blink clock is at most 0.8 s into a 1.2 s period (or below zero, after
// a key). Set to this before the box runs, the clock stays in the hidden
// part for a frame of up to 0.35 s; a key sends it below, and it shows.
constexpr float kToolkitCaretHidden = 0.85f;

// The caret of the active text box `id` whose frame is `frame`, two pixels
// wide in `colour`, at the place the toolkit puts its own; it covers the
// toolkit's when that shows.
void draw_caret(ImGuiID id, const ImRect& frame, ImVec2 padding, ImU32 colour) {
  ImGuiContext& g = *GImGui;
  const ImGuiInputTextState* state = ImGui::GetInputTextState(id);
  if (!state || !colour) return;
  const float scale = g.FontSize / g.Font->FontSize;
  float offset = 0;
  const int cursor = std::clamp(state->Stb.cursor, 0, state->CurLenW);
  for (int i = 0; i < cursor; ++i) offset += g.Font->GetCharAdvance(state->TextW[i]) * scale;
  const ImVec2 draw_pos(frame.Min.x + padding.x, frame.Min.y + padding.y);
  const float x = std::floor(draw_pos.x + offset - state->ScrollX);
  const float baseline = std::floor(draw_pos.y + g.FontSize);
  if (x < frame.Min.x || x > frame.Max.x) return;
  // The toolkit's line covers the pixel column x; this one x and x + 1.
  ImGui::GetWindowDrawList()->AddLine(ImVec2(x + 0.5f, baseline - g.FontSize), ImVec2(x + 0.5f, baseline - 1.0f),
                                      colour, 2.0f);
}

}  // namespace

void set_field_look(const FieldLook& look) { state().field = look; }
const FieldLook& field_look() { return state().field; }

void field_outline(const ImRect& box) {
  const FieldLook& look = field_look();
  if (!look.outline) return;
  const ImRect b = pixel_box(box.Min, box.Max);
  ImGui::GetWindowDrawList()->AddRect(b.Min, b.Max, look.outline, ImGui::GetStyle().FrameRounding, 0, 1.0f);
}

bool text_box(const char* id, const char* hint, std::string& text, float width, ImVec2 padding, ImU32 outline,
              ImGuiInputTextFlags flags, ImGuiInputTextCallback callback, void* user_data) {
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, padding);
  ImGui::SetNextItemWidth(width);
  const ImGuiID box = ImGui::GetID(id);
  ImGuiInputTextState* before = GImGui->ActiveId == box ? ImGui::GetInputTextState(box) : nullptr;
  if (before) before->CursorAnim = kToolkitCaretHidden;
  const bool changed = ImGui::InputTextWithHint(id, hint, &text, flags, callback, user_data);
  ImGui::PopStyleVar();
  const ImRect frame(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
  const FieldLook& look = field_look();
  const ImRect b = pixel_box(frame.Min, frame.Max);
  const float rounding = ImGui::GetStyle().FrameRounding;
  ImDrawList* list = ImGui::GetWindowDrawList();
  if (const ImU32 stroke = outline ? outline : look.outline) list->AddRect(b.Min, b.Max, stroke, rounding, 0, 1.0f);
  if (ImGui::IsItemActive()) {
    // Two pixel columns outside the box and its outline's own.
    if (look.focus_ring)
      list->AddRect(ImVec2(b.Min.x - 0.5f, b.Min.y - 0.5f), ImVec2(b.Max.x + 0.5f, b.Max.y + 0.5f), look.focus_ring,
                    rounding + 1.0f, 0, 2.0f);
    LayerState& s = state();
    const ImGuiInputTextState* after = ImGui::GetInputTextState(box);
    if (s.caret_box != box || !before || !after || after->CursorAnim < kToolkitCaretHidden) {
      s.caret_box = box;
      s.caret_clock = 0;
    } else {
      s.caret_clock += ImGui::GetIO().DeltaTime;
    }
    if (std::fmod(s.caret_clock, kCaretPeriod) < kCaretPeriod / 2) draw_caret(box, frame, padding, look.caret);
  }
  return changed;
}

void set_button_look(const ButtonLook& look) { state().button = look; }

bool button(std::string_view label, const ButtonStyle& style) {
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  if (window->SkipItems) return false;
  ImFont* f = font(style.text.family, style.text.size);
  const char* begin = label.data();
  const char* end = label.data() + label.size();
  const ImVec2 text = f->CalcTextSizeA(style.text.size, FLT_MAX, 0.0f, begin, end);
  const ImVec2 size(std::max(text.x + 2 * style.padding.x, style.min_size.x),
                    std::max(text.y + 2 * style.padding.y, style.min_size.y));
  const ImVec2 pos = window->DC.CursorPos;
  const ImRect bb(pos, ImVec2(pos.x + size.x, pos.y + size.y));
  ImGui::ItemSize(size, style.padding.y);
  const ImGuiID id = window->GetID(begin, end);
  if (!ImGui::ItemAdd(bb, id)) return false;
  bool hovered = false, held = false;
  const bool clicked = ImGui::ButtonBehavior(bb, id, &hovered, &held);
  // Without a theme's look, the toolkit's button colours.
  const ButtonLook look = state().button.value_or(ButtonLook{
      {ImGui::GetColorU32(ImGuiCol_Button), 0, ImGui::GetColorU32(ImGuiCol_Text), 0},
      {ImGui::GetColorU32(ImGuiCol_ButtonHovered), 0, ImGui::GetColorU32(ImGuiCol_Text), 0},
      {ImGui::GetColorU32(ImGuiCol_ButtonActive), 0, ImGui::GetColorU32(ImGuiCol_Text), 0},
      ImGui::GetStyle().FrameRounding});
  const ButtonState& s = held && hovered ? look.pressed : hovered ? look.hovered : look.rest;
  const ImRect box = pixel_box(ImVec2(bb.Min.x - s.grow, bb.Min.y - s.grow), ImVec2(bb.Max.x + s.grow, bb.Max.y + s.grow));
  ImDrawList* list = window->DrawList;
  // Colours pass through the style's opacity, which a disabled scope lowers.
  list->AddRectFilled(box.Min, box.Max, ImGui::GetColorU32(style.fill ? style.fill : s.fill), look.rounding);
  if (s.outline) list->AddRect(box.Min, box.Max, ImGui::GetColorU32(s.outline), look.rounding, 0, 1.0f);
  const ImVec2 at(std::round(bb.Min.x + (size.x - text.x) / 2), std::round(bb.Min.y + (size.y - text.y) / 2));
  list->AddText(f, style.text.size, at, ImGui::GetColorU32(style.text.colour ? style.text.colour : s.text), begin, end);
  return clicked;
}

bool link(std::string_view id_text, std::string_view text, const TextStyle& style, ImU32 colour) {
  ImGui::PushID(id_text.data(), id_text.data() + id_text.size());
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  ImFont* f = font(style.family, style.size);
  // A link longer than the region wraps like a label.
  ImVec2 size;
  const std::vector<std::string_view> lines =
      wrapped(text, f, style.size, std::max(region_right() - pos.x, 1.0f), size);
  const bool clicked = ImGui::InvisibleButton("##link", ImVec2(std::max(size.x, 1.0f), std::max(size.y, 1.0f)));
  const bool hovered = ImGui::IsItemHovered();
  ImDrawList* list = ImGui::GetWindowDrawList();
  draw_lines(list, f, style.size, pos, colour, lines);
  if (hovered) {
    list->AddLine(ImVec2(pos.x, pos.y + size.y), ImVec2(pos.x + size.x, pos.y + size.y), colour, 1.0f);
    ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
  }
  ImGui::PopID();
  return clicked;
}

void spinner(float height, ImU32 colour) {
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  ImGui::Dummy(ImVec2(height, height));
  const float radius = height * 0.5f - 3.0f;
  const ImVec2 centre(pos.x + height * 0.5f, pos.y + height * 0.5f);
  const float start = static_cast<float>(ImGui::GetTime()) * 6.0f;
  ImDrawList* list = ImGui::GetWindowDrawList();
  list->PathClear();
  for (int i = 0; i <= 24; ++i) {
    const float a = start + static_cast<float>(i) / 24.0f * 4.2f;
    list->PathLineTo(ImVec2(centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius));
  }
  list->PathStroke(colour, 0, 3.0f);
}

void tooltip(std::string_view text) {
  if (!ImGui::IsItemHovered()) return;
  ImGui::BeginTooltip();
  ImGui::PushTextWrapPos(ImGui::GetFontSize() * 40.0f);
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ImGui::PopTextWrapPos();
  ImGui::EndTooltip();
}

// ---------------------------------------------------------------------------
// 5. Keys

bool consume_ctrl_press(int key) { return ImGui::GetIO().KeyCtrl && consume_press(key); }

bool consume_press(int key) {
  ImGuiIO& io = ImGui::GetIO();
  if (!ImGui::IsKeyPressed(key, true)) return false;
  // Up until it is pressed again: no widget sees this press or its repeats.
  io.KeysDown[key] = false;
  io.KeysDownDuration[key] = -1.0f;
  io.KeysDownDurationPrev[key] = -1.0f;
  return true;
}

bool enter_pressed() { return ImGui::IsKeyPressed(GLFW_KEY_ENTER, true) || ImGui::IsKeyPressed(GLFW_KEY_KP_ENTER, true); }

void mark(std::string name) {
  state().marks[std::move(name)] = ImRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
}

void mark(std::string name, ImRect box) { state().marks[std::move(name)] = box; }

std::optional<ImRect> marked(std::string_view name) {
  LayerState& s = state();
  auto found = s.marks.find(name);
  if (found == s.marks.end()) return std::nullopt;
  return found->second;
}

float& side_panel_width() { return state().side_width; }

void release_layer() {
  ImGuiIO& io = ImGui::GetIO();
  delete static_cast<LayerState*>(io.UserData);
  io.UserData = nullptr;
}

}  // namespace desktop::ui
