// The work of one reading against one capability (reading_work.h).
#include "reader/reading_work.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "base/text_hash.h"
#include "model/units.h"
#include "reader/lexicon.h"
#include "reader/question_text.h"
#include "reader/words.h"

namespace qv {

// ---------------------------------------------------------------------------
// 2. The work of one reading

void propose(ReadingWork& work, const std::string& symbol, InputValue value, Proposer by, std::size_t first,
             std::size_t end) {
  // Appended without a look at what is already proposed, so one symbol can stand here several
  // times; proposed_value then answers with the latest of them.
  work.proposals.push_back({symbol, std::move(value), first, end, by});
}

bool proposed(const ReadingWork& work, std::string_view symbol) { return proposed_value(work, symbol) != nullptr; }

// The pointer is into work.proposals: a later propose may move the vector's storage, so use the
// value before proposing again.
const InputValue* proposed_value(const ReadingWork& work, std::string_view symbol) {
  for (auto it = work.proposals.rbegin(); it != work.proposals.rend(); ++it)
    if (it->symbol == symbol) return &it->value;
  return nullptr;
}

void leave_unplaced(ReadingWork& work, std::string written) {
  // The count and the list grow together here, one entry per value; changing only one would make
  // Reading::complete disagree with what is listed as unplaced.
  ++work.reading.unread;
  work.reading.unplaced.push_back(std::move(written));
}

void take(ReadingWork& work, std::size_t first, std::size_t end) {
  // An end past the last token is cut off at the size of used, and taking a token twice changes
  // nothing.
  for (std::size_t k = first; k < end && k < work.used.size(); ++k) work.used[k] = true;
}

TargetOutput target_output(const ReadingWork& work) {
  TargetOutput out;
  if (!work.reading.target) return out;
  const std::vector<OutputDecl>& outputs = work.procedure.outputs;
  const auto found = std::find_if(outputs.begin(), outputs.end(),
                                  [&](const OutputDecl& o) { return o.symbol == *work.reading.target; });
  if (found == outputs.end()) return out;
  out.decl = &*found;
  // The index's words are matched to the declaration by position. Where the index holds fewer
  // outputs, decl is set and words stays null, so test the two separately.
  if (const auto at = static_cast<std::size_t>(found - outputs.begin()); at < work.words.outputs.size())
    out.words = &work.words.outputs[at];
  return out;
}

const SymbolNames& symbols_named_at(const ReadingWork& work, std::size_t k) {
  if (k >= work.tokens.size()) {
    // No token is there: found each time, never kept.
    thread_local SymbolNames none;
    none = symbol_names(work.words, work.tokens, k);
    return none;
  }
  // Sized once, at the first question about a real token, and not resized while the token count
  // stays the same; that keeps references handed out earlier good. The cache is written through a
  // const work, so two threads must not share one ReadingWork.
  if (work.symbol_names_at.size() != work.tokens.size()) work.symbol_names_at.assign(work.tokens.size(), std::nullopt);
  std::optional<SymbolNames>& kept = work.symbol_names_at[k];
  if (!kept) kept = symbol_names(work.words, work.tokens, k);
  return *kept;
}

// ---------------------------------------------------------------------------
// 3. Inputs, kinds and units

bool is_number_input(const InputDecl& input) {
  return input.type.empty() || input.type == "number" || input.type == "integer";
}
bool is_choice_input(const InputDecl& input) { return input.type == "choice"; }
bool is_list_input(const InputDecl& input) {
  return input.type == "vector" || input.type == "matrix" || input.type == "edges";
}
bool is_text_input(const InputDecl& input) { return input.type == "text"; }

const Dimension* kind_dimension(const ModelData& model, std::string_view kind) {
  auto it = model.kinds.find(std::string(kind));
  // An unknown kind and a dimensionless one both give null, so a caller cannot tell them apart by
  // this result.
  if (it == model.kinds.end() || is_dimensionless(it->second.dim)) return nullptr;
  return &it->second.dim;
}

bool names_another_kind(const ModelData& model, const UnitRun& unit, std::string_view kind_name) {
  const std::string_view unit_text = unit.text;
  bool named = false;
  for (const auto& [name, kind] : model.kinds) {
    // The unit's text first: it rules out nearly every kind at once. The
    // kind's unit, bare or after a prefix, ends the unit's text, and no
    // longer: its last character tells most kinds apart without a call.
    const std::string& kind_unit = kind.unit;
    // The size test comes before back(): with a non-empty kind_unit no longer than unit_text,
    // unit_text cannot be empty either.
    if (kind_unit.empty() || kind_unit.size() > unit_text.size() || kind_unit.back() != unit_text.back()) continue;
    if (unit_text != kind_unit && !names_prefixed_unit(unit_text, kind_unit)) continue;
    if (!dimensions_equal(kind.dim, unit.unit.dim)) continue;
    // A match with the input's own kind settles it, even after another kind has matched: where two
    // kinds share a unit, that unit is no evidence against either. Hence the loop runs on after
    // setting named instead of returning true.
    if (name == kind_name) return false;
    named = true;
  }
  return named;
}

// The result is the kind's bare unit, not the text: "kvar" and "Mvar" both give "var" where a kind
// has that unit, so results can be compared whatever the prefix. The first matching kind in the
// map's order answers.
std::string kind_unit_named_by(const ModelData& model, std::string_view text, const Dimension& dim) {
  for (const auto& [name, kind] : model.kinds)
    if (!kind.unit.empty() && dimensions_equal(kind.dim, dim) && (text == kind.unit || names_prefixed_unit(text, kind.unit)))
      return kind.unit;
  return "";
}

std::string meaning_unit_text(std::string_view meaning) {
  // A model's meanings are few and every reading asks of them again: each
  // is read once per thread (bounded as tokens_of_text is; past the bound
  // a meaning is read each time).
  constexpr std::size_t kMaxCachedMeanings = 8192;
  thread_local std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> cache;
  if (const auto it = cache.find(meaning); it != cache.end()) return it->second;
  std::string unit;
  const std::vector<AskToken>& tokens = tokens_of_text(meaning);
  // The first "in" with a readable unit after it wins; an "in" followed by ordinary words is
  // passed over and the search goes on. The bound leaves out a last token, which has nothing after
  // it.
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
    if (tokens[i].kind == TokenKind::Word && tokens[i].text == "in")
      if (const std::optional<UnitRun> run = read_unit_after(tokens, i)) {
        unit = run->text;
        break;
      }
  // An empty result is kept too, so a meaning that gives no unit is not searched again on this
  // thread.
  if (cache.size() < kMaxCachedMeanings) cache.emplace(std::string(meaning), unit);
  return unit;
}

std::string meaning_kind_unit(const ModelData& model, std::string_view meaning) {
  const std::string text = meaning_unit_text(meaning);
  if (text.empty()) return "";
  const TextResult<ParsedUnit> unit = parse_unit(text);
  return unit.ok() ? kind_unit_named_by(model, text, unit.value().dim) : "";
}

namespace {

// The factors of a unit as written, parted by "/", "*", "·" or blanks:
// "Mvar", "Hz" of "Mvar/Hz".
std::vector<std::string> unit_factors(std::string_view text) {
  // The last element is always the factor being built, so the list starts with one empty string.
  std::vector<std::string> out(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool dot = text.substr(i).starts_with("\u00b7");
    if (c == '/' || c == '*' || c == ' ' || dot) {
      // The middle dot takes more than one byte in UTF-8: this skips all but one, and the loop's
      // own step takes that one.
      if (dot) i += std::string_view("\u00b7").size() - 1;
      // A new factor is opened only after a non-empty one, so a run of separators counts as one:
      // "kW / Hz" gives "kW" and "Hz", with no empty factors between.
      if (!out.back().empty()) out.emplace_back();
      continue;
    }
    out.back() += c;
  }
  // Drops the factor left open by a trailing separator, and the starting one of an empty text,
  // which thus gives an empty list.
  if (out.back().empty()) out.pop_back();
  return out;
}

}  // namespace

bool units_of_other_kinds(const ModelData& model, std::string_view a, std::string_view b) {
  const std::vector<std::string> fa = unit_factors(a), fb = unit_factors(b);
  if (fa.size() != fb.size()) return false;
  for (std::size_t i = 0; i < fa.size(); ++i) {
    const TextResult<ParsedUnit> ua = parse_unit(fa[i]), ub = parse_unit(fb[i]);
    // Factors are compared by position. A pair that does not parse or differs in dimension tells
    // nothing about kinds, so it is skipped and a later pair can still decide.
    if (!ua.ok() || !ub.ok() || !dimensions_equal(ua.value().dim, ub.value().dim)) continue;
    const std::string ka = kind_unit_named_by(model, fa[i], ua.value().dim);
    const std::string kb = kind_unit_named_by(model, fb[i], ub.value().dim);
    if (!ka.empty() && !kb.empty() && ka != kb) return true;
  }
  return false;
}

bool names_another_kind_than_meaning(const ModelData& model, std::string_view unit_text, std::string_view meaning) {
  const std::string given = meaning_unit_text(meaning);
  return !given.empty() && units_of_other_kinds(model, unit_text, given);
}

bool other_case_names_another(const ProcedureRecord& procedure, const InputDecl& input, std::string_view written,
                              bool unit_of_dimension) {
  if (input.symbol.size() != 1 || written.size() != 1 || written == input.symbol ||
      ascii_lower(written[0]) != ascii_lower(input.symbol[0]))
    return false;
  const auto written_so = [&](const std::string& symbol) { return symbol == written; };
  // Without a unit of a dimension the other case is enough. With one, the letter names another
  // quantity only if the capability declares that very letter: "V = 11 m/s" may be v unless some
  // input or output is V.
  return !unit_of_dimension ||
         std::any_of(procedure.inputs.begin(), procedure.inputs.end(),
                     [&](const InputDecl& d) { return written_so(d.symbol); }) ||
         std::any_of(procedure.outputs.begin(), procedure.outputs.end(),
                     [&](const OutputDecl& d) { return written_so(d.symbol); });
}

bool measures_a_quantity(const std::optional<ParsedUnit>& unit) {
  return unit && std::any_of(unit->dim.exponents.begin(), unit->dim.exponents.end(),
                             [](const Rational64& e) { return e.num > 0; });
}

UnitFit unit_fit(const ModelData& model, const InputDecl& input, const std::optional<UnitRun>& unit,
                 const std::optional<ParsedUnit>* given_in) {
  const auto kind = model.kinds.find(input.kind);
  if (kind != model.kinds.end() && !is_dimensionless(kind->second.dim)) {
    // A kind with a dimension needs a written unit: a bare number does not fit here, though it
    // does fit an input without such a kind, below.
    if (!unit || !dimensions_equal(unit->unit.dim, kind->second.dim) || names_another_kind(model, *unit, input.kind))
      return {};
    return {true, true, 1.0};
  }
  if (!unit) return {true, false, 1.0};
  // A null given_in means the caller has not read the meaning, so it is read here; a pointer to an
  // empty optional means it was read and gives no unit, and is taken as the answer.
  const std::optional<ParsedUnit> own = given_in ? std::nullopt : input_meaning_unit(input.meaning);
  const std::optional<ParsedUnit>& meaning = given_in ? *given_in : own;
  // A per cent is a fraction: of an input counted per a unit (1/K) it is
  // that fraction per the unit ('-0.37 %' a degree), but of an input in a
  // unit of some quantity it is no number of that unit: 'load damping 2 %'
  // is not 0.02 MW/Hz.
  if (is_dimensionless(unit->unit.dim)) {
    if (measures_a_quantity(meaning)) return {};
    return {true, false, 1.0};
  }
  // A unit with an offset, such as a temperature scale with a shifted zero, is refused because the
  // result carries only a scale and could not express the shift.
  if (!meaning || !dimensions_equal(unit->unit.dim, meaning->dim) || unit->unit.offset != 0.0 ||
      names_another_kind_than_meaning(model, unit->text, input.meaning))
    return {};
  // Converts from the written unit to the meaning's: 3 MW for a value "in kW" has scale 1e6 / 1e3
  // = 1000 and is read as 3000.
  return {true, false, unit->unit.factor / meaning->factor};
}

const std::optional<UnitRun>& number_unit(const ReadingWork& work, std::size_t p) {
  return p < work.run_unit.size() && work.run_unit[p] ? work.run_unit[p] : work.annotation.unit_after_token(p);
}

std::optional<bool> near_worked_example(const ReadingWork& work, std::size_t input, double size, double orders) {
  if (input >= work.words.inputs.size()) return std::nullopt;
  const std::optional<double>& example = work.words.inputs[input].example_size;
  // Zero and non-finite sizes have no usable logarithm; they give no answer, which is different
  // from false, "far from the example".
  if (!example || !std::isfinite(size) || size == 0.0) return std::nullopt;
  // The distance counts the same above and below: 3e6 against an example of 2e5 is a ratio of 15,
  // log10 about 1.18, so it is near within 2 orders but not within 1.
  return std::fabs(std::log10(std::fabs(size) / *example)) <= orders;
}

bool takes_dimension(const ReadingWork& work, const Dimension& dim, bool lists_read) {
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& input = work.procedure.inputs[i];
    // This looks at the proposals made so far, so with lists_read the answer depends on the list
    // steps having run before the call.
    if (lists_read && !is_number_input(input) && proposed(work, input.symbol)) continue;
    const Dimension* kind = kind_dimension(work.model, work.procedure.inputs[i].kind);
    // Taken by the same position as the declaration: words.inputs must have an entry for every
    // input of the procedure.
    const InputWords& words = work.words.inputs[i];
    if ((kind && dimensions_equal(*kind, dim)) || (words.given_in && dimensions_equal(words.given_in->dim, dim)) ||
        (words.meaning_unit && dimensions_equal(words.meaning_unit->dim, dim)))
      return true;
  }
  return false;
}

