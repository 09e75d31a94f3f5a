#include "app/window.h"

#include <GL/gl.h>
#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>
#include <malloc.h>
#include <stb_image.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "app/program.h"
#include "ui/theme.h"
#include "ui/ui.h"
#include "compute/textures.h"

extern "C" const char desktop_icon_png_begin[];
extern "C" const char desktop_icon_png_end[];

namespace desktop {

namespace {

constexpr double kIdleWait = 0.5;       // seconds between frames with nothing to do (cursor blink)
constexpr double kBusyWait = 1.0 / 60;  // while something moves
constexpr int kSettleFrames = 3;        // frames after an event, for the toolkit to settle

std::mutex window_mutex;
bool window_alive = false;
std::atomic<int> frames_wanted{kSettleFrames};
std::string last_glfw_error;

void on_glfw_error(int, const char* description) { last_glfw_error = description ? description : "unknown error"; }

void want_frames() { frames_wanted.store(kSettleFrames); }

// Key and character events wait here and reach the toolkit in order, a key's
// press and release never in one frame: the toolkit reads key states once
// per frame, so a press released before the frame would be lost.
struct KeyEvent {
  int key = -1;  // -1 for a character
  int scancode = 0;
  int action = 0;
  int mods = 0;
  unsigned int character = 0;
};
std::deque<KeyEvent> key_events;  // GUI thread only

void on_key(GLFWwindow*, int key, int scancode, int action, int mods) {
  key_events.push_back({key, scancode, action, mods, 0});
  want_frames();
}
void on_char(GLFWwindow*, unsigned int c) {
  key_events.push_back({-1, 0, 0, 0, c});
  want_frames();
}

void feed_key_events(GLFWwindow* window) {
  std::vector<int> changed;
  while (!key_events.empty()) {
    const KeyEvent& e = key_events.front();
    if (e.key >= 0) {
      // A release waits for the next frame, so a modifier held for a key
      // is still down in the frame that sees the key.
      if (std::find(changed.begin(), changed.end(), e.key) != changed.end()) break;
      if (e.action == GLFW_RELEASE && !changed.empty()) break;
      if (e.action != GLFW_REPEAT) changed.push_back(e.key);
      ImGui_ImplGlfw_KeyCallback(window, e.key, e.scancode, e.action, e.mods);
    } else {
      ImGui_ImplGlfw_CharCallback(window, e.character);
    }
    key_events.pop_front();
  }
  if (!key_events.empty()) want_frames();
}
void on_cursor(GLFWwindow*, double, double) { want_frames(); }
void on_button(GLFWwindow*, int, int, int) { want_frames(); }
void on_scroll(GLFWwindow*, double, double) { want_frames(); }
void on_size(GLFWwindow*, int, int) { want_frames(); }
void on_focus(GLFWwindow*, int) { want_frames(); }

int fail(const std::string& reason) {
  std::fprintf(stderr, "TESMIR could not open its window: %s\n", reason.c_str());
  return 1;
}

void set_icon(GLFWwindow* window) {
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(desktop_icon_png_begin),
                                          static_cast<int>(desktop_icon_png_end - desktop_icon_png_begin), &width,
                                          &height, &channels, 4);
  if (!pixels) return;  // no icon, no message
  GLFWimage image{width, height, pixels};
  glfwSetWindowIcon(window, 1, &image);
  stbi_image_free(pixels);
}

// Whether the context reads a texture's channels through a swizzle (OpenGL
// 3.3 and later), so that one channel can be read as white with an alpha.
bool has_texture_swizzle() {
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  return major > 3 || (major == 3 && minor >= 3);
}

bool something_moves(App& app) {
  CapView* view = open_view(app);
  return (view && view->busy) || ImGui::IsAnyItemActive() || ImGui::GetIO().WantTextInput;
}

}  // namespace

void request_repaint() {
  want_frames();
  std::lock_guard lock(window_mutex);
  if (window_alive) glfwPostEmptyEvent();
}

void disable_driver_caches() {
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
  setenv("MESA_GLSL_CACHE_DISABLE", "true", 1);
  setenv("__GL_SHADER_DISK_CACHE", "0", 1);
}

std::unique_ptr<ProgramWindow> ProgramWindow::open(const Options& options, std::string& error) {
  disable_driver_caches();
  glfwSetErrorCallback(on_glfw_error);
  last_glfw_error.clear();
  if (!glfwInit()) {
    error = last_glfw_error.empty() ? "no display" : last_glfw_error;
    return nullptr;
  }
  const std::string title = window_title();
  const std::string id = program_id();
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 2);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
  glfwWindowHintString(GLFW_X11_CLASS_NAME, id.c_str());
  glfwWindowHintString(GLFW_X11_INSTANCE_NAME, id.c_str());
  GLFWwindow* window = glfwCreateWindow(kWindowWidth, kWindowHeight, title.c_str(), nullptr, nullptr);
  if (!window) {
    error = last_glfw_error.empty() ? "the window could not be created" : last_glfw_error;
    glfwTerminate();
    return nullptr;
  }
  glfwSetWindowSizeLimits(window, kMinWindowWidth, kMinWindowHeight, GLFW_DONT_CARE, GLFW_DONT_CARE);
  glfwMakeContextCurrent(window);
  glfwSwapInterval(1);
  glfwSetCursorPosCallback(window, on_cursor);
  glfwSetMouseButtonCallback(window, on_button);
  glfwSetScrollCallback(window, on_scroll);
  glfwSetWindowSizeCallback(window, on_size);
  glfwSetWindowFocusCallback(window, on_focus);

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the program writes no files
  io.LogFilename = nullptr;
  ImGui_ImplGlfw_InitForOpenGL(window, true);
  // Keys and characters go through the queue above instead.
  glfwSetKeyCallback(window, on_key);
  glfwSetCharCallback(window, on_char);
  key_events.clear();
  ImGui_ImplOpenGL3_Init("#version 150");
  // The renderer's shaders and buffers now. It makes a font texture of its
  // own with them, from the toolkit's default font in the empty atlas; that
  // one goes at once: the window uploads its atlas itself.
  ImGui_ImplOpenGL3_CreateDeviceObjects();
  ImGui_ImplOpenGL3_DestroyFontsTexture();
  io.Fonts->Clear();
  {
    std::lock_guard lock(window_mutex);
    window_alive = true;
  }
  std::unique_ptr<ProgramWindow> made(new ProgramWindow());
  made->window_ = window;
  made->app_ = std::make_unique<App>();
  made->app_->services.request_repaint = request_repaint;
  made->app_->services.textures = &opengl_texture_maker();
  create_app(*made->app_, options);
  return made;
}

