#!/bin/sh
# The layering check against small planted trees, each with the may-use lists of its
# folders: each must be refused with exactly the complaint shown, and the clean tree
# (a list over two lines, a forward declaration of a type it may use, a nested one)
# accepted. A folder may use only what its own list names, not what the folders it
# names may use: pages whose list names the login reach the kit only by naming it too.
# Units of one folder that include each other are refused unless their circle is
# recorded, and a recorded circle that is closed must leave the record. A folder that
# names its public headers (the kit) keeps the others to itself: a page that includes
# one, or forward-declares a type of one, is refused beside its includes and
# declarations of the public ones, while the kit's own sources include them freely.
# An include is read as the compiler reads it: in angle brackets, by a bare name of
# the same folder, by a relative path; one spelt by a macro is refused, and with a
# build tree a header the compiler's dependency output names that the check's reading
# does not reach is refused too. The record of circles only shrinks, in history and
# in the working tree.
set -u
checker=$1
fixtures=$2
failed=0

expect() {
    tree=$1 want_rc=$2 want_out=$3
    out=$(python3 "$checker" "$fixtures/$tree" 2>&1)
    rc=$?
    if [ "$rc" -ne "$want_rc" ] || [ "$out" != "$want_out" ]; then
        printf 'FAIL %s: rc %s (want %s)\n--- got\n%s\n--- want\n%s\n' "$tree" "$rc" "$want_rc" "$out" "$want_out"
        failed=1
    else
        printf 'ok %s\n' "$tree"
    fi
}

expect clean 0 ''
expect upward 1 'common/foundation/Log.cpp:1: includes installer/options/Options.h of installer/options, which common/foundation may not use'
expect transitive 1 'installer/webui/pageserver/SummaryPage.cpp:2: includes installer/webui/kit/HttpKit.h of installer/webui/kit, which installer/webui/pageserver may not use'
expect sibling 1 'installer/transaction/apt/Apt.cpp:2: includes installer/transaction/dnf/Dnf.h of installer/transaction/dnf, which installer/transaction/apt may not use'
expect stray 1 'installer/gadgets/Gadget.h: folder has no library (give it a CMakeLists.txt with its may-use list, and its row in ARCHITECTURE.md)'
expect forward 1 'common/foundation/Use.h:3: forward-declares Installer of installer/transaction, which common/foundation may not use'
expect circle 1 'circle of may-use lists: common/a -> common/b -> common/a'
expect unit-circle 1 'include circle between units: installer/download/Fetch <-> installer/download/Mirror (close it: scripts/include-circles may only shrink)'
expect recorded-circle 0 ''
expect closed-circle 1 'scripts/include-circles records installer/download/Fetch installer/download/Mirror, which is no longer a circle: remove its line'
expect internal 1 'installer/webui/pageserver/PageServer.cpp:3: includes installer/webui/kit/KitSeats.h, which is internal to installer/webui/kit (not one of its public headers)'
expect internal-forward 1 'installer/webui/pageserver/PageServer.h:6: forward-declares KitSeats of installer/webui/kit/KitSeats.h, which is internal to installer/webui/kit (not one of its public headers)'
expect internal-angle 1 'installer/webui/pageserver/PageServer.cpp:2: includes installer/webui/kit/KitSeats.h, which is internal to installer/webui/kit (not one of its public headers)'
expect internal-relative 1 'installer/webui/pageserver/PageServer.cpp:2: includes installer/webui/kit/KitSeats.h, which is internal to installer/webui/kit (not one of its public headers)'
expect upward-angle 1 'installer/webui/kit/KitCore.cpp:2: includes installer/webui/login/Sessions.h of installer/webui/login, which installer/webui/kit may not use'
expect unit-circle-bare 1 'include circle between units: installer/download/Fetch <-> installer/download/Mirror (close it: scripts/include-circles may only shrink)'
expect unit-circle-angle 1 'include circle between units: installer/download/Fetch <-> installer/download/Mirror (close it: scripts/include-circles may only shrink)'
expect macro 1 'installer/download/Mirror.cpp:2: #include FETCH_HEADER: an include spelt by a macro, which this check cannot follow'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The compiler's own dependency output: a header reached through an include that a
# line splice hides from the text is named by the depfile, and refused.
tree=$work/spliced
cp -r "$fixtures/spliced" "$tree"
mkdir -p "$tree/build"
c++ -I"$tree" -MD -MF "$tree/build/fetch.o.d" -c "$tree/installer/download/Fetch.cpp" -o "$tree/build/fetch.o"
printf '[{"directory": "%s", "command": "c++ -I%s -o fetch.o -c %s", "file": "%s"}]\n' \
    "$tree/build" "$tree" "$tree/installer/download/Fetch.cpp" "$tree/installer/download/Fetch.cpp" \
    > "$tree/build/compile_commands.json"
