// Case mapping through ICU's UTF-8 case mapper, opened once per thread.
#include "base/text_case.h"

#include <unicode/ucasemap.h>

#include <climits>
#include <memory>
#include <tuple>
#include <utility>

#include "base/result.h"
#include "base/text.h"

namespace qv {

namespace {

struct CaseMapClose {
  void operator()(UCaseMap* m) const { ucasemap_close(m); }
};

// The thread's root-locale case mapper; a case mapper is not to be shared
// between threads while it maps.
UCaseMap* root_case_map() {
  thread_local std::unique_ptr<UCaseMap, CaseMapClose> map = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCaseMap, CaseMapClose> m(ucasemap_open("", 0, &status));
    if (U_FAILURE(status)) throw ProgrammingFault("ICU case mapping is not available");
    return m;
  }();
  return map.get();
}

bool is_ascii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

enum class CaseKind { Upper, Lower };

std::string map_case(std::string_view text, CaseKind kind) {
  if (text.empty()) return {};
  {
    // ASCII text, nearly every word the reader maps, is mapped as it is
    // copied, in one pass; a byte beyond ASCII sends the text to ICU.
    std::string out(text);
    unsigned char bytes = 0;
    for (char& c : out) {
      bytes |= static_cast<unsigned char>(c);
      c = kind == CaseKind::Lower ? ascii_lower(c) : ascii_upper(c);
    }
    if (bytes < 0x80) return out;
  }
  if (text.size() > static_cast<std::size_t>(INT32_MAX / 4)) throw ProgrammingFault("text too long for case mapping");
  auto run = [&](std::string& out) {
    UErrorCode status = U_ZERO_ERROR;
    auto fn = kind == CaseKind::Upper ? ucasemap_utf8ToUpper : ucasemap_utf8ToLower;
    int32_t n = fn(root_case_map(), out.data(), static_cast<int32_t>(out.size()), text.data(),
                   static_cast<int32_t>(text.size()), &status);
    return std::pair{n, status};
  };
  // Full mappings grow a text at most threefold.
  std::string out(text.size() * 3 + 4, '\0');
  auto [n, status] = run(out);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    out.assign(static_cast<std::size_t>(n), '\0');
    std::tie(n, status) = run(out);
  }
  if (U_FAILURE(status)) throw ProgrammingFault("ICU case mapping failed");
  out.resize(static_cast<std::size_t>(n));
  return out;
}

}  // namespace

std::string to_lower_case(std::string_view text) { return map_case(text, CaseKind::Lower); }
std::string to_upper_case(std::string_view text) { return map_case(text, CaseKind::Upper); }

bool same_lower_case(std::string_view a, std::string_view b) {
  if (!is_ascii(a) || !is_ascii(b)) return to_lower_case(a) == to_lower_case(b);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  return true;
}

LowerCaseText::LowerCaseText(std::string_view text) : view_(text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80 || ascii_lower(c) != c) {
      made_ = to_lower_case(text);
      view_ = made_;
      return;
    }
}

bool lower_case_is(std::string_view text, std::string_view lower) {
  if (!is_ascii(text)) return to_lower_case(text) == lower;
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (ascii_lower(text[i]) != lower[i]) return false;
  return true;
}

}  // namespace qv
