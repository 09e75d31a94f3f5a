// The model data: its records and the loader that reads the JSON document
// into them.
//
// Sections:
//   1. Procedure records
//   2. Relation records
//   3. ModelData
//   4. Loading and lookup
//
// The loader is lenient where the data is descriptive (a missing text is
// empty, a non-boolean flag takes its default, a non-string list element is
// skipped) and strict where the engine computes (dimensions, expressions,
// relation structure): those failures end the whole load with one message.
// ModelData is built once and then shared read-only by every thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/json_document.h"
#include "base/text_hash.h"
#include "model/expr.h"
#include "base/json.h"
#include "model/units.h"  // QuantityKind, Dimension, Rational64, TextResult

namespace qv {

// ---------------------------------------------------------------------------
// 1. Procedure records

// A numeric input bound with the text it is shown with.
struct NumericBound {
  double value = 0.0;
  std::string text;
};

struct InputDecl {
  std::string symbol;
  std::string kind;  // a kinds name, or "number" for a plain number
  std::string unit;  // the kind's SI unit text (kind_unit_text), set by the loader
  std::string meaning;
  bool required = true;
  std::string type;  // "number", "integer", "choice", "vector", "matrix", "edges"
  std::vector<std::string> choices;
  std::optional<NumericBound> min;
  std::optional<NumericBound> max;
  std::optional<std::uint64_t> min_length;
  std::optional<std::uint64_t> max_length;
};

struct OutputDecl {
  std::optional<ExprNode> expr;
  std::string symbol;
  std::string kind;
  std::string unit;  // the kind's SI unit text (kind_unit_text), set by the loader
  std::string meaning;
};

// A condition: diff compared with zero by op (">", "<", ">=", "<=", "!=").
struct ConditionDecl {
  std::string text;
  ExprNode diff;
  std::string op;
};

struct EquationDecl {
  ExprNode lhs;
  ExprNode rhs;
};

struct ProcedureRecord {
  std::vector<InputDecl> inputs;
  std::vector<OutputDecl> outputs;
  std::vector<ConditionDecl> conditions;
  std::vector<EquationDecl> equations;
  std::string key;  // the capability key
  std::string name;
  std::string method;   // the formula in words
  std::string primary;  // symbol of the output that answers a request
  std::vector<std::string> assumptions;
  std::string structured_example;  // solve('key', name=value, ...)
  bool native = false;             // a compiled procedure computes the outputs
  std::string topic;               // area and subarea joined by " / "
  std::vector<std::string> keywords;
  std::vector<std::string> templates;  // question templates
  std::vector<std::string> questions;  // documented example questions
};

// ---------------------------------------------------------------------------
// 2. Relation records

struct SymbolDefault {
  double value = 0.0;
  std::string unit;
  std::optional<std::string> assumption;
  std::vector<std::string> unless;
};

struct RelationSymbol {
  std::string name;
  std::optional<SymbolDefault> default_value;  // the member `default`
  std::string role = "plain";
  std::string sign = "any";
  std::string kind;  // always a key of ModelData::kinds
  std::string desc;
};

// One explicit form of a relation solved for a symbol.
struct FormVariant {
  std::optional<ExprNode> alt;
  std::vector<ExprNode> variants;
  ExprNode form;
  std::vector<ExprNode> terms;
  std::vector<ExprNode> bounded_terms;
};

struct RelationRecord {
  std::string key;
  std::string name;
  std::string equation;
  std::string lhs;
  std::vector<RelationSymbol> symbols;  // in the order of `order`
  std::unordered_map<std::string, std::vector<FormVariant>> forms;  // by the symbol solved for
  std::vector<std::string> assumptions;
  std::vector<std::string> requires_;  // the member `requires` (a keyword in C++)
  std::vector<std::string> excludes;
  bool dimensions_consistent = false;
  std::vector<ExprNode> residual_terms;
  std::vector<ExprNode> residual_bounded;
  std::string family;
  std::vector<std::string> examples;
};

// ---------------------------------------------------------------------------
// 3. ModelData

// The quantity kinds by name, searched with views.
using KindTable = std::unordered_map<std::string, QuantityKind, TextHash, std::equal_to<>>;

struct ModelData {
  std::string model;
  std::string distribution;
  std::string version;
  std::vector<RelationRecord> relations;
  std::vector<ProcedureRecord> procedures;  // in document order
  KindTable kinds;
  std::unordered_map<std::string, std::pair<std::string, std::string>> labels;  // phrase -> (kind, tag)

  // The documented questions and the reader vocabulary, as written (terms
  // null when absent). Only the question reader reads them, so the loader
  // keeps the read document and makes them from it on first use, once, for
  // every thread; copies of the model share them.
  const std::vector<JsonValue>& forms() const;
  const JsonValue& terms() const;
  // Replaces them (a model built or changed by hand).
  void set_forms(std::vector<JsonValue> forms);
  void set_terms(JsonValue terms);

 private:
  friend TextResult<ModelData> load_pack(std::string_view document, JsonText lifetime);
  struct WrittenSections;
  std::shared_ptr<WrittenSections> written_;
};

// ---------------------------------------------------------------------------
// 4. Loading and lookup

// Reads a model data document. The program passes its built-in document;
// tests pass small fixtures. Fails with the JSON reader's message (with line
// and column), "no kinds", "bad dimension of <kind>", "no relations", "no
// symbols", "no forms", "bad forms", "expected a list", "<key>: bad default",
// a float conversion message, a relation symbol's unknown name or kind, or an
// expression reader message. Nothing of a failed load remains.
// With JsonText::Lasting the document text must outlive the model (the
// embedded data): the model then keeps no copy of it.
TextResult<ModelData> load_pack(std::string_view document, JsonText lifetime = JsonText::Copied);

// The SI unit text of a kind; empty for "number" and for a kind the table
// does not hold.
std::string_view kind_unit_text(const KindTable& kinds, std::string_view kind);

// The first procedure whose key equals key byte for byte, or null.
const ProcedureRecord* find_record(std::span<const ProcedureRecord> records, std::string_view key);

}  // namespace qv
