// A unit shared by a run of named values (shared_units.h): "DNI 700, GHI
// 590, DHI 140 W/m^2" gives every bare value of the run its unit.
//
// Sections:
//   1. The words of a value's name
//   2. A unit shared by a run of named values
//   3. A bare value named by its input's symbol, in the input's one unit
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "base/text_case.h"
#include "base/utf8.h"
#include "reader/declaration_words.h"  // worked_example_value, symbol_key
#include "reader/lexicon.h"
#include "reader/list_words.h"         // per_unit_mark, listed_names_before, listed_run
#include "reader/question_text.h"
#include "reader/reading_helpers.h"
#include "reader/shared_units.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. The words of a value's name

// The normalised pieces of the words at the positions, in order, the
// pieces of a hyphenated word apart; stop words left out.
std::vector<std::string> name_pieces(const std::vector<AskToken>& tokens, const std::vector<std::size_t>& positions) {
  std::vector<std::string> out;
  for (std::size_t k : positions)
    for (const std::string& piece : cut_pieces(tokens[k].text, '-'))
      if (!piece.empty() && !is_stop_word(piece)) out.push_back(normalize_word(piece));
  return out;
}

// The words of a value's name, normalised, the pieces of a hyphenated word
// apart.
WordSet name_words(const std::vector<AskToken>& tokens, const std::vector<std::size_t>& name) {
  const std::vector<std::string> pieces = name_pieces(tokens, name);
  return WordSet(pieces.begin(), pieces.end());
}

// ---------------------------------------------------------------------------
// 2. A unit shared by a run of named values

namespace {

// The words of the number inputs a unit fits, open ones only, and of those
// it does not fit.
struct UnitInputWords {
  std::vector<const WordSet*> fitting, other;  // the words of each such input
};

bool of_any(const std::vector<const WordSet*>& sets, const std::string& w) {
  return std::any_of(sets.begin(), sets.end(), [&](const WordSet* words) { return words->contains(w); });
}

UnitInputWords unit_input_words(const ReadingWork& work, const std::optional<UnitRun>& unit) {
  UnitInputWords out;
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& d = work.procedure.inputs[i];
    if (!is_number_input(d)) continue;
    const InputWords& words = work.words.inputs[i];
    if (!unit_fit(work.model, d, unit, &words.given_in).fits)
      out.other.push_back(&words.words);
    else if (!proposed(work, d.symbol))
      out.fitting.push_back(&words.words);
  }
  return out;
}

// Whether a name names an input of the unit: one of its words is a word of
// such an input, and every word of another input is one of those too.
bool names_input_of_unit(const WordSet& name, const UnitInputWords& words) {
  bool named = false;
  for (const std::string& w : name) {
    const bool fitting = of_any(words.fitting, w);
    if (!fitting && of_any(words.other, w)) return false;
    named = named || fitting;
  }
  return named;
}

// A bare number at p: no unit or percent mark after it, not taken, no
// exponent, and no typed span but a number written in another form.
bool bare_number(const ReadingWork& work, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (tokens[p].kind != TokenKind::Number || work.used[p] || (p > 0 && tokens[p - 1].raw == "^")) return false;
  if (const Span* span = work.annotation.span_at(p); span && span->kind != SpanKind::Number) return false;
  return !work.annotation.unit_after_token(p) && !percent_after(tokens, p);
}

// The position of the value before the name that opens at k, parted from
// it by ",", "and" or ", and"; none without such a joiner.
std::optional<std::size_t> value_before_joiner(const std::vector<AskToken>& tokens, std::size_t k) {
  std::size_t j = k;
  if (j > 0 && tokens[j - 1].kind == TokenKind::Word && tokens[j - 1].text == "and") --j;
  if (j > 0 && tokens[j - 1].raw == ",") --j;
  if (j == k || j == 0) return std::nullopt;
  return j - 1;
}

// Whether the name ends in a word that is, in any case and with or without
// "_", the symbol of an open number input the unit fits ("r", "xm", "dhi",
// "Dab" of D_ab; "line r", "wye r1"): the words before it are judged as the
// name's by whether they are words of another input ("load r" is no line's
// r).
bool names_symbol_of_unit(const ReadingWork& work, const std::vector<std::size_t>& name,
                          const std::optional<UnitRun>& unit) {
  if (name.empty()) return false;
  const std::string written = symbol_key(work.tokens[name.front()].raw);
  for (const InputDecl& d : work.procedure.inputs)
    if (is_number_input(d) && !proposed(work, d.symbol) && symbol_key(d.symbol) == written &&
        unit_fit(work, d, unit).fits)
      return true;
  return false;
}

