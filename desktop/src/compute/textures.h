// Figure textures: the images of figure views turned into textures of the
// window, on the GUI thread.
//
// Sections:
//   1. Textures and what makes them
//   2. Uploading a list of views (upload_figure_textures)
//
// The pixels are made on worker threads (rasterise_svg); the GUI thread only
// copies finished images into textures. A texture lives as long as its
// handle: the capability screen replaces its whole list of pairs for each
// accepted result, and releasing the old pairs releases their textures.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <imgui.h>

#include "compute/figure_views.h"

namespace desktop {

// ---------------------------------------------------------------------------
// 1. Textures

// One texture of the window, made from a figure image; destroying the
// object releases the texture. Several textures may bear the same name.
class FigureTexture {
 public:
  FigureTexture(std::string name, std::uint32_t width, std::uint32_t height)
      : name_(std::move(name)), width_(width), height_(height) {}
  virtual ~FigureTexture() = default;
  FigureTexture(const FigureTexture&) = delete;
  FigureTexture& operator=(const FigureTexture&) = delete;

  // What the GUI toolkit draws the texture by.
  virtual ImTextureID id() const = 0;
  const std::string& name() const { return name_; }
  std::uint32_t width() const { return width_; }
  std::uint32_t height() const { return height_; }

 private:
  std::string name_;
  std::uint32_t width_;
  std::uint32_t height_;
};

using TextureHandle = std::shared_ptr<const FigureTexture>;

// The image at half its width and height (whole pixels, at least 1): each
// pixel the mean of the 2 x 2 pixels it covers (the last row or column
// repeated at an odd edge), weighted by their alpha, so that a transparent
// neighbour does not darken a stroke.
FigureImage half_image(const FigureImage& image);

// Makes textures from straight-alpha RGBA images: linear filtering for
// magnification, and for minification between mipmap levels made by
// half_image, so that a figure shown at a third of its pixels keeps its
// thin strokes and small text; edges clamped.
class TextureMaker {
 public:
  virtual ~TextureMaker() = default;
  virtual TextureHandle make(std::string name, const FigureImage& image) = 0;
};

// Textures of the OpenGL context current on the calling thread (the
// window's, on the GUI thread). Each texture must be released while that
// context is current.
TextureMaker& opengl_texture_maker();

// ---------------------------------------------------------------------------
// 2. Uploading

// A figure view with its texture; none when the view has no image.
struct FigureTexturePair {
  TextureHandle texture;
  FigureView view;
};

// One pair per view, in order: a texture named "fig-" and the view's slug
// for each view with an image, none for a view without. The views are
// moved into the pairs unchanged.
std::vector<FigureTexturePair> upload_figure_textures(TextureMaker& maker, std::vector<FigureView> views);

}  // namespace desktop
