// The program's application object and entry point.
#include "ZQLogDisplay.h"

CZQLogDisplayApp theApp;

int WINAPI WinMain(HINSTANCE inst, HINSTANCE, LPSTR cmd_line, int show) { return AfxWinMain(inst, cmd_line, show); }
