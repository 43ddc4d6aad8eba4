#!/bin/sh
# check_whole_run_row.sh BUILD_DIR
#
# The report's whole-run row from a build that lies in a folder only root may enter
# (root's home, a folder made by mktemp -d): the benchmark keeps its fixtures beside
# its binary, where APT's own user cannot reach them unless the sandbox shows them at
# a path of their own. One pair instead of the report's nine; both sides must install
# the product.
set -u
build=$1
closed=$(mktemp -d "$build/closed.XXXXXX")
trap 'rm -rf "$closed"' EXIT
chmod 0700 "$closed"
cp "$build/bench/omnisetup_bench" "$closed/"
OMNISETUP_BENCH_WHOLE_RUN_PAIRS=1 "$closed/omnisetup_bench" --benchmark_filter='^WholeRun_InstallSampleProduct/' \
    --benchmark_out="$closed/out.json" --benchmark_out_format=json > "$closed/log" 2>&1
status=$?
if [ $status -ne 0 ] || grep -q '"error_occurred": true' "$closed/out.json" || ! grep -q '"installer_s"' "$closed/out.json"; then
    echo "FAIL the whole-run row from a closed folder (status $status):"
    cat "$closed/log" "$closed/out.json"
    exit 1
fi
echo ok
