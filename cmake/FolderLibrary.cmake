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
