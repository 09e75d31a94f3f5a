// How the asked words name an output (output_naming.h): the words of the
// asked head an output must hold, whether it holds them whole, and the
// words that name its quantity.
#include "reader/output_naming.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "base/text_case.h"
#include "base/utf8.h"
#include "model/units.h"
#include "reader/asked_output.h"
#include "reader/lexicon.h"
#include "reader/list_words.h"
#include "reader/method_names.h"
#include "reader/reading_helpers.h"
#include "reader/tied_outputs.h"

namespace qv {

// The most words whose words_said_by are kept per thread: past it the kept
// ones are dropped and found again, so a long-lived thread stays bounded.
constexpr std::size_t kMaxKeptSaidWords = 4096;

namespace {

// Whether the words hold w or a form of it ("consumption" of "consumed"):
// stems holds the stem of each of the words, stem is w's.
bool holds_form(const WordSet& terms, const WordSet& stems, const std::string& w, const std::string& stem) {
  return terms.contains(w) || stems.contains(stem);
}

}  // namespace

// The same, w's stem taken here.
bool holds_form(const WordSet& terms, const WordSet& stems, const std::string& w) {
  return terms.contains(w) || stems.contains(word_stem(w));
}

// Whether the output's words hold the asked word: itself or a form of it,
// every piece of a hyphenated one, or every word its synonym gives it.
bool holds(const WordSet& terms, const WordSet& stems, const AskedWord& a) {
  if (holds_form(terms, stems, a.word, a.stem)) return true;
  bool every_piece = !a.pieces.empty();
  for (std::size_t k = 0; k < a.pieces.size() && every_piece; ++k)
    every_piece = holds_form(terms, stems, a.pieces[k], a.piece_stems[k]);
  if (every_piece) return true;
  return !a.means->empty() &&
         std::all_of(a.means->begin(), a.means->end(), [&](const std::string& m) { return terms.contains(m); });
}

// The words of the asked head an output must hold to be the one asked:
// neither stop words nor generic nouns, nor a method's noun, which says how
// the result is computed ("the Klucher model POA irradiance"). Two words
// that an output writes as one are that word ("the sun rise" of the
// sunrise).
std::vector<AskedWord> asked_word_list(const ProcedureWords& words, const std::vector<std::string>& head) {
  const auto written_as_one = [&](const std::string& joined) {
    return std::any_of(words.outputs.begin(), words.outputs.end(),
                       [&](const OutputWords& o) { return o.terms.contains(joined); });
  };
  std::vector<AskedWord> out;
  for (std::size_t i = 0; i < head.size(); ++i) {
    std::string w = normalize_word(head[i]);
    if (i + 1 < head.size())
      if (std::string joined = normalize_word(head[i] + head[i + 1]); written_as_one(joined)) {
        w = std::move(joined);
        ++i;
      }
    if (passed_over(w) || says_a_result(head, w) || is_method_noun(w)) continue;
    AskedWord a{w, word_stem(w), {}, {}, &synonym_words(w), std::nullopt, std::nullopt};
    if (w.find('-') != std::string::npos)
      for (const std::string& piece : cut_pieces(w, '-'))
        if (std::string n = normalize_word(piece); !passed_over(n)) {
          a.piece_stems.push_back(word_stem(n));
          a.pieces.push_back(std::move(n));
        }
    out.push_back(std::move(a));
  }
  return out;
}

// Whether an output of the capability holds the asked word, which then
// says which of its results is asked. A per-unit mark names one only where
// the quantity's name says it ("per-unit impedance"), not where a remark
// says the unit ("|I_a| (pu)").
bool names_some_output(const ProcedureWords& words, const AskedWord& a) {
  const bool per_unit = list_reading::list_words().per_unit.contains(a.word);
  return std::any_of(words.outputs.begin(), words.outputs.end(), [&](const OutputWords& o) {
    return per_unit ? holds(o.main_terms, o.main_term_stems, a) : holds(o.terms, o.term_stems, a);
  });
}

namespace {

// Whether the asked word is one the capability's name says of all its
// results, none of which it names: "isothermal" of "Minimum (isothermal)
// work to compress hydrogen" is said of the ideal-gas work as well; the
// "sunrise" of "Sunrise and sunset" names a result of its own.
// With pieces_too, a hyphenated word the name writes apart is said by it
// ("real-gas" of "(real gas)").
// A word engineers write for the name's ("h2" of "hydrogen") is said by
// it as that word is.
bool says_of_all_results(const ProcedureWords& words, const AskedWord& a, bool pieces_too) {
  const bool by_synonym = !a.means->empty() && std::all_of(a.means->begin(), a.means->end(), [&](const std::string& m) {
    return words.name_and_topic.contains(m);
  });
  const bool said = words.name_and_topic.contains(a.word) || by_synonym ||
                    (pieces_too && !a.pieces.empty() &&
                     std::all_of(a.pieces.begin(), a.pieces.end(),
                                 [&](const std::string& piece) { return words.name_and_topic.contains(piece); }));
  if (!said) return false;
  return std::none_of(words.outputs.begin(), words.outputs.end(), [&](const OutputWords& o) {
    if (o.head.empty()) return false;
    const std::string stem = word_stem(normalize_word(o.head.back()));
    return stem == a.stem || (by_synonym && std::any_of(a.means->begin(), a.means->end(), [&](const std::string& m) {
                                return word_stem(m) == stem;
                              }));
  });
}

}  // namespace

namespace {

// The sides of the contrary rows a word stands on, by the word: (row,
// side) pairs in the rows' order, each once. Asked of every output for
// every asked word, a word is looked up once rather than compared with
// every form of every row.
using ContrarySides = std::unordered_map<std::string, std::vector<std::pair<std::size_t, std::size_t>>>;

ContrarySides contrary_sides(const std::vector<ContraryRow>& rows) {
  ContrarySides out;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t i = 0; i < rows[r].size(); ++i)
      for (const std::string& w : rows[r][i]) {
        std::vector<std::pair<std::size_t, std::size_t>>& sides = out[w];
        if (std::find(sides.begin(), sides.end(), std::pair{r, i}) == sides.end()) sides.emplace_back(r, i);
      }
  return out;
}

// The sides of the lexicon's row sets, made once; none for other rows.
const ContrarySides* sides_of(const std::vector<ContraryRow>& rows) {
  static const std::array<std::pair<const std::vector<ContraryRow>*, ContrarySides>, 3> kKnown{{
      {&contrary_words(), contrary_sides(contrary_words())},
      {&contrary_words_named_before(), contrary_sides(contrary_words_named_before())},
      {&contrary_words_naming_no_thing(), contrary_sides(contrary_words_naming_no_thing())},
  }};
  for (const auto& [known, sides] : kKnown)
    if (known == &rows) return &sides;
  return nullptr;
}

// words_said_by of a word, asked of every output for every asked word of
// every reading: kept per thread by the word.
const std::vector<std::string>& kept_words_said_by(const std::string& word) {
  thread_local std::unordered_map<std::string, std::vector<std::string>> kept;
  if (const auto it = kept.find(word); it != kept.end()) return it->second;
  if (kept.size() >= kMaxKeptSaidWords) kept.clear();
  return kept.emplace(word, words_said_by(word)).first->second;
}

}  // namespace

