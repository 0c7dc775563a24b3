// The form window's host services, installed by the program.
#include "formhost.h"

namespace {
CFormEventRunner* g_pRunner = nullptr;
CFormMainWindow* g_pMainWindow = nullptr;
}  // namespace

void SetFormEventRunner(CFormEventRunner* pRunner) { g_pRunner = pRunner; }
CFormEventRunner* GetFormEventRunner() { return g_pRunner; }
void SetFormMainWindow(CFormMainWindow* pWindow) { g_pMainWindow = pWindow; }
CFormMainWindow* GetFormMainWindow() { return g_pMainWindow; }
