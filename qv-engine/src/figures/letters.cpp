/*
 * Draws figures for inputs made of letters: how a tracked number develops over growing prefixes,
 * and how far each letter moves along the alphabet between an input and an output. The prefix
 * figure solves again for shortened texts and becomes a line plot for one text input or a heat
 * grid for two. The letter shift needs no solves, as it compares the entered text with outputs
 * already known. Both give no figure when the texts do not fit.
 */
#include "figures/letters.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "base/utf8.h"
#include "figures/bars.h"
#include "figures/grid.h"
#include "figures/plot.h"
#include "figures/read.h"
#include "figures/text.h"
#include "runtime/py_text.h"

namespace qv::figures {

namespace {

constexpr std::size_t kMinLetterText = 3;
constexpr std::size_t kMaxLetterText = 400;
constexpr char32_t kFirstNonAsciiLetter = 0xAA;
constexpr std::size_t kMaxPrefixPoints = 40;
constexpr std::size_t kMinPrefixPoints = 3;
constexpr std::size_t kMinPrefixGrid = 3;  // a side of 2 or less shows nothing
constexpr std::size_t kMaxPrefixGrid = 10;
constexpr std::size_t kMinGridValues = 4;
constexpr double kSameValue = 1e-12;
constexpr std::size_t kMaxTitleLabel = 50;
constexpr std::size_t kMinShiftLetters = 2;
constexpr std::size_t kMaxShiftLetters = 400;
constexpr std::size_t kMaxShiftBars = 40;
constexpr int kAlphabet = 26;

bool letter_or_blank(char32_t c) {
  if (is_ascii_letter(c) || c == ' ') return true;
  // Non-ASCII characters below U+00AA are refused without asking ICU; from there on its alphabetic
  // property decides.
  return c >= kFirstNonAsciiLetter && u_isUAlphabetic(static_cast<UChar32>(c));
}

std::string letters_of(std::string_view text) {
  std::string letters;
  // Blanks, digits, punctuation and the bytes of non-ASCII letters drop out, so positions in the
  // result count ASCII letters only: "Hi, Bob" gives "HiBob".
  for (char c : text)
    if (is_ascii_letter(c)) letters += c;
  return letters;
}

// The first characters of each text, by length.
std::string prefix(const std::vector<char32_t>& characters, std::size_t length) {
  std::string text;
  // Works on decoded characters rather than bytes, so a prefix never ends in the middle of a UTF-8
  // sequence. A length beyond the text gives the whole text.
  for (std::size_t i = 0; i < length && i < characters.size(); ++i) utf8::append(text, characters[i]);
  return text;
}

// The first series at the given prefixes: the user's own value for the
// full texts, else one sampled solve.
std::optional<double> value_at(FigureSampler& sampler, const FigureContext& context,
                               const std::vector<LetterTextInput>& inputs,
                               const std::vector<std::vector<char32_t>>& characters,
                               const std::vector<std::size_t>& lengths) {
  bool full = true;
  // The entries of lengths, inputs and characters belong together by index, so the three must have
  // the same size.
  for (std::size_t i = 0; i < inputs.size(); ++i) full = full && lengths[i] == characters[i].size();
  const TrackedSeries& first = context.series.front();
  // The full texts are the user's own request, whose answer is already known, so this point costs
  // no solve and agrees with the answer shown.
  if (full) return output_number(context.outputs, first);
  RequestInputs changed = *context.inputs;
  // Each pass builds on the last, so with two inputs both are shortened in one request while the
  // others stay as entered.
  for (std::size_t i = 0; i < inputs.size(); ++i)
    changed = inputs_with_text(changed, inputs[i].name, prefix(characters[i], lengths[i]));
  const std::optional<Answer> answer = sample_solve(sampler, changed);
  if (!answer) return std::nullopt;
  return output_number(answer_outputs(sampler.model->data, sampler.key, *answer), first);
}

}  // namespace

std::vector<LetterTextInput> letter_text_inputs(const FigureContext& context, std::size_t limit) {
  std::vector<LetterTextInput> found;
  // Goes through the inputs in request order and stops at the limit, so the first suitable ones
  // win.
  for (const auto& [name, value] : *context.inputs) {
    if (found.size() >= limit) break;
    const InputRecord* record = context.record_of(name);
    if (!record || record->type != "text") continue;
    const std::optional<std::string> text = input_value_text(value);
    // Validity is checked before decoding, and the limits of 3 to 400 that follow count
    // characters, not bytes.
    if (!text || !utf8::valid(*text)) continue;
    const std::vector<char32_t> characters = utf8::decode_all(*text);
    if (characters.size() < kMinLetterText || characters.size() > kMaxLetterText) continue;
    // A single digit or punctuation mark rules the input out, which keeps the prefixes to texts of
    // letters and blanks.
    if (!std::all_of(characters.begin(), characters.end(), letter_or_blank)) continue;
    found.push_back(LetterTextInput{name, *text});
  }
  return found;
}

std::optional<FigureBody> prefix_figure(FigureSampler& sampler, const FigureContext& context) {
  if (context.series.empty()) return std::nullopt;
  const std::vector<LetterTextInput> inputs = letter_text_inputs(context, 2);
  if (inputs.empty()) return std::nullopt;
  std::vector<std::vector<char32_t>> characters;
  for (const LetterTextInput& input : inputs) characters.push_back(utf8::decode_all(input.text));
  const TrackedSeries& first = context.series.front();
  const std::string label = strip_parenthetical(output_label(context.outputs, first));
  const std::uint64_t allowance = sample_allowance(sampler);

  // With one text the x axis is the prefix length, and at most 40 lengths are asked for, or fewer
  // if the allowance is smaller.
  if (inputs.size() == 1) {
    const std::string& name = inputs[0].name;
    const std::size_t m = characters[0].size();
    const std::vector<std::size_t> lengths =
        spread_indices(m, static_cast<std::size_t>(std::min<std::uint64_t>(allowance, kMaxPrefixPoints)));
    PlotSeries series;
    double lo = INFINITY;
    double hi = -INFINITY;
    for (std::size_t length : lengths) {
      const std::optional<double> v = value_at(sampler, context, inputs, characters, {length});
      // A prefix without an answer leaves out its point only; the plot goes on with the others.
      if (!v) continue;
      series.points.push_back(PlotPoint{true, static_cast<double>(length), *v});
      lo = std::min(lo, *v);
      hi = std::max(hi, *v);
    }
    const std::optional<double> user = output_number(context.outputs, first);
    // Needs three points, a value for the marker on the user's input, and some variation. The
    // spread is compared with the size of the values, so around 1000 differences up to about 1e-9
    // count as rounding and the line as flat.
    if (series.points.size() < kMinPrefixPoints || !user ||
        !(hi - lo > kSameValue * std::max(std::fabs(lo), std::fabs(hi))))
      return std::nullopt;
    PlotRequest request;
    request.series.push_back(std::move(series));
    request.x_lo = 1;
    request.x_hi = static_cast<double>(m);
    request.x_label = "Length of the prefix of " + name;
    request.y_label = output_label(context.outputs, first);
    request.marker = std::pair<double, double>(static_cast<double>(m), *user);
    request.marker_label = "your full input";
    request.headline = context.answer_text;
    request.discrete = true;
    FigureBody body;
    body.title = shorten_text(label, kMaxTitleLabel) + " for growing prefixes of " + name;
    body.body = plot_body(request);
    body.caption_start = capitalize_first(label) + " for the first 1, 2, ... letters of " + name +
                         "; the last point is your full input (" + target_name_text(first) + " = " +
                         format_sig(*user, kValueDigits) + ").";
    return body;
  }

  // A grid of side k needs up to k * k solves, so the side is the root of the allowance: 50 gives
  // 7, 8 gives 2 and so no figure, and 400 gives 20, which is cut to 10.
  std::size_t k = static_cast<std::size_t>(std::sqrt(static_cast<double>(allowance)));
  while (k * k > allowance) --k;  // floor of the square root, exact for large allowances
  if (k < kMinPrefixGrid) return std::nullopt;
  k = std::min(k, kMaxPrefixGrid);
  const std::vector<std::size_t> rows = spread_indices(characters[0].size(), k);
  const std::vector<std::size_t> columns = spread_indices(characters[1].size(), k);
  std::vector<std::vector<double>> cells;
  std::size_t finite = 0;
  for (std::size_t i : rows) {
    std::vector<double> row;
    for (std::size_t j : columns) {
      // Row lengths belong to the first input and column lengths to the second, in the order
      // value_at expects.
      const std::optional<double> v = value_at(sampler, context, inputs, characters, {i, j});
      // NaN keeps the place of an unanswered cell, so the columns stay aligned; the heat grid
      // draws it as an empty outlined square.
      row.push_back(v.value_or(NAN));
      finite += v.has_value();
    }
    cells.push_back(std::move(row));
  }
  // With fewer than four answered cells the grid would be mostly blank, as its side was chosen to
  // be at least 3.
  if (finite < kMinGridValues) return std::nullopt;
  const std::string& a = inputs[0].name;
  const std::string& b = inputs[1].name;
  FigureBody body;
  body.title = shorten_text(label, kMaxTitleLabel) + " for the prefixes of " + a + " and " + b;
  body.body = heat_grid_body(cells, prefix_labels(characters[0], rows), prefix_labels(characters[1], columns),
                             context.answer_text);
  body.caption_start = "Each cell: " + lowercase_first_word(label) + " for the first letters of " + a +
                       " (row, its last letters shown) and of " + b +
                       " (column); the bottom-right cell is your full input.";
  return body;
}

std::optional<FigureBody> letter_shift_figure(const FigureContext& context) {
  for (const auto& [name, value] : *context.inputs) {
    const InputRecord* record = context.record_of(name);
    if (!record || record->type != "text") continue;
    const std::optional<std::string> text = input_value_text(value);
    if (!text) return std::nullopt;
    const std::string in = letters_of(*text);
    // Counts ASCII letters only. Too short or too long a text moves the search on to the next text
    // input.
    if (in.size() < kMinShiftLetters || in.size() > kMaxShiftLetters) continue;
    for (const OutputEntry& entry : context.outputs) {
      if (!entry.value.is_string()) continue;
      const std::string out = letters_of(entry.value.text());
      // Letters are paired by position, so an output qualifies only with exactly as many letters
      // as the input. The first such output is drawn.
      if (out.size() != in.size()) continue;
      std::vector<std::string> labels;
      BarSeries shifts;
      // Texts of up to 400 letters are accepted but only the first 40 get bars. The caption spells
      // out that 40, so it must change together with kMaxShiftBars.
      for (std::size_t i = 0; i < in.size() && labels.size() < kMaxShiftBars; ++i) {
        labels.push_back(std::string{in[i], out[i]});
        // The remainder in C++ keeps the sign, so 26 is added and the remainder taken again to
        // land in 0 to 25. From y to B is 1 - 24 = -23, which becomes 3; from b to a is -1, which
        // becomes 25. Case is ignored.
        const int shift = ((ascii_upper(out[i]) - ascii_upper(in[i])) % kAlphabet + kAlphabet) % kAlphabet;
        shifts.values.emplace_back(static_cast<double>(shift));
      }
      if (labels.size() < kMinShiftLetters) continue;
      FigureBody body;
      body.title = "How far each letter of " + name + " moves";
      body.body = bar_chart_body(labels, {shifts}, {}, "Letter (in, out)", "Shift in the alphabet", context.answer_text);
      body.caption_start = "For each letter of " + name + " and the same position of " + entry.symbol +
                           ": how many places along the alphabet (A to Z, wrapping round) it moved" +
                           (in.size() > kMaxShiftBars ? " (first 40 letters)" : "") + ".";
      return body;
    }
  }
  return std::nullopt;
}

}  // namespace qv::figures
