#!/usr/bin/env python3
"""Checks the string tables of the suite.

Usage: check-strings.py <preprocessor> <stamp> -I<dir>... <script>...
  The resource scripts one program links: every string id is defined once,
  and every block of 16 ids (the unit a string table is stored in) comes
  from at most two scripts. GNU ld crashed linking a block spread over three
  scripts, and a second definition of an id wins or loses by link order.

Usage: check-strings.py --messages <preprocessor> <source root>
  Every message number the product code raises has a text where the user
  will be shown it from: a number a status list takes (AddMessage,
  AddFormattedMessage) in the program's string table or the API's message
  catalog; a value's pending error, a number read by GetMessageTextByNumber
  or GetMessageText, a message box or a text loaded by id in the string
  table of the program that runs the code; a number the API adds to a status
  list in its catalog. A number asked of a server first still needs a local
  text for a server that has none. Every number named in a layer's header
  of message numbers counts as raised where the code uses it, unless only to
  match a server's reply. The texts that must be loaded by id
  (BY_ID) are reported where the code writes them as literals: the language
  resource libraries translate by id, so such a literal is never
  translated."""
import collections
import concurrent.futures
import glob
import os
import re
import subprocess
import sys


def preprocess(preprocessor, includes, script):
    out = subprocess.run([preprocessor, "-E", "-P", "-xc", "-DRC_INVOKED"] + includes + [script],
                         capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit(f"{script}: the preprocessor failed:\n{out.stderr}")
    return out.stdout


def rc_text(quoted):
    """The text of a resource script's string literal ("" doubles a quote)."""
    return (quoted.replace('""', '"').replace("\\n", "\n").replace("\\r", "\r")
            .replace("\\t", "\t").replace("\\\\", "\\"))


def string_table(preprocessor, includes, script):
    """The (id, text) pairs of the script's string tables, in order."""
    entries = []
    inside = False
    for raw in preprocess(preprocessor, includes, script).splitlines():
        line = raw.strip()
        if line.startswith("STRINGTABLE"):
            inside = True
        elif inside and line == "END":
            inside = False
        elif inside:
            m = re.match(r'^\(?\s*(\d+)\s*\)?\s*,?\s*"((?:[^"]|"")*)"', line)
            if m:
                entries.append((int(m.group(1)), rc_text(m.group(2))))
    return entries


def check_blocks(preprocessor, stamp, includes, scripts):
    where = collections.defaultdict(list)
    for script in scripts:
        for n, _ in string_table(preprocessor, includes, script):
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


# --- Message numbers -------------------------------------------------------

# The programs that carry string tables: the scripts they compile, the
# folders their scripts include from, the folders of the code whose numbers
# they show, and the headers of message numbers of that code. zqsfc is built
# into every client program, so each shows its numbers. The class layer's
# resource chain (message boxes and texts loaded by id) also searches the
# extension libraries' scripts.
CHAIN = ["platform/afx/afx.rc", "ZWinUtil/*.rc"]
PROGRAMS = {
    "zquser": {
        "scripts": ["user/zquser/**/*.rc", "user/services/csstrings.rc"],
        "includes": ["user/zquser", "user/zquser/*", "user/services", "util", "platform/afx",
                     "ZWinUtil", "zqsfc", "api/include"],
        "code": ["user/zquser", "user/services", "zqsfc"],
        "headers": ["user/services/csmsg.h", "zqsfc/zfcmsg.h"],
    },
    "alert": {
        "scripts": ["notifier/alert.rc"],
        "includes": ["notifier", "util", "platform/afx", "ZWinUtil", "zqsfc", "api/include"],
        "code": ["notifier", "zqsfc"],
        "headers": ["zqsfc/zfcmsg.h"],
    },
}

# Texts the language libraries must find under these ids: code that writes
# one of them (with or without its "&") as a literal is a fault.
BY_ID = [5122, 25032, 25033, 40023]

# Top folders that hold no product code.
NOT_PRODUCT = {"build", "tests", "bench", "fuzz", "dist", "tools", "cmake"}

# The API's own numbers: the texts of its catalog.
API_CODE = ["api", "apiutil", "xmlutil"]
CATALOG = "api/catalog/zqcatalog.mc"

# Calls that raise or show a message number: the argument that is the
# number, the least number of arguments that tells the call apart from
# another of the same name, and where its text must be: "status" the
# program's table or the API's catalog, "table" the program's table,
# "chain" the program's table or the class layer's chain, "catalog" the
# API's catalog.
CALLS = {
    "AddMessage": (0, 2, "status"),
    "AddFormattedMessage": (0, 3, "status"),
    "AddMessageWithDetails": (0, 3, "status"),
    "SetError": (0, 3, "table"),          # a value's pending error
    "SetMessage": (1, 2, "table"),        # a workflow message by number
    "GetMessageTextByNumber": (2, 3, "table"),
    "GetMessageText": (0, 1, "table"),
    "LoadStringResource": (0, 1, "table"),
    "StringText": (0, 1, "table"),        # the workflow's traces and names
    "WriteActLinkTraceId": (1, 2, "table"),
    "TraceMessage": (0, 2, "table"),      # the workflow's and macro player's traces
    "ShowReadError": (0, 2, "table"),     # the macro player's file errors
    "ShowLoginMessage": (0, 3, "table"),
    "ShowReportError": (0, 1, "status"),
    "ShowReportWarning": (0, 1, "status"),
    "AfxMessageBox": (0, 1, "chain"),
    "AfxFormatString1": (0, 2, "chain"),
    "AfxFormatString2": (0, 3, "chain"),
    "LoadText": (0, 1, "chain"),
    "FormatText": (0, 1, "chain"),
    "AddStatus": (2, 4, "catalog"),
    "AddStatusNumber": (2, 4, "catalog"),
}

# A name's value: a number or another name. Macros, constants (several to a
# declaration) and enumerators.
VALUE = r"(\d+|[A-Za-z_]\w*)"
MACRO = re.compile(r"^\s*#\s*define\s+(\w+)\s+\(?\s*" + VALUE + r"\s*\)?\s*$", re.M)
CONSTANTS = re.compile(r"\b(?:constexpr|const)\s+(?:unsigned\s+|signed\s+)?"
                       r"(?:int|long|UINT|int32_t|uint32_t|DWORD)\s+(\w+\s*=\s*\w+(?:\s*,\s*\w+\s*=\s*\w+)*)\s*;")
ENUMERATOR = re.compile(r"^\s*(\w+)\s*=\s*" + VALUE + r"\s*,?\s*$", re.M)
INCLUDE = re.compile(r'#\s*include\s+"([^"]+)"')
CALL = re.compile(r"\b(" + "|".join(CALLS) + r")\s*\(")
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def strip_comments(code):
    code = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), code, flags=re.S)
    return re.sub(r"//[^\n]*", "", code)