UnitFit unit_fit(const ReadingWork& work, const InputDecl& input, const std::optional<UnitRun>& unit) {
  const std::vector<InputDecl>& inputs = work.procedure.inputs;
  // std::less orders any two pointers, where a plain < between pointers into different arrays has
  // no specified result; input may be a declaration from outside this vector.
  const std::less<const InputDecl*> before;
  const bool own = !before(&input, inputs.data()) && before(&input, inputs.data() + inputs.size()) &&
                   static_cast<std::size_t>(&input - inputs.data()) < work.words.inputs.size();
  // A declaration that is not an element of the procedure's own vector, such as a copy, has no
  // place in the index; null makes the other overload read its meaning itself.
  return unit_fit(work.model, input, unit, own ? &work.words.inputs[&input - inputs.data()].given_in : nullptr);
}

bool names_a_thing_at(const ReadingWork& work, std::size_t at) {
  if (at >= work.tokens.size() || work.tokens[at].kind != TokenKind::Word) return false;
  const std::string& text = work.tokens[at].text;
  if (passed_over(text) || is_connector_word(text) || is_verb_word(text)) return false;
  const std::string noun = normalize_word(text);
  if (noun.empty() || is_stop_word(noun)) return false;
  for (std::size_t i = 0; i < work.words.inputs.size() && i < work.procedure.inputs.size(); ++i)
    if (work.words.inputs[i].words.contains(noun) && !only_in_compounds(work.procedure.inputs[i].meaning, noun))
      return false;
  return true;
}

