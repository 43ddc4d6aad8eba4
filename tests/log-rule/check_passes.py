#!/usr/bin/env python3
"""The doors' grants to their makers hold only where each pass is its maker's alone.

The doors' types that grant their makers by a pass (SaidSources.h: the names', the
vendor's words', the operator's settings' values and the packages report's listing;
Messages.h: the lookup of a text by the name a page template gives it; Reporter.h: a
listing's answer on the status report)
name each pass beside the one source that defines it:

    friend struct PackageNamesPass;  // common/packages/Package.cpp

The message store cannot include the classes above it, so the compiler takes any
definition of that name for the pass: a second one, in another source or in its own,
would make the door's type from anything. This check holds, over the whole tree, that
each granted pass is defined once, in the source its grant names, and that no other
file names it at all (a macro, a pasted token or a build's flag is a way to define it
the compiler would not report); and that such a type grants nothing else by name.

With the build tree named, the same is held of what the compiler reads: each source of
the installer's programs and libraries preprocessed as its own compile command in the
build's compile_commands.json preprocesses it (scripts/compile_runs.py), so that a pass
spelt by a macro from words that are no pass alone (`W(OmGroupNames, Pass)`, pasted by
`a##b`), a grant a macro adds to a door's type, or the source of a pass compiled twice
is seen where the compiler sees it.

    check_passes.py ROOT [--build BUILD]   fails naming each place under ROOT that breaks it
    check_passes.py --planted              the check against trees with each form planted
"""

import json
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import compile_runs  # noqa: E402

GRANTS_FILE = os.path.join("common", "messagestore", "SaidSources.h")
GRANTS_FILES = (GRANTS_FILE, os.path.join("common", "messagestore", "Messages.h"),
                os.path.join("installer", "reports", "Reporter.h"))
GRANT = re.compile(r"^[ \t]*friend[ \t]+struct[ \t]+(\w+Pass)[ \t]*;[ \t]*(?://[ \t]*(\S+))?", re.M)
# Every word that reads as a pass, so that one pasted together or spelt by a macro is seen.
PASS_WORD = re.compile(r"\w*(?:NamesPass|VendorPass|ValuePass|ListingPass|ReportPass|TemplateTextPass|OutputPass)\w*")
CLASS = re.compile(r"^class[ \t]+(\w+)[ \t]*\{(.*?)^\};", re.M | re.S)
FRIEND_TYPE = re.compile(r"^[ \t]*friend[ \t]+(?:class|struct)[ \t]+(\w+)[ \t]*;", re.M)
# The door types whose makers are granted by passes alone.
PASS_GRANTED = {"ShownNames", "VendorText", "SettingValue", "PackageListing", "Messages", "ReportListing"}
# The tests' seams are granted by name under their own macro, and checked by check_test_seams.sh.
TEST_SEAMS = {"SaidForTesting", "MessagesForTesting"}
SKIPPED_DIRS = {".git", "node_modules"}
SKIPPED_SUFFIXES = (".md",)
THIS_CHECK = os.path.join("tests", "log-rule", "check_passes.py")


def definitions(text, name):
    return re.findall(r"\b(?:struct|class)\s+%s\s*(?:final\s*)?\{" % re.escape(name), text)


def tree_files(root):
    for here, dirs, files in os.walk(root):
        # A build tree holds copies and generated files, not sources.
        dirs[:] = [d for d in dirs if d not in SKIPPED_DIRS and not os.path.exists(os.path.join(here, d, "CMakeCache.txt"))]
        for name in files:
            path = os.path.join(here, name)
            relative = os.path.relpath(path, root)
            if relative == THIS_CHECK or name.endswith(SKIPPED_SUFFIXES):
                continue
            try:
                with open(path, encoding="utf-8") as f:
                    yield relative, f.read()
            except (UnicodeDecodeError, OSError):
                continue


def naming(relative, line, word, grants, granted_in):
    """The complaint of a file naming a word that reads as a pass, unless it is the pass's
    grant or its source."""
    if word in grants and relative in (granted_in[word], grants[word]):
        return []
    if word in grants:
        return ["%s:%d: names %s, the pass of %s alone" % (relative, line, word, grants[word])]
    return ["%s:%d: names %s, which no door grants" % (relative, line, word)]


