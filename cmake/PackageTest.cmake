# The Debian package unpacked into an empty folder and played there (tests/package), once
# tools/package has built it into build/package; tools/test builds it before it configures this tree.
file(GLOB WB_PACKAGE_FILE ${PROJECT_SOURCE_DIR}/build/package/wallbreaker_${PROJECT_VERSION}_*.deb)
find_program(WB_XVFB_RUN xvfb-run)
find_program(WB_DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(WB_APPSTREAMCLI appstreamcli)
if(WB_PACKAGE_FILE AND WB_XVFB_RUN AND WB_DESKTOP_FILE_VALIDATE AND WB_APPSTREAMCLI)
  add_test(NAME package_installed COMMAND ${PROJECT_SOURCE_DIR}/tests/package/installed-package.sh ${WB_PACKAGE_FILE})
  set_tests_properties(package_installed PROPERTIES TIMEOUT 600)
endif()
