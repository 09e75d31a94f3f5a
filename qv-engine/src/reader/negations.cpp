// Words that say an input is zero: "neglecting load damping", "ignoring the
// fault resistance", "no wind (0 m/s)"; and a word that says a fault has no
// impedance ("bolted"), against a fault impedance stated otherwise. The words after such a word name
// one input; where the capability takes that input as zero unless told
// otherwise, where it is a loss left out, or where the question states it
// as zero, the word is read and the input holds zero. Anything else leaves the word unread, and the reading
// says the word changes the meaning.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "base/text_case.h"
#include "reader/lexicon.h"
#include "reader/list_words.h"
#include "reader/reading_steps.h"
#include "reader/recogniser_words.h"
#include "reader/words.h"

namespace qv {

namespace {

// How many words after a zero word may name the input ("neglecting the
// load damping of the system" stops at "of": a stop word ends nothing, but
// four content words are more than any input's name).
constexpr std::size_t kMaxNamingWords = 3;

bool is_zero_value(const InputValue& value) {
  if (const double* d = std::get_if<double>(&value)) return *d == 0.0;
  if (const std::int64_t* i = std::get_if<std::int64_t>(&value)) return *i == 0;
  if (const std::string* text = std::get_if<std::string>(&value))
    if (auto q = split_quantity_view(*text, "")) return q->first == 0.0;
  return false;
}

// The content words right after position k, up to a number, a sign or a
// bracket, or kMaxNamingWords of them.
std::vector<std::string> naming_words_after(const std::vector<AskToken>& tokens, std::size_t k) {
  std::vector<std::string> words;
  for (std::size_t j = k + 1; j < tokens.size() && words.size() < kMaxNamingWords; ++j) {
    const AskToken& t = tokens[j];
    if (t.kind != TokenKind::Word) break;
    if (is_stop_word(t.text)) {
      if (words.empty()) continue;  // "neglecting the damping"
      break;
    }
    words.push_back(normalize_word(t.text));
  }
  return words;
}

// Whether a word left out makes an optional input zero though its default
// is not: its meaning says "default ..." and is of a thing that is nothing
// when left out ("no shading at all" of a shading loss of 3% by default; a
// pressure or an efficiency left out is no zero).
bool zero_when_left_out(const InputDecl& input, const InputWords& words) {
  static const std::regex kDefault(R"(default:? \S)");
  static const LexiconWords& nothing = role_words("nothing_left_out");
  return !input.required && nothing.contains(words.head_noun) && std::regex_search(input.meaning, kDefault);
}

// The inputs whose words hold every naming word.
std::vector<std::size_t> named_inputs(const ProcedureWords& words, const std::vector<std::string>& naming) {
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < words.inputs.size(); ++i) {
    const WordSet& own = words.inputs[i].words;
    if (std::all_of(naming.begin(), naming.end(), [&](const std::string& w) { return own.contains(w); }))
      found.push_back(i);
  }
  return found;
}

// The content words right before position k that name what a word after
// them says is left out ("resistance negligible", "Ra neglected"), in
// their order, up to a token that is no word or kMaxNamingWords of them.
std::vector<std::string> naming_words_before(const std::vector<AskToken>& tokens, std::size_t k) {
  std::vector<std::string> words;
  for (std::size_t j = k; j-- > 0 && words.size() < kMaxNamingWords;) {
    const AskToken& t = tokens[j];
    if (t.kind != TokenKind::Word) break;
    if (is_stop_word(t.text)) {
      if (words.empty()) continue;  // "the resistance is negligible"
      break;
    }
    words.insert(words.begin(), normalize_word(t.text));
  }
  return words;
}

// Whether the word at k says that what it names is small enough to leave
// out ("negligible resistance", "resistance neglected"): then a required
// input it names alone is zero, as the question states. An instruction to
// leave a thing out ("neglecting air density") gives a required input no
// value.
bool says_neglected(const std::vector<AskToken>& tokens, std::size_t k) {
  static const LexiconWords& neglect = role_words("neglected");
  return neglect.contains(normalize_word(tokens[k].text));
}

}  // namespace

