// A report handed to another program over DDE, as the user's "dde.ini"
// describes each program: its service and topic, whether the report text
// travels on the clipboard or stays in the report file, the command line
// that starts it, the report form it reads and the execute commands to
// send. The DDE client instance lives for one transfer only.
#pragma once

#include <windows.h>
#include <ddeml.h>

#include "genlist.h"
#include "genstr.h"

class CAppAdapter;
class CReportDefinition;
class CReportOutput;

// Longest application name the Report To Application dialog takes.
constexpr unsigned kMaxDdeApplicationName = 127;

// The section names of "dde.ini" in file order, duplicates kept: a "[" opens
// one at the start of the text or after a character that is neither a
// letter, a digit nor punctuation, and the name runs to the next "]".
// Empty names and names longer than kMaxDdeApplicationName bytes are left
// out. False when the file cannot be read or names nothing.
bool ReadDdeApplicationNames(const CGNString& path, CGNStringList& names);

// Adapts a copy of a style to the form a program reads ("CSV", "TAB" or
// "RECORD", any case; another text keeps the style as it is).
// charsPerLine is the "RECORD" line width text (empty: 80), kept to
// 40..4096.
void AdaptDefinitionForApplication(CReportDefinition& definition, const CGNString& format,
                                   const CGNString& charsPerLine);

// A file of the session's home folder ("dde.ini", "zq.ini"); empty
// without a home folder.
CGNString HomeFile(CAppAdapter* pSession, const char* pszName);
// The program a report goes to: the one given, else "DDEApp" of section
// "Report" in the home folder's "zq.ini".
CGNString GetDdeApplication(const CGNString& application, CAppAdapter* pSession);

// A command with every "%f" replaced by the full path and every "%n" by
// the path's file name; unchanged when the path is empty.
CGNString ExpandTransferCommand(const CGNString& command, const CGNString& path);

// Hands the run's report file to the program (none: "DDEApp" of section
// "Report" in the home folder's "zq.ini"). A program section without
// "Application", "Topic" or "XFRDATA" fails quietly; DDE failures are
// shown in the session's message dialog. Each execute waits for the
// program's answer, at most "AppResponseTimeout" seconds, as does the
// start of a program that does not answer yet.
bool TransferToApplication(const CReportOutput& output, CAppAdapter* pSession, const CGNString& application);

// The DDE start-up the transfers call: DdeInitializeA unless another was
// put in place (tests put one that fails); null puts DdeInitializeA back.
using DdeInitializer = UINT(WINAPI*)(LPDWORD, PFNCALLBACK, DWORD, DWORD);
void SetDdeInitializer(DdeInitializer pfnInitialize);
