// What a reading makes of the names of methods and fault types
// (method_reading.h).
#include "reader/method_reading.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "base/text_case.h"
#include "base/utf8.h"
#include "reader/lexicon.h"
#include "reader/list_words.h"
#include "reader/method_names.h"

namespace qv {

// Words that may stand between a model's name and its noun, saying what kind
// of model it is ("the Bird clear-sky model").
constexpr std::size_t kMaxKindWordsAfterName = 3;
// Tokens an aside in brackets between a method's name and its noun may
// span, brackets included: "(Astronomical Almanac)".
constexpr std::size_t kMaxAsideTokens = 8;

namespace {

bool capability_has_piece(const ReaderIndex& index, std::string_view key, const std::string& piece) {
  for (const IndexedCapability& c : index.capabilities)
    if (c.key == key)
      return std::any_of(c.word_groups.begin(), c.word_groups.end(),
                         [&](const WordGroup& g) { return g.words.contains(normalize_word(piece)); });
  return false;
}

// Whether the capability's own words hold every piece of the name: a
// method it uses inside ("delta and E by Spencer") is no other's.
bool capability_says(const ReaderIndex& index, std::string_view key, const std::string& name) {
  const std::vector<std::string> pieces = cut_pieces(name, ' ');
  return std::all_of(pieces.begin(), pieces.end(),
                     [&](const std::string& p) { return capability_has_piece(index, key, p); });
}

std::string capability_name(const ModelData& model, std::string_view key) {
  const ProcedureRecord* p = find_record(model.procedures, key);
  return p ? p->name : std::string(key);
}

// What a capability offers to be computed by: its method choices, else the
// names of the methods that are its own, else its name.
std::string offered_methods(const ReadingWork& work) {
  std::vector<std::string> offered;
  for (const NamedKind& row : method_rows())
    if (row.capability == work.procedure.key && !row.input.empty() &&
        std::find(offered.begin(), offered.end(), row.choice) == offered.end())
      offered.push_back(row.choice);
  if (offered.empty())
    for (const NamedKind& row : method_rows())
      if (row.capability == work.procedure.key) offered.push_back(row.name);
  return offered.empty() ? work.procedure.name : join(offered, ", ");
}

// The keys of the procedures of a topic: a row's capability is of the topic
// when it is one of them (found once, not once per row).
std::vector<std::string_view> keys_of_topic(const ModelData& model, std::string_view topic) {
  std::vector<std::string_view> keys;
  for (const ProcedureRecord& p : model.procedures)
    if (p.topic == topic) keys.push_back(p.key);
  return keys;
}

bool holds_key(const std::vector<std::string_view>& keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The methods of the capabilities of this capability's topic that are
// each one method of one quantity ("Module temperature (Faiman)", "Cell
// temperature (NOCT)", ...): the first name of each, in row order; empty
// when the topic has fewer than two such capabilities. A capability whose
// model's name also describes the thing it models ("short line") is told
// from the others by the thing the question describes as well, never by a
// method named alone: it is none of them.
std::vector<std::string> sibling_methods(const ReadingWork& work) {
  std::vector<std::string> keys, names;
  const std::vector<std::string_view> of_topic = keys_of_topic(work.model, work.procedure.topic);
  const auto described = [](const std::string& key) {
    return std::any_of(method_rows().begin(), method_rows().end(),
                       [&](const NamedKind& r) { return r.chosen_only && r.capability == key; });
  };
  for (const NamedKind& row : method_rows()) {
    if (!row.input.empty() || std::find(keys.begin(), keys.end(), row.capability) != keys.end()) continue;
    if (!holds_key(of_topic, row.capability) || described(row.capability)) continue;
    keys.push_back(row.capability);
    names.push_back(row.name);
  }
  if (keys.size() < 2 || std::find(keys.begin(), keys.end(), work.procedure.key) == keys.end()) return {};
  return names;
}

// Shortest name whose misspellings are read: a name of this many letters,
// shorter than misspells reads, is misspelt by one letter dropped or two
// neighbours swapped, its first kept ("erb" and "ebrs" of "erbs", "asc" of
// "asce"); a letter changed or added mostly makes another word.
constexpr std::size_t kShortestMisspeltName = 4;

// Shortest name misspelt by one letter changed ("Spenser" of "Spencer")
// when not written as a name: a shorter one changed mostly makes a common
// English word ("sample" of "simple"), which the model need not know.
constexpr std::size_t kShortestChangedName = 7;

// Whether written is a method's or a fault type's name written wrong. A
// name of kShortestMisspelt letters or more is misspelt as any word is, or
// by one letter after its first changed, from kShortestChangedName letters
// or where the word is written as a name ("Kastem" of "Kasten"): the
// caller passes over a word the model knows ("copper" of "Cooper").
bool misspells_name(std::string_view written, std::string_view name, bool written_as_name) {
  if (utf8::length_lossy(name) >= kShortestMisspelt)
    return misspells(written, name) ||
           ((written_as_name || utf8::length_lossy(name) >= kShortestChangedName) && written.size() == name.size() &&
            written.front() == name.front() && written != name && edit_distance(written, name, 1) == 1);
  if (written.empty() || written.front() != name.front() || written == name) return false;
  for (std::size_t i = 1; i < name.size(); ++i) {
    std::string edited(name);
    if (written.size() + 1 == name.size()) edited.erase(i, 1);
    else if (written.size() == name.size() && i + 1 < name.size()) std::swap(edited[i], edited[i + 1]);
    if (edited == written) return true;
  }
  return false;
}

// Most capabilities whose words may hold a word of a name for a word
// written like it to be that name misspelt: a word more of them hold
// ("temperature", "cell", "power") is the model's common English, and a
// word written like it is that word mistyped.
constexpr std::size_t kMostCapabilitiesOfNameWord = 10;

// The words of the forms of the rows of the capabilities of a topic (every
// row for an empty topic) that name a method or a fault type ("spencer",
// "double"): long enough to have misspellings, no method noun ("model"),
// and held by few capabilities.
std::vector<std::string> naming_words_of(const ReadingWork& work, const std::vector<NamedKind>& rows,
                                         std::string_view topic) {
  std::vector<std::string> words;
  const std::vector<std::string_view> of_topic = topic.empty() ? std::vector<std::string_view>{} : keys_of_topic(work.model, topic);
  for (const NamedKind& row : rows) {
    if (row.ordinary_words || (!topic.empty() && !holds_key(of_topic, row.capability))) continue;
    for (const std::vector<FormWord>& form : row.form_words)
      for (const FormWord& w : form) {
        if (utf8::length_lossy(w.text) < kShortestMisspeltName ||
            std::find(words.begin(), words.end(), w.text) != words.end())
          continue;
        const auto postings = work.index.postings.find(normalize_word(w.text));
        const std::size_t holders = postings == work.index.postings.end() ? 0 : postings->second.size();
        if (holders <= kMostCapabilitiesOfNameWord && !is_method_noun(w.text)) words.push_back(w.text);
      }
  }
  return words;
}

// A word of the question outside the names found that is written like a
// word of the names of the rows of a topic (naming_words_of), and that
// neither the model nor the lexicon knows ("Spencr", "doubl
// line-to-ground"): the question names a method or a fault type the reader
// cannot tell, and that word.
std::optional<std::string> find_misspelt_name(const ReadingWork& work, const std::vector<NamedKind>& rows,
                                              const std::vector<NameMention>& mentions, std::string_view topic) {
  const std::vector<std::string> naming = naming_words_of(work, rows, topic);
  if (naming.empty()) return std::nullopt;
  std::vector<std::string> naming_normal;  // each naming word normalised, once
  std::array<bool, 256> opens_name{};      // the first letters of the naming words
  for (const std::string& name : naming) {
    naming_normal.push_back(normalize_word(name));
    if (!name.empty()) opens_name[static_cast<unsigned char>(name.front())] = true;
  }
  // A piece's word (without_possessive) opens with its first letter that is
  // no apostrophe: a piece no name opens alike is passed over unread.
  const auto may_name = [&](std::string_view piece) {
    const std::size_t letter = piece.find_first_not_of('\'');
    return letter != std::string_view::npos && opens_name[static_cast<unsigned char>(piece[letter])];
  };
  for (std::size_t k = 0; k < work.tokens.size(); ++k) {
    if (work.tokens[k].kind != TokenKind::Word) continue;
    // A name found in a word joined by hyphens takes the pieces that are
    // its own words; another piece of that word is written beside the name
    // as a part of it ("Kasten-Yung" is no Kasten 1966 with a word after
    // it): it is read as any word is.
    const NameMention* in_name = nullptr;
    for (const NameMention& m : mentions)
      if (k >= m.first && k < m.end) in_name = &m;
    const auto own_piece = [&](const std::string& word) {
      for (const std::vector<FormWord>& form : in_name->row->form_words)
        for (const FormWord& w : form)
          if (w.text == word) return true;
      return false;
    };
    const std::string_view text = work.tokens[k].text;
    if (in_name && text.find('-') == std::string_view::npos) continue;
    for (std::size_t from = 0, cut = 0; from <= text.size(); from = cut + 1) {
      cut = std::min(text.find('-', from), text.size());
      const std::string_view piece = text.substr(from, cut - from);  // cut_pieces's, one at a time
      if (piece.empty() || !may_name(piece)) continue;
      const std::string word = without_possessive(piece);
      if (in_name && own_piece(word)) continue;
      // Capitalised within a clause, the word is written as a name.
      const std::string_view raw = work.tokens[k].raw;
      const bool as_name = from == 0 && !raw.empty() && is_ascii_upper(static_cast<unsigned char>(raw.front())) &&
                           k > 0 && !ends_clause(work.tokens[k - 1]);
      // Whether the word is written like a name is asked first: most words
      // are like none (a name is misspelt only with its first letter kept),
      // and whether the model knows a word costs more.
      if (word.empty() || std::none_of(naming.begin(), naming.end(), [&](const std::string& name) {
            return name.front() == word.front() && misspells_name(word, name, as_name);
          }))
        continue;
      // A word the model knows only as the stem of a name ("erb" of
      // "Erbs") is that name written wrong: a name is no plural.
      const auto any_stem_of = [&] {
        const std::string normal = normalize_word(word);
        for (std::size_t i = 0; i < naming.size(); ++i)
          if (naming[i] != word && naming_normal[i] == normal) return true;
        return false;
      };
      if (known_word(work.index, word) && !any_stem_of()) continue;
      return word;
    }
  }
  return std::nullopt;
}

// A name of ordinary words of a row of the topic (every row for an empty
// topic) written wrong as a whole ("distribute parmaeters", "using the
// shrt-line model"): its word that neither the model nor the lexicon
// knows. Its words alone are ordinary English ("long", "parameters"), so a
// word written like one of them is read as a name only inside the name.
std::optional<std::string> find_misspelt_ordinary_name(const ReadingWork& work, const std::vector<NamedKind>& rows,
                                                       std::string_view topic) {
  const std::vector<std::string_view> of_topic = topic.empty() ? std::vector<std::string_view>{} : keys_of_topic(work.model, topic);
  // A word's other grammatical form ("functions" of "function") is no word
  // written wrong.
  const auto written_like = [](std::string_view written, std::string_view word) {
    return utf8::length_lossy(word) >= kShortestMisspeltName && misspells_name(written, word, false) &&
           normalize_word(written) != normalize_word(word);
  };
  const auto of_the_topic = [&](const NamedKind& row) { return topic.empty() || holds_key(of_topic, row.capability); };
  for (const MisspeltForm& form : misspelt_ordinary_names(work.tokens, rows, written_like, of_the_topic)) {
    for (const std::string& word : form.written)
      if (!known_word(work.index, word)) return word;
  }
  return std::nullopt;
}

// find_misspelt_name of the question's own mentions of the rows' names
// (the annotation's), found once a question for each rows and topic.
std::optional<std::string> misspelt_name(const ReadingWork& work, const std::vector<NamedKind>& rows,
                                         const std::vector<NameMention>& mentions, std::string_view topic) {
  const auto find = [&] {
    std::optional<std::string> misspelt = find_misspelt_name(work, rows, mentions, topic);
    return misspelt ? misspelt : find_misspelt_ordinary_name(work, rows, topic);
  };
  const bool own_mentions = &mentions == &work.annotation.names.methods || &mentions == &work.annotation.names.fault_types;
  if (!own_mentions) return find();
  ReadOnce& once = work.annotation.read_once;
  return once.kept(once.misspelt_names, {&rows, std::string(topic)}, find);
}

// The word right before a method noun that ranks the method asked among
// others ("exact" of "using the exact method", "the simplified formula"),
// where the capability's own words do not hold it. A word that describes
// every method alike ("the empirical model") chooses none.
std::optional<std::string> described_method(const ReadingWork& work, const std::vector<NameMention>& mentions) {
  static const LexiconWords& ranking = role_words("method_rank");
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
    const AskToken& word = tokens[k];
    if (word.kind != TokenKind::Word || tokens[k + 1].kind != TokenKind::Word || !is_method_noun(tokens[k + 1].text))
      continue;
    if (std::any_of(mentions.begin(), mentions.end(), [&](const NameMention& m) { return k >= m.first && k < m.end; }))
      continue;
    const std::string normal = normalize_word(word.text);
    if (!ranking.contains(normal) || capability_says(work.index, work.procedure.key, normal)) continue;
    return word.text;
  }
  return std::nullopt;
}

// A name in its possessive, written with a capital and unknown to the
// model, before a method's noun or a word of the capability's own ("SPA's
// distance", "Bird's series"): said to a capability that offers its
// methods by name, it names a method, and one the lexicon does not know
// ("St Aidan's needs" names none). The name in small letters, without its
// "'s".
std::optional<std::string> possessive_name(const ReadingWork& work, const std::vector<NameMention>& mentions) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
    const AskToken& t = tokens[k];
    if (t.kind != TokenKind::Word || tokens[k + 1].kind != TokenKind::Word || !t.raw.ends_with("'s") ||
        !is_ascii_upper(static_cast<unsigned char>(t.raw[0])))
      continue;
    if (std::any_of(mentions.begin(), mentions.end(), [&](const NameMention& m) { return k >= m.first && k < m.end; }))
      continue;
    const std::string word = without_possessive(t.text);
    if (known_word(work.index, word)) continue;
    const std::vector<std::string> next = cut_pieces(tokens[k + 1].text, '-');
    if (is_method_noun(tokens[k + 1].text) || std::any_of(next.begin(), next.end(), [&](const std::string& p) {
          return !is_stop_word(p) && capability_has_piece(work.index, work.procedure.key, p);
        }))
      return word;
  }
  return std::nullopt;
}

