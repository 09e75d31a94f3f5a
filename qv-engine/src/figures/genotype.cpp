/*
 * Shows how the first tracked series changes with genotype, for requests with two or more text
 * inputs written as letter pairs over the same genes. genotype_inputs finds and splits those
 * texts, and genotype_figures makes up to two bodies: bars for the genes of the last input, then a
 * grid for the first gene of the first two. Both rewrite pairs in a copy of the request and solve
 * it again through the sampler, while the combination the user entered takes its value from the
 * known answer. The bars come first, so they have first call on the samples.
 */
#include "figures/genotype.h"

#include <cmath>

#include "base/text.h"
#include "figures/bars.h"
#include "figures/grid.h"
#include "figures/read.h"
#include "figures/text.h"
#include "runtime/py_text.h"

namespace qv::figures {

namespace {

// Two letters a gene, so the longest accepted text has 16.
constexpr std::size_t kMaxGenes = 8;
// The grid has nine cells, and the one the user entered needs no solve.
constexpr std::uint64_t kGridSamples = 8;
constexpr std::size_t kMinGridValues = 4;
constexpr std::size_t kMaxBarsName = 50;
constexpr std::size_t kMaxGridName = 40;

// None when the solve gives no answer or when the answer holds no number for the series, so a
// failed variation leaves a gap and does not end the figure.
std::optional<double> tracked_value(FigureSampler& sampler, const RequestInputs& inputs, const TrackedSeries& series) {
  const std::optional<Answer> answer = sample_solve(sampler, inputs);
  if (!answer) return std::nullopt;
  return output_number(answer_outputs(sampler.model->data, sampler.key, *answer), series);
}

// Keeps the letters' order and case as typed, which the comparisons with the generated genotypes
// rely on.
std::string entered_pair(const std::pair<char, char>& pair) { return std::string{pair.first, pair.second}; }

}  // namespace

// Inputs that do not fit are skipped without a message. AaBb gives the pairs (A, a) and (B, b);
// AaBc is refused because B and c are different letters.
std::vector<GenotypeInput> genotype_inputs(const FigureContext& context) {
  std::vector<GenotypeInput> found;
  for (const auto& [name, value] : *context.inputs) {
    const InputRecord* record = context.record_of(name);
    if (!record || record->type != "text") continue;
    const std::optional<std::string> raw = input_value_text(value);
    if (!raw) continue;
    const std::string text(strip_white_space(*raw));
    if (text.size() < 2 || text.size() > 2 * kMaxGenes || text.size() % 2 != 0) continue;
    GenotypeInput input{name, text, {}};
    bool ok = true;
    for (std::size_t i = 0; i < text.size() && ok; i += 2) {
      const char x = text[i];
      const char y = text[i + 1];
      ok = is_ascii_letter(x) && is_ascii_letter(y) && ascii_lower(x) == ascii_lower(y);
      // Also stores a pair that failed the test; the whole input is then dropped below, so it
      // reaches no caller.
      input.pairs.emplace_back(x, y);
    }
    if (ok) found.push_back(std::move(input));
  }
  return found;
}

// The first letter of a pair is enough, since both are the same letter apart from case. The order
// of genes counts: AaBb gives ab, BbAa gives ba.
std::string gene_key(const std::vector<std::pair<char, char>>& pairs) {
  std::string key;
  for (const auto& pair : pairs) key += ascii_lower(pair.first);
  return key;
}

// A mixed pair keeps its typed order, so exactly one of the three equals the entered pair: a, A
// gives AA, aA, aa, and A, A gives AA, Aa, aa. The sample counts below depend on this.
std::array<std::string, 3> three_genotypes(char x, char y) {
  const char big = ascii_upper(x);
  const char small = ascii_lower(x);
  return {std::string{big, big}, x != y ? std::string{x, y} : std::string{big, small}, std::string{small, small}};
}

// Replacing index 1 of AaBb by bb gives Aabb; the other pairs stay as typed.
std::string replace_gene(const std::vector<std::pair<char, char>>& pairs, std::size_t index,
                         const std::string& genotype) {
  std::string text;
  for (std::size_t i = 0; i < pairs.size(); ++i) text += i == index ? genotype : entered_pair(pairs[i]);
  return text;
}

std::vector<FigureBody> genotype_figures(FigureSampler& sampler, const FigureContext& context) {
  std::vector<FigureBody> bodies;
  if (context.series.empty()) return bodies;
  const std::vector<GenotypeInput> inputs = genotype_inputs(context);
  if (inputs.size() < 2) return bodies;
  // One input with other genes, or with the same genes in another order, rules out both figures.
  for (const GenotypeInput& input : inputs)
    if (gene_key(input.pairs) != gene_key(inputs.front().pairs)) return bodies;

  const TrackedSeries& tracked = context.series.front();
  const std::optional<double> user = output_number(context.outputs, tracked);
  const std::string label = output_label(context.outputs, tracked);
  const std::string name = strip_parenthetical(label);
  const std::string output_text = target_name_text(tracked);
  const std::string value_text = user ? format_sig(*user, kValueDigits) : "";
  const RequestInputs& request = *context.inputs;

  const GenotypeInput& g = inputs.back();
  // Each gene needs two solves, as its third genotype is the user's own: three genes make nine
  // bars from six solves. Asking beforehand avoids starting a chart the budget cannot finish.
  if (sample_allowance(sampler) >= 2 * g.pairs.size()) {
    std::vector<std::string> labels;
    BarSeries bars;
    std::vector<std::size_t> highlighted;
    std::size_t present = 0;
    for (std::size_t i = 0; i < g.pairs.size(); ++i)
      for (const std::string& genotype : three_genotypes(g.pairs[i].first, g.pairs[i].second)) {
        std::optional<double> v;
        if (genotype == entered_pair(g.pairs[i])) {
          v = user;
          // Taken before the label is added, so it is the index of the bar about to be made. There
          // is one such bar for each gene.
          highlighted.push_back(labels.size());
        } else {
          v = tracked_value(sampler, inputs_with_text(request, g.name, replace_gene(g.pairs, i, genotype)), tracked);
        }
        labels.push_back(genotype);
        // A missing value is stored too, which keeps values and labels in step.
        bars.values.push_back(v);
        present += v.has_value();
      }
    // A single bar would compare nothing.
    if (present > 1) {
      FigureBody body;
      body.title = shorten_text(capitalize_first(name), kMaxBarsName) + " for each genotype of each gene of " + g.name;
      body.body = bar_chart_body(labels, {bars}, highlighted, "Genotype of one gene of " + g.name, label,
                                 context.answer_text);
      body.caption_start = "Each bar: " + lowercase_first_word(name) + " with one gene of " + g.name +
                           " changed to the genotype under it, every other gene and input as you entered them. "
                           "Highlighted: your " +
                           g.name + " = " + g.text + ", which gives " + output_text + " = " + value_text + ".";
      bodies.push_back(std::move(body));
    }
  }

  // With exactly two inputs, the second is also the one the bars were drawn for.
  const GenotypeInput& a = inputs[0];
  const GenotypeInput& b = inputs[1];
  // Asked afresh, because the bars may have used samples since the first check.
  if (sample_allowance(sampler) >= kGridSamples) {
    const auto rows = three_genotypes(a.pairs[0].first, a.pairs[0].second);
    const auto columns = three_genotypes(b.pairs[0].first, b.pairs[0].second);
    // NaN marks a cell without a value, whether its solve failed or its result was not finite.
    std::vector<std::vector<double>> cells(3, std::vector<double>(3, NAN));
    std::size_t finite = 0;
    for (std::size_t r = 0; r < 3; ++r)
      for (std::size_t c = 0; c < 3; ++c) {
        std::optional<double> v;
        // Both genes must match. If just one does, the cell is still a variation and needs its own
        // solve.
        if (rows[r] == entered_pair(a.pairs[0]) && columns[c] == entered_pair(b.pairs[0])) {
          v = user;
        } else {
          // The inner call changes the row's input and the outer one the column's, so both changes
          // reach the same solve.
          const RequestInputs changed = inputs_with_text(
              inputs_with_text(request, a.name, replace_gene(a.pairs, 0, rows[r])), b.name,
              replace_gene(b.pairs, 0, columns[c]));
          v = tracked_value(sampler, changed, tracked);
        }
        if (v && std::isfinite(*v)) {
          cells[r][c] = *v;
          ++finite;
        }
      }
    // With three or fewer finite cells out of nine, no grid is made.
    if (finite >= kMinGridValues) {
      std::vector<std::string> row_labels;
      std::vector<std::string> column_labels;
      for (const std::string& t : rows) row_labels.push_back(a.name + " " + t);
      for (const std::string& t : columns) column_labels.push_back(b.name + " " + t);
      FigureBody body;
      body.title = shorten_text(capitalize_first(name), kMaxGridName) + " for every genotype of the first gene of " +
                   a.name + " and " + b.name;
      body.body = heat_grid_body(cells, row_labels, column_labels, context.answer_text);
      body.caption_start = "Each cell: " + lowercase_first_word(name) + " with the first gene of " + a.name +
                           " (row) and of " + b.name +
                           " (column) as labelled, every other gene and input as you entered them (your " + a.name +
                           " = " + a.text + ", " + b.name + " = " + b.text + "; " + output_text + " = " + value_text +
                           ").";
      bodies.push_back(std::move(body));
    }
  }
  return bodies;
}

}  // namespace qv::figures
