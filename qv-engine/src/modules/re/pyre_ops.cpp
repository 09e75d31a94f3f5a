// The re module, part 2: operations of a compiled pattern.
//
// Sections:
//   1. Positions and successive matches
//   2. search, match, fullmatch
//   3. findall and split
//   4. sub and its templates
//   5. Dispatch by name (pattern_call)
#include <charconv>

#include "base/text.h"
#include "modules/py_builtins.h"
#include "runtime/py_text.h"
#include "modules/re/pyre_engine.h"
#include "base/utf8.h"

namespace qv {

using re_detail::MatchData;
using re_detail::text_of;

// ---------------------------------------------------------------------------
// 1. Positions and successive matches

std::size_t char_offset_to_byte(std::string_view text, std::int64_t pos) {
  if (pos <= 0) return 0;
  return utf8::offset_of(text, static_cast<std::size_t>(pos));
}

namespace {

// The byte offset after the character at off (one byte at the end, so that a
// walk past the end stops).
std::size_t after_char(std::string_view text, std::size_t off) {
  if (off >= text.size()) return off + 1;
  return off + utf8::sequence_length(static_cast<unsigned char>(text[off]));
}

// The matches of one walk over a subject, kept flat so that a walk makes no
// allocation per match: match k holds spans[k * stride, (k + 1) * stride).
struct CaptureTable {
  std::size_t stride;
  std::vector<GroupSpan> spans;

