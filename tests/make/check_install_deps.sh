#!/bin/sh
# check_install_deps.sh SOURCE_DIR
#
# scripts/install-deps says in one line what it did: that everything was there, or
# which packages it installed. dpkg-query, apt-get, node and npm are stand-ins on
# the PATH (dpkg-query reports the packages named in $MISSING as not installed,
# apt-get only records its arguments), so nothing is installed.
set -eu
src=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"
cat > "$scratch/bin/dpkg-query" <<'STUB'
#!/bin/sh
for name; do :; done
case " $MISSING " in *" $name "*) exit 1 ;; esac
printf 'install ok installed'
STUB
cat > "$scratch/bin/apt-get" <<'STUB'
#!/bin/sh
echo "$*" >> "$APT_CALLS"
STUB
printf '#!/bin/sh\nexit 0\n' > "$scratch/bin/node"
cp "$scratch/bin/node" "$scratch/bin/npm"
chmod 755 "$scratch/bin/"*

fail() {
    echo "$1:"
    cat "$scratch/out"
    exit 1
}

# MISSING, the line expected on standard output (none: no output), then the
# script's own arguments.
check() {
    : > "$scratch/apt-calls"
    missing=$1 expected=$2
    shift 2
    MISSING=$missing APT_CALLS=$scratch/apt-calls PATH="$scratch/bin:$PATH" sh "$src/scripts/install-deps" "$@" > "$scratch/out"
    if [ -z "$expected" ]; then
        [ ! -s "$scratch/out" ] || fail "output with '$missing' missing and $*"
        return
    fi
    [ "$(wc -l < "$scratch/out")" -eq 1 ] || fail "not one line with '$missing' missing"
    [ "$(cat "$scratch/out")" = "$expected" ] || fail "not '$expected'"
}

count=$(sed -n '/^PACKAGES="/,/^"/p' "$src/scripts/install-deps" | sed '1d;$d' | wc -w)
check "" "install-deps: all $count packages were installed already"
[ ! -s "$scratch/apt-calls" ] || fail "apt-get ran with nothing missing"
check "libtinyxml-dev tmux" "install-deps: installed libtinyxml-dev tmux"
grep -qx "install -y -qq --no-install-recommends libtinyxml-dev tmux" "$scratch/apt-calls" ||
    fail "apt-get was not asked for the missing packages"
# make's check after the set-up is silent when nothing is missing, and still says
# what it installed when something was.
check "" "" --quiet
[ ! -s "$scratch/apt-calls" ] || fail "apt-get ran with nothing missing (--quiet)"
check "tmux" "install-deps: installed tmux" --quiet
grep -qx "install -y -qq --no-install-recommends tmux" "$scratch/apt-calls" || fail "--quiet did not install"
