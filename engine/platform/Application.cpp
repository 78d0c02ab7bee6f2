#include "engine/platform/Application.h"

namespace zv {

namespace {
Application* gApplication = nullptr;
GLContextAttrs gContextAttrs;
}  // namespace

Application::Application() { gApplication = this; }
Application::~Application() {
    if (gApplication == this) gApplication = nullptr;
}
Application* Application::getInstance() { return gApplication; }
void Application::setGLContextAttrs(const GLContextAttrs& attrs) { gContextAttrs = attrs; }
GLContextAttrs Application::getGLContextAttrs() { return gContextAttrs; }

}  // namespace zv
