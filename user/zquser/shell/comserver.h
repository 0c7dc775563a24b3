// The user client as a local automation server: its class (the
// application object CCOMAppObj) under the program identifiers
// "VUZevavo.Vida" and "Zorvic.User", the "RegServer" and "UnRegServer"
// switches, the class object handed to COM at start-up and the running
// application object in the Running Object Table.
//
// Each client's CreateObject gets an application object of its own from
// the one running program (the class object is multiple-use); GetObject
// finds the program's own object in the table.
#pragma once

#include <windows.h>

// {85F0EE5B-7422-483A-90E7-54F1FBE7CF8C}
extern const CLSID CLSID_CCOMAppObj;
// The program identifiers, "VUZevavo.Vida" first.
extern const char* const kComProgIds[2];

// The registration switch of a command line: "RegServer" or "UnRegServer"
// after "-" or "/", without regard to case; a following argument "s" (or
// "/s", "-s") asks for no message.
struct ComRegistrationSwitch {
  enum Action { kNone, kRegister, kUnregister } action = kNone;
  bool bSilent = false;
};
ComRegistrationSwitch ParseComRegistrationSwitch(const char* pszCommandLine);

// Writes or removes the registry entries of the program at the path (its
// LocalServer32 names the path in double quotes). Unless silent the
// outcome is shown in a message box. True on success.
bool RegisterComServer(const char* pszModulePath, bool bSilent);
bool UnregisterComServer(bool bSilent);

// Start-up: hands the class object to COM. Started for automation, the
// program is not the user's until it shows itself, and it ends when its
// last client lets go. False when COM refused the class object.
bool StartComServer(bool bAutomation);
// Enters the program's own application object in the Running Object
// Table; false when the table refused it.
bool RegisterRunningAppObject();
// Exit: the table entry and the class object are withdrawn.
void StopComServer();
