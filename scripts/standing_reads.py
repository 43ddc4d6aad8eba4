#!/usr/bin/env python3
"""The reads a language's record declares stand as declared: once a commit holds a
read (its reader, its date, what it read and the digest of every text it read), every
version after it holds the read as it was. A text changed since is recorded only with
a read declared for it anew, so no edit of the record alone, not of a record and not
of an old read's digests, records a text no read stands behind. Outside a repository
of its own (an exported tree) there is no history to read and nothing is said.

usage: standing_reads.py ROOT FOLDER
       (FOLDER inside ROOT holds the records, <code>.read, in the syntax of the
       language rules; tests/messages/languages/README.md)
"""

import os
import subprocess
import sys

from shrinking_records import record_loss_complaints


def declared_reads(text):
    """The reads of a record's [reads] section, each as (id, its lines as written,
    comments and blank lines aside)."""
    reads = []
    section = None
    for raw in text.splitlines():
        line = raw.rstrip()
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if line.startswith("["):
            section = line
            continue
        if section != "[reads]":
            continue
        words = line.split()
        if words[0] == "id" and len(words) == 2 and not line[0].isspace():
            reads.append([words[1], []])
        if reads:
            reads[-1][1].append(line)
    return [(read_id, tuple(lines)) for read_id, lines in reads]


def records(root, folder):
    """The records the working tree or the last commit holds in the folder."""
    names = set()
    path = os.path.join(root, folder)
    if os.path.isdir(path):
        names |= {name for name in os.listdir(path) if name.endswith(".read")}
    run = subprocess.run(["git", "-C", root, "ls-tree", "--name-only", "HEAD", folder + "/"],
                         capture_output=True, text=True)
    if run.returncode == 0:
        names |= {os.path.basename(line) for line in run.stdout.splitlines() if line.endswith(".read")}
    return sorted(os.path.join(folder, name) for name in names)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__.split("usage: ", 1)[1])
        return 2
    root = os.path.realpath(argv[1])
    complaints = []
    for record in records(root, argv[2].rstrip("/")):
        complaints += record_loss_complaints(root, record, declared_reads, "the read")
    for complaint in complaints:
        print(complaint)
    if complaints:
        print("A read committed stands as declared: record a text read anew with a read declared for it "
              "(language-read-record <code> --declare <id> ...).")
    return 1 if complaints else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