bool says_contrary(const OutputWords& out, const std::string& word, const std::vector<ContraryRow>& rows) {
  const WordSet& said = out.meaning_says;
  if (said.contains(word)) return false;
  const auto says = [&](const std::string& w) { return said.contains(w); };
  // A word on the asked word's side ("peak" of "maximum") is no contrary;
  // pieces that are on no side ("end" of "sending-end") say nothing.
  bool contrary = false;
  const auto on_side = [&](const ContraryRow& row, std::size_t i) {
    if (std::any_of(row[i].begin(), row[i].end(), says)) return false;
    for (std::size_t j = 0; j < row.size(); ++j)
      contrary = contrary || (j != i && std::any_of(row[j].begin(), row[j].end(), says));
    return true;
  };
  const ContrarySides* sides = sides_of(rows);
  for (const std::string& w : kept_words_said_by(word)) {
    if (sides) {
      const auto at = sides->find(w);
      if (at == sides->end()) continue;
      for (const auto& [r, i] : at->second)
        if (!on_side(rows[r], i)) return false;
      continue;
    }
    for (const ContraryRow& row : rows)
      for (std::size_t i = 0; i < row.size(); ++i)
        if (std::find(row[i].begin(), row[i].end(), w) != row[i].end() && !on_side(row, i)) return false;
  }
  return contrary;
}

