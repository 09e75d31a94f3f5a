/*
 * Turns labels, outputs and inputs into the short texts that figures print. Labels of outputs and
 * sweeps are capitalised and cut first, and the entry number and the unit are added afterwards, so
 * the cut cannot remove them. Values are tried form by form, and an empty optional tells the
 * caller that no form applied. The functions work on their arguments alone and share no state but
 * the constants below, so they may be called in any order. Indexes are stored from 0 and printed
 * from 1.
 */
#include "figures/text.h"


#include "base/text.h"
#include "base/text_case.h"
#include "base/utf8.h"
#include "figures/read.h"
#include "runtime/py_text.h"

namespace qv::figures {

namespace {

// Plain ASCII, so its byte size is also its length in characters; shorten_text subtracts that size
// from a character count.
constexpr std::string_view kEllipsis = "...";
constexpr std::string_view kTrailingCut = "([{,;:-";  // never left right before the ellipsis
constexpr std::size_t kMaxShortValue = 48;   // longer strings are no short value
constexpr std::size_t kMaxLabel = 96;        // output labels on axes: two lines of a title
constexpr std::size_t kMaxTitleLabel = 70;   // labels inside titles
constexpr std::size_t kMaxSweepLabel = 104;  // swept input labels on axes: two lines of a title
constexpr std::size_t kMaxListItems = 400;   // longer list outputs have no value text
constexpr std::size_t kListItemsShown = 4;
constexpr std::size_t kPrefixLabelWidth = 6;

// Turns the character count into a byte offset first, so the cut cannot fall inside a multi-byte
// character.
std::string first_characters(std::string_view text, std::size_t n) {
  return std::string(text.substr(0, utf8::offset_of(text, n)));
}

// The first character of the text and the rest.
std::pair<std::string_view, std::string_view> split_first(std::string_view text) {
  if (text.empty()) return {};
  // The lead byte may announce more bytes than the text still has; the clamp keeps both views
  // inside the text.
  const std::size_t len = std::min(utf8::sequence_length(static_cast<unsigned char>(text[0])), text.size());
  return {text.substr(0, len), text.substr(len)};
}


}  // namespace

bool has_unit(std::string_view unit) { return !unit.empty() && unit != "1"; }

std::string with_unit(std::string_view label, std::string_view unit) {
  std::string text(label);
  const std::string unit_text(unit);
  // The two suffix tests look only at the end of the label: "Load in VA" with the unit "VA" stays
  // as it is, while "VA rating" becomes "VA rating (VA)".
  if (has_unit(unit) && !text.ends_with("(" + unit_text + ")") && !text.ends_with(" in " + unit_text))
    text += " (" + unit_text + ")";
  return text;
}

// The steps run in a fixed order: cut to n - 3 characters, go back to a blank, drop an open
// remark, trim the end, add the ellipsis. Later steps only shorten what is kept, so the result
// stays within n characters. "Maximum phase voltage" with n = 15 keeps "Maximum phas", goes back
// to the blank after 7 characters because 14 >= 12, and gives "Maximum...".
std::string shorten_text(std::string_view text, std::size_t n) {
  if (utf8::length(text) <= n) return std::string(text);
  if (n < kEllipsis.size()) return first_characters(text, n);
  const std::size_t room = n - kEllipsis.size();
  std::string kept = first_characters(text, room);
  // A cut inside a word goes back to the blank before it, unless that word
  // is most of what is kept (a long symbol is cut where it must be).
  std::size_t at = kept.size();
  // Looks at the first character that was dropped: if it is white space, the kept part already
  // ends with a whole word and nothing more has to go.
  if (at < text.size() && !is_white_space(utf8::decode(text, at))) {
    std::size_t characters = 0;
    std::size_t last_blank = std::string::npos;
    std::size_t blank_characters = 0;
    for (std::size_t i = 0; i < kept.size(); ++characters) {
      // decode moves i past the character, so its start is saved first; erase below needs that
      // byte offset, while the half-length test needs the count in characters.
      const std::size_t start = i;
      if (is_white_space(utf8::decode(kept, i))) {
        last_blank = start;
        blank_characters = characters;
      }
    }
    if (last_blank != std::string::npos && 2 * blank_characters >= room) kept.erase(last_blank);
  }
  // A remark in brackets that the cut would leave open goes whole.
  const std::size_t open = kept.rfind(" (");
  // With n = 14, "Power (per phase total)" is down to "Power (per" here; 3 * 5 >= 11 holds, so the
  // result is "Power...".
  if (open != std::string::npos && kept.find(')', open) == std::string::npos &&
      3 * utf8::length(std::string_view(kept).substr(0, open)) >= room)
    kept.erase(open);
  // Trailing white space, and an opening bracket or a separator left
  // without what it opened or separated, go before the ellipsis.
  while (!kept.empty()) {
    // Steps back over UTF-8 continuation bytes to the lead byte, so that a whole character is
    // examined and erased.
    std::size_t last = kept.size() - 1;
    while (last > 0 && (static_cast<unsigned char>(kept[last]) & 0xC0) == 0x80) --last;
    std::size_t i = last;
    const char32_t c = utf8::decode(kept, i);
    // The cast to char is meaningful only for a one-byte character; without the size test a wide
    // code point could be narrowed to one of the separators.
    if (!is_white_space(c) && !(kept.size() - last == 1 && kTrailingCut.find(static_cast<char>(c)) != std::string_view::npos)) break;
    kept.erase(last);
  }
  return kept + std::string(kEllipsis);
}

// Keeps the end of the text, where growing prefixes differ: "10110111" with n = 6 becomes
// "..0111". Below 2 there is no room for the dots.
std::string shorten_text_front(std::string_view text, std::size_t n) {
  const std::size_t length = utf8::length(text);
  if (length <= n) return std::string(text);
  if (n < 2) return std::string(text.substr(utf8::offset_of(text, length - n)));
  return ".." + std::string(text.substr(utf8::offset_of(text, length - (n - 2))));
}

std::string capitalize_first(std::string_view text) {
  const auto [first, rest] = split_first(text);
  return to_upper_case(first) + std::string(rest);
}

std::string lowercase_first_char(std::string_view text) {
  const auto [first, rest] = split_first(text);
  return to_lower_case(first) + std::string(rest);
}

std::string lowercase_first_word(std::string_view text) {
  const std::vector<char32_t> characters = utf8::decode_all(text);
  std::size_t word = 0;
  while (word < characters.size() && !is_white_space(characters[word])) ++word;
  // A one-letter word is left alone because it may be a symbol, and the loop below rejects a word
  // with any further character that is not a lower-case letter.
  if (word < 2 || !is_upper_letter(characters[0])) return std::string(text);
  for (std::size_t i = 1; i < word; ++i)
    if (!is_lower_letter(characters[i])) return std::string(text);
  return lowercase_first_char(text);
}

std::string strip_parenthetical(std::string_view text) {
  const std::size_t at = text.rfind(" (");
  if (at == std::string_view::npos || text.empty() || text.back() != ')') return std::string(text);
  return std::string(text.substr(0, at));
}

std::optional<std::string> short_value_text(const JsonValue& value) {
  if (const std::optional<bool> b = value.as_bool()) return *b ? "yes" : "no";
  if (const std::string* s = value.as_string())
    if (utf8::length(*s) <= kMaxShortValue) return *s;
  return std::nullopt;
}

std::optional<std::string> output_value_text(const OutputEntry& entry) {
  const std::string unit_part = has_unit(entry.unit) ? " " + entry.unit : "";
  // The order matters little for the result but every form must be exact: an object that is no
  // complex number, or a list that json_numbers rejects, falls through to short_value_text, which
  // has no text for either.
  if (const std::optional<double> x = json_finite_number(entry.value))
    return entry.symbol + " = " + format_sig(*x, kValueDigits) + unit_part;
  if (entry.value.is_object())
    if (const std::optional<std::complex<double>> z = complex_value(entry.value))
      return entry.symbol + " = " + complex_text(z->real(), z->imag());
  if (entry.value.is_array() && !entry.value.items().empty() && entry.value.items().size() <= kMaxListItems)
    if (const std::optional<std::vector<double>> items = json_numbers(entry.value.items())) {
      std::string text = entry.symbol + " = [";
      for (std::size_t i = 0; i < items->size() && i < kListItemsShown; ++i) {
        if (i != 0) text += ", ";
        text += format_sig((*items)[i], kValueDigits);
      }
      // Four items are written in full; a fifth is replaced by the dots, as in "[1, 2, 3, 4,
      // ...]".
      if (items->size() > kListItemsShown) text += ", ...";
      return text + "]" + unit_part;
    }
  if (const std::optional<std::string> t = short_value_text(entry.value)) return entry.symbol + " = " + *t;
  return std::nullopt;
}

std::string output_label(const std::vector<OutputEntry>& entries, const TrackedSeries& reference) {
  const OutputEntry* found = nullptr;
  for (const OutputEntry& entry : entries)
    if (entry.symbol == reference.symbol) {
      found = &entry;
      break;
    }
  const std::string& name = found && !found->meaning.empty() ? found->meaning : reference.symbol;
  // Capitalising comes before the cut because the upper-case mapping can lengthen the text.
  std::string label = shorten_text(capitalize_first(name), kMaxLabel);
  if (reference.index) label += ", entry " + std::to_string(*reference.index + 1);
  return found ? with_unit(label, found->unit) : label;
}

std::string output_display_name(const std::vector<OutputEntry>& entries, std::string_view symbol) {
  for (const OutputEntry& entry : entries)
    if (entry.symbol == symbol) return entry.meaning.empty() ? entry.symbol : entry.meaning;
  return std::string(symbol);
}

std::optional<std::string> output_short_text(const std::vector<OutputEntry>& entries,
                                             const std::optional<std::string>& symbol) {
  if (!symbol) return std::nullopt;
  for (const OutputEntry& entry : entries)
    if (entry.symbol == *symbol) return short_value_text(entry.value);
  return std::nullopt;
}

std::string target_name_text(const TrackedSeries& reference) {
  if (!reference.index) return reference.symbol;
  return reference.symbol + "[" + std::to_string(*reference.index + 1) + "]";
}

std::string computed_title(std::string_view label) {
  const std::string shortened = shorten_text(label, kMaxTitleLabel);
  // A label that brings its own article would read "The computed the ..."; it takes the other
  // wording instead. The cut comes first, so the added words are not counted in kMaxTitleLabel.
  if (to_lower_case(shortened).starts_with("the ")) return capitalize_first(shortened) + ", as computed";
  return "The computed " + lowercase_first_word(shortened);
}

std::vector<std::string> value_list_text(const std::vector<std::string>& labels,
                                         const std::vector<std::optional<double>>& values) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < labels.size() && i < values.size(); ++i)
    texts.push_back(labels[i] + ": " + (values[i] ? format_sig(*values[i], kValueDigits) : "no answer"));
  return texts;
}

