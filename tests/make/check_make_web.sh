#!/bin/sh
# check_make_web.sh SOURCE_DIR BUILD_DIR
#
# The README's command for the web wizard, run as make would run it: the README
# names `make web`, make's plan gives the command line, and that line runs in a
# network namespace of its own (the wizard's fixed port clashes with no other run)
# and a session of its own, as in a terminal. It prints the address and the
# one-time link each on a line of its own, and what ends it; the link logs in once;
# Ctrl-C (SIGINT to the whole group) stops the wizard and ends the command.
set -eu
src=$1
build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "$1:"
    cat "$scratch/out" 2>/dev/null || true
    exit 1
}

grep -qx "    make web *#.*" "$src/README.md" || grep -qx "    make web" "$src/README.md" || fail "the README does not give 'make web'"
line=$(make -s -n -C "$src" web BUILD="$build" JOBS=1 | grep "^sh scripts/run-sample ") ||
    fail "make web does not run scripts/run-sample"

# Inside the namespace: the command in a session of its own, the link once it is
# printed (the host name stands for this host, reached here on loopback), the link
# a second time, then the interrupt; what each step saw goes to $scratch/verdict.
unshare -n sh -s "$src" "$line" "$scratch" <<'INSIDE' || fail "the namespace's script failed"
set -eu
src=$1 line=$2 scratch=$3
ip link set lo up
cd "$src"
# A job started with & ignores SIGINT, which no shell can undo: the interrupt's
# default is put back before the command starts, as a terminal would have it.
python3 -c 'import os, signal, sys
signal.signal(signal.SIGINT, signal.SIG_DFL)
os.setsid()
os.execvp("sh", ["sh", "-c", sys.argv[1]])' "exec $line" > "$scratch/out" 2>&1 < /dev/null &
leader=$!
waited=0
until grep -q "^Ctrl-C" "$scratch/out" || ! kill -0 "$leader" 2>/dev/null || [ $waited -ge 1800 ]; do
    sleep 0.1
    waited=$((waited + 1))
done
link=$(sed -n 's|^  https://[^/]*:8447/?secret=\([0-9A-Za-z]*\)$|\1|p' "$scratch/out")
echo "secret=$link" > "$scratch/verdict"
if [ -n "$link" ]; then
    for use in first second; do
        curl -sk -D "$scratch/$use.head" -o "$scratch/$use.html" "https://127.0.0.1:8447/?secret=$link" || true
    done
fi
kill -INT "-$leader" 2>/dev/null || true
status=0
wait "$leader" || status=$?
echo "status=$status" >> "$scratch/verdict"
# Nothing of the wizard is left to hold the port.
if curl -sk -o /dev/null "https://127.0.0.1:8447/"; then echo "still-serving" >> "$scratch/verdict"; fi
INSIDE

verdict=$(cat "$scratch/verdict")
echo "$verdict" | grep -qx "secret=[0-9A-Za-z]\{8,\}" || fail "no one-time link on a line of its own"
grep -qx "The web wizard of the sample: https://[^ ]*:8447/" "$scratch/out" || fail "no address line"
grep -qx "Ctrl-C stops it and ends the sandbox." "$scratch/out" || fail "nothing says what ends it"
grep -q "Secret: " "$scratch/out" && fail "the launcher's raw secret line is shown"
grep -q "Waiting for the installation" "$scratch/out" && fail "the wizard is told as an installation"
# Logged in, the answer sends the browser on with a session; used again, the link
# is told as used.
head -n 1 "$scratch/first.head" | grep -q " 303 " || fail "the link did not log in"
grep -qi "^set-cookie: sessionID=" "$scratch/first.head" || fail "the link gave no session"
head -n 1 "$scratch/second.head" | grep -q " 303 " && fail "the link logged in twice"
grep -q "was used already" "$scratch/second.html" || fail "a used link is not told as used"
echo "$verdict" | grep -qx "status=0" || fail "Ctrl-C did not end the command cleanly: $verdict"
echo "$verdict" | grep -q "still-serving" && fail "the wizard still serves after Ctrl-C"
tail -n 1 "$scratch/out" | grep -qx "The web wizard was stopped." || fail "the end is not told"
exit 0
