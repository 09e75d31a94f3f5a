// Shared by the figure tests on small fixture models: the fixture model
// figures_model.json with its native hook, a fake clock, and the checks of
// SVG documents by real readers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "figures/frame.h"
#include "figures/logic.h"
#include "figures/sampler.h"
#include "model/engine.h"
#include "runtime/py_ops.h"
#include "svg_check.h"

namespace qv::figures_test {

// Calls of the fixture hook on this thread, and the sides and counts it saw.
inline thread_local int hook_calls = 0;
inline thread_local std::vector<double> seen_a;
inline thread_local std::vector<std::int64_t> seen_n;

// fig_square_area: A = a^2 and p = 4a, after spending `work` counted steps
// (declined when the thread's work limit stops it); n changes nothing.
inline void square_hook(NativeResult& result, std::string_view, const CoercedInputs& inputs) {
  ++hook_calls;
  const double a = std::get<double>(inputs.at("a").value);
  seen_a.push_back(a);
  if (auto n = inputs.find("n"); n != inputs.end()) seen_n.push_back(std::get<std::int64_t>(n->second.value));
  if (auto work = inputs.find("work"); work != inputs.end()) {
    for (std::int64_t i = 0; i < std::get<std::int64_t>(work->second.value); ++i)
      if (!work_guard().ok()) {
        result = NativeDeclined{};
        return;
      }
  }
  NativeComputed computed;
  computed.outputs.emplace_back("A", JsonValue::from_f64(a * a));
  computed.outputs.emplace_back("p", JsonValue::from_f64(4 * a));
  result = computed;
}

inline std::string read_test_file(const char* name) {
  std::ifstream in(std::string(QV_TEST_DATA_DIR) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline const NativeModel& square_model() {
  static const NativeModel model = [] {
    auto loaded = load_pack(read_test_file("figures_model.json"));
    if (!loaded.ok()) throw std::runtime_error("figures_model.json: " + loaded.message());
    return NativeModel{std::move(loaded).value(), square_hook};
  }();
  return model;
}

// Calls of the kinds fixture on this thread: the switch positions it saw
// and how many solves it ran.
inline thread_local std::vector<bool> seen_on;
inline thread_local int kinds_calls = 0;

inline std::string text_input(const CoercedInputs& inputs, const char* name) {
  return std::get<std::string>(inputs.at(name).value);
}

inline int upper_letters(const std::string& text) {
  int n = 0;
  for (char c : text) n += c >= 'A' && c <= 'Z';
  return n;
}

// The procedures of figure_kinds_model.json:
//   fig_switch: y = a x (2 when on, else 1) x (1, 2, 3 for slow, fast, max);
//   fig_logic: ok = whether an odd number of the assignment's values is true;
//   fig_formula: holds = whether some truth values of the variables make
//     the formulas f and g (when given) true together, and witness = the
//     first such values as an object;
//   fig_genes: score = upper-case letters of p1 + 3 x those of p2;
//   fig_letters: n = the sum of the alphabet positions of msg's letters;
//   fig_three: x = a b, the matrix [[a, b], [b, a]] and the chain 1-2-3;
//   fig_zone: zone = "z" and floor(a + b) mod k;
//   fig_roots: the roots z1, z2 of z^2 + p z + q as {"re", "im"}, and the
//     discriminant d (a number, so that probing sees the inputs act).
// A formula of the words and, or, not, parentheses, 0, 1, true and false
// over variables, split into words.
inline std::vector<std::string> formula_words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == '(' || c == ')' || c == ' ') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
      if (c != ' ') words.emplace_back(1, c);
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

inline bool formula_keyword(const std::string& word) {
  for (const char* k : {"and", "or", "not", "(", ")", "0", "1", "true", "false"})
    if (word == k) return true;
  return false;
}

// The value of the words from `at` on, the variables taking the values given
// (or-level; and binds tighter, not tightest).
inline bool formula_value(const std::vector<std::string>& words, std::size_t& at,
                          const std::vector<std::pair<std::string, bool>>& values);
inline bool formula_factor(const std::vector<std::string>& words, std::size_t& at,
                           const std::vector<std::pair<std::string, bool>>& values) {
  const std::string word = at < words.size() ? words[at++] : "";
  if (word == "not") return !formula_factor(words, at, values);
  if (word == "(") {
    const bool inner = formula_value(words, at, values);
    ++at;  // ")"
    return inner;
  }
  if (word == "1" || word == "true") return true;
  for (const auto& [name, value] : values)
    if (name == word) return value;
  return false;
}
inline bool formula_value(const std::vector<std::string>& words, std::size_t& at,
                          const std::vector<std::pair<std::string, bool>>& values) {
  bool any = false;
  do {
    bool all = formula_factor(words, at, values);
    while (at < words.size() && words[at] == "and") all = formula_factor(words, ++at, values) && all;
    any = any || all;
  } while (at < words.size() && words[at] == "or" && ++at);
  return any;
}

inline void formula_hook(NativeComputed& computed, const CoercedInputs& inputs) {
  std::vector<std::vector<std::string>> formulas{formula_words(text_input(inputs, "f"))};
  if (inputs.contains("g")) formulas.push_back(formula_words(text_input(inputs, "g")));
  std::vector<std::pair<std::string, bool>> values;
  for (const auto& words : formulas)
    for (const std::string& word : words)
      if (!formula_keyword(word) && std::none_of(values.begin(), values.end(), [&](const auto& v) { return v.first == word; }))
        values.emplace_back(word, false);
  JsonValue witness = JsonValue::object();
  bool holds = false;
  for (std::uint64_t row = 0; row < (std::uint64_t{1} << values.size()) && !holds; ++row) {
    for (std::size_t i = 0; i < values.size(); ++i) values[i].second = (row >> (values.size() - 1 - i)) & 1u;
    holds = std::all_of(formulas.begin(), formulas.end(), [&](const auto& words) {
      std::size_t at = 0;
      return formula_value(words, at, values);
    });
    if (holds)
      for (const auto& [name, value] : values) witness.append(name, JsonValue::boolean(value));
  }
  computed.outputs.emplace_back("holds", JsonValue::boolean(holds));
  computed.outputs.emplace_back("witness", std::move(witness));
}

inline void kinds_hook(NativeResult& result, std::string_view key, const CoercedInputs& inputs) {
  ++kinds_calls;
  NativeComputed computed;
  if (key == "fig_switch") {
    const bool on = inputs.contains("on") && std::get<bool>(inputs.at("on").value);
    seen_on.push_back(on);
    double factor = 1;
    if (inputs.contains("mode")) {
      const std::string mode = text_input(inputs, "mode");
      factor = mode == "fast" ? 2 : mode == "max" ? 3 : 1;
    }
    computed.outputs.emplace_back("y", JsonValue::from_f64(std::get<double>(inputs.at("a").value) * (on ? 2 : 1) * factor));
  } else if (key == "fig_logic") {
    const std::string text = text_input(inputs, "assign");
    const auto entries = figures::read_assignment_list(text);
    if (!entries) {
      result = NativeInvalid{"assign must be an assignment list"};
      return;
    }
    bool odd = false;
    for (const auto& entry : *entries)
      odd ^= figures::assignment_value_true(std::string_view(text).substr(entry.value_start, entry.value_end - entry.value_start));
    computed.outputs.emplace_back("ok", JsonValue::boolean(odd));
  } else if (key == "fig_formula") {
    formula_hook(computed, inputs);
  } else if (key == "fig_genes") {
    const int score = upper_letters(text_input(inputs, "p1")) + 3 * upper_letters(text_input(inputs, "p2"));
    computed.outputs.emplace_back("score", JsonValue::from_i64(score));
  } else if (key == "fig_letters") {
    std::int64_t n = 0;
    for (char c : text_input(inputs, "msg"))
      if (c >= 'a' && c <= 'z') n += c - 'a' + 1;
    computed.outputs.emplace_back("n", JsonValue::from_i64(n));
  } else if (key == "fig_three") {
    const double a = std::get<double>(inputs.at("a").value);
    const double b = std::get<double>(inputs.at("b").value);
    computed.outputs.emplace_back("x", JsonValue::from_f64(a * b));
    computed.outputs.emplace_back(
        "M", JsonValue::array({JsonValue::array({JsonValue::from_f64(a), JsonValue::from_f64(b)}),
                               JsonValue::array({JsonValue::from_f64(b), JsonValue::from_f64(a)})}));
    computed.outputs.emplace_back(
        "edges", JsonValue::array({JsonValue::array({JsonValue::from_i64(1), JsonValue::from_i64(2)}),
                                   JsonValue::array({JsonValue::from_i64(2), JsonValue::from_i64(3)})}));
  } else if (key == "fig_zone") {
    const double sum = std::get<double>(inputs.at("a").value) + std::get<double>(inputs.at("b").value);
    const std::int64_t k = std::get<std::int64_t>(inputs.at("k").value);
    const auto zone = static_cast<std::int64_t>(std::floor(sum)) % k;
    computed.outputs.emplace_back("zone", JsonValue::string("z" + std::to_string(zone)));
    computed.outputs.emplace_back("s", JsonValue::from_f64(sum));
  } else if (key == "fig_roots") {
    const double p = std::get<double>(inputs.at("p").value);
    const double q = std::get<double>(inputs.at("q").value);
    const double d = p * p / 4 - q;
    const double re = -p / 2;
    const double im = d < 0 ? std::sqrt(-d) : 0;
    const double spread = d < 0 ? 0 : std::sqrt(d);
    auto root = [](double x, double y) {
      JsonValue z = JsonValue::object();
      z.append("re", JsonValue::from_f64(x));
      z.append("im", JsonValue::from_f64(y));
      return z;
    };
    computed.outputs.emplace_back("z1", root(re + spread, im));
    computed.outputs.emplace_back("z2", root(re - spread, -im));
    computed.outputs.emplace_back("d", JsonValue::from_f64(p * p - 4 * q));
  } else {
    result = NativeDeclined{};
    return;
  }
  result = computed;
}

inline const NativeModel& kinds_model() {
  static const NativeModel model = [] {
    auto loaded = load_pack(read_test_file("figure_kinds_model.json"));
    if (!loaded.ok()) throw std::runtime_error("figure_kinds_model.json: " + loaded.message());
    return NativeModel{std::move(loaded).value(), kinds_hook};
  }();
  return model;
}

// A clock that moves only when a test moves it.
struct FakeClock {
  std::uint64_t now_us = 1'000'000;
  figures::FigureClock reader() {
    return [this] { return now_us; };
  }
};

using svg_check::rendered_pixels;
using svg_check::well_formed_xml;

// How many times part occurs in text.
inline std::size_t count_of(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Every figure parses as XML, librsvg paints it, and its texts can be read
// (svg_check::layout_faults).
inline void expect_renders(const std::vector<figures::Figure>& figures) {
  for (const figures::Figure& f : figures) {
    EXPECT_TRUE(well_formed_xml(f.svg)) << f.title;
    EXPECT_GT(rendered_pixels(f.svg), 1000) << f.title;
    for (const std::string& fault : svg_check::layout_faults(f.svg)) ADD_FAILURE() << f.title << ": " << fault;
  }
}

// The body framed as the first figure of an answer, checked as above.
inline figures::Figure framed(const std::optional<figures::FigureBody>& body) {
  std::vector<figures::Figure> figures;
  figures::svg_frame(" Your inputs: test.", "fig-test", figures, body);
  EXPECT_EQ(figures.size(), 1u);
  if (figures.empty()) return {};
  expect_renders(figures);
  return figures[0];
}

}  // namespace qv::figures_test