namespace {

// The zero the word at k says of an input, in the input's unit.
void propose_zero(ReadingWork& work, const InputDecl& input, std::size_t k) {
  if (input.unit.empty())
    propose(work, input.symbol, 0.0, Proposer::ZeroWord, k, k + 1);
  else
    propose(work, input.symbol, "0 " + input.unit, Proposer::ZeroWord, k, k + 1);
}

// The inputs a word that says how a fault is made ("bolted", the lexicon's
// role "no_fault_impedance") holds at zero: those whose meaning opens with
// one of the row's "names" ("fault resistance (pu, default 0)").
std::vector<std::size_t> no_impedance_inputs(const ProcedureRecord& procedure) {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const JsonValue& row : reader_lexicon().section("word_roles"))
      if (row_text(row, "role") == "no_fault_impedance")
        for (std::string_view name : row_texts(row, "names")) out.emplace_back(name);
    return out;
  }();
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < procedure.inputs.size(); ++i) {
    const std::string meaning = to_lower_case(procedure.inputs[i].meaning);
    if (std::any_of(names.begin(), names.end(), [&](const std::string& n) { return meaning.starts_with(n); }))
      out.push_back(i);
  }
  return out;
}

// A fault said to have no impedance ("a bolted fault") whose impedance is
// stated other than zero ("fault resistance 0.05 pu"): the word proposes the
// zero it says beside the stated value, and the two are given twice.
void read_no_impedance_words(ReadingWork& work) {
  static const LexiconWords& words = role_words("no_fault_impedance");
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word || !words.contains(normalize_word(tokens[k].text))) continue;
    for (std::size_t i : no_impedance_inputs(work.procedure)) {
      const InputDecl& input = work.procedure.inputs[i];
      const InputValue* stated = proposed_value(work, input.symbol);
      if (!stated || is_zero_value(*stated)) continue;
      propose_zero(work, input, k);
    }
  }
}

// Whether the words after a zero word are a name of a fault's own
// impedance ("neglecting fault impedance", "no fault impedance") and every
// input that name holds ("fault resistance", "fault reactance") is zero:
// left unsaid where it is zero by default, or stated so. The word is read
// and each such input left unsaid holds zero; a fault impedance stated
// other than zero leaves the word unread.
bool read_no_fault_impedance(ReadingWork& work, std::size_t k, const std::vector<std::string>& naming) {
  static const std::vector<std::vector<std::string>> names = [] {
    std::vector<std::vector<std::string>> out;
    for (const JsonValue& row : reader_lexicon().section("word_roles"))
      if (row_text(row, "role") == "no_fault_impedance")
        for (std::string_view name : row_texts(row, "names")) {
          std::vector<std::string> words;
          for (const AskToken& t : tokenize(std::string(name))) words.push_back(normalize_word(t.text));
          out.push_back(std::move(words));
        }
    return out;
  }();
  if (std::none_of(names.begin(), names.end(), [&](const std::vector<std::string>& name) { return name == naming; }))
    return false;
  const std::vector<std::size_t> inputs = no_impedance_inputs(work.procedure);
  if (inputs.empty()) return false;
  for (std::size_t i : inputs) {
    const InputDecl& input = work.procedure.inputs[i];
    const InputValue* stated = proposed_value(work, input.symbol);
    if (stated ? !is_zero_value(*stated) : !zero_by_default(input)) return false;
  }
  for (std::size_t i : inputs) {
    const InputDecl& input = work.procedure.inputs[i];
    if (!proposed(work, input.symbol)) propose_zero(work, input, k);
  }
  work.reading.words_read.push_back(k);
  work.used[k] = true;
  return true;
}

}  // namespace

