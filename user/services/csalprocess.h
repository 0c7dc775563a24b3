// The Run Process action (types 3 and 8): a command text that has the
// server form "@server:command" runs on that server, a client command
// (csalcommands.h) acts on the window or program, and any other text
// starts a program on the user's machine.
//
// A local program is never handed to a shell: the defined text is split
// into the program and its arguments first, then each argument is
// expanded alone, so that a field value stays one argument whatever it
// holds. The consent gate decides before anything starts, and a trace
// shows the values of the password fields as "***".
#pragma once

#include "genstr.h"

class CActiveLinkEngine;
class CGNStringList;
class CSchemaAdapter;
class CZQActionStruct;
class CZQStatusList;

// True, with the action turned into a server process (type 8) with the
// server and command, when the text has the server form ("@" first); the action's
// export version decides whether the command is read as a reference.
bool ParseServerProcess(const char* pszText, CZQActionStruct& process);
// The server call of a server process; its statuses go into status.
// pszTraceCommand is the command as the trace may show it (below version
// 6); null: the command itself.
bool RunServerProcess(CActiveLinkEngine& engine, CZQActionStruct& process, CSchemaAdapter& window,
                      CZQStatusList& status, const char* pszTraceCommand = nullptr);

// Blanks and tabs outside double quotes end an argument (empty ones are
// dropped); a double quote toggles quoting and is dropped; two double
// quotes in a row add one.
void SplitCommandArguments(const char* pszText, CGNStringList& arguments);
// The defined command's program and arguments, each expanded alone
// against the window's form. False when no program is named.
bool ExpandCommandArguments(const char* pszDefined, CSchemaAdapter& window, CGNString& program,
                            CGNStringList& arguments);
// The defined text expanded for the window (no quote doubling, value
// texts); bTrace shows the password fields as "***", bNumericTimes puts in
// date and time fields as numbers.
CGNString ExpandCommandText(const char* pszDefined, CSchemaAdapter& window, bool bTrace, bool bNumericTimes = false);
// A server process ("@server:command") whose command word is one of the
// server's business-time commands (add, subtract, difference).
bool IsBusinessTimeCommand(const char* pszText);

// Starts the defined command as a program through the consent gate and
// traces it; true whether or not it started (a program that cannot start
// does not stop the action list). bExpanded: the text was expanded
// already and is split as it stands.
bool StartLocalProgram(CActiveLinkEngine& engine, const CGNString& defined, CSchemaAdapter& window,
                       bool bExpanded = false);
// http, https and mailto URLs go to the program's browser; any other text
// is a program to start (through the gate, as any local program).
void OpenWorkflowURL(CActiveLinkEngine& engine, CSchemaAdapter& window, const CGNString& url);
