#!/usr/bin/env python3
"""The doors' grants to their makers hold only where each pass is its maker's alone.

The doors' types that grant their makers by a pass (SaidSources.h: the names', the
vendor's words', the operator's settings' values and the packages report's listing; Messages.h: the lookup of a text by the name a page template gives it)
name each pass beside the one source that defines it:

    friend struct PackageNamesPass;  // common/packages/Package.cpp

The message store cannot include the classes above it, so the compiler takes any
definition of that name for the pass: a second one, in another source or in its own,
would make the door's type from anything. This check holds, over the whole tree, that
each granted pass is defined once, in the source its grant names, and that no other
file names it at all (a macro, a pasted token or a build's flag is a way to define it
the compiler would not report); and that such a type grants nothing else by name.

    check_passes.py ROOT        fails naming each place under ROOT that breaks it
    check_passes.py --planted   the check against trees with each form planted
"""

import os
import re
import shutil
import sys
import tempfile

GRANTS_FILE = os.path.join("common", "messagestore", "SaidSources.h")
GRANTS_FILES = (GRANTS_FILE, os.path.join("common", "messagestore", "Messages.h"))
GRANT = re.compile(r"^[ \t]*friend[ \t]+struct[ \t]+(\w+Pass)[ \t]*;[ \t]*(?://[ \t]*(\S+))?", re.M)
# Every word that reads as a pass, so that one pasted together or spelt by a macro is seen.
PASS_WORD = re.compile(r"\w*(?:NamesPass|VendorPass|ValuePass|ListingPass|TemplateTextPass)\w*")
CLASS = re.compile(r"^class[ \t]+(\w+)[ \t]*\{(.*?)^\};", re.M | re.S)
FRIEND_TYPE = re.compile(r"^[ \t]*friend[ \t]+(?:class|struct)[ \t]+(\w+)[ \t]*;", re.M)
# The door types whose makers are granted by passes alone.
PASS_GRANTED = {"ShownNames", "VendorText", "SettingValue", "PackageListing", "Messages"}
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


def check(root):
    complaints = []
    grants = {}
    granted_in = {}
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
            word = match.group(0)
            line = text.count("\n", 0, match.start()) + 1
            if word in grants and relative in (granted_in[word], grants[word]):
                continue
            if word in grants:
                complaints.append("%s:%d: names %s, the pass of %s alone" % (relative, line, word, grants[word]))
            else:
                complaints.append("%s:%d: names %s, which no door grants" % (relative, line, word))
        for name, home in grants.items():
            if relative == home:
                defined[name] = definitions(text, name)

    for name, home in sorted(grants.items()):
        count = len(defined[name])
        if count != 1:
            complaints.append("%s: defines %s %d times, where its grant expects it once" % (home, name, count))
    return complaints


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
LISTING_PASS = "struct PackagesReporterListingPass {\n    static PackageListing of(std::string t);\n};\n"
LISTING = [
    (GRANTS_FILE,
     "class PackageListing {\n    friend struct PackagesReporterListingPass;  // installer/reports/PackagesReporter.cpp\n};\n"),
    ("installer/reports/PackagesReporter.cpp", LISTING_PASS),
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
        ("the report's listing granting a class by its name", "",
         LISTING + [(GRANTS_FILE, "class PackageListing {\n    friend class PackagesReporter;\n};\n")], True),
    ]
    failures = 0
    for name, grant, files, refuse in forms:
        tree = tempfile.mkdtemp()
        try:
            for path, text in [(GRANTS_FILE, GRANTS % grant), ("common/packages/Package.cpp", PASS)] + files:
                full = os.path.join(tree, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "a", encoding="utf-8") as f:
                    f.write(text)
            refused = bool(check(tree))
        finally:
            shutil.rmtree(tree)
        if refused != refuse:
            print("planted %s: refused %s, expected %s" % (name, refused, refuse))
            failures += 1
    return failures == 0


def main():
    if len(sys.argv) != 2:
        print("usage: check_passes.py ROOT | --planted")
        return 2
    if sys.argv[1] == "--planted":
        return 0 if planted() else 1
    complaints = check(sys.argv[1])
    for complaint in complaints:
        print(complaint)
    return 1 if complaints else 0


if __name__ == "__main__":
    sys.exit(main())
