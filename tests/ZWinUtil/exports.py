#!/usr/bin/env python3
"""Checks that zwutl63.dll exports by name every class and function that
client programs use: for a class, its members; for a function, itself."""
import re
import subprocess
import sys

NAMES = """CAppEnv ZTrace ZMethodTrace CWDialog ZMessagePump ZVisualPump ZMessageStation
ZCaptionRect SetClientType GetClientType UpdateZWUtilHelpLocation CleanUpZWUtilHelpFile
ZLoadLocalizedResourceDll URLNavigateByPOST ClientGetBinarySid ClientGetTextSid
ClientGetOSUserName ZEncodeURL ZGotoURL ZSetForegroundWindow ZValidatePaths
ZValidatePathWithCreate ZIsValidDirectory ZIsAccessDirectory ZGetDiskCaseOfDirectory
ZCreateDirectory ZCopyDirectory ZHexToInt ZMergeMenu ZResource ZLockWindowUpdate
CCreateFolderDialog ZDockState CLoginCommand CLoginOwner CLoginThread CLoginDlg
CStatusListEx CMultiErrorDlg CLoginAccount CAboutDlg
CServerUtil CObjTreeItem IServerObjectExtensionOwner CRelatedObjects CRelatedItem
CObjectTree ZTreeCtrl ZHtmlHelp""".split()


def main():
    out = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", sys.argv[1]],
                         check=True, capture_output=True, text=True).stdout
    names = re.findall(r"^\s*\[\s*\d+\]\s+(\S+)\s*$", out.split("[Ordinal/Name Pointer] Table", 1)[1], re.M)
    demangled = subprocess.run(["x86_64-w64-mingw32-c++filt"], input="\n".join(names),
                               check=True, capture_output=True, text=True).stdout.splitlines()
    missing = [n for n in NAMES
               if not any(d.startswith(n + "::") or d.startswith(n + "(") or " " + n + "::" in d
                          for d in demangled)]
    if missing:
        sys.exit("not exported: " + " ".join(missing))


main()
