# The four-part file version made from the version text, case by case.
# Run with cmake -P; a fatal error marks the failing case.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/JudgelogHelpers.cmake)

foreach(case "2.7=2.7.0.0" "3=3.0.0.0" "1.2.3.4=1.2.3.4" "2.7-rc1=2.7.0.0" "10.20.30=10.20.30.0" "65535.0=65535.0.0.0")
  string(REPLACE "=" ";" pair ${case})
  list(GET pair 0 text)
  list(GET pair 1 expected)
  judgelog_file_version("${text}" got)
  if(NOT got STREQUAL expected)
    message(FATAL_ERROR "version text '${text}': got '${got}', expected '${expected}'")
  endif()
endforeach()
message(STATUS "file versions as expected")

# With -DBAD_VERSION=text the function must refuse the text (the test expects failure).
if(DEFINED BAD_VERSION)
  judgelog_file_version("${BAD_VERSION}" got)
  message(STATUS "'${BAD_VERSION}' accepted as ${got}")
endif()