void read_zero_words(ReadingWork& work) {
  read_no_impedance_words(work);
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word || !is_zero_word(tokens[k].text)) continue;
    std::vector<std::string> naming = naming_words_after(tokens, k);
    // "resistance negligible": the words before the word name the input
    // where no words follow it.
    if (says_neglected(tokens, k) && naming.empty()) naming = naming_words_before(tokens, k);
    if (naming.empty()) continue;
    if (read_no_fault_impedance(work, k, naming)) continue;
    // Of several inputs the words name ("wind" of the wind speed and of
    // the wind coefficient), the one stated as zero is meant; else one alone.
    const std::vector<std::size_t> named = named_inputs(work.words, naming);
    auto stated_zero = [&](std::size_t i) {
      const InputValue* value = proposed_value(work, work.procedure.inputs[i].symbol);
      return value && is_zero_value(*value);
    };
    const auto zero = std::find_if(named.begin(), named.end(), stated_zero);
    if (zero == named.end()) {
      if (named.size() != 1) continue;
      const InputDecl& input = work.procedure.inputs[named[0]];
      const bool stated_neglected = says_neglected(tokens, k) && input.required && is_number_input(input);
      if (proposed(work, input.symbol) ||
          !(zero_by_default(input) || zero_when_left_out(input, work.words.inputs[named[0]]) || stated_neglected) ||
          is_choice_input(input) || is_list_input(input))
        continue;
      propose_zero(work, input, k);
    }
    work.reading.words_read.push_back(k);
    work.used[k] = true;
  }
}

