// Symbols typed with their decimal value glued after them, set apart
// before the number forms are read.
#include "reader/glued_symbols.h"

#include <optional>
#include <string>
#include <string_view>

#include "base/text.h"
#include "base/text_case.h"
#include "reader/recogniser_words.h"
#include "runtime/num.h"  // parse_float_text

namespace qv {

namespace {

using namespace recognise;

// Fewest letters of a symbol read apart from the decimal value glued after
// it ("rho1.225"): one letter and digits ("D4.1") name a document's part or
// a task as often as a value.
constexpr std::size_t kMinGluedSymbolLetters = 2;

}  // namespace

// The tokens with each input's symbol that has its decimal value glued
// after it ("rho1.225", "OCV3.65", "Vf1.0", typed as the word "rho1" and
// the number ".225") written as the symbol and the value, for the forms
// above to read as if typed apart. Where the symbol and some of the digits
// make another symbol of the model ("R1.2" of a rotor's R1, "X0.4" of a
// zero-sequence X0, "R10.5" of R1) the digits may be either's, and the
// stretch is left as written. A letter alone before the digits is a
// label's more often than a symbol's ("deliverable D4.1", "task T2.3"),
// and digits after a subscript go on with it ("V_cell0.7").
std::vector<AskToken> symbols_apart_from_decimals(const std::vector<AskToken>& tokens,
                                                  const std::set<std::string>& symbols) {
  std::vector<AskToken> out;
  out.reserve(tokens.size());
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    const AskToken& word = tokens[p];
    out.push_back(word);
    if (word.kind != TokenKind::Word || p + 1 >= tokens.size() || tokens[p + 1].after_space ||
        !unsigned_number(tokens[p + 1]) || tokens[p + 1].raw.empty() || tokens[p + 1].raw.front() != '.' ||
        !all_ascii_digits(std::string_view(tokens[p + 1].raw).substr(1)))
      continue;
    const std::string lower = to_lower_case(word.raw);
    // Cut by bytes below; digits after a subscript ("V_cell0.7") go on
    // with the subscript, which names the symbol's own part.
    if (lower.size() != word.raw.size() || lower.find('_') != std::string::npos) continue;
    std::size_t cut = lower.size();
    while (cut > 0 && lower[cut - 1] >= '0' && lower[cut - 1] <= '9') --cut;
    if (cut < kMinGluedSymbolLetters || cut == lower.size() || !symbols.contains(lower.substr(0, cut))) continue;
    bool other_symbol = false;
    for (std::size_t end = cut + 1; end <= lower.size(); ++end)
      other_symbol = other_symbol || symbols.contains(lower.substr(0, end));
    const std::string digits = word.raw.substr(cut) + tokens[p + 1].raw;
    const std::optional<double> value = parse_float_text(digits);
    if (other_symbol || !value) continue;
    out.back().raw = word.raw.substr(0, cut);
    out.back().text = lower.substr(0, cut);
    out.push_back(number_token(digits, *value, true));
    ++p;
  }
  return out;
}

}  // namespace qv
