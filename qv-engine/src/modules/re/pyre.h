// The re module: Python-syntax regular expressions run on PCRE2.
//
// A pattern text is rewritten into PCRE2 syntax, compiled once per thread in
// four anchored forms and kept in the thread's PatternCache. `re_compile` is
// the module's only entry; everything else is a method of the compiled
// pattern (`pattern_call`) or of a match (`match_call`).
//
// Positions that callers give and that matches report are counted in
// characters (Unicode scalar values); the engine and the match records work
// in byte offsets of the UTF-8 text.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/py.h"

// Forward declaration of the engine's compiled code (pcre2.h stays private to
// the implementation).
struct pcre2_real_code_8;

namespace qv {

// The flag bits re_compile accepts (the values of Python's re flags).
inline constexpr std::int64_t kReIgnoreCase = 2;
inline constexpr std::int64_t kReMultiline = 8;
inline constexpr std::int64_t kReDotAll = 16;
inline constexpr std::int64_t kReVerbose = 64;

using GroupNames = std::vector<std::pair<std::string, std::uint64_t>>;

// One compiled PCRE2 matcher; frees its code on destruction.
class ReMatcher {
 public:
  ReMatcher() = default;
  ReMatcher(pcre2_real_code_8* code, bool jit) : code_(code), jit_(jit) {}
  pcre2_real_code_8* code() const { return code_.get(); }
  // Whether machine code was made for it (searches may then run either way).
  bool jit() const { return jit_; }

 private:
  struct Free {
    void operator()(pcre2_real_code_8* code) const;
  };
  std::unique_ptr<pcre2_real_code_8, Free> code_;
  bool jit_ = false;
};

// A compiled pattern (the body of a re.Pattern value). Never changed after
// re_compile builds it; shared between the thread's cache and its values.
struct RePattern : Body {
  ReMatcher search;               // P + T
  ReMatcher match;                // P + \A(?:T)
  ReMatcher fullmatch;            // P + \A(?:T)\z
  ReMatcher fullmatch_from;       // P + (?:T)\z, for fullmatch from a position above 0
  std::string text;               // as given to re_compile, before translation
  GroupNames group_names;         // named groups in increasing group number
  std::int64_t flags = 0;
  std::uint64_t group_count = 0;  // capturing groups, not counting group 0
};

// Where one group of a match lies, in bytes of the subject.
struct GroupSpan {
  bool present = false;
  std::uint64_t start = 0;
  std::uint64_t end = 0;
};
// Groups 0 to group_count of one match; group 0 is always present.
using GroupSpans = std::vector<GroupSpan>;

// A match result (the body of a re.Match value). It keeps no reference to its
// pattern: spans, names and the shared subject answer everything.
struct ReMatch : Body {
  std::vector<GroupSpan> spans;
  GroupNames group_names;
  PyValue subject;  // the str that was searched, shared
};

enum class MatchMode { Search, Match, FullMatch };

// Accessors of the bodies behind pattern and match values; each assumes the
// matching tag. The text forms (re.compile('...') and <re.Match object; ...>)
// read `text`, `subject` and the span of group 0 through them.
inline const RePattern& pattern_of(const PyValue& v) { return *static_cast<const RePattern*>(v.body()); }
inline const ReMatch& match_of(const PyValue& v) { return *static_cast<const ReMatch*>(v.body()); }

// --- compilation -------------------------------------------------------------

// The thread's compiled patterns by (text, flags). Holds at most
// kMaxEntries, as CPython 3.11 bounds its own cache: an insertion into a full
// cache first drops the oldest entry (a pattern still referred to by a value
// lives on; compiling its text again makes a new one). The borrow flag
// guards a lookup (shared) and an insertion (exclusive); compilation holds
// neither.
struct PatternCache {
  static constexpr std::size_t kMaxEntries = 512;  // CPython 3.11's re._MAXCACHE
  using Key = std::pair<std::string, std::int64_t>;
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  BorrowFlag borrow;
  std::unordered_map<Key, PyValue, KeyHash> entries;  // re.Pattern values
  std::deque<Key> order;                              // the keys, oldest first
};

// The calling thread's cache, created empty on first use.
PatternCache& pattern_cache();

// A re.Pattern value for (text, flags): the thread's cached pattern when the
// pair was compiled before, else a fresh compilation that is then cached.
// Fails with Unsupported "re flags N" for a flag bit other than 2, 8, 16, 64
// and with Other "re.error: ..." when the text does not compile; failures
// are not cached.
PyResult re_compile(std::string_view text, std::int64_t flags = 0);

// The PCRE2 text of a Python pattern text (no flag prefix, no wrapping). Sets
// *verbose_inline when the text's leading inline flags switch the verbose
// flag on; under either verbose flag a '#' comment is copied as it stands.
// With step_callouts, a callout that counts the search's steps follows each
// quantifier and ends each branch of a group with alternatives. Escapes that
// stand for one character are written \x{h...}, group references \g{n}.
// Fails with Other "re.error: bad escape (end of pattern)" on a trailing
// backslash, and with Python's own message, position and (for a text of
// several lines) line and column on what Python refuses: "re.error: bad
// escape \K at position 3", "unknown extension ?R", "nothing to repeat",
// "invalid group reference 2", and the like.
Result<std::string> translate_pattern(std::string_view text, bool multiline, bool* verbose_inline = nullptr,
                                      bool verbose = false, bool step_callouts = false);

// --- pattern operations ------------------------------------------------------

// A method of a pattern by name: search, match, fullmatch, findall, split,
// sub. Arguments are positional; surplus ones are ignored.
PyResult pattern_call(const RePattern& pattern, std::string_view name, std::span<const PyValue> args);

// One match from the character position pos (negative counts as 0, beyond the
// end as the end): a match value or None.
PyResult pattern_match(const RePattern& pattern, MatchMode mode, const PyValue& subject, std::int64_t pos);
PyResult pattern_findall(const RePattern& pattern, const PyValue& subject, std::int64_t pos);
// maxsplit 0 or less sets no limit.
PyResult pattern_split(const RePattern& pattern, const PyValue& subject, std::int64_t maxsplit);
// repl is a template str or a function called with each match value.
PyResult pattern_sub(const RePattern& pattern, const PyValue& repl, const PyValue& subject);
// The spans of every successive match of the search form over the whole
// subject (an empty match ending where the previous match ended is skipped).
Result<std::vector<GroupSpans>> collect_captures(const RePattern& pattern, std::string_view subject);

// The byte offset of character pos in the text: 0 for a negative pos, the
// byte length for a pos at or beyond the character count.
std::size_t char_offset_to_byte(std::string_view text, std::int64_t pos);

// --- match objects -----------------------------------------------------------

// A match value for one match of pattern over subject (the subject is shared).
PyValue make_match(const RePattern& pattern, const PyValue& subject, GroupSpans spans);

// A method of a match by name: group, groups, groupdict, start, end, span.
PyResult match_call(const ReMatch& match, std::string_view name, std::span<const PyValue> args);

// The text of one group (selected by number or name) as a str, None when it
// did not take part; Index when no group is selected. Also serves m[g].
PyResult match_group(const ReMatch& match, const PyValue& group);

}  // namespace qv