namespace {

// Most content words after a word that changes the meaning that may restate
// the capability's record ("no daylight saving time", "clockwise from true
// north").
constexpr std::size_t kMostRestatingWords = 4;
// A word that stands for any word saying a thing is left out: "ignoring
// refraction" restates "no refraction".
constexpr std::string_view kLeftOut = "\x01";

// The content words of a text, normalised, a word that says a thing is left
// out written kLeftOut; from `first` on, up to `end` or the first token that
// is no word, at most `most` of them.
std::vector<std::string> content_words(const std::vector<AskToken>& tokens, std::size_t first, std::size_t most,
                                       std::vector<std::size_t>* at = nullptr) {
  std::vector<std::string> out;
  for (std::size_t k = first; k < tokens.size() && out.size() < most && tokens[k].kind == TokenKind::Word; ++k) {
    const std::string w = normalize_word(tokens[k].text);
    if (is_zero_word(w)) {
      out.emplace_back(kLeftOut);
    } else if (is_stop_word(w)) {
      continue;
    } else if (const std::vector<std::string>& means = synonym_words(w); !means.empty()) {
      // "no DST" says "no daylight saving".
      out.insert(out.end(), means.begin(), means.end());
      if (at) at->insert(at->end(), means.size() - 1, k);
    } else if (const JsonValue* point = recognise::compass_point_of(tokens[k].raw, to_lower_case(tokens[k].raw));
               point && tokens[k].raw != to_lower_case(tokens[k].raw)) {
      // A compass point written by its letters ("clockwise from N") is the
      // point its first form names.
      out.push_back(normalize_word(to_lower_case(row_texts(*point, "forms").front())));
    } else {
      out.push_back(w);
    }
    if (at) at->push_back(k);
  }
  return out;
}

// The texts of the capability's record a question may restate: its
// assumptions ("clock time in local standard time (no daylight saving)",
// "geometric sunrise (no refraction)"), and, for a word that leaves nothing
// out, its inputs' and results' meanings ("solar azimuth in degrees
// clockwise from north"); what an input's meaning says is left out names a
// value the question must give.
std::vector<std::vector<std::string>> record_words(const ProcedureRecord& procedure, bool left_out) {
  std::vector<std::vector<std::string>> out;
  const auto add = [&](const std::string& text) {
    const std::vector<AskToken> tokens = tokenize(text);
    for (std::size_t k = 0; k < tokens.size(); ++k) {
      std::vector<std::string> words = content_words(tokens, k, tokens.size());
      if (!words.empty()) out.push_back(std::move(words));
      while (k < tokens.size() && tokens[k].kind == TokenKind::Word) ++k;
    }
  };
  for (const std::string& a : procedure.assumptions) add(a);
  if (left_out) return out;
  for (const InputDecl& d : procedure.inputs) add(d.meaning);
  for (const OutputDecl& d : procedure.outputs) add(d.meaning);
  return out;
}

// How many words of `said` from its start stand together in one of the
// record's runs of words.
std::size_t restated_length(const std::vector<std::string>& said, const std::vector<std::vector<std::string>>& record) {
  std::size_t best = 0;
  for (const std::vector<std::string>& run : record)
    for (std::size_t i = 0; i < run.size(); ++i) {
      std::size_t n = 0;
      while (n < said.size() && i + n < run.size() && run[i + n] == said[n]) ++n;
      best = std::max(best, n);
    }
  return best;
}

// How many words of `said`, which opens with a word that leaves a thing out,
// restate a run of the record that leaves out a kind of that thing: the
// words after the first stand in the run in their order, words of the run
// between them, and the last is the run's last, its head ("no losses" of
// "no coulombic losses"). None names an input of the capability: what is
// said left out is then no kind the record leaves out.
std::size_t restated_with_gaps(const ProcedureWords& words, const std::vector<std::string>& said,
                               const std::vector<std::vector<std::string>>& record) {
  for (std::size_t n = said.size(); n >= 2; --n) {
    if (std::any_of(said.begin() + 1, said.begin() + static_cast<std::ptrdiff_t>(n),
                    [&](const std::string& w) { return w == kLeftOut || !named_inputs(words, {w}).empty(); }))
      continue;
    for (const std::vector<std::string>& run : record)
      for (std::size_t i = 0; i < run.size(); ++i) {
        if (run[i] != said[0]) continue;
        std::size_t j = i + 1;
        std::size_t m = 1;
        for (; j < run.size() && m < n; ++j)
          if (run[j] == said[m]) ++m;
        if (m == n && j == run.size()) return n;
      }
  }
  return 0;
}

// How many words of `said`, which opens with a word that leaves a thing out,
// restate a run of the record that names the thing first and says it is left
// out last ("ignoring shunt admittance" of "shunt admittance neglected"): the
// words after the first are the run's words just before its closing word.
std::size_t restated_before_left_out(const std::vector<std::string>& said,
                                     const std::vector<std::vector<std::string>>& record) {
  for (std::size_t n = said.size(); n >= 2; --n)
    for (const std::vector<std::string>& run : record) {
      if (run.size() < n || run.back() != kLeftOut) continue;
      if (std::equal(said.begin() + 1, said.begin() + static_cast<std::ptrdiff_t>(n),
                     run.end() - static_cast<std::ptrdiff_t>(n)))
        return n;
    }
  return 0;
}

// Whether the record says in one run that the line's shunt admittance is
// left out ("shunt admittance neglected").
bool record_leaves_out_shunt_admittance(const std::vector<std::vector<std::string>>& record) {
  static const std::vector<std::string>& admittance = role_forms("shunt_admittance");
  const std::size_t n = admittance.size();
  for (const std::vector<std::string>& run : record)
    for (std::size_t i = 0; i + n < run.size(); ++i)
      if (std::equal(admittance.begin(), admittance.end(), run.begin() + static_cast<std::ptrdiff_t>(i)) &&
          run.back() == kLeftOut)
        return true;
  return false;
}

// A line's charging and capacitance are its shunt admittance: where the
// record leaves that admittance out, the words that name them after a word
// that leaves a thing out ("ignore charging", "no shunt charging", "neglect
// the line capacitance") are read as "shunt admittance". A battery's
// charging is no such thing, so the words stand for it on no other record.
void said_as_shunt_admittance(std::vector<std::string>& said, std::vector<std::size_t>& at) {
  static const LexiconWords& charging = role_words("line_shunt_charging");
  static const LexiconWords& thing = role_words("line_charging_of");
  static const std::vector<std::string>& admittance = role_forms("shunt_admittance");
  for (std::size_t i = 1; i < said.size(); ++i) {
    if (!charging.contains(said[i])) continue;
    std::size_t first = i;
    while (first > 1 && thing.contains(said[first - 1])) --first;
    said.erase(said.begin() + static_cast<std::ptrdiff_t>(first), said.begin() + static_cast<std::ptrdiff_t>(i + 1));
    said.insert(said.begin() + static_cast<std::ptrdiff_t>(first), admittance.begin(), admittance.end());
    // The words read as the admittance are the ones it was said by.
    std::vector<std::size_t> by(at.begin() + static_cast<std::ptrdiff_t>(first),
                                at.begin() + static_cast<std::ptrdiff_t>(i + 1));
    at.erase(at.begin() + static_cast<std::ptrdiff_t>(first), at.begin() + static_cast<std::ptrdiff_t>(i + 1));
    // The admittance's first word is said by the first word read, the rest by the last.
    std::vector<std::size_t> said_by(admittance.size(), by.back());
    said_by.front() = by.front();
    at.insert(at.begin() + static_cast<std::ptrdiff_t>(first), said_by.begin(), said_by.end());
    for (std::size_t b = 1; b + 1 < by.size(); ++b) at.push_back(by[b]);
    return;
  }
}

}  // namespace

