// Cost curves of units written in running text (list_recognisers.h): each
// unit's quadratic cost "C = a + b P + c P²" with its coefficients named or
// in order, its output limits, and the label of the unit it is of.
#include "reader/list_recognisers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/text.h"
#include "base/text_case.h"  // to_lower_case
#include "reader/declaration_words.h"
#include "reader/lexicon.h"
#include "reader/list_words.h"
#include "reader/question_text.h"
#include "reader/reasons.h"

namespace qv {

using namespace list_reading;

namespace {

// Longest name of a cost curve written before it ("F1", "C12").
constexpr std::size_t kMaxCurveNameLength = 3;

// What a cost curve's number is: the constant, linear or quadratic
// coefficient, or an output limit.
enum class CostPart : std::uint8_t { A, B, C, Limits };

struct CostItem {
  CostPart part = CostPart::A;
  std::vector<JsonValue> values;  // one coefficient, or the two limits
  std::size_t first = 0, end = 0;
};

// Whether the word is the output variable of a cost curve: "P", "Pg",
// "P1", "P_G", squared when it ends in "²".
bool is_output_variable(const AskToken& t, bool& squared) {
  if (t.kind != TokenKind::Word) return false;
  std::string_view text = t.text;
  squared = text.ends_with("\u00b2");
  if (squared) text.remove_suffix(2);
  if (text.empty() || text.size() > 4 || text[0] != 'p') return false;
  text.remove_prefix(1);
  if (text.starts_with('_')) text.remove_prefix(1);
  if (text.starts_with('g') || text.starts_with('i')) text.remove_prefix(1);
  return std::all_of(text.begin(), text.end(), [](char c) { return is_ascii_digit(static_cast<unsigned char>(c)); });
}

// The term of a polynomial at k: its degree and the end of its tokens.
std::optional<std::pair<CostPart, std::size_t>> polynomial_term(const std::vector<AskToken>& tokens, std::size_t k) {
  if (k >= tokens.size() || tokens[k].kind != TokenKind::Number) return std::nullopt;
  std::size_t v = k + 1;
  bool squared = false;
  if (v >= tokens.size() || !is_output_variable(tokens[v], squared)) return std::pair{CostPart::A, v};
  ++v;
  if (!squared && raw_is(tokens, v, "^") && raw_is(tokens, v + 1, "2") && !tokens[v].after_space) {
    squared = true;
    v += 2;
  }
  return std::pair{squared ? CostPart::C : CostPart::B, v};
}

// A polynomial "a + bP + cP²" in any order of its terms, a sign before a
// term kept with it; its terms, or none when fewer than two terms are
// joined by signs.
std::vector<CostItem> polynomial_at(const ReadingWork& work, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<CostItem> terms;
  std::string sign;
  for (std::size_t k = p; k < tokens.size();) {
    if (work.used[k]) break;
    const auto term = polynomial_term(tokens, k);
    if (!term) break;
    std::string raw = tokens[k].raw;
    if (sign == "-") raw = raw.starts_with('-') ? raw.substr(1) : raw.starts_with('+') ? "-" + raw.substr(1) : "-" + raw;
    const std::optional<JsonValue> value = number_as_written(raw);
    if (!value) return {};
    terms.push_back({term->first, {*value}, k, term->second});
    k = term->second;
    if (!raw_is(tokens, k, "+") && !raw_is(tokens, k, "-")) break;
    sign = tokens[k].raw;
    ++k;
  }
  if (terms.size() < 2 || std::none_of(terms.begin(), terms.end(), [](const CostItem& t) { return t.part != CostPart::A; }))
    return {};
  // The square typed without its mark ("7p + 0.01p2"): two linear terms and
  // none squared, the variable of one the other's with a 2 glued to it.
  std::vector<CostItem*> linear;
  for (CostItem& t : terms)
    if (t.part == CostPart::B) linear.push_back(&t);
  const bool squared = std::any_of(terms.begin(), terms.end(), [](const CostItem& t) { return t.part == CostPart::C; });
  if (linear.size() == 2 && !squared) {
    const std::string& a = tokens[linear[0]->first + 1].text;
    const std::string& b = tokens[linear[1]->first + 1].text;
    if (b == a + "2") linear[1]->part = CostPart::C;
    else if (a == b + "2") linear[0]->part = CostPart::C;
  }
  return terms;
}

// The coefficient that a money unit after a number says: "$/h" the
// constant, "$/MWh" the linear, "$/MW²h" the quadratic one.
std::optional<std::pair<CostPart, std::size_t>> money_term(const std::vector<AskToken>& tokens, std::size_t k) {
  std::size_t m = k + 1;
  if (m >= tokens.size()) return std::nullopt;
  if (!is_money(tokens[m]) || !raw_is(tokens, m + 1, "/") || m + 2 >= tokens.size()) return std::nullopt;
  std::string per = tokens[m + 2].text;
  std::size_t end = m + 3;
  if (per == "mw" && raw_is(tokens, end, "^") && raw_is(tokens, end + 1, "2") && is_word(tokens, end + 2, "h")) {
    per = "mw2h";
    end += 3;
  }
  if (per == "h" || per == "hr") return std::pair{CostPart::A, end};
  if (per == "mwh") return std::pair{CostPart::B, end};
  if (per == "mw\u00b2h" || per == "mw2h") return std::pair{CostPart::C, end};
  return std::nullopt;
}

// The limits from the number at k to the one at m, whose unit (of power)
// follows m and, where written, k too in the same unit: in MW.
std::optional<CostItem> limits_in_mw(const ModelData& model, const std::vector<AskToken>& tokens, std::size_t k, std::size_t m,
                                     const std::optional<ValueUnit>& first_unit,
                                     std::optional<ValueUnit> unit = std::nullopt) {
  const bool own_unit = !unit;
  if (own_unit) unit = value_unit_after(tokens, m);
  // A limit in Mvar or MVA is no real power.
  static const std::optional<ParsedUnit> mw = parse_unit("MW").ok() ? std::optional(parse_unit("MW").value()) : std::nullopt;
  const ListInput in_mw{nullptr, mw, "MW", &model};
  if (!unit || !shift_into(*unit, in_mw) || (first_unit && first_unit->text != unit->text)) return std::nullopt;
  const int shift = *shift_into(*unit, in_mw);
  const std::optional<JsonValue> low = number_as_written(tokens[k].raw, shift);
  const std::optional<JsonValue> high = number_as_written(tokens[m].raw, shift);
  if (!low || !high) return std::nullopt;
  return CostItem{CostPart::Limits, {*low, *high}, k, m + 1 + (own_unit ? unit->tokens : 0)};
}

// The unit written once after a run of ranges parted by joiners, from the
// range that ends at m ("200-450, 150-350 and 100-225 MW"); none where a
// range of the run is not "x-y" or the run ends with no unit.
std::optional<ValueUnit> unit_after_ranges(const std::vector<AskToken>& tokens, std::size_t m) {
  for (std::size_t k = m;;) {
    if (std::optional<ValueUnit> unit = value_unit_after(tokens, k)) return unit;
    const std::optional<std::size_t> s = after_joiner(tokens, k + 1);
    if (!s || *s + 2 >= tokens.size() || tokens[*s].kind != TokenKind::Number || !raw_is(tokens, *s + 1, "-") ||
        tokens[*s + 2].kind != TokenKind::Number)
      return std::nullopt;
    k = *s + 2;
  }
}

// Output limits "200-450 MW", "50 to 300 MW", "50 MW to 300 MW", in MW.
std::optional<CostItem> limits_at(const ReadingWork& work, std::size_t k) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (tokens[k].kind != TokenKind::Number || work.used[k]) return std::nullopt;
  std::size_t m = k + 1;
  std::optional<ValueUnit> first_unit = value_unit_after(tokens, k);
  if (first_unit) m += first_unit->tokens;
  const bool dash = raw_is(tokens, m, "-") && !first_unit;
  const bool between = k > 0 && is_word(tokens, k - 1, "between") && is_word(tokens, m, "and");
  if (!dash && !between && !is_word(tokens, m, "to")) return std::nullopt;
  ++m;
  if (m >= tokens.size() || tokens[m].kind != TokenKind::Number || work.used[m]) return std::nullopt;
  // Ranges listed with their unit written once after the last.
  if (dash && !value_unit_after(tokens, m))
    return limits_in_mw(work.model, tokens, k, m, first_unit, unit_after_ranges(tokens, m));
  return limits_in_mw(work.model, tokens, k, m, first_unit);
}

// The sign of an upper bound at k ("<=", "≤", "<"): its token count, 0 for none.
std::size_t at_most_sign(const std::vector<AskToken>& tokens, std::size_t k) {
  if (raw_is(tokens, k, "\u2264")) return 1;
  if (!raw_is(tokens, k, "<")) return 0;
  return raw_is(tokens, k + 1, "=") && !tokens[k + 1].after_space ? 2 : 1;
}

// Output limits written as bounds on the output variable, "200 <= P <= 450
// MW" and "150 ≤ P1 ≤ 600 MW", in MW.
std::optional<CostItem> bounds_at(const ReadingWork& work, std::size_t k) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (tokens[k].kind != TokenKind::Number || work.used[k]) return std::nullopt;
  std::size_t m = k + 1;
  std::optional<ValueUnit> first_unit = value_unit_after(tokens, k);
  if (first_unit) m += first_unit->tokens;
  const std::size_t below = at_most_sign(tokens, m);
  bool squared = false;
  if (below == 0 || m + below >= tokens.size() || !is_output_variable(tokens[m + below], squared) || squared)
    return std::nullopt;
  m += below + 1;
  const std::size_t above = at_most_sign(tokens, m);
  if (above == 0) return std::nullopt;
  m += above;
  if (m >= tokens.size() || tokens[m].kind != TokenKind::Number || work.used[m]) return std::nullopt;
  return limits_in_mw(work.model, tokens, k, m, first_unit);
}

