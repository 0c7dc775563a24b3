// The alert client's application object and entry point.
#include "notifyapp.h"

CNotifierApp theApp;

int WINAPI WinMain(HINSTANCE inst, HINSTANCE, LPSTR cmd_line, int show) { return AfxWinMain(inst, cmd_line, show); }
