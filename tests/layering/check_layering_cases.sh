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
# does not reach is refused too, while a depfile an incremental build left behind (of
# a source since deleted, of a batch written anew) is passed over. The record of
# circles only shrinks, in history and in the working tree, and so does the record of
# the test programs' links upward.
# A tree of two floors configured for real, with Makefiles and with Ninja, is read as
# CMake wrote it: each way of reaching the floor above that the compiler takes is
# refused (a source given an include folder of its own, a header the build writes, a
# test's include of the upper floor directly or through the test support, an upper
# source compiled into a test program, a link by -l and, read from build.ninja, a
# link of a Ninja build, a header only Ninja's log of the compiler's dependency output
# shows), and so is a build the check cannot read (a source the build makes not made
# yet, a program whose link it finds nowhere).
set -u
checker=$1
fixtures=$2
failed=0

work=$(mktemp -d)
# The checker runs in one process for all the cases (judge_checker.py), fed through a pipe.
mkfifo "$work/ask" "$work/answer"
python3 "$(dirname "$0")/judge_checker.py" "$checker" <"$work/ask" >"$work/answer" &
judging=$!
exec 3>"$work/ask" 4<"$work/answer"
trap 'exec 3>&-; wait $judging; rm -rf "$work"' EXIT
end=$(printf '\036')

# The checker run with the arguments after the case's name, its exit code and whole
# output held to those wanted.
judge() {
    name=$1 want_rc=$2 want_out=$3
    shift 3
    printf '%s\n' "$@" '' >&3
    out='' rc=''
    while IFS= read -r line <&4; do
        case $line in
            "$end"*) rc=${line#"$end"}; break ;;
        esac
        out="$out$line
"
    done
    out=$(printf '%s' "$out")
    if [ "$rc" != "$want_rc" ] || [ "$out" != "$want_out" ]; then
        printf 'FAIL %s: rc %s (want %s)\n--- got\n%s\n--- want\n%s\n' "$name" "$rc" "$want_rc" "$out" "$want_out"
        failed=1
    else
        printf 'ok %s\n' "$name"
    fi
}
expect() { judge "$1" "$2" "$3" "$fixtures/$1"; }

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

# The build of the planted tree as the check reads it: the source given compiled to
# the object named, with the compiler's dependency output beside it, and the one entry
# of compile_commands.json.
compile() {
    mkdir -p "$tree/build"
    c++ -I"$tree" -MD -MF "$tree/build/$2.o.d" -c "$1" -o "$tree/build/$2.o"
    printf '[{"directory": "%s", "command": "c++ -I%s -o %s.o -c %s", "file": "%s"}]\n' \
        "$tree/build" "$tree" "$2" "$1" "$1" > "$tree/build/compile_commands.json"
}
built() { judge "$1" "$2" "$3" "$tree" --build "$tree/build"; }

# The compiler's own dependency output: a header reached through an include that a
# line splice hides from the text is named by the depfile, and refused.
tree=$work/spliced
cp -r "$fixtures/spliced" "$tree"
compile "$tree/installer/download/Fetch.cpp" fetch
built spliced 1 'installer/download/Fetch.cpp: the compiler read installer/download/Hidden.h, which no include this check read leads to'
# Without the build tree the splice is not seen: the dependency output is what catches it.
expect spliced 0 ''

# A depfile an incremental build left behind describes nothing built, and is passed
# over: the one of a source since deleted, whose include upward only it still shows,
# and the one of a batch written anew since it was compiled (a source deleted before
# it moves the others across the batches), which names a source that left it.
tree=$work/deleted
cp -r "$fixtures/upward" "$tree"
compile "$tree/common/foundation/Log.cpp" log
rm "$tree/common/foundation/Log.cpp"
built deleted 0 ''
tree=$work/rebatched
cp -r "$fixtures/clean" "$tree"
mkdir -p "$tree/build"
batch() { printf '#include "%s"\n' "$tree/$1" > "$tree/build/batch.cxx"; }
batch installer/download/Fetch.cpp
compile "$tree/build/batch.cxx" batch
touch -d '1 hour ago' "$tree/build/batch.o" "$tree/build/batch.o.d"
printf 'void log() {}\n' > "$tree/common/foundation/Log.cpp"
batch common/foundation/Log.cpp
built rebatched 0 ''

