#include "data/catalog.h"

#include <array>
#include <iostream>
#include <memory>
#include <mutex>

#include "base/result.h"
#include "data/record.h"
#include "framework/lib.h"

namespace desktop {

namespace {

// Field shapes, in declaration order (the array form of each record).
constexpr std::string_view kCatalogFields[] = {"id", "dist", "display", "version", "caps", "explain"};
constexpr std::string_view kCapFields[] = {"name",       "kind",    "purpose",  "eq",     "math",   "conditions",
                                           "cond_math", "outputs", "question", "target", "example"};
constexpr std::string_view kOutputFields[] = {"symbol", "meaning", "unit"};
constexpr std::string_view kExplainFields[] = {"standard", "short"};

constexpr RecordShape kCatalogShape{"Catalog", kCatalogFields, 0b010101};  // id, display, caps
constexpr RecordShape kCapShape{"CapData", kCapFields, 0b1};              // name
constexpr RecordShape kOutputShape{"Output", kOutputFields, 0};
constexpr RecordShape kExplainShape{"Explain", kExplainFields, 0};

constexpr int kMaxEqStyle = 255;

ReadFault expected(std::string_view what) { return "invalid type: expected " + std::string(what); }

// A text or null (absent).
ReadFault read_optional_text(const qv::JsonValue& value, std::optional<std::string>& out) {
  if (value.is_null()) {
    out.reset();
    return {};
  }
  std::string text;
  if (auto fault = read_text(value, text)) return fault;
  out = std::move(text);
  return {};
}

// An object read member by member into a map; a repeated key replaces the
// earlier entry.
template <class T, class ReadEntry>
ReadFault read_map(const qv::JsonValue& value, std::unordered_map<std::string, T>& out, ReadEntry read_entry) {
  if (!value.is_object()) return expected("a map");
  for (const auto& member : value.members()) {
    T entry;
    if (auto fault = read_entry(member.value, entry)) return at(member.key, std::move(fault));
    out.insert_or_assign(member.key, std::move(entry));
  }
  return {};
}

ReadFault read_eq_run(const qv::JsonValue& value, EqRun& run) {
  if (!value.is_array()) return expected("a tuple of size 2");
  if (value.items().size() != 2)
    return "invalid length " + std::to_string(value.items().size()) + ", expected a tuple of size 2";
  if (auto fault = read_text(value.items()[0], run.text)) return fault;
  const auto style = value.items()[1].as_i64();
  if (!style || *style < 0 || *style > kMaxEqStyle) return expected("a style from 0 to 255");
  run.style = static_cast<std::uint8_t>(*style);
  return {};
}

ReadFault read_example_value(const qv::JsonValue& value, ExampleValue& example) {
  if (!value.is_array()) return expected("a tuple of size 2");
  if (value.items().size() != 2)
    return "invalid length " + std::to_string(value.items().size()) + ", expected a tuple of size 2";
  if (auto fault = read_text(value.items()[0], example.value)) return fault;
  return read_text(value.items()[1], example.unit);
}

ReadFault read_output(const qv::JsonValue& value, Output& output) {
  return read_record(value, kOutputShape, [&](std::size_t field, const qv::JsonValue& v) -> ReadFault {
    switch (field) {
      case 0: return read_text(v, output.symbol);
      case 1: return read_text(v, output.meaning);
      default: return read_text(v, output.unit);
    }
  });
}

ReadFault read_explain(const qv::JsonValue& value, Explain& explain) {
  return read_record(value, kExplainShape, [&](std::size_t field, const qv::JsonValue& v) -> ReadFault {
    return read_optional_text(v, field == 0 ? explain.standard : explain.brief);
  });
}

ReadFault read_cap(const qv::JsonValue& value, CapData& cap) {
  return read_record(value, kCapShape, [&](std::size_t field, const qv::JsonValue& v) -> ReadFault {
    switch (field) {
      case 0: return read_text(v, cap.name);
      case 1: return read_text(v, cap.kind);
      case 2: return read_text(v, cap.purpose);
      case 3: return read_list(v, cap.eq, read_eq_run);
      case 4:
        // A math tree stays as read; null means there is none.
        if (v.is_null()) cap.math.reset();
        else cap.math = v;
        return {};
      case 5:
        return read_list(v, cap.conditions, [](const qv::JsonValue& c, qv::JsonValue& out) -> ReadFault {
          out = c;
          return {};
        });
      case 6:
        return read_list(v, cap.cond_math, [](const qv::JsonValue& c, std::optional<qv::JsonValue>& out) -> ReadFault {
          if (!c.is_null()) out = c;
          return {};
        });
      case 7: return read_list(v, cap.outputs, read_output);
      case 8: return read_text(v, cap.question);
      case 9: return read_optional_text(v, cap.target);
      default: return read_map(v, cap.example, read_example_value);
    }
  });
}

}  // namespace

qv::Result<Catalog, std::string> read_catalog(std::string_view text) {
  auto parsed = parse_document(text);
  if (!parsed.ok()) return std::move(parsed).error();
  // The document itself is always an object; only its records have an array
  // form.
  if (!parsed.value().is_object()) return std::string("invalid type: expected struct Catalog");
  Catalog catalog;
  ReadFault fault = read_record(parsed.value(), kCatalogShape, [&](std::size_t field, const qv::JsonValue& v) -> ReadFault {
    switch (field) {
      case 0: return read_text(v, catalog.id);
      case 1: return read_text(v, catalog.dist);
      case 2: return read_text(v, catalog.display);
      case 3: return read_text(v, catalog.version);
      case 4: return read_map(v, catalog.caps, read_cap);
      default: return read_map(v, catalog.explain, read_explain);
    }
  });
  if (fault) return std::move(*fault);
  return catalog;
}

Catalog load_catalog_text(std::string_view text) {
  auto read = read_catalog(text);
  if (read.ok()) return std::move(read).value();
  std::cerr << "the bundled catalogue is valid: " << read.error() << std::endl;
  return Catalog{};
}

const Catalog& catalog_for_model(std::size_t position) {
  const auto records = energy::model_records();
  if (position >= records.size())
    throw qv::ProgrammingFault("catalogue asked for model " + std::to_string(position) + " of " +
                               std::to_string(records.size()));
  // One cell per model record, each filled once; the store itself is a
  // function-local static, so it is built on first use.
  struct Cell {
    std::once_flag once;
    std::unique_ptr<const Catalog> catalog;
  };
  static std::vector<Cell> cells(records.size());
  Cell& cell = cells[position];
  std::call_once(cell.once, [&] {
    cell.catalog = std::make_unique<const Catalog>(load_catalog_text(records[position].catalogue()));
  });
  return *cell.catalog;
}

const CapData* find_capability(std::string_view key) {
  const auto& caps = catalog_for_model(0).caps;
  auto it = caps.find(std::string(key));
  return it == caps.end() ? nullptr : &it->second;
}

}  // namespace desktop
