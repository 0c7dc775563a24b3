// The test hook of the table grid: a test tool asks for the text of the
// cell shown at a row and column and reads it from the shared-memory block
// it created. The grid answers only in a process that turned the hook on.
#include "tblgrid.h"

#include "testsection.h"

namespace {

bool g_testHook = false;

}  // namespace

void CTblGridWnd::EnableTestHook(BOOL on) { g_testHook = on != FALSE; }

// wParam: grid row (display position) in the high word, grid column in the
// low word. 0 written, -1 no such cell or no text, -2 no block.
LRESULT CTblGridWnd::OnTestHook(WPARAM cell, LPARAM) {
  if (!g_testHook) return Default();
  unsigned long rowKey = GetTableRow(long(HIWORD(cell)));
  int column = int(LOWORD(cell));
  if (!rowKey || column < 1 || column > GetColumnCount()) return -1;
  CString text;
  if (!GetCellText(rowKey, GetColumnKey(column - 1), text)) return -1;
  return WriteSectionText("QAZorvicTableGrid", text);
}
