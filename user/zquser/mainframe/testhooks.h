// The program's side of the outside test tool: the message numbers the
// tool sends to the main window, the state the tool's messages keep beside
// the workflow's own stepping hook (WorkflowTestHook), and the texts
// exchanged through the tool's named shared memory (testsection.h).
//
// Any program on the desktop can send these messages, so the hooks answer
// only when the program was started with "-testhooks"; otherwise the main
// window treats them as unknown messages. The login data leave the
// password and the authentication empty: no built-in key enciphers them.
#pragma once

#include <windows.h>

#include "genstr.h"
#include "testsection.h"

class CZQServerList;

enum : UINT {
  WM_TEST_MODE_ON = 0x81C,        // lParam: the tester's window
  WM_TEST_MODE_OFF = 0x81D,
  WM_TESTER_RUN = 0x81E,          // 0x81E to 0x821: the tool's answers 1 to 4
  WM_TESTER_LAST_ANSWER = 0x821,
  WM_TEST_GET_CONTEXT = 0x822,
  WM_TEST_IS_WAITING = 0x823,
  WM_TEST_CURRENT_DIALOG = 0x824,
  WM_TEST_ADD_BREAKPOINT = 0x826,
  WM_TEST_REMOVE_BREAKPOINT = 0x827,
  WM_TEST_CLEAR_BREAKPOINTS = 0x828,
  WM_TEST_BREAK = 0x829,
  WM_TESTER_STOPPED = 0x82B,      // posted to the tester's window
  WM_TEST_FOREGROUND = 0x82D,
  WM_TEST_MODAL_OPEN = 0x82E,
  WM_TEST_LOGIN_DATA = 0x832,
  WM_TEST_SERVER_PORT = 0x833,
  WM_TEST_MENU_ITEMS = 0x834,     // the popup shown now (menutesthook.h)
  WM_TEST_HELP_TOPIC = 0x835,     // What's This?: -1 while it waits, else its last topic
};

// What the tool's messages keep besides the workflow's hook. The dialog
// host frame publishes its window and its modal loop here in test mode.
struct UserTestState {
  bool bAllowed = false;            // started with "-testhooks"
  HWND hTester = nullptr;
  HWND hCurrentDialog = nullptr;
  bool bModalDialogRunning = false;
};
UserTestState& GetUserTestState();

// Whether a command line holds the test switch ("-testhooks" or
// "/testhooks", in any case, as a word of its own).
bool HasTestHooksSwitch(const char* pszCommandLine);
// Allows or forbids the hooks (and the workflow's stepping) for the run.
void AllowTestHooks(bool bAllowed);

// The login data: user, password, authentication and preference server
// joined with the character 1. Password and authentication stay empty.
CGNString TestLoginText(const char* pszUser, const char* pszPrefServer);
// "%d\x01%d" of the TCP port and RPC program of the first server whose
// reported host or server name equals the name (any case); empty when
// the name is empty or no server matches.
CGNString TestServerPortText(CZQServerList& servers, const char* pszName);