// The names the matrix input's meaning gives a cost curve's coefficients,
// in the order of the constant, the linear and the quadratic one: "a", "b"
// and "c" of "a ($/h), b ($/MWh), c ($/MW^2 h), ...".
std::array<std::string, 3> coefficient_names(const InputDecl& input) {
  std::array<std::string, 3> names;
  std::size_t from = 0;
  for (std::string& name : names) {
    const std::size_t open = input.meaning.find(" (", from);
    if (open == std::string::npos) return {};
    std::size_t start = input.meaning.rfind(' ', open - 1);
    start = start == std::string::npos || start < from ? from : start + 1;
    name = to_lower_case(input.meaning.substr(start, open - start));
    from = input.meaning.find(", ", open);
    if (from == std::string::npos) return {};
    from += 2;
  }
  return names;
}

// A coefficient written with its name before it ("a = 500", "b: 5.3"): its
// part, from the name's token; none for a number named otherwise.
std::optional<CostPart> named_coefficient(const std::vector<AskToken>& tokens, std::size_t k,
                                          const std::array<std::string, 3>& names) {
  if (k < 2 || !(raw_is(tokens, k - 1, "=") || raw_is(tokens, k - 1, ":")) || tokens[k - 2].kind != TokenKind::Word)
    return std::nullopt;
  for (std::size_t part = 0; part < names.size(); ++part)
    if (!names[part].empty() && tokens[k - 2].raw == names[part]) return static_cast<CostPart>(part);
  return std::nullopt;
}

