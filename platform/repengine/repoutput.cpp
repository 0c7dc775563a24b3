// The engine's outputs (see repoutput.h).
#include "repoutput.h"

#include <winspool.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "repres.h"

namespace {

const char kWindowClass[] = "ZQRepEnginePreview";
const int kColumnWidth = 160;

HINSTANCE ThisModule()
{
  HMODULE self = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&ThisModule), &self);
  return self;
}

struct WindowRows {
  std::string title;
  RepRows rows;
};

// The title, the column names and the rows, one line each, the columns at
// fixed steps.
void DrawRows(HDC dc, const WindowRows& data, int x, int y, int lineHeight)
{
  TextOutA(dc, x, y, data.title.c_str(), int(data.title.size()));
  y += lineHeight * 2;
  auto line = [&](const std::vector<std::string>& cells) {
    for (size_t c = 0; c < cells.size(); ++c)
      TextOutA(dc, x + int(c) * kColumnWidth, y, cells[c].c_str(), int(cells[c].size()));
    y += lineHeight;
  };
  line(data.rows.columns);
  for (const auto& row : data.rows.rows)
    line(row);
}

LRESULT CALLBACK PreviewProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
  auto* data = reinterpret_cast<WindowRows*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  switch (msg) {
  case WM_NCCREATE:
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, LONG_PTR(reinterpret_cast<CREATESTRUCTA*>(lp)->lpCreateParams));
    break;
  case WM_PAINT: {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (data) {
      HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
      SetBkMode(dc, TRANSPARENT);
      TEXTMETRICA tm;
      GetTextMetricsA(dc, &tm);
      DrawRows(dc, *data, 8, 8, tm.tmHeight + tm.tmExternalLeading);
      SelectObject(dc, old);
    }
    EndPaint(hwnd, &ps);
    return 0;
  }
  case WM_NCDESTROY:
    delete data;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    break;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

std::string CsvField(const std::string& text)
{
  if (text.find_first_of(",\"\r\n") == std::string::npos)
    return text;
  std::string out = "\"";
  for (char c : text)
    out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

INT_PTR CALLBACK ExportProc(HWND dialog, UINT msg, WPARAM wp, LPARAM lp)
{
  auto* options = reinterpret_cast<PEExportOptions*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (msg) {
  case WM_INITDIALOG:
    SetWindowLongPtrA(dialog, DWLP_USER, lp);
    SendDlgItemMessageA(dialog, IDC_EXPORT_FORMAT, CB_ADDSTRING, 0, LPARAM("Comma-separated values"));
    SendDlgItemMessageA(dialog, IDC_EXPORT_FORMAT, CB_ADDSTRING, 0, LPARAM("Text"));
    SendDlgItemMessageA(dialog, IDC_EXPORT_FORMAT, CB_SETCURSEL, 0, 0);
    return TRUE;
  case WM_COMMAND:
    if (LOWORD(wp) == IDOK) {
      char file[sizeof options->FileName] = {};
      GetDlgItemTextA(dialog, IDC_EXPORT_FILE, file, sizeof file);
      if (!file[0]) {
        MessageBeep(MB_ICONEXCLAMATION);
        return TRUE;
      }
      const LRESULT format = SendDlgItemMessageA(dialog, IDC_EXPORT_FORMAT, CB_GETCURSEL, 0, 0);
      options->FormatType = format == 1 ? PE_EXPORT_TEXT : PE_EXPORT_CSV;
      options->DestinationType = 1;
      memcpy(options->FileName, file, sizeof file);
      EndDialog(dialog, IDOK);
      return TRUE;
    }
    if (LOWORD(wp) == IDCANCEL) {
      EndDialog(dialog, IDCANCEL);
      return TRUE;
    }
    break;
  }
  return FALSE;
}

}  // namespace

HWND ShowRowsWindow(const RepWindowPlace& place, const std::string& title, const RepRows& rows)
{
  WNDCLASSA wc = {};
  if (!GetClassInfoA(ThisModule(), kWindowClass, &wc)) {
    wc.lpfnWndProc = PreviewProc;
    wc.hInstance = ThisModule();
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = HBRUSH(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = kWindowClass;
    RegisterClassA(&wc);
  }
  auto data = std::make_unique<WindowRows>(WindowRows{title, rows});
  HWND hwnd = CreateWindowExA(0, kWindowClass, place.caption.c_str(), place.style, place.left, place.top,
                              place.width, place.height, place.parent, nullptr, ThisModule(), data.get());
  if (!hwnd)
    return nullptr;
  data.release();
  ShowWindow(hwnd, SW_SHOWNORMAL);
  UpdateWindow(hwnd);
  return hwnd;
}

bool PrintRows(const std::string& title, const RepRows& rows, short copies, std::string& error)
{
  char printer[256] = {};
  DWORD size = sizeof printer;
  HDC dc = GetDefaultPrinterA(printer, &size) ? CreateDCA(nullptr, printer, nullptr, nullptr) : nullptr;
  if (!dc) {
    error = "There is no default printer.";
    return false;
  }
  TEXTMETRICA tm;
  GetTextMetricsA(dc, &tm);
  const int lineHeight = tm.tmHeight + tm.tmExternalLeading;
  const int pageHeight = GetDeviceCaps(dc, VERTRES);
  const int margin = GetDeviceCaps(dc, LOGPIXELSY) / 2;
  DOCINFOA doc = {sizeof doc, title.c_str(), nullptr, nullptr, 0};
  bool ok = StartDocA(dc, &doc) > 0;
  for (short copy = 0; ok && copy < (copies > 0 ? copies : 1); ++copy) {
    ok = StartPage(dc) > 0;
    int y = margin;
    std::vector<std::vector<std::string>> lines{{title}, {}, rows.columns};
    lines.insert(lines.end(), rows.rows.begin(), rows.rows.end());
    for (const auto& cells : lines) {
      if (!ok)
        break;
      if (y + lineHeight > pageHeight - margin) {
        ok = EndPage(dc) > 0 && StartPage(dc) > 0;
        y = margin;
      }
      for (size_t c = 0; c < cells.size(); ++c)
        TextOutA(dc, margin + int(c) * tm.tmAveCharWidth * 24, y, cells[c].c_str(), int(cells[c].size()));
      y += lineHeight;
    }
    ok = ok && EndPage(dc) > 0;
  }
  ok = ok && EndDoc(dc) > 0;
  if (!ok) {
    AbortDoc(dc);
    error = "The report could not be printed.";
  }
  DeleteDC(dc);
  return ok;
}

bool AskExportOptions(PEExportOptions& options)
{
  return DialogBoxParamA(ThisModule(), MAKEINTRESOURCEA(IDD_EXPORT), GetActiveWindow(), ExportProc,
                         LPARAM(&options)) == IDOK;
}

bool ExportRows(const PEExportOptions& options, const RepRows& rows, std::string& error)
{
  FILE* file = fopen(options.FileName, "wb");
  if (!file) {
    error = "The export file cannot be written.";
    return false;
  }
  auto line = [&](const std::vector<std::string>& cells) {
    std::string text;
    for (size_t c = 0; c < cells.size(); ++c) {
      if (c)
        text += options.FormatType == PE_EXPORT_TEXT ? "\t" : ",";
      text += options.FormatType == PE_EXPORT_TEXT ? cells[c] : CsvField(cells[c]);
    }
    fprintf(file, "%s\r\n", text.c_str());
  };
  line(rows.columns);
  for (const auto& row : rows.rows)
    line(row);
  const bool ok = fclose(file) == 0;
  if (!ok)
    error = "The export file cannot be written.";
  return ok;
}
