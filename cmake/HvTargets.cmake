# Targets and layers. Every target sees only the headers of its own folder and of the targets it
# links: its include root build/include/<target>/ holds a link to each header of the folder under
# the folder's own path (build/include/hv_foundation/foundation/Paths.h -> foundation/Paths.h), so
# `#include "foundation/Paths.h"` reads the same everywhere, and an include of a folder the target
# does not link fails to build. scripts/check-layers.py names such includes against the layer table.

# hv_include_root(<target> <PUBLIC|PRIVATE|INTERFACE>): the include root of the calling folder's
# headers. The header list is globbed again at every build, so a new header is linked at once.
function(hv_include_root target scope)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# hv_library(NAME <target> [DEPS ...] [PRIVATE_DEPS ...]): a static library of every .cpp in the
# calling folder, its headers public. DEPS are the targets its headers need (dependants see them
# too); PRIVATE_DEPS those only its sources need.
function(hv_library)
  cmake_parse_arguments(A "" "NAME" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${A_NAME} STATIC ${srcs})
  hv_include_root(${A_NAME} PUBLIC)
  target_link_libraries(${A_NAME} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
endfunction()

# hv_program(<target>): put an executable into the program folder; it sees its own folder's headers.
function(hv_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${HV_PROGRAM_DIR})
  hv_include_root(${target} PRIVATE)
endfunction()

# hv_tests(NAME <exe> DEPS ... [ENV k=v] [LABEL l]): one gtest executable of every *.cpp in the calling
# folder. It sees the headers of the targets it links and every header below tests/ (fixtures are
# shared between test folders), and links the test-support library (tests/support). Each
# executable points the program, per-user and temporary folders at a sandbox of its own under the
# build tree before its tests run (tests/support/TestEnvironment.cpp), so no test touches the real
# per-user folder; tests that need a clean folder use tests/support/Sandbox.h.
function(hv_tests)
  cmake_parse_arguments(A "" "NAME;LABEL" "DEPS;ENV" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${A_NAME} ${srcs} ${PROJECT_SOURCE_DIR}/tests/support/TestEnvironment.cpp)
  target_link_libraries(${A_NAME} PRIVATE ${A_DEPS} hv_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${A_NAME} PRIVATE ${HV_TESTS_INCLUDE_ROOT})
  set(sandbox ${CMAKE_CURRENT_BINARY_DIR}/sandbox)
  target_compile_definitions(${A_NAME} PRIVATE
    HV_SOURCE_DIR="${PROJECT_SOURCE_DIR}" HV_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    HV_TEST_SANDBOX="${sandbox}" HV_TEST_PROGRAM_DIR="${HV_PROGRAM_DIR}")
  # Executables that host Qt WebEngine end the processes it leaves behind (TestEnvironment.cpp).
  if(A_LABEL STREQUAL "webengine")
    target_compile_definitions(${A_NAME} PRIVATE HV_TEST_ENDS_STRAY_PROCESSES=1)
  endif()
  # One property only: gtest_discover_tests splits a list value (ENV of two variables) into
  # separate words, so ENV and LABEL are not combined.
  if(A_ENV)
    gtest_discover_tests(${A_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${A_ENV}")
  elseif(A_LABEL)
    gtest_discover_tests(${A_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${A_LABEL})
  else()
    gtest_discover_tests(${A_NAME} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# The include root of the test executables: one link, tests -> tests/.
set(HV_TESTS_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include/tests)
file(MAKE_DIRECTORY ${HV_TESTS_INCLUDE_ROOT})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests ${HV_TESTS_INCLUDE_ROOT}/tests SYMBOLIC)
