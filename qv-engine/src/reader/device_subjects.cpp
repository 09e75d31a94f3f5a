// The device a question is about, against the devices the capability
// models (device_subjects.h).
#include "reader/device_subjects.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "reader/lexicon.h"
#include "reader/words.h"

namespace qv {

namespace {

// Most words gone back over from a value to the device it is said of: its
// name and the words linking it ("with a soiling loss of 2%").
constexpr std::size_t kValueWordsBefore = 5;
// Most tokens before the device a question opens with ("A new 5 kW motor
// with ..."): further in, the device is one the question says something of,
// not the one it is about.
constexpr std::size_t kOpeningTokens = 4;

// One row of the lexicon's "device_subjects": a device's names, each its
// words as compared, and the capabilities that model it.
struct DeviceRow {
  std::vector<std::vector<std::string>> forms;
  std::vector<std::string> capabilities;
};

struct DeviceTable {
  std::vector<DeviceRow> rows;
  // The capabilities some row lists: the ones that model named devices.
  std::unordered_set<std::string> listed;
  // The words some form opens with: a token of no other word names no device.
  std::unordered_set<std::string> first_words;
};

// A word as the rows compare it: singular, without a possessive "'s"
// ("motor's", "batteries" give "motor", "battery"); "I'm" keeps its
// apostrophe and is never "im".
std::string compared_word(const AskToken& t) {
  std::string_view w = t.text;
  if (w.ends_with("'s")) w.remove_suffix(2);
  return normalize_word(w);
}

const DeviceTable& device_table() {
  static const DeviceTable table = [] {
    DeviceTable out;
    for (const JsonValue& row : reader_lexicon().section("device_subjects")) {
      DeviceRow device;
      for (std::string_view key : row_texts(row, "capabilities")) {
        device.capabilities.emplace_back(key);
        out.listed.emplace(key);
      }
      for (std::string_view form : row_texts(row, "forms")) {
        std::vector<std::string> words;
        for (const AskToken& token : tokenize(form)) words.push_back(compared_word(token));
        if (words.empty()) continue;
        out.first_words.insert(words.front());
        device.forms.push_back(std::move(words));
      }
      out.rows.push_back(std::move(device));
    }
    return out;
  }();
  return table;
}

// A device named in the question: its tokens [first, end) and the rows
// whose longest form there names it.
struct Mention {
  std::size_t first = 0;
  std::size_t end = 0;
  std::vector<const DeviceRow*> rows;
};

// The devices named, in question order, each by its longest form.
std::vector<Mention> device_mentions(const std::vector<AskToken>& tokens) {
  const DeviceTable& table = device_table();
  std::vector<std::string> words(tokens.size());
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (tokens[k].kind == TokenKind::Word) words[k] = compared_word(tokens[k]);
  std::vector<Mention> out;
  for (std::size_t k = 0; k < tokens.size();) {
    if (!table.first_words.contains(words[k])) {
      ++k;
      continue;
    }
    Mention m{k, k, {}};
    for (const DeviceRow& row : table.rows)
      for (const std::vector<std::string>& form : row.forms) {
        if (k + form.size() > tokens.size() || k + form.size() < m.end ||
            !std::equal(form.begin(), form.end(), words.begin() + static_cast<std::ptrdiff_t>(k)))
          continue;
        if (k + form.size() > m.end) m.rows.clear();
        m.end = k + form.size();
        if (std::find(m.rows.begin(), m.rows.end(), &row) == m.rows.end()) m.rows.push_back(&row);
      }
    if (m.end == k) {
      ++k;
      continue;
    }
    k = m.end;
    out.push_back(std::move(m));
  }
  return out;
}

// device_mentions of the question last read on this thread, kept: every
// reading of a question asks for them again, and comparing each token's
// kind and text (in place, nothing copied while they agree) costs less
// than reading its word again.
const std::vector<Mention>& question_device_mentions(const std::vector<AskToken>& tokens) {
  thread_local std::vector<std::pair<TokenKind, std::string>> read_for;  // each token's kind and text, of that question
  thread_local std::vector<Mention> mentions = device_mentions({});
  const bool same = read_for.size() == tokens.size() &&
                    std::equal(tokens.begin(), tokens.end(), read_for.begin(), [](const AskToken& t, const auto& kept) {
                      return t.kind == kept.first && t.text == kept.second;
                    });
  if (!same) {
    mentions = device_mentions(tokens);
    read_for.clear();
    for (const AskToken& t : tokens) read_for.emplace_back(t.kind, t.text);
  }
  return mentions;
}

bool models(const Mention& m, const std::string& key) {
  return std::any_of(m.rows.begin(), m.rows.end(), [&](const DeviceRow* row) {
    return std::find(row->capabilities.begin(), row->capabilities.end(), key) != row->capabilities.end();
  });
}

// The device whose tokens end at `last`, or null.
const Mention* ending_at(const std::vector<Mention>& mentions, std::size_t last) {
  for (const Mention& m : mentions)
    if (m.end == last + 1) return &m;
  return nullptr;
}

// The devices the asked phrase says the result is of: one right before the
// head noun, with only words that fill an asked head between ("the
// motor's total loss"), and the last of the run of nouns the complement
// opens with ("the losses of the PV plant's transformer"); "the cell
// temperature of a battery" names both.
std::vector<const Mention*> asked_owners(const std::vector<AskToken>& tokens, const NounPhrase& asked,
                                         const std::vector<Mention>& mentions) {
  static const LexiconWords& fillers = role_words("asked_head_filler");
  std::vector<const Mention*> owners;
  const std::vector<std::size_t>& head = asked.head_positions;
  if (head.size() > 1)
    for (const Mention& m : mentions) {
      if (m.end > head.back() || std::find(head.begin(), head.end(), m.end - 1) == head.end()) continue;
      bool before_head = true;
      for (std::size_t k = m.end; k < head.back() && before_head; ++k)
        before_head = tokens[k].kind == TokenKind::Word && fillers.contains(tokens[k].text);
      if (before_head) {
        owners.push_back(&m);
        break;
      }
    }
  const std::vector<std::size_t>& complement = asked.complement_positions;
  if (complement.empty()) return owners;
  std::size_t run_end = complement[0] + 1;
  for (std::size_t c = 1; c < complement.size() && complement[c] == run_end; ++c) ++run_end;
  const Mention* owner = nullptr;
  for (const Mention& m : mentions)
    if (m.first >= complement[0] && m.end <= run_end) owner = &m;
  if (owner) owners.push_back(owner);
  return owners;
}

// The device a value written at the tokens from `first` is said of: the
// first met going back within its clause, in its name or right before a
// word that links a thing to its values.
const Mention* value_owner(const std::vector<AskToken>& tokens, std::size_t first,
                           const std::vector<Mention>& mentions) {
  static const LexiconWords& links = role_words("owner_link");
  static const LexiconWords& articles = role_words("article");
  static const LexiconWords& name_links = role_words("link");
  for (std::size_t b = first, words = 0; b > 0 && words < kValueWordsBefore; --b) {
    const AskToken& t = tokens[b - 1];
    if (ends_clause(t) || t.kind == TokenKind::Number) return nullptr;
    if (const Mention* m = ending_at(mentions, b - 1)) return m;
    if (t.kind != TokenKind::Word) continue;
    if (links.contains(t.text)) return b >= 2 ? ending_at(mentions, b - 2) : nullptr;
    // A verb, a past participle or a preposition parts the value from another
    // thing ("the panel draws 3 A", "a pump driven by a 4-pole motor", "a
    // battery at 25 °C"); the words that link a name to its value do not
    // ("the soiling of the array is 3%").
    if (is_verb_word(t.text) || ends_as_past_participle(t.text) ||
        (is_connector_word(t.text) && !articles.contains(t.text) && !name_links.contains(t.text)))
      return nullptr;
    ++words;
  }
  return nullptr;
}

// The device the question opens with: the first thing it names, within its
// first few tokens and with only articles, words of whose it is, numbers
// and their units before it, and followed by the end of a clause, a value
// or a word that links it to its values ("A 500 kVA transformer: ...",
// "Our battery bank, 3% mismatch"). A question opening otherwise ("For the
// bank's pack ...", "A transformer feeds a 4-pole motor ...") names its
// subject elsewhere.
const Mention* opening_device(const Annotation& annotation, const std::vector<Mention>& mentions) {
  static const LexiconWords& articles = role_words("article");
  static const LexiconWords& owners = role_words("owner");
  const std::vector<AskToken>& tokens = annotation.tokens;
  static const LexiconWords& links = role_words("owner_link");
  if (mentions.empty() || mentions[0].first > kOpeningTokens) return nullptr;
  const std::size_t after = mentions[0].end;
  if (after >= tokens.size() || !(ends_clause(tokens[after]) || tokens[after].kind == TokenKind::Number ||
                                  (tokens[after].kind == TokenKind::Word && links.contains(tokens[after].text))))
    return nullptr;
  for (std::size_t k = 0; k < mentions[0].first; ++k) {
    const AskToken& t = tokens[k];
    const bool opens = t.kind == TokenKind::Number || annotation.unit_token[k] ||
                       (t.kind == TokenKind::Word && (articles.contains(t.text) || owners.contains(t.text)));
    if (!opens) return nullptr;
  }
  return &mentions[0];
}

}  // namespace

bool per_device_modelled(const ReadingWork& work, std::size_t k) {
  const std::string compared = compared_word(work.tokens[k]);
  const std::vector<DeviceRow>& rows = device_table().rows;
  const auto one_word_form = [](const DeviceRow& row, const std::string& w) {
    return std::any_of(row.forms.begin(), row.forms.end(),
                       [&](const std::vector<std::string>& form) { return form.size() == 1 && form[0] == w; });
  };
  const bool modelled = std::any_of(rows.begin(), rows.end(), [&](const DeviceRow& row) {
    return std::find(row.capabilities.begin(), row.capabilities.end(), work.procedure.key) != row.capabilities.end() &&
           one_word_form(row, compared);
  });
  if (!modelled) return false;
  for (const InputDecl& input : work.procedure.inputs)
    for (const AskToken& t : tokenize(input.meaning)) {
      if (t.kind != TokenKind::Word) continue;
      const std::string w = compared_word(t);
      if (w != compared && std::any_of(rows.begin(), rows.end(), [&](const DeviceRow& row) { return one_word_form(row, w); }))
        return false;
    }
  return true;
}

std::optional<Doubt> subject_not_modelled(const ReadingWork& work) {
  const std::string& key = work.procedure.key;
  if (!device_table().listed.contains(key)) return std::nullopt;
  const std::vector<AskToken>& tokens = work.tokens;
  const std::vector<Mention>& mentions = question_device_mentions(tokens);
  if (mentions.empty()) return std::nullopt;
  const auto doubt = [&](const Mention& m) {
    std::string written = written_text(tokens, m.first, m.end);
    if (written.ends_with("'s")) written.resize(written.size() - 2);  // "the motor's" names the motor
    return make_doubt(Reason::SubjectNotModelled, {written});
  };
  const std::vector<const Mention*> asked = asked_owners(tokens, work.annotation.asked_phrase, mentions);
  for (const Mention* owner : asked)
    if (!models(*owner, key)) return doubt(*owner);
  for (const PlacedValue& placed : work.placed_values) {
    if (placed.first == placed.end) continue;
    if (const Mention* owner = value_owner(tokens, placed.first, mentions); owner && !models(*owner, key))
      return doubt(*owner);
  }
  if (asked.empty())
    if (const Mention* opening = opening_device(work.annotation, mentions); opening && !models(*opening, key))
      return doubt(*opening);
  return std::nullopt;
}

}  // namespace qv
