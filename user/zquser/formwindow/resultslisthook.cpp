// The test hook of the results list: when the first paint that left its
// new rows (a search's, a sort's) and its header with nothing more to
// paint ended, on the performance counter, kept in the list window's
// "ZqRowsPaintedAt" property. A tool timing a search or a sort as a person
// sees it reads the end of that paint itself, not the moment its own check
// happened to look, and not a later repaint of a row. Kept only in a
// process that turned the hook on.
#include "resultslist.h"

namespace {

bool g_testHook = false;
constexpr char kRowsPaintedAt[] = "ZqRowsPaintedAt";

bool HasUpdate(HWND window) { return window && ::GetUpdateRect(window, nullptr, FALSE); }

}  // namespace

void CQueryResultsList::EnableTestHook(bool on) { g_testHook = on; }

void CQueryResultsList::NoteRowsChanged() { m_bRowsPaintAwaited = g_testHook; }

void CQueryResultsList::NotePainted()
{
  if (!m_bRowsPaintAwaited || !m_hWnd || HasUpdate(m_hWnd) || HasUpdate(GetHeaderCtrl()))
    return;
  m_bRowsPaintAwaited = false;
  LARGE_INTEGER now;
  ::QueryPerformanceCounter(&now);
  ::SetPropA(m_hWnd, kRowsPaintedAt, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(now.QuadPart)));
}
