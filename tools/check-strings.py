#!/usr/bin/env python3
"""Checks the string tables of the resource scripts one program links: every
string id is defined once, and every block of 16 ids (the unit a string
table is stored in) comes from at most two scripts. GNU ld crashed linking
a block spread over three scripts, and a second definition of an id wins or
loses by link order.

Usage: check-strings.py <preprocessor> <stamp> -I<dir>... <script>..."""
import collections
import re
import subprocess
import sys


def string_ids(preprocessor, includes, script):
    out = subprocess.run([preprocessor, "-E", "-P", "-xc", "-DRC_INVOKED"] + includes + [script],
                         capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit(f"{script}: the preprocessor failed:\n{out.stderr}")
    ids = []
    inside = False
    for raw in out.stdout.splitlines():
        line = raw.strip()
        if line.startswith("STRINGTABLE"):
            inside = True
        elif inside and line == "END":
            inside = False
        elif inside:
            m = re.match(r"^\(?\s*(\d+)\s*\)?\s*,?\s*\"", line)
            if m:
                ids.append(int(m.group(1)))
    return ids


def main():
    preprocessor, stamp = sys.argv[1], sys.argv[2]
    includes = [a for a in sys.argv[3:] if a.startswith("-I")]
    scripts = [a for a in sys.argv[3:] if not a.startswith("-I")]
    where = collections.defaultdict(list)
    for script in scripts:
        for n in string_ids(preprocessor, includes, script):
            where[n].append(script)
    faults = [f"string {n} is defined in {', '.join(s)}" for n, s in sorted(where.items()) if len(s) > 1]
    blocks = collections.defaultdict(set)
    for n, s in where.items():
        blocks[n // 16].update(s)
    faults += [f"strings {b * 16}-{b * 16 + 15} come from {len(s)} scripts: {', '.join(sorted(s))}"
               for b, s in sorted(blocks.items()) if len(s) > 2]
    if faults:
        sys.exit("\n".join(faults))
    open(stamp, "w").close()


if __name__ == "__main__":
    main()
