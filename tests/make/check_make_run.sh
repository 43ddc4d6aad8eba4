#!/bin/sh
# check_make_run.sh SOURCE_DIR
#
# What `make run` would do, read from make's plan without doing it: on a fresh
# build folder it sets up the machine and the configuration and builds the
# installer alone (not the tests, benchmarks and fuzz replays); once set up, it
# neither checks the packages again nor configures again. `make test` checks the
# packages as seldom.
set -eu
src=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
build=$scratch/build

fail() {
    echo "$1:"
    echo "$plan"
    exit 1
}

plan=$(make -s -n -C "$src" run BUILD="$build" JOBS=4)
[ "$(echo "$plan" | grep -cx "sh scripts/install-deps --quiet")" -eq 1 ] || fail "a fresh clone's run does not set up the machine"
echo "$plan" | grep -q "^cmake -S \. -B $build " || fail "a fresh clone's run does not configure"
echo "$plan" | grep -qx "cmake --build $build -j 4 --target installer" || fail "the installer is not built alone"
[ "$(echo "$plan" | grep -c "cmake --build")" -eq 1 ] || fail "more than the installer is built"
echo "$plan" | grep -qx "sh scripts/run-sample $build " || fail "the sample run is missing"

mkdir -p "$build"
touch "$build/.deps-installed" "$build/CMakeCache.txt"
plan=$(make -s -n -C "$src" run BUILD="$build" JOBS=4)
if echo "$plan" | grep -Eq "install-deps|cmake -S"; then fail "a later run checks the set-up again"; fi
echo "$plan" | grep -qx "cmake --build $build -j 4 --target installer" || fail "a later run does not build the installer"

# `make test` checks the packages once on a fresh build folder too, and not again
# once set up (it configures each time, as it always has).
rm -f "$build/.deps-installed"
plan=$(make -s -n -C "$src" test BUILD="$build" JOBS=4)
[ "$(echo "$plan" | grep -c "install-deps")" -eq 1 ] || fail "a fresh test run does not check the packages once"
touch "$build/.deps-installed"
plan=$(make -s -n -C "$src" test BUILD="$build" JOBS=4)
if echo "$plan" | grep -q "install-deps"; then fail "a later test run checks the packages again"; fi
