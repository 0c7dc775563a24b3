// The advanced search bar: creation, sizing, keys, focus, the text box and
// the commands of its buttons and of the Fields menu.
#include "querybar.h"

#include <string>

#include "childframe.h"
#include "genstr.h"
#include "osres.h"

IMPLEMENT_DYNCREATE(CQueryLineBar, CDialogBar)

BEGIN_MESSAGE_MAP(CQueryLineBar, CDialogBar)
  ON_WM_SETFOCUS()                                                                  // void (HWND)
  ON_COMMAND_RANGE(IDC_QUERY_LEFT_PAREN, IDC_QUERY_NOT, &CQueryLineBar::OnOperator)  // void (UINT)
  ON_COMMAND_RANGE(ID_QUERY_FIELD_FIRST, ID_QUERY_CURRENCY_PART_LAST, &CQueryLineBar::OnFieldsCommand)  // void (UINT)
END_MESSAGE_MAP()

BOOL CQueryLineBar::Create(CWnd* parent, UINT style, UINT barId)
{
  if (!CDialogBar::Create(parent, IDD_QUERY_BAR, style, barId))
    return FALSE;
  m_fieldsButton.SubclassDlgItem(IDC_QUERY_FIELDS, this);
  m_fieldsMenu.CreatePopupMenu();
  m_fieldsButton.SetMenu(&m_fieldsMenu);
  m_tips.Create(this, TTS_ALWAYSTIP);
  for (UINT id = IDC_QUERY_LEFT_PAREN; id <= IDC_QUERY_FIELDS; ++id) {
    if (id == IDC_QUERY_LABEL || id == IDC_QUERY_TEXT)
      continue;
    HWND control = GetDlgItem(int(id));
    RECT rc{};
    ::GetClientRect(control, &rc);
    CGNString tip;
    OSLoadString(tip, id == IDC_QUERY_FIELDS ? IDS_QUERY_TIP_FIELDS : long(IDS_QUERY_TIP_FIRST + id - IDC_QUERY_LEFT_PAREN));
    m_tips.AddTool(control, tip, rc, id);
  }
  m_tips.Activate(TRUE);
  m_bFollowFloating = 1;
  m_sizeDocked = m_sizeFloating = m_sizeDefault;
  return TRUE;
}

CSize CQueryLineBar::CalcDynamicLayout(int nLength, DWORD dwMode)
{
  if (dwMode & (kLayoutHorzDock | kLayoutVertDock)) {
    if (!(dwMode & kLayoutStretch))
      return m_sizeDocked;
    return (dwMode & kLayoutHorz) ? CSize(32767, m_sizeDocked.cy) : CSize(m_sizeDocked.cx, 32767);
  }
  if (dwMode & kLayoutMRUWidth)
    return m_sizeFloating;
  if (dwMode & kLayoutLengthIsHeight) {
    m_sizeFloating.cy = nLength;
    if (m_bFollowFloating)
      m_sizeDocked.cy = nLength;
    return CSize(m_sizeFloating.cx, nLength);
  }
  m_sizeFloating.cx = nLength;
  if (m_bFollowFloating)
    m_sizeDocked.cx = nLength;
  return CSize(nLength, m_sizeFloating.cy);
}

BOOL CQueryLineBar::PreTranslateMessage(MSG* pMsg)
{
  if (m_tips.m_hWnd)
    m_tips.RelayEvent(pMsg);
  // Alt+Up, Alt+Down and Alt+M press the Fields button, which drops its
  // menu only while it has the focus.
  if (pMsg->message == WM_SYSKEYDOWN && (pMsg->wParam == VK_UP || pMsg->wParam == VK_DOWN || pMsg->wParam == 'M') &&
      m_fieldsButton.m_hWnd) {
    ::SetFocus(m_fieldsButton.m_hWnd);
    m_fieldsButton.SendMessage(WM_KEYDOWN, VK_SPACE, 0x00390001);
    return TRUE;
  }
  return CDialogBar::PreTranslateMessage(pMsg);
}

