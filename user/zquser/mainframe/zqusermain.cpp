// The user client's application object and entry point.
#include "userapp.h"

CUserApp theApp;

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int show)
{
  return AfxWinMain(instance, commandLine, show);
}
