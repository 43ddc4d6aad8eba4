# Libraries the program opens on first use instead of linking (common/foundation/
# SharedLibrary.h): their headers as imported interface targets, and the soname
# to open, read from the very library the build would have linked, so the program
# asks the loader for the file this host's package ships.

# omnisetup_opened_library(TARGET PKG_PREFIX LIBNAME SONAME_VAR): TARGET carries the
# include directories of the pkg-config module PKG_PREFIX; SONAME_VAR gets the soname
# of lib<LIBNAME>.so.
function(omnisetup_opened_library target prefix libname soname_var)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${${prefix}_INCLUDE_DIRS}")
  find_library(_file NAMES ${libname} HINTS ${${prefix}_LIBRARY_DIRS} NO_CACHE REQUIRED)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${_file} OUTPUT_VARIABLE _headers RESULT_VARIABLE _rc)
  string(REGEX MATCH "SONAME[ \t]+([^ \t\n]+)" _found "${_headers}")
  if(NOT _rc EQUAL 0 OR NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "cannot read the soname of ${_file}")
  endif()
  set(${soname_var} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

omnisetup_opened_library(Opened::CurlHeaders CURL curl OMNISETUP_CURL_SONAME)
omnisetup_opened_library(Opened::RpmHeaders RPM rpm OMNISETUP_RPM_SONAME)
omnisetup_opened_library(Opened::IcuHeaders ICU icuuc OMNISETUP_ICU_SONAME)
# The terminal descriptions' library: its header defines a macro for every capability's
# name (columns, lines...), which no batch of sources may see, so its two entry points
# are typed by hand (common/foundation/Terminal.cpp) and the target is not linked.
omnisetup_opened_library(Opened::TinfoHeaders TINFO tinfo OMNISETUP_TINFO_SONAME)
message(STATUS "Opened on first use: ${OMNISETUP_CURL_SONAME}, ${OMNISETUP_RPM_SONAME}, ${OMNISETUP_ICU_SONAME}, ${OMNISETUP_TINFO_SONAME}")
