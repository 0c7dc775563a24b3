// The test hook of the table grid: a test tool asks for the text of the
// cell shown at a row and column and reads it from the shared-memory block
// it created. The grid answers only in a process that turned the hook on.
#include "tblgrid.h"

#include <algorithm>
#include <cstring>

#include "winhandle.h"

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
  zq::UniqueKernelHandle block(OpenFileMappingA(FILE_MAP_WRITE, FALSE, "QAZorvicTableGrid"));
  if (!block) return -2;
  void* view = MapViewOfFile(block.get(), FILE_MAP_WRITE, 0, 0, 0);
  if (!view) return -1;
  // Only the mapped region is written: the text is cut on a whole
  // character when the block is smaller than the text.
  MEMORY_BASIC_INFORMATION info{};
  size_t room = VirtualQuery(view, &info, sizeof info) ? info.RegionSize : 0;
  if (room > 0) {
    const char* s = text;
    size_t n = 0, length = size_t(text.GetLength());
    while (n < length) {
      size_t step = IsDBCSLeadByte(BYTE(s[n])) && n + 1 < length ? 2 : 1;
      if (n + step > room - 1) break;
      n += step;
    }
    memcpy(view, s, n);
    static_cast<char*>(view)[n] = '\0';
  }
  UnmapViewOfFile(view);
  return room > 0 ? 0 : -1;
}
