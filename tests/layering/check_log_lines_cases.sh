#!/bin/sh
# The log-line check against a small planted tree: every plain-text line of the
# warning or normal level is named, and none of the lines said through the catalogue,
# after a mark, or at the debug level.
set -u
checker=$1
fixtures=$2
out=$(python3 "$checker" "$fixtures" 2>&1)
rc=$?
want='installer/demo/Lines.cpp:14: "Got OS name " << name;
installer/demo/Lines.cpp:15: std::string("Use package source ") + name;
installer/demo/Lines.cpp:16: format_text("add line '"'"'%s'"'"'", name);
installer/demo/Lines.cpp:17: "Warning: BuildLoader finish with unsuccess.";
installer/demo/Lines.cpp:18: "Error: " << "unknown";
installer/demo/Lines.cpp:20: "The following components were selected: " << name;
6 log line(s) of the warning or normal level say plain text: say it through the catalogue, or write it at the debug level'
if [ "$rc" -ne 1 ] || [ "$out" != "$want" ]; then
    printf 'FAIL: rc %s (want 1)\n--- got\n%s\n--- want\n%s\n' "$rc" "$out" "$want"
    exit 1
fi
echo ok