// The words of a mention as the question writes them, in small letters
// ("nominal-t", "gauss-seidel").
std::string mention_text(const std::vector<AskToken>& tokens, const NameMention& m) {
  std::string out;
  for (std::size_t k = m.first; k < m.end && k < tokens.size(); ++k) {
    if (!out.empty() && tokens[k].after_space) out += ' ';
    out += tokens[k].text;
  }
  return out;
}

void read_methods(ReadingWork& work, const std::vector<NameMention>& mentions) {
  const std::string& key = work.procedure.key;
  const auto own = [&](const NameMention& m) { return m.row->capability == key; };
  const bool own_named = std::any_of(mentions.begin(), mentions.end(), own);
  // A name this capability shares with others ("Spencer") is its own where
  // it stands.
  const auto at_own_place = [&](const NameMention& m) {
    return std::any_of(mentions.begin(), mentions.end(), [&](const NameMention& n) { return own(n) && n.first == m.first; });
  };
  const auto first_own = std::find_if(mentions.begin(), mentions.end(), own);
  std::map<std::string, const NamedKind*> chosen;  // the row that named each input's choice, by input
  for (const NameMention& m : mentions) {
    const NamedKind& row = *m.row;
    // A method the lexicon knows that no capability computes by ("nominal
    // T", "Gauss-Seidel", "two-diode"): whatever this capability's own
    // method, the answer would not be the one asked.
    if (row.capability.empty()) {
      work.reading.doubts.push_back(make_doubt(Reason::MethodNotOffered, {mention_text(work.tokens, m), offered_methods(work)}));
      return;
    }
    if (own(m)) {
      if (row.input.empty()) continue;
      // Two choices of one input named ("by Cooper or Spencer") say no one.
      const auto [it, first] = chosen.emplace(row.input, &row);
      if (!first && it->second->choice != row.choice) {
        work.reading.doubts.push_back(make_doubt(Reason::SeveralMethods, {it->second->name + ", " + row.name}));
        return;
      }
      if (!proposed(work, row.input)) propose(work, row.input, row.choice, Proposer::MethodName);
      continue;
    }
    if (at_own_place(m) || capability_says(work.index, key, row.name)) continue;
    // Another capability's method beside this one's own ("Haurwitz and
    // Ineichen", "by the Faiman model with a NOCT of 45 °C"): the question
    // does not say which of them it means. Alone, it is another's method
    // (names_method_of_other says so without a reading).
    if (own_named)
      work.reading.doubts.push_back(make_doubt(Reason::SeveralMethods, {first_own->row->name + ", " + row.name}));
    else
      work.reading.doubts.push_back(
          make_doubt(Reason::MethodOfOther, {row.name, capability_name(work.model, row.capability)}));
    return;
  }
  // A word written like the name of a method of this capability's topic
  // ("by Spencr") names one the reader cannot tell: never the default, nor
  // another method.
  if (std::optional<std::string> misspelt = misspelt_name(work, method_rows(), mentions, work.procedure.topic)) {
    work.reading.doubts.push_back(make_doubt(Reason::MethodNotOffered, {*misspelt, offered_methods(work)}));
    return;
  }
  // A model named that the model does not know ("by the Bird model") is
  // none this capability offers, whether or not it has siblings: the
  // question is never answered by another model. A name written with this
  // capability's own words ("the nominal-pi model" of a nominal-pi line) is
  // its own method, no other.
  // A capability that offers its methods by name ("model: kasten1966,
  // ...") reads a name typed without its capital too.
  const auto by_name = [](const InputDecl& i) {
    return !i.choices.empty() && (i.symbol == "model" || i.symbol == "method");
  };
  const bool offers_by_name = std::any_of(work.procedure.inputs.begin(), work.procedure.inputs.end(), by_name);
  // The question's names are every reading's alike: the unknown one is
  // found once per question for each way of reading lower-case names.
  ReadOnce& once = work.annotation.read_once;
  if (const std::optional<std::string>& unknown =
          once.kept(once.unknown_method[offers_by_name ? 1 : 0],
                    [&] { return unknown_method(work.index, work.tokens, mentions, offers_by_name); });
      unknown && !capability_says(work.index, key, replace_all(*unknown, '-', ' '))) {
    work.reading.doubts.push_back(make_doubt(Reason::MethodNotOffered, {*unknown, offered_methods(work)}));
    return;
  }
  // A name in its possessive before a method's noun, where the capability
  // offers its methods by name.
  if (offers_by_name)
    if (std::optional<std::string> named = possessive_name(work, mentions)) {
      work.reading.doubts.push_back(make_doubt(Reason::MethodNotOffered, {*named, offered_methods(work)}));
      return;
    }
  // A word that ranks a method ("the exact method", "by the approximate
  // formula"), none named: unless the capability's own words say it, it
  // names none of the methods offered by name, nor the one way a capability
  // without them computes ("the approximate formula" of an exact phasor
  // solution), and the answer would not be the one asked.
  if (!own_named)
    if (std::optional<std::string> described = described_method(work, mentions)) {
      work.reading.doubts.push_back(make_doubt(Reason::MethodNotOffered, {*described, offered_methods(work)}));
      return;
    }
  // One of several models of one quantity, none of them named: the
  // question could mean any. One named is that one's, said above.
  if (!own_named)
    if (const std::vector<std::string> siblings = sibling_methods(work); !siblings.empty())
      work.reading.doubts.push_back(make_doubt(Reason::MethodUnstated, {join(siblings, ", ")}));
}

