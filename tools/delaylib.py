#!/usr/bin/env python3
"""Makes a delay-load import library of a system DLL with every export of
its import library: a program linked with it loads the DLL on the first
call of one of its functions instead of at its start.
  delaylib.py nm dlltool import-library dll-name def-out lib-out"""
import subprocess
import sys


def exports(nm, library):
    out = subprocess.run([nm, library], check=True, capture_output=True, text=True).stdout
    imported, code = set(), set()
    for line in out.splitlines():
        parts = line.split()
        if len(parts) != 3:
            continue
        kind, name = parts[1], parts[2]
        if kind == "I" and name.startswith("__imp_"):
            imported.add(name[len("__imp_"):])
        elif kind == "T":
            code.add(name)
    # An import without a thunk to call is a variable the DLL exports.
    return sorted(imported), code


def main():
    nm, dlltool, library, dll, def_out, lib_out = sys.argv[1:]
    names, code = exports(nm, library)
    if not names:
        sys.exit(f"{library}: no imports")
    with open(def_out, "w", encoding="ascii") as f:
        f.write(f"LIBRARY {dll}\nEXPORTS\n")
        for name in names:
            f.write(f"  {name}\n" if name in code else f"  {name} DATA\n")
    subprocess.run([dlltool, "--input-def", def_out, "--output-delaylib", lib_out], check=True)


if __name__ == "__main__":
    main()
