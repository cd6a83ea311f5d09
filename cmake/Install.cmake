# What `cmake --install` lays out, and the Debian package made of it (cpack -G DEB). Everything the
# program reads is found from its own place (bin/ beside share/wallbreaker/ and lib/wallbreaker/),
# so the whole prefix may be moved.
set(WB_APP_ID com.graniteworks.wallbreaker)
install(TARGETS wallbreaker RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/wallbreaker)
# Manual pages are kept compressed (gzip -n: the same bytes on every build).
set(WB_MAN_PAGE ${CMAKE_BINARY_DIR}/packaging/wallbreaker.6.gz)
find_program(WB_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${WB_MAN_PAGE}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
                   COMMAND ${WB_GZIP} -9nc ${PROJECT_SOURCE_DIR}/packaging/wallbreaker.6 > ${WB_MAN_PAGE}
                   DEPENDS ${PROJECT_SOURCE_DIR}/packaging/wallbreaker.6)
add_custom_target(wb_man_page ALL DEPENDS ${WB_MAN_PAGE})
install(FILES ${WB_MAN_PAGE} DESTINATION share/man/man6)
if(NOT WALLBREAKER_DESKTOP)
  return()
endif()
# The module is installed as it was built: the program checks it by the SHA-256 it recorded then.
install(TARGETS wallbreaker_window LIBRARY DESTINATION lib/wallbreaker)

set(WB_PACKAGING ${CMAKE_BINARY_DIR}/packaging)
configure_file(${PROJECT_SOURCE_DIR}/packaging/wallbreaker.desktop.in ${WB_PACKAGING}/${WB_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/metainfo.xml.in ${WB_PACKAGING}/${WB_APP_ID}.metainfo.xml @ONLY)
install(FILES ${WB_PACKAGING}/${WB_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${WB_PACKAGING}/${WB_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The icons, drawn by the program itself; again only when the drawing changes.
set(WB_ICON_FILES)
foreach(side 48 64 128 256 512)
  set(icon ${WB_PACKAGING}/icons/${side}x${side}/apps/${WB_APP_ID}.png)
  add_custom_command(OUTPUT ${icon}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${WB_PACKAGING}/icons/${side}x${side}/apps
                     COMMAND $<TARGET_FILE:wallbreaker> icon --size ${side} ${icon}
                     DEPENDS ${PROJECT_SOURCE_DIR}/app/GameIcon.cpp
                     COMMENT "Drawing the ${side}-pixel icon" VERBATIM)
  list(APPEND WB_ICON_FILES ${icon})
  install(FILES ${icon} DESTINATION share/icons/hicolor/${side}x${side}/apps)
endforeach()
set(icon ${WB_PACKAGING}/icons/scalable/apps/${WB_APP_ID}.svg)
add_custom_command(OUTPUT ${icon}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${WB_PACKAGING}/icons/scalable/apps
                   COMMAND $<TARGET_FILE:wallbreaker> icon ${icon}
                   DEPENDS ${PROJECT_SOURCE_DIR}/app/GameIcon.cpp
                   COMMENT "Drawing the scalable icon" VERBATIM)
list(APPEND WB_ICON_FILES ${icon})
install(FILES ${icon} DESTINATION share/icons/hicolor/scalable/apps)
add_custom_target(wb_icons ALL DEPENDS ${WB_ICON_FILES})
add_dependencies(wb_icons wallbreaker)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wallbreaker)
set(CPACK_PACKAGE_VENDOR Graniteworks)
set(CPACK_PACKAGE_CONTACT "Graniteworks <wallbreaker@graniteworks.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3-D catapult physics game: pull the catapult, knock down the wall")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Drag down to pull back the catapult's bucket, let go, and a heavy ball rolls down the track\ninto a wall of bricks. Four game modes, three stages of 100 levels, nine balls and nine\nlanguages.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program and its module link, as dpkg-shlibdeps finds them; beside them what they
# open at run time (curl for the connectivity probes, OpenGL through epoxy, with Mesa's drivers for a
# machine without others) and the interface's fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4, libgl1, libgl1-mesa-dri, fonts-dejavu-core, fonts-noto-cjk, fonts-font-awesome")
include(CPack)
