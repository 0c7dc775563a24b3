// What the macro dialogs share: a control's text, the Search Path box
// ("All" and the macro folders) and the list of the macros of the folder
// chosen there, each entry holding its place in the workspace's list.
#pragma once

#include <windows.h>

#include "genstr.h"

class CUserWorkspace;

CGNString WindowTextOf(HWND wnd);
CGNString DialogItemText(HWND dialog, int nId);
// "All" first, then the workspace's macro folders; "All" chosen.
void FillMacroFolders(HWND folders, CUserWorkspace* pWorkspace);
// The names of the macros whose folder is exactly the chosen one (every
// macro for "All").
void FillMacroNames(HWND list, HWND folders, CUserWorkspace* pWorkspace);
// The place in the workspace's list of the macro chosen in the list; -1
// for none.
int ChosenMacroOf(HWND list);