void read_fault_types(ReadingWork& work, const std::vector<NameMention>& mentions) {
  const std::string& key = work.procedure.key;
  const std::vector<NamedKind>& rows = fault_type_rows();
  if (std::none_of(rows.begin(), rows.end(), [&](const NamedKind& r) { return r.capability == key; })) return;
  const auto type_names = [&] {
    std::vector<std::string> types;
    for (const NamedKind& r : rows)
      if (std::find(types.begin(), types.end(), r.name) == types.end()) types.push_back(r.name);
    return join(types, ", ");
  };
  // A word written like a word of a type ("doubl line-to-ground") says a
  // type the reader cannot tell, whatever type the rest of it names.
  if (std::optional<std::string> misspelt = misspelt_name(work, rows, mentions, "")) {
    work.reading.doubts.push_back(make_doubt(Reason::FaultTypeNotKnown, {*misspelt, type_names()}));
    return;
  }
  // The type is unsaid only where it tells this capability from another
  // fault capability with the same inputs: a network's fault has none.
  const auto shares_inputs = [&] {
    std::optional<SameInputs> computed;
    const std::vector<std::string>& same = same_inputs_of(work.index, work.procedure, computed).required;
    return std::any_of(same.begin(), same.end(), [&](const std::string& other) {
      return other != key &&
             std::any_of(rows.begin(), rows.end(), [&](const NamedKind& r) { return r.capability == other; });
    });
  };
  if (mentions.empty() && !shares_inputs()) return;
  if (mentions.empty()) {
    work.reading.doubts.push_back(make_doubt(Reason::FaultTypeUnstated, {type_names()}));
    return;
  }
  const auto own = std::find_if(mentions.begin(), mentions.end(),
                                 [&](const NameMention& m) { return m.row->capability == key; });
  if (own == mentions.end()) {
    work.reading.doubts.push_back(make_doubt(Reason::FaultTypeOfOther, {mentions.front().row->name}));
    return;
  }
  // A fault named on other phases than the capability's results are of
  // ("an A-B fault" of a fault on phases b and c): a phase's result would
  // be another phase's, so none is read.
  const std::string faulted = faulted_phases(*own->row);
  // A fault of one phase named by its letter keeps its reading: its own
  // current is the same on any phase, and a phase asked is told apart
  // where it is asked (faults_other_phases).
  if (own->phases.size() == 2 && own->row->phases == 2 && own->phases != faulted) {
    work.reading.doubts.push_back(make_doubt(Reason::FaultOnOtherPhases, {own->phases, faulted}));
    return;
  }
  // Another type named beside this one's ("an SLG or LLG fault"): the
  // question does not say which fault it is.
  const auto other = std::find_if(mentions.begin(), mentions.end(),
                                  [&](const NameMention& m) { return m.row->capability != key; });
  if (other != mentions.end())
    work.reading.doubts.push_back(make_doubt(Reason::SeveralFaultTypes, {own->row->name + ", " + other->row->name}));
}

