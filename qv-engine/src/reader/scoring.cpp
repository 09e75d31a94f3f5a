// Capability scoring and ranking.
//
// Sections:
//   1. Edit distance and similar words
//   2. Scoring
//   3. Ranking
#include "reader/scoring.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "base/text.h"
#include "base/text_case.h"
#include "base/utf8.h"
#include "reader/words.h"

namespace qv {

namespace {

// Bonus for a capability whose every name word the query names exactly.
constexpr float kNameCoverageBonus = 4.0f;
// Ranking bonuses: every name word matched, the key typed out, the name
// containing the search text.
constexpr float kNameWordsBonus = 3.0f;
constexpr float kKeyBonus = 10.0f;
constexpr float kNameTextBonus = 3.0f;

constexpr float kExact = 1.0f;
constexpr float kPrefixTyping = 0.85f;
constexpr float kPrefix = 0.7f;
constexpr float kOneError = 0.65f;
constexpr float kTwoErrors = 0.5f;

void sort_scores(const ReaderIndex& index, std::vector<CapabilityScore>& scores) {
  std::stable_sort(scores.begin(), scores.end(), [&](const CapabilityScore& a, const CapabilityScore& b) {
    if (a.score != b.score) return a.score > b.score;
    return index.key_places[a.capability] < index.key_places[b.capability];
  });
}

float idf_of(const ReaderIndex& index, const std::string& word) {
  auto it = index.idf.find(word);
  return it == index.idf.end() ? 0.0f : it->second;
}

// ---------------------------------------------------------------------------
// 1. Edit distance and similar words

// The Levenshtein distance of a and b when it is at most limit, else
// limit + 1; gives up as soon as a whole row exceeds the limit.
std::size_t bounded_distance(const std::vector<char32_t>& a, const std::vector<char32_t>& b, std::size_t limit) {
  const std::size_t n = a.size(), m = b.size();
  if ((n > m ? n - m : m - n) > limit) return limit + 1;
  std::vector<std::size_t> previous(m + 1), current(m + 1);
  for (std::size_t j = 0; j <= m; ++j) previous[j] = j;
  for (std::size_t i = 1; i <= n; ++i) {
    current[0] = i;
    std::size_t row_min = current[0];
    for (std::size_t j = 1; j <= m; ++j) {
      const std::size_t substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
      row_min = std::min(row_min, current[j]);
    }
    if (row_min > limit) return limit + 1;
    std::swap(previous, current);
  }
  return std::min(previous[m], limit + 1);
}

std::vector<char32_t> first_chars(std::string_view s, std::size_t count) {
  std::vector<char32_t> out = utf8::decode_all(s);
  if (out.size() > count) out.resize(count);
  return out;
}

void add_pieces(std::vector<QueryTerm>& terms, const std::vector<std::string>& vocabulary, const std::string& q) {
  if (q.find('-') == std::string::npos) return;
  std::size_t start = 0;
  while (start <= q.size()) {
    std::size_t dash = q.find('-', start);
    if (dash == std::string::npos) dash = q.size();
    if (dash - start >= 2) terms.push_back(similar_words(vocabulary, normalize_word(q.substr(start, dash - start)), false));
    start = dash + 1;
  }
}

std::string snippet_of(const IndexedCapability& c, const std::unordered_set<std::string>& expanded) {
  const std::string* source = &c.method;
  if (!expanded.empty()) {
    for (const std::string& text : c.texts) {
      const std::vector<std::string> words = content_words(text);
      if (std::any_of(words.begin(), words.end(), [&](const std::string& w) { return expanded.contains(w); })) {
        source = &text;
        break;
      }
    }
  }
  return utf8::shortened(*source, kMaxSnippetChars);
}

}  // namespace

// ---------------------------------------------------------------------------
// 2. Scoring

std::vector<CapabilityScore> score_capabilities(const ReaderIndex& index, const std::vector<QueryTerm>& terms) {
  std::vector<CapabilityScore> result;
  if (index.capabilities.empty() || terms.empty()) return result;
  // Each word is looked up once, in the postings of the words, not once
  // per capability; a capability's best for a term is its heaviest group
  // holding a word of the term, times the word's weight and rarity.
  const std::size_t n = index.capabilities.size();
  std::vector<float> total(n, 0.0f);
  std::vector<float> best(n, 0.0f);
  for (const QueryTerm& term : terms) {
    std::fill(best.begin(), best.end(), 0.0f);
    for (const WordMatch& m : term) {
      auto posted = index.postings.find(m.word);
      if (posted == index.postings.end()) continue;
      const float iw = idf_of(index, m.word);
      for (const auto& [c, weight] : posted->second) best[c] = std::max(best[c], (weight * m.weight) * iw);
    }
    for (std::size_t c = 0; c < n; ++c) total[c] = total[c] + best[c];
  }
  for (std::size_t c = 0; c < n; ++c)
    if (total[c] > 0.0f) result.push_back({c, total[c]});
  sort_scores(index, result);

  std::vector<std::string_view> exact;
  for (const QueryTerm& term : terms)
    for (const WordMatch& m : term)
      if (m.weight >= 1.0f) exact.push_back(m.word);
  if (exact.empty()) return result;
  std::sort(exact.begin(), exact.end());
  exact.erase(std::unique(exact.begin(), exact.end()), exact.end());
  // The name words said, found from the words said: (capability, place in
  // its profile), summed per capability in the profile's order.
  std::vector<std::pair<std::size_t, std::size_t>> said;
  for (std::string_view w : exact)
    if (auto it = index.name_postings.find(w); it != index.name_postings.end())
      said.insert(said.end(), it->second.begin(), it->second.end());
  std::sort(said.begin(), said.end());
  std::vector<float> matched(n, 0.0f);
  for (const auto& [c, k] : said) matched[c] += index.name_profiles[c].word_idf[k];
  for (CapabilityScore& s : result) {
    const float r = index.name_profiles[s.capability].weight;
    if (!(r > 0.0f)) continue;
    s.score = s.score + kNameCoverageBonus * matched[s.capability] / r;
  }
  sort_scores(index, result);
  return result;
}

QueryTerm similar_words(const std::vector<std::string>& vocabulary, std::string_view word, bool typing) {
  QueryTerm out;
  const std::size_t n = utf8::length(word);
  const std::size_t d = n < 7 ? 1 : 2;
  const std::vector<char32_t> word_chars = first_chars(word, kMaxEditChars);
  for (const std::string& v : vocabulary) {
    if (v == word) {
      out.push_back({v, kExact});
      continue;
    }
    if (n < 2) continue;
    if (v.starts_with(word)) {
      if (n == 2 && !typing) continue;
      out.push_back({v, typing ? kPrefixTyping : kPrefix});
      continue;
    }
    if (n < 4) continue;
    const std::size_t distance = bounded_distance(word_chars, first_chars(v, kMaxEditChars), d);
    if (distance > d) continue;
    if (distance == 1) out.push_back({v, kOneError});
    else if (distance == 2) out.push_back({v, kTwoErrors});
  }
  std::stable_sort(out.begin(), out.end(), [](const WordMatch& a, const WordMatch& b) {
    if (a.weight != b.weight) return a.weight > b.weight;
    return a.word < b.word;
  });
  if (out.size() > kMaxSimilarWords) out.resize(kMaxSimilarWords);
  return out;
}

JsonValue ranked_score(float score) {
  const double thousandths = std::round(static_cast<double>(score) * 1000.0);
  return JsonValue::from_f64(thousandths / 1000.0);
}

// ---------------------------------------------------------------------------
// 3. Ranking

std::string rank_capabilities(const ModelData& model, std::string_view text, std::size_t limit) {
  const std::shared_ptr<const ReaderIndex> held = reader_index(model);
  const ReaderIndex& index = *held;
  const std::string cut(text.substr(0, utf8::offset_of(text, kMaxRankChars)));
  bool typing = false;
  if (!cut.empty()) {
    std::size_t end = cut.size();
    std::size_t lead = end - 1;
    while (lead > 0 && (static_cast<unsigned char>(cut[lead]) & 0xC0) == 0x80) --lead;
    typing = !is_white_space(utf8::decode(cut, lead));
  }

  std::vector<std::string> query;
  for (const AskToken& t : tokenize(cut)) {
    if (t.kind != TokenKind::Word) continue;
    if (query.size() == kMaxRankWords) break;
    query.push_back(without_apostrophes(t.text));
  }
  std::vector<QueryTerm> terms;
  for (std::size_t k = 0; k < query.size(); ++k) {
    const std::string& q = query[k];
    const bool typed = typing && k + 1 == query.size();
    if (is_stop_word(q) && !typed) continue;
    terms.push_back(similar_words(index.vocabulary, normalize_word(q), typed));
    add_pieces(terms, index.vocabulary, q);
  }
  const std::string comparison = to_lower_case(strip_white_space(cut));

  std::vector<CapabilityScore> scores = score_capabilities(index, terms);
  for (CapabilityScore& s : scores) {
    const IndexedCapability& c = index.capabilities[s.capability];
    const NameProfile& profile = index.name_profiles[s.capability];
    if (!profile.words.empty()) {
      float sum = 0.0f;
      for (const std::string& x : profile.words) {
        float best = 0.0f;
        for (const QueryTerm& term : terms)
          for (const WordMatch& m : term)
            if (m.word == x) best = std::max(best, m.weight);
        sum += best;
      }
      s.score += sum * kNameWordsBonus / static_cast<float>(profile.words.size());
    }
    std::string as_key = comparison;
    std::replace(as_key.begin(), as_key.end(), ' ', '_');
    if (!comparison.empty() && as_key == to_lower_case(c.key)) {
      s.score += kKeyBonus;
    } else if (utf8::length(comparison) >= 3 && to_lower_case(c.name).find(comparison) != std::string::npos) {
      s.score += kNameTextBonus;
    }
  }
  std::stable_sort(scores.begin(), scores.end(), [&](const CapabilityScore& a, const CapabilityScore& b) {
    if (a.score != b.score) return a.score > b.score;
    return index.capabilities[a.capability].key < index.capabilities[b.capability].key;
  });

  std::unordered_set<std::string> expanded;
  for (const QueryTerm& term : terms)
    for (const WordMatch& m : term) expanded.insert(m.word);
  JsonValue out = JsonValue::array();
  for (std::size_t k = 0; k < scores.size() && k < limit; ++k) {
    const IndexedCapability& c = index.capabilities[scores[k].capability];
    JsonValue entry = JsonValue::object();
    entry.append("key", JsonValue::string(c.key));
    entry.append("name", JsonValue::string(c.name));
    entry.append("kind", JsonValue::string(c.kind));
    entry.append("topic", JsonValue::string(c.topic));
    entry.append("score", ranked_score(scores[k].score));
    entry.append("snippet", JsonValue::string(snippet_of(c, expanded)));
    out.push_back(std::move(entry));
  }
  return json_write(out);
}

}  // namespace qv
