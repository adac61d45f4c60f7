# Warning flags for C++ only: resource scripts go through other tools.
function(judgelog_warnings target)
  if(MSVC)
    # The sources are UTF-8 with Chinese identifiers.
    target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:/utf-8;/W4;/permissive->")
    if(JUDGELOG_WERROR)
      target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:/WX>)
    endif()
    return()
  endif()
  target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wshadow;-Wformat=2>")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports -Wrestrict on std::string appends at -O3 where none exists.
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict>)
  endif()
  if(JUDGELOG_WERROR)
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Werror>)
  endif()
  if(JUDGELOG_SANITIZE AND NOT WIN32)
    target_compile_options(${target} PRIVATE -fsanitize=${JUDGELOG_SANITIZE} -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=${JUDGELOG_SANITIZE})
  endif()
endfunction()

# Puts the RapidJSON headers on the include path. Natively they are in the
# system include path already; the cross compiler gets a folder holding only
# a link to them, never all of /usr/include.
function(judgelog_rapidjson_include out)
  find_path(RAPIDJSON_DIR rapidjson/reader.h PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH)
  if(NOT RAPIDJSON_DIR)
    message(FATAL_ERROR "RapidJSON not found (Debian: rapidjson-dev, vcpkg: rapidjson)")
  endif()
  if(CMAKE_CROSSCOMPILING)
    set(link_dir ${CMAKE_BINARY_DIR}/third_party_include)
    file(MAKE_DIRECTORY ${link_dir})
    file(CREATE_LINK ${RAPIDJSON_DIR}/rapidjson ${link_dir}/rapidjson SYMBOLIC)
    set(${out} ${link_dir} PARENT_SCOPE)
  else()
    set(${out} ${RAPIDJSON_DIR} PARENT_SCOPE)
  endif()
endfunction()

# One test program per folder: NAME_tests from the folder's *_test.cpp files
# (portable, built natively and for Windows), NAME_win_tests from its
# *_win_test.cpp files (Windows only); both link the libraries that follow
# NAME.
function(judgelog_test_folder name)
  file(GLOB all_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*_test.cpp)
  set(portable ${all_tests})
  list(FILTER portable EXCLUDE REGEX "_win_test\\.cpp$")
  set(win ${all_tests})
  list(FILTER win INCLUDE REGEX "_win_test\\.cpp$")
  string(REPLACE "/" "_" target ${name})
  if(portable)
    add_executable(${target}_tests ${portable})
    target_link_libraries(${target}_tests PRIVATE judgelog_test_support ${ARGN})
    judgelog_warnings(${target}_tests)
    judgelog_add_gtest(${target}_tests)
  endif()
  if(WIN32 AND win)
    add_executable(${target}_win_tests ${win})
    target_link_libraries(${target}_win_tests PRIVATE judgelog_test_support ${ARGN})
    judgelog_warnings(${target}_win_tests)
    judgelog_add_gtest(${target}_win_tests)
  endif()
endfunction()

function(judgelog_add_gtest target)
  if(WIN32)
    # One CTest entry per program: each Wine start costs time. Wine checks
    # the heap on every call and fills freed memory, so a write to or a free
    # of memory already freed shows as a warning and fails the test, which
    # it would otherwise only do now and then, when the heap gets corrupted.
    # Each program runs in seconds: one that hangs fails after five minutes,
    # not after the whole run's limit.
    add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "WINEDEBUG=-all,warn+heap"
                                              FAIL_REGULAR_EXPRESSION "warn:heap" TIMEOUT 300)
  else()
    include(GoogleTest)
    gtest_discover_tests(${target} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# The four-part file version of a version text: its leading numbers, padded
# with zeros ("2.7" -> "2.7.0.0"); each part must fit in 16 bits.
function(judgelog_file_version text out)
  string(REGEX MATCH "^[0-9]+(\\.[0-9]+)*" numbers "${text}")
  string(REPLACE "." ";" parts "${numbers}")
  list(LENGTH parts count)
  if(count EQUAL 0 OR count GREATER 4)
    message(FATAL_ERROR "version text '${text}' must start with one to four numbers, like 2.7")
  endif()
  foreach(part ${parts})
    if(part GREATER 65535)
      message(FATAL_ERROR "version text '${text}': ${part} does not fit in a file version")
    endif()
  endforeach()
  while(count LESS 4)
    list(APPEND parts 0)
    math(EXPR count "${count} + 1")
  endwhile()
  list(JOIN parts "." version)
  set(${out} ${version} PARENT_SCOPE)
endfunction()

# The manifest (DPI awareness, supported systems, common controls 6) and the
# version resource of one Windows program; the same resource script serves
# windres and the MSVC resource compiler.
function(judgelog_program_resources target description)
  set(JUDGELOG_RES_NAME ${target})
  set(JUDGELOG_RES_DESCRIPTION "${description}")
  judgelog_file_version("${JUDGELOG_VERSION_TEXT}" JUDGELOG_FILE_VERSION)
  string(REPLACE "." "," JUDGELOG_FILE_VERSION_COMMAS ${JUDGELOG_FILE_VERSION})
  set(JUDGELOG_RES_MANIFEST ${CMAKE_BINARY_DIR}/generated/${target}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program.manifest.in ${JUDGELOG_RES_MANIFEST} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program.rc.in ${CMAKE_BINARY_DIR}/generated/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/generated/${target}.rc)
  if(MSVC)
    # The manifest is in the resource script; the linker must not add a second one.
    target_link_options(${target} PRIVATE /MANIFEST:NO)
  endif()
endfunction()

# The library of one folder of src/ (FOLDER, e.g. "ui/paint") with its .cpp
# files (and, on Windows, its _win.cpp files; main_win.cpp is the program's
# own) and any EXTRA sources. It publishes an include root of its own that
# holds only a link to its folder (build/inc/ui_paint/ui/paint ->
# src/ui/paint), never src/ itself: a library sees the headers of the
# libraries it links and no others.
function(judgelog_folder_library target folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main_win\\.cpp$")
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "_posix\\.cpp$")
  else()
    list(FILTER sources EXCLUDE REGEX "_win\\.cpp$")
  endif()
  add_library(${target} STATIC ${sources} ${ARGN})
  string(REPLACE "/" "_" root_name ${folder})
  set(root ${CMAKE_BINARY_DIR}/inc/${root_name})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
  judgelog_warnings(${target})
endfunction()