# The records that may only shrink, over the whole history: each case a small
# repository of the circle's tree whose commits open and close the circle and write,
# delete and write back the record. A line written back after it left, whether by a
# commit, by a merge that takes a branch's older record, or after the record was
# deleted, is refused as a new one is, in the working tree and once committed.
git_in() { git -C "$tree" -c user.name=check -c user.email=check@localhost "$@" >/dev/null; }
repository() {
    tree=$work/$1
    cp -r "$fixtures/unit-circle" "$tree"
    mkdir -p "$tree/scripts"
    git_in init -q
}
open_circle() { cp "$fixtures/unit-circle/installer/download/Mirror.cpp" "$tree/installer/download/Mirror.cpp"; }
close_circle() { printf '#include "installer/download/Mirror.h"\nvoid mirror() {}\n' > "$tree/installer/download/Mirror.cpp"; }
# The record of circles, with the line given or none.
record() { { printf '# circles\n'; [ $# -eq 0 ] || printf '%s\n' "$1"; } > "$tree/scripts/include-circles"; }
commit() { git_in add -A && git_in commit -q -m "$1"; }
circle='installer/download/Fetch installer/download/Mirror'
# The complaints: of the last commit, and of the working tree against it.
grew() { printf 'commit %s adds %s to %s, which may only shrink' "$(git -C "$tree" rev-parse HEAD | cut -c1-12)" "$2" "$1"; }
grows="scripts/include-circles adds $circle to the last commit's record, which may only shrink"

repository record
close_circle; record; commit 'no circle'
open_circle; record "$circle"
judge record-grows 1 "$grows" "$tree"
commit 'a circle, recorded'
judge record-grew 1 "$(grew scripts/include-circles "$circle")" "$tree"

repository record-rewritten
close_circle; record; commit 'no circle'
rm "$tree/scripts/include-circles"; commit 'no record'
open_circle; record "$circle"; commit 'the record written back with a circle'
judge record-rewritten 1 "$(grew scripts/include-circles "$circle")" "$tree"

repository record-line-back
open_circle; record "$circle"; commit 'a circle, recorded'
close_circle; record; commit 'closed'
open_circle; record "$circle"; commit 'opened again'
judge record-line-back 1 "$(grew scripts/include-circles "$circle")" "$tree"

repository record-line-back-after-delete
open_circle; record "$circle"; commit 'a circle, recorded'
close_circle; record; commit 'closed'
rm "$tree/scripts/include-circles"; commit 'no record'
open_circle; record "$circle"
judge record-line-back-after-delete-in-tree 1 "$grows" "$tree"
commit 'the record written back with its old circle'
judge record-line-back-after-delete 1 "$(grew scripts/include-circles "$circle")" "$tree"

repository record-line-back-by-merge
open_circle; record "$circle"; commit 'a circle, recorded'
git_in checkout -q -b side
printf 'side\n' > "$tree/notes"; commit 'a branch that leaves the record'
git_in checkout -q -
close_circle; record; commit 'closed'
git_in merge -q --no-ff --no-commit side 2>/dev/null
open_circle; record "$circle"; commit 'merged, the branch'"'"'s older record taken'
[ "$(git -C "$tree" rev-list --parents -n 1 HEAD | wc -w)" -eq 3 ] ||
    { printf 'FAIL record-line-back-by-merge: the last commit is no merge\n'; failed=1; }
judge record-line-back-by-merge 1 "$(grew scripts/include-circles "$circle")" "$tree"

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
built test-links-upward 1 'test program installer_webui_kit_tests of tests/installer/webui/kit links webui_pageserver of installer/webui/pageserver, which installer/webui/kit may not use'
mkdir -p "$tree/scripts"
printf 'installer_webui_kit_tests webui_pageserver\n' > "$tree/scripts/test-links-upward"
built test-links-recorded 0 ''
printf 'c++ -o installer_webui_kit_tests ../installer/webui/kit/libwebui_kit.a\n' > "$link"
built test-links-closed 1 'scripts/test-links-upward records installer_webui_kit_tests webui_pageserver, which no longer links upward: remove its line'
# Its record shrinks over history too: the link closed and its line removed, the
# record deleted, then the link and its line back: refused.
upward='installer_webui_kit_tests webui_pageserver'
printf 'c++ -o installer_webui_kit_tests ../installer/webui/pageserver/libwebui_pageserver.a\n' > "$link"
printf '%s\n' "$upward" > "$tree/scripts/test-links-upward"
git_in init -q && commit 'a link upward, recorded'
printf 'c++ -o installer_webui_kit_tests ../installer/webui/kit/libwebui_kit.a\n' > "$link"
printf '# none\n' > "$tree/scripts/test-links-upward"; commit 'closed'
rm "$tree/scripts/test-links-upward"; commit 'its record gone'
printf 'c++ -o installer_webui_kit_tests ../installer/webui/pageserver/libwebui_pageserver.a\n' > "$link"
printf '%s\n' "$upward" > "$tree/scripts/test-links-upward"; commit 'the link and its record back'
built test-links-rewritten 1 "$(grew scripts/test-links-upward "$upward")"

# The floors: the clean tree with the planted files of the case laid over it, configured
# again in the same build tree (so that CMake looks at the compiler once per generator).
floors=$(cd "$fixtures/../../../cmake" && pwd)
plant() {
    tree=$work/floors-$2
    rm -rf "$tree/installer" "$tree/tests" "$tree/scripts"
    mkdir -p "$tree"
    cp -r "$fixtures/floors/." "$tree/"
    [ "$1" = clean ] || cp -r "$fixtures/floors-plants/$1/." "$tree/"
    if ! cmake -S "$tree" -B "$tree/build" -G "$3" -DOMNISETUP_CMAKE="$floors" >"$work/cmake.log" 2>&1; then
        printf 'FAIL %s: the floors do not configure\n' "$1"; cat "$work/cmake.log"; failed=1
    fi
}
floor() { plant "$1" make 'Unix Makefiles'; judge "$1" "$2" "$3" "$tree" --build "$tree/build"; }
kit='which installer/webui/kit may not use'
kit_tests='which test program installer_webui_kit_tests of tests/installer/webui/kit may not use'
floor clean 0 ''
floor include-folder 1 "installer/webui/kit/KitSeats.cpp:1: includes installer/webui/login/Sessions.h of installer/webui/login, $kit"
floor generated-header 1 "$work/floors-make/build/installer/webui/kit/KitNames.h:2: includes installer/webui/login/Sessions.h of installer/webui/login, $kit"
floor test-include 1 "tests/installer/webui/kit/test_kit.cpp:2: includes installer/webui/login/Sessions.h of installer/webui/login, $kit_tests"
floor test-include-support 1 "tests/support/LoginSeat.h:2: includes installer/webui/login/Sessions.h of installer/webui/login, $kit_tests"
floor compiled-source 1 "test program installer_webui_kit_tests of tests/installer/webui/kit compiles installer/webui/login/Sessions.cpp of installer/webui/login, $kit"
floor dash-l 1 "test program installer_webui_kit_tests of tests/installer/webui/kit links webui_login of installer/webui/login, $kit"
# A program whose link the check finds nowhere fails it rather than pass unread.
floor linked 1 "test program installer_webui_kit_tests of tests/installer/webui/kit links webui_login of installer/webui/login, $kit"
rm "$tree/build/tests/CMakeFiles/installer_webui_kit_tests.dir/link.txt"
judge unread-link 1 "test program installer_webui_kit_tests of tests/installer/webui/kit: its link is in no file this check reads (CMakeFiles/installer_webui_kit_tests.dir/link.txt of Makefiles, build.ninja of Ninja)" "$tree" --build "$tree/build"
made="a source the build makes is not there yet, so this check cannot read what it includes: build the tree first (cmake --build $work/floors-make/build)"
floor generated-source 1 "$work/floors-make/build/installer/webui/kit/KitTable.cpp: $made
$work/floors-make/build/installer/webui/kit/KitRoutes.cpp: $made"
# With Ninja the links are read from build.ninja: the upward one named, and once
# recorded, standing.
floor_ninja() { plant "$1" ninja Ninja; judge "$1-ninja" "$2" "$3" "$tree" --build "$tree/build"; }
floor_ninja clean 0 ''
floor_ninja linked 1 "test program installer_webui_kit_tests of tests/installer/webui/kit links webui_login of installer/webui/login, $kit"
mkdir -p "$tree/scripts"
printf 'installer_webui_kit_tests webui_login\n' > "$tree/scripts/test-links-upward"
judge linked-ninja-recorded 0 '' "$tree" --build "$tree/build"
# Ninja keeps the compiler's dependency output in its own log: a header reached through a
# line splice is named there, once the kit is built, and refused.
plant spliced ninja Ninja
cmake --build "$tree/build" --target webui_kit >"$work/cmake.log" 2>&1 ||
    { printf 'FAIL spliced-ninja: the kit does not build\n'; cat "$work/cmake.log"; failed=1; }
judge spliced-ninja 1 "unity_0_cxx.cxx: the compiler read installer/webui/kit/Hidden.h, which no include this check read leads to" "$tree" --build "$tree/build"
exit $failed