void read_restated_conventions(ReadingWork& work) {
  static const LexiconWords& meaning = role_words("changes_meaning");
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word || work.used[k] || !meaning.contains(normalize_word(tokens[k].text)) ||
        std::find(work.reading.words_read.begin(), work.reading.words_read.end(), k) != work.reading.words_read.end())
      continue;
    std::vector<std::size_t> at;
    std::vector<std::string> said = content_words(tokens, k, kMostRestatingWords + 1, &at);
    // A meaning word that is a stop word ("not") opens no words of its own.
    if (said.size() < 2 || at.front() != k) continue;
    const bool left_out = said.front() == kLeftOut;
    const std::vector<std::vector<std::string>> record = record_words(work.procedure, left_out);
    if (left_out && record_leaves_out_shunt_admittance(record)) said_as_shunt_admittance(said, at);
    // What is said left out names no input: "no wind" is a value.
    if (left_out && !named_inputs(work.words, {said[1]}).empty()) continue;
    std::size_t n = restated_length(said, record);
    if (n < 2 && left_out) n = restated_with_gaps(work.words, said, record);
    if (n < 2 && left_out) n = restated_before_left_out(said, record);
    if (n < 2) continue;
    // Words read as one of the record's ("line charging" as its shunt
    // admittance) stand past the n said words.
    for (std::size_t i = n; i < at.size() && n == said.size(); ++i) {
      work.reading.words_read.push_back(at[i]);
      work.used[at[i]] = true;
    }
    for (std::size_t i = 0; i < n; ++i) {
      work.reading.words_read.push_back(at[i]);
      work.used[at[i]] = true;
    }
  }
}

// A word that keeps the defaults but for the inputs it names ("all
// losses at their defaults except soiling 5 %"): read where its sentence
// asks for the defaults before it, and every input a word after it names
// alone, to the sentence's end, has a value proposed (stated, or zero by a
// zero word). An input named there without a value ("defaults except
// soiling") is one the defaults are not meant for, which no value tells:
// the word stays unread.
void read_defaults_except(ReadingWork& work) {
  static const LexiconWords& except = role_words("defaults_except");
  static const LexiconWords& defaults = role_words("default_meant");
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word || work.used[k] || !except.contains(tokens[k].text)) continue;
    bool asks_defaults = false;
    for (std::size_t j = k; j-- > 0 && !list_reading::is_sentence_end(tokens[j]);)
      asks_defaults = asks_defaults || (tokens[j].kind == TokenKind::Word && defaults.contains(tokens[j].text));
    if (!asks_defaults) continue;
    bool named = false;
    bool each_given = true;
    for (std::size_t j = k + 1; j < tokens.size() && !list_reading::is_sentence_end(tokens[j]) && each_given; ++j) {
      if (tokens[j].kind != TokenKind::Word) continue;
      const std::vector<std::size_t> inputs = named_inputs(work.words, {normalize_word(tokens[j].text)});
      if (inputs.size() != 1) continue;
      named = true;
      each_given = proposed(work, work.procedure.inputs[inputs[0]].symbol);
    }
    if (!named || !each_given) continue;
    work.reading.words_read.push_back(k);
    work.used[k] = true;
  }
}

}  // namespace qv
