# The SDL2/OpenGL desktop back end (wb_desktop, which the desktop tests link) and the window module
# built on it, which the program opens only when a window is asked for.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
# The interface's fonts are found wherever the system keeps them.
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
# Debian's ImGui takes its font rasteriser and packer from the shared stb library (found with the
# engine's PNG writer), which also reads the screenshots for the tests.
set(IMGUI_BACKENDS /usr/share/doc/libimgui-dev/examples/backends)
file(GLOB_RECURSE WB_DESKTOP_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/platform/desktop/*.cpp)
add_library(wb_desktop STATIC ${WB_DESKTOP_SOURCES})
set_target_properties(wb_desktop PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_compile_options(wb_desktop PRIVATE ${WB_WARNINGS})
target_link_libraries(wb_desktop PUBLIC wb_engine PkgConfig::STB PRIVATE PkgConfig::SDL2 PkgConfig::EPOXY
                                                                        PkgConfig::BULLET PkgConfig::SQLITE PkgConfig::FONTCONFIG)
if(EXISTS ${IMGUI_BACKENDS}/imgui_impl_opengl3.cpp AND WB_DESKTOP_SOURCES)
  add_library(wb_imgui_backends STATIC ${IMGUI_BACKENDS}/imgui_impl_sdl.cpp ${IMGUI_BACKENDS}/imgui_impl_opengl3.cpp)
  set_target_properties(wb_imgui_backends PROPERTIES POSITION_INDEPENDENT_CODE ON)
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

# The window module: the desktop back end's objects and the window command, beside the program.
# The engine, the game and the commands stay in the program, whose symbols the module binds to
# when it is opened: one copy of each, whatever the module calls. The program therefore keeps all
# of them, also those only the window uses.
add_library(wallbreaker_window MODULE ${PROJECT_SOURCE_DIR}/app/DesktopCommand.cpp $<TARGET_OBJECTS:wb_desktop>)
set_target_properties(wallbreaker_window PROPERTIES PREFIX "" OUTPUT_NAME wallbreaker-window)
target_compile_options(wallbreaker_window PRIVATE ${WB_WARNINGS})
target_include_directories(wallbreaker_window PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(wallbreaker_window PRIVATE PkgConfig::SDL2 PkgConfig::EPOXY PkgConfig::STB PkgConfig::BULLET
                                                 PkgConfig::SQLITE PkgConfig::FONTCONFIG)
if(TARGET wb_imgui_backends)
  # ImGui is the module's alone: its symbols stay inside it.
  target_link_libraries(wallbreaker_window PRIVATE wb_imgui_backends)
  target_link_options(wallbreaker_window PRIVATE LINKER:--exclude-libs,ALL)
endif()
# The program checks the module by its SHA-256 before opening it: the build records it once the
# module is linked. Nothing may change the module's file after that (no stripping, no new RPATH).
set(WB_WINDOW_DIGEST_SOURCE ${CMAKE_BINARY_DIR}/generated/WindowModuleDigest.cpp)
add_custom_command(OUTPUT ${WB_WINDOW_DIGEST_SOURCE}
                   COMMAND ${CMAKE_COMMAND} -DMODULE=$<TARGET_FILE:wallbreaker_window> -DOUTPUT=${WB_WINDOW_DIGEST_SOURCE}
                           -P ${PROJECT_SOURCE_DIR}/cmake/WindowModuleDigest.cmake
                   DEPENDS wallbreaker_window ${PROJECT_SOURCE_DIR}/cmake/WindowModuleDigest.cmake
                   COMMENT "Recording the window module's SHA-256")
add_library(wb_window_digest STATIC ${WB_WINDOW_DIGEST_SOURCE})
target_include_directories(wb_window_digest PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(wb_app PUBLIC wb_window_digest)
set_target_properties(wallbreaker PROPERTIES ENABLE_EXPORTS ON)
target_link_libraries(wallbreaker PRIVATE ${CMAKE_DL_LIBS})
target_link_options(wallbreaker PRIVATE LINKER:--whole-archive $<TARGET_FILE:wb_app> $<TARGET_FILE:wb_game>
                    $<TARGET_FILE:wb_engine> LINKER:--no-whole-archive)
