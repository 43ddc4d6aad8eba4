#!/usr/bin/env python3
"""The installer's standard output and error are written by their writers alone.

What the operator reads comes from the catalogues (Said.h); a string written straight to
standard output or error would put the code's own English on the screen, past every door
the compiler keeps. So no source of the installer's programs and libraries names the
standard streams (std::cout, std::cerr, std::clog, stdout, stderr), calls a function that
writes to one by itself (printf, puts, putchar, vprintf, perror), or writes, duplicates or
opens descriptor 1 or 2 (STDOUT_FILENO and STDERR_FILENO are those numbers once
preprocessed), except the writers below, each for its reason: the said texts' own writer
(common/foundation/StandardStreams.h), the log's console, the pages' terminal, the status
report, the help, and the fixed lines the platform's and the web kit's behaviour gives.

The rule is held of what the compiler reads: each source of the installer's programs and
libraries preprocessed as its own compile command in the build's compile_commands.json
preprocesses it (scripts/compile_runs.py), so that a stream named by a macro, pasted
together or defined by a build's flag is seen at the line that uses it. Literal text
(strings, characters, raw strings) is not code and is left out.

    check_standard_streams.py ROOT BUILD   fails naming each place that writes past the writers
    check_standard_streams.py --planted    the check against trees with each form planted
"""

import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import compile_runs  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_passes  # noqa: E402  the planted trees' build, as its checks write it

# The sources that write the standard streams, and why each may.
WRITERS = {
    "common/foundation/StandardStreams.cpp": "the run's said texts, and the version's and the launcher's lines",
    "common/foundation/Log.cpp": "the log's console, every line the operator reads as the run goes",
    "common/foundation/Terminal.cpp": "a typed character's echo on the terminal",
    "common/foundation/Process.cpp": "a command's own standard streams, given it before it runs",
    "common/foundation/SystemCmd.cpp": "a command's own standard streams, given it before it runs",
    "installer/dialogs/TextDialog.cpp": "the pages' terminal",
    "installer/reports/Reporter.cpp": "the status report, in text or XML",
    "installer/options/CommandSyntax.cpp": "a command's help, the command line's own option names laid out with "
                                           "the catalogue's texts, and the completion table a shell reads",
    "installer/options/LongOptions.cpp": "the option parser's line for a missing value, as the platform's parser "
                                         "says it for the others",
    "installer/webui/kit/ServerLog.cpp": "the web kit's fixed messages",
    "common/packages/Version.cpp": "the version comparison's fixed lines for a version it cannot compare",
    "common/packages/Dependency.cpp": "the digest reader's fixed line, the refused character's code in hexadecimal",
    "common/foundation/Mail.cpp": "the mail command's failure, with the mail it could not send",
    "common/foundation/WebUiTransport.cpp": "the back end's fixed line for a failed socket read",
    "installer/webui/pageserver/keys/TemplateKeys.cpp": "a tool of the build, whose words are the build's",
}

# The folders of the installer's own code. The error report's sender (tools/) is a program
# of its own, started detached with its output and error going nowhere.
OWN_FOLDERS = ("installer", "common")
STREAM = re.compile(r"\b(?:w?cout|w?cerr|w?clog|stdout|stderr)\b")
WRITES_BY_ITSELF = re.compile(r"\b(printf|vprintf|puts|putchar|putchar_unlocked|perror)\s*\(")
# Descriptor 1 or 2 written, duplicated onto or opened as a stream.
DESCRIPTOR = re.compile(r"\b(?:write|writev|pwrite|fdopen|dprintf|vdprintf)\s*\(\s*[12]\s*[,)]"
                        r"|\bdup[23]\s*\([^,()]*,\s*[12]\s*[,)]")
# The words after which a name is called, not declared.
CALLING_WORDS = {"return", "else", "do", "case", "throw", "co_return", "co_await", "co_yield"}
LITERAL = re.compile(r"\"(?:\\.|[^\"\\])*\"|'(?:\\.|[^'\\])*'")
RAW_OPEN = re.compile(r"\bu?8?[LUu]?R\"([^()\\\s]{0,16})\(")


