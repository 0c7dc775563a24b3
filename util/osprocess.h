// Starting programs, with or without their output, and opening documents
// with their associated program.
#pragma once

#include "genlist.h"
#include "genstr.h"
#include "zcmnapi.h"

// 1 started (without waiting); 0 with the platform's message in errorText.
ZCMN_API unsigned char OSRunAsyncProcess(const CGNString& commandLine, CGNString& errorText);
// The same with the program and its arguments apart, quoted as
// OSRunSyncProcess quotes them, started in `folder` (null or empty: the
// caller's).
ZCMN_API unsigned char OSRunAsyncProcess(const CGNString& program, const CGNStringList& arguments,
                                         const char* folder, CGNString& errorText);
// Runs the command hidden and collects its standard output and error; the
// result is its exit code, a system error code, or 1 (see the source).
ZCMN_API long OSRunSyncProcess(const CGNString& commandLine, CGNString& output);
// The same with the program and its arguments apart: each argument is
// quoted for the program's command-line parser, so no text in an argument
// can add arguments or change the program run.
ZCMN_API long OSRunSyncProcess(const CGNString& program, const CGNStringList& arguments,
                               CGNString& output);
// Appends `arg` as the C run-time's command-line parser reads it back: in
// double quotes (always, or only when it is empty or holds a blank, a tab
// or a quote), a quote escaped and the backslashes before it doubled.
ZCMN_API void OSAppendQuotedArgument(CGNString& line, const char* arg, bool bAlways = false);
// The same waiting at most timeoutMs for the program to end: a program
// still running then is ended, bTimedOut set and the result is 1.
ZCMN_API long OSRunSyncProcess(const CGNString& program, const CGNStringList& arguments,
                               unsigned long timeoutMs, CGNString& output, bool& bTimedOut);
ZCMN_API long OSOpenFile(const CGNString& path);
