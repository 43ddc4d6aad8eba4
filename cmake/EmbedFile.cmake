# cmake -DINPUT=file -DOUTPUT=source.cpp -DNAMESPACE=ns -P EmbedFile.cmake
# Writes a C++ source defining ns::bytes and ns::size with the file's bytes.
file(READ "${INPUT}" _hex HEX)
string(LENGTH "${_hex}" _digits)
math(EXPR _size "${_digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _bytes "${_hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){32})" "\\1\n" _bytes "${_bytes}")
file(WRITE "${OUTPUT}.tmp"
  "// Generated from ${INPUT}; do not edit.\n"
  "#include <cstddef>\n"
  "namespace ${NAMESPACE} {\n"
  "extern const unsigned char bytes[];\n"
  "extern const std::size_t size;\n"
  "const unsigned char bytes[] = {\n${_bytes}\n};\n"
  "const std::size_t size = ${_size};\n"
  "}\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