ProgramWindow::~ProgramWindow() {
  app_.reset();  // its textures go while the context is current
  {
    std::lock_guard lock(window_mutex);
    window_alive = false;
  }
  if (font_texture_) glDeleteTextures(1, &font_texture_);
  ui::release_layer();
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplGlfw_Shutdown();
  ImGui::DestroyContext();
  glfwDestroyWindow(window_);
  glfwTerminate();
}

bool ProgramWindow::close_requested() const { return glfwWindowShouldClose(window_); }

bool ProgramWindow::keys_waiting() const { return !key_events.empty(); }

void ProgramWindow::frame() {
  if (!shown_) {
    // The first frame is drawn as soon as the window is made: its events
    // are taken, none awaited.
    glfwPollEvents();
  } else if (frames_wanted.load() > 0 || something_moves(*app_)) {
    idle_ = false;
    glfwWaitEventsTimeout(kBusyWait);
  } else {
    if (!idle_) {
      // Settled after work: what the workers and the screens freed goes
      // back to the system instead of waiting in the allocator's arenas.
      malloc_trim(0);
      idle_ = true;
    }
    glfwWaitEventsTimeout(kIdleWait);
  }
  if (frames_wanted.load() > 0) frames_wanted.fetch_sub(1);
  if (ui::build_fonts()) upload_font_texture();
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplGlfw_NewFrame();
  feed_key_events(window_);
  if (!shown_) {
    // A first layout that is not shown: a panel learns from the frame
    // before whether its content needs a scroll bar, so the first frame
    // shown would otherwise lay the page out without one.
    ImGui::NewFrame();
    update(*app_);
    ImGui::EndFrame();
  }
  ImGui::NewFrame();
  update(*app_);
  ImGui::Render();
  int width = 0, height = 0;
  glfwGetFramebufferSize(window_, &width, &height);
  glViewport(0, 0, width, height);
  const Rgb bg = palette_for(app_->dark).bg;
  glClearColor(bg.r / 255.0f, bg.g / 255.0f, bg.b / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  glfwSwapBuffers(window_);
  if (!shown_) {
    // What the first frame does not need comes after it.
    set_icon(window_);
    shown_ = true;
  }
}

void ProgramWindow::upload_font_texture() {
  ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  if (!atlas->TexPixelsAlpha8) return;
  if (font_texture_) glDeleteTextures(1, &font_texture_);
  GLint previous = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
  glGenTextures(1, &font_texture_);
  glBindTexture(GL_TEXTURE_2D, font_texture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  if (has_texture_swizzle()) {
    // One byte a texel, read as white with the atlas's alpha: what the
    // renderer's white RGBA texture gives, at a quarter of the memory.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas->TexWidth, atlas->TexHeight, 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas->TexPixelsAlpha8);
    const GLint white_with_alpha[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, white_with_alpha);
  } else {
    unsigned char* rgba = nullptr;
    int width = 0, height = 0;
    atlas->GetTexDataAsRGBA32(&rgba, &width, &height);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  }
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
  atlas->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(font_texture_)));
  // The GPU holds the pixels now.
  atlas->ClearTexData();
}

std::vector<std::uint8_t> ProgramWindow::read_pixels(int& width, int& height) const {
  glfwGetFramebufferSize(window_, &width, &height);
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  // The last frame drawn again into the back buffer, which is read.
  const Rgb bg = palette_for(app_->dark).bg;
  glViewport(0, 0, width, height);
  glClearColor(bg.r / 255.0f, bg.g / 255.0f, bg.b / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
  // OpenGL's rows run from the bottom.
  std::vector<std::uint8_t> flipped(rows.size());
  const std::size_t stride = static_cast<std::size_t>(width) * 3;
  for (int y = 0; y < height; ++y)
    std::copy_n(rows.data() + static_cast<std::size_t>(height - 1 - y) * stride, stride,
                flipped.data() + static_cast<std::size_t>(y) * stride);
  return flipped;
}

int run_window(const Options& options) {
  std::string error;
  std::unique_ptr<ProgramWindow> window = ProgramWindow::open(options, error);
  if (!window) return fail(error);
  while (!window->close_requested()) window->frame();
  return 0;
}

}  // namespace desktop
