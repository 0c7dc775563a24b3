// TableSymbol: the form symbol of a table field (kind 7). It is both a
// symbol of its list and the table's grid window, a child of the list's
// window with id 10000 laid 2 pixels outside the symbol's bounds. It keeps
// the grid in step with the symbol (place, parent, visibility, focus,
// fonts), turns the grid's Tab key and left button into the symbol's
// events, and answers whether copy and paste are possible. Everything that
// needs a form, a server or the workflow is the user client's subclass.
//
// In the form's printout and preview the grid is drawn through its own
// printing path into the symbol's bounds, from its first row.
//
// Print Table makes the symbol its form's print delegate and asks the
// form view to print: the grid then prints alone, from its first row, on
// as many pages as its rows need, and the form prints itself again after.
//
// When the user changes a cell's value, the form view is told
// (WM_TABLE_CELL_EDITED) so that the cell's row counts as changed.
#pragma once

#include "printdelegate.h"
#include "symbase.h"
#include "tblgrid.h"

class SymbolMainList;

class TableSymbol : public SymbolBase, public CTblGridWnd, public CUsrPrintDelegate {
 public:
  enum { kKind = 7, kGridId = 10000, kMargin = 2 };

  // Creates the grid over the bounds as a child of the list's window: live
  // outside design mode, with a horizontal scroll bar in design mode or
  // without fitting.
  TableSymbol(SymbolList* parent, const RECT& bounds, int fitColumns);
  ~TableSymbol() override;

  // Both grid fonts from font class 15 (screen-reader mode).
  void UseAccessibleFonts();

  // Symbol.
  int GetKind() override { return kKind; }
  HWND GetWindow() override { return m_hWnd; }
  void OnBoundsChanged(const RECT& bounds) override;
  void OnAttached(SymbolList* list) override;
  BOOL OnShowChanged(BOOL shown) override;
  BOOL SetFocus(HWND window) override;
  void DrawDragFrame(CDC* dc, SymbolList* list) override { DrawBoundsDragRect(dc, list); }
  BOOL MatchSize(int part, int size, BOOL apply) override { return MatchBoundsWidth(part, size, apply); }
  int GetPartSize(int part) override { return part == 1 ? Width() : 0; }
  void ClearValue() override { ClearTable(); }
  BOOL OnLButtonDown(HWND window, UINT flags, int x, int y) override;
  void Draw(CDC* dc) override;
  // Copy: the open cell editor has selected text; paste: the clipboard
  // holds text.
  BOOL CanCopy();
  static BOOL CanPaste();

  // Grid owner operations the symbol answers.
  void ForwardMouseMove(CWnd*, UINT flags, CPoint pt) override;
  int TabToNextField(int backward) override;
  void ForwardLButtonUp(CWnd*, UINT flags, CPoint pt) override;
  void ForwardLButtonDown(CWnd*, UINT flags, CPoint pt) override;
  void ForwardLButtonDblClk(CWnd*, UINT flags, CPoint pt) override;
  void PrintTable() override;

  // Printing the table alone, as the form's print delegate.
  BOOL PreparePrinting(CPrintInfo* info) override;
  void BeginPrintJob(CDC* dc, CPrintInfo* info) override;
  void EndPrintJob(CDC* dc, CPrintInfo* info) override;
  void PrintPage(CDC* dc, CPrintInfo* info) override;
  void PreparePrintDC(CDC* dc, CPrintInfo* info) override;

 protected:
  // The grid's current cell: column 1 of the row that shows the selected
  // request (at least row 1), or row 0 in an empty grid; only in a live
  // grid with columns.
  void ActivateGrid();
  // A point of the grid's client area in the list's coordinates.
  POINT ToListPoint(CPoint pt) const;
  HWND ListWindow() const;

 private:
  void CreateGrid(int fitColumns);
  void OnModifyCell(ROWCOL row, ROWCOL col) override;
  SymbolMainList* RootList() const;

  // The first row of the next printed page.
  ROWCOL m_printRow = 1;
};
