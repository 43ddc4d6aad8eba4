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
exit $failed