// Whether the unit is, without a scale, the unit of every number input of
// a kind it fits ("ohm" of impedances, not "kohm"), as a bare value is.
bool unit_is_inputs_own(const ReadingWork& work, const UnitRun& unit) {
  for (const InputDecl& d : work.procedure.inputs) {
    if (!is_number_input(d) || !unit_fit(work, d, unit).fits) continue;
    if (work.model.kinds.count(d.kind) && unit.unit.factor != 1.0) return false;
  }
  return true;
}

// The words before the number at p that name it, up to a word said of the
// value before them: a word right after a number that more words follow is
// that number's ("pole" of "6 pole wye R1 .3"), and so is a word a step
// read with another value. The word nearest the value is its own name even
// where a sign links the two ("R1=.5 X1=1.2": X1 names the 1.2).
std::vector<std::size_t> own_name_before(const ReadingWork& work, std::size_t p) {
  std::vector<std::size_t> name = work.annotation.name_before_token(p);
  const std::size_t nearest = name.empty() ? p : name.front();
  const auto of_value_before = [&](std::size_t k) {
    return work.used[k] || (k != nearest && k > 0 && work.tokens[k - 1].kind == TokenKind::Number);
  };
  name.erase(std::find_if(name.begin(), name.end(), of_value_before), name.end());
  return name;
}

// Whether the question writes, anywhere, a unit of the quantity at another
// scale than the one the bare value would be read in ("wind 5, gusts 30
// km/h", "R 2 X 8 and Rc 50 kohm"): the writer works in more than one
// scale of it, and a bare value's scale is theirs to say. A per-unit mark
// bars an impedance's reading so too.
bool other_scale_written(const ReadingWork& work, const UnitRun& unit, bool per_unit_bars) {
  for (std::size_t p = 0; p < work.tokens.size(); ++p) {
    if (per_unit_bars && list_reading::per_unit_mark(work.tokens, p) > 0) return true;
    const std::optional<UnitRun>& written = work.annotation.unit_after_token(p);
    if (written && dimensions_equal(written->unit.dim, unit.unit.dim) &&
        (written->unit.factor != unit.unit.factor || written->unit.offset != unit.unit.offset))
      return true;
  }
  return false;
}

}  // namespace

void read_shared_units(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t q = 0; q < tokens.size(); ++q) {
    if (tokens[q].kind != TokenKind::Number || work.used[q] || (q > 0 && tokens[q - 1].raw == "^")) continue;
    const std::optional<UnitRun>& unit = work.annotation.unit_after_token(q);
    if (!unit || is_dimensionless(unit->unit.dim)) continue;
    std::vector<std::size_t> name = own_name_before(work, q);
    if (name.empty()) continue;
    // Back from the value with the unit, over the bare values each named
    // by its own words as a value of the unit: "DNI 700, GHI 590, DHI 140
    // W/m^2". A value named otherwise ("albedo 0.2") ends the run.
    // Typed in haste, symbols and values part by blanks alone ("r 1.2 x 1.8
    // ohm", "dni 700 dhi 140 ghi 635 w/m2"): a value right before a name
    // joins the run when both names are symbols of inputs of the unit.
    const auto value_before = [&](const std::vector<std::size_t>& named) -> std::optional<std::size_t> {
      if (std::optional<std::size_t> joined = value_before_joiner(tokens, named.back())) return joined;
      const std::size_t k = named.back();
      if (k == 0 || tokens[k - 1].kind != TokenKind::Number || !names_symbol_of_unit(work, named, unit))
        return std::nullopt;
      const std::vector<std::size_t> own = own_name_before(work, k - 1);
      if (!names_symbol_of_unit(work, own, unit)) return std::nullopt;
      return k - 1;
    };
    // A run has a bare value right before the name: most values have none,
    // and the words of the unit's inputs are read only for those that do.
    if (const std::optional<std::size_t> b = value_before(name); !b || !bare_number(work, *b)) continue;
    const UnitInputWords words = unit_input_words(work, unit);
    // A name is an input's words ("DNI", "wind speed") or its symbol as
    // typed ("Dab" of D_ab, whose words hold no "dab"), the words before
    // the symbol no words of an input the unit does not fit ("load R" is
    // no line's R).
    const auto names_input = [&](const std::vector<std::size_t>& named) {
      if (names_input_of_unit(name_words(tokens, named), words)) return true;
      if (!names_symbol_of_unit(work, named, unit)) return false;
      const WordSet before = name_words(tokens, std::vector<std::size_t>(named.begin() + 1, named.end()));
      return std::none_of(before.begin(), before.end(), [&](const std::string& w) { return of_any(words.other, w); });
    };
    if (!names_input(name)) continue;
    std::vector<std::size_t> bare;
    for (std::optional<std::size_t> b = value_before(name); b && bare_number(work, *b); b = value_before(name)) {
      name = own_name_before(work, *b);
      if (name.empty() || !names_input(name)) break;
      bare.push_back(*b);
    }
    if (bare.empty()) continue;
    // A scaled unit after the run ("r1 0.2 x1 0.5 xm 0.02 kohm") may be the
    // last value's alone or every value's: a thousandfold apart, so neither
    // is read and the bare values are left for the writer to say. So where
    // another value of the quantity is written at another scale ("Rc 40
    // kohm, Xm 8, Req 2.1, Xeq 4.5 ohm"): the siblings do not share one
    // unit, and the bare ones may be of either.
    if (!unit_is_inputs_own(work, *unit) || other_scale_written(work, *unit, false)) {
      for (std::size_t b : bare) {
        take(work, b, b + 1);
        leave_unplaced(work, tokens[b].raw);
      }
      continue;
    }
    if (work.run_unit.empty()) work.run_unit.resize(tokens.size());
    for (std::size_t b : bare) work.run_unit[b] = unit;
  }
}