def check(root, build=None):
    complaints = []
    grants = {}
    granted_in = {}
    # Every type each grants file names a friend, as its text names it.
    friends_written = {}
    for grants_file in GRANTS_FILES:
        try:
            with open(os.path.join(root, grants_file), encoding="utf-8") as f:
                grants_text = f.read()
        except FileNotFoundError:
            if grants_file == GRANTS_FILE:
                return ["%s: cannot be read" % grants_file]
            continue
        except OSError:
            return ["%s: cannot be read" % grants_file]

        friends_written[grants_file] = set(FRIEND_TYPE.findall(grants_text))
        for match in GRANT.finditer(grants_text):
            name, home = match.group(1), match.group(2)
            line = grants_text.count("\n", 0, match.start()) + 1
            if not home:
                complaints.append("%s:%d: %s is granted without the source that defines it" % (grants_file, line, name))
                continue
            if name in grants:
                complaints.append("%s:%d: %s is granted a second time" % (grants_file, line, name))
                continue
            grants[name] = os.path.normpath(home)
            granted_in[name] = grants_file

        # A type that grants its makers by passes grants no class by its name alone (a
        # class nested in it may name the type that holds it).
        for match in CLASS.finditer(grants_text):
            body = match.group(2)
            if match.group(1) not in PASS_GRANTED:
                continue
            for friend in FRIEND_TYPE.finditer(body):
                if friend.group(1).endswith("Pass") or friend.group(1) in TEST_SEAMS or friend.group(1) == match.group(1):
                    continue
                line = grants_text.count("\n", 0, match.start(2) + friend.start()) + 1
                complaints.append("%s:%d: %s grants the class %s by its name, which any class of that name would share"
                                  % (grants_file, line, match.group(1), friend.group(1)))

    defined = {name: [] for name in grants}
    for relative, text in tree_files(root):
        for match in PASS_WORD.finditer(text):
            complaints += naming(relative, text.count("\n", 0, match.start()) + 1, match.group(0), grants, granted_in)
        for name, home in grants.items():
            if relative == home:
                defined[name] = definitions(text, name)

    for name, home in sorted(grants.items()):
        count = len(defined[name])
        if count != 1:
            complaints.append("%s: defines %s %d times, where its grant expects it once" % (home, name, count))
    if build:
        complaints += [c for c in compiled_complaints(root, build, grants, granted_in, friends_written)
                       if c not in complaints]
    return complaints


def compiled_complaints(root, build, grants, granted_in, friends_written):
    """The passes as the compiler reads them, in each run of the installer's programs and
    libraries: no line of any file but a pass's grant and its source names it, a grants
    file grants no type its text does not, and a pass's source is compiled once."""
    try:
        runs = [run for run in compile_runs.runs(build) if compile_runs.shipped(run)]
    except compile_runs.BuildUnreadable as unreadable:
        return [str(unreadable)]
    root = os.path.realpath(root)
    complaints = []
    homes = set(grants.values())
    compiled_in = {home: [] for home in homes}
    for read in compile_runs.preprocessed(runs, lambda path: compile_runs.inside(path, root)):
        if read.failure:
            complaints.append("%s: its source cannot be preprocessed as it is compiled, so what it reads is "
                              "unchecked: %s" % (read.run.shown(), read.failure))
            continue
        seen = set()
        for path, line, text in read.lines:
            relative = os.path.relpath(path, root)
            if relative in compiled_in and relative not in seen:
                seen.add(relative)
                compiled_in[relative].append(read.run.shown())
            for match in PASS_WORD.finditer(text):
                complaints += naming(relative, line, match.group(0), grants, granted_in)
            if relative in friends_written:
                for friend in re.findall(r"\bfriend\s+(?:class|struct)\s+(\w+)\s*;", text):
                    if friend not in friends_written[relative]:
                        complaints.append("%s:%d: grants %s as the compiler reads it, which its text names nowhere"
                                          % (relative, line, friend))
    for home in sorted(homes):
        if len(compiled_in[home]) > 1:
            complaints.append("%s: compiled by %d runs (%s), where the pass it defines is to be compiled once"
                              % (home, len(compiled_in[home]), ", ".join(sorted(compiled_in[home]))))
    return list(dict.fromkeys(complaints))


