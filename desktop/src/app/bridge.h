// What the shell uses of the compute bridge and the figure rasteriser: the
// result of one computation, its figures and their textures. The shell
// reaches the engine only through these.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/form.h"
#include "framework/lib.h"

namespace desktop {

struct ResultRow {
  std::string symbol;
  std::string meaning;
  std::string value_text;  // 6 significant digits
  std::string exact_text;  // every digit
  std::string unit;
};

struct ComputeResult {
  std::string outcome;
  std::string message;
  std::vector<ResultRow> rows;
  std::string equation;
  std::vector<std::string> assumptions;
  std::optional<std::string> explanation;
  double elapsed_ms = 0;
  bool solved = false;
};

// A figure's straight-alpha RGBA raster, never changed once made.
struct FigureImage {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> rgba;
};

struct FigureView {
  std::string slug;
  std::string title;
  std::string caption;
  std::string svg;
  std::shared_ptr<const FigureImage> image;
};

// Runs a filled-in form through the engine; returns the result and the
// compute request text. Never throws for a bad form.
std::pair<ComputeResult, std::string> compute_capability(const energy::ModelRecord& model, const CapForm& form);

// The figures of a solved request, rasterised for the theme at the scale.
std::vector<FigureView> compute_figures(const energy::ModelRecord& model, const std::string& request, bool dark,
                                        float scale);

// One figure's SVG rasterised for the theme at the scale; none when the text
// is not an SVG document.
std::optional<FigureImage> rasterise_svg(const std::string& svg, bool dark, float scale);

}  // namespace desktop
