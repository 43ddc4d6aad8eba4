# cmake -DSOURCE=forms.cpp -DOUTPUT=forms-head.h -P FormsHead.cmake
#
# The part of the forms that every row compiles alike: its lines before the first
# conditional, where the first planted form begins (its includes, and whatever else
# stands there, as it stands).
file(STRINGS ${SOURCE} _lines)
set(_head "")
foreach(_line IN LISTS _lines)
  if(_line MATCHES "^[ \t]*#[ \t]*if")
    break()
  endif()
  string(APPEND _head "${_line}\n")
endforeach()
file(WRITE ${OUTPUT} "${_head}")
