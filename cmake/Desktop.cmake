# The SDL2/OpenGL desktop back end (wb_desktop) and the ImGui back ends it draws through.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
# Debian's ImGui takes its font rasteriser and packer from the shared stb library, which also
# writes (and, for the tests, reads) the screenshots.
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
set(IMGUI_BACKENDS /usr/share/doc/libimgui-dev/examples/backends)
file(GLOB_RECURSE WB_DESKTOP_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/platform/desktop/*.cpp)
add_library(wb_desktop STATIC ${WB_DESKTOP_SOURCES})
target_compile_options(wb_desktop PRIVATE ${WB_WARNINGS})
target_link_libraries(wb_desktop PUBLIC wb_engine PkgConfig::STB PRIVATE PkgConfig::SDL2 PkgConfig::EPOXY
                                                                        PkgConfig::BULLET PkgConfig::SQLITE)
if(EXISTS ${IMGUI_BACKENDS}/imgui_impl_opengl3.cpp AND WB_DESKTOP_SOURCES)
  add_library(wb_imgui_backends STATIC ${IMGUI_BACKENDS}/imgui_impl_sdl.cpp ${IMGUI_BACKENDS}/imgui_impl_opengl3.cpp)
  # Another project's headers: their warnings are not ours to fix.
  target_include_directories(wb_imgui_backends SYSTEM PUBLIC /usr/include/imgui /usr/include/imgui/backends)
  set_target_properties(wb_imgui_backends PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
  # The OpenGL back end takes its functions from epoxy, like the renderer, instead of its bundled
  # loader (whose table in 1.86 is read one entry past its end).
  target_compile_definitions(wb_imgui_backends PRIVATE IMGUI_IMPL_OPENGL_LOADER_CUSTOM)
  set_source_files_properties(${IMGUI_BACKENDS}/imgui_impl_opengl3.cpp PROPERTIES COMPILE_OPTIONS "-include;epoxy/gl.h")
  target_link_libraries(wb_imgui_backends PUBLIC /usr/lib/x86_64-linux-gnu/libimgui.a PkgConfig::SDL2 PkgConfig::EPOXY
                                                 PkgConfig::STB ${CMAKE_DL_LIBS})
  target_link_libraries(wb_desktop PRIVATE wb_imgui_backends)
endif()
