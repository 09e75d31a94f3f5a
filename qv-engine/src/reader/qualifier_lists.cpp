// Values named by a list of qualifiers (qualifier_lists.h): one value said
// of every name listed before it, values listed before the names they are
// listed as, and values named by the one word that tells them from the
// first; with the value of a list and the value an input takes of it, which
// the other lists of named values (named_lists.cpp) read too.
//
// Sections:
//   1. The value of a list
//   2. Values named by a list of qualifiers
#include "reader/qualifier_lists.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/text.h"
#include "base/text_case.h"
#include "reader/list_recognisers.h"
#include "reader/list_words.h"
#include "reader/qualifiers.h"
#include "reader/question_text.h"
#include "reader/reading_helpers.h"
#include "reader/reasons.h"
#include "reader/shared_units.h"

namespace qv::list_reading {

// ---------------------------------------------------------------------------
// 1. The value of a list

bool named_value_starts_at(const ReadingWork& work, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  return p < tokens.size() && tokens[p].kind == TokenKind::Number && !work.used[p] && !percent_after(tokens, p) &&
         !(p > 0 && tokens[p - 1].raw == "^");
}

std::optional<NamedValue> named_value_at(const ReadingWork& work, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (!named_value_starts_at(work, p)) return std::nullopt;
  NamedValue v{tokens[p].raw, AnnotatedUnit(work.annotation.unit_after_token(p)), false, p, p + 1};
  const std::size_t mark = v.unit ? v.unit->tokens : per_unit_mark(tokens, p);
  v.marked = mark > 0;
  v.end += mark;
  return v;
}

std::optional<InputValue> value_for(const ReadingWork& work, std::size_t input, const NamedValue& v) {
  const InputDecl& d = work.procedure.inputs[input];
  if (kind_dimension(work.model, d.kind)) {
    if (!v.unit) return std::nullopt;
    return InputValue(v.raw + " " + v.unit->text);
  }
  const std::optional<JsonValue> number = number_as_written(v.raw);
  const std::optional<double> x = number ? number->as_f64() : std::nullopt;
  if (!x) return std::nullopt;
  return InputValue(unit_fit(work.model, d, v.unit, &work.words.inputs[input].given_in).scaled(*x));
}

// ---------------------------------------------------------------------------
// 2. Values named by a list of qualifiers

namespace {

// The word a number's sign was spelled with, where the annotation read a
// word before it as its sign ("negative 0.15"), and the number as written
// after it; none for a number written otherwise.
std::optional<std::pair<std::string, std::string>> spelled_sign(const ReadingWork& work, std::size_t p) {
  const Span* span = work.annotation.span_at(p);
  if (!span || span->kind != SpanKind::Number) return std::nullopt;
  const std::size_t blank = span->text.find(' ');
  if (blank == std::string::npos || blank == 0 || !is_ascii_letter(static_cast<unsigned char>(span->text[0])))
    return std::nullopt;
  return std::pair{normalize_word(to_lower_case(span->text.substr(0, blank))), span->text.substr(blank + 1)};
}

// The one open number input whose words hold every piece of the name and
// that a value in the unit fits; none for no such input or several.
std::optional<std::size_t> input_named(const ReadingWork& work, const std::vector<std::string>& name,
                                       const std::optional<UnitRun>& unit) {
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& d = work.procedure.inputs[i];
    const InputWords& words = work.words.inputs[i];
    if (!is_number_input(d) || d.type == "integer" || proposed(work, d.symbol) ||
        !std::all_of(name.begin(), name.end(), [&](const std::string& w) { return words.words.contains(w); }) ||
        !unit_fit(work.model, d, unit, &words.given_in).fits)
      continue;
    if (found) return std::nullopt;
    found = i;
  }
  return found;
}

// A name and the value said of it.
using NamedItem = std::pair<std::vector<std::string>, NamedValue>;

// Places every value on the one input its name names, when each names one
// and no two the same, and takes the tokens [first, end); whether it did.
bool place_named(ReadingWork& work, const std::vector<NamedItem>& items, std::size_t first, std::size_t end) {
  std::vector<std::pair<std::size_t, InputValue>> placing;
  for (const auto& [name, value] : items) {
    const std::optional<std::size_t> input = input_named(work, name, value.unit);
    if (!input || std::any_of(placing.begin(), placing.end(), [&](const auto& p) { return p.first == *input; }))
      return false;
    std::optional<InputValue> v = value_for(work, *input, value);
    if (!v) return false;
    placing.emplace_back(*input, std::move(*v));
  }
  take(work, first, end);
  for (std::size_t i = 0; i < placing.size(); ++i)
    propose(work, work.procedure.inputs[placing[i].first].symbol, std::move(placing[i].second), Proposer::NamedList,
            items[i].second.first, items[i].second.end);
  return true;
}

// The names of a list of items whose last holds the noun they share
// ("positive and negative sequence reactances"): each item's pieces with
// the noun's; none where the last item is one word.
std::vector<std::vector<std::string>> with_shared_noun(const std::vector<AskToken>& tokens,
                                                       const std::vector<std::vector<std::size_t>>& items) {
  if (items.empty()) return {};
  const std::vector<std::string> last = name_pieces(tokens, items.back());
  if (last.size() < 2) return {};
  std::vector<std::vector<std::string>> out;
  for (std::size_t i = 0; i + 1 < items.size(); ++i) {
    out.push_back(name_pieces(tokens, items[i]));
    out.back().insert(out.back().end(), last.begin() + 1, last.end());
  }
  out.push_back(last);
  return out;
}

// One value said of every name listed before it: "positive, negative and
// zero sequence reactances of 0.1 pu each", "the positive and negative
// sequence reactances are 0.25 pu".
void read_value_of_listed_names(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    const std::optional<NamedValue> value = named_value_at(work, p);
    if (!value) continue;
    // One value: "0.25 pu and 0.3 pu" are two, each the name in its place.
    if (const std::optional<std::size_t> s = after_joiner(tokens, value->end);
        s && *s < tokens.size() && tokens[*s].kind == TokenKind::Number)
      continue;
    const std::vector<std::vector<std::size_t>> items = list_reading::listed_names_before(tokens, p);
    if (items.size() < 2) continue;
    std::vector<NamedItem> named;
    for (std::vector<std::string>& name : with_shared_noun(tokens, items)) named.emplace_back(std::move(name), *value);
    if (named.empty()) continue;
    const std::size_t end = is_word_of(list_words().every, tokens, value->end) ? value->end + 1 : value->end;
    place_named(work, named, items.front().front(), end);
  }
}