// ---------------------------------------------------------------------------
// 3. A bare value named by its input's symbol, in the input's one unit

namespace {

// The kinds whose value engineers write in one unit (the lexicon's
// "bare_value_kinds"), with no other unit of
// the quantity in common use at another scale, so that a value named by
// its input's symbol and written bare ("poa 650", "R 16 X 80") is in that
// unit: irradiance in W/m^2 (kW/m^2 is written with its unit, and a value
// in it lies a thousandfold from any irradiance in W/m^2), a wind's speed
// in m/s, an impedance in ohms unless the question works in per unit.
// Currents and voltages are written in A and V, and in kA, mA and kV too:
// a bare one is read in A or V only where the input's own symbol, as
// declared and in its case, names it ("IL 8.2 I0 2e-10 nNsVth 1.85"; "il
// 8.2" may be anything), a symbol no word is written as ("Is", "In" and
// "If" are words), no value of the quantity is written at another scale
// and the value lies within kScaledBareValueOrders of the input's own
// worked example, one of a cell's or a module's scale (a system's voltage
// is written in kV as often). Temperatures (degC or K), powers, energies, pressures,
// lengths and times are never read so.
// One row of the lexicon's "bare_value_kinds".
struct FormUnitKind {
  std::string kind;
  std::string unit;            // the unit the input's worked example must be written in
  std::string word;            // a word the capability's name or topic must hold, or ""
  bool per_unit_bars = false;  // a per-unit mark anywhere in the question bars the reading
  bool scaled = false;         // the quantity is written at other scales too: named by its own symbol only
};
const std::vector<FormUnitKind>& form_unit_kinds() {
  static const std::vector<FormUnitKind> kinds = [] {
    std::vector<FormUnitKind> out;
    for (const JsonValue& row : reader_lexicon().section("bare_value_kinds"))
      out.push_back({std::string(row_text(row, "kind")), std::string(row_text(row, "unit")),
                     std::string(row_text(row, "word")), row_flag(row, "per_unit_bars"), row_flag(row, "scaled")});
    return out;
  }();
  return kinds;
}

// How far, in powers of ten, a bare value may lie from the worked example
// of an input of its kind and be read in the input's unit. The unit of the
// next scale lies three powers away, so a value meant in it (0.65 kW/m^2
// written "poa 0.65") lies about three or more from the example and is
// left for its writer to say.
constexpr double kBareValueOrders = 2.0;
// The same for a current or a voltage, from the input's own example only:
// the inputs of one such kind may be of several scales (a transformer's
// 11 kV and 400 V), and a value meant in kV against an example in V
// ("V_LV 4.16" of a 400 V example) must lie outside.
constexpr double kScaledBareValueOrders = 1.0;
// A current or a voltage whose worked example is this many A or V or more
// is a system's (a line's 400 V, a transformer's 100 V secondary, "V2 11"
// meant in kV lies within one power of ten of it): bare, it is never read.
// A cell's, a module's and a pack's lie below.
constexpr double kScaledExampleBelow = 100.0;
// The fewest characters of a current's or a voltage's symbol written in
// another case than declared that still name it ("ocv" of OCV): shorter
// ones ("il", "is", "if") may be words or other symbols.
constexpr std::size_t kLeastCaselessSymbolLetters = 3;

const FormUnitKind* form_unit_kind(const ReadingWork& work, const InputDecl& input) {
  for (const FormUnitKind& k : form_unit_kinds())
    if (input.kind == k.kind && (k.word.empty() || work.words.vocabulary.contains(k.word))) return &k;
  return nullptr;
}

// The unit the input's worked example writes its value in, where that is
// the kind's one unit. An optional input the example leaves out (an
// armature resistance beside the synchronous reactance it gives) is
// measured as the other inputs of its kind are: the first of them the
// example gives. Not a current's or a voltage's, whose scale is its own.
std::optional<UnitRun> form_unit(const ReadingWork& work, const InputDecl& input, const FormUnitKind& kind) {
  std::string example = worked_example_value(work.procedure, input.symbol);
  if (example.empty() && !input.required && !kind.scaled)
    for (const InputDecl& d : work.procedure.inputs)
      if (d.kind == input.kind && is_number_input(d) && !(example = worked_example_value(work.procedure, d.symbol)).empty())
        break;
  const std::size_t blank = example.find(' ');
  if (blank == std::string::npos || example.substr(blank + 1) != kind.unit) return std::nullopt;
  const TextResult<ParsedUnit> unit = parse_unit(kind.unit);
  if (!unit.ok()) return std::nullopt;
  return UnitRun{kind.unit, 1, unit.value(), ""};
}

// Whether the value, in the unit, lies near the worked example of an input
// of the kind of the one it is named for: the inputs of one kind in one
// capability are sizes of one thing (the branches of a motor's circuit, the
// components of one sky), and an example may be a limit rather than a size
// (an open magnetising branch written 1e12 ohm, a resistance of 0).
bool near_an_example_of_kind(const ReadingWork& work, const InputDecl& input, double size) {
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& d = work.procedure.inputs[i];
    if (d.kind != input.kind || !is_number_input(d)) continue;
    if (near_worked_example(work, i, size, kBareValueOrders).value_or(false)) return true;
  }
  return false;
}

