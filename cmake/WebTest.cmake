# The web page in a real browser (tests/web/browser-test.js), once tools/web has built the page
# into build/web/dist; tools/test builds it before it configures this tree. Debian's chromium draws
# WebGL 2 in software, and the DevTools client comes from tools/install-deps' own npm folder.
set(WB_WEB_DIST ${CMAKE_CURRENT_SOURCE_DIR}/build/web/dist CACHE PATH "The built web page the browser test opens")
find_program(WB_NODE node)
find_program(WB_CHROMIUM chromium)
if(WB_NODE)
  # The page's server under hostile requests, on a folder of its own.
  add_test(NAME web_serve COMMAND ${WB_NODE} --test ${CMAKE_CURRENT_SOURCE_DIR}/tests/web/serve-test.js)
  set_tests_properties(web_serve PROPERTIES TIMEOUT 60)
endif()
if(EXISTS ${WB_WEB_DIST}/index.html AND WB_NODE AND WB_CHROMIUM)
  add_test(NAME web_browser
           COMMAND ${WB_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/web/browser-test.js ${WB_WEB_DIST}
                   ${CMAKE_CURRENT_BINARY_DIR}/web-screenshots)
  set_tests_properties(web_browser PROPERTIES TIMEOUT 600 ENVIRONMENT
                       "NODE_PATH=${CMAKE_CURRENT_SOURCE_DIR}/build/web-node/node_modules")
endif()
