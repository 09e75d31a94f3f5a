// Unicode case mapping of UTF-8 text: the full mappings of the root locale,
// the same for every thread and every user setting.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// The full lower-case mapping of valid UTF-8 text in the root locale: a
// character may become several ("İ" becomes "i̇"), a capital sigma at the end
// of a word becomes the final sigma. Pure ASCII text takes a fast path that
// allocates only the result.
std::string to_lower_case(std::string_view text);

// The full upper-case mapping in the root locale ("ß" becomes "SS").
std::string to_upper_case(std::string_view text);

// Whether the lower-case mappings of a and b are equal: to_lower_case(a) ==
// to_lower_case(b), compared letter by letter without making either when
// both are ASCII.
bool same_lower_case(std::string_view a, std::string_view b);

// The lower-case mapping of a text, made only where it differs: a text of
// ASCII without a capital letter (a question token's text, lower case
// already) is viewed where it lies, no copy made; another is mapped into
// the object. Neither copied nor moved: the view may point into it.
class LowerCaseText {
 public:
  explicit LowerCaseText(std::string_view text);
  LowerCaseText(const LowerCaseText&) = delete;
  LowerCaseText& operator=(const LowerCaseText&) = delete;
  std::string_view view() const { return view_; }
  operator std::string_view() const { return view_; }
  bool operator==(std::string_view other) const { return view_ == other; }

 private:
  std::string made_;
  std::string_view view_;
};

// Whether to_lower_case(text) == lower, compared letter by letter without
// making the mapping when text is ASCII.
bool lower_case_is(std::string_view text, std::string_view lower);

}  // namespace qv