class Source:
    def __init__(self, path, text):
        self.path = path
        self.code = strip_comments(text)
        self.names = {}
        pairs = [m.groups() for m in MACRO.finditer(self.code)]
        for m in CONSTANTS.finditer(self.code):
            pairs += [tuple(p.strip() for p in d.split("=")) for d in m.group(1).split(",")]
        pairs += [m.groups() for m in ENUMERATOR.finditer(self.code)]
        for name, value in pairs:
            self.names.setdefault(name, int(value) if value.isdigit() else value)
        self.includes = [os.path.basename(i) for i in INCLUDE.findall(self.code)]


class Tree:
    """The product sources: their named numbers and their includes."""

    def __init__(self, root):
        self.root = root
        self.sources = {}
        self.headers = collections.defaultdict(list)
        for folder, dirs, files in os.walk(root):
            if folder == root:
                dirs[:] = [d for d in dirs if d not in NOT_PRODUCT and not d.startswith(".")]
            for name in sorted(files):
                if not name.endswith((".cpp", ".h", ".c")):
                    continue
                rel = os.path.relpath(os.path.join(folder, name), root)
                with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                    self.sources[rel] = Source(rel, f.read())
                if name.endswith(".h"):
                    self.headers[name].append(rel)

    def resolve(self, rel, name, depth=0):
        """The value of a name as the file sees it: its own definitions, then
        those of the headers it includes, nearest first."""
        name = name.split("::")[-1]
        seen, queue = set(), [rel]
        while queue:
            here = queue.pop(0)
            if here in seen:
                continue
            seen.add(here)
            source = self.sources[here]
            if name in source.names:
                value = source.names[name]
                return value if isinstance(value, int) or depth > 8 else self.resolve(here, value, depth + 1)
            for inc in source.includes:
                candidates = self.headers.get(inc, [])
                near = [c for c in candidates if os.path.dirname(c) == os.path.dirname(here)]
                queue.extend(near or candidates)
        return None

    def raises(self, folders):
        """(number, kind, file:line) of every call in the folders whose
        number argument is a number or a name of one."""
        for rel, source in self.sources.items():
            if not any(rel == f or rel.startswith(f + "/") for f in folders):
                continue
            code = source.code
            for m in CALL.finditer(code):
                index, least, kind = CALLS[m.group(1)]
                args = arguments(code, m.end())
                if args is None or len(args) < least or index >= len(args):
                    continue
                where = f"{rel}:{code.count(chr(10), 0, m.start()) + 1}"
                for number in self.numbers(rel, args[index]):
                    yield number, kind, where

    def numbers(self, rel, arg):
        """The numbers an argument can be: a number, a name of one, or a
        choice between two of them."""
        choice = re.fullmatch(r"[^?]*\?\s*([\w:]+)\s*:\s*([\w:]+)", arg)
        for part in choice.groups() if choice else [arg]:
            if re.fullmatch(r"\d+", part):
                number = int(part)
            elif re.fullmatch(r"[A-Za-z_][\w:]*", part):
                number = self.resolve(rel, part)
            else:
                number = None
            if number:
                yield number

    def named(self, header, folders):
        """(number, "status", header) of every number a header names that the
        code of the folders uses as more than the match of a reply (==, !=,
        case)."""
        names = self.sources[header].names
        use = re.compile(r"(==|!=|case)?\s*\b(" + "|".join(names) + r")\b(\s*[=!]=)?")
        used = set()
        for rel, source in self.sources.items():
            if rel != header and any(rel.startswith(f + "/") for f in folders):
                used.update(m.group(2) for m in use.finditer(source.code) if not m.group(1) and not m.group(3))
        for name in sorted(used):
            number = self.resolve(header, name)
            if number:
                yield number, "status", header


