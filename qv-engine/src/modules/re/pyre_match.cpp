// The re module, part 3: match objects.
#include <mutex>

#include "modules/re/pyre_engine.h"
#include "base/utf8.h"
#include "runtime/py_text.h"

namespace qv {

using re_detail::text_of;

namespace {

// The number of characters (UTF-8 lead bytes) in the first `bytes` bytes.
std::uint64_t chars_before(std::string_view text, std::uint64_t bytes) {
  std::uint64_t count = 0;
  // Both bounds apply, so an offset past the end of the text counts the whole text instead of
  // reading beyond it.
  for (std::uint64_t i = 0; i < bytes && i < text.size(); ++i) {
    // A UTF-8 continuation byte has the top bits 10. For "é" (C3 A9), C3 & C0 is C0 and counts, A9
    // & C0 is 80 and does not, so two bytes give one character.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// The span is printed in characters while the matched text is cut by byte offsets: for "a" found
// in "éa", bytes 2 to 3 print as span=(1, 2).
std::string match_text(const ReMatch& m) {
  const std::string_view subject = m.subject.str();
  const GroupSpan& g = m.spans[0];
  std::string out = "<re.Match object; span=(";
  out += std::to_string(chars_before(subject, g.start));
  out += ", ";
  out += std::to_string(chars_before(subject, g.end));
  out += "), match=";
  out += quote_text(std::string_view(subject).substr(g.start, g.end - g.start));
  out += '>';
  return out;
}

// Serves both tags through one hook; a value that is not a Pattern is taken to be a Match without
// a further check.
std::string re_repr(const PyValue& v) {
  if (v.tag() == Tag::Pattern) return "re.compile(" + quote_text(pattern_of(v).text) + ")";
  return match_text(match_of(v));
}

}  // namespace

void install_re_hooks() {
  // make_match comes through here for each match, so the flag keeps the hook to a single
  // assignment, even when threads race.
  static std::once_flag installed;
  std::call_once(installed, [] { re_hooks().repr = &re_repr; });
}

PyValue make_match(const RePattern& pattern, const PyValue& subject, GroupSpans spans) {
  auto match = new ReMatch();
  // One entry per group plus entry 0 for the whole match; select_group and groups take the group
  // count from this size.
  spans.resize(pattern.group_count + 1);
  match->spans = std::move(spans);
  match->group_names = pattern.group_names;
  match->subject = subject;
  install_re_hooks();
  return new_module_value(Tag::Match, match);
}

namespace {

// The group a value selects: a name of the pattern, or a number from 0 to the
// group count. Anything else (a bool and a float included) selects nothing.
Result<std::size_t> select_group(const ReMatch& match, const PyValue& group) {
  if (group.is(Tag::Str)) {
    std::string_view name = text_of(group);
    for (const auto& [entry_name, number] : match.group_names)
      if (entry_name == name) return static_cast<std::size_t>(number);
    return PyError::index();
  }
  // With two groups spans.size() is 3, so 0, 1 and 2 are accepted, while 3 and -1 give an index
  // error.
  if (group.is(Tag::Int) && group.int_value() >= 0 &&
      static_cast<std::uint64_t>(group.int_value()) < match.spans.size())
    return static_cast<std::size_t>(group.int_value());
  return PyError::index();
}

// Indexes spans unchecked, so g must come from select_group, a loop bound or the pattern's own
// names.
PyValue group_value(const ReMatch& match, std::size_t g, const PyValue& def) {
  const GroupSpan& span = match.spans[g];
  if (!span.present) return def;
  return new_str(text_of(match.subject).substr(span.start, span.end - span.start));
}

// The character positions of a group, (-1, -1) when it did not take part.
std::pair<std::int64_t, std::int64_t> char_span(const ReMatch& match, std::size_t g) {
  const GroupSpan& span = match.spans[g];
  if (!span.present) return {-1, -1};
  return {re_detail::subject_chars_before(match.subject, span.start),
          re_detail::subject_chars_before(match.subject, span.end)};
}

}  // namespace

// A group that exists but took no part gives None; a group that does not exist is an error.
PyResult match_group(const ReMatch& match, const PyValue& group) {
  QV_TRY(std::size_t g, select_group(match, group));
  return group_value(match, g, PyValue::none());
}

PyResult match_call(const ReMatch& match, std::string_view name, std::span<const PyValue> args) {
  if (name == "group") {
    if (args.empty()) return group_value(match, 0, PyValue::none());
    if (args.size() == 1) return match_group(match, args[0]);
    std::vector<PyValue> items;
    items.reserve(args.size());
    for (const PyValue& arg : args) {
      // One bad group fails the whole call, and the items gathered so far are dropped.
      QV_TRY(PyValue item, match_group(match, arg));
      items.push_back(std::move(item));
    }
    return new_tuple(std::move(items));
  }
  if (name == "groups") {
    const PyValue def = args.empty() ? PyValue::none() : args[0];
    std::vector<PyValue> items;
    // Entry 0 is present in what make_match builds, so the subtraction does not wrap.
    items.reserve(match.spans.size() - 1);
    for (std::size_t g = 1; g < match.spans.size(); ++g) items.push_back(group_value(match, g, def));
    return new_tuple(std::move(items));
  }
  if (name == "groupdict") {
    const PyValue def = args.empty() ? PyValue::none() : args[0];
    std::vector<ValuePair> pairs;
    pairs.reserve(match.group_names.size());
    for (const auto& [entry_name, number] : match.group_names)
      pairs.emplace_back(new_str(entry_name), group_value(match, static_cast<std::size_t>(number), def));
    return new_dict(std::move(pairs));
  }
  if (name == "start" || name == "end" || name == "span") {
    std::size_t g = 0;
    if (!args.empty()) {
      QV_TRY(g, select_group(match, args[0]));
    }
    // Without an argument g stays 0, the whole match.
    auto [start, end] = char_span(match, g);
    if (name == "start") return PyValue::from_int(start);
    if (name == "end") return PyValue::from_int(end);
    return new_tuple({PyValue::from_int(start), PyValue::from_int(end)});
  }
  return PyError::unsupported("Match." + std::string(name));
}

}  // namespace qv
