"""The build's compiler runs as its compile_commands.json gives them, and what each reads.

A check that reads the text of the tree sees what was written; the compiler sees what
the preprocessor makes of it: a name pasted together by a macro, a definition a build
flag adds, a line spliced onto the next. The checks that hold a rule the compiler alone
could break read the runs themselves:

- `runs(build)`: each run with its folder, its words, the source it compiles, its object
  and the folder of the tree whose CMakeLists.txt made its target;
- `definitions(run)`: the macros its words define (`-D` and `-U` in their order, a
  response file `@file` opened as the compiler opens it);
- `preprocessed(runs, keep)`: each run's source as the compiler reads it (its own
  preprocessor, with its own words, `-E -dD`, so that a definition stands where it is
  made), as the lines of each file that `keep` takes, each with its file and line.
"""

import json
import os
import re
import shlex
import subprocess
from concurrent.futures import ThreadPoolExecutor

OBJECT_TARGET = re.compile(r"^(?:(.*)/)?CMakeFiles/([^/]+)\.dir/")
# The words of a compile that make its object rather than read its source: a run of the
# preprocessor drops them (and their argument, for those that take one).
MAKING = {"-c": 0, "-o": 1, "-MD": 0, "-MMD": 0, "-MF": 1, "-MT": 1, "-MQ": 1}
# A line marker of the preprocessor's output: `# LINE "FILE" FLAGS`.
MARKER = re.compile(rb'^# (\d+) "((?:[^"\\\n]|\\.)*)"[^\n]*\n', re.M)


class BuildUnreadable(Exception):
    """The build tree gives no compile commands to read."""


class Run:
    """One compiler run of the build."""

    def __init__(self, directory, words, source, obj, build):
        self.directory = directory
        self.words = words
        self.source = source
        self.obj = obj
        made = OBJECT_TARGET.match(os.path.relpath(obj, build)) if obj else None
        # The folder of the tree whose CMakeLists.txt defines the target ('' at the top).
        self.folder = (made.group(1) or "") if made else None
        self.target = made.group(2) if made else None

    def shown(self):
        return "%s (%s)" % (self.target, self.folder) if self.target else self.source


def absolute(path, directory):
    return os.path.normpath(os.path.join(directory, path))


def expanded(words, directory):
    """The words with each response file (`@file`) replaced by the words it holds."""
    out = []
    for word in words:
        if word.startswith("@") and os.path.isfile(absolute(word[1:], directory)):
            with open(absolute(word[1:], directory), encoding="utf-8") as f:
                out.extend(expanded(shlex.split(f.read()), directory))
        else:
            out.append(word)
    return out


def runs(build):
    """The compiler runs of the build, in the order compile_commands.json lists them."""
    path = os.path.join(build, "compile_commands.json")
    if not os.path.isfile(path):
        raise BuildUnreadable("%s: no compile_commands.json, so what the compiler reads cannot be read "
                              "(configure it with CMAKE_EXPORT_COMPILE_COMMANDS=ON)" % build)
    with open(path, encoding="utf-8") as f:
        entries = json.load(f)
    build = os.path.realpath(build)
    found = []
    for entry in entries:
        directory = entry["directory"]
        words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
        words = [words[0]] + expanded(words[1:], directory)
        obj = None
        for i, word in enumerate(words):
            if word == "-o" and i + 1 < len(words):
                obj = absolute(words[i + 1], directory)
            elif word.startswith("-o") and len(word) > 2:
                obj = absolute(word[2:], directory)
        if "output" in entry:
            obj = absolute(entry["output"], directory)
        obj = os.path.realpath(obj) if obj else None
        found.append(Run(directory, words, os.path.realpath(absolute(entry["file"], directory)), obj, build))
    return found


def definitions(run):
    """The macros the run's words define, as the compiler takes them: {name: value}."""
    defined = {}
    words = run.words
    i = 1
    while i < len(words):
        word = words[i]
        flag = word[:2]
        if flag in ("-D", "-U"):
            text = word[2:]
            if not text and i + 1 < len(words):
                i += 1
                text = words[i]
            name, _, value = text.partition("=")
            name = name.split("(")[0].strip()
            if flag == "-D":
                defined[name] = value if "=" in text else "1"
            else:
                defined.pop(name, None)
        i += 1
    return defined


def preprocessor_words(run):
    """The run's words for its preprocessor alone: its flags and source, nothing made."""
    words = [run.words[0]]
    i = 1
    while i < len(run.words):
        word = run.words[i]
        if word in MAKING:
            i += 1 + MAKING[word]
            continue
        if word.startswith(("-MF", "-MT", "-MQ", "-o")) and word not in ("-o",):
            i += 1
            continue
        words.append(word)
        i += 1
    return words + ["-E", "-dD"]


