// Mutated requests through the solve road of the built-in model: every
// documented request (each capability's worked example among them) edited
// as a document (members deleted, repeated, renamed or replaced by huge,
// tiny, non-finite, wrongly typed or long values) and then as a text
// (truncated, invalid UTF-8, deep nesting, stray bytes). Each answer must be
// a document that reads back, with a documented outcome code, never the
// defect answer. The same requests, with a sample budget and a solve time
// of their own, go through the figure engine's road as the desktop takes it
// (FuzzFigures): every figure of a solved answer must be a well-formed SVG
// document named, titled and captioned. The fuzz driver (fuzz_driver.h) sets
// the count, seed and threads; tools/fuzz-long runs the long version.
// QV_FUZZ_CORPUS=<folder> also writes each request there as <case>.json (the
// corpus the memory-limit run of tools/fuzz-corpus feeds to `qv solve`).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "figures/figures.h"
#include "framework/lib.h"
#include "fuzz_driver.h"
#include "model/answer.h"
#include "model/engine.h"
#include "runtime/py_ops.h"
#include "svg_check.h"

namespace energy {
namespace {

using Random = qv::testing::FuzzRandom;
using qv::testing::below;
using qv::testing::one_in;
using qv::JsonValue;


// The documented requests of the model: each form's key and inputs, and the
// inputs of its checks.
struct Seed {
  std::string key;
  JsonValue inputs;
};

const std::vector<Seed>& seed_requests() {
  static const std::vector<Seed> seeds = [] {
    std::vector<Seed> out;
    for (const JsonValue& form : native_model().data.forms()) {
      const JsonValue* key = form.find("key");
      const JsonValue* inputs = form.find("inputs");
      if (!key || !key->is_string() || !inputs) continue;
      out.push_back({key->text(), *inputs});
      if (const JsonValue* checks = form.find("checks"); checks && checks->is_array())
        for (const JsonValue& check : checks->items())
          if (const JsonValue* more = check.find("inputs")) out.push_back({key->text(), *more});
    }
    return out;
  }();
  return seeds;
}

const std::vector<std::string>& capability_keys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> out;
    for (const qv::ProcedureRecord& record : native_model().data.procedures) out.push_back(record.key);
    return out;
  }();
  return keys;
}

// Number texts at and beyond the edges of the double and int64 ranges.
const char* const kNumberTexts[] = {
    "0", "-0", "-0.0", "1", "-1", "5e-324", "4.9e-324", "2.2250738585072014e-308", "1e-300", "1e-320",
    "1.7976931348623157e308", "-1.7976931348623157e308", "1e308", "1e309", "1e400", "-1e400", "1e999",
    "1e-400", "9223372036854775807", "9223372036854775808", "-9223372036854775808", "-9223372036854775809",
    "18446744073709551616", "123456789012345678901234567890", "0.1", "1e100", "1e-100", "3", "1000000"};

// Texts a number may be written as, units and words that are no numbers.
const char* const kTexts[] = {"nan", "NaN", "inf", "-inf", "Infinity", "1e400 V", "1e-400 V", "-0 kV", "1/0",
                              "0/0", "1e308 MW", "5e-324 ohm", "10 furlong", "10 MW MW", "MW", "", " ", "star",
                              "delta", "lagging", "leading", "1-2 0.1", "1-2 0.1, 2-3 0.2", "A-B-C", "1, 2, 3",
                              "[1, 2]", "10 \xC2\xB0" "C", "\xE2\x88\x92" "5", "20 degC", "-273.15 degC",
                              "-300 degC", "0 K", "1e999 K", "\xF0\x9F\x94\x8B", "\\u0000", "x"};

std::string long_text(Random& random) {
  static const char* const units[] = {"0", "1-2 0.1, ", "9", "a", "\xC3\xA9", " ", "1e308, "};
  const std::size_t n = one_in(random, 20) ? 100'000 + below(random, 300'000) : 100 + below(random, 5'000);
  std::string text;
  const char* unit = units[below(random, std::size(units))];
  while (text.size() < n) text += unit;
  return text;
}

JsonValue random_value(Random& random, int depth = 0);

