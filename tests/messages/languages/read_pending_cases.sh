#!/bin/sh
# The list of languages whose first read is pending only shrinks: planted in a small
# repository, a code added to it fails in the working tree and once committed, and
# so does a code written back after it left; a line removed passes.
set -u
checker=$1
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
record=tests/messages/languages/read/PENDING
mkdir -p "$tree/tests/messages/languages/read"
git_in() { git -C "$tree" -c user.name=check -c user.email=check@localhost "$@" >/dev/null; }
pending() { printf '# pending\n' > "$tree/$record"; for code in "$@"; do printf '%s\n' "$code" >> "$tree/$record"; done; }
commit() { git_in add -A && git_in commit -q -m "$1"; }
judge() {
    name=$1 want_rc=$2 want_out=$3
    out=$(python3 "$checker" "$tree" "$record" 2>&1)
    rc=$?
    if [ "$rc" -ne "$want_rc" ] || [ "$out" != "$want_out" ]; then
        printf 'FAIL %s: rc %s (want %s)\n--- got\n%s\n--- want\n%s\n' "$name" "$rc" "$want_rc" "$out" "$want_out"
        failed=1
    else
        printf 'ok %s\n' "$name"
    fi
}
git_in init -q
pending ar de_DE; commit 'two pending'
judge first 0 ''
pending ar; judge shrinks 0 ''
commit 'Arabic read'
pending ar fi_FI
judge grows 1 "$record adds fi_FI to the last commit's record, which may only shrink"
commit 'Finnish pending again'
judge grew 1 "commit $(git -C "$tree" rev-parse HEAD | cut -c1-12) adds fi_FI to $record, which may only shrink"
git_in reset -q --hard HEAD~1
pending ar de_DE
judge back 1 "$record adds de_DE to the last commit's record, which may only shrink"
exit $failed
