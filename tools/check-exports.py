#!/usr/bin/env python3
"""Checks a DLL's export table against its .def file: every export the .def
names is present with its ordinal (and its name, unless NONAME), and the DLL
exports nothing the .def does not list."""
import re
import subprocess
import sys


def read_def(path):
    want = {}
    in_exports = False
    for raw in open(path, encoding="ascii"):
        line = raw.split(";", 1)[0].strip()
        if not line:
            continue
        if line.upper() == "EXPORTS":
            in_exports = True
            continue
        if not in_exports or line.upper().startswith("LIBRARY"):
            continue
        m = re.match(r"^(\S+?)(?:=\S+)?\s+@(\d+)(\s+NONAME)?(\s+DATA)?\s*$", line)
        if not m:
            sys.exit(f"{path}: export without an ordinal: {line}")
        want[int(m.group(2))] = None if m.group(3) else m.group(1)
    return want


def read_dll(path):
    out = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", path],
                         check=True, capture_output=True, text=True).stdout
    base = int(re.search(r"Ordinal Base\s+(\d+)", out).group(1))
    # Name table rows give the slot in the address table: ordinal = base + slot.
    ordinals, names = set(), {}
    section = None
    for line in out.splitlines():
        if line.startswith("Export Address Table"):
            section = "eat"
            continue
        if line.startswith("[Ordinal/Name Pointer] Table"):
            section = "names"
            continue
        if not line.strip():
            section = None
            continue
        if section == "eat":
            m = re.match(r"\s*\[\s*(\d+)\]\s+\+base\[\s*(\d+)\]\s+([0-9a-fA-F]+)", line)
            if m and int(m.group(3), 16) != 0:
                ordinals.add(int(m.group(2)))
        elif section == "names":
            m = re.match(r"\s*\[\s*(\d+)\]\s+(\S+)\s*$", line)
            if m:
                names[m.group(2)] = base + int(m.group(1))
    return ordinals, names


def main():
    dll, deffile = sys.argv[1], sys.argv[2]
    want = read_def(deffile)
    ordinals, names = read_dll(dll)
    errors = []
    for ordinal, name in sorted(want.items()):
        if ordinal not in ordinals:
            errors.append(f"ordinal {ordinal} ({name or 'NONAME'}) missing")
        if name is not None and names.get(name) != ordinal:
            errors.append(f"{name}: expected @{ordinal}, found {names.get(name)}")
    for ordinal in sorted(ordinals - set(want)):
        errors.append(f"ordinal {ordinal} exported but not in the .def")
    named = {n for n in want.values() if n}
    for name in sorted(set(names) - named):
        errors.append(f"{name} exported by name but not so in the .def")
    for e in errors:
        print(f"{dll}: {e}")
    print(f"{len(want)} exports checked, {len(errors)} errors")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
