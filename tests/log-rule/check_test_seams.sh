#!/bin/sh
# The tests' seams (friends that make a said text or a level line from anything) open
# only where OMNISETUP_TEST_SEAMS is defined, which tests/CMakeLists.txt alone does. In
# the installer's own trees the name may stand only where a seam is declared, on an
# #ifdef or its #endif: anywhere else (a #define, a -D in a flag, a compile definition of
# a library, however its call is broken over lines) it would open the seams to installer
# code, and the compiler would not say so.
#
#   check_test_seams.sh ROOT        fails naming each such place under ROOT
#   check_test_seams.sh --planted   the check against trees with each form planted
set -u

check() {
    found=$(cd "$1" && grep -rnI OMNISETUP_TEST_SEAMS -- common installer messages headers tools cmake CMakeLists.txt 2>/dev/null |
        grep -vE '^[^:]+:[0-9]+:[[:space:]]*#[[:space:]]*(ifdef[[:space:]]+OMNISETUP_TEST_SEAMS|endif)([[:space:]]|$)')
    if [ -n "$found" ]; then
        printf 'the tests'"'"' seams are opened outside tests/:\n%s\n' "$found"
        return 1
    fi
}

if [ "${1:-}" != "--planted" ]; then
    check "$1"
    exit
fi

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0
# name, file, text, whether the check must refuse it
plant() {
    rm -rf "$tree"/*
    mkdir -p "$tree/common/foundation" "$tree/installer/driver" "$tree/tests"
    printf '#ifdef OMNISETUP_TEST_SEAMS\n    friend struct SaidForTesting;\n#endif  // OMNISETUP_TEST_SEAMS\n' \
        > "$tree/common/foundation/Said.h"
    mkdir -p "$(dirname "$tree/$2")"
    printf '%b\n' "$3" >> "$tree/$2"
    if check "$tree" > /dev/null; then refused=no; else refused=yes; fi
    if [ "$refused" != "$4" ]; then
        echo "planted $1: refused $refused, expected $4"
        failures=$((failures + 1))
    fi
}
plant "seams declared only" common/foundation/Log.h '#ifdef OMNISETUP_TEST_SEAMS\n#endif' no
plant "defined in the tests" tests/CMakeLists.txt 'add_compile_definitions(OMNISETUP_TEST_SEAMS)' no
plant "a #define in an installer source" installer/driver/Run.cpp '#define OMNISETUP_TEST_SEAMS\n#include "common/foundation/Said.h"' yes
plant "a #define with blanks" common/foundation/Files.cpp '#  define   OMNISETUP_TEST_SEAMS 1' yes
plant "a library's definition over two lines" installer/driver/CMakeLists.txt 'target_compile_definitions(driver\n  PRIVATE OMNISETUP_TEST_SEAMS)' yes
plant "a flag of the whole build" CMakeLists.txt 'string(APPEND CMAKE_CXX_FLAGS " -DOMNISETUP_TEST_SEAMS")' yes
plant "an #if that opens them" installer/driver/Run.cpp '#if !defined(OMNISETUP_TEST_SEAMS)\n#define OMNISETUP_TEST_SEAMS\n#endif' yes
[ "$failures" -eq 0 ]