// Whether output o holds every asked word that names some output, itself
// or as the same quantity in another unit: "the sunrise hour angle" is no
// sunset hour angle, "the per-unit impedance" no per-unit reactance,
// whatever else the two share.
bool matched_whole(const ProcedureWords& words, std::size_t o, const std::vector<AskedWord>& asked) {
  // The outputs of o's quantity, found once for all the asked words, where
  // one asked word first needs them (no asked word says a contrary of o).
  std::vector<std::size_t> alike;
  bool alike_found = false;
  const auto held = [&](const AskedWord& a) {
    if (!alike_found) {
      for (std::size_t k = 0; k < words.outputs.size(); ++k)
        if (k == o || same_quantity(words, k, o)) alike.push_back(k);
      alike_found = true;
    }
    return std::any_of(alike.begin(), alike.end(), [&](std::size_t k) {
      return holds(words.outputs[k].terms, words.outputs[k].term_stems, a);
    });
  };
  return std::all_of(asked.begin(), asked.end(), [&](const AskedWord& a) {
    // A word of the capability's name that names a thing names that
    // thing there ("line" of a line's parameters), no quantity of it.
    const std::vector<ContraryRow>& rows =
        words.name_and_topic.contains(a.word) ? contrary_words_naming_no_thing() : contrary_words();
    if (says_contrary(words.outputs[o], a.word, rows)) return false;
    if (held(a)) return true;
    if (!a.tells_apart)
      a.tells_apart = std::any_of(words.outputs.begin(), words.outputs.end(),
                                  [&](const OutputWords& other) { return says_contrary(other, a.word, rows); });
    // A word whose contrary an output says must be held where the name
    // says it of none; any other need not be where no output holds it.
    if (!a.names_none)
      a.names_none = *a.tells_apart ? says_of_all_results(words, a, true)
                                    : says_of_all_results(words, a, false) || !names_some_output(words, a);
    return *a.names_none;
  });
}

namespace {

// The opening head of output o's meaning, normalised, without a symbol of
// a formula after its noun ("limit" of "steady-state limit V1") nor a
// participle ("power" of "power extracted"), which says what is done with
// the quantity; the operation that makes it is no name of it either ("GMD
// divided by ...": "the divided" asks for nothing).
std::vector<std::string> naming_head(const ProcedureRecord& procedure, const ProcedureWords& words, std::size_t o) {
  std::vector<std::string> head;
  for (const std::string& w : words.outputs[o].head) head.push_back(normalize_word(w));
  // A symbol after the noun is a formula's ("limit V1"); an output's symbol
  // that is a word of its own is the noun ("conversion efficiency", "system
  // incremental cost").
  const auto own_word = [&](const std::string& w) {
    return std::any_of(procedure.outputs.begin(), procedure.outputs.end(), [&](const OutputDecl& d) {
      return d.symbol == w && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    });
  };
  while (head.size() > 1 && words.symbols.contains(head.back()) && !own_word(head.back())) head.pop_back();
  const auto participle = [](const std::string& w) { return w.size() > 4 && w.ends_with("ed") && !w.ends_with("eed"); };
  while (head.size() > 1 && participle(head.back())) head.pop_back();
  // What is left of "GMD divided by" is another result's symbol.
  if (head.size() == 1 && words.symbols.contains(head[0]) && !own_word(head[0])) head.clear();
  return head;
}


// The words that name output o's quantity: the noun its naming head ends
// with, never a value a flag takes ("true"); before an aspect word, the
// noun before it where no qualifier says which one it is ("bus voltage
// magnitudes": "the voltage"; "characteristic impedance magnitude": not
// "the impedance", the line's own impedance is stated) or the
// capability's name says the noun ("per-unit impedance magnitude" of
// "Base impedance and per-unit impedance": "the impedance", "the
// magnitude"); the noun of its kind when no input is of that kind ("power"
// of a turbine's output, not "time" beside a time read); its symbol whole,
// the symbol's first piece before a unit ("eot" of eot_s) and the
// combination its symbol opens with ("ratio" of ratio_to_mean). The other
// words of its head say which one ("absolute" air mass, "earth" current):
// asked alone they name it in part.
WordSet quantity_words(const ProcedureRecord& procedure, const ProcedureWords& words, std::size_t o) {
  const OutputDecl& output = procedure.outputs[o];
  WordSet out;
  const std::vector<std::string> head = naming_head(procedure, words, o);
  if (head.size() > 1 && is_aspect_word(head.back())) {
    const std::string& noun = head[head.size() - 2];
    const bool the_capability_s = words.name_and_topic.contains(noun);
    // Where no other result says the noun at all and the qualifier before
    // it is the thing the result lists its values over ("bus voltage
    // magnitudes during the fault (pu), buses 1..n"), the qualifier says
    // which of its values, not which quantity: "the voltage at bus 1" of a
    // fault study. A qualifier of another sort ("characteristic impedance")
    // still says which.
    const std::string meaning = to_lower_case(output.meaning);
    const auto listed_over = [&](const std::string& thing) {
      return meaning.find(thing + "es 1..") != std::string::npos || meaning.find(thing + "s 1..") != std::string::npos;
    };
    const bool alone_of_results =
        std::all_of(head.begin(), head.end() - 2, listed_over) &&
        std::none_of(words.outputs.begin(), words.outputs.end(), [&](const OutputWords& other) {
          return &other != &words.outputs[o] && other.meaning_words.contains(noun);
        });
    if (head.size() == 2 || the_capability_s || alone_of_results) out.insert(noun);
    if (the_capability_s) out.insert(head.back());
  } else if (!head.empty() && std::find(kTruthWords.begin(), kTruthWords.end(), head.back()) == kTruthWords.end()) {
    out.insert(head.back());
  }
  if (output.kind != "number" && std::none_of(procedure.inputs.begin(), procedure.inputs.end(),
                                              [&](const InputDecl& i) { return i.kind == output.kind; }))
    out.insert(normalize_word(output.kind.substr(output.kind.rfind('_') + 1)));
  const std::string symbol = to_lower_case(output.symbol);
  out.insert(normalize_word(symbol));
  const std::vector<std::string> pieces = cut_pieces(symbol, '_');
  if (pieces.size() == 2 && utf8::length(pieces[0]) >= 3 && parse_unit(output.symbol.substr(pieces[0].size() + 1)).ok())
    out.insert(normalize_word(pieces[0]));
  // A symbol that opens with the combination it is ("ratio_to_mean").
  if (pieces.size() > 1 && is_operator_word(pieces[0])) out.insert(pieces[0]);
  return out;
}

}  // namespace