GRANTS = """class ShownNames {
private:
    explicit ShownNames(std::string names);
    friend struct PackageNamesPass;  // common/packages/Package.cpp
%s};
"""
PASS = "struct PackageNamesPass {\n    static ShownNames of(std::string n) { return ShownNames(n); }\n};\n"
MESSAGES = os.path.join("common", "messagestore", "Messages.h")
# The store's grant of its lookup by name, its nested table naming the store that holds it.
RENDERER = [
    (MESSAGES, "class Messages {\n    class Rep {\n        friend class Messages;\n    };\n"
               "    friend struct PageTemplateTextPass;  // installer/webui/pageserver/Templates.cpp\n};\n"),
    ("installer/webui/pageserver/Templates.cpp", "struct PageTemplateTextPass {\n    static int of();\n};\n"),
]
# The settings' values and the packages report's listing, each granted to its maker's pass.
VALUE_PASS = "struct DownloadSettingsValuePass {\n    static SettingValue of(std::string v);\n};\n"
SETTINGS = [
    (GRANTS_FILE, "class SettingValue {\n    friend struct DownloadSettingsValuePass;  // installer/dialogs/DlgAdvSettings.cpp\n};\n"),
    ("installer/dialogs/DlgAdvSettings.cpp", VALUE_PASS),
]
# The command output's maker besides the command runner: the login's PAM conversation.
OUTPUT_PASS = "struct PamConversationOutputPass {\n    static CommandOutput of(const char* m);\n};\n"
OUTPUT = [
    (GRANTS_FILE, "class CommandOutput {\n    friend struct PamConversationOutputPass;  "
                  "// installer/webui/login/PasswordCheck.cpp\n};\n"),
    ("installer/webui/login/PasswordCheck.cpp", OUTPUT_PASS),
]
LISTING_PASS = "struct PackagesReporterListingPass {\n    static PackageListing of(std::string t);\n};\n"
LISTING = [
    (GRANTS_FILE,
     "class PackageListing {\n    friend struct PackagesReporterListingPass;  // installer/reports/PackagesReporter.cpp\n};\n"),
    ("installer/reports/PackagesReporter.cpp", LISTING_PASS),
]
REPORT_PASS = "struct SourcesReporterReportPass {\n    static ReportListing of(std::string t);\n};\n"
REPORT = [
    ("installer/reports/Reporter.h",
     "class ReportListing {\n    friend struct SourcesReporterReportPass;  // installer/reports/SourcesReporter.cpp\n};\n"),
    ("installer/reports/SourcesReporter.cpp", REPORT_PASS),
]