// Whether a symbol is written as the input's own, in its case, with or
// without "_" ("I_L" and "IL" of IL; not "il"); a symbol of
// kLeastCaselessSymbolLetters or more written in another case ("ocv 3.6"
// of OCV, "nnsvth 1.5" of nNsVth) is the input's too: a run of that many
// letters names one quantity whatever its case, where one or two letters
// ("il", "is", "v") may be another's or a word.
bool written_as_declared(std::string_view written, std::string_view symbol) {
  std::string a(written), b(symbol);
  std::erase(a, '_');
  std::erase(b, '_');
  if (a == b) return true;
  return utf8::length(b) >= kLeastCaselessSymbolLetters && to_lower_case(a) == to_lower_case(b);
}

// Whether a symbol shorter than kLeastCaselessSymbolLetters written in
// another case than declared still names it: a letter and a digit ("i0"
// of I0, "v2" of V2) is never a word, and two letters that are no word of
// the model nor a stop word ("il" of IL; not "is", "if", "in") name the one
// input whose symbol they spell.
bool short_symbol_in_other_case(const ReadingWork& work, std::string_view written, std::string_view symbol) {
  std::string a(written), b(symbol);
  std::erase(a, '_');
  std::erase(b, '_');
  if (a.size() != b.size() || utf8::length(b) >= kLeastCaselessSymbolLetters || to_lower_case(a) != to_lower_case(b))
    return false;
  if (std::any_of(a.begin(), a.end(), is_ascii_digit)) return true;
  const std::string w = to_lower_case(a);
  return w.size() == 2 && !is_stop_word(w) && synonym_words(w).empty() &&
         (!work.index.idf.contains(w) || work.index.lower_input_symbols.contains(w));
}

// Whether the value, in A or V, lies near the input's own worked example,
// an example of a cell's or a module's scale (kScaledExampleBelow).
bool near_own_small_example(const ReadingWork& work, const InputDecl& input, double size) {
  const std::size_t at = static_cast<std::size_t>(&input - work.procedure.inputs.data());
  const std::optional<double>& example = work.words.inputs[at].example_size;
  return example && *example < kScaledExampleBelow &&
         near_worked_example(work, at, size, kScaledBareValueOrders).value_or(false);
}

