# omnisetup_folder_library(NAME MAY_USE...): a static library of every .cpp in the
# current folder; an interface library while the folder has no sources yet. MAY_USE
# lists every library whose headers the folder includes or whose types it declares:
# the link line and scripts/check-layering both read it.
function(omnisetup_folder_library name)
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  _omnisetup_library(${name} "${_srcs}" ${ARGN})
endfunction()

# omnisetup_tree_library(NAME MAY_USE...): the same over the folder and all its subfolders.
function(omnisetup_tree_library name)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  _omnisetup_library(${name} "${_srcs}" ${ARGN})
endfunction()

# omnisetup_public_headers(NAME HEADER...): the headers of the folder of library NAME that
# other folders may include (or forward-declare a type of); the others are the folder's
# own, however far down the layers it is. scripts/check-layering reads the list; the
# build checks that each header named is there.
function(omnisetup_public_headers name)
  foreach(_header ${ARGN})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_header})
      message(FATAL_ERROR "${name}: the public header ${_header} is not in ${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
  endforeach()
  set_property(TARGET ${name} PROPERTY OMNISETUP_PUBLIC_HEADERS ${ARGN})
endfunction()

function(_omnisetup_library name _srcs)
  if(_srcs)
    add_library(${name} STATIC ${_srcs})
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    omnisetup_batches(${name})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
  endif()
endfunction()

# Carries a file inside a library as bytes: `<namespace>::bytes` and `<namespace>::size`
# (cmake/EmbedFile.cmake). Further arguments are what the file is made from.
function(omnisetup_embed_file target input namespace comment)
  string(REPLACE "::" "_" _name "${namespace}")
  set(_source ${CMAKE_CURRENT_BINARY_DIR}/${_name}.cpp)
  add_custom_command(OUTPUT ${_source}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${_source} -DNAMESPACE=${namespace}
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
    DEPENDS ${ARGN} ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
    COMMENT "${comment}")
  target_sources(${target} PRIVATE ${_source})
endfunction()

# Compiles the target's sources in batches of OMNISETUP_BATCH_SIZE (while OMNISETUP_UNITY
# is on): the headers they share are read and their templates instantiated once per
# batch. Where the boundaries fall moves with every source added, so the sources of one
# folder must build as one batch too (batch size 0); scripts/check-batches keeps it so.
function(omnisetup_batches target)
  if(OMNISETUP_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${OMNISETUP_BATCH_SIZE})
    # A class of a source that uses a type of that source's unnamed namespace is
    # sound; only inside a batch does GCC take the source for a header and warn.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# omnisetup_shared_headers(NAME FOR KIND... HEADERS HEADER... [LINK LIBRARY...]): headers
# from outside the tree that the batches of several targets read, precompiled once for
# each KIND of target that takes them (libraries, compiled position-independent as a
# library's objects are, and programs, as an executable's are: one copy cannot serve
# both); omnisetup_reuse_headers(TARGET NAME) has TARGET's batches take the copy of its
# kind instead of reading them again. GCC takes a copy where the macros those headers
# read are defined alike (the targets' own definitions are not among them) and says so
# where it cannot, which fails the build with warnings as errors; another compiler reads
# the headers itself. A compiler cache caches a batch that takes a precompiled header
# only when told to overlook the definitions and times it cannot see through it, so those
# targets tell ccache so.
function(omnisetup_shared_headers name)
  cmake_parse_arguments(PARSE_ARGV 1 _arg "" "" "FOR;HEADERS;LINK")
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "")
  foreach(_kind ${_arg_FOR})
    set(_copy ${name}_for_${_kind})
    add_library(${_copy} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${_copy} PRIVATE ${_arg_LINK})
    target_precompile_headers(${_copy} PRIVATE ${_arg_HEADERS})
    _omnisetup_cache_precompiled(${_copy})
    if(_kind STREQUAL "programs")
      set_target_properties(${_copy} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
      target_compile_options(${_copy} PRIVATE -fPIE)
    endif()
  endforeach()
endfunction()

function(omnisetup_reuse_headers target name)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  get_target_property(_type ${target} TYPE)
  if(_type STREQUAL "EXECUTABLE")
    set(_copy ${name}_for_programs)
  else()
    set(_copy ${name}_for_libraries)
  endif()
  if(NOT TARGET ${_copy})
    return()
  endif()
  set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM ${_copy})
  add_dependencies(${target} ${_copy})
  _omnisetup_cache_precompiled(${target})
endfunction()

function(_omnisetup_cache_precompiled target)
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
      "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;${CMAKE_CXX_COMPILER_LAUNCHER}")
  endif()
endfunction()
