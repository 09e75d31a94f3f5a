// Values written as assignments: "R = 0.02 pu", "V_R: 33 kV", "I = 300 A" of
// the armature current, each placed on the input its symbol names.
#include <algorithm>
#include <optional>

#include "base/text.h"
#include "base/text_case.h"
#include "reader/declaration_words.h"
#include "reader/input_values.h"
#include "reader/lexicon.h"
#include "reader/list_words.h"  // per_unit_mark
#include "reader/question_text.h"
#include "reader/reading_steps.h"
#include "reader/reasons.h"
#include "reader/recogniser_words.h"
#include "reader/recognisers.h"
#include "reader/stated_numbers.h"
#include "runtime/num.h"  // parse_float_text

namespace qv {

namespace {

bool stands_alone(const std::vector<AskToken>& tokens, std::size_t i) {
  if (i + 1 >= tokens.size()) return true;
  const AskToken& next = tokens[i + 1];
  if (next.text == "and") return true;
  return next.raw.size() == 1 && std::string_view("!,.;?").find(next.raw[0]) != std::string_view::npos;
}

// The input whose symbol is the written one with the unit written after the
// value as its subscript, where one input alone is so: "R = 0.02 pu" and
// "R = 0.02 p.u." of R_pu, the per-unit mark written in any of its forms.
const InputDecl* input_with_unit_subscript(const ReadingWork& work, std::size_t i) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (tokens[i + 2].kind != TokenKind::Number) return nullptr;
  std::vector<std::string> subscripts;
  if (list_reading::per_unit_mark(tokens, i + 2) > 0)
    subscripts.assign(list_reading::list_words().per_unit.begin(), list_reading::list_words().per_unit.end());
  else if (const std::optional<UnitRun>& unit = work.annotation.unit_after_token(i + 2))
    subscripts.push_back(unit->text);
  const InputDecl* found = nullptr;
  for (const std::string& subscript : subscripts) {
    const std::string written = symbol_key(tokens[i].raw + "_" + subscript);
    for (const InputDecl& d : work.procedure.inputs)
      if (symbol_key(d.symbol) == written) {
        if (found) return nullptr;
        found = &d;
      }
  }
  return found;
}

// The input a quantity's bare letter names at i ("I = 300 A" of the
// armature current IL, "p = 8 poles" of the poles): the one number input of
// the capability that the value alone fits (by its unit, or for an input
// of no dimension by the word said after the number, "poles") and whose
// symbol starts with the letter, in its case where the input has a
// dimension. None where another input would take the
// value as well ("V = 230 V" beside Voc and Vsc), for a bare number of no
// dimension ("P = 4"), or after a word that names something else than the
// input ("fault I = 5 kA").
const InputDecl* input_by_letter(const ReadingWork& work, std::size_t i) {
  const std::vector<AskToken>& tokens = work.tokens;
  const std::string& letter = tokens[i].raw;
  if (letter.size() != 1 || !is_ascii_letter(static_cast<unsigned char>(letter[0])) ||
      tokens[i + 2].kind != TokenKind::Number)
    return nullptr;
  const std::optional<UnitRun>& unit = work.annotation.unit_after_token(i + 2);
  const std::size_t after = i + 3;  // the word after a number with no unit
  const auto takes = [&](std::size_t c) {
    const InputDecl& d = work.procedure.inputs[c];
    if (!is_number_input(d)) return false;
    if (kind_dimension(work.model, d.kind)) return unit.has_value() && unit_fit(work, d, unit).fits;
    // The word ends the name: "4 pole pairs" names no poles.
    const bool name_ends = after + 1 >= tokens.size() || tokens[after + 1].kind != TokenKind::Word ||
                           is_stop_word(tokens[after + 1].text);
    return !unit && after < tokens.size() && tokens[after].kind == TokenKind::Word && name_ends &&
           !is_stop_word(tokens[after].text) &&
           work.words.inputs[c].main_words.contains(normalize_word(tokens[after].text));
  };
  std::optional<std::size_t> found;
  for (std::size_t c = 0; c < work.procedure.inputs.size(); ++c) {
    if (!takes(c)) continue;
    if (found) return nullptr;
    found = c;
  }
  if (!found) return nullptr;
  // The letter of a quantity with a dimension keeps its case (a capital P
  // is a power, never the pressure p); a count is named by its word.
  const InputDecl& input = work.procedure.inputs[*found];
  const bool counted = !kind_dimension(work.model, input.kind);
  if (input.symbol.size() < 2 || (counted ? ascii_lower(input.symbol[0]) != ascii_lower(letter[0])
                                          : input.symbol[0] != letter[0]))
    return nullptr;
  if (i > 0 && tokens[i - 1].kind == TokenKind::Word && !is_stop_word(tokens[i - 1].text) &&
      !work.words.inputs[*found].words.contains(normalize_word(tokens[i - 1].text)))
    return nullptr;
  return &input;
}

bool is_symbol_of_some_capability(const ReaderIndex& index, const std::string& lower) {
  return std::any_of(index.input_symbols.begin(), index.input_symbols.end(),
                     [&](const std::string& s) { return to_lower_case(s) == lower; });
}

// The value the assignment at i gives its input, or none (after adding the
// doubt, when there is one). Marks the unit or "%" after a number used.
std::optional<InputValue> assigned_value(ReadingWork& work, const InputDecl& input, std::size_t i) {
  const std::vector<AskToken>& tokens = work.tokens;
  const AskToken& value = tokens[i + 2];
  switch (value.kind) {
    case TokenKind::Number: {
      if (!is_number_input(input)) return std::nullopt;
      // The unit a reading gave the value ("X1 = 1.1" of a run that ends
      // "Xm = 35 ohm") is read as written; the tokens taken are those of
      // the unit written after it, if any.
      const std::optional<UnitRun>& unit = number_unit(work, i + 2);
      const std::optional<UnitRun>& written = work.annotation.unit_after_token(i + 2);
      const std::size_t unit_tokens = written ? written->tokens : 0;
      const UnitFit fit = unit_fit(work, input, unit);
      if (kind_dimension(work.model, input.kind)) {
        if (fit.fits) {
          for (std::size_t k = i + 3; k < i + 3 + unit_tokens && k < tokens.size(); ++k) work.used[k] = true;
          return quantity_text(value, *unit);
        }
        work.reading.doubts.push_back(make_doubt(Reason::NeedsUnitOfKind, {input.symbol}));
        return std::nullopt;
      }
      // A per cent or per-unit value is no number of a unit of a quantity
      // ('D = 2 %', 'D = 1.2 pu' of a damping in MW/Hz).
      const bool fraction_mark = percent_after(tokens, i + 2) || list_reading::per_unit_mark(tokens, i + 2) > 0;
      if (!fit.fits || (!unit && !spoken_unit_fits(tokens, i + 2, input.meaning)) ||
          (!unit && fraction_mark && measures_a_quantity(input_meaning_unit(input.meaning)))) {
        work.reading.doubts.push_back(make_doubt(Reason::PureNumberWithUnit, {input.symbol}));
        return std::nullopt;
      }
      // A number that is not zero but reads as zero goes on as written,
      // for the solve driver to refuse: it is no zero the user stated.
      if (writes_vanishing_number(value.raw)) return value.raw;
      if (unit && !is_dimensionless(unit->unit.dim)) {
        for (std::size_t k = i + 3; k < i + 3 + unit_tokens && k < tokens.size(); ++k) work.used[k] = true;
        return fit.scaled(value.value);
      }
      if (percent_after(tokens, i + 2)) {
        work.used[i + 3] = true;
        return value.value / 100.0;
      }
      return value.value;
    }
    case TokenKind::Group: {
      if (is_number_input(input)) return std::nullopt;
      std::optional<JsonValue> list = read_number_list(value.raw);
      if (!list) return std::nullopt;
      // The unit after the list holds for each of its values.
      const ListUnit unit = list_unit_after(tokens, i + 2, i + 2);
      if (!list_unit_fits(work.model, input, unit)) {
        work.reading.doubts.push_back(make_doubt(Reason::ListUnitNotRead, {unit.text, input.symbol}));
        return std::nullopt;
      }
      for (std::size_t k = i + 3; k < i + 3 + unit.tokens && k < tokens.size(); ++k) work.used[k] = true;
      return std::move(*list);
    }
    case TokenKind::Word: {
      if (!is_choice_input(input) && !is_text_input(input)) return std::nullopt;
      if (stands_alone(tokens, i + 2)) return value.raw;
      // A method's name with more words or its year ("Gueymard (2003)") is
      // the method step's to read.
      for (const NameMention& name : work.annotation.names.methods)
        if (name.first == i + 2 && name.end > i + 3 && stands_alone(tokens, name.end - 1)) return std::nullopt;
      work.reading.doubts.push_back(make_doubt(Reason::ExpressionNotRead, {input.symbol}));
      return std::nullopt;
    }
    case TokenKind::Symbol:
      return std::nullopt;
  }
  return std::nullopt;
}

// Whether the assignment at i is "at t = 0" said of an event outside the
// question clause ("a step of 20 A is applied at t = 0", "relaxed at t =
// 0"): the moment the time input is counted from, no value of it, which
// the question gives otherwise ("60 s after the step"). A zero in the
// question clause ("the voltage at t = 0") is asked, and stays.
bool names_time_origin(const ReadingWork& work, const InputDecl& input, std::size_t i) {
  static const LexiconWords& at_words = role_words("at");
  static const Dimension kTime = parse_unit("s").value().dim;
  const std::vector<AskToken>& tokens = work.tokens;
  const Dimension* dim = kind_dimension(work.model, input.kind);
  const auto [first, end] = work.annotation.clause;
  return i > 0 && recognise::is_word_in(tokens[i - 1], at_words) && tokens[i + 2].kind == TokenKind::Number &&
         tokens[i + 2].value == 0.0 && !work.annotation.unit_after_token(i + 2) && dim &&
         dimensions_equal(*dim, kTime) && !(first <= i && i < end);
}

// The input a symbol written at k names by its own symbol, or none.
const InputDecl* input_of_symbol(const ReadingWork& work, std::size_t k) {
  for (const InputDecl& d : work.procedure.inputs)
    if (to_lower_case(d.symbol) == work.tokens[k].text) return &d;
  return nullptr;
}

// Two names written with "/" and a ratio of two values each with its unit
// ("V1/V2 = 8000/240 V", read as "8000 V / 240 V"), the last name at i: the
// first value is the first name's, the second the second's, where each
// name is an input's own symbol; otherwise nothing is read here.
void read_ratio_assignment(ReadingWork& work, std::size_t i) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (i < 2 || tokens[i].after_space || tokens[i - 1].after_space || tokens[i - 2].kind != TokenKind::Word) return;
  const std::size_t x = i + 2;
  if (tokens[x].kind != TokenKind::Number || work.used[x]) return;
  const std::optional<UnitRun>& x_unit = work.annotation.unit_after_token(x);
  if (!x_unit) return;
  const std::size_t slash = x + 1 + x_unit->tokens;
  const std::size_t y = slash + 1;
  if (y >= tokens.size() || !raw_is(tokens, slash, "/") || tokens[y].kind != TokenKind::Number || work.used[y] ||
      !work.annotation.unit_after_token(y))
    return;
  const InputDecl* first = input_of_symbol(work, i - 2);
  const InputDecl* second = input_of_symbol(work, i);
  if (!first || !second || first == second || proposed(work, first->symbol) || proposed(work, second->symbol)) return;
  std::optional<InputValue> first_value = assigned_value(work, *first, x - 2);
  std::optional<InputValue> second_value = first_value ? assigned_value(work, *second, y - 2) : std::nullopt;
  if (!first_value || !second_value) return;
  propose(work, first->symbol, std::move(*first_value), Proposer::Assignment, x, x + 1);
  propose(work, second->symbol, std::move(*second_value), Proposer::Assignment, y, y + 1);
  for (std::size_t k = i - 2; k <= i + 1; ++k) work.used[k] = true;
  work.used[x] = work.used[slash] = work.used[y] = true;
}

