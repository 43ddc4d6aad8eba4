#!/usr/bin/env python3
"""check_readme.py lines SOURCE_DIR | commands SOURCE_DIR | --planted

The README is read by someone in a hurry: it stays within 160 lines, and every
command it or the operator's reference (docs/operator.md) shows runs as printed.
A command shown is a line of a code block, or a code span of two words or more
that starts as a command typed in the clone does (make, sh, scripts/...); a span
of one word names a file or a tool. Each must be of a form some test reads from
the document itself and runs:

  make run ARGS="..."   every one, by MakeRunExamples (test_command_line_flow.cpp)
  make run, make test   their plans, by MakeRun.BuildsTheInstallerAloneAndSetsUpOnce
  make web              the README's, by MakeWeb.OpensTheSampleWizardAndCtrlCEndsIt
  scripts/run-sample build ...
                        the README's console wizard, by
                        ConsoleWizard.TheReadmesCommandOpensTheWizardOnTheSample
  sh scripts/install-deps && make TARGET
                        here: as printed, in the sandbox (where a package it
                        installs vanishes), with make giving its plan for a
                        build folder of its own instead of building

A command of another form fails the check, naming its document and line, so a
command added to the documents comes with the test that runs it. The installer's own
commands (`installer list`) are named, not typed in the clone: the `make run` examples
show them as they run.

--planted runs the check over planted documents: a README one line too long, a
command no test runs, a `make web` only the reference shows, a set-up command whose
target make does not know; and a clean pair, which passes.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

MAX_README_LINES = 160
DOCUMENTS = ("README.md", "docs/operator.md")

# A code span that is typed in the clone: the words it starts with.
TYPED = re.compile(r"^(make|sh|scripts/\S+|\./\S+)\b")
SET_UP = re.compile(r"^sh scripts/install-deps && make (\w[\w-]*)$")


def commands(text):
    """(line number, command) of every command the document shows."""
    found = []
    prose = []
    fence = False
    for number, line in enumerate(text.split("\n"), 1):
        if line.lstrip().startswith("```"):
            fence = not fence
            prose.append("")
            continue
        if fence or (line.startswith("    ") and line.strip()):
            # A comment after the command is the document's, not the shell's.
            command = re.sub(r"\s+#.*$", "", line.strip())
            if command:
                found.append((number, command))
            prose.append("")
            continue
        prose.append(line)
    # Code spans in the prose, a span broken over two lines read as one.
    prose = "\n".join(prose)
    for span in re.finditer(r"`([^`\n]+(?:\n[^`\n]+)?)`", prose):
        words = " ".join(span.group(1).split())
        if len(words.split()) >= 2 and TYPED.match(words):
            found.append((prose.count("\n", 0, span.start()) + 1, words))
    return sorted(found)


def form(document, command):
    """The form of a command some test runs as printed, or None."""
    if re.fullmatch(r'make run ARGS="[^"]*"', command):
        return "make run ARGS"
    if command in ("make run", "make test"):
        return "plan"
    if command == "make web" and document == "README.md":
        return "make web"
    if document == "README.md" and re.fullmatch(r"scripts/run-sample build [^`]*", command):
        return "console"
    if SET_UP.match(command):
        return "set-up"
    return None


def run_set_up(source, command):
    """Runs a set-up command as printed, in the sandbox, make giving its plan; a
    failure's words, or None."""
    scratch = tempfile.mkdtemp(prefix="check-readme.")
    try:
        bin_dir = os.path.join(scratch, "bin")
        os.mkdir(bin_dir)
        real_make = shutil.which("make")
        with open(os.path.join(bin_dir, "make"), "w") as stand_in:
            stand_in.write('#!/bin/sh\nexec "%s" -n "$@" BUILD="%s/build"\n' % (real_make, scratch))
        os.chmod(os.path.join(bin_dir, "make"), 0o755)
        sandbox = os.path.join(source, "scripts", "sandbox")
        result = subprocess.run(
            [sandbox, "sh", "-c", 'cd "$1" && PATH="$2:$PATH" && eval "$3"', "set-up", source, bin_dir, command],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if result.returncode != 0:
            return "exit status %d:\n%s" % (result.returncode, result.stdout)
        return None
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def length_faults(source):
    """The README's length, if it is too long."""
    with open(os.path.join(source, "README.md")) as f:
        readme = f.read()
    lines = readme.count("\n") + (0 if readme.endswith("\n") else 1)
    if lines > MAX_README_LINES:
        return ["README.md: %d lines, more than %d" % (lines, MAX_README_LINES)]
    return []


def command_faults(source, run_commands=True):
    """The commands of the documents under source that no test runs as printed, or
    that do not run, one line each."""
    faults = []
    for document in DOCUMENTS:
        path = os.path.join(source, document)
        if not os.path.exists(path):
            continue
        with open(path) as f:
            text = f.read()
        for number, command in commands(text):
            kind = form(document, command)
            if kind is None:
                faults.append("%s:%d: no test runs `%s` as printed" % (document, number, command))
            elif kind == "set-up" and run_commands:
                failure = run_set_up(source, command)
                if failure:
                    faults.append("%s:%d: `%s` does not run as printed: %s" % (document, number, command, failure))
    return faults


def planted():
    """The check over planted documents: each planted fault refused, the clean pair
    passed. The number of cases that went wrong."""
    source = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    clean_readme = ("# Title\n\nRun:\n\n    sh scripts/install-deps && make run     # the sample\n\n"
                    "Then `make run ARGS=\"list\"`, and `make web`:\n\n    make web\n\n"
                    "The console wizard: `scripts/run-sample build --all-versions`; `scripts/sandbox` alone.\n")
    clean_reference = "# Reference\n\n- Informational:\n\n      make run ARGS=\"version\"\n"
    cases = [
        ("a clean README and reference", clean_readme, clean_reference, None),
        ("a README one line too long", clean_readme + "\n" * (MAX_README_LINES - clean_readme.count("\n") + 1),
         clean_reference, "more than %d" % MAX_README_LINES),
        ("a README of exactly the most lines", clean_readme + "\n" * (MAX_README_LINES - clean_readme.count("\n")),
         clean_reference, None),
        ("a code line no test runs", clean_readme + "\n    make bench\n", clean_reference, "README.md:13: no test runs `make bench`"),
        ("a code span no test runs", clean_readme + "\nSee `sh scripts/make-web-images out`.\n", clean_reference,
         "no test runs `sh scripts/make-web-images out`"),
        ("a fenced command no test runs", clean_readme, clean_reference + "\n```\nscripts/sandbox apt-get update\n```\n",
         "docs/operator.md:8: no test runs `scripts/sandbox apt-get update`"),
        ("`make web` shown only in the reference", clean_readme, clean_reference + "\n    make web\n",
         "docs/operator.md:7: no test runs `make web`"),
        ("the console's command only in the reference", clean_readme,
         clean_reference + "\nRun `scripts/run-sample build --all-versions`.\n", "no test runs `scripts/run-sample"),
        ("a set-up command whose target make lacks", clean_readme + "\n    sh scripts/install-deps && make no-such-target\n",
         clean_reference, "`sh scripts/install-deps && make no-such-target` does not run as printed"),
    ]
    # Running a set-up command costs a sandbox: only the cases about them run them.
    runs = ("a clean README and reference", "a set-up command whose target make lacks")
    wrong = 0
    for name, readme, reference, expected in cases:
        tree = tempfile.mkdtemp(prefix="check-readme-planted.")
        try:
            # The planted documents beside the clone's own scripts and Makefile, which
            # the set-up commands run.
            for name_in_clone in ("Makefile", "scripts"):
                os.symlink(os.path.join(source, name_in_clone), os.path.join(tree, name_in_clone))
            os.mkdir(os.path.join(tree, "docs"))
            with open(os.path.join(tree, "README.md"), "w") as f:
                f.write(readme)
            with open(os.path.join(tree, "docs", "operator.md"), "w") as f:
                f.write(reference)
            faults = length_faults(tree) + command_faults(tree, name in runs)
        finally:
            shutil.rmtree(tree, ignore_errors=True)
        if expected is None and faults:
            print("%s: refused:\n  %s" % (name, "\n  ".join(faults)))
            wrong += 1
        elif expected is not None and not any(expected in fault for fault in faults):
            print("%s: not refused with '%s'; faults: %s" % (name, expected, faults))
            wrong += 1
        else:
            print("%s: %s" % (name, "refused" if expected else "passed"))
    return wrong


def main():
    if sys.argv[1:2] == ["--planted"]:
        return 1 if planted() else 0
    if len(sys.argv) != 3 or sys.argv[1] not in ("lines", "commands"):
        print(__doc__)
        return 2
    faults = length_faults(sys.argv[2]) if sys.argv[1] == "lines" else command_faults(sys.argv[2])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
