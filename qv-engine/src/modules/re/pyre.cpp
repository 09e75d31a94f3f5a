// The re module, part 1: engine plumbing, compilation and the per-thread
// pattern cache.
//
// Sections:
//   1. Tuning constants
//   2. Engine plumbing (contexts, errors, one search, subject check,
//      character positions)
//   3. Compilation and the pattern cache
//
// Translation is in pyre_translate.cpp, pattern operations in pyre_ops.cpp,
// match objects in pyre_match.cpp; the text forms of patterns and matches
// belong to py_repr.
#include <algorithm>
#include <unordered_map>

#include "modules/re/pyre_engine.h"
#include "base/utf8.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. Tuning constants

namespace {

// Backtracking steps one search may take from one start position: a
// catastrophic pattern fails with "re.error: match limit exceeded" instead of
// running on.
constexpr std::uint32_t kMatchLimit = 1'000'000;
// Steps (passes through the step callouts) one whole operation may take over
// all its start positions and successive searches: a base, which the engine
// spends in about 0.1 s with machine code and 0.6 s interpreted, and an
// allowance per byte of subject far above what a pattern that does not
// backtrack takes (about one step per quantifier per match), so that a long
// text costs in proportion to its length.
constexpr std::uint64_t kStepBudgetBase = 10'000'000;
constexpr std::uint64_t kStepBudgetPerByte = 32;
// Room for the engine's error descriptions (the longest are about 100 bytes).
constexpr std::size_t kErrorTextSize = 256;
// Options of every compilation: UTF-8 text, Unicode-aware \d \w \s \b and
// case folding, as Python's str patterns are.
constexpr std::uint32_t kCompileOptions = PCRE2_UTF | PCRE2_UCP;
// The JIT's backtracking stack per thread: it starts small and may grow to
// the larger size (address space is reserved, memory used as needed). A
// search that needs more is run again by the interpreter.
constexpr std::size_t kJitStackStart = 32 * 1024;
constexpr std::size_t kJitStackMax = 8 * 1024 * 1024;

}  // namespace

// ---------------------------------------------------------------------------
// 2. Engine plumbing

void ReMatcher::Free::operator()(pcre2_real_code_8* code) const { pcre2_code_free(code); }

namespace re_detail {

namespace {

// The thread's compile and match contexts, made on first use.
struct EngineContexts {
  EngineContexts() {
    compile = pcre2_compile_context_create(nullptr);
    match = pcre2_match_context_create(nullptr);
    jit_stack = pcre2_jit_stack_create(kJitStackStart, kJitStackMax, nullptr);
    if (compile == nullptr || match == nullptr) throw std::bad_alloc();
    pcre2_set_newline(compile, PCRE2_NEWLINE_LF);
    pcre2_set_match_limit(match, kMatchLimit);
    // Without a stack of its own the JIT uses 32 KB of the machine stack.
    if (jit_stack != nullptr) pcre2_jit_stack_assign(match, nullptr, jit_stack);
  }
  ~EngineContexts() {
    pcre2_compile_context_free(compile);
    pcre2_match_context_free(match);
    pcre2_jit_stack_free(jit_stack);
  }
  EngineContexts(const EngineContexts&) = delete;
  EngineContexts& operator=(const EngineContexts&) = delete;