def planted():
    # name, extra grant lines, files written (path, text), whether the check must refuse it
    forms = [
        ("the pass in its own source", "", [], False),
        ("the pass named in the docs", "", [("ARCHITECTURE.md", "`PackageNamesPass`\n")], False),
        ("a second definition in another source", "",
         [("installer/driver/Run.cpp", PASS)], True),
        ("a second definition in its own source", "",
         [("common/packages/Package.cpp", PASS)], True),
        ("a definition broken over lines elsewhere", "",
         [("installer/driver/Run.cpp", "struct\nPackageNamesPass\n{\n};\n")], True),
        ("a pass spelt by a macro", "",
         [("installer/driver/Run.cpp", "#define MAKER PackageNamesPass\nstruct MAKER {};\n")], True),
        ("a pass pasted together", "",
         [("installer/driver/Run.cpp", "#define PASTE(a) a##NamesPass\nstruct PASTE(Package) {};\n")], True),
        ("a pass defined by a build's flag", "",
         [("installer/driver/CMakeLists.txt", "target_compile_definitions(driver PRIVATE MAKER=PackageNamesPass)\n")],
         True),
        ("a grant without its source", "    friend struct RunNamesPass;\n", [], True),
        ("a grant whose source defines it nowhere", "    friend struct RunNamesPass;  // installer/driver/Run.cpp\n",
         [("installer/driver/Run.cpp", "int run();\n")], True),
        ("a class granted by its name", "    friend class Package;\n", [], True),
        ("the renderer's pass in its own source", "", RENDERER, False),
        ("the renderer's pass defined in another source", "",
         RENDERER + [("installer/driver/Run.cpp", "struct PageTemplateTextPass {};\n")], True),
        ("the renderer's pass granted a second time", "    friend struct PageTemplateTextPass;  // installer/driver/Run.cpp\n",
         RENDERER, True),
        ("the store granting a class by its name", "",
         RENDERER + [(MESSAGES, "class Messages {\n    friend class PageTemplateText;\n};\n")], True),
        ("the settings' values' pass in its own source", "", SETTINGS, False),
        ("the settings' values' pass defined in another source", "",
         SETTINGS + [("installer/driver/Run.cpp", VALUE_PASS)], True),
        ("the settings' values granting a class by its name", "",
         SETTINGS + [(GRANTS_FILE, "class SettingValue {\n    friend class DownloadSettings;\n};\n")], True),
        ("the report's listing's pass in its own source", "", LISTING, False),
        ("the report's listing's pass defined in another source", "",
         LISTING + [("installer/dialogs/TextDlgPackages.cpp", LISTING_PASS)], True),
        ("the command output's pass in its own source", "", OUTPUT, False),
        ("the command output's pass defined in another source", "",
         OUTPUT + [("installer/webui/login/Login.cpp", OUTPUT_PASS)], True),
        ("the command output's pass pasted together", "",
         OUTPUT + [("installer/driver/Run.cpp", "#define PASTE(a) a##OutputPass\nstruct PASTE(PamConversation) {};\n")],
         True),
        ("a listing's answer's pass in its own source", "", REPORT, False),
        ("a listing's answer's pass defined in another listing's source", "",
         REPORT + [("installer/reports/CatalogueReporters.cpp", REPORT_PASS)], True),
        ("a listing's answer's pass spelt by a macro", "",
         REPORT + [("installer/reports/Planted.cpp", "#define MAKER SourcesReporterReportPass\nstruct MAKER {};\n")],
         True),
        ("a listing's answer granting a class by its name", "",
         REPORT + [("installer/reports/Reporter.h", "class ReportListing {\n    friend class PlantedReporter;\n};\n")],
         True),
        ("the report's listing granting a class by its name", "",
         LISTING + [(GRANTS_FILE, "class PackageListing {\n    friend class PackagesReporter;\n};\n")], True),
    ]
    failures = 0
    for name, grant, files, refuse in forms:
        failures += try_planted(name, grant, files, refuse)
    # Read as the compiler reads it, each form with the build of its tree: name, extra
    # grant lines, files written, the words each source is compiled with beyond the
    # tree's include folder, and the complaint the check must make (None: none).
    compiled_forms = [
        ("the pass in its own source, compiled", "", [], {}, None),
        ("a name pasted that is no pass", "",
         [("installer/driver/Run.cpp", "#define W(a, b) a##b\nstruct W(Run, Names) {};\n")], {}, None),
        ("a maker's pass pasted from words that are no pass alone", OM_GROUP_GRANT,
         OM_GROUP + [("installer/driver/Run.cpp", "#define W(a, b) a##b\n" + OM_GROUP_PASS % "W(OmGroupNames, Pass)")],
         {}, "installer/driver/Run.cpp:2: names OmGroupNamesPass, the pass of installer/components/OmGroup.cpp alone"),
        ("a pass pasted by a macro of a header", "",
         [("installer/driver/Glue.h", "#define GLUE(a, b) a##b\n"),
          ("installer/driver/Run.cpp", '#include "installer/driver/Glue.h"\nstruct GLUE(PackageNames, Pass) {};\n')],
         {}, "installer/driver/Run.cpp:2: names PackageNamesPass, the pass of common/packages/Package.cpp alone"),
        ("a pass spelt by a flag of the compile command alone", "",
         [("installer/driver/Run.cpp", "struct MAKER {};\n")], {"installer/driver/Run.cpp": ["-DMAKER=PackageNamesPass"]},
         "installer/driver/Run.cpp:1: names PackageNamesPass, the pass of common/packages/Package.cpp alone"),
        ("a class granted by its name through a macro", "#define BY_NAME(a, b) friend class a##b;\n    BY_NAME(Pack, age)\n",
         [], {}, "common/messagestore/SaidSources.h:6: grants Package as the compiler reads it, which its text names "
                 "nowhere"),
        ("the pass's source compiled again inside another", "",
         [("installer/driver/Run.cpp", '#include "common/packages/Package.cpp"\n')], {},
         "common/packages/Package.cpp: compiled by 2 runs (driver (installer/driver), packages (common/packages)), "
         "where the pass it defines is to be compiled once"),
    ]
    for name, grant, files, flags, complaint in compiled_forms:
        failures += try_planted(name, grant, files, complaint, flags)
    return failures == 0