// Whether the matrix input's rows are a unit's cost curve with its limits:
// "a ($/h), b ($/MWh), c ($/MW^2 h), Pmin (MW), Pmax (MW)".
bool holds_cost_curves(const InputDecl& input) {
  if (input.type != "matrix") return false;
  std::size_t at = 0;
  for (std::string_view part : {"a (", "b (", "c (", "Pmin", "Pmax"}) {
    at = input.meaning.find(part, at);
    if (at == std::string::npos) return false;
  }
  return true;
}

// The items with the limits written together after every curve's
// coefficients ("C1 = ..., C2 = ... and C3 = ..., with limits 100-500 MW,
// 100-400 MW and 50-300 MW respectively") moved each after the curve of
// its place, where there are as many limits as curves and each curve has
// its three coefficients; the items as they are otherwise.
std::vector<CostItem> limits_in_curve_order(std::vector<CostItem> items) {
  constexpr std::size_t kCoefficients = 3;
  std::size_t first_limit = items.size();
  while (first_limit > 0 && items[first_limit - 1].part == CostPart::Limits) --first_limit;
  const std::size_t limits = items.size() - first_limit;
  if (limits < 2 || first_limit != limits * kCoefficients) return items;
  for (std::size_t u = 0; u < limits; ++u)
    for (const CostPart part : {CostPart::A, CostPart::B, CostPart::C}) {
      const auto begin = items.begin() + static_cast<std::ptrdiff_t>(u * kCoefficients);
      if (std::count_if(begin, begin + kCoefficients, [&](const CostItem& i) { return i.part == part; }) != 1)
        return items;
    }
  std::vector<CostItem> out;
  for (std::size_t u = 0; u < limits; ++u) {
    for (std::size_t i = 0; i < kCoefficients; ++i) out.push_back(std::move(items[u * kCoefficients + i]));
    out.push_back(std::move(items[first_limit + u]));
  }
  return out;
}

}  // namespace