// How many words after a name may describe it before its method noun.
constexpr std::size_t kMethodPhraseWords = 3;

// The end of the method's phrase after its own name: the words of the
// capability's name and a method noun that close it ("Ineichen clear-sky
// model", "Snell/Fresnel physical model", "isotropic transposition"); the
// name's end when no method noun closes the run.
std::size_t method_phrase_end(const ReadingWork& work, const NameMention& m) {
  for (std::size_t k = m.end; k < work.tokens.size() && k < m.end + kMethodPhraseWords; ++k) {
    const AskToken& t = work.tokens[k];
    if (t.kind != TokenKind::Word) break;
    if (is_method_noun(t.text)) return k + 1;
    const std::vector<std::string> pieces = cut_pieces(t.text, '-');
    if (!std::all_of(pieces.begin(), pieces.end(),
                     [&](const std::string& p) { return work.words.name_and_topic.contains(normalize_word(p)); }))
      break;
  }
  return m.end;
}

void take_tokens(ReadingWork& work, const std::vector<NameMention>& mentions) {
  for (const NameMention& m : mentions) {
    // The phrase a name of this capability's own opens is read with it.
    const std::size_t end = m.row->capability == work.procedure.key ? method_phrase_end(work, m) : m.end;
    for (std::size_t k = m.first; k < end && k < work.used.size(); ++k) work.used[k] = true;
  }
}

}  // namespace

