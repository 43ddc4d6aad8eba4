#!/bin/sh
# The layering check against small planted trees: each must be refused with
# exactly the complaint shown, and the clean tree accepted.
set -u
checker=$1
fixtures=$2
failed=0

expect() {
    tree=$1 want_rc=$2 want_out=$3
    out=$(sh "$checker" "$fixtures/$tree" 2>&1)
    rc=$?
    if [ "$rc" -ne "$want_rc" ] || [ "$out" != "$want_out" ]; then
        printf 'FAIL %s: rc %s (want %s)\n--- got\n%s\n--- want\n%s\n' "$tree" "$rc" "$want_rc" "$out" "$want_out"
        failed=1
    else
        printf 'ok %s\n' "$tree"
    fi
}

expect clean 0 ''
expect upward 1 'common/foundation/Log.cpp:1: includes installer/options/Options.h from the higher layer installer/options'
expect sibling 1 'installer/transaction/apt/Apt.cpp:2: includes installer/transaction/dnf/Dnf.h from the sibling layer installer/transaction/dnf'
expect stray 1 'installer/gadgets/Gadget.h: folder is in no layer (add it to scripts/check-layering and ARCHITECTURE.md)'
exit $failed