// Values listed before the names they are listed as, in brackets after
// them: "sequence reactances 0.15, 0.15 and 0.35 pu (positive, negative,
// zero)"; the words before the first value are every value's noun.
void read_values_before_listed_names(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    if (!named_value_starts_at(work, p)) continue;
    const std::vector<std::size_t> run = list_reading::listed_run(tokens, p, &work.annotation.unit_after);
    if (run.size() < 2) continue;
    std::vector<NamedValue> values;
    for (std::size_t k : run)
      if (std::optional<NamedValue> v = named_value_at(work, k)) values.push_back(*v);
    if (values.size() != run.size() || !values.back().marked) continue;
    for (NamedValue& v : values)
      if (!v.marked) v.unit = values.back().unit;
    std::size_t k = values.back().end;
    if (k >= tokens.size() || tokens[k].raw != "(") continue;
    std::vector<std::vector<std::size_t>> items(1);
    for (++k; k < tokens.size() && tokens[k].raw != ")"; ++k) {
      if (is_joiner(tokens[k])) {
        if (!items.back().empty()) items.emplace_back();
      } else if (tokens[k].kind == TokenKind::Word) {
        items.back().push_back(k);
      } else {
        break;
      }
    }
    if (k >= tokens.size() || tokens[k].raw != ")" || items.back().empty()) continue;
    const std::vector<std::string> noun = name_pieces(tokens, name_before(tokens, p));
    std::vector<NamedItem> named;
    for (std::size_t i = 0; i < items.size() && i < values.size(); ++i) {
      std::vector<std::string> name = name_pieces(tokens, items[i]);
      name.insert(name.end(), noun.rbegin(), noun.rend());
      named.emplace_back(std::move(name), values[i]);
    }
    // Words in brackets none of which names an input are a remark
    // ("(referred)"). Listed as names that are not one for each value, or
    // that do not name one input each: no value of the list is placed.
    if (std::none_of(named.begin(), named.end(),
                     [&](const NamedItem& item) { return input_named(work, item.first, item.second.unit); }))
      continue;
    if (items.size() != values.size() || !place_named(work, named, p, k + 1)) {
      take(work, p, k + 1);
      std::string names;
      for (std::size_t i = values.back().end + 1; i < k; ++i)
        names += (names.empty() || tokens[i].raw == "," ? "" : " ") + tokens[i].raw;
      work.reading.doubts.push_back(make_doubt(Reason::NamedListUnclear, {names}));
    }
    p = k;
  }
}

