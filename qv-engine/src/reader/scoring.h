// Capability scoring by words, and the capability ranking behind the
// search box.
//
// Sections:
//   1. Scoring
//   2. Tolerant word matching and ranking
//
// All arithmetic of scores is in 32-bit floats. Equal scores are ordered by
// capability key in byte order.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "model/pack.h"
#include "reader/index.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. Scoring

// A vocabulary word that a query word stands for; weight 1 means exactly.
struct WordMatch {
  std::string word;
  float weight = 1.0f;
};

// The words one query word stands for (possibly none).
using QueryTerm = std::vector<WordMatch>;

struct CapabilityScore {
  std::size_t capability = 0;  // position in the index's capabilities
  float score = 0.0f;
};

// Every capability scoring above zero, best first: per term the best of
// group weight × match weight × rarity over the capability's groups,
// summed, plus up to 4 for the share of its name's words matched exactly.
std::vector<CapabilityScore> score_capabilities(const ReaderIndex& index, const std::vector<QueryTerm>& terms);

// ---------------------------------------------------------------------------
// 2. Tolerant word matching and ranking

inline constexpr std::size_t kMaxSimilarWords = 40;    // matches kept per query word
inline constexpr std::size_t kMaxEditChars = 40;       // characters compared by the edit distance
inline constexpr std::size_t kMaxRankChars = 200;      // characters of a search text used
inline constexpr std::size_t kMaxRankWords = 12;       // words of a search text used
inline constexpr std::size_t kMaxSnippetChars = 160;   // longer snippets are cut and get "…"

// The vocabulary words a normalised word may stand for: itself (1), words
// it begins (0.85 while typing, else 0.7; for two letters only while
// typing), words within one typing error (0.65) or, from 7 characters on,
// two (0.5). At most kMaxSimilarWords, best first, then by word.
QueryTerm similar_words(const std::vector<std::string>& vocabulary, std::string_view word, bool typing);

// The capabilities of the model ranked for a search text, as a compact JSON
// array of {"key", "name", "kind", "topic", "score", "snippet"}, at most
// limit of them; "[]" when nothing matches. Never fails.
std::string rank_capabilities(const ModelData& model, std::string_view text, std::size_t limit);

// A score as the ranking writes it: rounded to three decimals, halves away
// from zero (4.12345 gives 4.123, 10 gives 10.0).
JsonValue ranked_score(float score);

}  // namespace qv
