#!/usr/bin/env python3
"""Checks the suite's built programs and DLLs: every image in the folder
keeps its sections page-aligned in the file (the loader then maps it
instead of copying it), and no image named imports a DLL the suite loads
on first use (cmake/zq.cmake) at its start.
  check-images.py folder delayed-dll,... image..."""
import os
import re
import struct
import subprocess
import sys

PAGE = 4096


def file_alignment(path):
    with open(path, "rb") as f:
        head = f.read(4096)
    if head[:2] != b"MZ":
        return None
    pe = struct.unpack_from("<I", head, 0x3C)[0]
    if head[pe:pe + 4] != b"PE\0\0":
        return None
    # The optional header follows the 20-byte file header; FileAlignment is
    # at the same offset in PE32 and PE32+.
    return struct.unpack_from("<I", head, pe + 24 + 36)[0]


def imports(path):
    out = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", path],
                         check=True, capture_output=True, text=True).stdout
    return {m.lower() for m in re.findall(r"^\s*DLL Name: (\S+)", out, re.M)}


def main():
    folder, delayed, images = sys.argv[1], sys.argv[2], sys.argv[3:]
    delayed = {d.lower() for d in delayed.split(",")}
    errors, count = [], 0
    for root, _, files in os.walk(folder):
        for name in sorted(files):
            if not name.lower().endswith((".exe", ".dll")):
                continue
            path = os.path.join(root, name)
            alignment = file_alignment(path)
            if alignment is None:
                continue
            count += 1
            if alignment % PAGE:
                errors.append(f"{path}: file alignment {alignment}, not a multiple of {PAGE}")
    for image in images:
        for dll in sorted(imports(image) & delayed):
            errors.append(f"{image}: imports {dll} at its start")
    for e in errors:
        print(e)
    print(f"{count} images and {len(images)} start imports checked, {len(errors)} errors")
    return 1 if errors or not count else 0


if __name__ == "__main__":
    sys.exit(main())
