# omnisetup_folder_library(NAME DEPS...): a static library of every .cpp in the
# current folder; an interface library while the folder has no sources yet.
function(omnisetup_folder_library name)
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(_srcs)
    add_library(${name} STATIC ${_srcs})
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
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
