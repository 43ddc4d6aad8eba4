#!/usr/bin/env python3
"""Records of the tree that may only shrink: what stands against a rule today (the
include circles, the test programs' links upward, the languages whose first native
read is still pending), written down so that it can be closed one line at a time and
never grow. A version of such a record may hold no line that any version before it
in its history lacked, and the file as it stands none that the last commit's lacks.

scripts/check-layering holds its records by record_growth_complaints; the language
suite runs this file on read/PENDING. The same history holds the records whose
entries, once written, stand as they are (record_loss_complaints: the reads a
language's record declares, scripts/standing_reads.py).

usage: shrinking_records.py ROOT RECORD...
       (each RECORD a path inside ROOT; a line's words, `#` comments aside, are its entry)
"""

import os
import subprocess
import sys


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def record_lines(text):
    """The entries of a record: each line's words, comments and empty lines aside."""
    return [line.split("#", 1)[0].split() for line in text.splitlines() if line.split("#", 1)[0].split()]


def git(root, *args):
    run = subprocess.run(["git", "-C", root] + list(args), capture_output=True, text=True)
    return run.stdout if run.returncode == 0 else None


def record_versions(root, record):
    """HEAD's history, parents before children, each commit with the blob of the record
    it holds (None where it holds none) and its parents: one reading of the graph and
    one of the blobs, however long the history."""
    graph = git(root, "rev-list", "--topo-order", "--reverse", "--parents", "HEAD")
    if not graph:
        return []
    rows = [row.split() for row in graph.splitlines()]
    asked = "".join("%s:%s\n" % (row[0], record) for row in rows)
    run = subprocess.run(["git", "-C", root, "cat-file", "--batch-check"], input=asked,
                         capture_output=True, text=True)
    answers = run.stdout.splitlines() if run.returncode == 0 else []
    if len(answers) != len(rows):
        return []
    versions = []
    for row, answer in zip(rows, answers):
        words = answer.split()
        blob = words[0] if len(words) == 3 and words[1] == "blob" else None
        versions.append((row[0], row[1:], blob))
    return versions


def record_history(root, record):
    """Each version of the record beside the versions before it in HEAD's history, as
    (commit, blob, before): for every commit whose record is not the one version before
    it, `before` the blobs of the last versions on every line of its parents (a merge's
    on each branch, a record written back after it was deleted the one it had before;
    empty where no line of history held the record yet). Then, where the record stands
    in the working tree, (None, None, the last commit's versions). Outside a repository
    of its own (an exported tree) there is no history to read and nothing is given."""
    top = git(root, "rev-parse", "--show-toplevel")
    if top is None or os.path.realpath(top.strip()) != os.path.realpath(root):
        return
    last = {}
    head = None
    for commit, parents, blob in record_versions(root, record):
        head = commit
        before = set()
        for parent in parents:
            before |= last.get(parent, set())
        if blob is None:
            last[commit] = before
            continue
        last[commit] = {blob}
        if before != {blob}:
            yield commit, blob, before
    if os.path.exists(os.path.join(root, record)) and last.get(head):
        yield None, None, last[head]


def record_growth_complaints(root, record, parse=None):
    """Lines added to a record of what stands against the rule (the circles, the test
    programs' links upward, the pending reads): a version of the record may hold no line that any version
    before it in its history lacked. Each commit answers to the last versions before
    it on every line of its parents: a merge to each branch's, a record written back
    after it was deleted to the one it had before, so a line that left never comes back,
    not by a merge that takes a branch's older record and not by deleting the file
    first. The file as it stands answers to the last commit's. Outside a repository of
    its own (an exported tree) there is no history to read and nothing is said.
    `parse` reads a version of the record into its entries (record_lines by default)."""
    parse = parse or record_lines
    complaints = []
    texts = {}

    def lines(blob):
        if blob not in texts:
            texts[blob] = parse(git(root, "cat-file", "blob", blob) or "")
        return texts[blob]

    def added(mine, before):
        return [line for line in mine if any(line not in lines(b) for b in before)]

    first = None
    for commit, blob, before in record_history(root, record):
        if commit is None:
            # The commits answer for what they hold; the working tree for what it adds to them.
            for line in added(parse(read(os.path.join(root, record))), before):
                complaints.append("%s adds %s to the last commit's record, which may only shrink"
                                  % (record, " ".join(line)))
            continue
        # Its first version is the most it may ever hold, even on a line of history
        # that never had it before.
        if first is None:
            first = blob
        for line in added(lines(blob), before or {first}):
            complaints.append("commit %s adds %s to %s, which may only shrink"
                              % (commit[:12], " ".join(line), record))
    return complaints


def record_loss_complaints(root, record, parse, name):
    """Entries taken from a record whose entries stand once written (the declared reads):
    a version of the record holds every entry that any version before it in its history
    held, as it was, on the same lines of history record_growth_complaints reads; the
    file as it stands holds the last commit's. `parse` reads a version into its entries,
    each a pair of its name and what it holds; `name` says what an entry is ("the read")."""
    complaints = []
    texts = {}

    def entries(blob):
        if blob not in texts:
            texts[blob] = parse(git(root, "cat-file", "blob", blob) or "")
        return texts[blob]

    def taken(mine, before):
        out = []
        for b in sorted(before):
            for entry in entries(b):
                if entry not in mine and entry[0] not in [e[0] for e in out]:
                    out.append(entry)
        return [entry[0] for entry in out]

    for commit, blob, before in record_history(root, record):
        if commit is None:
            for entry in taken(parse(read(os.path.join(root, record))), before):
                complaints.append("%s changes or drops %s %s as the last commit declares it, which stands as "
                                  "declared" % (record, name, entry))
            continue
        for entry in taken(entries(blob), before):
            complaints.append("commit %s changes or drops %s %s of %s, which stands as declared"
                              % (commit[:12], name, entry, record))
    return complaints


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__.split("usage: ", 1)[1])
        return 2
    root = os.path.realpath(argv[1])
    complaints = []
    for record in argv[2:]:
        complaints += record_growth_complaints(root, record)
    for complaint in complaints:
        print(complaint)
    return 1 if complaints else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
