#include "compute/textures.h"

#include <cstdint>

#include <GL/gl.h>

namespace desktop {

namespace {

class OpenGlTexture final : public FigureTexture {
 public:
  OpenGlTexture(std::string name, const FigureImage& image) : FigureTexture(std::move(name), image.width, image.height) {
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows of the image follow each other without padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(image.width), static_cast<GLsizei>(image.height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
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
