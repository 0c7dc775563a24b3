// The value tooltip of a symbol list: the text under the cursor, only when
// it does not fit the symbol's data rectangle (currency fields always),
// cut with "..." on character boundaries so that the tip fits the screen.
#include <string.h>

#include "mbutil.h"
#include "symlist.h"

namespace {

const int kTipBuffer = 1024;
char g_tipText[kTipBuffer];

// Ends the text with "..." before byte `at`, the dots starting on a
// character boundary.
void CutWithDots(char* text, int at) {
  int start = mbidx(text, at);
  strcpy(text + start, "...");
}

int MeasureHeight(HDC dc, const char* text, const RECT& data, RECT* out) {
  *out = data;
  DrawTextA(dc, text, -1, out, DT_CALCRECT | DT_WORDBREAK);
  return out->bottom - out->top;
}

}  // namespace

BOOL SymbolList::GetToolTipText(HWND measureWindow, NMTTDISPINFOA* info, SymbolBase** symbol) {
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  POINT cursor;
  GetCursorPos(&cursor);
  int maxHeight = cursor.y < work.bottom * 2 / 3 ? work.bottom - cursor.y - 20 : work.bottom / 3 - 20;
  HWND host = GetHostWindow();
  POINT p = cursor;
  ScreenToClient(host, &p);
  RECT client;
  ::GetClientRect(host, &client);
  if (!PtInRect(&client, p)) return FALSE;
  POINT scroll = GetScrollPosition();
  SymbolBase* hit = FindSymbolAt(p.x + scroll.x, p.y + scroll.y, nullptr, TRUE);
  if (hit && !hit->HitTestEditText(p.x + scroll.x, p.y + scroll.y)) hit = nullptr;
  *symbol = hit;
  g_tipText[0] = 0;
  info->lpszText = g_tipText;
  if (!hit) return TRUE;
  const char* text = hit->GetTextAt(p.x + scroll.x, p.y + scroll.y);
  if (!text || !*text) return TRUE;
  size_t copied = mbstrncpyi(g_tipText, text, kTipBuffer - 5);
  g_tipText[copied] = 0;
  if (strlen(text) > copied) strcpy(g_tipText + copied, "...");
  BOOL currency = hit->AsCurrencyField() != nullptr;
  RECT data = hit->GetDataRect();
  OffsetRect(&data, -data.left, -data.top);
  if (!currency && data.right <= 0) {
    g_tipText[0] = 0;
    return TRUE;
  }
  HDC dc = ::GetDC(measureWindow);
  HGDIOBJ old = SelectObject(dc, HFONT(SendMessageA(measureWindow, WM_GETFONT, 0, 0)));
  RECT measured;
  int height = MeasureHeight(dc, g_tipText, data, &measured);
  if (!currency && measured.right - measured.left <= data.right && height <= data.bottom) {
    g_tipText[0] = 0;
  } else {
    for (int cut = kTipBuffer; height > maxHeight;) {
      if (cut <= 32) {
        g_tipText[0] = 0;
        break;
      }
      cut -= 32;
      if (int(strlen(g_tipText)) > cut - 4) CutWithDots(g_tipText, cut - 4);
      height = MeasureHeight(dc, g_tipText, data, &measured);
    }
  }
  SelectObject(dc, old);
  ::ReleaseDC(measureWindow, dc);
  return TRUE;
}
