# The revision is the commit the build came from; a tree without git history gets a fixed one.
set(OMNISETUP_REVISION "000000000000")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short=12 HEAD
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE _rev OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE _rc ERROR_QUIET)
  if(_rc EQUAL 0 AND _rev MATCHES "^[0-9a-f]+$")
    string(SUBSTRING "${_rev}" 0 12 OMNISETUP_REVISION)
  endif()
endif()
set(OMNISETUP_VERSION_TEXT "3.53.2")
configure_file(${CMAKE_SOURCE_DIR}/common/foundation/BuildInfo.cpp.in ${CMAKE_BINARY_DIR}/generated/BuildInfo.cpp @ONLY)
