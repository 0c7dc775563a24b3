// Row texts of the report pages' list boxes (see reprowtext.h).
#include "reprowtext.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The list's font selected into its device context while it lives.
class ListDC {
public:
  explicit ListDC(HWND list) : m_list(list), m_dc(GetDC(list))
  {
    auto font = reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0));
    m_old = SelectObject(m_dc, font ? HGDIOBJ(font) : GetStockObject(DEFAULT_GUI_FONT));
  }
  ~ListDC()
  {
    SelectObject(m_dc, m_old);
    ReleaseDC(m_list, m_dc);
  }
  ListDC(const ListDC&) = delete;
  ListDC& operator=(const ListDC&) = delete;
  int Extent(const char* pszText, int nLength) const
  {
    SIZE size{};
    GetTextExtentPoint32A(m_dc, pszText, nLength, &size);
    return size.cx;
  }

private:
  HWND m_list;
  HDC m_dc;
  HGDIOBJ m_old;
};

}  // namespace

int ListAverageCharWidth(HWND list)
{
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  const int n = (ListDC(list).Extent(kLetters, 52) / 26 + 1) / 2;
  return n > 0 ? n : 1;
}

int FittingLength(HWND list, const char* pszText, int nPixels)
{
  ListDC dc(list);
  const int nLength = int(strlen(pszText));
  int nFits = 0;
  for (int i = 0; i < nLength;) {
    const int nNext = int(CharNextA(pszText + i) - pszText);
    if (dc.Extent(pszText, nNext) > nPixels)
      break;
    nFits = i = nNext;
  }
  return nFits;
}

std::vector<int> SelectedRows(HWND list)
{
  const int n = int(SendMessageA(list, LB_GETSELCOUNT, 0, 0));
  std::vector<int> rows(size_t(std::max(n, 0)));
  if (n > 0)
    SendMessageA(list, LB_GETSELITEMS, WPARAM(n), LPARAM(rows.data()));
  std::sort(rows.begin(), rows.end());
  return rows;
}

namespace {

std::string RowText(HWND list, int nRow)
{
  const int n = int(SendMessageA(list, LB_GETTEXTLEN, WPARAM(nRow), 0));
  std::string text(size_t(std::max(n, 0)) + 1, '\0');
  SendMessageA(list, LB_GETTEXT, WPARAM(nRow), LPARAM(text.data()));
  return text.c_str();
}

}  // namespace

int MoveListRow(HWND list, int nFrom, int nTo)
{
  const int nCount = int(SendMessageA(list, LB_GETCOUNT, 0, 0));
  if (nTo < 0)
    nTo = nCount - 1;
  else if (nTo >= nCount)
    nTo = 0;
  const std::string text = RowText(list, nFrom);
  const LRESULT data = SendMessageA(list, LB_GETITEMDATA, WPARAM(nFrom), 0);
  SendMessageA(list, LB_DELETESTRING, WPARAM(nFrom), 0);
  SendMessageA(list, LB_INSERTSTRING, WPARAM(nTo), LPARAM(text.c_str()));
  SendMessageA(list, LB_SETITEMDATA, WPARAM(nTo), data);
  SendMessageA(list, LB_SETSEL, FALSE, -1);
  SendMessageA(list, LB_SETSEL, TRUE, LPARAM(nTo));
  return nTo;
}

void SetListRowText(HWND list, int nRow, const char* pszText)
{
  const bool bSelected = SendMessageA(list, LB_GETSEL, WPARAM(nRow), 0) > 0;
  const LRESULT data = SendMessageA(list, LB_GETITEMDATA, WPARAM(nRow), 0);
  SendMessageA(list, LB_DELETESTRING, WPARAM(nRow), 0);
  SendMessageA(list, LB_INSERTSTRING, WPARAM(nRow), LPARAM(pszText));
  SendMessageA(list, LB_SETITEMDATA, WPARAM(nRow), data);
  if (bSelected)
    SendMessageA(list, LB_SETSEL, TRUE, LPARAM(nRow));
}

bool RemoveSelectedRows(HWND list, int nMax, void (*pfnFree)(LPARAM))
{
  std::vector<int> rows = SelectedRows(list);
  if (rows.empty())
    return false;
  if (int(rows.size()) > nMax)
    rows.resize(size_t(nMax));
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    pfnFree(SendMessageA(list, LB_GETITEMDATA, WPARAM(*it), 0));
    SendMessageA(list, LB_DELETESTRING, WPARAM(*it), 0);
  }
  const int nCount = int(SendMessageA(list, LB_GETCOUNT, 0, 0));
  if (nCount > 0)
    SendMessageA(list, LB_SETSEL, TRUE, LPARAM(std::min(rows.front(), nCount - 1)));
  return true;
}

void FreeListRows(HWND list, void (*pfnFree)(LPARAM))
{
  const int nCount = int(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < nCount; ++i)
    pfnFree(SendMessageA(list, LB_GETITEMDATA, WPARAM(i), 0));
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
}
