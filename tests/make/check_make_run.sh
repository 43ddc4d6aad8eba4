#!/bin/sh
# check_make_run.sh SOURCE_DIR
#
# What `make run` would do, read from make's plan without doing it: on a fresh
# build folder it sets up the machine and the configuration and builds the
# installer alone (not the tests, benchmarks and fuzz replays); once set up, it
# neither checks the packages again nor configures again. `make test` checks the
# packages as seldom, and gives CTest twice the jobs.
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
echo "$plan" | grep -qx "sh scripts/build-installer $build 4" || fail "the installer is not built alone"
if echo "$plan" | grep -q "cmake --build"; then fail "more than the installer is built"; fi
echo "$plan" | grep -qx "sh scripts/run-sample $build " || fail "the sample run is missing"

mkdir -p "$build"
touch "$build/.deps-installed" "$build/CMakeCache.txt"
plan=$(make -s -n -C "$src" run BUILD="$build" JOBS=4)
if echo "$plan" | grep -Eq "install-deps|cmake -S"; then fail "a later run checks the set-up again"; fi
echo "$plan" | grep -qx "sh scripts/build-installer $build 4" || fail "a later run does not build the installer"

# `make test` checks the packages once on a fresh build folder too, and not again
# once set up (it configures each time, as it always has).
rm -f "$build/.deps-installed"
plan=$(make -s -n -C "$src" test BUILD="$build" JOBS=4)
[ "$(echo "$plan" | grep -c "install-deps")" -eq 1 ] || fail "a fresh test run does not check the packages once"
touch "$build/.deps-installed"
plan=$(make -s -n -C "$src" test BUILD="$build" JOBS=4)
if echo "$plan" | grep -q "install-deps"; then fail "a later test run checks the packages again"; fi
# CTest counts half cores: `make test` gives it twice the jobs, so that the tests that
# mostly wait run beside the computing ones, each of which takes two.
echo "$plan" | grep -Eq "^ctest --test-dir $build .*-j 8( |$)" || fail "make test does not give CTest twice the jobs"

# The installer's build is left to cmake unless nothing in the tree changed since the
# last build it made: over a small tree and a stand-in cmake that counts its calls.
tree=$scratch/tree
mkdir -p "$tree/scripts" "$tree/src" "$tree/bin" "$tree/build/installer" "$tree/.git" "$tree/tests/browser/node_modules"
cp "$src/scripts/build-installer" "$tree/scripts/"
printf 'int main() {}\n' > "$tree/src/main.cpp"
printf 'old\n' > "$tree/src/gone.cpp"
cat > "$tree/bin/cmake" <<'STANDIN'
#!/bin/sh
echo "$*" >> "$CALLS"
touch build/installer/installer && chmod +x build/installer/installer
STANDIN
chmod +x "$tree/bin/cmake"
touch "$tree/build/CMakeCache.txt"
export CALLS="$scratch/calls"
# A package database of its own (the machine's is not looked at): a library the build
# reads, and a package it does not, both installed.
export OMNISETUP_DPKG_ADMINDIR="$scratch/dpkg"
mkdir -p "$OMNISETUP_DPKG_ADMINDIR/updates" "$OMNISETUP_DPKG_ADMINDIR/info"
installed() {
    cat <<STATUS
Package: libboost1.81-dev
Status: install ok installed
Architecture: amd64
Version: $1

Package: openssh-client
Status: install ok installed
Architecture: amd64
Version: $2

STATUS
}
upgrade() { installed "$1" "$2" > "$OMNISETUP_DPKG_ADMINDIR/status"; }
upgrade 1.81.0-5 1:9.2p1-2
touch -d '-2 hours' "$OMNISETUP_DPKG_ADMINDIR/status"
calls() { [ -f "$CALLS" ] && wc -l < "$CALLS" || echo 0; }
step() {
    # Every file is made older than the stamp the last build left; then the change.
    before=$(calls)
    find "$tree" -path "$tree/build/.installer-built" -prune -o -exec touch -d '-1 hour' {} +
    eval "$1"
    (cd "$tree" && PATH="$tree/bin:$PATH" sh scripts/build-installer build 4) || fail "build-installer failed: $2"
    [ $(($(calls) - before)) -eq "$3" ] || fail "$2: cmake called $(($(calls) - before)) times, not $3"
}
step ':' "no installer yet" 1
step ':' "nothing changed" 0
step 'touch "$tree/src/main.cpp"' "a source changed" 1
step 'rm "$tree/src/gone.cpp"' "a source removed" 1
step 'touch "$tree/src/new.h"' "a source added" 1
step 'touch "$tree/.git/index" "$tree/tests/browser/node_modules/x.js"' "only the git store and node packages" 0
step 'touch "$tree/build/CMakeCache.txt"' "the configuration changed" 1
step 'rm "$tree/build/installer/installer"' "the installer removed" 1
# An upgrade leaves the packages' files with the times they were made: what the build
# reads is built again when its packages' versions changed, not for another package.
step 'upgrade 1.81.0-5 1:9.2p1-2+deb12u3' "only a package the build does not read upgraded" 0
step ':' "nothing changed after that" 0
step 'upgrade 1.81.0-5+deb12u1 1:9.2p1-2+deb12u3' "Boost upgraded" 1
[ "$(tail -n 1 "$CALLS")" = "--build build -j 4 --target installer --clean-first" ] ||
    fail "an upgraded Boost does not build everything again: $(tail -n 1 "$CALLS")"
