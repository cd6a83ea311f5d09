#pragma once
// A real window for the desktop tests. They need a display (CTest runs them under Xvfb with
// Mesa's software GL); without one they are skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/desktop/DesktopWindow.h"

namespace desktoptest {

inline std::unique_ptr<engine::DesktopWindow> OpenTestWindow(int width = 1280, int height = 720) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return nullptr;
    std::string error;
    engine::WindowOptions options;
    options.width = width;
    options.height = height;
    options.vsync = false;
    auto window = engine::DesktopWindow::Open(options, error);
    EXPECT_TRUE(window) << error;
    return window;
}

#define WB_OPEN_WINDOW_OR_SKIP(var, ...)                   \
    auto var = ::desktoptest::OpenTestWindow(__VA_ARGS__); \
    if (!var) GTEST_SKIP() << "no display (CTest runs this suite under Xvfb)"

}  // namespace desktoptest
