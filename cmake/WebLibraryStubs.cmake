# Run once the archives that call the web wizard's own shared libraries (TLS, crypto,
# PAM) are made (cmake -P): gives every function they call from them a stub of the
# same name, in one object of its own, made once for all of them: two archives that
# call one function share its one stub instead of each defining it. A stub jumps
# through a slot that installer/webui/kit/WebLibraries.cpp fills from the opened
# libraries; so the program does not link them, and only a run that serves the
# wizard maps them.
#
# The list is what the archives leave undefined (nm -u) and the libraries define, so
# it follows the code, Asio's header-only TLS layer included, by itself.
#
# Variables: ARCHIVES (the archives, separated by "|"), LIBRARIES (the library files,
# in the order of WebLibraries.cpp's sonames), OUTPUT (the stub source to write; the
# object is written beside it, with the suffix .o), COMPILER, NM.

cmake_minimum_required(VERSION 3.16)

foreach(_var ARCHIVES LIBRARIES OUTPUT COMPILER NM)
  if(NOT DEFINED ${_var})
    message(FATAL_ERROR "WebLibraryStubs.cmake: ${_var} is not set")
  endif()
endforeach()
string(REPLACE "|" ";" LIBRARIES "${LIBRARIES}")
string(REPLACE "|" ";" ARCHIVES "${ARCHIVES}")

function(_run out)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE _text RESULT_VARIABLE _rc ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed: ${_err}")
  endif()
  set(${out} "${_text}" PARENT_SCOPE)
endfunction()

# What the archives need from outside and what they define themselves (one archive
# may call what another defines): names in POSIX form, "name type ...".
_run(_undefined ${NM} -u --format=posix ${ARCHIVES})
_run(_defined ${NM} --defined-only --format=posix ${ARCHIVES})
string(REGEX MATCHALL "(^|\n)[A-Za-z_][A-Za-z0-9_]* U" _undefinedRows "${_undefined}")
set(_needed "")
foreach(_row ${_undefinedRows})
  string(REGEX REPLACE "^\n?([A-Za-z0-9_]+) U$" "\\1" _name "${_row}")
  list(APPEND _needed ${_name})
endforeach()
list(REMOVE_DUPLICATES _needed)
string(REGEX MATCHALL "(^|\n)[A-Za-z_][A-Za-z0-9_]* [TDBRW] " _definedRows "${_defined}")
set(_own "")
foreach(_row ${_definedRows})
  string(REGEX REPLACE "^\n?([A-Za-z0-9_]+) .*$" "\\1" _name "${_row}")
  list(APPEND _own ${_name})
endforeach()

# Each needed name the first library defines, as a function; a variable cannot be
# stood in for by a stub, so the build refuses one.
set(_names "")
set(_libraryOf "")
set(_index 0)
foreach(_library ${LIBRARIES})
  _run(_exports ${NM} -D --defined-only --format=posix ${_library})
  set(_exports "\n${_exports}")
  foreach(_name ${_needed})
    if(_name IN_LIST _own OR _name IN_LIST _names)
      continue()
    endif()
    string(FIND "${_exports}" "\n${_name} " _at)
    if(_at EQUAL -1)
      string(FIND "${_exports}" "\n${_name}@" _at)
    endif()
    if(_at EQUAL -1)
      continue()
    endif()
    string(SUBSTRING "${_exports}" ${_at} 200 _row)
    string(REGEX MATCH "^\n[A-Za-z0-9_]+(@@?[A-Za-z0-9_.]+)? ([A-Za-z])" _ignored "${_row}")
    if(NOT CMAKE_MATCH_2 MATCHES "^[TtWi]$")
      message(FATAL_ERROR "the page server uses the variable ${_name} of ${_library}: only functions can be opened on first use")
    endif()
    list(APPEND _names ${_name})
    list(APPEND _libraryOf ${_index})
  endforeach()
  math(EXPR _index "${_index} + 1")
endforeach()
list(LENGTH _names _count)

