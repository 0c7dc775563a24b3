// The table field's symbol and its grid window kept in step.
#include "tblsymbol.h"

#include "afxids.h"
#include "afxmod.h"
#include "afxprint.h"
#include "afxwin.h"
#include "symfonts.h"
#include "symmain.h"
#include "symlist.h"
#include "usrtablerows.h"

namespace {

// The font of a class of the session's table, as a LOGFONT; the stock GUI
// font without a table or class font.
LOGFONTA FontOfClass(SymbolFontTable* table, int fontClass) {
  LOGFONTA lf{};
  HFONT font = table ? table->GetFont(fontClass) : nullptr;
  if (!font || !GetObjectA(font, sizeof lf, &lf)) GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
  return lf;
}

}  // namespace

TableSymbol::TableSymbol(SymbolList* parent, const RECT& bounds, int fitColumns) : SymbolBase(parent) {
  m_bounds = bounds;
  SetHandleMask(255);
  CreateGrid(fitColumns);
}

TableSymbol::~TableSymbol() {
  if (m_hWnd) DestroyWindow();
}

void TableSymbol::CreateGrid(int fitColumns) {
  const bool design = GetDesignMode() == 1;
  SetInteractive(design ? 0 : 1);
  // A click on the table's hint loads it.
  SetRefreshOnClick(design ? 0 : 1);
  SetFitColumns(fitColumns);
  DWORD style = WS_CHILD | WS_BORDER | WS_VSCROLL;
  if (design || !fitColumns) style |= WS_HSCROLL;
  CWnd host;
  host.Attach(ListWindow());
  const BOOL created = Create(style, RECT{0, 0, 10, 10}, &host, kGridId);
  host.Detach();
  if (!created) return;
  SetPropertyColor(GRID_COLOR_BACKGROUND, GetSysColor(COLOR_APPWORKSPACE));
  SymbolFontTable* fonts = GetFontTable();
  SetFonts(FontOfClass(fonts, 4), FontOfClass(fonts, 1));
  OnBoundsChanged(m_bounds);
  if (m_pParent) OnAttached(m_pParent);
  ShowWindow(SW_SHOW);
}

void TableSymbol::UseAccessibleFonts() {
  const LOGFONTA lf = FontOfClass(GetFontTable(), 15);
  SetFonts(lf, lf);
}

HWND TableSymbol::ListWindow() const {
  if (!m_pParent) return nullptr;
  HWND own = m_pParent->GetWindow();
  return own ? own : m_pParent->GetHostWindow();
}

void TableSymbol::OnBoundsChanged(const RECT& bounds) {
  SymbolBase::OnBoundsChanged(bounds);
  if (!m_hWnd) return;
  RECT r = GrownRect(bounds, kMargin, kMargin);
  if (m_pParent) {
    const POINT scroll = m_pParent->GetScrollPosition();
    OffsetRect(&r, -scroll.x, -scroll.y);
  }
  CWnd::MoveWindow(r, FALSE);
  if (GetDesignMode() != 1) FitColumnsToWidth();
}

void TableSymbol::OnAttached(SymbolList* list) {
  SymbolBase::OnAttached(list);
  HWND window = list ? (list->GetWindow() ? list->GetWindow() : list->GetHostWindow()) : nullptr;
  if (m_hWnd && window) ::SetParent(m_hWnd, window);
}

BOOL TableSymbol::OnShowChanged(BOOL shown) {
  const BOOL result = SymbolBase::OnShowChanged(shown);
  if (m_hWnd) ShowWindow(shown ? SW_SHOW : SW_HIDE);
  return result;
}

BOOL TableSymbol::SetFocus(HWND window) {
  const BOOL result = SymbolBase::SetFocus(window);
  ActivateGrid();
  if (m_hWnd) ::SetFocus(m_hWnd);
  return result;
}

void TableSymbol::ActivateGrid() {
  if (!m_hWnd || !IsInteractive() || GetColumnCount() == 0) return;
  if (GetRowCount() == 0) {
    SetCurrentCell(0, 1);
    return;
  }
  const long row = FindGridRow(GetCurrentRow());
  SetCurrentCell(ROWCOL(row > 0 ? row : 1), 1);
}

BOOL TableSymbol::OnLButtonDown(HWND window, UINT flags, int x, int y) {
  if (GetDesignMode() == 1) return SymbolBase::OnLButtonDown(window, flags, x, y);
  // The field that has the focus may refuse to let it go.
  if (!CanActivate(window)) return FALSE;
  return Activate(window, FALSE);
}

POINT TableSymbol::ToListPoint(CPoint pt) const {
  POINT p{pt.x, pt.y};
  HWND list = ListWindow();
  if (m_hWnd && list) ::MapWindowPoints(m_hWnd, list, &p, 1);
  if (m_pParent) {
    const POINT scroll = m_pParent->GetScrollPosition();
    p.x += scroll.x;
    p.y += scroll.y;
  }
  return p;
}

