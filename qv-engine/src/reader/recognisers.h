// The steps of a reading that recognise what a question's numbers are
// before the numbers left are placed: lists, counts joined to a word, the
// numbers of a choice's name, and numbers that are no stated values.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "reader/question_text.h"
#include "reader/reading_steps.h"

namespace qv {

// Numbers glued to letters or signs that make them something else are no
// stated values: each adds a doubt and its tokens are taken.
void set_aside_malformed_numbers(ReadingWork& work);

// Counts joined to a word ("4-pole"), placed on the input that counts the word.
void place_counts(ReadingWork& work);
// The numbers of choices written apart ("Kasten 1966" of kasten1966),
// taken so that they are no stated values.
void take_choice_numbers(ReadingWork& work);
// Branches written "i-j x" and parted by ";" ("1-2 0.1; 1-3 0.2"), at least
// two, placed as written on the capability's one edges input; taken, and
// counted unread, where it has none or several. Read before the malformed
// numbers are set aside, since "1-2" alone is none this reader reads.
void read_branch_lists(ReadingWork& work);
// Bracketed lists and runs of numbers, placed on vector, matrix and edges inputs.
void read_stated_lists(ReadingWork& work);

// A choice whose name is letters and digits glued ("kasten1966") is written
// apart in a question as words and a number: "Kasten 1966", "Kasten-Young
// 1989". The positions of the numbers of such writings; none for a choice
// of another form.
std::vector<std::size_t> choice_numbers(const std::vector<AskToken>& tokens, std::string_view choice);

}  // namespace qv