  pcre2_compile_context* compile;
  pcre2_match_context* match;
  pcre2_jit_stack* jit_stack;
};

EngineContexts& contexts() {
  thread_local EngineContexts ctx;
  return ctx;
}

std::string error_text(int code) {
  PCRE2_UCHAR buffer[kErrorTextSize];
  int n = pcre2_get_error_message(code, buffer, sizeof buffer);
  if (n < 0) return "error " + std::to_string(code);
  return std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
}

}  // namespace

MatchData::MatchData(const RePattern& pattern, std::size_t subject_bytes)
    : data_(pcre2_match_data_create_from_pattern(pattern.search.code(), nullptr)),
      steps_left_(kStepBudgetBase + kStepBudgetPerByte * subject_bytes) {
  if (!data_) throw std::bad_alloc();
}

namespace {

// The callout the translation places on every way out of a choice: one step
// of the operation's budget, or the end of the search once it is spent.
int count_step(pcre2_callout_block*, void* steps_left) {
  auto& left = *static_cast<std::uint64_t*>(steps_left);
  if (left == 0) return PCRE2_ERROR_CALLOUT;
  --left;
  return 0;
}

}  // namespace

PyError engine_error(int code) { return PyError::other("re.error: " + error_text(code)); }

Result<bool> search_at(const RePattern& pattern, const ReMatcher& matcher, std::string_view subject,
                       std::size_t start, bool anchored, MatchData& data, GroupSpans& spans) {
  std::uint32_t options = PCRE2_NO_UTF_CHECK | (anchored ? PCRE2_ANCHORED : 0);
  pcre2_set_callout(contexts().match, count_step, data.steps_left());
  auto run = [&](std::uint32_t opts) {
    return pcre2_match(matcher.code(), reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), start, opts,
                       data.get(), contexts().match);
  };
  int rc = run(options);
  // The JIT counts its work in its own way and has a stack of its own: when
  // it gives up, the interpreter decides, so that only the interpreter's
  // step limit ever fails a search.
  if (matcher.jit() && !anchored && (rc == PCRE2_ERROR_JIT_STACKLIMIT || rc == PCRE2_ERROR_MATCHLIMIT))
    rc = run(options | PCRE2_NO_JIT);
  if (rc == PCRE2_ERROR_NOMATCH) return false;
  if (rc == PCRE2_ERROR_CALLOUT) return engine_error(PCRE2_ERROR_MATCHLIMIT);
  if (rc < 0) return engine_error(rc);
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
  std::uint32_t pairs = pcre2_get_ovector_count(data.get());
  spans.assign(pattern.group_count + 1, GroupSpan{});
  for (std::uint64_t g = 0; g <= pattern.group_count; ++g) {
    if (g >= static_cast<std::uint64_t>(rc) || g >= pairs) break;
    PCRE2_SIZE s = ovector[2 * g], e = ovector[2 * g + 1];
    if (s == PCRE2_UNSET) continue;
    spans[g] = {true, s, std::max(s, e)};
  }
  return true;
}

Status check_subject(const PyValue& subject) {
  // Holding the value keeps its body alive, so a new text can never reuse
  // the address of the one remembered.
  thread_local PyValue last_valid;
  if (subject.same_body(last_valid)) return ok_status();
  if (!utf8::valid(text_of(subject))) return PyError::other("re.error: subject is not valid UTF-8");
  last_valid = subject;
  return ok_status();
}

namespace {

bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// A (character, byte) position in the thread's last converted subject.
struct PositionCursor {
  PyValue subject;
  std::size_t chars = 0;
  std::size_t bytes = 0;

  void step_back(std::string_view text) {
    do --bytes;
    while (bytes > 0 && is_continuation(text[bytes]));
    --chars;
  }
  void step_forward(std::string_view text) {
    bytes = std::min(text.size(), bytes + utf8::sequence_length(static_cast<unsigned char>(text[bytes])));
    ++chars;
  }
  // Moves to character n, or to the end of the text when it has fewer.
  void seek_char(std::string_view text, std::size_t n) {
    if (n < chars && n < chars - n) chars = bytes = 0;  // nearer the start
    while (chars > n) step_back(text);
    while (chars < n && bytes < text.size()) step_forward(text);
  }
  // Moves to byte offset off, a character boundary within the text.
  void seek_byte(std::string_view text, std::size_t off) {
    if (off < bytes && off < bytes - off) chars = bytes = 0;
    while (bytes > off) step_back(text);
    while (bytes < off && bytes < text.size()) step_forward(text);
  }
};

PositionCursor& cursor_for(const PyValue& subject) {
  thread_local PositionCursor cursor;
  if (!subject.same_body(cursor.subject)) {
    cursor.subject = subject;
    cursor.chars = cursor.bytes = 0;
  }
  return cursor;
}

}  // namespace

std::size_t subject_char_to_byte(const PyValue& subject, std::int64_t pos) {
  if (pos <= 0) return 0;
  PositionCursor& cursor = cursor_for(subject);
  cursor.seek_char(text_of(subject), static_cast<std::size_t>(pos));
  return cursor.bytes;
}

std::int64_t subject_chars_before(const PyValue& subject, std::uint64_t off) {
  PositionCursor& cursor = cursor_for(subject);
  cursor.seek_byte(text_of(subject), off);
  return static_cast<std::int64_t>(cursor.chars);
}

}  // namespace re_detail

// ---------------------------------------------------------------------------
// 3. Compilation and the pattern cache