// Values after the first named by the one word that tells them from it,
// its noun left out: "positive-sequence reactance 0.15 pu, negative 0.15
// pu and zero 0.08 pu". A word the annotation read as a spelled sign
// ("negative 0.15") is such a name where the first value's name holds the
// word it stands for ("positive").
void read_values_of_elided_names(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  // Whether a value named by one word, or by a spelled sign, follows the
  // joiner after the value ending at k: most values have none, and their
  // names need not be read.
  const auto elided_value_after = [&](std::size_t k) {
    const std::optional<std::size_t> s = after_joiner(tokens, k);
    if (!s || *s >= tokens.size() || raw_is(tokens, *s - 1, ";")) return false;
    if (spelled_sign(work, *s) && named_value_starts_at(work, *s)) return true;
    return tokens[*s].kind == TokenKind::Word && !is_stop_word(tokens[*s].text) && named_value_starts_at(work, *s + 1);
  };
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    const std::optional<NamedValue> first = named_value_at(work, p);
    if (!first || !elided_value_after(first->end)) continue;
    std::vector<std::size_t> own = name_before(tokens, p);
    std::reverse(own.begin(), own.end());
    const std::vector<std::string> name = name_pieces(tokens, own);
    if (name.size() < 2) continue;
    const std::vector<std::string> noun(name.begin() + 1, name.end());
    std::vector<NamedItem> named{{name, *first}};
    for (std::size_t k = first->end; k < tokens.size();) {
      const std::optional<std::size_t> s = after_joiner(tokens, k);
      if (!s || *s >= tokens.size() || raw_is(tokens, *s - 1, ";")) break;
      std::optional<NamedValue> v;
      std::vector<std::string> elided = noun;
      if (const auto sign = spelled_sign(work, *s); sign && (v = named_value_at(work, *s))) {
        v->raw = sign->second;
        elided.insert(elided.begin(), sign->first);
      } else if (tokens[*s].kind == TokenKind::Word && !is_stop_word(tokens[*s].text) &&
                 (v = named_value_at(work, *s + 1))) {
        elided.insert(elided.begin(), normalize_word(tokens[*s].text));
      }
      if (!v) break;
      named.emplace_back(std::move(elided), *v);
      k = v->end;
    }
    if (named.size() < 2) continue;
    if (place_named(work, named, own.empty() ? p : own.front(), named.back().second.end))
      p = named.back().second.end - 1;
  }
}

// Names listed before as many values, each value the name in its place:
// "DNI, GHI and DHI are 750, 700 and 120 W/m²", "the direct normal, global
// horizontal and diffuse horizontal irradiances are 800, 793 and 100 W/m²".
// The names as written where each names one open input, else with the
// shortest tail of the last name's words (the noun they share) that makes
// them so; where none does, no value of the run is placed here. The unit
// written once after the run is every value's.
void read_names_before_values_in_order(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    if (!named_value_starts_at(work, p)) continue;
    const std::vector<std::size_t> run = list_reading::listed_run(tokens, p, &work.annotation.unit_after);
    if (run.size() < 2) continue;
    const std::size_t next = run.back();
    std::vector<NamedValue> values;
    for (std::size_t k : run)
      if (std::optional<NamedValue> v = named_value_at(work, k)) values.push_back(*v);
    const std::vector<std::vector<std::size_t>> items = list_reading::listed_names_before(tokens, p);
    if (values.size() != run.size() || !values.back().marked || items.size() != values.size()) {
      p = next;
      continue;
    }
    for (NamedValue& v : values)
      if (!v.marked) v.unit = values.back().unit;
    const std::vector<std::string> last = name_pieces(tokens, items.back());
    for (std::size_t shared = 0; shared < last.size(); ++shared) {
      std::vector<NamedItem> named;
      for (std::size_t i = 0; i < items.size(); ++i) {
        std::vector<std::string> name = name_pieces(tokens, items[i]);
        if (i + 1 < items.size()) name.insert(name.end(), last.end() - static_cast<std::ptrdiff_t>(shared), last.end());
        named.emplace_back(std::move(name), values[i]);
      }
      if (place_named(work, named, items.front().front(), values.back().end)) break;
    }
    p = next;
  }
}

}  // namespace

void read_qualifier_lists(ReadingWork& work) {
  read_value_of_listed_names(work);
  read_values_before_listed_names(work);
  read_values_of_elided_names(work);
  read_names_before_values_in_order(work);
}

}  // namespace qv::list_reading