std::optional<std::string> input_value_text(const InputValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* n = std::get_if<std::int64_t>(&value)) return format_int(*n);
  if (const auto* x = std::get_if<double>(&value)) return format_float_short(*x);
  // Reached when the value holds none of the three types above; std::get throws if it is not a
  // JsonValue either. Booleans read "true" and "false" here, not "yes" and "no" as in
  // short_value_text.
  const JsonValue& json = std::get<JsonValue>(value);
  if (const std::optional<bool> b = json.as_bool()) return *b ? "true" : "false";
  if (const std::string* s = json.as_string()) return *s;
  return std::nullopt;
}

std::string complex_text(double re, double im) {
  if (im == 0.0) return format_sig(re, kValueDigits);
  // The sign is written as an operator and the magnitude through fabs, so 2 and -3 give "2 - 3i"
  // and not "2 + -3i".
  return format_sig(re, kValueDigits) + (im < 0.0 ? " - " : " + ") + format_sig(std::fabs(im), kValueDigits) + "i";
}

std::vector<std::string> prefix_labels(const std::vector<char32_t>& characters, const std::vector<std::size_t>& lengths) {
  std::vector<std::string> labels;
  for (std::size_t length : lengths) {
    std::string prefix;
    for (std::size_t i = 0; i < length && i < characters.size(); ++i) utf8::append(prefix, characters[i]);
    labels.push_back(shorten_text_front(prefix, kPrefixLabelWidth));
  }
  return labels;
}

std::string sweep_axis_label(const SweptInput& input) {
  return with_unit(shorten_text(capitalize_first(input.display_name), kMaxSweepLabel), input.label_unit);
}

std::string sweep_entry_name(const SweptInput& input) {
  if (input.text) return "the number in " + input.name;
  if (input.kind == SweptInput::Kind::Input) return input.name;
  if (input.column_count) {
    // A matrix without columns counts as one column, which keeps the division below defined.
    // Entries are numbered row by row: index 5 with 3 columns gives 5 / 3 + 1 = 2 and 5 % 3 + 1 =
    // 3, so "[2,3]".
    const std::size_t c = *input.column_count == 0 ? 1 : *input.column_count;
    return input.name + "[" + std::to_string(input.index / c + 1) + "," + std::to_string(input.index % c + 1) + "]";
  }
  return input.name + "[" + std::to_string(input.index + 1) + "]";
}

}  // namespace qv::figures