def arguments(code, start):
    """The top-level arguments of the call whose "(" ends before start."""
    depth, args, current, i = 0, [], "", start
    while i < len(code):
        c = code[i]
        if c in "\"'":
            end = i + 1
            while end < len(code) and code[end] != c:
                end += 2 if code[end] == "\\" else 1
            current += code[i:end + 1]
            i = end + 1
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                args.append(current.strip())
                return [a for a in args if a] if args != [""] else []
            depth -= 1
        elif c == "," and depth == 0:
            args.append(current.strip())
            current = ""
            i += 1
            continue
        current += c
        i += 1
    return None


def catalog_numbers(root):
    numbers, offset = set(), None
    facilities = {"Status": 0, "Extended": 119000}
    number = None
    with open(os.path.join(root, CATALOG), encoding="utf-8") as f:
        for line in f:
            if line.startswith("MessageId="):
                number = int(line.split("=", 1)[1])
            elif line.startswith("Facility=") and number is not None:
                offset = facilities.get(line.split("=", 1)[1].strip())
                if offset is not None:
                    numbers.add(number + offset)
                number = None
    return numbers


def program_table(preprocessor, root, spec, patterns):
    includes = []
    for pattern in spec["includes"]:
        includes += [f"-I{d}" for d in sorted(glob.glob(os.path.join(root, pattern))) if os.path.isdir(d)]
    scripts = [s for p in patterns for s in sorted(glob.glob(os.path.join(root, p), recursive=True))]
    table = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for entries in pool.map(lambda script: string_table(preprocessor, includes, script), scripts):
            table.update(entries)
    return table


def c_text(literal):
    return bytes(literal, "utf-8").decode("unicode_escape")


def literal_faults(tree, program, folders, table):
    """Literals of the code that are a text the program must load by id."""
    by_text = {}
    for n in BY_ID:
        if n in table:
            by_text[table[n]] = by_text[table[n].replace("&", "")] = n
    for rel, source in sorted(tree.sources.items()):
        if not any(rel.startswith(f + "/") for f in folders):
            continue
        for m in LITERAL.finditer(source.code):
            n = by_text.get(c_text(m.group(1)))
            if n is not None:
                line = source.code.count("\n", 0, m.start()) + 1
                yield f"{program}: {rel}:{line}: \"{m.group(1)}\" is string {n}: load it by id"


def check_messages(preprocessor, root):
    tree = Tree(root)
    catalog = catalog_numbers(root)
    faults = []
    for program, spec in PROGRAMS.items():
        table = program_table(preprocessor, root, spec, spec["scripts"])
        chain = program_table(preprocessor, root, spec, CHAIN)
        missing = collections.defaultdict(list)
        raised = list(tree.raises(spec["code"]))
        for header in spec["headers"]:
            raised += tree.named(header, spec["code"])
        for number, kind, where in raised:
            if kind == "catalog" or number in table:
                continue
            if (kind == "status" and number in catalog) or (kind == "chain" and number in chain):
                continue
            missing[number].append(where)
        for number, sites in sorted(missing.items()):
            faults.append(f"{program}: message {number} has no text ({', '.join(sorted(set(sites))[:3])})")
        faults += literal_faults(tree, program, spec["code"], table)
    missing = collections.defaultdict(list)
    for number, kind, where in tree.raises(API_CODE):
        if number not in catalog and kind in ("catalog", "status"):
            missing[number].append(where)
    for number, sites in sorted(missing.items()):
        faults.append(f"API: message {number} is not in {CATALOG} ({', '.join(sorted(set(sites))[:3])})")
    if faults:
        sys.exit("\n".join(faults))


def main():
    if sys.argv[1] == "--messages":
        check_messages(sys.argv[2], sys.argv[3])
        return
    preprocessor, stamp = sys.argv[1], sys.argv[2]
    includes = [a for a in sys.argv[3:] if a.startswith("-I")]
    scripts = [a for a in sys.argv[3:] if not a.startswith("-I")]
    check_blocks(preprocessor, stamp, includes, scripts)


if __name__ == "__main__":
    main()
