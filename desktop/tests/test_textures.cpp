// Figure textures: one pair per view, textures only for views with images,
// and the OpenGL texture's pixels and sampling.
#include <gtest/gtest.h>

#include <GLFW/glfw3.h>

#include "compute/textures.h"

namespace desktop {
namespace {

// Checks the path from figure views to textures in three stages: pairing views with textures,
// halving an image for the mipmap levels, and uploading to OpenGL. The pairing test hands its
// views to a recording maker, so it needs no graphics context and can see which images were passed
// on. The halving test is a table of inputs and expected pixels. The last test reads a real
// texture back and compares its second level with the same halving function, so a wrong result
// there may come from either side.
std::shared_ptr<const FigureImage> tiny_image(std::uint8_t red) {
  auto image = std::make_shared<FigureImage>();
  image->width = 2;
  image->height = 1;
  image->pixels = {red, 2, 3, 255, 5, 6, 7, 128};
  return image;
}

// Records what it is asked to make.
class RecordingMaker final : public TextureMaker {
 public:
  class Texture final : public FigureTexture {
   public:
    using FigureTexture::FigureTexture;
    // A null id is enough here, as the pairing test reads only the name and width of a texture.
    ImTextureID id() const override { return nullptr; }
  };
  TextureHandle make(std::string name, const FigureImage& image) override {
    // Keeps the address and not a copy, so a test can tell whether the very same image arrived;
    // the pointer owns nothing.
    made.push_back(&image);
    return std::make_shared<const Texture>(std::move(name), image.width, image.height);
  }
  std::vector<const FigureImage*> made;
};

TEST(FigureTextures, OnePairPerViewInOrder) {
  std::vector<FigureView> views(3);
  views[0] = {"energy-a-1", "A", "a.", "<svg/>", tiny_image(1)};
  views[1] = {"energy-a-2", "B", "b.", "", nullptr};
  views[2] = {"energy-a-3", "C", "c.", "<svg/>", tiny_image(3)};
  // Taken before the move below, after which the views can no longer be relied on.
  const FigureImage* first = views[0].image.get();
  RecordingMaker maker;
  const std::vector<FigureTexturePair> pairs = upload_figure_textures(maker, std::move(views));
  ASSERT_EQ(pairs.size(), 3u);
  ASSERT_NE(pairs[0].texture, nullptr);
  EXPECT_EQ(pairs[0].texture->name(), "fig-energy-a-1");
  EXPECT_EQ(pairs[0].texture->width(), 2u);
  EXPECT_EQ(pairs[1].texture, nullptr);
  ASSERT_NE(pairs[2].texture, nullptr);
  EXPECT_EQ(pairs[2].texture->name(), "fig-energy-a-3");
  // The views move in unchanged, their images shared, not copied.
  EXPECT_EQ(pairs[0].view.image.get(), first);
  EXPECT_EQ(pairs[1].view.title, "B");
  EXPECT_EQ(pairs[2].view.caption, "c.");
  // Two calls for three views: the one with a null image never reached the maker.
  EXPECT_EQ(maker.made.size(), 2u);
  EXPECT_EQ(maker.made[0], first);
}

// Each mipmap level halves the one above; colours are weighted by their
// alpha, so a stroke beside transparency keeps its colour and only fades.
TEST(FigureTextures, HalfImage) {
  struct Row {
    const char* name;
    FigureImage image;
    FigureImage half;
  };
  // In the first row red is (0 + 100 + 200 + 100) / 4 = 100. In the second, alpha is (255 + 0 +
  // 255 + 0) / 4 = 127.5, stored as 128, while red stays 255 because the clear pixels carry no
  // weight. A side of 1 stays 1.
  const std::vector<Row> rows = {
      {"2 x 2 opaque: the mean", {2, 2, {0, 0, 0, 255, 100, 100, 100, 255, 200, 0, 0, 255, 100, 0, 200, 255}},
       {1, 1, {100, 25, 75, 255}}},
      {"beside transparency: the colour kept, half the alpha", {2, 2, {255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 0, 0}},
       {1, 1, {255, 0, 0, 128}}},
      {"all transparent", {2, 1, {9, 9, 9, 0, 7, 7, 7, 0}}, {1, 1, {0, 0, 0, 0}}},
      {"odd width: the last column repeated", {3, 2, std::vector<std::uint8_t>(24, 255)}, {1, 1, {255, 255, 255, 255}}},
      {"a row of 4 halves to 2 by 1", {4, 1, {0, 0, 0, 255, 0, 0, 0, 255, 250, 250, 250, 255, 250, 250, 250, 255}},
       {2, 1, {0, 0, 0, 255, 250, 250, 250, 255}}},
  };
  for (const Row& row : rows) {
    const FigureImage half = half_image(row.image);
    EXPECT_EQ(half.width, row.half.width) << row.name;
    EXPECT_EQ(half.height, row.half.height) << row.name;
    EXPECT_EQ(half.pixels, row.half.pixels) << row.name;
  }
}

// The OpenGL maker needs a context: a hidden window on the test display.
TEST(FigureTextures, OpenGlTexture) {
  if (!glfwInit()) GTEST_SKIP() << "no display for an OpenGL context";
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  GLFWwindow* window = glfwCreateWindow(16, 16, "textures", nullptr, nullptr);
  if (!window) {
    // The skip returns from the test at once, so GLFW has to be shut down first.
    glfwTerminate();
    GTEST_SKIP() << "no OpenGL context";
  }
  glfwMakeContextCurrent(window);
  {
    // The inner block ends the texture's life while the context is still current.
    const std::shared_ptr<const FigureImage> image = tiny_image(9);
    TextureHandle texture = opengl_texture_maker().make("fig-x", *image);
    // The id travels in a pointer type, so it passes through an integer of pointer size before it
    // is narrowed.
    const GLuint id = static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(texture->id()));
    ASSERT_TRUE(glIsTexture(id));
    glBindTexture(GL_TEXTURE_2D, id);
    GLint parameter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &parameter);
    EXPECT_EQ(parameter, GL_LINEAR_MIPMAP_LINEAR);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &parameter);
    EXPECT_EQ(parameter, GL_LINEAR);
    for (GLenum name : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glGetTexParameteriv(GL_TEXTURE_2D, name, &parameter);
      EXPECT_EQ(parameter, GL_CLAMP_TO_EDGE);
    }
    std::vector<std::uint8_t> read(8);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
    EXPECT_EQ(read, image->pixels);
    // The mipmap level below: one pixel, the alpha-weighted mean.
    std::vector<std::uint8_t> smaller(4);
    // The weights are 255 and 128, so red comes to (9 * 255 + 5 * 128) / 383, about 7.7, where a
    // plain mean would give 7.
    glGetTexImage(GL_TEXTURE_2D, 1, GL_RGBA, GL_UNSIGNED_BYTE, smaller.data());
    EXPECT_EQ(smaller, half_image(*image).pixels);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Drops the test's handle, which must delete the OpenGL texture as well.
    texture.reset();
    EXPECT_FALSE(glIsTexture(id));
  }
  glfwDestroyWindow(window);
  glfwTerminate();
}

}  // namespace
}  // namespace desktop
