// Fixture of the table grid tests: a host window holding a grid whose
// owner interface records every call as a line of text ("OpenSelected
// 0 7 0"), with the sort-key makers of the table field symbol.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "afxapp.h"
#include "afxtypes.h"
#include "genlist.h"
#include "genstr.h"
#include "tblgrid.h"
#include "tblsortkeys.h"

namespace tbltest {

class RecordingGrid : public CTblGridWnd {
 public:
  std::vector<std::string> calls;
  LANGID language = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
  int refreshResult = 1;
  long chunkStart = 0, chunkSize = 1, total = 1;
  int fromDisplayingForm = 0;
  int tabResult = 0;
  CGNStringList currencyCodes;

  void Log(const char* fmt, ...) {
    char line[256];
    va_list args;
    va_start(args, fmt);
    vsnprintf(line, sizeof line, fmt, args);
    va_end(args);
    calls.emplace_back(line);
  }
  std::string Calls() {
    std::string out;
    for (const auto& c : calls) out += c + ";";
    calls.clear();
    return out;
  }

  void OpenSelected(long col, unsigned long row, int several) override { Log("Open %ld %lu %d", col, row, several); }
  void OnColumnHeaderClick(const long* key) override { key ? Log("Header %ld", *key) : Log("Header -"); }
  int Refresh(int clear, int all, int firstLoad) override {
    Log("Refresh %d %d %d", clear, all, firstLoad);
    return refreshResult;
  }
  int IsColumnFromDisplayingForm(long) override { return fromDisplayingForm; }
  int Report() override {
    Log("Report");
    return 1;
  }
  void NextChunk() override { Log("NextChunk"); }
  void PrevChunk() override { Log("PrevChunk"); }
  long GetChunkStart() override { return chunkStart; }
  void SetChunkStart(long n) override {
    chunkStart = n;
    Log("SetChunkStart %ld", n);
  }
  long GetChunkSize() override { return chunkSize; }
  long GetTotalCount() override { return total; }
  void SetServerSort(long key, int ascending) override { Log("ServerSort %ld %d", key, ascending); }
  int TabToNextField(int back) override {
    Log("Tab %d", back);
    return tabResult;
  }
  void PrintTable() override { Log("Print"); }
  int MakeDateTimeSortKey(long mode, const char* text, CString& key) override {
    TblDateTimeSortKey(mode, text, key);
    return 1;
  }
  int MakeDecimalSortKey(const char* text, CString& key) override {
    TblDecimalSortKey(text, key);
    return 1;
  }
  int MakeCurrencySortKey(const char* text, CString& key) override {
    TblCurrencySortKey(text, currencyCodes, key);
    return 1;
  }
  int MakeTimeSortKey(const char* text, CString& key) override {
    TblTimeSortKey(text, key);
    return 1;
  }
  int MakeDateSortKey(const char* text, CString& key) override {
    TblDateSortKey(text, key);
    return 1;
  }
  void SaveColumnWidths(int final) override { Log("SaveWidths %d", final); }
  long OnRowChoice(unsigned long oldRow, unsigned long newRow, int firstLoad, int kind) override {
    Log("RowChoice %lu %lu %d %d", oldRow, newRow, firstLoad, kind);
    return 1;
  }

 protected:
  LANGID UserLanguage() const override { return language; }
};

// A visible top-level window with a 300-pixel-wide grid over its client area.
class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "table host", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                              CRect(0, 0, 340, 260), nullptr, 0));
    ASSERT_TRUE(grid.Create(WS_VISIBLE | WS_BORDER, CRect(0, 0, 302, 200), &host, 10000));
    LOGFONTA lf{};
    lf.lfHeight = -11;
    lstrcpyA(lf.lfFaceName, "Tahoma");
    grid.SetFonts(lf, lf);
  }
  void TearDown() override {
    SetKeys(0);
    host.DestroyWindow();
  }
  // The grid as created, for the next case of a table.
  void Reset() {
    grid.SelectAllRows(0);
    grid.SetUnloaded(0);
    grid.RemoveAllRows();
    while (grid.GetColumnCount()) grid.RemoveColumn(grid.GetColumnKey(0));
    grid.ClearSortKeys();
    grid.ClearPendingRowChange();
    grid.SetSelectionNone(0);
    grid.SetSingleSelection(0);
    grid.SetInteractive(1);
    grid.calls.clear();
  }
  // Columns 11 (text), 12 (integer), 13 (date) and rows with keys 101.. in
  // the given order of texts "text|integer|date".
  void Fill(const std::vector<std::string>& rows) {
    grid.AddTextColumn(11, 1, 0);
    grid.AddIntegerColumn(12, 1, 0);
    grid.AddDateColumn(13, 1, 0, 0);
    for (long k : {11L, 12L, 13L}) grid.SetColumnHeader(k, k == 11 ? "Name" : k == 12 ? "Count" : "Date");
    unsigned long key = 101;
    for (const std::string& row : rows) {
      size_t a = row.find('|'), b = row.find('|', a + 1);
      grid.SetCellText(key, 11, row.substr(0, a).c_str(), 1);
      grid.SetCellText(key, 12, row.substr(a + 1, b - a - 1).c_str(), 0);
      grid.SetCellText(key, 13, row.substr(b + 1).c_str(), 0);
      ++key;
    }
    grid.FitColumnsToWidth();
  }
  // The texts of one column from top to bottom, joined by ",".
  std::string Column(long key) {
    std::string out;
    for (long r = 1; r <= long(grid.GetRowCount()); ++r) {
      CString text;
      grid.GetCellText(grid.GetTableRow(r), key, text);
      out += (r > 1 ? "," : "") + text.str();
    }
    return out;
  }
  std::string Selected() {
    std::string out;
    const CGNList& list = grid.GetSelectionList();
    for (int i = 0; i < list.GetCount(); ++i) out += (i ? "," : "") + std::to_string(list.GetItem(i));
    return out;
  }
  POINT CellCentre(long gridRow, long gridCol) {
    RECT rc{};
    EXPECT_TRUE(grid.CalcCellRect(ROWCOL(gridRow), ROWCOL(gridCol), &rc));
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  }
  static void SetKeys(int keys) {
    BYTE state[256];
    GetKeyboardState(state);
    state[VK_SHIFT] = (keys & MK_SHIFT) ? 0x80 : 0;
    state[VK_CONTROL] = (keys & MK_CONTROL) ? 0x80 : 0;
    SetKeyboardState(state);
  }
  void Click(long gridRow, long gridCol, UINT keys = 0) {
    POINT p = CellCentre(gridRow, gridCol);
    SetKeys(int(keys));
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(p.x, p.y));
    grid.SendMessage(WM_LBUTTONUP, keys, MAKELPARAM(p.x, p.y));
    SetKeys(0);
  }
  void DoubleClick(long gridRow, long gridCol) {
    POINT p = CellCentre(gridRow, gridCol);
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    grid.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  }
  void Key(UINT vk, UINT keys = 0) {
    SetKeys(int(keys));
    grid.SendMessage(WM_KEYDOWN, vk, 1);
    grid.SendMessage(WM_KEYUP, vk, 0xC0000001);
    SetKeys(0);
  }

  CWinApp app;
  CWnd host;
  RecordingGrid grid;
};

}  // namespace tbltest
