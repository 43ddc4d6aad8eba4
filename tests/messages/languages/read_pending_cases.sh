#!/bin/sh
# The list of languages whose first read is pending only shrinks: planted in a small
# repository, a code added to it fails in the working tree and once committed, and
# so does a code written back after it left; a line removed passes.
set -u
checker=$1
record=tests/messages/languages/read/PENDING
target=$record
. "$(dirname "$0")/planted_history.sh"
mkdir -p "$tree/tests/messages/languages/read"
pending() { printf '# pending\n' > "$tree/$record"; for code in "$@"; do printf '%s\n' "$code" >> "$tree/$record"; done; }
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
