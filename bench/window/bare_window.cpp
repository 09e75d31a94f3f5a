// The peer of the window-start benchmark: the least a Dear ImGui program on
// GLFW and OpenGL 3 does to show text. It opens a window of the program's
// size, registers one font (DejaVu Sans at the body size, the toolkit's
// default glyph ranges), and draws a page of text each frame, waiting for
// events between frames as the program does. Its start is what a window
// built with these libraries cannot avoid.
#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <cstdio>
#include <string>

extern "C" const char bare_window_font_begin[];
extern "C" const char bare_window_font_end[];

namespace {

constexpr int kWidth = 1320;  // the program's window
constexpr int kHeight = 860;
constexpr float kFontSize = 14.5f;  // the program's body text
constexpr int kLines = 48;          // a page: the window's height in lines
constexpr double kIdleWait = 0.5;   // seconds between frames with nothing to do

void draw_page() {
  const ImGuiViewport* viewport = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(viewport->Pos);
  ImGui::SetNextWindowSize(viewport->Size);
  ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
  for (int i = 0; i < kLines; ++i)
    ImGui::Text("%2d  The quick brown fox jumps over the lazy dog: 0123456789, power P = V I cos phi, "
                "energy E = P t, efficiency 96.5 %% (line %d of a page of text).",
                i + 1, i + 1);
  ImGui::End();
}

}  // namespace

int main() {
  if (!glfwInit()) {
    std::fprintf(stderr, "bare window: no display\n");
    return 1;
  }
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 2);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
  GLFWwindow* window = glfwCreateWindow(kWidth, kHeight, "bare window", nullptr, nullptr);
  if (!window) {
    std::fprintf(stderr, "bare window: the window could not be created\n");
    glfwTerminate();
    return 1;
  }
  glfwMakeContextCurrent(window);
  glfwSwapInterval(1);
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  ImFontConfig config;
  config.FontDataOwnedByAtlas = false;
  io.Fonts->AddFontFromMemoryTTF(const_cast<char*>(bare_window_font_begin),
                                 static_cast<int>(bare_window_font_end - bare_window_font_begin), kFontSize, &config);
  ImGui_ImplGlfw_InitForOpenGL(window, true);
  ImGui_ImplOpenGL3_Init("#version 150");
  glfwPollEvents();
  while (!glfwWindowShouldClose(window)) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplGlfw_NewFrame();
    ImGui::NewFrame();
    draw_page();
    ImGui::Render();
    int width = 0, height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(0.07f, 0.07f, 0.09f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    glfwSwapBuffers(window);
    glfwWaitEventsTimeout(kIdleWait);
  }
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplGlfw_Shutdown();
  ImGui::DestroyContext();
  glfwDestroyWindow(window);
  glfwTerminate();
  return 0;
}
