#!/bin/sh
# A read once committed stands as declared: planted in a small repository, a read's
# digest rewritten fails in the working tree and once committed, a read dropped fails,
# and so does a record written back without it after it was deleted; a read declared
# anew beside the old ones passes.
set -u
checker=$1
folder=tests/messages/languages/read
record=$folder/xx.read
target=$folder
advice='A read committed stands as declared: record a text read anew with a read declared for it (language-read-record <code> --declare <id> ...).'
. "$(dirname "$0")/planted_history.sh"
mkdir -p "$tree/$folder"
declared() {
    mkdir -p "$tree/$folder"
    printf '# planted\n\n[reads]\n' > "$tree/$record"
    for read in "$@"; do
        id=${read%%:*} digest=${read#*:}
        printf 'id %s\nreader "native"\ndate 2026-12-17\nwhat "the texts"\ntext ui a %s\n' "$id" "$digest" \
            >> "$tree/$record"
    done
    printf '\n[read ui]\nkey a\nread "B"\nby %s\n' "${id:-none}" >> "$tree/$record"
}
declared r1:0123456789ab; commit 'first read'
judge first 0 ''
declared r1:0123456789ab r2:ba9876543210; judge 'a read declared anew' 0 ''
declared r1:ffffffffffff r2:ba9876543210
judge 'digest rewritten' 1 "$record changes or drops the read r1 as the last commit declares it, which stands as declared"
commit 'digest rewritten'
judge 'digest rewritten, committed' 1 \
    "commit $(git -C "$tree" rev-parse HEAD | cut -c1-12) changes or drops the read r1 of $record, which stands as declared"
git_in reset -q --hard HEAD~1
declared r1:0123456789ab r2:ba9876543210; commit 'second read'
judge 'second read committed' 0 ''
declared r2:ba9876543210
judge 'a read dropped' 1 "$record changes or drops the read r1 as the last commit declares it, which stands as declared"
git_in checkout -q -- "$record"
git_in rm -q "$record"; commit 'record deleted'
declared r2:ba9876543210; commit 'written back without r1'
judge 'written back' 1 \
    "commit $(git -C "$tree" rev-parse HEAD | cut -c1-12) changes or drops the read r1 of $record, which stands as declared"
exit $failed