// The open number input of a kind read in its one unit whose symbol the
// name's word nearest the value is, in any case ("poa", "xm", "r2"); a
// current's or a voltage's only as declared and written as no word is.
const InputDecl* input_of_symbol(const ReadingWork& work, const std::vector<std::size_t>& name) {
  if (name.empty()) return nullptr;
  const std::string& raw = work.tokens[name.front()].raw;
  const std::string written = symbol_key(raw);
  const InputDecl* found = nullptr;
  std::size_t at = 0;
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& d = work.procedure.inputs[i];
    if (!is_number_input(d) || symbol_key(d.symbol) != written) continue;
    if (found) return nullptr;
    found = &d;
    at = i;
  }
  // A symbol of the lexicon's that names this input alone ("G 700" of the
  // plane-of-array irradiance, where no other irradiance is taken) is read
  // as the input's own, but never of a kind written at other scales.
  if (!found) {
    const SymbolNames& named = symbols_named_at(work, name.front());
    if (named.inputs.size() != 1) return nullptr;
    const InputDecl& d = work.procedure.inputs[named.inputs[0]];
    const FormUnitKind* kind = is_number_input(d) ? form_unit_kind(work, d) : nullptr;
    if (!kind || kind->scaled || proposed(work, d.symbol)) return nullptr;
    return &d;
  }
  // The letter in the other case is read so ("r 0.5" of a line's R) only
  // where it is no other input's or result's symbol.
  if (proposed(work, found->symbol) || other_case_names_another(work.procedure, *found, raw, true))
    return nullptr;
  const FormUnitKind* kind = form_unit_kind(work, *found);
  if (!kind) return nullptr;
  if (kind->scaled && (!work.words.inputs[at].symbol_form ||
                      !(written_as_declared(raw, found->symbol) || short_symbol_in_other_case(work, raw, found->symbol))))
    return nullptr;
  return found;
}

// Whether the word at k is the last of names joined by "and" or "or"
// ("GHI and DHI 100"): the value may be said of every name, and one
// symbol's unit is no reading of it. A value before the joiner ("R 20 and
// X 80") makes it a list of named values, each its own.
bool ends_list_of_names(const std::vector<AskToken>& tokens, std::size_t k) {
  if (k < 2 || tokens[k - 1].kind != TokenKind::Word) return false;
  const std::string& joiner = tokens[k - 1].text;
  return (joiner == "and" || joiner == "or") && tokens[k - 2].kind != TokenKind::Number;
}

}  // namespace

void read_form_units(ReadingWork& work) {
  for (std::size_t p = 0; p < work.tokens.size(); ++p) {
    if (!bare_number(work, p) || (p < work.run_unit.size() && work.run_unit[p])) continue;
    // A value that a word runs on from ("400June 21") or that a date or a
    // time follows ("400 June 21") is no bare value said alone.
    if (const std::size_t next = p + 1; next < work.tokens.size()) {
      const Span* span = work.annotation.span_at(next);
      if ((work.tokens[next].kind == TokenKind::Word && !work.tokens[next].after_space) ||
          (span && span->kind != SpanKind::Number))
        continue;
    }
    const std::vector<std::size_t> run = list_reading::listed_run(work.tokens, p, &work.annotation.unit_after);
    const std::vector<std::size_t> name = own_name_before(work, p);
    if (!name.empty() && ends_list_of_names(work.tokens, name.front())) continue;
    const InputDecl* input = input_of_symbol(work, name);
    if (!input) continue;
    const FormUnitKind& kind = *form_unit_kind(work, *input);
    const std::optional<UnitRun> unit = form_unit(work, *input, kind);
    if (!unit || other_scale_written(work, *unit, kind.per_unit_bars)) continue;
    // A value of a list ("DNI, GHI and DHI are 750, 700 and 120 W/m^2") is
    // the list's to read, in the order of its names and with its unit;
    // values after a comma each with a unit of another dimension ("Ra 0.1,
    // 300A") share none with it, and it stands alone.
    if (run.size() > 1 && !std::all_of(run.begin() + 1, run.end(), [&](std::size_t k) {
          const std::optional<UnitRun> own = read_unit_after(work.tokens, k);
          return own && !dimensions_equal(own->unit.dim, unit->unit.dim);
        }))
      continue;
    const double size = work.tokens[p].value * unit->unit.factor;
    if (kind.scaled ? !near_own_small_example(work, *input, size) : !near_an_example_of_kind(work, *input, size))
      continue;
    if (work.run_unit.size() < work.tokens.size()) work.run_unit.resize(work.tokens.size());
    work.run_unit[p] = unit;
  }
}

}  // namespace qv