  std::size_t size() const { return spans.size() / stride; }
  std::span<const GroupSpan> operator[](std::size_t k) const { return {spans.data() + k * stride, stride}; }
  void add(const GroupSpans& match) { spans.insert(spans.end(), match.begin(), match.end()); }
};

// Successive matches over a subject already known valid UTF-8.
Result<CaptureTable> successive_matches(const RePattern& pattern, std::string_view subject) {
  MatchData data(pattern, subject.size());
  CaptureTable found{pattern.group_count + 1, {}};
  GroupSpans spans;
  bool reported = false;
  std::uint64_t last_end = 0;
  std::size_t start = 0;
  while (start <= subject.size()) {
    QV_TRY(bool hit, re_detail::search_at(pattern, pattern.search, subject, start, false, data, spans));
    if (!hit) break;
    std::uint64_t s = spans[0].start, e = spans[0].end;
    bool empty = s == e;
    std::size_t next = empty ? after_char(subject, e) : e;
    // An empty match right where the previous one ended is not a new match.
    if (!(empty && reported && e == last_end)) {
      reported = true;
      last_end = e;
      found.add(spans);
    }
    start = next > start ? next : start + 1;
  }
  return found;
}

PyValue slice_str(std::string_view subject, std::uint64_t start, std::uint64_t end) {
  return new_str(subject.substr(start, end - start));
}

// The text of a group, or def when it did not take part.
PyValue group_text_or(std::string_view subject, const GroupSpan& span, const PyValue& def) {
  return span.present ? slice_str(subject, span.start, span.end) : def;
}

}  // namespace

Result<std::vector<GroupSpans>> collect_captures(const RePattern& pattern, std::string_view subject) {
  if (!utf8::valid(subject)) return PyError::other("re.error: subject is not valid UTF-8");
  QV_TRY(CaptureTable table, successive_matches(pattern, subject));
  std::vector<GroupSpans> out;
  out.reserve(table.size());
  for (std::size_t k = 0; k < table.size(); ++k) out.emplace_back(table[k].begin(), table[k].end());
  return out;
}

// ---------------------------------------------------------------------------
// 2. search, match, fullmatch

PyResult pattern_match(const RePattern& pattern, MatchMode mode, const PyValue& subject, std::int64_t pos) {
  QV_CHECK(re_detail::check_subject(subject));
  std::string_view text = text_of(subject);
  std::size_t p = re_detail::subject_char_to_byte(subject, pos);
  const ReMatcher* matcher = &pattern.search;
  // From a position above 0, match and fullmatch accept only a match that
  // starts there; anchoring the search at p finds exactly that match.
  bool anchored = false;
  if (p == 0) {
    if (mode == MatchMode::Match) matcher = &pattern.match;
    if (mode == MatchMode::FullMatch) matcher = &pattern.fullmatch;
  } else {
    if (mode == MatchMode::FullMatch) matcher = &pattern.fullmatch_from;
    anchored = mode != MatchMode::Search;
  }
  MatchData data(pattern, text.size());
  GroupSpans spans;
  QV_TRY(bool hit, re_detail::search_at(pattern, *matcher, text, p, anchored, data, spans));
  if (!hit || (anchored && spans[0].start != p)) return PyValue::none();
  return make_match(pattern, subject, std::move(spans));
}

// ---------------------------------------------------------------------------
// 3. findall and split

PyResult pattern_findall(const RePattern& pattern, const PyValue& subject, std::int64_t pos) {
  QV_CHECK(re_detail::check_subject(subject));
  std::string_view text = text_of(subject);
  std::size_t p = re_detail::subject_char_to_byte(subject, pos);
  CaptureTable matches{pattern.group_count + 1, {}};
  if (p == 0) {
    QV_TRY(matches, successive_matches(pattern, text));
  } else {
    // From a position every match is reported, empty ones included.
    MatchData data(pattern, text.size());
    GroupSpans spans;
    std::size_t q = p;
    while (q <= text.size()) {
      QV_TRY(bool hit, re_detail::search_at(pattern, pattern.search, text, q, false, data, spans));
      if (!hit) break;
      std::uint64_t s = spans[0].start, e = spans[0].end;
      std::size_t next = s == e ? after_char(text, e) : e;
      q = next > q ? next : q + 1;
      matches.add(spans);
    }
  }
  const PyValue empty = new_str("");
  std::vector<PyValue> items;
  items.reserve(matches.size());
  for (std::size_t k = 0; k < matches.size(); ++k) {
    std::span<const GroupSpan> spans = matches[k];
    if (pattern.group_count == 0) {
      items.push_back(slice_str(text, spans[0].start, spans[0].end));
    } else if (pattern.group_count == 1) {
      items.push_back(group_text_or(text, spans[1], empty));
    } else {
      std::vector<PyValue> groups;
      groups.reserve(pattern.group_count);
      for (std::uint64_t g = 1; g <= pattern.group_count; ++g) groups.push_back(group_text_or(text, spans[g], empty));
      items.push_back(new_tuple(std::move(groups)));
    }
  }
  return new_list(std::move(items));
}

PyResult pattern_split(const RePattern& pattern, const PyValue& subject, std::int64_t maxsplit) {
  QV_CHECK(re_detail::check_subject(subject));
  std::string_view text = text_of(subject);
  QV_TRY(CaptureTable matches, successive_matches(pattern, text));
  const PyValue none;
  std::vector<PyValue> items;
  std::uint64_t last_end = 0;
  std::int64_t splits = 0;
  for (std::size_t k = 0; k < matches.size(); ++k) {
    std::span<const GroupSpan> spans = matches[k];
    if (maxsplit >= 1 && splits >= maxsplit) break;
    items.push_back(slice_str(text, last_end, spans[0].start));
    for (std::uint64_t g = 1; g <= pattern.group_count; ++g) items.push_back(group_text_or(text, spans[g], none));
    last_end = spans[0].end;
    ++splits;
  }
  items.push_back(slice_str(text, last_end, text.size()));
  return new_list(std::move(items));
}

// ---------------------------------------------------------------------------
// 4. sub and its templates

namespace {

// Appends the text of group g, or fails when the pattern has no such group.
Status append_group(std::string& out, std::uint64_t g, const RePattern& pattern, std::string_view subject,
                    std::span<const GroupSpan> spans) {
  if (g > pattern.group_count) return PyError::other("re.error: invalid group reference " + std::to_string(g));
  const GroupSpan& span = spans[g];
  if (span.present) out.append(subject.substr(span.start, span.end - span.start));
  return ok_status();
}

// A group name that is a decimal number: digits only, at most one leading
// '+', fitting in 64 bits.
std::optional<std::uint64_t> group_number(std::string_view name) {
  if (!name.empty() && name[0] == '+') name.remove_prefix(1);
  if (name.empty()) return std::nullopt;
  for (char c : name)
    if (!is_ascii_digit(c)) return std::nullopt;
  std::uint64_t n = 0;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  if (ec != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return n;
}

// Expands a replacement template for one match, appending to out.
Status expand_template(std::string_view tpl, const RePattern& pattern, std::string_view subject,
                       std::span<const GroupSpan> spans, std::string& out) {
  std::size_t i = 0;
  while (i < tpl.size()) {
    // A long template over many matches may grow the result past its cap.
    QV_CHECK(check_produced_bytes(out.size()));
    if (tpl[i] != '\\') {
      // A run of plain characters is copied at once.
      std::size_t run_end = std::min(tpl.find('\\', i), tpl.size());
      out.append(tpl.substr(i, run_end - i));
      i = run_end;
      continue;
    }
    // A lone backslash at the end escapes nothing.
    if (i + 1 == tpl.size()) return PyError::other("re.error: bad escape (end of pattern)");
    char d = tpl[i + 1];
    if (is_ascii_digit(d)) {
      std::uint64_t g = static_cast<std::uint64_t>(d - '0');
      i += 2;
      if (i < tpl.size() && is_ascii_digit(tpl[i])) g = 10 * g + static_cast<std::uint64_t>(tpl[i++] - '0');
      QV_CHECK(append_group(out, g, pattern, subject, spans));
      continue;
    }
    switch (d) {
      case '\\': out += '\\'; i += 2; continue;
      case 'a': out += '\a'; i += 2; continue;
      case 'f': out += '\f'; i += 2; continue;
      case 'n': out += '\n'; i += 2; continue;
      case 'r': out += '\r'; i += 2; continue;
      case 't': out += '\t'; i += 2; continue;
      case 'v': out += '\v'; i += 2; continue;
      default: break;
    }
    if (d == 'g') {
      std::size_t close = tpl.find('>', i);
      if (close == std::string_view::npos) return PyError::other("re.error: missing >");
      std::size_t opener = i + 2;
      // "\g>": the name would have to end before it begins.
      if (close == opener) return PyError::other("re.error: missing <");
      std::size_t name_start = opener + utf8::sequence_length(static_cast<unsigned char>(tpl[opener]));
      if (name_start > close) return PyError::other("re.error: missing <");
      std::string_view name = tpl.substr(name_start, close - name_start);
      if (auto g = group_number(name)) {
        QV_CHECK(append_group(out, *g, pattern, subject, spans));
      } else {
        auto named = std::find_if(pattern.group_names.begin(), pattern.group_names.end(),
                                  [&](const auto& entry) { return entry.first == name; });
        if (named == pattern.group_names.end())
          return PyError::other("re.error: unknown group name '" + std::string(name) + "'");
        QV_CHECK(append_group(out, named->second, pattern, subject, spans));
      }
      i = close + 1;
      continue;
    }
    if (is_ascii_letter(d)) return PyError::other(std::string("re.error: bad escape \\") + d);
    // Any other character keeps its backslash (a multi-byte character is
    // copied by the plain path on the next turns).
    out += '\\';
    ++i;
  }
  return ok_status();
}

// The bytes a template gives whatever the groups hold: its plain
// characters and its one-character escapes. A lower bound of each
// expansion, so that a result past its cap is refused before it is built.
std::uint64_t template_fixed_bytes(std::string_view tpl) {
  std::uint64_t fixed = 0;
  for (std::size_t i = 0; i < tpl.size();) {
    if (tpl[i] != '\\' || i + 1 == tpl.size()) {
      ++fixed;
      ++i;
    } else if (tpl[i + 1] == 'g' || is_ascii_digit(tpl[i + 1])) {
      i += 2;  // a group: counted as empty
    } else {
      ++fixed;
      i += 2;
    }
  }
  return fixed;
}

}  // namespace

PyResult pattern_sub(const RePattern& pattern, const PyValue& repl, const PyValue& subject) {
  QV_CHECK(re_detail::check_subject(subject));
  std::string_view text = text_of(subject);
  QV_TRY(CaptureTable matches, successive_matches(pattern, text));
  if (repl.is(Tag::Str)) {
    std::uint64_t fixed;
    if (__builtin_mul_overflow(template_fixed_bytes(text_of(repl)), matches.size(), &fixed)) return PyError::overflow();
    QV_CHECK(check_produced_bytes(fixed));
  }
  std::string out;
  std::uint64_t last_end = 0;
  for (std::size_t k = 0; k < matches.size(); ++k) {
    std::span<const GroupSpan> spans = matches[k];
    std::uint64_t start = spans[0].start, end = spans[0].end;
    out.append(text.substr(last_end, start - last_end));
    QV_CHECK(check_produced_bytes(std::uint64_t(out.size()) + (start - last_end)));
    if (repl.is(Tag::Str)) {
      QV_CHECK(expand_template(text_of(repl), pattern, text, spans, out));
    } else if (repl.is(Tag::Function)) {
      PyValue match = make_match(pattern, subject, GroupSpans(spans.begin(), spans.end()));
      QV_TRY(PyValue replacement, call_value(repl, std::span<const PyValue>(&match, 1)));
      out += py_str(replacement);
    } else {
      return PyError::type("repl must be a str or a function");
    }
    last_end = end;
  }
  out.append(text.substr(last_end));
  return new_str(std::move(out));
}

// ---------------------------------------------------------------------------
// 5. Dispatch by name

namespace {

enum class PatternOp { Search, Match, FullMatch, FindAll, Split, Sub };

std::optional<PatternOp> pattern_op(std::string_view name) {
  if (name == "search") return PatternOp::Search;
  if (name == "match") return PatternOp::Match;
  if (name == "fullmatch") return PatternOp::FullMatch;
  if (name == "findall") return PatternOp::FindAll;
  if (name == "split") return PatternOp::Split;
  if (name == "sub") return PatternOp::Sub;
  return std::nullopt;
}

}  // namespace

PyResult pattern_call(const RePattern& pattern, std::string_view name, std::span<const PyValue> args) {
  auto op = pattern_op(name);
  if (!op) return PyError::unsupported("re." + std::string(name));
  std::size_t text_index = *op == PatternOp::Sub ? 1 : 0;
  if (args.size() <= text_index) return PyError::type(std::string(name) + "()");
  const PyValue& subject = args[text_index];
  if (!subject.is(Tag::Str)) return PyError::type("a str is required");
  if (*op == PatternOp::Sub) return pattern_sub(pattern, args[0], subject);
  std::int64_t number = 0;  // pos or maxsplit
  if (args.size() > 1) {
    QV_TRY(number, to_i64(args[1]));
  }
  switch (*op) {
    case PatternOp::Search: return pattern_match(pattern, MatchMode::Search, subject, number);
    case PatternOp::Match: return pattern_match(pattern, MatchMode::Match, subject, number);
    case PatternOp::FullMatch: return pattern_match(pattern, MatchMode::FullMatch, subject, number);
    case PatternOp::FindAll: return pattern_findall(pattern, subject, number);
    case PatternOp::Split: return pattern_split(pattern, subject, number);
    case PatternOp::Sub: break;
  }
  throw ProgrammingFault("pattern_call: unhandled operation");
}

}  // namespace qv