namespace {

Result<ReMatcher> compile_form(const std::string& form) {
  int code = 0;
  PCRE2_SIZE offset = 0;
  pcre2_code* compiled = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(form.data()), form.size(), kCompileOptions,
                                       &code, &offset, re_detail::contexts().compile);
  if (compiled == nullptr) return re_detail::engine_error(code);
  // Machine code makes successive searches about ten times faster. Where the
  // JIT is unavailable the interpreter runs the same matcher; searches with
  // an anchoring option always use the interpreter.
  bool jit = pcre2_jit_compile(compiled, PCRE2_JIT_COMPLETE) == 0;
  return ReMatcher(compiled, jit);
}

GroupNames read_group_names(const pcre2_code* code) {
  std::uint32_t count = 0, entry_size = 0;
  PCRE2_SPTR table = nullptr;
  pcre2_pattern_info(code, PCRE2_INFO_NAMECOUNT, &count);
  pcre2_pattern_info(code, PCRE2_INFO_NAMEENTRYSIZE, &entry_size);
  pcre2_pattern_info(code, PCRE2_INFO_NAMETABLE, &table);
  GroupNames names;
  for (std::uint32_t k = 0; k < count; ++k) {
    PCRE2_SPTR entry = table + static_cast<std::size_t>(k) * entry_size;
    std::uint64_t number = (static_cast<std::uint64_t>(entry[0]) << 8) | entry[1];
    names.emplace_back(std::string(reinterpret_cast<const char*>(entry + 2)), number);
  }
  // The engine's table is sorted by name; the pattern lists groups by number.
  std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  return names;
}

std::string flag_prefix(std::int64_t flags) {
  std::string letters;
  if (flags & kReIgnoreCase) letters += 'i';
  if (flags & kReMultiline) letters += 'm';
  if (flags & kReDotAll) letters += 's';
  if (flags & kReVerbose) letters += 'x';
  return letters.empty() ? letters : "(?" + letters + ")";
}

Result<PyValue> compile_pattern(std::string_view text, std::int64_t flags) {
  constexpr std::int64_t accepted = kReIgnoreCase | kReMultiline | kReDotAll | kReVerbose;
  if (flags & ~accepted) return PyError::unsupported("re flags " + std::to_string(flags));
  std::string prefix = flag_prefix(flags);
  bool verbose_inline = false;
  QV_TRY(std::string body, translate_pattern(text, (flags & kReMultiline) != 0, &verbose_inline,
                                             (flags & kReVerbose) != 0, /*step_callouts=*/true));
  // Under the verbose flag a final comment would swallow the closing of the
  // wrapper; a line end closes the comment first (and is ignored otherwise).
  std::string close = ((flags & kReVerbose) || verbose_inline) ? "\n)" : ")";
  auto pattern = std::make_unique<RePattern>();
  QV_TRY(pattern->search, compile_form(prefix + body));
  QV_TRY(pattern->match, compile_form(prefix + "\\A(?:" + body + close));
  QV_TRY(pattern->fullmatch, compile_form(prefix + "\\A(?:" + body + close + "\\z"));
  QV_TRY(pattern->fullmatch_from, compile_form(prefix + "(?:" + body + close + "\\z"));
  std::uint32_t captures = 0;
  pcre2_pattern_info(pattern->search.code(), PCRE2_INFO_CAPTURECOUNT, &captures);
  pattern->group_count = captures;
  pattern->group_names = read_group_names(pattern->search.code());
  pattern->text = std::string(text);
  pattern->flags = flags;
  install_re_hooks();
  return new_module_value(Tag::Pattern, pattern.release());
}

}  // namespace

PatternCache& pattern_cache() {
  thread_local PatternCache cache;
  return cache;
}

std::size_t PatternCache::KeyHash::operator()(const Key& key) const {
  return std::hash<std::string>()(key.first) ^ (std::hash<std::int64_t>()(key.second) * 0x9E3779B97F4A7C15ull);
}

PyResult re_compile(std::string_view text, std::int64_t flags) {
  PatternCache& cache = pattern_cache();
  PatternCache::Key key(std::string(text), flags);
  {
    ReadBorrow read(cache.borrow);
    auto found = cache.entries.find(key);
    if (found != cache.entries.end()) return found->second;
  }
  QV_TRY(PyValue pattern, compile_pattern(text, flags));
  {
    WriteBorrow write(cache.borrow);
    if (cache.entries.size() >= PatternCache::kMaxEntries) {
      cache.entries.erase(cache.order.front());
      cache.order.pop_front();
    }
    if (cache.entries.emplace(key, pattern).second) cache.order.push_back(std::move(key));
  }
  return pattern;
}

}  // namespace qv