JsonValue random_number(Random& random) {
  if (one_in(random, 2)) return JsonValue::number_text(kNumberTexts[below(random, std::size(kNumberTexts))]);
  const double magnitude = std::ldexp(1.0, static_cast<int>(below(random, 2100)) - 1075);
  return JsonValue::from_f64(one_in(random, 2) ? magnitude : -magnitude);
}

JsonValue random_value(Random& random, int depth) {
  switch (below(random, depth > 3 ? 5 : 8)) {
    case 0: return JsonValue::null();
    case 1: return JsonValue::boolean(one_in(random, 2));
    case 2: return random_number(random);
    case 3: return JsonValue::string(kTexts[below(random, std::size(kTexts))]);
    case 4: return JsonValue::string(long_text(random));
    case 5: {
      JsonValue array = JsonValue::array();
      for (std::size_t i = 0, n = below(random, one_in(random, 10) ? 60 : 5); i < n; ++i)
        array.push_back(random_value(random, depth + 1));
      return array;
    }
    default: {
      JsonValue object = JsonValue::object();
      for (std::size_t i = 0, n = below(random, 4); i < n; ++i)
        object.append(kTexts[below(random, std::size(kTexts))], random_value(random, depth + 1));
      return object;
    }
  }
}

// A value like the one given: a number scaled to the edges of the range, a
// quantity text with its number or unit changed, or an unrelated value.
JsonValue edited_value(Random& random, const JsonValue& value) {
  if (value.is_number() && !one_in(random, 4)) {
    const double x = value.as_f64().value_or(1.0);
    static const double factors[] = {1e300, 1e-300, -1.0, 0.0, 1e15, 1e-15, 1e308, 1e-308};
    return JsonValue::from_f64(x * factors[below(random, std::size(factors))]);
  }
  if (value.is_string() && !one_in(random, 4)) {
    std::string text = value.text();
    const std::size_t space = text.find(' ');
    const std::string unit = space == std::string::npos ? "" : text.substr(space);
    switch (below(random, 4)) {
      case 0: return JsonValue::string(std::string(kNumberTexts[below(random, std::size(kNumberTexts))]) + unit);
      case 1: return JsonValue::string(text + unit);
      case 2: return JsonValue::string(text.substr(0, space) + " " + kTexts[below(random, std::size(kTexts))]);
      default: return JsonValue::string(text + ", " + text);
    }
  }
  return random_value(random);
}

// One structural edit of a request document.
void edit_document(Random& random, JsonValue& request) {
  JsonValue* inputs = request.find("inputs");
  JsonValue& target = inputs && inputs->is_object() && !one_in(random, 6) ? *inputs : request;
  auto& members = target.members();
  const std::size_t at = below(random, members.size());
  switch (below(random, 9)) {
    case 0:
      if (!members.empty()) members.erase(members.begin() + static_cast<std::ptrdiff_t>(at));
      break;
    case 1:
      if (!members.empty()) members.push_back({members[at].key, edited_value(random, members[at].value)});
      break;
    case 2:
      if (!members.empty()) members.push_back(members[at]);
      break;
    case 3:
    case 4:
      if (!members.empty()) members[at].value = edited_value(random, members[at].value);
      break;
    case 5:
      if (!members.empty()) {
        static const char* const names[] = {"", "key", "inputs", "target", "V", "pf", "network", "\xC3\xA9", "x x"};
        members[at].key = one_in(random, 8) ? std::string(5000, 'k') : names[below(random, std::size(names))];
      }
      break;
    case 6: request.set("key", one_in(random, 2) ? JsonValue::string(capability_keys()[below(random, capability_keys().size())])
                                                : random_value(random));
      break;
    case 7: request.set("target", random_value(random)); break;
    default:
      if (inputs && inputs->is_object() && one_in(random, 2)) {
        // The same inputs as [name, value] pairs.
        JsonValue pairs = JsonValue::array();
        for (const qv::JsonMember& m : inputs->members())
          pairs.push_back(JsonValue::array({JsonValue::string(m.key), m.value}));
        *inputs = std::move(pairs);
      } else {
        request.set("inputs", random_value(random));
      }
      break;
  }
}

