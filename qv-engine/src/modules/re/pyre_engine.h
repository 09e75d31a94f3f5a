// Private plumbing of the re module shared by its source files: one search of
// a PCRE2 matcher and the per-thread check that a subject is valid UTF-8.
#pragma once

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "modules/re/pyre.h"

namespace qv::re_detail {

// Match data sized for a pattern's groups and the step budget of one
// operation over a subject of the given length; one per operation, reused
// (budget and all) by its successive searches.
class MatchData {
 public:
  MatchData(const RePattern& pattern, std::size_t subject_bytes);
  pcre2_match_data* get() const { return data_.get(); }
  std::uint64_t* steps_left() { return &steps_left_; }

 private:
  struct Free {
    void operator()(pcre2_match_data* d) const { pcre2_match_data_free(d); }
  };
  std::unique_ptr<pcre2_match_data, Free> data_;
  std::uint64_t steps_left_;
};

// "re.error: " + the engine's description of an error code.
PyError engine_error(int code);

// Searches subject from byte offset start with one matcher. The subject must
// already be known valid UTF-8. Gives true and fills spans (group_count + 1
// entries) on a match, false on none, or the engine's run-time error; a
// search that spends the last of data's step budget fails as one that passes
// the engine's step limit, "re.error: match limit exceeded".
Result<bool> search_at(const RePattern& pattern, const ReMatcher& matcher, std::string_view subject,
                       std::size_t start, bool anchored, MatchData& data, GroupSpans& spans);

// Ok when the str value's text is valid UTF-8. The last subject found valid
// on this thread is remembered (and kept alive), so repeated searches of one
// subject check it once.
Status check_subject(const PyValue& subject);

// The text of a str value.
inline std::string_view text_of(const PyValue& str) { return {str.str().data(), str.str_length_bytes()}; }

// Conversions between character positions and byte offsets of a str value.
// The thread remembers the last position converted in the last subject (and
// keeps that subject alive), so a loop that searches a text from the end of
// its previous match walks the text once in all, not once per search.
std::size_t subject_char_to_byte(const PyValue& subject, std::int64_t pos);
std::int64_t subject_chars_before(const PyValue& subject, std::uint64_t off);

}  // namespace qv::re_detail

namespace qv {
// Fills the runtime's slot for the text forms of patterns and matches; called
// wherever one is made.
void install_re_hooks();
}  // namespace qv
