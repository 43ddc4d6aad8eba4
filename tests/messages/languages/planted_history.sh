# Sourced by the checks of a record's history: a small repository to plant commits in,
# and the judgement of the checker over it. The sourcing script sets `checker` (the
# program), `target` (what it is asked about, inside the tree) and, where the checker
# ends each refusal with it, `advice`; then it calls judge NAME RC EXPECTED-OUTPUT.
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir -p "$tree"
git_in() { git -C "$tree" -c user.name=check -c user.email=check@localhost "$@" >/dev/null; }
commit() { git_in add -A && git_in commit -q -m "$1"; }
judge() {
    name=$1 want_rc=$2 want_out=$3
    out=$(python3 "$checker" "$tree" "$target" 2>&1)
    rc=$?
    [ -n "$want_out" ] && [ -n "${advice:-}" ] && want_out="$want_out
$advice"
    if [ "$rc" -ne "$want_rc" ] || [ "$out" != "$want_out" ]; then
        printf 'FAIL %s: rc %s (want %s)\n--- got\n%s\n--- want\n%s\n' "$name" "$rc" "$want_rc" "$out" "$want_out"
        failed=1
    else
        printf 'ok %s\n' "$name"
    fi
}
git_in init -q