void read_method_names(ReadingWork& work) {
  const QuestionNames& names = work.annotation.names;
  const std::vector<NameMention>& methods = names.methods;
  const std::vector<NameMention>& faults = names.fault_types;
  take_tokens(work, methods);
  take_tokens(work, faults);
  read_methods(work, methods);
  read_fault_types(work, faults);
}

bool names_method_of_other(const ReaderIndex& index, std::string_view key, const std::vector<NameMention>& methods) {
  // As read_methods reads them: with none of this capability's own named,
  // the first name its own words do not hold is another's.
  return std::none_of(methods.begin(), methods.end(), [&](const NameMention& m) { return m.row->capability == key; }) &&
         std::any_of(methods.begin(), methods.end(),
                     [&](const NameMention& m) { return !capability_says(index, key, m.row->name); });
}

bool known_word(const ReaderIndex& index, std::string_view word) {
  if (word.empty() || is_stop_word(word) || is_question_word(word)) return true;
  const std::string normal = normalize_word(word);
  if (index.idf.contains(normal) || !synonym_words(normal).empty()) return true;
  const std::vector<std::string> pieces = cut_pieces(word, '-');
  return pieces.size() > 1 && std::all_of(pieces.begin(), pieces.end(),
                                          [&](const std::string& p) { return known_word(index, p); });
}