class Code:
    """The code of one run's lines, literal text blanked, a raw string followed over lines."""

    def __init__(self):
        self.raw_end = None

    def __call__(self, text):
        out = ""
        while text:
            if self.raw_end is not None:
                end = text.find(self.raw_end)
                if end < 0:
                    return out
                text = text[end + len(self.raw_end):]
                self.raw_end = None
                out += '""'
                continue
            raw = RAW_OPEN.search(text)
            plain = LITERAL.search(text)
            if raw and (not plain or raw.start() <= plain.start()):
                out += text[:raw.start()]
                self.raw_end = ")" + raw.group(1) + '"'
                text = text[raw.end():]
                continue
            if plain:
                out += text[:plain.start()] + '""'
                text = text[plain.end():]
                continue
            return out + text
        return out


def writes(code):
    """What in a line of code writes a standard stream past its writers."""
    found = [m.group(0) for m in STREAM.finditer(code)]
    for call in WRITES_BY_ITSELF.finditer(code):
        before = code[:call.start()].rstrip()
        if before.endswith((".", "->")):
            continue  # a member of that name
        if before.endswith("::"):
            qualifier = re.search(r"(\w*)\s*::$", before).group(1)
            if qualifier not in ("", "std"):
                continue  # another namespace's function of that name
            before = before[:len(before) - 2 - len(qualifier)].rstrip()
        # After a type's name, a declaration of that name, not a call.
        word = re.search(r"(\w+)$", before)
        if (word and word.group(1) not in CALLING_WORDS) or before.endswith(("*", "&")):
            continue
        found.append(call.group(1))
    found += [m.group(0) for m in DESCRIPTOR.finditer(code)]
    return found


def check(root, build):
    try:
        runs = [run for run in compile_runs.runs(build) if compile_runs.shipped(run)]
    except compile_runs.BuildUnreadable as unreadable:
        return [str(unreadable)]
    root = os.path.realpath(root)
    build = os.path.realpath(build)
    # The installer's own code: its programs' and libraries' sources and headers (the
    # build's generated files and its tools' sources under messages/ are not).
    own = [os.path.join(root, folder) for folder in OWN_FOLDERS]
    keep = lambda path: (any(compile_runs.inside(path, folder) for folder in own)  # noqa: E731
                         and not compile_runs.inside(path, build))
    complaints = []
    for read in compile_runs.preprocessed(runs, keep, whole_lines=True):
        if read.failure:
            complaints.append("%s: its source cannot be preprocessed as it is compiled, so what it writes is "
                              "unchecked: %s" % (read.run.shown(), read.failure))
            continue
        code = Code()
        last = None
        for path, line, text in read.lines:
            if path != last:
                code, last = Code(), path
            relative = os.path.relpath(path, root)
            if relative in WRITERS:
                continue
            for word in writes(code(text)):
                complaints.append("%s:%d: writes a standard stream (%s) past its writers: a said text goes by "
                                  "StandardStreams.h, a report by Reporter" % (relative, line, word))
    return list(dict.fromkeys(complaints))


