// A text walked piece by piece between separators, nothing copied.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

namespace qv {

// The pieces of a text between separators, empty ones skipped, in text
// order, each a view into the text: the pieces a cut into strings would
// copy out, walked with nothing allocated. The text must outlive the walk
// (a token's text, a declaration's word; never a temporary string).
class TextPieces {
 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::string_view*;
    using reference = std::string_view;

    iterator() = default;
    iterator(std::string_view text, char separator, std::size_t from) : text_(text), separator_(separator) {
      find_from(from);
    }
    std::string_view operator*() const { return text_.substr(start_, end_ - start_); }
    iterator& operator++() {
      find_from(end_ + 1);
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const iterator& other) const { return start_ == other.start_; }

   private:
    // The first piece that is not empty at or after `from`; past the text
    // (the end) where none is left.
    void find_from(std::size_t from) {
      while (from <= text_.size()) {
        std::size_t cut = text_.find(separator_, from);
        if (cut == std::string_view::npos) cut = text_.size();
        if (cut > from) {
          start_ = from;
          end_ = cut;
          return;
        }
        from = cut + 1;
      }
      start_ = end_ = text_.size() + 1;
    }

    std::string_view text_;
    char separator_ = ' ';
    std::size_t start_ = 0, end_ = 0;
  };

  TextPieces(std::string_view text, char separator) : text_(text), separator_(separator) {}
  iterator begin() const { return iterator(text_, separator_, 0); }
  iterator end() const { return iterator(text_, separator_, text_.size() + 1); }

 private:
  std::string_view text_;
  char separator_;
};

}  // namespace qv
