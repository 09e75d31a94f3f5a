// The resolver (resolver.h).
#include "reader/resolver.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>

#include "base/json.h"
#include "model/coerce.h"
#include "reader/words.h"

namespace qv {

namespace {

// The steps that read a value with the words bound to it, whose values the
// check of those words reads as their input's (value_words.h): a number
// the scoring placed, an assignment, a typed span, a value named in a list
// of names. The words of a list, a count or a complex value are checked
// against every input's.
bool read_with_its_words(Proposer by) {
  return by == Proposer::Number || by == Proposer::Assignment || by == Proposer::TypedSpan ||
         by == Proposer::NamedList;
}

std::optional<double> number_of(const InputValue& v) {
  if (const auto* x = std::get_if<double>(&v)) return *x;
  if (const auto* n = std::get_if<std::int64_t>(&v)) return static_cast<double>(*n);
  return std::nullopt;
}

// A proposed value as the question writes it, with the unit after its
// number, where the step said its tokens; else as the request shows it.
std::string written_value(const ReadingWork& work, const Proposal& p) {
  if (p.first >= p.end || p.end > work.tokens.size()) return display_input_value(p.value);
  std::size_t end = p.end;
  if (const std::optional<UnitRun>& unit = work.annotation.unit_after_token(end - 1);
      unit && work.tokens[end - 1].kind == TokenKind::Number)
    end = std::min(end + unit->tokens, work.tokens.size());
  return written_text(work.tokens, p.first, end);
}

// Whether two proposals are written with one number token.
bool share_a_number(const ReadingWork& work, const Proposal& a, const Proposal& b) {
  const std::size_t first = std::max(a.first, b.first), end = std::min({a.end, b.end, work.tokens.size()});
  for (std::size_t k = first; k < end; ++k)
    if (work.tokens[k].kind == TokenKind::Number) return true;
  return false;
}

}  // namespace

bool same_proposed_value(const InputValue& a, const InputValue& b) {
  const std::optional<double> x = number_of(a), y = number_of(b);
  if (x || y) return x && y && *x == *y;
  const auto* s = std::get_if<std::string>(&a);
  const auto* t = std::get_if<std::string>(&b);
  if (s || t) return s && t && *s == *t;
  return json_write(std::get<JsonValue>(a)) == json_write(std::get<JsonValue>(b));
}

void resolve_proposals(ReadingWork& work) {
  std::set<std::string> given_twice;
  std::set<std::pair<std::string, std::string>> shared;
  for (std::size_t i = 0; i < work.proposals.size(); ++i) {
    const Proposal& p = work.proposals[i];
    for (std::size_t j = 0; j < i; ++j) {
      const Proposal& q = work.proposals[j];
      if (q.symbol == p.symbol) {
        if (!same_proposed_value(q.value, p.value) && given_twice.insert(p.symbol).second)
          work.reading.doubts.push_back(
              make_doubt(Reason::GivenTwoValues, {p.symbol, written_value(work, q), written_value(work, p)}));
      } else if (q.by != p.by && share_a_number(work, q, p) && shared.emplace(q.symbol, p.symbol).second) {
        work.reading.doubts.push_back(make_doubt(Reason::OneValueTwoInputs, {written_value(work, p), q.symbol, p.symbol}));
      }
    }
    work.placed.insert_or_assign(p.symbol, p.value);
    if (p.first < p.end && read_with_its_words(p.by)) work.placed_values.push_back({p.first, p.end, p.symbol});
  }
}

}  // namespace qv
