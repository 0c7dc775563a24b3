// The DDE server of the user client: service "ZQUSER-SERVER", topic
// "DoExecMacro". Another program runs a macro of one folder with an
// execute string
//   [RunMacro(<folder>,<macro name>,<name>=<value>,...)]
// ("RunMacro" in any case). The program has one DDE instance: the server
// is started through zcmn63's OSDDEInit, and the workflow's DDE actions
// send through the same instance.
//
// An execute string that cannot run is refused with a line on the
// debugger output ("Error: Macro directory is missing.", "Error: Macro
// name is missing.", "Error: un-supported command '<name>'"); nothing
// plays then.
#pragma once

#include "genlist.h"
#include "genstr.h"

// Starts the program's DDE instance with the server; false when DDE could
// not start (the program then reports 5147 and ends).
bool StartDdeMacroServer();
void StopDdeMacroServer();

struct DdeMacroCommand {
  CGNString folder, name;
  CGNStringList names, values;
};
// Reads an execute string; false with the debugger line in error.
bool ParseDdeMacroCommand(const char* pszCommand, DdeMacroCommand& command, CGNString& error);
// Reads the execute string and queues its macro, played from the message
// loop once no macro plays, or writes its error to the debugger output.
void ExecuteDdeMacroCommand(const char* pszCommand);
class CAppAdapter;
class CMacroFileList;
class CSchemaAdapter;
class CZQStatusList;

// Reads entry i of the list (its folder joined with its file name) with
// the parameters (null names: asked of the session) into a player of the
// session (with the workflow log's macro trace switch) and plays it on the
// window (none: no window). bRead tells whether it read (a refused file's
// message goes into status, and is also shown to the user unless
// bShowReadError is false: an automation client's call shows no box); the
// result is the play's.
bool PlayListedMacro(CMacroFileList& macros, int i, CAppAdapter* pSession, const CGNStringList* pNames,
                     const CGNStringList* pValues, CZQStatusList& status, bool& bRead,
                     CSchemaAdapter* pWindow = nullptr, bool bShowReadError = true);
// Plays the first macro of the folder (listed through the default session)
// whose name is the name exactly, with the parameters; no further try
// after it. False when none is found, it does not read or it fails.
bool RunMacroInFolder(const CGNString& folder, const CGNString& name, const CGNStringList& names,
                      const CGNStringList& values);
