#!/bin/sh
# The tests' seams (friends that make a said text or a level line from anything) open
# only where OMNISETUP_TEST_SEAMS is defined, which tests/CMakeLists.txt alone does. In
# the installer's own trees the name may stand only where a seam is declared, on an
# #ifdef or its #endif: anywhere else (a #define, a -D in a flag, a compile definition of
# a library, however its call is broken over lines) it would open the seams to installer
# code, and the compiler would not say so.
# The name spelt in pieces (a compile definition CMake joins from two words, a #define
# spliced over two lines, a header a flag includes) is not in the text: with the build
# tree named, the check reads what the compiler reads too (scripts/compile_runs.py):
# the definitions of every compile command outside tests/, and what each source of the
# installer's programs and libraries defines as its preprocessor reads it.
#
#   check_test_seams.sh ROOT [BUILD]   fails naming each such place under ROOT (and in its build)
#   check_test_seams.sh --planted      the check against trees with each form planted
set -u
compile_runs="$(cd "$(dirname "$0")/../../scripts" && pwd)/compile_runs.py"

check() {
    found=$(cd "$1" && grep -rnI OMNISETUP_TEST_SEAMS -- common installer messages headers tools cmake CMakeLists.txt 2>/dev/null |
        grep -vE '^[^:]+:[0-9]+:[[:space:]]*#[[:space:]]*(ifdef[[:space:]]+OMNISETUP_TEST_SEAMS|endif)([[:space:]]|$)')
    if [ -n "$found" ]; then
        printf 'the tests'"'"' seams are opened outside tests/:\n%s\n' "$found"
        return 1
    fi
}

# The text, then, with a build tree, what the compiler reads of it.
check_built() {
    check "$1" || return 1
    [ $# -lt 2 ] && return 0
    found=$(python3 "$compile_runs" defines OMNISETUP_TEST_SEAMS "$1" "$2" --except tests)
    if [ -n "$found" ]; then
        printf 'the tests'"'"' seams are opened outside tests/, as the compiler reads the build:\n%s\n' "$found"
        return 1
    fi
}

if [ "${1:-}" != "--planted" ]; then
    check_built "$@"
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

# The forms the text does not show, in a tree configured for real (CMake writes the
# compile commands as the build runs them): each library of the installer opens the
# seams its own way, beside a test program that may and a library that does not. The
# text alone passes the tree; read with its build, the check names each opening, and
# only those.
rm -rf "$tree"/*
for folder in common/foundation installer/driver installer/download installer/options installer/reports \
    installer/dialogs tests; do
    mkdir -p "$tree/$folder"
done
printf '#ifdef OMNISETUP_TEST_SEAMS\n    friend struct SaidForTesting;\n#endif  // OMNISETUP_TEST_SEAMS\n' \
    > "$tree/common/foundation/Said.h"
cat > "$tree/CMakeLists.txt" <<'TREE'
cmake_minimum_required(VERSION 3.16)
project(planted CXX)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
include_directories(${CMAKE_SOURCE_DIR})
foreach(folder installer/driver installer/download installer/options installer/reports installer/dialogs tests)
  add_subdirectory(${folder})
endforeach()
TREE
# A library's definition that CMake joins from a variable and a word.
cat > "$tree/installer/driver/CMakeLists.txt" <<'TREE'
set(_open OMNISETUP_TEST)
add_library(driver STATIC Run.cpp)
target_compile_definitions(driver PRIVATE ${_open}_SEAMS)
TREE
# A folder's definition joined from two variables.
cat > "$tree/installer/download/CMakeLists.txt" <<'TREE'
set(_a OMNISETUP_TEST)
set(_b _SEAMS)
add_compile_definitions(${_a}${_b})
add_library(download STATIC Fetch.cpp)
TREE
# A #define spliced over two lines.
printf 'add_library(options STATIC Options.cpp)\n' > "$tree/installer/options/CMakeLists.txt"
printf '#define OMNISETUP_TEST_\\\nSEAMS\n' > "$tree/installer/options/Options.cpp"
# A header the build writes, included by a flag.
cat > "$tree/installer/reports/CMakeLists.txt" <<'TREE'
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/open.h "#define OMNISETUP_TEST_\\\nSEAMS\n")
add_library(reports STATIC Reporter.cpp)
target_compile_options(reports PRIVATE -include ${CMAKE_CURRENT_BINARY_DIR}/open.h)
TREE
# A library that opens nothing, and the tests, which may.
printf 'add_library(dialogs STATIC Dialog.cpp)\n' > "$tree/installer/dialogs/CMakeLists.txt"
printf 'add_compile_definitions(OMNISETUP_TEST_SEAMS)\nadd_executable(driver_tests test_run.cpp)\n' \
    > "$tree/tests/CMakeLists.txt"
for source in installer/driver/Run.cpp installer/download/Fetch.cpp installer/options/Options.cpp \
    installer/reports/Reporter.cpp installer/dialogs/Dialog.cpp tests/test_run.cpp; do
    printf '#include "common/foundation/Said.h"\nint main();\n' >> "$tree/$source"
done
if ! cmake -S "$tree" -B "$tree/build" -G Ninja > "$tree/configure.log" 2>&1; then
    cat "$tree/configure.log"
    echo "the planted tree does not configure"
    exit 1
fi
if ! check "$tree" > /dev/null; then
    echo "planted openings the text does not show: the text refuses them, so the case shows nothing"
    failures=$((failures + 1))
fi
got=$(check_built "$tree" "$tree/build" | sort)
want=$(sort <<'WANT'
the tests' seams are opened outside tests/, as the compiler reads the build:
driver (installer/driver): its compile command defines OMNISETUP_TEST_SEAMS
download (installer/download): its compile command defines OMNISETUP_TEST_SEAMS
installer/options/Options.cpp:1: defines OMNISETUP_TEST_SEAMS, as options (installer/options) reads it
build/installer/reports/open.h:1: defines OMNISETUP_TEST_SEAMS, as reports (installer/reports) reads it
WANT
)
if [ "$got" != "$want" ]; then
    printf 'planted openings read as the compiler reads them:\n--- got\n%s\n--- want\n%s\n' "$got" "$want"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
