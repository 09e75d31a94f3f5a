// The model data loader.
//
// Sections:
//   1. Lenient field readers
//   2. Kinds
//   3. Procedures
//   4. Relations
//   5. The document
#include "model/pack.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>

#include "base/json_document.h"
#include "base/text.h"
#include "runtime/py.h"       // QV_TRY
#include "runtime/py_text.h"  // format_float_short, format_int

namespace qv {

// ---------------------------------------------------------------------------
// 1. Lenient field readers

// Strings and lists of strings are read by json_string_field and
// json_string_list (json.h).

namespace {

// The member's boolean, or fallback when it is missing or no boolean.
bool json_flag(const JsonView& object, std::string_view member, bool fallback) {
  // A number or a text is not converted: a member holding 1 or "true" gives the fallback, just as
  // a missing one does.
  const JsonView* v = object.find(member);
  return v && v->is_bool() ? *v->as_bool() : fallback;
}

// The elements of a record list; none for a missing member or a non-array.
// A non-object element reads as an object without members (find answers
// null on it), so every field takes its default.
std::span<const JsonView> record_list(const JsonView& object, std::string_view member) {
  const JsonView* v = object.find(member);
  // The span borrows the document's elements, so it holds while the document does. The empty span
  // lets callers loop over an absent list without a check of their own.
  if (!v || !v->is_array()) return {};
  return v->items();
}

// A required expression: a missing member reads as null, which the reader
// refuses.
TextResult<ExprNode> required_expr(const JsonView& object, std::string_view member) {
  const JsonView* v = object.find(member);
  return read_expr_node(v ? *v : JsonView());
}

// A required list of expressions ("expected a list" when missing).
TextResult<std::vector<ExprNode>> required_expr_list(const JsonView& object, std::string_view member) {
  const JsonView* v = object.find(member);
  return read_expr_list(v ? *v : JsonView());
}

// min and max: an integer text within 64 bits keeps its digits; any other
// finite number shows as the shortest round-trip text.
std::optional<NumericBound> numeric_bound(const JsonView& object, std::string_view member) {
  const JsonView* v = object.find(member);
  if (!v || !v->is_number()) return std::nullopt;
  // The integer reading comes first because a double holds whole numbers exactly just up to 2^53:
  // 9007199254740993 keeps those digits in its text, while the value beside it rounds to
  // 9007199254740992.
  if (auto i = v->as_i64()) return NumericBound{static_cast<double>(*i), format_int(*i)};
  auto d = v->as_f64();
  if (!d || !std::isfinite(*d)) return std::nullopt;
  return NumericBound{*d, format_float_short(*d)};
}

// min_length and max_length: digits only (an optional "+"), within 64 bits
// unsigned; a sign, a fraction or an exponent gives none.
std::optional<std::uint64_t> length_bound(const JsonView& object, std::string_view member) {
  const JsonView* v = object.find(member);
  if (!v || !v->is_number()) return std::nullopt;
  std::string_view text = v->number_text();
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    auto digit = static_cast<std::uint64_t>(c - '0');
    // Tests whether value * 10 + digit would pass UINT64_MAX (18446744073709551615) before
    // computing it. With value 1844674407370955161, the digit 5 still fits, since (UINT64_MAX - 5)
    // / 10 equals value; the digit 6 lowers that limit by one and gives none.
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

// A float from a text by the loader's rules: trimmed, a sign, then digits
// with an optional point and exponent, or inf, infinity, nan in any case.
TextResult<double> float_from_text(std::string_view raw) {
  std::string_view t = strip_white_space(raw);
  if (t.empty()) return text_error("cannot parse float from empty string");
  std::string_view body = t;
  bool negative = false;
  if (body.front() == '+' || body.front() == '-') {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  std::string lower;
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char can hold for bytes above 127.
  for (char c : body) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The words are matched on the text without its sign, so "-Infinity" becomes "infinity" with
  // negative set and gives minus infinity.
  if (lower == "inf" || lower == "infinity") return negative ? -INFINITY : INFINITY;
  if (lower == "nan") return negative ? -NAN : NAN;
  // The decimal parser gets the trimmed text with its sign still on, so negative must not be
  // applied to its result again.
  auto d = parse_decimal_double(t);
  if (!d) return text_error("invalid float literal");
  return *d;
}

// ---------------------------------------------------------------------------
// 2. Kinds

TextResult<QuantityKind> read_kind(const std::string& name, const JsonView& object) {
  QuantityKind kind;
  kind.name = name;
  kind.unit = json_string_field(object, "unit");
  // The string elements are the exponents in order; anything else is skipped
  // and the following exponents move up. Beyond the eighth they are ignored.
  std::size_t slot = 0;
  for (const std::string& text : json_string_list(object, "dim")) {
    // Stops before slot can run past the end of the exponents array; later elements are not even
    // parsed, so a malformed ninth one causes no error.
    if (slot == kDimensionCount) break;
    auto exponent = parse_ratio(text);
    // Unlike a non-string element, a string that is no ratio refuses the kind, and with it the
    // whole load.
    if (!exponent) return text_error("bad dimension of " + name);
    kind.dim.exponents[slot++] = *exponent;
  }
  kind.difference = json_flag(object, "difference", false);
  return kind;
}

// ---------------------------------------------------------------------------
// 3. Procedures

InputDecl read_input(const JsonView& object) {
  // Cannot fail: each malformed field falls back to its default. The unit is not set here, because
  // it comes from the kinds table, which load_pack consults after the procedure is read.
  InputDecl input;
  input.symbol = json_string_field(object, "symbol");
  input.kind = json_string_field(object, "kind");
  input.meaning = json_string_field(object, "meaning");
  // An input counts as required unless the data says false outright.
  input.required = json_flag(object, "required", true);
  input.type = json_string_field(object, "type");
  input.choices = json_string_list(object, "choices");
  input.min = numeric_bound(object, "min");
  input.max = numeric_bound(object, "max");
  input.min_length = length_bound(object, "min_length");
  input.max_length = length_bound(object, "max_length");
  return input;
}

// A missing or null "expr" leaves the output without an expression. Any other value must read as
// one, and a failure is passed up instead of being treated as absent. As with inputs, load_pack
// fills in the unit.
TextResult<OutputDecl> read_output(const JsonView& object) {
  OutputDecl output;
  if (const JsonView* expr = object.find("expr"); expr && !expr->is_null()) {
    QV_TRY(auto node, read_expr_node(*expr));
    output.expr = std::move(node);
  }
  output.symbol = json_string_field(object, "symbol");
  output.kind = json_string_field(object, "kind");
  output.meaning = json_string_field(object, "meaning");
  return output;
}

// The expression is mandatory while the two texts are lenient. The record is built in one step at
// the end because ExprNode has no default constructor, so there is no empty condition to fill in
// field by field.
TextResult<ConditionDecl> read_condition(const JsonView& object) {
  std::string text = json_string_field(object, "text");
  QV_TRY(auto diff, required_expr(object, "diff"));
  return ConditionDecl{std::move(text), std::move(diff), json_string_field(object, "op")};
}

// Both sides are mandatory. The left one is read first, so when both are bad its error is the one
// reported.
TextResult<EquationDecl> read_equation(const JsonView& object) {
  QV_TRY(auto lhs, required_expr(object, "lhs"));
  QV_TRY(auto rhs, required_expr(object, "rhs"));
  return EquationDecl{std::move(lhs), std::move(rhs)};
}

// Absent lists give empty ones, but the first bad output, condition or equation ends the reading,
// and load_pack then refuses the whole document.
TextResult<ProcedureRecord> read_procedure(const JsonView& object) {
  ProcedureRecord record;
  record.inputs.reserve(record_list(object, "inputs").size());
  record.outputs.reserve(record_list(object, "outputs").size());
  for (const auto& item : record_list(object, "inputs")) record.inputs.push_back(read_input(item));
  for (const auto& item : record_list(object, "outputs")) {
    QV_TRY(auto output, read_output(item));
    record.outputs.push_back(std::move(output));
  }
  for (const auto& item : record_list(object, "conditions")) {
    QV_TRY(auto condition, read_condition(item));
    record.conditions.push_back(std::move(condition));
  }
  for (const auto& item : record_list(object, "equations")) {
    QV_TRY(auto equation, read_equation(item));
    record.equations.push_back(std::move(equation));
  }
  record.key = json_string_field(object, "key");
  record.name = json_string_field(object, "name");
  record.method = json_string_field(object, "method");
  record.primary = json_string_field(object, "primary");
  record.assumptions = json_string_list(object, "assumptions");
  record.structured_example = json_string_field(object, "structured_example");
  record.native = json_flag(object, "native", false);
  record.topic = json_string_field(object, "topic");
  record.keywords = json_string_list(object, "keywords");
  record.templates = json_string_list(object, "templates");
  record.questions = json_string_list(object, "questions");
  return record;
}

// ---------------------------------------------------------------------------
// 4. Relations

TextResult<std::optional<SymbolDefault>> read_symbol_default(const JsonView& symbol, const std::string& key) {
  const JsonView* object = symbol.find("default");
  // Two levels of result: an empty optional is a success meaning the symbol has no default, while
  // an error refuses the relation. A "default" that is not an object, such as a bare number,
  // counts as no default.
  if (!object || !object->is_object()) return std::optional<SymbolDefault>();
  SymbolDefault result;
  const JsonView* value = object->find("value");
  if (value && value->is_number()) {
    result.value = value->as_f64().value_or(0.0);
  } else if (value && value->is_string()) {
    // The text form can carry values a JSON number cannot, such as "inf" or "-inf".
    QV_TRY(result.value, float_from_text(value->text()));
  } else {
    // Once the default is an object its value is mandatory: a missing, null or boolean one is an
    // error naming the relation's key.
    return text_error(key + ": bad default");
  }
  result.unit = json_string_field(*object, "unit");
  if (const JsonView* assumption = object->find("assumption"); assumption && assumption->is_string())
    result.assumption = assumption->text();
  result.unless = json_string_list(*object, "unless");
  return std::optional<SymbolDefault>(std::move(result));
}

// A text field whose empty or missing value means fallback.
std::string text_or(const JsonView& object, std::string_view member, const char* fallback) {
  std::string text = json_string_field(object, member);
  return text.empty() ? std::string(fallback) : text;
}

// The optional parts are lenient about their type but not their content: an "alt" that is no
// object is ignored, while an object that does not read as an expression is an error. The form and
// its two term lists must be present, though the lists may be empty.
TextResult<FormVariant> read_form_variant(const JsonView& object) {
  std::optional<ExprNode> alt;
  if (const JsonView* a = object.find("alt"); a && a->is_object()) {
    QV_TRY(auto node, read_expr_node(*a));
    alt = std::move(node);
  }
  std::vector<ExprNode> variants;
  if (const JsonView* v = object.find("variants"); v && v->is_array()) {
    QV_TRY(variants, read_expr_items(v->items()));
  }
  QV_TRY(auto form, required_expr(object, "form"));
  QV_TRY(auto terms, required_expr_list(object, "terms"));
  QV_TRY(auto bounded_terms, required_expr_list(object, "bounded_terms"));
  return FormVariant{std::move(alt), std::move(variants), std::move(form), std::move(terms), std::move(bounded_terms)};
}

// Needs data.kinds to be complete, since each symbol's kind is checked against it; load_pack
// therefore reads the kinds first.
TextResult<RelationRecord> read_relation(const JsonView& object, const ModelData& data) {
  RelationRecord relation;
  const std::string key = json_string_field(object, "key");
  const JsonView* symbols = object.find("symbols");
  if (!symbols || !symbols->is_object()) return text_error("no symbols");
  // The "order" list decides which symbols are kept and in what sequence. A member of "symbols"
  // that it does not name is dropped without an error, and a name listed twice gives two entries.
  for (const std::string& name : json_string_list(object, "order")) {
    // The solver looks symbols and their kinds up without a fallback: a
    // relation that names a missing one is refused here.
    const JsonView* member = symbols->find(name);
    if (!member) return text_error(key + ": no symbol " + name + " among its symbols");
    RelationSymbol symbol;
    symbol.name = name;
    QV_TRY(symbol.default_value, read_symbol_default(*member, key));
    symbol.role = text_or(*member, "role", "plain");
    symbol.sign = text_or(*member, "sign", "any");
    symbol.kind = json_string_field(*member, "kind");
    symbol.desc = json_string_field(*member, "desc");
    // The kind "number" gets no exception here, although kind_unit_text treats it specially: it
    // must be in the table like the others.
    if (!data.kinds.contains(symbol.kind))
      return text_error(key + ": symbol " + name + " has the unknown kind '" + symbol.kind + "'");
    relation.symbols.push_back(std::move(symbol));
  }
  const JsonView* forms = object.find("forms");
  if (!forms || !forms->is_object()) return text_error("no forms");
  for (const auto& member : forms->members()) {
    if (!member.value.is_array()) return text_error("bad forms");
    std::vector<FormVariant> variants;
    for (const auto& item : member.value.items()) {
      QV_TRY(auto variant, read_form_variant(item));
      variants.push_back(std::move(variant));
    }
    // If a key comes up twice, the later list replaces the earlier one instead of extending it.
    relation.forms.insert_or_assign(std::string(member.key), std::move(variants));
  }
  relation.key = key;
  relation.name = json_string_field(object, "name");
  relation.equation = json_string_field(object, "equation");
  relation.lhs = json_string_field(object, "lhs");
  relation.assumptions = json_string_list(object, "assumptions");
  relation.requires_ = json_string_list(object, "requires");
  relation.excludes = json_string_list(object, "excludes");
  relation.dimensions_consistent = json_flag(object, "dimensions_consistent", false);
  // The two residual lists are mandatory even when empty: a missing one fails with "expected a
  // list", unlike the text fields around them.
  QV_TRY(relation.residual_terms, required_expr_list(object, "residual_terms"));
  QV_TRY(relation.residual_bounded, required_expr_list(object, "residual_bounded"));
  relation.family = json_string_field(object, "family");
  relation.examples = json_string_list(object, "examples");
  return relation;
}

}  // namespace

// ---------------------------------------------------------------------------
// 5. The document

// The terms and forms of a loaded document, made on first use.
struct ModelData::WrittenSections {
  // A once_flag can be neither copied nor reset, which is why the setters build a fresh object
  // instead of changing this one.
  std::once_flag made;
  std::shared_ptr<JsonDocument> document;  // let go once they are made
  // Both views point into the document, so they may be followed just as long as it is held. Null
  // means the section is missing or already made.
  const JsonView* terms_view = nullptr;
  const JsonView* forms_view = nullptr;
  std::vector<JsonValue> forms;
  JsonValue terms;

  void make() {
    // Threads that arrive during the first call wait for it to end, so after make() returns they
    // can read forms and terms without a lock. Later calls do nothing.
    std::call_once(made, [this] {
      if (terms_view) terms = terms_view->to_value();
      // A missing or non-array "forms" leaves the list empty without an error; terms are taken
      // whatever their JSON type.
      if (forms_view && forms_view->is_array()) {
        forms.reserve(forms_view->items().size());
        for (const JsonView& form : forms_view->items()) forms.push_back(form.to_value());
      }
      // The views are cleared before the document is released, so no pointer into freed nodes
      // remains.
      terms_view = nullptr;
      forms_view = nullptr;
      document.reset();
    });
  }
};

// The order matters: relations check their kinds against the table and procedures take their units
// from it, so the kinds come first. Kinds and relations must be present; procedures, labels and
// the written sections may be missing. The first error drops everything read so far.
TextResult<ModelData> load_pack(std::string_view document, JsonText lifetime) {
  auto read = json_read_document(document, lifetime);
  if (!read.ok()) return text_error(read.error().text());
  // This refers into the document held by read, which is moved away near the end, so every lookup
  // through doc has to come before that move.
  const JsonView& doc = read.value().root();
  ModelData data;

  const JsonView* kinds = doc.find("kinds");
  if (!kinds || !kinds->is_object()) return text_error("no kinds");
  for (const auto& member : kinds->members()) {
    QV_TRY(auto kind, read_kind(std::string(member.key), member.value));
    data.kinds.insert_or_assign(std::string(member.key), std::move(kind));
  }

  const JsonView* relations = doc.find("relations");
  if (!relations || !relations->is_array()) return text_error("no relations");
  for (const auto& item : relations->items()) {
    QV_TRY(auto relation, read_relation(item, data));
    data.relations.push_back(std::move(relation));
  }

  data.procedures.reserve(record_list(doc, "procedures").size());
  for (const auto& item : record_list(doc, "procedures")) {
    QV_TRY(auto record, read_procedure(item));
    // Every answer shows the units of the inputs and outputs it names.
    for (InputDecl& input : record.inputs) input.unit = kind_unit_text(data.kinds, input.kind);
    // A kind missing from the table gives an empty unit here, whereas in a relation it is an
    // error.
    for (OutputDecl& output : record.outputs) output.unit = kind_unit_text(data.kinds, output.kind);
    data.procedures.push_back(std::move(record));
  }

  if (const JsonView* labels = doc.find("labels"); labels && labels->is_object()) {
    for (const auto& member : labels->members()) {
      // A label needs exactly two elements; an entry of another shape is skipped and does not fail
      // the load.
      if (!member.value.is_array() || member.value.items().size() != 2) continue;
      const auto& pair = member.value.items();
      data.labels.insert_or_assign(std::string(member.key),
                                   std::pair<std::string, std::string>(pair[0].text(), pair[1].text()));
    }
  }

  data.model = json_string_field(doc, "model");
  data.distribution = json_string_field(doc, "distribution");
  data.version = json_string_field(doc, "version");
  // Nothing is converted at this point. The views are looked up first and the document is then
  // moved into shared ownership, which relies on the move leaving its nodes where they are. The
  // first call of forms() or terms() does the copying.
  auto written = std::make_shared<ModelData::WrittenSections>();
  written->terms_view = doc.find("terms");
  written->forms_view = doc.find("forms");
  written->document = std::make_shared<JsonDocument>(std::move(read.value()));
  data.written_ = std::move(written);
  return data;
}

// The first call converts both sections, not just the forms. The reference points into the current
// sections object, so a later set_forms or set_terms on this data can end its life. Data without
// such an object answers with a shared empty list.
const std::vector<JsonValue>& ModelData::forms() const {
  static const std::vector<JsonValue> kNone;
  if (!written_) return kNone;
  written_->make();
  return written_->forms;
}

const JsonValue& ModelData::terms() const {
  static const JsonValue kNone;
  if (!written_) return kNone;
  written_->make();
  return written_->terms;
}

// Swaps in a new sections object, so any other holder of the old one sees no change. Assigning
// written_ is not synchronised, so no other thread may be using this ModelData meanwhile.
void ModelData::set_forms(std::vector<JsonValue> forms) {
  auto fresh = std::make_shared<WrittenSections>();
  // Calling terms() makes the old sections if they were still pending, so the copy is complete and
  // no longer depends on the document.
  fresh->terms = terms();
  fresh->forms = std::move(forms);
  // With both views null this converts nothing and just uses up the once_flag, leaving the
  // assigned values as they are.
  fresh->make();
  written_ = std::move(fresh);
}

// The mirror of set_forms, under the same conditions: the current forms are made if need be and
// copied over, so calling both setters in either order keeps both new values.
void ModelData::set_terms(JsonValue terms) {
  auto fresh = std::make_shared<WrittenSections>();
  fresh->forms = forms();
  fresh->terms = std::move(terms);
  fresh->make();
  written_ = std::move(fresh);
}

// "number" gives an empty text even if the table has a unit for it, and so does an unknown kind; a
// caller cannot tell the two apart. Otherwise the view points into the table's own string and
// holds while that entry is unchanged.
std::string_view kind_unit_text(const KindTable& kinds, std::string_view kind) {
  if (kind == "number") return {};
  auto it = kinds.find(kind);
  return it == kinds.end() ? std::string_view() : std::string_view(it->second.unit);
}

// A linear search in which the first match wins, so a later record with the same key is not
// reachable this way. The pointer refers to the caller's storage and ends with it; null means no
// match.
const ProcedureRecord* find_record(std::span<const ProcedureRecord> records, std::string_view key) {
  for (const auto& record : records)
    if (same_text(record.key, key)) return &record;
  return nullptr;
}

}  // namespace qv
