#!/bin/sh
# scripts/perf-report over a stand-in benchmark binary that answers each filter with
# fixed figures: the table goes between its markers and the measurement log below it
# stays as it was, a second report replaces the first, and a measurement that
# disagrees with its reference fails the report, its row saying so beside the others.
set -u
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    printf 'FAIL %s\n' "$1"
    failed=1
}

mkdir -p "$work/build/bench"
printf 'CMAKE_BUILD_TYPE:STRING=RelWithDebInfo\n' > "$work/build/CMakeCache.txt"
cat > "$work/build/bench/omnisetup_bench" <<'STANDIN'
#!/usr/bin/env python3
import json, os, re, sys
args = dict(a[2:].split("=", 1) for a in sys.argv[1:])
def spread(name, m):
    return {name: m, name + "_p25": m * 0.9, name + "_p75": m * 1.1}
rows = {
    "Pair_VersionAgainstAptGet/iterations:41/manual_time":
        {**spread("ours_ms", 20), **spread("reference_ms", 21), **spread("ratio", 1.05), **spread("cpu_ratio", 1.01),
         **spread("ours_cpu_ms", 10), **spread("reference_cpu_ms", 11), "ours_peak_MB": 9.5, "reference_peak_MB": 7.1},
    "WholeRun_InstallSampleProduct/iterations:9/manual_time":
        {**spread("installer_s", 2.4), **spread("apt_get_s", 2.0), **spread("installer_cpu_s", 1.2),
         **spread("apt_get_cpu_s", 1.0), **spread("overhead_pairwise", 0.2), **spread("cpu_overhead_pairwise", 0.2),
         **spread("simulation_s", 0.3), **spread("simulation_share", 0.15)},
    "BM_FullRecordsLoad/0/iterations:5/manual_time":
        {**spread("seconds", 0.8), **spread("load_seconds", 0.7), **spread("cpu_seconds", 0.75),
         **spread("peak_MB", 80), "max_peak_MB": 81},
    "BM_FullRecordsLoad/1/iterations:5/manual_time":
        {**spread("seconds", 0.95), **spread("load_seconds", 0.9), **spread("cpu_seconds", 0.9),
         **spread("peak_MB", 98), "max_peak_MB": 98.5},
    "Pair_DebFromText/iterations:21/manual_time":
        {"pairs": 4096, **spread("compare_texts_M_per_s", 60), **spread("parse_both_M_per_s", 50),
         **spread("reference_M_per_s", 52), **spread("compare_texts_ratio", 1.15), **spread("parse_both_ratio", 0.96)},
    "Pair_RpmFromText/iterations:21/manual_time":
        {"pairs": 4096, "disagree": 4, **spread("ratio", 3.0), **spread("ours_M_per_s", 12),
         **spread("reference_M_per_s", 4)},
    "BM_InstalledDebianLoadFresh/iterations:21/manual_time":
        {"packages": 907, **spread("ours_ms", 25), **spread("dpkg_query_W_ms", 24), **spread("ratio", 0.96),
         **spread("cpu_ratio", 0.9), **spread("load_ms", 6), "ours_peak_MB": 6, "reference_peak_MB": 5},
    "BM_WebRoundTrip/ping/iterations:1000": {"p50_us": 50, "p99_us": 300},
    "BM_WebRoundTrip/progress_delta/iterations:1000": {"p50_us": 60, "p99_us": 6000},
}
for kind, small, large in (("BuildAndDraw", 1.0, 11.0), ("ToggleAndDraw", 1.0, 13.0)):
    rows["BM_ComponentsPage%s/2000" % kind] = {"cpu_time": small}
    rows["BM_ComponentsPage%s/20000" % kind] = {"cpu_time": large}
for page in ("0", "1"):
    rows["Pair_PageServerFirstByte/page:%s/iterations:50/real_time" % page] = {
        "ours_p50_ms": 0.5, "ours_p99_ms": 4, "reference_p50_ms": 0.6, "reference_p99_ms": 900, "requests": 1000}
for products, releases in ((50, 40), (100, 80), (200, 160), (400, 320)):
    rows["BM_CatalogueQueries/%d/%d" % (products, releases)] = {"s/release": 1.5e-6}
for addresses in (1, 1000):
    rows["BM_AdmissionAtTheRoomsSize/addresses:%d/rebuilt:0/min_time:1.000/real_time" % addresses] = {
        "accepts_per_s": 50000, "operator_p50_us": 17.6, "operator_p99_us": 54}
    rows["BM_AdmissionAtTheRoomsSize/addresses:%d/rebuilt:1/iterations:256/real_time" % addresses] = {
        "accepts_per_s": 27, "operator_p50_us": 44000, "operator_p99_us": 69000}
for addresses in (1, 1000):
    for past in (1, 2):
        rows["BM_AdmissionThroughItsStages/addresses:%d/past:%d/min_time:1.000/real_time" % (addresses, past)] = {
            "accepts_per_s": 40000, "operator_p50_us": 20, "operator_p99_us": 60}
