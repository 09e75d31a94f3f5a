#include "compute/textures.h"

#include <algorithm>
#include <cstdint>

#include <GL/gl.h>

namespace desktop {

FigureImage half_image(const FigureImage& image) {
  FigureImage half;
  half.width = std::max<std::uint32_t>(image.width / 2, 1);
  half.height = std::max<std::uint32_t>(image.height / 2, 1);
  half.pixels.resize(static_cast<std::size_t>(half.width) * half.height * 4);
  auto at = [&](std::uint32_t x, std::uint32_t y) {
    return &image.pixels[(static_cast<std::size_t>(std::min(y, image.height - 1)) * image.width +
                          std::min(x, image.width - 1)) * 4];
  };
  for (std::uint32_t y = 0; y < half.height; ++y)
    for (std::uint32_t x = 0; x < half.width; ++x) {
      std::uint32_t alpha = 0;
      std::uint32_t colour[3] = {0, 0, 0};
      for (const std::uint8_t* p : {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1), at(2 * x + 1, 2 * y + 1)}) {
        alpha += p[3];
        for (int c = 0; c < 3; ++c) colour[c] += static_cast<std::uint32_t>(p[c]) * p[3];
      }
      std::uint8_t* out = &half.pixels[(static_cast<std::size_t>(y) * half.width + x) * 4];
      for (int c = 0; c < 3; ++c) out[c] = alpha == 0 ? 0 : static_cast<std::uint8_t>((colour[c] + alpha / 2) / alpha);
      out[3] = static_cast<std::uint8_t>((alpha + 2) / 4);
    }
  return half;
}

namespace {

class OpenGlTexture final : public FigureTexture {
 public:
  OpenGlTexture(std::string name, const FigureImage& image) : FigureTexture(std::move(name), image.width, image.height) {
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows of the image follow each other without padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(image.width), static_cast<GLsizei>(image.height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // Every smaller level down to one pixel, so that the chain is complete.
    FigureImage level = image;
    for (GLint n = 1; level.width > 1 || level.height > 1; ++n) {
      level = half_image(level);
      glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA, static_cast<GLsizei>(level.width), static_cast<GLsizei>(level.height), 0,
                   GL_RGBA, GL_UNSIGNED_BYTE, level.pixels.data());
    }
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
  }
  ~OpenGlTexture() override { glDeleteTextures(1, &texture_); }

  ImTextureID id() const override { return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture_)); }

 private:
  GLuint texture_ = 0;
};

class OpenGlTextureMaker final : public TextureMaker {
 public:
  TextureHandle make(std::string name, const FigureImage& image) override {
    return std::make_shared<const OpenGlTexture>(std::move(name), image);
  }
};

}  // namespace

TextureMaker& opengl_texture_maker() {
  static OpenGlTextureMaker maker;
  return maker;
}

std::vector<FigureTexturePair> upload_figure_textures(TextureMaker& maker, std::vector<FigureView> views) {
  std::vector<FigureTexturePair> pairs;
  pairs.reserve(views.size());
  for (FigureView& view : views) {
    TextureHandle texture;
    if (view.image) texture = maker.make("fig-" + view.slug, *view.image);
    pairs.push_back({std::move(texture), std::move(view)});
  }
  return pairs;
}

}  // namespace desktop