// Whether a word is in a meaning only as a piece of a hyphenated word
// ("unit" of "per-unit resistance", "line" of "line-to-line voltage").
bool only_in_compounds(std::string_view meaning, const std::string& word) {
  bool piece = false;
  for (const AskToken& t : tokens_of_text(meaning)) {
    if (t.kind != TokenKind::Word) continue;
    // One standalone use of the word outweighs any compound: "unit" in "per-unit resistance of the
    // unit" gives false. A word absent from the meaning gives false as well.
    if (normalize_word(t.text) == word) return false;
    if (t.text.find('-') == std::string::npos) continue;
    for (std::string_view p : word_pieces({t}))
      piece = piece || normalize_word(p) == word;
  }
  return piece;
}

bool is_capability_word(const ReadingWork& work, const std::string& w, bool synonyms) {
  const ProcedureWords& words = work.words;
  const std::string stem = word_stem(w);
  for (const InputWords& input : words.inputs)
    if (input.naming.contains(w) || input.naming_stems.contains(stem) || input.words.contains(w) ||
        input.counted == w)
      return true;
  if (words.own.contains(w) || words.result_vocabulary.contains(w) || words.result_stems.contains(stem) ||
      words.input_vocabulary.contains(w) || words.symbols.contains(w))
    return true;
  if (std::any_of(words.things.begin(), words.things.end(), [&](const NumberedThing& t) { return t.word == w; }))
    return true;
  if (!synonyms) return false;
  const std::vector<std::string>& means = synonym_words(w);
  // Synonyms are followed one step only: the inner call passes false, so words that are synonyms
  // of each other cannot recurse without end.
  return std::any_of(means.begin(), means.end(), [&](const std::string& m) { return is_capability_word(work, m, false); });
}

}  // namespace qv
