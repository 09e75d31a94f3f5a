// The words and small token readers that the recognisers of lists share
// (list_words.h).
#include "reader/list_words.h"

#include <algorithm>

#include "base/text.h"
#include "reader/lexicon.h"
#include "reader/question_text.h"
#include "reader/words.h"

namespace qv::list_reading {

const ListWords& list_words() {
  static const ListWords words = [] {
    ListWords w;
    const std::map<std::string_view, std::set<std::string>*> roles{
        {"branch", &w.branch}, {"injection", &w.injection}, {"load", &w.load}, {"flow", &w.flow}, {"none", &w.none},
        {"bus", &w.bus},       {"slack", &w.slack},         {"every", &w.every},        {"unit_noun", &w.unit_noun},
        {"per_unit", &w.per_unit}, {"fall", &w.fall}, {"rise", &w.rise},
        {"charging", &w.charging}, {"generator", &w.generator}, {"money", &w.money},
        {"charge", &w.charge}, {"discharge", &w.discharge}, {"step_noun", &w.step_noun},
        {"step_mean", &w.step_mean}, {"step_value_noun", &w.step_value_noun},
        {"step_then", &w.step_then}, {"successive", &w.successive},
        {"real_power", &w.real_power}, {"reactive_power", &w.reactive_power}, {"spacing", &w.spacing},
        {"bundle", &w.bundle}, {"bundle_member", &w.bundle_member}, {"in_a_row", &w.in_a_row}, {"adjacent", &w.adjacent}, {"outer", &w.outer}, {"equilateral", &w.equilateral},
        {"impedance_order", &w.impedance_order}, {"run_link", &w.run_link}, {"branch_link", &w.branch_link},
        {"glued_pair_link", &w.glued_pair_link}, {"pair_link", &w.pair_link}, {"units_said", &w.units_said},
        {"line_resistance", &w.line_resistance},
        {"line_reactance", &w.line_reactance}, {"line_susceptance", &w.line_susceptance},
        {"line_field_modifier", &w.line_field_modifier}, {"pair", &w.pair},
        {"parallel", &w.parallel}};
    for (const JsonValue& row : reader_lexicon().section("list_words")) {
      const auto into = roles.find(row_text(row, "role"));
      for (std::string_view form : row_texts(row, "forms"))
        if (into != roles.end()) into->second->insert(std::string(form));
      for (const auto& [member, into_map] : {std::pair{"time_units", &w.time_units}, std::pair{"step_words", &w.step_words},
                                             std::pair{"currencies", &w.currencies}})
        if (const JsonValue* m = row.find(member); m && m->is_object())
          for (const JsonMember& entry : m->members())
            if (entry.value.is_string()) (*into_map)[entry.key] = entry.value.text();
      for (const auto& [member, into_counts] :
           {std::pair{"counts", &w.counts}, std::pair{"bundle_counts", &w.bundle_counts}})
        if (const JsonValue* counts = row.find(member); counts && counts->is_object())
          for (const JsonMember& m : counts->members())
            if (const std::optional<std::int64_t> n = m.value.as_i64(); n && *n > 0)
              (*into_counts)[m.key] = static_cast<std::size_t>(*n);
    }
    return w;
  }();
  return words;
}

bool is_word_of(const std::set<std::string>& forms, const std::vector<AskToken>& tokens, std::size_t k) {
  if (k >= tokens.size() || tokens[k].kind != TokenKind::Word) return false;
  // A word that stays as it is normalised is looked up once.
  const std::string& text = tokens[k].text;
  return forms.contains(text) || (!stays_normal(text) && forms.contains(normalize_word(text)));
}

bool says_word_of(std::initializer_list<const std::set<std::string>*> sets, const std::vector<AskToken>& tokens) {
  for (const AskToken& t : tokens) {
    if (t.kind != TokenKind::Word) continue;
    const std::string normal = normalize_word(t.text);  // once for every set
    for (const std::set<std::string>* forms : sets)
      if (forms->contains(t.text) || forms->contains(normal)) return true;
  }
  return false;
}

bool is_word(const std::vector<AskToken>& tokens, std::size_t k, std::string_view word) {
  return k < tokens.size() && tokens[k].kind == TokenKind::Word && tokens[k].text == word;
}

bool is_and(std::string_view word) {
  static const LexiconWords& ands = role_words("and");
  return ands.contains(word);
}

bool is_and_word(const std::vector<AskToken>& tokens, std::size_t k) {
  return k < tokens.size() && tokens[k].kind == TokenKind::Word && is_and(tokens[k].text);
}

bool is_money(const AskToken& t) {
  if (t.kind == TokenKind::Symbol) return t.raw == "$" || t.raw == "\u20ac" || t.raw == "\u00a3";
  if (t.kind != TokenKind::Word) return false;
  // is_word_of's test, on the token itself: asked of every token, it makes
  // no copy of it.
  const std::set<std::string>& money = list_words().money;
  return money.contains(t.text) || (!stays_normal(t.text) && money.contains(normalize_word(t.text)));
}

std::optional<MoneyUnit> money_unit_at(const std::vector<AskToken>& tokens, std::size_t k) {
  if (k >= tokens.size() || !is_money(tokens[k])) return std::nullopt;
  MoneyUnit money;
  money.currency = tokens[k].raw;
  if (tokens[k].kind == TokenKind::Word) {
    const std::map<std::string, std::string>& signs = list_words().currencies;
    auto sign = signs.find(tokens[k].text);
    if (sign == signs.end()) sign = signs.find(normalize_word(tokens[k].text));
    money.currency = sign != signs.end() ? sign->second : tokens[k].text;
  }
  money.position = k;
  money.tokens = 1;
  money.text = tokens[k].raw;
  if (raw_is(tokens, k + 1, "/") || is_word(tokens, k + 1, "per")) {
    const std::string link = tokens[k + 1].raw == "/" ? "/" : " per ";
    const std::optional<UnitRun> run = read_unit_after(tokens, k + 1);
    const std::map<std::string, std::string>& time_units = list_words().time_units;
    const auto time_unit = k + 2 < tokens.size() ? time_units.find(tokens[k + 2].text) : time_units.end();
    if (run && !is_dimensionless(run->unit.dim) && run->per.empty()) {
      money.per = run->unit;
      money.tokens = 2 + run->tokens;
      money.text += link + run->text;
    } else if (time_unit != time_units.end() && parse_unit(time_unit->second).ok()) {
      // "€ per hour": a unit of time said in words
      money.per = parse_unit(time_unit->second).value();
      money.tokens = 3;
      money.text += link + tokens[k + 2].raw;
    } else {
      money.per_unread = true;
      money.tokens = k + 2 < tokens.size() && tokens[k + 2].kind == TokenKind::Word ? 3 : 2;
    }
  }
  return money;
}

bool same_money_unit(const MoneyUnit& a, const MoneyUnit& b) {
  if (a.currency != b.currency || a.per_unread || b.per_unread || a.per.has_value() != b.per.has_value()) return false;
  return !a.per || same_unit(*a.per, *b.per);
}

bool is_sentence_end(const AskToken& t) {
  return t.kind == TokenKind::Symbol && (t.raw == "." || t.raw == "?" || t.raw == "!" || t.raw == ";");
}

// The sentence [first, end) that holds the token at k.
std::pair<std::size_t, std::size_t> sentence_of(const std::vector<AskToken>& tokens, std::size_t k) {
  std::size_t first = k, end = k;
  while (first > 0 && !is_sentence_end(tokens[first - 1])) --first;
  while (end < tokens.size() && !is_sentence_end(tokens[end])) ++end;
  return {first, end};
}

// A joiner of list elements at k: ",", ";", "and", ", and"; the position
// after it, or none.
std::optional<std::size_t> after_joiner(const std::vector<AskToken>& tokens, std::size_t k) {
  std::size_t s = k;
  if (raw_is(tokens, s, ",") || raw_is(tokens, s, ";")) ++s;
  if (is_and_word(tokens, s) || raw_is(tokens, s, "&")) ++s;
  if (s == k) return std::nullopt;
  return s;
}

bool is_joiner(const AskToken& t) { return t.raw == "," || is_and(t.text); }

// The positions of a run of two or more numbers listed together from p
// ("0.15, 0.15 and 0.05 pu", "4 m, 4 m and 8 m"), each with its unit, its
// per-unit mark or none; a single number gives itself alone.
namespace {

// A list of values parted by blanks alone is this long at least.
constexpr std::size_t kLeastBlankRun = 3;
// Room a run is given at first: nearly every run is shorter, and grows
// in place.
constexpr std::size_t kRunCapacity = 8;

// Whether the number at k, after a blank, is written in the unit the one
// before it was written in ("7m 7m 14m"): a run parted by blanks alone.
bool same_unit_after_blank(const std::vector<AskToken>& tokens, std::size_t k, const UnitRun& unit,
                           const std::vector<std::optional<UnitRun>>* unit_after) {
  if (k >= tokens.size() || tokens[k].kind != TokenKind::Number || !tokens[k].after_space) return false;
  std::optional<UnitRun> read;
  const std::optional<UnitRun>& next =
      unit_after && k < unit_after->size() ? (*unit_after)[k] : (read = read_unit_after(tokens, k));
  return next && next->text == unit.text;
}

// Whether a comma or an "and" parts two of the run's numbers.
bool joined_run(const std::vector<AskToken>& tokens, const std::vector<std::size_t>& run) {
  for (std::size_t i = 1; i < run.size(); ++i)
    for (std::size_t k = run[i - 1] + 1; k < run[i]; ++k)
      if (tokens[k].raw == "," || is_and(tokens[k].text)) return true;
  return run.size() < 2;
}

// Whether a slash at k parts two values of a run ("6m/6m/12m", "11/11/22
// m", "4 m / 4 m / 8 m"): a number follows it, and it is glued to neither
// side or to both, as the slash before it was.
bool run_slash(const std::vector<AskToken>& tokens, std::size_t k) {
  if (k + 1 >= tokens.size() || tokens[k].raw != "/" || tokens[k + 1].kind != TokenKind::Number) return false;
  return tokens[k].after_space == tokens[k + 1].after_space;
}

// Whether the number at k follows the bare number at prev after a blank,
// nothing between them: neither number has a unit or per-unit mark of its
// own before k.
bool bare_after_blank(const std::vector<AskToken>& tokens, std::size_t prev, std::size_t k) {
  if (k != prev + 1 || k >= tokens.size() || tokens[k].kind != TokenKind::Number || !tokens[k].after_space)
    return false;
  return per_unit_mark(tokens, prev) == 0;
}

}  // namespace

std::vector<std::size_t> listed_run(const std::vector<AskToken>& tokens, std::size_t p,
                                    const std::vector<std::optional<UnitRun>>* unit_after) {
  std::vector<std::size_t> run;
  run.reserve(kRunCapacity);
  run.push_back(p);
  bool slashes = false;  // the run is parted by slashes, and by nothing else
  bool bare = false;     // numbers written alone, parted by blanks ("3 3 6 m")
  for (;;) {
    std::size_t k = run.back() + 1;
    std::optional<UnitRun> read;
    const std::optional<UnitRun>& unit = unit_after && run.back() < unit_after->size()
                                             ? (*unit_after)[run.back()]
                                             : (read = read_unit_after(tokens, run.back()));
    if (unit) k += unit->tokens;
    else k += per_unit_mark(tokens, run.back());
    if ((run.size() == 1 || slashes) && run_slash(tokens, k)) {
      slashes = true;
      run.push_back(k + 1);
      continue;
    }
    if (slashes) break;
    // Bare numbers parted by blanks alone, the last in the unit they all
    // share ("spacings 3 3 6 m").
    if ((run.size() == 1 || bare) && !unit && bare_after_blank(tokens, run.back(), k)) {
      bare = true;
      run.push_back(k);
      continue;
    }
    if (bare) break;
    const bool comma = k < tokens.size() && tokens[k].raw == ",";
    if (comma) ++k;
    const bool last = k < tokens.size() && is_and(tokens[k].text);
    if (last) ++k;
    if (!comma && !last && unit && same_unit_after_blank(tokens, k, *unit, unit_after)) {
      run.push_back(k);
      continue;
    }
    if ((!comma && !last) || k >= tokens.size() || tokens[k].kind != TokenKind::Number) break;
    run.push_back(k);
    if (last) break;
  }
  // Values parted by blanks or slashes alone are a list only three at least
  // ("7m 7m 14m", "6/6/12 m"): two so ("20 bar 350 bar", "20/0.4 kV") may
  // be two named quantities or a ratio.
  if (run.size() < kLeastBlankRun && (slashes || !joined_run(tokens, run))) {
    run.resize(1);
    return run;
  }
  // A run of bare numbers with no unit written after its last is no list of
  // one quantity: it may be labels, counts or values of several things.
  if (bare && !(unit_after && run.back() < unit_after->size() ? (*unit_after)[run.back()].has_value()
                                                              : read_unit_after(tokens, run.back()).has_value()))
    run.resize(1);
  return run;
}

// The items of a list of names written before position p, in order, each
// its words ("positive-, negative- and zero-sequence reactances of" gives
// [positive], [negative], [zero-sequence, reactances]); the links right
// before p ("of", "are", ":") passed over.
namespace {

// Whether the token at e ends a value: its number, or a unit's word after
// it ('3 pu', '3 m/s', '20 W/m2').
bool ends_a_value(const std::vector<AskToken>& tokens, std::size_t e) {
  if (tokens[e].kind == TokenKind::Number) return true;
  for (std::size_t k = e + 1, steps = 0; k > 1 && steps < 4; --k, ++steps) {
    const AskToken& t = tokens[k - 1];
    if (t.kind == TokenKind::Word && t.after_space) return tokens[k - 2].kind == TokenKind::Number;
    if (t.kind != TokenKind::Word && t.raw != "/" && t.raw != "^") return false;
  }
  return false;
}

}  // namespace

std::vector<std::vector<std::size_t>> listed_names_before(const std::vector<AskToken>& tokens, std::size_t p) {
  std::size_t k = p;
  while (k > 0 && (links_to_value(tokens[k - 1]) || tokens[k - 1].raw == ":")) --k;
  std::vector<std::vector<std::size_t>> items(1);
  for (; k > 0; --k) {
    const AskToken& t = tokens[k - 1];
    if (t.raw == "," || is_and(t.text)) {
      // ", and" is one joiner ("A, B, and C"; "..., and DNI, GHI and DHI are").
      if (t.raw == "," && items.back().empty() && items.size() > 1 && k < tokens.size() && is_and(tokens[k].text))
        continue;
      if (items.back().empty()) return {};
      items.emplace_back();
    } else if (t.raw == "-" && !t.after_space) {
      continue;
    } else if (t.kind == TokenKind::Word && k >= 2 &&
               (tokens[k - 2].kind == TokenKind::Number ||
                (!t.after_space && (tokens[k - 2].raw == "/" || tokens[k - 2].raw == "^")))) {
      // The unit of an earlier value ("1.0 pu, pre-fault limit 2.0 pu, 0.5
      // pu", the 's' of '3 m/s'): the names end before it.
      break;
    } else if (t.kind == TokenKind::Word && !is_stop_word(t.text) && !is_connector_word(t.text)) {
      items.back().insert(items.back().begin(), k - 1);
    } else {
      // Words after a value and its link ('3 m/s of wind, constant
      // coefficient 20') are that value's: no name of a list.
      if (k >= 2 && is_stop_word(t.text) && ends_a_value(tokens, k - 2)) return {};
      break;
    }
  }
  if (items.back().empty()) items.pop_back();
  std::reverse(items.begin(), items.end());
  return items;
}

// The per-unit mark after the token at p ("pu", "p.u.", "per unit"): its
// token count, 0 for none.
std::size_t per_unit_mark(const std::vector<AskToken>& tokens, std::size_t p) {
  const std::size_t k = p + 1;
  if (is_word_of(list_words().per_unit, tokens, k)) return 1;
  if (is_word(tokens, k, "per") && is_word(tokens, k + 1, "unit")) return 2;
  if (is_word(tokens, k, "p") && raw_is(tokens, k + 1, ".") && is_word(tokens, k + 2, "u"))
    return raw_is(tokens, k + 3, ".") && (k + 4 == tokens.size() || tokens[k + 4].after_space) ? 4 : 3;
  return 0;
}

PerUnitValue per_unit_value(const std::vector<AskToken>& tokens, std::size_t p) {
  if (const std::size_t mark = per_unit_mark(tokens, p)) return {p + 1 + mark, false};
  if (const std::optional<UnitRun> unit = read_unit_after(tokens, p))
    return {p + 1 + unit->tokens, !is_dimensionless(unit->unit.dim)};
  return {p + 1, false};
}

bool is_bus_word(std::string_view word) {
  return list_words().bus.contains(std::string(word)) || list_words().bus.contains(normalize_word(word));
}

// "bus N" at k: a bus word and the bus's number.
bool bus_at(const std::vector<AskToken>& tokens, std::size_t k) {
  return is_word_of(list_words().bus, tokens, k) && k + 1 < tokens.size() && written_in_digits(tokens[k + 1]) &&
         tokens[k + 1].raw.size() < 6;
}

std::size_t bus_number(const std::vector<AskToken>& tokens, std::size_t k) {
  return static_cast<std::size_t>(std::stoul(tokens[k + 1].raw));
}

// A number's JSON text with its sign turned.
JsonValue negated(const JsonValue& number) {
  const std::string& text = number.number_text();
  if (text == "0") return number;
  return JsonValue::number_text(text.starts_with('-') ? text.substr(1) : "-" + text);
}

// The first bus of a vector input that holds one value per bus from it to
// the last bus of the network ("net injections of buses 2..n"); 0 for
// another input.
std::size_t first_bus_of(const InputDecl& input) {
  if (input.type != "vector") return 0;
  const std::size_t at = input.meaning.find("buses ");
  if (at == std::string::npos) return 0;
  std::size_t k = at + 6, first = 0;
  for (; k < input.meaning.size() && is_ascii_digit(static_cast<unsigned char>(input.meaning[k])) && first < 1000; ++k)
    first = first * 10 + static_cast<std::size_t>(input.meaning[k] - '0');
  return input.meaning.compare(k, 3, "..n") == 0 ? first : 0;
}

// The values listed together with the one at p ("0.15, 0.15 and 0.05 pu"),
// which share the words before the first and after the last: the positions
// of their numbers, p alone when it is listed with none.
std::vector<std::size_t> listed_with(const std::vector<AskToken>& tokens, std::size_t p,
                                     const std::vector<std::optional<UnitRun>>& unit_after) {
  for (std::size_t start = 0; start <= p; ++start) {
    if (tokens[start].kind != TokenKind::Number) continue;
    const std::vector<std::size_t> run = listed_run(tokens, start, &unit_after);
    if (run.size() > 1 && std::find(run.begin(), run.end(), p) != run.end()) return run;
    if (run.size() > 1) start = run.back();
  }
  return {p};
}

}  // namespace qv::list_reading