# x86-64. A stub jumps to the bound function with every argument register untouched;
# until the slot is filled it hands its number to the common path, which keeps the
# argument registers, asks WebLibraries.cpp for the address and jumps there.
set(_s "// Made by cmake/WebLibraryStubs.cmake: do not edit.\n")
string(APPEND _s "    .text\n")
set(_i 0)
foreach(_name ${_names})
  math(EXPR _offset "${_i} * 8")
  string(APPEND _s "    .p2align 4\n    .globl ${_name}\n    .hidden ${_name}\n    .type ${_name}, @function\n${_name}:\n"
    "    .cfi_startproc\n"
    "    movq omnisetup_web_stub_slots+${_offset}(%rip), %r11\n    testq %r11, %r11\n    jz 1f\n    jmpq *%r11\n"
    "1:  movl $${_i}, %r11d\n    jmp omnisetup_web_stub_lazy\n    .cfi_endproc\n    .size ${_name}, .-${_name}\n")
  math(EXPR _i "${_i} + 1")
endforeach()
string(APPEND _s [=[
    .p2align 4
    .type omnisetup_web_stub_lazy, @function
omnisetup_web_stub_lazy:
    .cfi_startproc
    pushq %rbp
    .cfi_def_cfa_offset 16
    .cfi_offset %rbp, -16
    movq %rsp, %rbp
    .cfi_def_cfa_register %rbp
    subq $192, %rsp
    movq %rdi, 0(%rsp)
    movq %rsi, 8(%rsp)
    movq %rdx, 16(%rsp)
    movq %rcx, 24(%rsp)
    movq %r8, 32(%rsp)
    movq %r9, 40(%rsp)
    movq %rax, 48(%rsp)
    movdqu %xmm0, 64(%rsp)
    movdqu %xmm1, 80(%rsp)
    movdqu %xmm2, 96(%rsp)
    movdqu %xmm3, 112(%rsp)
    movdqu %xmm4, 128(%rsp)
    movdqu %xmm5, 144(%rsp)
    movdqu %xmm6, 160(%rsp)
    movdqu %xmm7, 176(%rsp)
    movl %r11d, %edi
    call omnisetup_web_stub_resolve@PLT
    movq %rax, %r11
    movq 0(%rsp), %rdi
    movq 8(%rsp), %rsi
    movq 16(%rsp), %rdx
    movq 24(%rsp), %rcx
    movq 32(%rsp), %r8
    movq 40(%rsp), %r9
    movq 48(%rsp), %rax
    movdqu 64(%rsp), %xmm0
    movdqu 80(%rsp), %xmm1
    movdqu 96(%rsp), %xmm2
    movdqu 112(%rsp), %xmm3
    movdqu 128(%rsp), %xmm4
    movdqu 144(%rsp), %xmm5
    movdqu 160(%rsp), %xmm6
    movdqu 176(%rsp), %xmm7
    movq %rbp, %rsp
    popq %rbp
    .cfi_def_cfa %rsp, 8
    jmpq *%r11
    .cfi_endproc
    .size omnisetup_web_stub_lazy, .-omnisetup_web_stub_lazy
]=])

# The tables WebLibraries.cpp reads: the count, each stub's library, its name (one
# block, names ended by a zero byte, in stub order) and the slots (zero until bound).
string(APPEND _s "\n    .section .rodata\n    .globl omnisetup_web_stub_count\n    .hidden omnisetup_web_stub_count\n"
  "    .p2align 2\nomnisetup_web_stub_count:\n    .long ${_count}\n"
  "    .globl omnisetup_web_stub_libraries\n    .hidden omnisetup_web_stub_libraries\nomnisetup_web_stub_libraries:\n")
foreach(_library ${_libraryOf})
  string(APPEND _s "    .byte ${_library}\n")
endforeach()
string(APPEND _s "    .byte 0\n    .globl omnisetup_web_stub_names\n    .hidden omnisetup_web_stub_names\nomnisetup_web_stub_names:\n")
foreach(_name ${_names})
  string(APPEND _s "    .asciz \"${_name}\"\n")
endforeach()
string(APPEND _s "    .byte 0\n\n    .bss\n    .globl omnisetup_web_stub_slots\n    .hidden omnisetup_web_stub_slots\n"
  "    .p2align 3\nomnisetup_web_stub_slots:\n    .zero ${_count} * 8 + 8\n"
  "\n    .section .note.GNU-stack,\"\",@progbits\n")

file(WRITE ${OUTPUT} "${_s}")
get_filename_component(_object ${OUTPUT} NAME_WE)
get_filename_component(_dir ${OUTPUT} DIRECTORY)
set(_object ${_dir}/${_object}.o)
_run(_ignored ${COMPILER} -c -x assembler ${OUTPUT} -o ${_object})