out=$(python3 "$checker" "$tree" --build "$tree/build" 2>&1); rc=$?
want='installer/download/Fetch.cpp: the compiler read installer/download/Hidden.h, which no include this check read leads to'
if [ "$rc" -ne 1 ] || [ "$out" != "$want" ]; then
    printf 'FAIL spliced: rc %s\n--- got\n%s\n--- want\n%s\n' "$rc" "$out" "$want"; failed=1
else
    printf 'ok spliced\n'
fi
# Without the build tree the splice is not seen: the dependency output is what catches it.
expect spliced 0 ''

# A new circle written into the record beside it: refused in the working tree against
# the last commit, and in history once committed.
tree=$work/record
cp -r "$fixtures/unit-circle" "$tree"
mkdir -p "$tree/scripts"
printf '# circles\n' > "$tree/scripts/include-circles"
printf '#include "installer/download/Mirror.h"\nvoid mirror() {}\n' > "$tree/installer/download/Mirror.cpp"
cp "$checker" "$work/check-layering"
git_in() { git -C "$tree" -c user.name=check -c user.email=check@localhost "$@" >/dev/null; }
git_in init -q && git_in add -A && git_in commit -q -m 'no circle'
cp "$fixtures/unit-circle/installer/download/Mirror.cpp" "$tree/installer/download/Mirror.cpp"
printf '# circles\ninstaller/download/Fetch installer/download/Mirror\n' > "$tree/scripts/include-circles"
out=$(python3 "$checker" "$tree" 2>&1); rc=$?
want='scripts/include-circles adds installer/download/Fetch installer/download/Mirror to the last commit'"'"'s record, which may only shrink'
if [ "$rc" -ne 1 ] || [ "$out" != "$want" ]; then
    printf 'FAIL record-grows: rc %s\n--- got\n%s\n--- want\n%s\n' "$rc" "$out" "$want"; failed=1
else
    printf 'ok record-grows\n'
fi
git_in commit -q -a -m 'a circle, recorded'
commit=$(git -C "$tree" rev-parse HEAD | cut -c1-12)
out=$(python3 "$checker" "$tree" 2>&1); rc=$?
want="commit $commit adds installer/download/Fetch installer/download/Mirror to scripts/include-circles, which may only shrink"
if [ "$rc" -ne 1 ] || [ "$out" != "$want" ]; then
    printf 'FAIL record-grew: rc %s\n--- got\n%s\n--- want\n%s\n' "$rc" "$out" "$want"; failed=1
else
    printf 'ok record-grew\n'
fi

# A test program links, of the tree's libraries, only its folder's and those below:
# a kit test linked with the pages is refused; recorded, it stands; closed, its line goes.
tree=$work/test-links
cp -r "$fixtures/test-links" "$tree"
mkdir -p "$tree/build/tests/CMakeFiles/installer_webui_kit_tests.dir"
printf '[{"directory": "%s", "command": "c++ -I%s -o CMakeFiles/installer_webui_kit_tests.dir/test_kit_seats.cpp.o -c %s", "file": "%s"}]\n' \
    "$tree/build/tests" "$tree" "$tree/tests/installer/webui/kit/test_kit_seats.cpp" \
    "$tree/tests/installer/webui/kit/test_kit_seats.cpp" > "$tree/build/compile_commands.json"
link="$tree/build/tests/CMakeFiles/installer_webui_kit_tests.dir/link.txt"
printf 'c++ -o installer_webui_kit_tests ../installer/webui/pageserver/libwebui_pageserver.a ../installer/webui/kit/libwebui_kit.a /usr/lib/libgtest.a\n' > "$link"
links_case() {
    name=$1 want_rc=$2 want=$3
    out=$(python3 "$checker" "$tree" --build "$tree/build" 2>&1); rc=$?
    if [ "$rc" -ne "$want_rc" ] || [ "$out" != "$want" ]; then
        printf 'FAIL %s: rc %s\n--- got\n%s\n--- want\n%s\n' "$name" "$rc" "$out" "$want"; failed=1
    else
        printf 'ok %s\n' "$name"
    fi
}
links_case test-links-upward 1 'test program installer_webui_kit_tests of tests/installer/webui/kit links webui_pageserver of installer/webui/pageserver, which installer/webui/kit may not use'
mkdir -p "$tree/scripts"
printf 'installer_webui_kit_tests webui_pageserver\n' > "$tree/scripts/test-links-upward"
links_case test-links-recorded 0 ''
printf 'c++ -o installer_webui_kit_tests ../installer/webui/kit/libwebui_kit.a\n' > "$link"
links_case test-links-closed 1 'scripts/test-links-upward records installer_webui_kit_tests webui_pageserver, which no longer links upward: remove its line'
exit $failed
