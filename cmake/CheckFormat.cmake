# CTest's format check: every C++ file of the tree as the checked-in .clang-format lays it out.
# Run as: cmake -DCLANG_FORMAT=... -DROOT=... -P CheckFormat.cmake
file(GLOB_RECURSE files LIST_DIRECTORIES false
     ${ROOT}/app/*.cpp ${ROOT}/app/*.h ${ROOT}/engine/*.cpp ${ROOT}/engine/*.h ${ROOT}/Scripts/*.cpp
     ${ROOT}/Scripts/*.h ${ROOT}/tests/*.cpp ${ROOT}/tests/*.h ${ROOT}/bench/*.cpp ${ROOT}/fuzz/*.cpp
     ${ROOT}/*.h)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Files above differ from .clang-format; `clang-format -i FILE` lays them out.")
endif()