step ':' "nothing changed since the upgrade's build" 0
step 'upgrade 1.81.0-5+deb12u1 1:9.2p1-2+deb12u3' "the database written again with the same versions" 0
[ "$(sed -n 1p "$CALLS")" = "--build build -j 4 --target installer" ] || fail "cmake not asked for the installer alone: $(cat "$CALLS")"

# A --source among the words replaces the sample catalogue's instead of joining it
# (the installer takes one): scripts/run-sample over stand-ins of the installer, the
# catalogue maker and the sandbox, whose /tmp is a tmpfs of its own (so this tree
# lies elsewhere).
tree=$(mktemp -d /var/tmp/check-make-run.XXXXXX)
trap 'rm -rf "$scratch" "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/build/installer"
cp "$src/scripts/run-sample" "$tree/scripts/"
cat > "$tree/scripts/sandbox" <<'STANDIN'
#!/bin/sh
exec unshare -m sh -c 'mount -t tmpfs sandbox-tmp /tmp && exec "$@"' sandbox "$@"
STANDIN
cat > "$tree/scripts/make-sample-catalogue" <<'STANDIN'
#!/bin/sh
mkdir -p "$1" && touch "$1/products.inf3"
STANDIN
cat > "$tree/build/installer/installer" <<'STANDIN'
#!/bin/sh
case "$1" in
help) echo '"--source"' ;;
--query-status) ;;
*) echo "installer: $*" ;;
esac
STANDIN
chmod +x "$tree/scripts/sandbox" "$tree/build/installer/installer"
out=$(cd "$tree" && sh scripts/run-sample build list ';' list --source /srv/mirror/products.inf3 ';' \
    list --source=http://mirror.example/products.inf3 2>&1) || { plan=$out; fail "run-sample failed"; }
plan=$out
echo "$out" | grep -Eqx "installer: list --source /tmp/sample-catalogue\.[A-Za-z0-9]+/products\.inf3" ||
    fail "the sample's source is not given to a command without one"
echo "$out" | grep -qx "installer: list --source /srv/mirror/products.inf3" || fail "the operator's --source is not the one given"
echo "$out" | grep -qx "installer: list --source=http://mirror.example/products.inf3" ||
    fail "the operator's --source=URL is not the one given"
