// Truth tables and Karnaugh maps: rows solved by assignment or by
// formulas, and the table or map that shows them.
//
// Sections:
//   1. Rows and their answers
//   2. Assignments as inputs
//   3. Formulas as inputs
//   4. Tables and maps
//   5. The figure
#include "figures/truth.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "figures/axes.h"
#include "figures/figures.h"
#include "figures/logic.h"
#include "figures/read.h"
#include "figures/text.h"
#include "figures/textbox.h"
#include "runtime/py_text.h"

namespace qv::figures {

namespace {

// Caps the number of formulas and with it the columns of a table: 3 formulas, the answer and 4
// variables make 8 at most.
constexpr std::size_t kMaxFormulaInputs = 3;
constexpr std::size_t kMaxTableVariables = 4;  // more variables make a Karnaugh map
// Shared by the header and all rows: 16 rows leave 300 / 17, about 17.6 units a row, while 8 rows
// would get 33.3 and are held at kMaxRowHeight.
constexpr double kTableHeight = 300;
constexpr double kTableWidth = 440;
constexpr double kMaxRowHeight = 24;
constexpr double kMaxColumnWidth = 72;
// Estimated width of a header character, used to turn a column width into a character limit: 72 /
// 6.8 gives 10 characters.
constexpr double kHeaderCharWidth = 6.8;
constexpr double kMapWidth = 380;
constexpr double kMapHeight = 240;
constexpr double kMaxMapCell = 48;
// kSmallestTextSize is 14 as well, so bounded returns 14 for any row or cell size. That agrees
// with the size text_style gives "qvp-bt", which the fit tests measure with; changing one bound
// alone would separate the drawn size from the measured one.
constexpr double kLargestCellText = 14;
constexpr double kCellRoom = 4;            // a value keeps this much of its cell free
constexpr std::size_t kMaxMapName = 40;
constexpr std::size_t kMaxTitleVariables = 40;
constexpr std::size_t kMaxTitleFormulas = 30;
constexpr std::size_t kMaxCaptionText = 40;

double bounded(double x, double lo, double hi) { return std::min(std::max(x, lo), hi); }
std::string font_text(double f) { return format_sig(std::round(f), 6); }

// ---------------------------------------------------------------------------
// 1. Rows and their answers

// An output as a row's number: a boolean as 1 or 0, a finite number as
// itself; none otherwise.
std::optional<double> row_number(const std::vector<OutputEntry>& outputs, const std::string& symbol) {
  for (const OutputEntry& entry : outputs) {
    // The first entry with the symbol decides: if its value is neither a boolean nor a finite
    // number the result is absent, and later entries are not searched.
    if (entry.symbol != symbol) continue;
    if (const std::optional<bool> b = entry.value.as_bool()) return *b ? 1.0 : 0.0;
    return json_finite_number(entry.value);
  }
  return std::nullopt;
}

bool boolean_or_number(const JsonValue& value) { return value.is_bool() || json_finite_number(value).has_value(); }

// Prefers the primary output when its value fits, else takes the first output that fits. The
// pointer leads into context.outputs and must not outlive it. fits is a plain function pointer, so
// a lambda passed here cannot capture anything.
const OutputEntry* chosen_output(const FigureContext& context, bool (*fits)(const JsonValue&)) {
  for (const OutputEntry& entry : context.outputs)
    if (entry.symbol == context.primary && fits(entry.value)) return &entry;
  for (const OutputEntry& entry : context.outputs)
    if (fits(entry.value)) return &entry;
  return nullptr;
}

// Solves the inputs once and reads one output from the answer. A failed solve and an output
// without a number both end as a default RowResult, so callers need to check only its computed
// flag.
RowResult solved_row(FigureSampler& sampler, const RequestInputs& inputs, const std::string& symbol) {
  const std::optional<Answer> answer = sample_solve(sampler, inputs);
  if (!answer) return {};
  const std::optional<double> v = row_number(answer_outputs(sampler.model->data, sampler.key, *answer), symbol);
  return v ? RowResult{true, *v} : RowResult{};
}

// The class depends only on whether the value is zero; a negative or fractional value is shaded
// like 1.
std::string cell_class(double value) { return value == 0 ? "qvp-b4" : "qvp-b"; }

struct TextInput {
  std::string name;
  std::string text;
};

// The occurrences were scanned from this very text and are handed to substitute_variables together
// with it, so the two must be replaced together.
struct FormulaInput {
  std::string name;
  std::string text;
  std::vector<VariableOccurrence> occurrences;
};

// Sets all the formulas to the same literal in a copy and leaves the caller's inputs as they were.
// Inputs that are not in the list keep the user's values.
RequestInputs with_formulas(const RequestInputs& inputs, const std::vector<FormulaInput>& formulas,
                            std::string_view literal) {
  RequestInputs copy = clone_input_list(inputs);
  for (const FormulaInput& f : formulas) copy = inputs_with_text(copy, f.name, std::string(literal));
  return copy;
}

// Rows that were not computed are not counted, so this number and the number of zero rows need not
// add up to the whole table.
std::size_t nonzero_rows(const std::vector<RowResult>& rows) {
  return static_cast<std::size_t>(
      std::count_if(rows.begin(), rows.end(), [](const RowResult& r) { return r.computed && r.value != 0; }));
}

// ---------------------------------------------------------------------------
// 2. Assignments as inputs

void draw(std::string& out, const std::vector<std::string>& variables, const std::vector<TruthColumn>& columns,
          bool ring, std::uint64_t ring_row, std::string_view headline) {
  // The table shows all the columns, but the map has room for one value per cell and takes the
  // last column. Callers must therefore pass at least one column and put the one that matters most
  // at the end.
  const std::size_t n = variables.size();
  if (n <= kMaxTableVariables)
    truth_table_svg(out, variables, n, columns, ring, ring_row, headline);
  else
    karnaugh_map_svg(out, variables, n, columns.back().rows, ring, ring_row, headline);
}

// Builds the table for a text that assigns values to variables. All 2^n assignments are written
// back into that text and solved, except the user's own, whose answer is already known.
std::optional<FigureBody> assignment_mode(FigureSampler& sampler, const FigureContext& context,
                                          const OutputEntry& output, const TextInput& input,
                                          const std::vector<AssignmentEntry>& entries) {
  const std::size_t n = entries.size();
  const std::uint64_t rows = std::uint64_t{1} << n;
  // The user's row costs no solve, so one less than the number of rows is enough: 3 entries make 8
  // rows and need an allowance of 7.
  if (sample_allowance(sampler) + 1 < rows) return std::nullopt;
  std::vector<std::string> variables;
  std::uint64_t user_row = 0;
  for (const AssignmentEntry& e : entries) {
    variables.push_back(e.name);
    // The first entry ends up in the highest bit: values 1, 0, 1 give (((1 << 1) | 0) << 1) | 1 =
    // 5. Row numbers must follow the order in which row_bits lists the variables, or the ring
    // would mark the wrong row.
    user_row = (user_row << 1) |
               (assignment_value_true(std::string_view(input.text).substr(e.value_start, e.value_end - e.value_start))
                    ? 1u
                    : 0u);
  }
  TruthColumn column{output.symbol, {}};
  std::size_t computed = 0;
  for (std::uint64_t r = 0; r < rows; ++r) {
    RowResult result;
    // Taken from the outputs at hand instead of a new solve, so the ringed row agrees with the
    // answer shown and the allowance is spared.
    if (r == user_row) {
      const std::optional<double> v = row_number(context.outputs, output.symbol);
      if (v) result = RowResult{true, *v};
    } else {
      const std::string text = assignment_with_values(input.text, entries, row_bits(n, r));
      result = solved_row(sampler, inputs_with_text(*context.inputs, input.name, text), output.symbol);
    }
    computed += result.computed;
    // Rows that failed are stored too, since the position in the column is the row number.
    column.rows.push_back(result);
  }
  // A table with a single known value, perhaps just the user's own, compares nothing, so no figure
  // is made.
  if (computed < 2) return std::nullopt;
  const std::size_t k = nonzero_rows(column.rows);
  std::string out;
  draw(out, variables, {column}, true, user_row, context.answer_text);

  const std::string names = join(variables, ", ");
  const std::optional<double> user_value = row_number(context.outputs, output.symbol);
  FigureBody body;
  body.title = "Truth table: " + output.symbol + " for every value of " + shorten_text(names, kMaxTitleVariables);
  body.body = std::move(out);
  // The display name loses a closing remark in brackets to read well at the start of a sentence.
  // The variable names stand here in full, while the title cuts them.
  body.caption_start =
      capitalize_first(strip_parenthetical(output_display_name(context.outputs, output.symbol))) + " for each of the " +
      std::to_string(rows) + " assignments of 0 and 1 to " + names +
      (n > kMaxTableVariables ? " (cells ordered as a Karnaugh map)" : "") + ", each computed with that assignment as " +
      input.name + " and your other inputs as entered; " + std::to_string(k) + " of " + std::to_string(rows) +
      " give a nonzero value. " + (n > kMaxTableVariables ? "Ringed cell" : "Ringed row") + ": your " + input.name +
      " (" + shorten_text(input.text, kMaxCaptionText) + ") gives " + output.symbol + " = " +
      (user_value ? format_sig(*user_value, kValueDigits) : "") + ".";
  return body;
}

// ---------------------------------------------------------------------------
// 3. Formulas as inputs

// The text inputs that read as formulas, at most kMaxFormulaInputs.
std::vector<FormulaInput> formula_inputs(const std::vector<TextInput>& texts) {
  std::vector<FormulaInput> formulas;
  // A text that does not scan as a formula is passed over and does not use up one of the places;
  // it stays in the inputs with the user's value.
  for (const TextInput& t : texts) {
    if (formulas.size() >= kMaxFormulaInputs) break;
    if (std::optional<FormulaScan> scan = scan_formula(t.text))
      formulas.push_back(FormulaInput{t.name, t.text, std::move(scan->occurrences)});
  }
  return formulas;
}

// The variables of all formulas, sorted, each once.
std::vector<std::string> formula_variables(const std::vector<FormulaInput>& formulas) {
  std::vector<std::string> variables;
  for (const FormulaInput& f : formulas)
    for (const VariableOccurrence& o : f.occurrences) variables.push_back(o.name);
  // Sorting puts equal names side by side, which std::unique needs to remove them. The sorted
  // order also fixes the bits: the first name is the highest bit of a row number.
  std::sort(variables.begin(), variables.end());
  variables.erase(std::unique(variables.begin(), variables.end()), variables.end());
  return variables;
}

// The literals the capability reads as true and false ("1"/"0", else
// "true"/"false") and its answer with every formula set to true.
struct TruthLiterals {
  std::string true_literal;
  std::string false_literal;
  // The reference value: formula_columns compares answers with it to tell whether a formula was
  // true.
  double all_true = 0;
};

// Finds out by trial how the capability writes true. It spends one solve when "1" gives a usable
// answer and two otherwise; when "true" fails as well there is no reference value and no figure.
std::optional<TruthLiterals> truth_literals(FigureSampler& sampler, const RequestInputs& user,
                                            const std::vector<FormulaInput>& formulas, const std::string& symbol) {
  RowResult probe = solved_row(sampler, with_formulas(user, formulas, "1"), symbol);
  if (probe.computed) return TruthLiterals{"1", "0", probe.value};
  probe = solved_row(sampler, with_formulas(user, formulas, "true"), symbol);
  if (!probe.computed) return std::nullopt;
  return TruthLiterals{"true", "false", probe.value};
}

// One column per formula whose change alters the answer: the formula's
// value in each row, read from the answer with that formula alone replaced.
std::vector<TruthColumn> formula_columns(FigureSampler& sampler, const RequestInputs& user,
                                         const std::vector<FormulaInput>& formulas,
                                         const std::vector<std::string>& variables, const TruthLiterals& literals,
                                         const std::string& symbol) {
  const std::size_t n = variables.size();
  const std::uint64_t rows = std::uint64_t{1} << n;
  // With all formulas true as the starting point, replacing one of them makes any change in the
  // answer the work of that formula alone.
  const RequestInputs base = with_formulas(user, formulas, literals.true_literal);
  std::vector<TruthColumn> columns;
  std::size_t relevant = 0;
  for (const FormulaInput& f : formulas) {
    const std::uint64_t a = sample_allowance(sampler);
    // Sets aside one solve for the test below, then asks for room for this column, the answer's
    // column and the relevant columns so far. With 8 rows the first formula needs 17 left, since
    // 17 - 1 = 2 * 8; after one relevant column the next needs 25. The check for 0 keeps the
    // unsigned subtraction from wrapping. A formula skipped here still takes part in the answer's
    // column.
    if ((a > 0 ? a - 1 : 0) < (relevant + 2) * rows) continue;
    const RowResult changed = solved_row(sampler, inputs_with_text(base, f.name, literals.false_literal), symbol);
    // If the answer is the same with the formula false, its truth cannot be read back from the
    // answer. In a capability that joins two formulas by "or", the other one stays true and hides
    // the change, so neither gets a column.
    if (!changed.computed || changed.value == literals.all_true) continue;
    ++relevant;
    TruthColumn column{f.name, {}};
    for (std::uint64_t r = 0; r < rows; ++r) {
      const std::string text = substitute_variables(f.text, f.occurrences, variables, row_bits(n, r),
                                                    literals.true_literal, literals.false_literal);
      RowResult row = solved_row(sampler, inputs_with_text(base, f.name, text), symbol);
      // Translates the answer back into the formula's truth by comparing it with the reference,
      // not by its own value: if the answer is 0 with all formulas true, a row that answers 0 is
      // written as 1.
      if (row.computed) row.value = row.value == literals.all_true ? 1 : 0;
      column.rows.push_back(row);
    }
    columns.push_back(std::move(column));
  }
  return columns;
}

// The answer's column: every formula given the row's values at once.
TruthColumn answer_column(FigureSampler& sampler, const RequestInputs& user, const std::vector<FormulaInput>& formulas,
                          const std::vector<std::string>& variables, const TruthLiterals& literals,
                          const std::string& symbol) {
  const std::size_t n = variables.size();
  const std::uint64_t rows = std::uint64_t{1} << n;
  TruthColumn answer{symbol, {}};
  for (std::uint64_t r = 0; r < rows; ++r) {
    // Starts from the user's inputs in each row and replaces all formulas with the same row of
    // values, so shared variables agree between formulas.
    RequestInputs inputs = clone_input_list(user);
    for (const FormulaInput& f : formulas)
      inputs = inputs_with_text(inputs, f.name,
                                substitute_variables(f.text, f.occurrences, variables, row_bits(n, r),
                                                     literals.true_literal, literals.false_literal));
    answer.rows.push_back(solved_row(sampler, inputs, symbol));
  }
  return answer;
}

// The row an output names: an object whose members all name variables with
// a boolean or a number. Its symbol and row, or none.
std::optional<std::pair<std::string, std::uint64_t>> ringed_assignment(const FigureContext& context,
                                                                       const std::vector<std::string>& variables) {
  for (const OutputEntry& entry : context.outputs) {
    if (!entry.value.is_object()) continue;
    const JsonValue::Object& members = entry.value.members();
    // An empty object names no row, and one with more members than there are variables cannot
    // consist of variables alone.
    if (members.empty() || members.size() > variables.size()) continue;
    const bool fits = std::all_of(members.begin(), members.end(), [&](const JsonMember& m) {
      return std::find(variables.begin(), variables.end(), m.key) != variables.end() && boolean_or_number(m.value);
    });
    // Skips to the next output; the first object that fits supplies the ring.
    if (!fits) continue;
    std::uint64_t row = 0;
    for (const std::string& variable : variables) {
      const JsonValue* v = entry.value.find(variable);
      // A variable the object leaves out counts as 0: with the variables a, b, c, the members a =
      // true and c = 1 give the bits 1, 0, 1 and row 5. The dereferences rely on the check above,
      // which admits only booleans and finite numbers.
      const bool bit = v && (v->is_bool() ? *v->as_bool() : *json_finite_number(*v) != 0);
      row = (row << 1) | (bit ? 1u : 0u);
    }
    return std::pair<std::string, std::uint64_t>(entry.symbol, row);
  }
  return std::nullopt;
}

// Words the caption to match what draw shows. It tells the formulas' columns from the answer's by
// label, and its count of true rows refers to the last column, which is also the one a map
// displays.
std::string formula_caption(const FigureContext& context, const OutputEntry& output,
                            const std::vector<FormulaInput>& formulas, const std::vector<std::string>& variables,
                            const std::vector<TruthColumn>& columns,
                            const std::optional<std::pair<std::string, std::uint64_t>>& ring) {
  const std::size_t n = variables.size();
  const std::uint64_t rows = std::uint64_t{1} << n;
  const std::size_t k = nonzero_rows(columns.back().rows);
  std::vector<std::string> names;
  for (const FormulaInput& f : formulas) names.push_back(f.name);
  const std::string formula_names = join(names, " and ");
  const std::string variable_names = join(variables, ", ");
  std::vector<std::string> formula_columns;
  for (const TruthColumn& column : columns)
    if (column.label != output.symbol) formula_columns.push_back(column.label);
  const std::string rows_text = std::to_string(rows);
  const std::string answer_sentence =
      "column " + output.symbol + " (" + lowercase_first_word(output_display_name(context.outputs, output.symbol)) +
      "): the answer for that row's values alone; " + std::to_string(k) + " of " + rows_text + " rows give true.";
  std::string caption = "Every assignment of true (1) and false (0) to " + variable_names + " (" + rows_text + " " +
                        (n <= kMaxTableVariables ? "rows" : "cells, ordered as a Karnaugh map") +
                        "), each computed with the variables of " + formula_names + " replaced by those values. ";
  // A lone formula column that is also the last one means that no answer column was added, so the
  // count k belongs to the formula and the sentence says so.
  if (formula_columns.size() == 1 && columns.back().label != output.symbol)
    caption += "Column " + formula_columns.front() + ": the formula's value in that row; " + std::to_string(k) + " of " +
               rows_text + " rows make it true.";
  else if (n <= kMaxTableVariables && !formula_columns.empty())
    caption += "Columns " + join(formula_columns, ", ") + ": each formula's value in that row; " + answer_sentence;
  else
    caption += answer_sentence;
  if (ring)
    caption += " Ringed: " + ring->first + " (" + join(assignment_texts(variables, row_bits(n, ring->second)), ", ") + ").";
  return caption;
}

// Builds the table for formula texts: choose a boolean output, collect the variables, find the
// literals, compute the columns, then draw. The order keeps the checks that need no solve ahead of
// those that spend the allowance.
std::optional<FigureBody> formula_mode(FigureSampler& sampler, const FigureContext& context,
                                       const std::vector<TextInput>& texts) {
  // Stricter than the output chosen in truth_table_figure: a numeric output does not do here,
  // because the columns are read as true or false.
  const OutputEntry* output = chosen_output(context, [](const JsonValue& v) { return v.is_bool(); });
  if (!output) return std::nullopt;
  const std::vector<FormulaInput> formulas = formula_inputs(texts);
  if (formulas.empty()) return std::nullopt;
  const std::vector<std::string> variables = formula_variables(formulas);
  const std::size_t n = variables.size();
  // Bounds the shift below and with it the number of solves.
  if (n > kMaxLogicVariables) return std::nullopt;
  const std::uint64_t rows = std::uint64_t{1} << n;
  // Room for one full column and one probe of the literals: 3 variables need at least 9 solves.
  if (sample_allowance(sampler) < rows + 1) return std::nullopt;

  const RequestInputs& user = *context.inputs;
  const std::optional<TruthLiterals> literals = truth_literals(sampler, user, formulas, output->symbol);
  if (!literals) return std::nullopt;
  std::vector<TruthColumn> columns = formula_columns(sampler, user, formulas, variables, *literals, output->symbol);
  // One formula with a column of its own already shows what decides the answer, so a second column
  // would repeat it. In all other cases the answer is added last, where draw and formula_caption
  // look for it; this also means that columns is not empty from here on.
  if (!(formulas.size() == 1 && columns.size() == 1))
    columns.push_back(answer_column(sampler, user, formulas, variables, *literals, output->symbol));
  // One column with two known rows is enough to draw. Formulas without variables have a single row
  // and so end here without a figure.
  if (std::none_of(columns.begin(), columns.end(), [](const TruthColumn& column) {
        return std::count_if(column.rows.begin(), column.rows.end(), [](const RowResult& r) { return r.computed; }) >= 2;
      }))
    return std::nullopt;

  const std::optional<std::pair<std::string, std::uint64_t>> ring = ringed_assignment(context, variables);
  std::string out;
  // The 0 passed without a ring is only a filler; the flag before it keeps row 0 from being
  // marked.
  draw(out, variables, columns, ring.has_value(), ring ? ring->second : 0, context.answer_text);

  std::vector<std::string> names;
  for (const FormulaInput& f : formulas) names.push_back(f.name);
  FigureBody body;
  body.title = "Truth table of " + shorten_text(join(names, " and "), kMaxTitleFormulas) + " over " +
               shorten_text(join(variables, ", "), kMaxTitleFormulas);
  body.body = std::move(out);
  body.caption_start = formula_caption(context, *output, formulas, variables, columns, ring);
  return body;
}

}  // namespace

// ---------------------------------------------------------------------------
// 4. Tables and maps

std::string gray_label(std::uint64_t value, unsigned from, unsigned to) {
  // Writes the bits from to - 1 down to from, highest first: the value 6 with from 0 and to 3
  // gives "110". It does no reordering itself; callers pass a value already in Gray order.
  std::string digits;
  for (unsigned bit = to; bit > from; --bit) digits += ((value >> (bit - 1)) & 1u) ? '1' : '0';
  return digits;
}

// Lays out the variables on the left and the columns on the right, with rows in counting order.
// Row and column sizes are settled first, since the positions, the header cut and the fit test all
// derive from them.
void truth_table_svg(std::string& out, const std::vector<std::string>& variables, std::size_t n,
                     const std::vector<TruthColumn>& columns, bool ring, std::uint64_t ring_row,
                     std::string_view headline) {
  const std::uint64_t m = std::uint64_t{1} << n;
  const std::size_t q = columns.size();
  // The header counts as one more row, hence m + 1.
  const double h = std::min(kTableHeight / static_cast<double>(m + 1), kMaxRowHeight);
  const double table_h = h * static_cast<double>(m + 1);
  // Centres the table in its height, below a strip of 34 units for the headline: 8 rows take 9 *
  // 24 = 216, so the top is at 42 + 34 = 76.
  const double y0 = (kTableHeight - table_h) / 2 + 34;
  // With 3 variables and 2 columns 440 / 5 = 88 is held at 72; the table is then 360 wide and
  // starts at (520 - 360) / 2 = 80.
  const double w = std::min(kTableWidth / static_cast<double>(n + q), kMaxColumnWidth);
  const double table_w = static_cast<double>(n + q) * w;
  const double x0 = (520 - table_w) / 2;
  const std::string f = font_text(bounded(0.72 * h, kSmallestTextSize, kLargestCellText));
  // At least 3 characters remain for a header, just the length of the ellipsis that shorten_text
  // adds.
  const std::size_t header_width = std::max<std::size_t>(3, static_cast<std::size_t>(std::floor(w / kHeaderCharWidth)));

  // The values are written in their cells only when every one fits.
  bool values_fit = true;
  // The shaded cell is 6 narrower than the column, and kCellRoom goes off that too: at a width of
  // 72 a value may take 62. One value that is too wide drops the numbers from all cells, leaving
  // the shading to tell zero from nonzero.
  for (const TruthColumn& column : columns)
    for (const RowResult& result : column.rows)
      if (result.computed && text_width(format_sig(result.value, kValueDigits), text_style("qvp-bt")) > w - kCellRoom - 6)
        values_fit = false;

  plot_headline(out, headline);
  for (std::size_t c = 0; c < n + q; ++c) {
    const std::string& label = c < n ? variables[c] : columns[c - n].label;
    out += "<text class=\"qvp-bt\" x=\"" + px_text((static_cast<double>(c) + 0.5) * w + x0) + "\" y=\"" +
           px_text(y0 + h) + "\" text-anchor=\"middle\" font-size=\"" + f + "\">" +
           xml_escape(shorten_text(label, header_width)) + "</text>";
  }
  // Left edge of the answer columns, and the place of the upright rule that parts them from the
  // variables.
  const double xs = x0 + static_cast<double>(n) * w;
  out += "<line class=\"qvp-g\" x1=\"" + px_text(xs) + "\" y1=\"" + px_text(y0) + "\" x2=\"" + px_text(xs) +
         "\" y2=\"" + px_text(y0 + table_h) + "\"/><line class=\"qvp-g\" x1=\"" + px_text(x0) + "\" y1=\"" +
         px_text(y0 + h) + "\" x2=\"" + px_text(x0 + table_w) + "\" y2=\"" + px_text(y0 + h) + "\"/>";
  for (std::uint64_t r = 0; r < m; ++r) {
    // The header occupies the first row, so row 0 starts one height lower.
    const double yr = static_cast<double>(r + 1) * h + y0;
    const std::vector<std::uint8_t> bits = row_bits(n, r);
    for (std::size_t c = 0; c < n; ++c)
      out += "<text class=\"qvp-t\" x=\"" + px_text((static_cast<double>(c) + 0.5) * w + x0) + "\" y=\"" +
             px_text(yr + h) + "\" text-anchor=\"middle\" font-size=\"" + f + "\">" + (bits[c] ? "1" : "0") + "</text>";
    for (std::size_t j = 0; j < q; ++j) {
      const double xj = xs + static_cast<double>(j) * w;
      // A column shorter than the table is not read past its end; its missing rows appear as "-",
      // like rows that were not computed.
      const RowResult result = r < columns[j].rows.size() ? columns[j].rows[r] : RowResult{};
      if (result.computed) {
        out += "<rect class=\"" + cell_class(result.value) + "\" x=\"" + px_text(xj + 3) + "\" y=\"" + px_text(yr + 1) +
               "\" width=\"" + px_text(w - 6) + "\" height=\"" + px_text(h - 2) + "\"/>";
        if (values_fit)
          out += "<text class=\"qvp-bt\" x=\"" + px_text(xj + w / 2) + "\" y=\"" + px_text(yr + h) +
                 "\" text-anchor=\"middle\" font-size=\"" + f + "\">" + xml_escape(format_sig(result.value, kValueDigits)) +
                 "</text>";
      } else
        out += "<text class=\"qvp-t\" x=\"" + px_text(xj + w / 2) + "\" y=\"" + px_text(yr + h) +
               "\" text-anchor=\"middle\" font-size=\"" + f + "\">-</text>";
    }
    // Added after the cells of its row, because SVG paints later elements on top.
    if (ring && r == ring_row)
      out += "<rect class=\"qvp-k\" x=\"" + px_text(x0 - 2) + "\" y=\"" + px_text(yr) + "\" width=\"" +
             px_text(table_w + 4) + "\" height=\"" + px_text(h) + "\"/>";
  }
}

// Draws the results as a grid whose neighbouring cells differ in one variable. The first half of
// the variables picks the row and the rest the column, while the results stay in the counting
// order the table uses and are looked up by index.
void karnaugh_map_svg(std::string& out, const std::vector<std::string>& variables, std::size_t n,
                      const std::vector<RowResult>& results, bool ring, std::uint64_t ring_row,
                      std::string_view headline) {
  // With an odd number of variables the extra one goes to the columns: 5 variables give 2 row bits
  // and 3 column bits, so 4 rows by 8 columns.
  const unsigned rv = static_cast<unsigned>(n / 2);
  const unsigned cv = static_cast<unsigned>(n) - rv;
  const std::uint64_t rows = std::uint64_t{1} << rv;
  const std::uint64_t cols = std::uint64_t{1} << cv;
  // The smallest of the three limits keeps the cells square and inside the map: 4 rows by 8
  // columns give min(47.5, 60, 48) = 47.5, and 8 by 8 give 30.
  const double s = std::min({kMapWidth / static_cast<double>(cols), kMapHeight / static_cast<double>(rows), kMaxMapCell});
  const double fv = bounded(0.4 * s, kSmallestTextSize, kLargestCellText);
  const std::string f = font_text(fv);
  // Centres the grid in the map's width and leaves 120 units on the left for the row labels and
  // names.
  const double x0 = (kMapWidth - static_cast<double>(cols) * s) / 2 + 120;

  plot_headline(out, headline);
  // The row variables come first because they hold the high bits of the index below; this split
  // must match the shift there.
  const std::vector<std::string> row_names(variables.begin(), variables.begin() + rv);
  const std::vector<std::string> column_names(variables.begin() + rv, variables.begin() + static_cast<long>(n));
  // The row variables' names stand left of the row labels, cut to the
  // room there; the values are written in their cells only when every one
  // fits its cell.
  const TextStyle title = text_style("qvp-l");
  out += "<text class=\"qvp-l\" x=\"" + px_text(x0 + static_cast<double>(cols) * s / 2) +
         "\" y=\"48\" text-anchor=\"middle\">" + xml_escape(join(column_names, " ")) +
         "</text><text class=\"qvp-l\" x=\"" + px_text(x0 - 40) + "\" y=\"68.0\" text-anchor=\"end\">" +
         xml_escape(fit_text(join(row_names, " "), title, x0 - 40 - kFrameMargin, kMaxMapName)) + "</text>";
  bool values_fit = true;
  // Measures against the full cell size less kCellRoom: 43.5 for a cell of 47.5.
  for (const RowResult& result : results)
    if (result.computed && text_width(format_sig(result.value, kValueDigits), text_style("qvp-bt")) > s - kCellRoom)
      values_fit = false;
  // i ^ (i >> 1) is the Gray code: positions 0, 1, 2, 3 carry the labels 00, 01, 11, 10, so one
  // bit changes from each column to the next.
  for (std::uint64_t i = 0; i < cols; ++i)
    out += "<text class=\"qvp-lt\" x=\"" + px_text((static_cast<double>(i) + 0.5) * s + x0) +
           "\" y=\"68.0\" text-anchor=\"middle\">" + gray_label(i ^ (i >> 1), 0, cv) + "</text>";
  for (std::uint64_t j = 0; j < rows; ++j) {
    const double yt = static_cast<double>(j) * s + 74;
    out += "<text class=\"qvp-lt\" x=\"" + px_text(x0 - 6) + "\" y=\"" + px_text(yt + s / 2 + 4) +
           "\" text-anchor=\"end\">" + gray_label(j ^ (j >> 1), 0, rv) + "</text>";
    for (std::uint64_t i = 0; i < cols; ++i) {
      const double x = static_cast<double>(i) * s + x0;
      // Turns a position on the map back into a row number. With 5 variables, j = 2 gives 3 and i
      // = 5 gives 7, so the cell shows row (3 << 3) | 7 = 31. The labels use the same two codes
      // and must change along with this line.
      const std::uint64_t index = ((j ^ (j >> 1)) << cv) | (i ^ (i >> 1));
      // A cell without a result is still drawn, in a class of its own, so the grid stays complete
      // and the gap is not mistaken for a zero.
      if (index < results.size() && results[index].computed) {
        out += "<rect class=\"" + cell_class(results[index].value) + "\" x=\"" + px_text(x) + "\" y=\"" + px_text(yt) +
               "\" width=\"" + px_text(s - 2) + "\" height=\"" + px_text(s - 2) + "\"/>";
        if (values_fit)
          out += "<text class=\"qvp-bt\" x=\"" + px_text(x + s / 2 - 1) + "\" y=\"" + px_text(yt + s / 2 + 0.35 * fv) +
                 "\" text-anchor=\"middle\" font-size=\"" + f + "\">" +
                 xml_escape(format_sig(results[index].value, kValueDigits)) + "</text>";
      } else
        out += "<rect class=\"qvp-f\" x=\"" + px_text(x) + "\" y=\"" + px_text(yt) + "\" width=\"" + px_text(s - 2) +
               "\" height=\"" + px_text(s - 2) + "\"/>";
      // The cell is 2 smaller than its pitch, so a ring of s + 2 that starts 2 earlier leaves the
      // same margin on all sides.
      if (ring && index == ring_row)
        out += "<rect class=\"qvp-k\" x=\"" + px_text(x - 2) + "\" y=\"" + px_text(yt - 2) + "\" width=\"" +
               px_text(s + 2) + "\" height=\"" + px_text(s + 2) + "\"/>";
    }
  }
}

// ---------------------------------------------------------------------------
// 5. The figure

std::optional<FigureBody> truth_table_figure(FigureSampler& sampler, const FigureContext& context) {
  std::vector<TextInput> texts;
  for (const auto& [name, value] : *context.inputs) {
    const InputRecord* record = context.record_of(name);
    // Only inputs declared as text are candidates; an input without a record is passed over.
    if (!record || record->type != "text") continue;
    if (std::optional<std::string> text = input_value_text(value)) texts.push_back(TextInput{name, std::move(*text)});
  }
  // Needed by both modes: without a boolean or number there is no boolean for formula_mode either,
  // so the check can end early.
  const OutputEntry* output = chosen_output(context, boolean_or_number);
  if (!output) return std::nullopt;
  // The first text that reads as an assignment list settles the mode. Its result is returned even
  // when it is empty, so the formulas are not tried after it.
  for (const TextInput& t : texts)
    if (std::optional<std::vector<AssignmentEntry>> entries = read_assignment_list(t.text))
      return assignment_mode(sampler, context, *output, t, *entries);
  // The output found above is not passed on, because formula_mode makes its own choice among
  // boolean outputs.
  return formula_mode(sampler, context, texts);
}

}  // namespace qv::figures