// One edit of a request text.
void edit_text(Random& random, std::string& text) {
  static const char* const pieces[] = {"\xFF", "\xC3", "\xED\xA0\x80", "\xC0\xAF", "\xF4\x90\x80\x80", "\x80",
                                       "\xE2\x82", "\"", "\\", "\\u", "\\ud800", ",", ":", "{", "}", "[", "]",
                                       "NaN", "Infinity", "-Infinity", "1e999", "-", "\t", "null", "\"key\": 1, "};
  const std::size_t at = below(random, text.size() + 1);
  switch (below(random, 6)) {
    case 0: text.resize(at); break;
    case 1:
      if (one_in(random, 10)) {
        text.insert(at, 1, '\0');
      } else {
        text.insert(at, pieces[below(random, std::size(pieces))]);
      }
      break;
    case 2:
      if (at < text.size()) text[at] = static_cast<char>(random() & 0xFF);
      break;
    case 3: {
      const std::size_t depth = one_in(random, 4) ? 100 + below(random, 20'000) : 1 + below(random, 100);
      text.insert(at, std::string(depth, one_in(random, 2) ? '[' : '{'));
      if (one_in(random, 2)) text.insert(at + depth, std::string(depth, ']'));
      break;
    }
    case 4:
      if (at < text.size()) text.insert(at, text.substr(at, below(random, 200)));
      break;
    default:
      if (at < text.size()) text.erase(at, 1 + below(random, 20));
      break;
  }
}

std::string mutated_request(Random& random) {
  const std::vector<Seed>& seeds = seed_requests();
  const Seed& seed = seeds[below(random, seeds.size())];
  JsonValue request = JsonValue::object();
  request.set("key", JsonValue::string(seed.key));
  request.set("inputs", seed.inputs);
  for (std::size_t e = 0, n = below(random, 4); e < n; ++e) edit_document(random, request);
  std::string text = qv::json_write(request);
  if (one_in(random, 3))
    for (std::size_t e = 0, n = 1 + below(random, 3); e < n; ++e) edit_text(random, text);
  return text;
}

// What is wrong with the answer to a request; empty when nothing is.
std::string answer_fault(const qv::Answer& answer) {
  static const std::set<std::string_view> outcomes{qv::kSolved,         qv::kNeedsInput,   qv::kAmbiguous,
                                                   qv::kOutOfScope,     qv::kInvalidInput, qv::kInternalError,
                                                   qv::kUnrecognizedFormat};
  if (!outcomes.contains(answer.outcome)) return "unknown outcome " + answer.outcome;
  if (answer.outcome == qv::kInternalError && answer.message == qv::kDefectMessage)
    return "answered as a defect of the engine";
  if (answer.outcome != qv::kSolved && answer.message.empty()) return answer.outcome + " without a message";
  // No message echoes much of what the user typed.
  if (answer.message.size() > 1000) return "a message of " + std::to_string(answer.message.size()) + " bytes";
  if (answer.outcome == qv::kSolved)
    for (const qv::SiValue& si : answer.si)
      if (!std::isfinite(si.value)) return "SOLVED with the input " + si.name + " not finite";
  const std::string document = qv::answer_text(answer);
  auto reread = qv::json_parse(document);
  if (!reread.ok()) return "the answer document does not read back: " + document.substr(0, 300);
  const JsonValue* outcome = reread.value().find("outcome");
  if (!outcome || !outcome->is_string() || outcome->text() != answer.outcome)
    return "the document's outcome differs: " + document.substr(0, 300);
  return "";
}

TEST(FuzzRequests, MutatedDocumentedRequestsGiveADocument) {
  ASSERT_GT(seed_requests().size(), 250u);
  // Every capability's documented requests are among the seeds.
  std::set<std::string> seeded;
  for (const Seed& s : seed_requests()) seeded.insert(s.key);
  for (const std::string& key : capability_keys()) EXPECT_TRUE(seeded.contains(key)) << key;

  const char* corpus = std::getenv("QV_FUZZ_CORPUS");
  const qv::testing::FuzzSettings settings = qv::testing::fuzz_settings(22, 3000);
  const qv::testing::FuzzReport report =
      qv::testing::run_fuzz("requests", settings, [&](Random& random, qv::testing::FuzzInput& input) -> std::string {
        const std::string request = mutated_request(random);
        input.set(request);
        if (corpus) {
          // Named by content, so that threads need no shared counter.
          std::ofstream(std::string(corpus) + "/" + std::to_string(std::hash<std::string>{}(request)) + ".json",
                        std::ios::binary)
              << request;
        }
        return answer_fault(qv::solve_request_text(native_model(), request));
      });
  EXPECT_EQ(report.done, settings.only_case ? 1 : settings.count);
  for (const qv::testing::FuzzFault& fault : report.faults)
    ADD_FAILURE() << qv::testing::describe_fault(fault, settings.seed);
}

// A figure request: a mutated request with, now and then, the figure
// members "budget" (samples) and "ms" (the time of one solve) of every kind.
std::string mutated_figure_request(Random& random) {
  std::string text = mutated_request(random);
  auto parsed = qv::json_parse(text);
  if (!parsed.ok() || !parsed.value().is_object() || one_in(random, 4)) return text;
  JsonValue request = std::move(parsed).value();
  // Mostly small budgets, so that a long run covers many requests.
  static const char* const budgets[] = {"0", "1", "2", "7", "40", "400", "401", "18446744073709551616", "-1", "2.5"};
  if (!one_in(random, 3))
    request.set("budget", one_in(random, 8) ? random_value(random)
                                            : JsonValue::number_text(budgets[below(random, std::size(budgets))]));
  if (one_in(random, 3)) request.set("ms", one_in(random, 2) ? random_number(random) : random_value(random));
  return qv::json_write(request);
}

// The figures of one request as the desktop asks for them: the answer's own
// solve is the cached one; what is wrong with them, empty when nothing is.
std::string figures_fault(const std::string& request_text) {
  const std::uint64_t before = qv::work_counter();
  qv::Answer answer = qv::solve_request_text(native_model(), request_text);
  if (std::string fault = answer_fault(answer); !fault.empty()) return fault;
  const std::uint64_t steps = qv::work_counter() - before;
  auto parsed = qv::json_parse(request_text);
  if (answer.outcome != qv::kSolved || !parsed.ok()) return "";
  const JsonValue& request = parsed.value();
  const JsonValue* key = request.find("key");
  const JsonValue* target = request.find("target");
  const std::string key_text = key && key->is_string() ? key->text() : "";
  std::optional<std::string> target_text;
  if (target && target->is_string()) target_text = target->text();
  const std::vector<qv::figures::Figure> figures = qv::figures::build_figures(
      native_model(), key_text, qv::request_inputs(request), target_text, qv::figures::request_sample_budget(request),
      qv::figures::request_time_per_solve(request), qv::figures::CachedSolve{std::move(answer), steps});
  if (figures.size() > qv::figures::kMaxFigures) return std::to_string(figures.size()) + " figures";
  const std::string prefix = qv::figures::slug_prefix(key_text);
  for (const qv::figures::Figure& f : figures) {
    if (!f.slug.starts_with(prefix)) return "the figure '" + f.slug + "' is not named after its capability";
    if (f.title.empty() || f.caption.empty()) return "the figure '" + f.slug + "' without a title or a caption";
    if (!f.svg.starts_with("<svg") || !qv::svg_check::well_formed_xml(f.svg))
      return "the figure '" + f.slug + "' is no well-formed SVG document: " + f.svg.substr(0, 300);
  }
  return "";
}

TEST(FuzzFigures, MutatedFigureRequestsGiveWellFormedFigures) {
  xmlInitParser();  // once, before threads read documents
  const qv::testing::FuzzSettings settings = qv::testing::fuzz_settings(22, 300);
  const qv::testing::FuzzReport report =
      qv::testing::run_fuzz("figures", settings, [](Random& random, qv::testing::FuzzInput& input) -> std::string {
        const std::string request = mutated_figure_request(random);
        input.set(request);
        return figures_fault(request);
      });
  EXPECT_EQ(report.done, settings.only_case ? 1 : settings.count);
  for (const qv::testing::FuzzFault& fault : report.faults)
    ADD_FAILURE() << qv::testing::describe_fault(fault, settings.seed);
}

}  // namespace
}  // namespace energy