// Most digits of a unit's label: no dispatch has a thousand units, and a
// longer run of digits is no label.
constexpr std::size_t kMaxLabelDigits = 3;

// Most tokens between a unit's label and its cost curve ("unit 2: C = 300
// + ...": the colon, the curve's name and its "=").
constexpr std::size_t kMaxLabelTokens = 5;

// The number a cost curve's unit is labelled with, written right before it
// and after the previous curve ("unit 2: C = ...", "G3 ...", "F1 = ..."),
// if any.
std::optional<std::size_t> curve_label(const std::vector<AskToken>& tokens, std::size_t first, std::size_t after) {
  for (std::size_t k = first, steps = 0; k-- > after && steps < kMaxLabelTokens; ++steps) {
    const AskToken& t = tokens[k];
    // A whole number after a word, followed by its mark or the curve itself
    // ("unit 2: ...", "unit 1, C1 = ..."), not by a unit ("1200 MW").
    const bool marked = k + 1 == first || raw_is(tokens, k + 1, ":") || raw_is(tokens, k + 1, ",") ||
                        raw_is(tokens, k + 1, "=");
    if (t.kind == TokenKind::Number && k > 0 && tokens[k - 1].kind == TokenKind::Word && all_ascii_digits(t.raw) &&
        t.raw.size() <= kMaxLabelDigits && marked)
      return static_cast<std::size_t>(std::stoul(t.raw));
    if (t.kind == TokenKind::Word) {
      std::size_t digits = t.raw.size();
      while (digits > 0 && is_ascii_digit(static_cast<unsigned char>(t.raw[digits - 1]))) --digits;
      if (digits > 0 && digits < t.raw.size() && t.raw.size() - digits <= 2)
        return static_cast<std::size_t>(std::stoul(t.raw.substr(digits)));
    }
    if (ends_clause(t) && t.raw != ":") break;
  }
  return std::nullopt;
}

// The end of the last item written before the token at `first`.
std::size_t items_end_before(const std::vector<CostItem>& items, std::size_t first) {
  std::size_t end = 0;
  for (const CostItem& item : items)
    if (item.end <= first) end = std::max(end, item.end);
  return end;
}

