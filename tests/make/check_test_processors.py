#!/usr/bin/env python3
"""check_test_processors.py BUILD_DIR

CTest's parallel level counts half cores (`make test` gives it twice the cores): every
test says whether it computes (PROCESSORS 2 or more, a core or more) or mostly waits
(the label "waits", PROCESSORS 1). A test that says neither would take half a core as
if it waited, and two computing tests of that kind would share one core's worth of the
parallel level while taking two: on two cores the suite would run three or four
computing tests at once. The check names each such test.
"""
import json
import subprocess
import sys


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    listing = subprocess.run(["ctest", "--test-dir", sys.argv[1], "--show-only=json-v1"],
                             stdout=subprocess.PIPE, text=True, check=True).stdout
    tests = json.loads(listing)["tests"]
    unsaid = []
    waiting = 0
    for test in tests:
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        processors = properties.get("PROCESSORS", 1)
        waits = "waits" in (properties.get("LABELS") or [])
        if waits and processors == 1:
            waiting += 1
        elif waits or processors < 2:
            unsaid.append("%s: PROCESSORS %s%s" % (test["name"], processors, ", labelled waits" if waits else ""))
    for line in unsaid:
        print("neither computing nor waiting: " + line)
    print("%d tests, %d of them waiting" % (len(tests), waiting))
    return 1 if unsaid or not tests else 0


if __name__ == "__main__":
    sys.exit(main())
