#!/usr/bin/env python3
"""Checks that the folders of the user client's windows (user/zquser) link
downward only: a file includes headers of its own folder, of the folders
before it in the order the README's Layout writes ("`user/zquser/` ...
lowest first: `symbols`, `macro`, ..."), and of user/zquser itself, whose
few headers every folder shares. An include that points up, and a folder the
order leaves out, are named with their file and line; the exit status is the
number of faults (capped at 100), so a circle between two folders fails too.

  check-layers.py <source root> [--count]

--count prints only the number of upward includes and exits 0."""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def read_order(root):
    text = open(os.path.join(root, "README.md"), encoding="utf-8").read()
    m = re.search(r"`user/zquser/`.{0,200}?lowest first:(.*?)[(.]", text, re.S)
    if not m:
        sys.exit("README.md: no line giving the order of user/zquser's folders")
    return re.findall(r"`([a-z]+)`", m.group(1))


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    root = sys.argv[1]
    count_only = "--count" in sys.argv[2:]
    order = read_order(root)
    rank = {name: i for i, name in enumerate(order)}
    base = os.path.join(root, "user", "zquser")

    # Every header of user/zquser by its name (the names are unique) and
    # by its path from user/zquser, with the folder it belongs to; the
    # headers at the top belong to no folder and lie below all of them.
    headers = {}
    sources = []
    for dirpath, _, files in os.walk(base):
        rel = os.path.relpath(dirpath, base)
        folder = None if rel == "." else rel.split(os.sep)[0]
        for name in files:
            if not name.endswith((".h", ".cpp", ".rc")):
                continue
            path = os.path.join(rel, name) if folder else name
            sources.append((path, folder))
            if name.endswith(".h"):
                headers[name] = folder
                headers[path.replace(os.sep, "/")] = folder

    faults = []
    for folder in sorted({f for _, f in sources if f} - set(rank)):
        faults.append(f"user/zquser/{folder}: a folder the README's order does not name")
    upward = 0
    for path, folder in sorted(sources):
        if folder not in rank:
            continue
        text = open(os.path.join(base, path), encoding="latin-1").read()
        for m in INCLUDE.finditer(text):
            target = m.group(1)
            if target not in headers:
                continue  # a header of another part of the tree
            to = headers[target]
            if to is None or to not in rank or rank[to] <= rank[folder]:
                continue
            upward += 1
            line = text.count("\n", 0, m.start()) + 1
            faults.append(f"user/zquser/{path}:{line}: {folder} includes \"{target}\" of {to}, "
                          f"which lies above it")
    if count_only:
        print(upward)
        return 0
    for fault in faults:
        print(fault)
    return min(len(faults), 100)


if __name__ == "__main__":
    sys.exit(main())