void read_cost_curves(ReadingWork& work) {
  const InputDecl* costs = nullptr;
  for (const InputDecl& d : work.procedure.inputs)
    if (holds_cost_curves(d) && !proposed(work, d.symbol)) costs = &d;
  if (!costs) return;
  const std::vector<AskToken>& tokens = work.tokens;
  const std::array<std::string, 3> names = coefficient_names(*costs);
  std::vector<CostItem> items;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (work.used[k] || tokens[k].kind != TokenKind::Number || is_exponent(tokens, k)) continue;
    if (std::vector<CostItem> terms = polynomial_at(work, k); !terms.empty()) {
      take(work, terms.front().first, terms.back().end);  // the signs between the terms too
      // The curve's name before it ("F1 = ...", "C2: ...") names no quantity.
      const std::size_t at = terms.front().first;
      if (at >= 2 && (raw_is(tokens, at - 1, "=") || raw_is(tokens, at - 1, ":")) &&
          tokens[at - 2].kind == TokenKind::Word && tokens[at - 2].raw.size() <= kMaxCurveNameLength)
        work.used[at - 2] = true;
      k = terms.back().end - 1;
      for (CostItem& t : terms) items.push_back(std::move(t));
    } else if (const std::optional<CostPart> named = named_coefficient(tokens, k, names)) {
      // The name says the part; a money unit after it must say the same.
      const auto money = money_term(tokens, k);
      if (money && money->first != *named) return;
      if (std::optional<JsonValue> v = number_as_written(tokens[k].raw))
        items.push_back({*named, {*v}, k - 2, money ? money->second : k + 1});
      if (money) k = money->second - 1;
    } else if (const auto money = money_term(tokens, k)) {
      if (std::optional<JsonValue> v = number_as_written(tokens[k].raw)) items.push_back({money->first, {*v}, k, money->second});
      k = money->second - 1;
    } else if (std::optional<CostItem> bounds = bounds_at(work, k)) {
      k = bounds->end - 1;
      items.push_back(std::move(*bounds));
    } else if (std::optional<CostItem> limits = limits_at(work, k)) {
      k = limits->end - 1;
      items.push_back(std::move(*limits));
    }
  }
  if (items.empty()) return;
  items = limits_in_curve_order(std::move(items));
  // One curve after another: a part given again begins the next unit's.
  std::vector<std::array<std::optional<std::vector<JsonValue>>, 4>> curves(1);
  std::vector<std::size_t> starts{items.front().first};  // where each curve is first written
  for (const CostItem& item : items) {
    take(work, item.first, item.end);
    auto& slot = curves.back()[static_cast<std::size_t>(item.part)];
    if (slot) {
      curves.emplace_back();
      starts.push_back(item.first);
    }
    curves.back()[static_cast<std::size_t>(item.part)] = item.values;
  }
  // Units labelled out of their written order ("unit 2: ...; unit 1: ..."):
  // the results are given in the order written, which the labels would
  // contradict.
  for (std::size_t u = 0; u < starts.size(); ++u) {
    const std::size_t after = u == 0 ? 0 : items_end_before(items, starts[u]);
    if (const std::optional<std::size_t> label = curve_label(tokens, starts[u], after); label && *label != u + 1) {
      work.reading.doubts.push_back(make_doubt(
          Reason::CostCurveUnclear, {std::to_string(u + 1), "its unit is labelled " + std::to_string(*label) +
                                                              ", and the results follow the order written"}));
      return;
    }
  }
  JsonValue rows = JsonValue::array();
  for (std::size_t u = 0; u < curves.size(); ++u) {
    JsonValue row = JsonValue::array();
    for (const auto& part : curves[u]) {
      if (!part) {
        work.reading.doubts.push_back(make_doubt(
            Reason::CostCurveUnclear, {std::to_string(u + 1), "it needs a constant, a linear and a quadratic cost and "
                                                              "the output limits"}));
        return;
      }
      for (const JsonValue& v : *part) row.push_back(v);
    }
    rows.push_back(std::move(row));
  }
  // "three units" or "2 units" said of curves of another count: which is
  // wrong is not clear. Of their own count, the digits are read.
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
    if (!is_word_of(list_words().unit_noun, tokens, k + 1)) continue;
    const auto count = list_words().counts.find(tokens[k].text);
    // Digits of a count alone: not part of a time or date ("08:00 unit").
    const bool digits = written_in_digits(tokens[k]) && !work.used[k] && tokens[k].raw.size() < 3 &&
                        tokens[k].raw[0] != '0' && !work.annotation.span_at(k) && !(k > 0 && !tokens[k].after_space);
    if (count == list_words().counts.end() && !digits) continue;
    const std::size_t said = digits ? std::stoul(tokens[k].raw) : count->second;
    if (said != rows.items().size()) {
      work.reading.doubts.push_back(make_doubt(Reason::ListLengthUnclear, {costs->symbol}));
      return;
    }
    if (digits) take(work, k, k + 1);
  }
  // The curves span their items, so that a word after them that says they
  // go in order ("respectively") is read as theirs.
  std::size_t end = 0;
  for (const CostItem& item : items) end = std::max(end, item.end);
  propose(work, costs->symbol, std::move(rows), Proposer::WrittenList, items.front().first, end);
  // The curves' money unit said apart ("... (100-225 MW) in $/h") is theirs.
  for (std::size_t k = 0; k + 2 < tokens.size(); ++k)
    if (is_money(tokens[k]) && !work.used[k] && raw_is(tokens, k + 1, "/") && tokens[k + 2].kind == TokenKind::Word)
      take(work, k, k + 3);
}

}  // namespace qv