# The components' group's pass, as its grant and its source stand in the tree.
OM_GROUP_GRANT = "    friend struct OmGroupNamesPass;  // installer/components/OmGroup.cpp\n"
OM_GROUP_PASS = "struct %s {\n    static ShownNames of(std::string n) { return ShownNames(n); }\n};\n"
OM_GROUP = [("installer/components/OmGroup.cpp", OM_GROUP_PASS % "OmGroupNamesPass")]


def write_build(tree, build, flags):
    """A build of the planted tree as the check reads it: every source of it in
    compile_commands.json, compiled in the library of its folder."""
    entries = []
    for here, _, names in os.walk(tree):
        for name in sorted(names):
            if not name.endswith(".cpp"):
                continue
            relative = os.path.relpath(os.path.join(here, name), tree)
            folder = os.path.dirname(relative)
            obj = "%s/CMakeFiles/%s.dir/%s.o" % (folder, os.path.basename(folder), name)
            words = ["c++", "-I" + tree] + flags.get(relative, []) + ["-o", obj, "-c", os.path.join(tree, relative)]
            entries.append({"directory": build, "command": " ".join(words), "file": os.path.join(tree, relative)})
    os.makedirs(build, exist_ok=True)
    with open(os.path.join(build, "compile_commands.json"), "w", encoding="utf-8") as f:
        json.dump(entries, f)


def try_planted(name, grant, files, refuse, flags=None):
    """1 when the check over the tree planted so does not judge it as `refuse` says (a
    bool, or the complaint it must make; with `flags`, it reads the tree's build)."""
    tree = tempfile.mkdtemp()
    build = tree + "-build"
    try:
        # The pass's own source includes the grants, as the maker's source does.
        base = [(GRANTS_FILE, GRANTS % grant),
                ("common/packages/Package.cpp", '#include "common/messagestore/SaidSources.h"\n' + PASS)]
        for path, text in base + files:
            full = os.path.join(tree, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "a", encoding="utf-8") as f:
                f.write(text)
        if flags is not None:
            write_build(tree, build, flags)
        complaints = check(tree, build if flags is not None else None)
    finally:
        shutil.rmtree(tree)
        shutil.rmtree(build, ignore_errors=True)
    if isinstance(refuse, bool) and bool(complaints) == refuse:
        return 0
    if not isinstance(refuse, bool) and (complaints == [refuse] if refuse else not complaints):
        return 0
    print("planted %s: complaints %s, expected %s" % (name, complaints, refuse))
    return 1


def main():
    arguments = sys.argv[1:]
    if arguments == ["--planted"]:
        return 0 if planted() else 1
    if len(arguments) not in (1, 3) or arguments[0].startswith("-") or (len(arguments) == 3 and arguments[1] != "--build"):
        print("usage: check_passes.py ROOT [--build BUILD] | --planted")
        return 2
    complaints = check(arguments[0], arguments[2] if len(arguments) == 3 else None)
    for complaint in complaints:
        print(complaint)
    return 1 if complaints else 0


if __name__ == "__main__":
    sys.exit(main())