void CQueryLineBar::OnSetFocus(HWND)
{
  // The results pane becomes the window's active pane.
  auto* pFrame = dynamic_cast<CUserChildFrame*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
  if (pFrame && pFrame->GetFormView() && pFrame->GetResultsView())
    pFrame->SetActiveView(pFrame->GetResultsView(), FALSE);
  Default();
  if (HWND text = GetTextBox()) {
    ::SendMessageA(text, EM_SETSEL, WPARAM(-1), 0);
    ::SendMessageA(text, EM_SCROLLCARET, 0, 0);
  }
}

void CQueryLineBar::GetText(CGNString& text)
{
  HWND box = m_hWnd ? GetTextBox() : nullptr;
  if (!box)
    return;
  std::string buffer(size_t(::GetWindowTextLengthA(box)) + 1, '\0');
  ::GetWindowTextA(box, buffer.data(), int(buffer.size()));
  text = buffer.c_str();
}

void CQueryLineBar::SetText(const char* pszText, bool bFocus)
{
  HWND box = m_hWnd ? GetTextBox() : nullptr;
  if (!box)
    return;
  // Emptied first, the text is inserted with the caret after it; nothing
  // of it can be undone.
  ::SetWindowTextA(box, "");
  ::SendMessageA(box, EM_REPLACESEL, FALSE, LPARAM(pszText ? pszText : ""));
  if (bFocus)
    ::SetFocus(box);
}

void CQueryLineBar::Insert(const char* pszText)
{
  HWND box = m_hWnd && IsVisible() ? GetTextBox() : nullptr;
  if (!box)
    return;
  ::SendMessageA(box, EM_REPLACESEL, TRUE, LPARAM(pszText));
  ::SetFocus(box);
}

void CQueryLineBar::Clear()
{
  if (HWND box = m_hWnd ? GetTextBox() : nullptr)
    ::SetWindowTextA(box, "");
}

void CQueryLineBar::QuoteText(const char* pszText, char cQuote, CGNString& out)
{
  CGNString text(pszText);
  text.ExpandQuotes(cQuote);
  out = "";
  out += cQuote;
  out += text;
  out += cQuote;
}

void CQueryLineBar::OnOperator(UINT id)
{
  const CString caption = GetDlgItemText(int(id));
  // The quote and the wildcard join the text around them.
  if (id == IDC_QUERY_DOUBLE_QUOTE || id == IDC_QUERY_PERCENT) {
    Insert(caption);
    return;
  }
  CGNString text(" ");
  text += static_cast<const char*>(caption);
  text += " ";
  Insert(text);
}

void CQueryLineBar::OnFieldsCommand(UINT id)
{
  // Prepared references: the entry of the list at the id's place; an id
  // past the list's end does nothing.
  auto insertEntry = [this](const CGNStringList& list, UINT index) {
    if (const CGNString* p = list.GetItem(int(index)))
      Insert(*p);
  };
  if (id >= ID_QUERY_HISTORY_FIRST && id <= ID_QUERY_HISTORY_LAST)
    return insertEntry(m_historyRefs, id - ID_QUERY_HISTORY_FIRST);
  if (id >= ID_QUERY_CURRENCY_PART_FIRST)
    return insertEntry(m_currencyRefs, id - ID_QUERY_CURRENCY_PART_FIRST);

  char caption[1024] = "";
  if (!m_fieldsMenu.m_hMenu || ::GetMenuStringA(m_fieldsMenu.m_hMenu, id, caption, sizeof caption, MF_BYCOMMAND) <= 0)
    return;
  CGNString out;
  if (id <= ID_QUERY_FIELD_LAST) {
    QuoteText(caption, '\'', out);
  } else if (id <= ID_QUERY_KEYWORD_LAST) {
    out = "$";
    out += caption;
    out += "$";
  } else {
    // Selection values and currency codes.
    QuoteText(caption, '"', out);
  }
  Insert(out);
}