def stretches(output, directory, keep, wanted=None):
    """The preprocessor's output as (file, line, text) for each line of a file kept (that
    `wanted`, a pattern of bytes, finds at its start, if given)."""
    resolved = {}
    lines = []
    markers = list(MARKER.finditer(output))
    for at, marker in enumerate(markers):
        name = marker.group(2).decode("utf-8", "replace").replace('\\"', '"').replace("\\\\", "\\")
        if name not in resolved:
            resolved[name] = os.path.realpath(absolute(name, directory)) if not name.startswith("<") else name
        path = resolved[name]
        if not keep(path):
            continue
        start = marker.end()
        end = markers[at + 1].start() if at + 1 < len(markers) else len(output)
        first = int(marker.group(1))
        if wanted is not None:
            for found in wanted.finditer(output, start, end):
                line_end = output.find(b"\n", found.start(), end)
                text = output[found.start():end if line_end < 0 else line_end]
                lines.append((path, first + output.count(b"\n", start, found.start()),
                              text.decode("utf-8", "replace")))
            continue
        for offset, line in enumerate(output[start:end].decode("utf-8", "replace").split("\n")):
            if line.strip():
                lines.append((path, first + offset, line))
    return lines


class Read:
    """What one run read: its lines of the files kept, or why it could not be read."""

    def __init__(self, run, lines, failure):
        self.run, self.lines, self.failure = run, lines, failure


# Two processors, as the checks' CTest tests declare (PROCESSORS).
JOBS = 2


def preprocessed(chosen, keep, wanted=None, jobs=JOBS, directives_only=False, whole_lines=False):
    """Each run of `chosen` as its preprocessor reads it (a Read each, in their order).
    `directives_only`: its directives alone carried out (includes, conditions and
    definitions, no macro expanded), which is all a question of what it defines asks,
    in half the time. `whole_lines`: a macro of a system header expanded on the line
    that uses it, as GCC otherwise marks its tokens as the header's and splits the line
    (STDOUT_FILENO would stand apart from the `write(` it is written in)."""

    def read(run):
        words = (preprocessor_words(run) + (["-fdirectives-only"] if directives_only else []) +
                 (["-ftrack-macro-expansion=0"] if whole_lines else []))
        done = subprocess.run(words, cwd=run.directory, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if done.returncode != 0:
            said = done.stderr.decode("utf-8", "replace").strip().splitlines()
            return Read(run, [], said[0] if said else "exit status %d" % done.returncode)
        return Read(run, stretches(done.stdout, run.directory, keep, wanted), None)

    with ThreadPoolExecutor(max_workers=jobs) as pool:
        return list(pool.map(read, chosen))


def inside(path, folder):
    folder = os.path.realpath(folder)
    return path == folder or path.startswith(folder + os.sep)


# The folders whose targets are not the installer's (its tests, fuzz targets and
# benchmarks): what they compile reaches no program the operator runs.
NOT_SHIPPED = ("tests", "fuzz", "bench")


def shipped(run):
    """Whether the run compiles for the installer's own programs and libraries."""
    return run.folder is None or run.folder.split("/")[0] not in NOT_SHIPPED


def definition_complaints(root, build, name, allowed):
    """Where a run of a folder not in `allowed` defines the macro `name`: by its compile
    command (-D, whatever CMake spelt it from), or, in a run of the installer's own
    programs and libraries, in any file it reads (-dD: a #define however its line is
    spliced, a header a flag includes)."""
    try:
        every = runs(build)
    except BuildUnreadable as unreadable:
        return [str(unreadable)]
    root = os.path.realpath(root)
    outside = [run for run in every if run.folder is None or run.folder.split("/")[0] not in allowed]
    complaints = []
    for run in outside:
        if name in definitions(run):
            complaints.append("%s: its compile command defines %s" % (run.shown(), name))
    wanted = re.compile(rb"^#define " + re.escape(name.encode()) + rb"\b", re.M)
    # What the command line defines is said above; every file the run reads is looked at.
    keep = lambda path: path not in ("<command-line>", "<built-in>")  # noqa: E731
    for read in preprocessed([run for run in outside if shipped(run)], keep, wanted, directives_only=True):
        if read.failure:
            complaints.append("%s: its source cannot be preprocessed as it is compiled, so what it reads is "
                              "unchecked: %s" % (read.run.shown(), read.failure))
        for path, line, _ in read.lines:
            shown = os.path.relpath(path, root) if inside(path, root) else path
            complaint = "%s:%d: defines %s, as %s reads it" % (shown, line, name, read.run.shown())
            complaints.append(complaint)
    return list(dict.fromkeys(complaints))


def main(arguments):
    if len(arguments) < 6 or arguments[0] != "defines" or arguments[4] != "--except":
        print("usage: compile_runs.py defines NAME ROOT BUILD --except FOLDER...")
        return 2
    complaints = definition_complaints(arguments[2], arguments[3], arguments[1], tuple(arguments[5:]))
    for complaint in complaints:
        print(complaint)
    return 1 if complaints else 0


if __name__ == "__main__":
    import sys

    sys.exit(main(sys.argv[1:]))