benchmarks = []
for name, counters in rows.items():
    if re.search(args["benchmark_filter"], name):
        entry = {"name": name, **counters}
        if os.environ.get("DISAGREE") and re.search(os.environ["DISAGREE"], name):
            entry.update(error_occurred=True, error_message="ordered differently from CmpVersion: 1.0 / 1.0~1")
        benchmarks.append(entry)
json.dump({"benchmarks": benchmarks}, open(args["benchmark_out"], "w"))
STANDIN
chmod +x "$work/build/bench/omnisetup_bench"

report="$work/performance.md"
log='## Measurement log

Earlier figures, written by hand.
'
printf '# Performance\n\n%s' "$log" > "$report"

python3 "$source_dir/scripts/perf-report" "$work/build" "$report" > "$work/out" 2>&1 || fail "a clean report failed: $(cat "$work/out")"
grep '^| start-up: `installer --version` beside `apt-get --version`' "$report" |
    grep -qF '| wall 1.05 (0.95 to 1.16), CPU 1.01 (0.91 to 1.11) | ≥ 1.0×: met |' ||
    fail "no version row with its ratios, quartiles and verdict"
grep -qF 'overhead 20 (18 to 22) % wall, 20 (18 to 22) % CPU | < 20 %: not met |' "$report" ||
    fail "no whole-run overhead row"
grep -qF 'its simulation alone 0.30 (0.27 to 0.33) s (15 (14 to 16) % of its time)' "$report" ||
    fail "no simulation share in the whole-run row"
grep -q '< 1 s (CPU): met; < 100 MB: met' "$report" || fail "no full-records verdict"
grep -q '≥ 1.0×: met / not met' "$report" || fail "no verdict for both Debian compares"
grep -q '^| RPM versions from text.*| 3.00 (2.70 to 3.30) | ≥ 1.0×: met |' "$report" || fail "no RPM compare row"
grep -q '^| installed Debian list.*| ≥ 0.9×: met |' "$report" || fail "no installed-list row"
grep -q 'with [0-9]* cores to use' "$report" || fail "no core count"
[ "$(grep -c '^| web wizard page server, time to the first byte' "$report")" = 1 ] || fail "not one compared page-server row"
grep -q '^| the same, login page.*| p99 < 10 ms: met |' "$report" || fail "no login-page row"
[ "$(grep -c '^| web back end.*p99 < 5 ms: met' "$report")" = 1 ] || fail "not one back-end row met and one not"
[ "$(grep -c '^| web wizard page server admission under its lock, as above, each connection of the crowd then .*| 40,000 / 40,000 accepts/s; the operator.s connection p99 60.0 / 60.0 µs |.*: met |' "$report")" = 2 ] ||
    fail "not one admission row met for greetings and one for heads without their bodies"
grep -q 'linear (at most ×12 for ×10): not met' "$report" || fail "a toggle growing thirteenfold is called linear"
grep -q 'linear (per release at most ×2): met' "$report" || fail "no catalogue row"
grep -q 'OMNISETUP_REPORT_FIRST_BUILD=1' "$report" || fail "the first-build row does not say how to run it"
grep -qF "omnisetup_bench --benchmark_filter='^BM_ComponentsPage(BuildAndDraw\\|ToggleAndDraw)" "$report" ||
    fail "a bar in a command cell is not escaped"
[ "$(sed -n '/^## Measurement log/,$p' "$report")" = "$(printf '%s' "$log")" ] || fail "the measurement log changed"

python3 "$source_dir/scripts/perf-report" "$work/build" "$report" > "$work/out" 2>&1 || fail "a second report failed"
[ "$(grep -c 'Written by `make perf-report`: do not edit' "$report")" = 1 ] || fail "a second report did not replace the first"
[ "$(sed -n '/^## Measurement log/,$p' "$report")" = "$(printf '%s' "$log")" ] || fail "the second report changed the log"

if DISAGREE='^Pair_DebFromText/' python3 "$source_dir/scripts/perf-report" "$work/build" "$report" > "$work/out" 2>&1; then
    fail "a disagreeing measurement did not fail the report"
fi
grep -q 'ordered differently from CmpVersion' "$work/out" || fail "the failure does not say what disagreed: $(cat "$work/out")"
grep -q '^| Debian versions from text beside libapt-pkg | \*\*failed\*\*: Pair_DebFromText/.*ordered differently from CmpVersion' "$report" ||
    fail "the failed row does not say it failed and why: $(grep '^| Debian' "$report")"
grep -q '^| RPM versions from text.*| 3.00 (2.70 to 3.30) |' "$report" || fail "a failed row dropped the other rows"
[ "$(grep -c 'Written by `make perf-report`: do not edit' "$report")" = 1 ] || fail "the report with a failed row is not one report"

[ $failed = 0 ] && echo ok || cat "$report"
exit $failed