# Each form planted in a source of the driver: the code, and whether the check refuses it.
PLANTED = [
    ("std::cout", '#include <iostream>\nvoid f() { std::cout << "Installation finished\\n"; }\n', True),
    ("std::cerr", '#include <iostream>\nvoid f() { std::cerr << "Installation failed" << std::endl; }\n', True),
    ("std::clog", '#include <iostream>\nvoid f() { std::clog << "Done"; }\n', True),
    ("printf", '#include <cstdio>\nvoid f() { printf("Done\\n"); }\n', True),
    ("std::printf", '#include <cstdio>\nvoid f() { std::printf("Done\\n"); }\n', True),
    ("::puts", '#include <cstdio>\nvoid f() { ::puts("Done"); }\n', True),
    ("putchar", '#include <cstdio>\nvoid f() { putchar(10); }\n', True),
    ("perror", '#include <cstdio>\nvoid f() { perror("open"); }\n', True),
    ("fprintf to stderr", '#include <cstdio>\nvoid f() { std::fprintf(stderr, "Done\\n"); }\n', True),
    ("fputs to stdout", '#include <cstdio>\nvoid f() { fputs("Done", stdout); }\n', True),
    ("write to STDOUT_FILENO", '#include <unistd.h>\nvoid f() { ::write(STDOUT_FILENO, "Done", 4); }\n', True),
    ("dprintf to descriptor 2", '#include <cstdio>\nvoid f() { dprintf(2, "Done"); }\n', True),
    ("another descriptor duplicated onto standard error",
     '#include <unistd.h>\nvoid f(int fd) { dup2(fd, STDERR_FILENO); }\n', True),
    ("a stream named by a macro", '#include <iostream>\n#define OUT std::cout\nvoid f() { OUT << "Done"; }\n', True),
    ("a stream pasted by a macro", '#include <iostream>\n#define S(a) std::c##a\nvoid f() { S(out) << "Done"; }\n',
     True),
    ("a stream spelt by a build's flag", '#include <iostream>\nvoid f() { OUT << "Done"; }\n', True),
    ("a raw string ending on a later line, then a stream",
     '#include <iostream>\nconst char* t = R"x(a\nb)x"; void f() { std::cout << t; }\n', True),
    # Controls: no standard stream is written.
    ("the word in a string", '#include <sstream>\nvoid f(std::ostream& o) { o << "stdout: " << "printf("; }\n', False),
    ("the word in a raw string over lines",
     '#include <sstream>\nvoid f(std::ostream& o) { o << R"x(std::cout\nprintf()x"; }\n', False),
    ("another namespace's printf", "namespace kit { int printf(int, const char*); }\n"
                                   'void f() { kit::printf(1, "x"); }\n', False),
    ("a member named puts", 'struct S { void puts(const char*); };\nvoid f(S& s) { s.puts("x"); }\n', False),
    ("the terminal asked of", "#include <unistd.h>\nint f() { return isatty(STDOUT_FILENO); }\n", False),
    ("a file written", '#include <cstdio>\nvoid f(FILE* file) { std::fputs("x", file); }\n', False),
]


def planted():
    failures = 0
    for name, text, refuse in PLANTED:
        tree = tempfile.mkdtemp()
        build = tree + "-build"
        try:
            source = os.path.join(tree, "installer", "driver", "Run.cpp")
            os.makedirs(os.path.dirname(source))
            with open(source, "w", encoding="utf-8") as f:
                f.write(text)
            # The same code in a writer's own source passes.
            writer = os.path.join(tree, "installer", "reports", "Reporter.cpp")
            os.makedirs(os.path.dirname(writer))
            with open(writer, "w", encoding="utf-8") as f:
                f.write(text.replace("void f(", "void g("))
            flags = {"installer/driver/Run.cpp": ["-DOUT=std::cout"]} if "flag" in name else {}
            check_passes.write_build(tree, build, flags)
            complaints = check(tree, build)
        finally:
            shutil.rmtree(tree)
            shutil.rmtree(build, ignore_errors=True)
        wrong = any(not c.startswith("installer/driver/Run.cpp:") for c in complaints)
        if wrong or bool(complaints) != refuse:
            print("planted %s: complaints %s, expected %s" % (name, complaints, "some" if refuse else "none"))
            failures += 1
    return failures == 0


def main():
    if sys.argv[1:] == ["--planted"]:
        return 0 if planted() else 1
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    complaints = check(sys.argv[1], sys.argv[2])
    for complaint in complaints:
        print(complaint)
    return 1 if complaints else 0


if __name__ == "__main__":
    sys.exit(main())
