# Build conventions shared by every library, program and test of the project.

add_compile_options(-Wall -Wextra)
if(TAGWELL_WERROR)
  # The stricter warnings hold where warnings are errors (CI).
  add_compile_options(-Werror -Wshadow -Wconversion -Wpedantic)
endif()

if(TAGWELL_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
elseif(TAGWELL_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(TAGWELL_SANITIZE STREQUAL "fuzzer")
  # libFuzzer with ASan and UBSan: every library is instrumented, the fuzz
  # programs add the fuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(NOT TAGWELL_SANITIZE STREQUAL "")
  message(FATAL_ERROR "TAGWELL_SANITIZE must be empty, 'address', 'thread' or 'fuzzer'")
endif()

# The build tree mirrors the install tree: programs in bin/, resources in
# share/tagwell/, so a program finds its resources at ../share/tagwell either way.
set(TAGWELL_STAGE_DIR "${CMAKE_BINARY_DIR}")
set(TAGWELL_RESOURCE_SUBDIR "${CMAKE_INSTALL_DATADIR}/tagwell")

# tagwell_add_library(NAME SOURCES ... [PUBLIC_INCLUDE dir] [LINK libs...])
function(tagwell_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_INCLUDE;LINK" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${ARG_PUBLIC_INCLUDE})
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
endfunction()

# tagwell_add_program(NAME OUTPUT_NAME out SOURCES ... LINK libs...)
function(tagwell_add_program name)
  cmake_parse_arguments(ARG "" "OUTPUT_NAME" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  set_target_properties(${name} PROPERTIES
    OUTPUT_NAME ${ARG_OUTPUT_NAME}
    RUNTIME_OUTPUT_DIRECTORY "${TAGWELL_STAGE_DIR}/${CMAKE_INSTALL_BINDIR}")
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# tagwell_add_resource(FILE [SUBDIR dir]) puts a file into share/tagwell (or
# a folder of it) of the build tree, with @PROJECT_VERSION@ and the like
# filled in, and installs it from there.
function(tagwell_add_resource file)
  cmake_parse_arguments(ARG "" "SUBDIR" "" ${ARGN})
  get_filename_component(fname "${file}" NAME)
  set(destination "${TAGWELL_RESOURCE_SUBDIR}")
  if(ARG_SUBDIR)
    set(destination "${destination}/${ARG_SUBDIR}")
  endif()
  set(staged "${TAGWELL_STAGE_DIR}/${destination}/${fname}")
  configure_file("${file}" "${staged}" @ONLY)
  install(FILES "${staged}" DESTINATION ${destination})
endfunction()

# tagwell_add_gtest(NAME SOURCES ... LINK libs... [LABELS ...])
# One CTest entry per test case.
function(tagwell_add_gtest name)
  if(NOT TAGWELL_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINK} GTest::gtest GTest::gtest_main Threads::Threads)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support")
  target_compile_definitions(${name} PRIVATE
    TAGWELL_SHARED_FIXTURES="${PROJECT_SOURCE_DIR}/../shared/fixtures"
    TAGWELL_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS "${ARG_LABELS}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

find_package(Threads REQUIRED)

# tagwell_add_qtest(NAME SOURCES ... LINK libs... [WRAPPER command...]): a
# Qt Test program, one CTest entry, on the offscreen platform with its own
# home folders so that no test touches a real cart; WRAPPER runs it.
function(tagwell_add_qtest name)
  if(NOT TAGWELL_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK;LABELS;WRAPPER" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} "${PROJECT_SOURCE_DIR}/tests/support/TestLanguage.cpp")
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  add_dependencies(${name} tagwell_lrelease tagwell-cli_lrelease)
  target_link_libraries(${name} PRIVATE ${ARG_LINK} Qt6::Test)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support")
  target_compile_definitions(${name} PRIVATE
    TAGWELL_SHARED_FIXTURES="${PROJECT_SOURCE_DIR}/../shared/fixtures"
    TAGWELL_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    TAGWELL_BUILD_ROOT="${CMAKE_BINARY_DIR}")
  add_test(NAME ${name} COMMAND ${ARG_WRAPPER} $<TARGET_FILE:${name}>)
  set(home "${CMAKE_BINARY_DIR}/test-home/${name}")
  file(MAKE_DIRECTORY "${home}/runtime")
  file(CHMOD "${home}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set_tests_properties(${name} PROPERTIES
    LABELS "${ARG_LABELS}"
    TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANGUAGE=C;TAGWELL_RESOURCE_DIR=${home}/resources;HOME=${home};XDG_DATA_HOME=${home}/.local/share;XDG_CONFIG_HOME=${home}/.config;XDG_RUNTIME_DIR=${home}/runtime")
  if(TAGWELL_SANITIZE STREQUAL "address")
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
  endif()
endfunction()
