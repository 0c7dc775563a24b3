// The task launcher's application object and entry point.
#include "zqtaskapp.h"

CZQTaskApp theApp;

int WINAPI WinMain(HINSTANCE inst, HINSTANCE, LPSTR cmd_line, int show) { return AfxWinMain(inst, cmd_line, show); }