void TableSymbol::ForwardLButtonDown(CWnd*, UINT flags, CPoint pt) {
  const POINT p = ToListPoint(pt);
  OnLButtonDown(GetFormWindow(), flags, p.x, p.y);
}

void TableSymbol::ForwardLButtonUp(CWnd*, UINT flags, CPoint pt) {
  const POINT p = ToListPoint(pt);
  SymbolBase::OnLButtonUp(GetFormWindow(), flags, p.x, p.y);
}

void TableSymbol::ForwardLButtonDblClk(CWnd*, UINT, CPoint pt) {
  const POINT p = ToListPoint(pt);
  SymbolBase::OnLButtonDblClk(GetFormWindow(), p.x, p.y);
}

void TableSymbol::ForwardMouseMove(CWnd*, UINT flags, CPoint pt) {
  const POINT p = ToListPoint(pt);
  SymbolBase::OnMouseMove(GetFormWindow(), flags, p.x, p.y);
}

int TableSymbol::TabToNextField(int backward) {
  TabToNext(backward ? TRUE : FALSE);
  return 1;
}

void TableSymbol::Draw(CDC* dc) {
  if (!IsRenderingToDC() || IsRectEmpty(&m_bounds) || !IsVisible(FALSE)) {
    SymbolBase::Draw(dc);
    return;
  }
  SymbolMainList* root = m_pParent ? m_pParent->GetMainList() : nullptr;
  const bool preview = root && root->m_pPrintInfo && root->m_pPrintInfo->m_bPreview;
  HDC target = dc->m_hDC;
  HRGN clip = CreateRectRgn(0, 0, 0, 0);
  const bool clipped = GetClipRgn(target, clip) == 1;
  SelectClipRgn(target, nullptr);
  // The form's device context is set up for the form: the grid draws in
  // its units, without a mapping of its own.
  if (preview) {
    HDC memory = CreateCompatibleDC(target);
    HBITMAP bitmap = CreateCompatibleBitmap(target, Width(), Height());
    HGDIOBJ old = SelectObject(memory, bitmap);
    const RECT area{0, 0, Width(), Height()};
    FillRect(memory, &area, HBRUSH(GetStockObject(WHITE_BRUSH)));
    PrintRect(memory, area, 1);
    BitBlt(target, m_bounds.left, m_bounds.top, Width(), Height(), memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
  } else {
    FillRect(target, &m_bounds, HBRUSH(GetStockObject(WHITE_BRUSH)));
    PrintRect(target, m_bounds, 1);
  }
  SelectClipRgn(target, clipped ? clip : nullptr);
  DeleteObject(clip);
}

BOOL TableSymbol::CanCopy() {
  ROWCOL row = 0, col = 0;
  CString shown;
  if (!GetCurrentCell(&row, &col) || !GetControlText(row, col, shown)) return FALSE;
  HWND editor = ::GetFocus();
  if (!editor || ::GetParent(editor) != m_hWnd) return FALSE;
  DWORD start = 0, end = 0;
  ::SendMessageA(editor, EM_GETSEL, WPARAM(&start), LPARAM(&end));
  return start != end;
}

SymbolMainList* TableSymbol::RootList() const { return m_pParent ? m_pParent->GetMainList() : nullptr; }

void TableSymbol::PrintTable() {
  SymbolMainList* root = RootList();
  HWND form = GetFormWindow();
  if (!root || !form) return;
  root->m_pPrintDelegate = this;
  ::PostMessageA(form, WM_COMMAND, ID_FILE_PRINT, 0);
}

BOOL TableSymbol::PreparePrinting(CPrintInfo* info) {
  info->m_nMaxPage = 0xFFFF;
  info->m_pd.Flags &= ~DWORD(PD_NOSELECTION);
  info->m_pd.hInstance = AfxGetInstanceHandle();
  return TRUE;
}

void TableSymbol::BeginPrintJob(CDC* dc, CPrintInfo*) {
  CGXGridCore::BeginPrinting(dc->m_hDC);
  m_printRow = 1;
}

void TableSymbol::PreparePrintDC(CDC* dc, CPrintInfo*) { CGXGridCore::PrepareDC(dc->m_hDC); }

void TableSymbol::PrintPage(CDC* dc, CPrintInfo* info) {
  const ROWCOL next = PrintRect(dc->m_hDC, info->m_rectDraw, m_printRow);
  // A row taller than a page is never printed whole: the job ends there
  // rather than printing the same page again.
  if (next > GetRowCount() || next <= m_printRow) info->m_bContinuePrinting = FALSE;
  m_printRow = next;
}

// The form view lets go of its delegate after this.
void TableSymbol::EndPrintJob(CDC*, CPrintInfo*) { CGXGridCore::EndPrinting(); }

void TableSymbol::OnModifyCell(ROWCOL row, ROWCOL col) {
  HWND form = GetFormWindow();
  if (row && col && form && ::IsWindow(form))
    ::SendMessageA(form, WM_TABLE_CELL_EDITED, 0, LPARAM(static_cast<SymbolBase*>(this)));
}

BOOL TableSymbol::CanPaste() { return IsClipboardFormatAvailable(CF_TEXT); }