// Where symbols are set equal in a chain before one value ("X1 = X2 =
// 0.2 pu", "x1=x2=.18"), the position of that value for the symbol at i;
// none where the name after i's "=" is no input symbol of the capability
// or no value closes the chain.
std::optional<std::size_t> value_of_chained_symbols(const ReadingWork& work, std::size_t i) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (tokens[i + 1].raw != "=") return std::nullopt;
  std::size_t v = i + 2;
  while (v + 2 < tokens.size() && tokens[v].kind == TokenKind::Word && tokens[v + 1].raw == "=") {
    if (!input_of_symbol(work, v)) return std::nullopt;
    v += 2;
  }
  if (v == i + 2 || tokens[v].kind != TokenKind::Number) return std::nullopt;
  // A chain that goes on after its value ("X1 = X2 = 0.2 = 0.3") gives two.
  const std::size_t after = v + 1 + std::max(value_extent(tokens, v), list_reading::per_unit_mark(tokens, v));
  if (after < tokens.size() && tokens[after].raw == "=") return std::nullopt;
  return v;
}

}  // namespace

void read_assignments(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  // The numbered things of this capability written short ("T1" of
  // transformer 1): "T1: 800 kVA" names the thing, whose values follow,
  // not another capability's symbol given a value.
  const std::vector<ThingMention> mentions = thing_mentions(work.words, tokens);
  const auto names_thing = [&](std::size_t i) {
    return std::any_of(mentions.begin(), mentions.end(), [&](const ThingMention& m) { return m.position == i; });
  };
  for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::Word || !(tokens[i + 1].raw == "=" || tokens[i + 1].raw == ":")) continue;
    // The last of names written with "/" ("V1/V2 = 11000/415 V") is given
    // no value alone: the values are the ratio's, in the names' order.
    if (i > 0 && tokens[i - 1].raw == "/") {
      read_ratio_assignment(work, i);
      continue;
    }
    const std::optional<UnitRun>& unit = tokens[i + 2].kind == TokenKind::Number ? number_unit(work, i + 2) : std::nullopt;
    const bool unit_of_dimension = unit && !is_dimensionless(unit->unit.dim);
    const InputDecl* input = nullptr;
    for (const InputDecl& d : work.procedure.inputs)
      if (to_lower_case(d.symbol) == tokens[i].text &&
          !other_case_names_another(work.procedure, d, tokens[i].raw, unit_of_dimension)) {
        input = &d;
        break;
      }
    // A symbol that is a word, after a word that is not its input's but
    // another's ("surface azimuth = 180°" beside the solar azimuth "azimuth"),
    // is that other's name: the value is that input's where one alone holds
    // both words, else left to the words around it.
    if (input && i > 0 && tokens[i - 1].kind == TokenKind::Word && !is_stop_word(tokens[i - 1].text)) {
      const std::string before = normalize_word(tokens[i - 1].text);
      const auto of = [&](const InputDecl& d) -> const InputWords& {
        return work.words.inputs[static_cast<std::size_t>(&d - work.procedure.inputs.data())];
      };
      if (!of(*input).main_words.contains(before)) {
        const std::string word = normalize_word(tokens[i].text);
        std::vector<const InputDecl*> others;
        for (const InputDecl& d : work.procedure.inputs)
          if (&d != input && of(d).main_words.contains(before) && of(d).main_words.contains(word)) others.push_back(&d);
        if (!others.empty()) input = others.size() == 1 ? others[0] : nullptr;
        if (!input) continue;
      }
    }
    // A symbol written otherwise ("V_R" of Vr) or the lexicon's ("beta" of
    // the tilt) that names one input alone.
    if (const SymbolNames& named = symbols_named_at(work, i); !input && named.inputs.size() == 1)
      input = &work.procedure.inputs[named.inputs[0]];
    if (!input) input = input_with_unit_subscript(work, i);
    if (!input)
      if ((input = input_by_letter(work, i))) work.letter_tokens.push_back(i);
    if (!input) {
      // Another capability's input given a value, unless words after it
      // name the value ("the Perez model: 35° tilt, ..." names a tilt).
      const TokenKind kind = tokens[i + 2].kind;
      const bool named_after = tokens[i + 1].raw == ":" && kind == TokenKind::Number &&
                               !stands_alone(tokens, i + 2 + value_extent(tokens, i + 2));
      if ((kind == TokenKind::Number || kind == TokenKind::Group) && !work.used[i + 2] && !named_after &&
          !names_thing(i) && is_symbol_of_some_capability(work.index, tokens[i].text)) {
        work.used[i + 2] = true;
        leave_unplaced(work, written_text(tokens, i, i + 3 + value_extent(tokens, i + 2)));
      }
      continue;
    }
    if (const std::optional<std::size_t> shared = value_of_chained_symbols(work, i)) {
      // "X1 = X2 = 0.2 pu": the value is each symbol's of the chain; the
      // last one is read as its own assignment.
      if (std::optional<InputValue> value = assigned_value(work, *input, *shared - 2)) {
        propose(work, input->symbol, std::move(*value), Proposer::Assignment, *shared, *shared + 1);
        work.used[i] = work.used[i + 1] = true;
      }
      continue;
    }
    if (work.used[i + 2]) continue;
    // "R = 0.2 pu = 0.1": a chain of equals signs gives the input two
    // values, and which one holds is not known.
    const std::size_t mark = std::max(value_extent(tokens, i + 2), list_reading::per_unit_mark(tokens, i + 2));
    const std::size_t after = i + 3 + mark;
    if (tokens[i + 2].kind == TokenKind::Number && after + 1 < tokens.size() && tokens[after].raw == "=" &&
        tokens[after + 1].kind == TokenKind::Number) {
      work.reading.doubts.push_back(make_doubt(Reason::GivenTwice, {input->symbol}));
      continue;
    }
    if (names_time_origin(work, *input, i)) {
      for (std::size_t k = i; k < i + 3; ++k) {
        work.used[k] = true;
        work.set_aside_tokens.push_back(k);
      }
      work.reading.set_aside.push_back(written_text(tokens, i, i + 3));
      continue;
    }
    std::optional<InputValue> value = assigned_value(work, *input, i);
    if (!value) continue;
    propose(work, input->symbol, std::move(*value), Proposer::Assignment, i + 2, i + 3);
    work.used[i] = work.used[i + 1] = work.used[i + 2] = true;
  }
}

}  // namespace qv
