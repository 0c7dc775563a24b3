// The user client's application object, given the program's own parts, and
// its entry point.
#include "userapp.h"
#include "userprogram.h"

CUserApp theApp(std::make_unique<CUserProgram>());

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int show)
{
  return AfxWinMain(instance, commandLine, show);
}
