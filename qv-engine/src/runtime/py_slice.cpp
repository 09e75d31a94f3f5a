// Tail slices: seq[start:].
#include "runtime/py_ops.h"

namespace qv {

PyResult slice_from(const PyValue& seq, std::int64_t start) {
  QV_TRY(std::vector<PyValue> elements, iter_values(seq));
  auto n = static_cast<std::int64_t>(elements.size());
  if (start < 0) start = start < -n ? 0 : start + n;
  std::vector<PyValue> tail;
  if (start < n) {
    tail.assign(std::make_move_iterator(elements.begin() + start), std::make_move_iterator(elements.end()));
  }
  if (seq.is(Tag::Str)) {
    std::string text;
    for (const auto& ch : tail) text += ch.str();
    return new_str(std::move(text));
  }
  if (seq.is(Tag::Tuple)) return new_tuple(std::move(tail));
  return new_list(std::move(tail));
}

}  // namespace qv