namespace {

// Whether a word ends as the words that describe a thing do (the lexicon's
// "describing_endings": "-ic", "-al", "-ing", ...).
bool describing_ending(std::string_view word) {
  static const std::vector<std::string> endings = [] {
    std::vector<std::string> out;
    for (const JsonValue& row : reader_lexicon().section("describing_endings"))
      for (std::string_view form : row_texts(row, "forms")) out.emplace_back(form);
    return out;
  }();
  return std::any_of(endings.begin(), endings.end(), [&](const std::string& e) {
    return word.size() > e.size() + 2 && word.ends_with(e);
  });
}

// Whether a hyphenated word is written as a method name the lexicon knows
// with another last piece: "nominal-T" beside "nominal pi" names a model
// this one is not. A name of ordinary words has none ("short-circuit" is
// no variant of "short line").
bool variant_of_known_method(std::string_view word) {
  static const std::vector<std::vector<std::string>> forms = [] {
    std::vector<std::vector<std::string>> out;
    for (const JsonValue& row : reader_lexicon().section("methods"))
      for (std::string_view form : row_texts(row, "forms")) {
        if (row_flag(row, "ordinary_words")) break;
        std::vector<std::string> words = cut_pieces(to_lower_case(form), ' ');
        if (words.size() == 2) out.push_back(std::move(words));
      }
    return out;
  }();
  const std::vector<std::string> pieces = cut_pieces(to_lower_case(word), '-');
  if (pieces.size() != 2) return false;
  bool variant = false;
  for (const std::vector<std::string>& f : forms) {
    if (f[0] != pieces[0]) continue;
    if (f[1] == pieces[1]) return false;
    variant = true;
  }
  return variant;
}

// A capitalised name before an aside in brackets before a method noun
// ("using the Michalsky (Astronomical Almanac) algorithm"): the aside says
// where the method is from, the name is the method's. None where the
// name opens a sentence or is a word the model knows.
std::optional<std::string> name_before_aside(const ReaderIndex& index, const std::vector<AskToken>& tokens,
                                             const std::vector<NameMention>& known) {
  for (std::size_t p = 2; p < tokens.size(); ++p) {
    if (tokens[p].kind != TokenKind::Word || !is_method_noun(tokens[p].text) || tokens[p - 1].raw != ")") continue;
    std::size_t open = p - 1;
    while (open > 0 && p - open <= kMaxAsideTokens && tokens[open].raw != "(") --open;
    if (tokens[open].raw != "(" || open < 2) continue;
    const std::size_t k = open - 1;
    const AskToken& name = tokens[k];
    if (name.kind != TokenKind::Word || !is_ascii_upper(static_cast<unsigned char>(name.raw[0]))) continue;
    if (list_reading::is_sentence_end(tokens[k - 1]) || tokens[k - 1].raw == ":") continue;
    if (std::any_of(known.begin(), known.end(), [&](const NameMention& m) { return k >= m.first && k < m.end; }))
      continue;
    const std::string word = without_possessive(name.text);
    if (!known_word(index, word) && !is_method_noun(word)) return word;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> unknown_method(const ReaderIndex& index, const std::vector<AskToken>& tokens,
                                          const std::vector<NameMention>& known, bool lower_case_names) {
  // Before a noun of a way of working ("the zpf method"), a word the model
  // knows nothing of names a method even in small letters; before a model
  // it may name the thing modelled ("the cable model").
  static const LexiconWords& procedure_nouns = role_words("procedure_noun");
  if (std::optional<std::string> word = name_before_aside(index, tokens, known)) return word;
  // A label that names the method before its name: "algorithm: NREL SPA",
  // "model = Zhang".
  for (std::size_t k = 0; k + 2 < tokens.size(); ++k) {
    // The mark first: most words are followed by none, and are no label.
    if (tokens[k + 1].raw != ":" && tokens[k + 1].raw != "=") continue;
    if (tokens[k].kind != TokenKind::Word || !is_method_noun(tokens[k].text)) continue;
    const AskToken& name = tokens[k + 2];
    if (name.kind != TokenKind::Word || !is_ascii_upper(static_cast<unsigned char>(name.raw[0]))) continue;
    if (std::any_of(known.begin(), known.end(), [&](const NameMention& m) { return k + 2 >= m.first && k + 2 < m.end; }))
      continue;
    const std::string word = without_possessive(name.text);
    if (!known_word(index, word)) return word;
  }
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
    const AskToken& name = tokens[k];
    // An apostrophe written apart from its name ("Bourges' formula").
    const std::size_t after = tokens[k + 1].raw == "'" && k + 2 < tokens.size() ? k + 2 : k + 1;
    const AskToken& noun = tokens[after];
    if (name.kind != TokenKind::Word || noun.kind != TokenKind::Word || !is_method_noun(noun.text)) continue;
    if (std::any_of(known.begin(), known.end(), [&](const NameMention& m) { return k >= m.first && k < m.end; }))
      continue;
    // A name is written capitalised or with its possessive ("zhang's
    // model"); a lower-case word alone describes the method ("the exact
    // hyperbolic equations", "an anisotropic model").
    // The name may stand before words that say what kind of model it is
    // ("the Bird clear-sky model", "the Zhang sky diffuse model").
    std::size_t at = k;
    for (std::size_t described = 0; described < kMaxKindWordsAfterName && at > 0; ++described) {
      const AskToken& w = tokens[at];
      const bool kind_word = w.kind == TokenKind::Word && !is_ascii_upper(static_cast<unsigned char>(w.raw[0])) &&
                             !is_stop_word(w.text) && known_word(index, w.text);
      const bool hyphen = w.kind == TokenKind::Symbol && w.raw == "-";
      if (!kind_word && !hyphen) break;
      --at;
    }
    // A capital that opens a sentence or follows a label's colon names
    // nothing ("Logarithmic wind profile ...", "Model: Logarithmic ...");
    // after a semicolon, an item of a list of givens, it still names one
    // ("zenith 50°; Bemporad air-mass formula"), and so after the colon of a
    // label that names nothing itself ("Given: Rozenberg air-mass formula").
    const bool after_colon = at > 0 && tokens[at - 1].kind == TokenKind::Symbol && tokens[at - 1].raw == ":";
    const bool after_givens_label =
        after_colon && at > 1 && tokens[at - 2].kind == TokenKind::Word && is_stop_word(tokens[at - 2].text);
    const bool opens_sentence =
        at == 0 || (list_reading::is_sentence_end(tokens[at - 1]) && tokens[at - 1].raw != ";" && !after_colon) ||
        (after_colon && !after_givens_label);
    for (std::size_t n : {k, at}) {
      const AskToken& t = tokens[n];
      if (t.kind != TokenKind::Word || (n != k && opens_sentence)) continue;
      if (std::any_of(known.begin(), known.end(), [&](const NameMention& m) { return n >= m.first && n < m.end; }))
        continue;
      // Right after a name the lexicon knows, a name says what kind of method
      // that one is ("Spencer's Fourier series"), no other.
      if (n == k && std::any_of(known.begin(), known.end(), [&](const NameMention& m) { return m.end == n; }))
        continue;
      // Typed in haste, a name loses its capital ("the rozenberg model"):
      // right before the noun, a word the model knows nothing of is one,
      // unless it ends as the words that describe a method do ("an
      // anisotropic model", "the exact hyperbolic equations").
      const std::string word = without_possessive(t.text);
      if (n == k && variant_of_known_method(word)) return word;
      const bool named = is_ascii_upper(static_cast<unsigned char>(t.raw[0])) || word != t.text ||
                         (n == k && !describing_ending(word) && (lower_case_names || procedure_nouns.contains(noun.text)));
      if (!named || known_word(index, word) || is_method_noun(word)) continue;
      return word;
    }
  }
  return std::nullopt;
}

}  // namespace qv