// Words after a quantity's noun that say what is told of it, not which
// quantity it is (the lexicon's "aspect_word": "impedance magnitude",
// "slack real power injection"). Alone they name no quantity.
bool is_aspect_word(const std::string& w) {
  static const LexiconWords& aspects = role_words("aspect_word");
  return aspects.contains(w);
}

// Whether one of the words names output o's quantity (quantity_words),
// itself, in a form of it, or by a synonym that gives it; or, of the
// primary, the noun the capability's name opens with ("the load" of "Load
// for maximum transformer efficiency"). After "how much" any word of its
// meaning does: "how much hydrogen" asks for its mass, "how many in
// series" for the cells in series.
bool names_quantity(const ProcedureRecord& procedure, const ProcedureWords& words, std::size_t o,
                    const std::vector<std::string>& said, bool how_much) {
  // The noun before an aspect word names it with a word that says which
  // one ("the magnitude of the characteristic impedance").
  const std::vector<std::string> head = naming_head(procedure, words, o);
  if (head.size() > 2 && is_aspect_word(head.back())) {
    const auto said_word = [&](const std::string& w) {
      return std::any_of(said.begin(), said.end(), [&](const std::string& raw) { return normalize_word(raw) == w; });
    };
    if (said_word(head[head.size() - 2]) && std::any_of(head.begin(), head.end() - 2, said_word)) return true;
  }
  WordSet nouns = quantity_words(procedure, words, o);
  if (procedure.outputs[o].symbol == procedure.primary && !words.name_head.empty())
    nouns.insert(normalize_word(words.name_head.back()));
  if (how_much) nouns.insert(words.outputs[o].meaning_words.begin(), words.outputs[o].meaning_words.end());
  WordSet stems;
  for (const std::string& n : nouns) stems.insert(word_stem(n));
  const auto names = [&](const std::string& raw) {
    const std::string w = normalize_word(raw);
    if (holds_form(nouns, stems, w)) return true;
    const std::vector<std::string>& means = synonym_words(w);
    return std::any_of(means.begin(), means.end(), [&](const std::string& m) { return holds_form(nouns, stems, m); });
  };
  // A hyphenated word names it by any of its pieces ("diffuse-fraction").
  return std::any_of(said.begin(), said.end(), [&](const std::string& raw) {
    if (names(raw)) return true;
    const std::vector<std::string> pieces = cut_pieces(raw, '-');
    return pieces.size() > 1 && std::any_of(pieces.begin(), pieces.end(), names);
  });
}

}  // namespace qv
