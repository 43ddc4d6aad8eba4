#!/usr/bin/env python3
"""Runs the layering check for each case of check_layering_cases.sh in this one
process, as its command line would: a case's arguments come in one a line, ended by
an empty line; its answer goes out as the check's output (standard output and error),
then a line of the record separator (\\x1e) followed by its exit code. Starting the
interpreter costs more than most cases, so the cases pay for it once.

usage: judge_checker.py CHECKER"""

import contextlib
import importlib.machinery
import importlib.util
import io
import sys
import traceback


def load(path):
    loader = importlib.machinery.SourceFileLoader("check_layering", path)
    spec = importlib.util.spec_from_loader("check_layering", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


def main():
    checker = sys.argv[1]
    check = load(checker)
    args = []
    while True:
        line = sys.stdin.readline()
        if not line:
            return 0
        line = line.rstrip("\n")
        if line:
            args.append(line)
            continue
        out = io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(out):
            sys.argv = [checker] + args
            try:
                rc = check.main()
            except SystemExit as stop:
                rc = stop.code if isinstance(stop.code, int) else 1
            except Exception:
                traceback.print_exc()
                rc = 1
        args = []
        text = out.getvalue()
        sys.stdout.write(text if not text or text.endswith("\n") else text + "\n")
        sys.stdout.write("\x1e%d\n" % rc)
        sys.stdout.flush()


if __name__ == "__main__":
    sys.exit(main())
