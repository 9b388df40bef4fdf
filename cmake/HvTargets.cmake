# hv_library(NAME <target> [DEPS ...] [QT]): a static library of every .cpp in the calling folder.
function(hv_library)
  cmake_parse_arguments(A "" "NAME" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${A_NAME} STATIC ${srcs})
  target_include_directories(${A_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${A_NAME} PUBLIC ${A_DEPS})
endfunction()

# hv_program(<target>): put an executable into the program folder.
function(hv_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${HV_PROGRAM_DIR})
endfunction()

# hv_tests(NAME <exe> DEPS ... [ENV k=v]): one gtest executable of every *.cpp in the calling
# folder. Each executable points the program, per-user and temporary folders at a sandbox of its
# own under the build tree before its tests run (tests/support/TestEnvironment.cpp), so no test
# touches the real per-user folder; tests that need a clean folder use tests/support/Sandbox.h.
function(hv_tests)
  cmake_parse_arguments(A "" "NAME" "DEPS;ENV" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${A_NAME} ${srcs} ${PROJECT_SOURCE_DIR}/tests/support/TestEnvironment.cpp)
  target_link_libraries(${A_NAME} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  set(sandbox ${CMAKE_CURRENT_BINARY_DIR}/sandbox)
  target_compile_definitions(${A_NAME} PRIVATE
    HV_SOURCE_DIR="${PROJECT_SOURCE_DIR}" HV_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    HV_TEST_SANDBOX="${sandbox}" HV_TEST_PROGRAM_DIR="${HV_PROGRAM_DIR}")
  if(A_ENV)
    gtest_discover_tests(${A_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${A_ENV}")
  else()
    gtest_discover_tests(${A_NAME} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
