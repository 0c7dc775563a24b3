// The prompt bar: messages, field help, the button queue and the layout.
#include "promptbar.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "afxframe.h"
#include "afxmenu.h"
#include "ctlbarres.h"

BEGIN_MESSAGE_MAP(CPromptBar, CDialogBar)
  ON_WM_CREATE()                                                             // int (LPCREATESTRUCTA)
  ON_WM_SIZE()                                                               // void (UINT, int, int)
  ON_WM_CTLCOLOR()                                                           // HBRUSH (CDC*, CWnd*, UINT)
  ON_MESSAGE(WM_SYSCOLORCHANGE, &CPromptBar::OnSysColorChange)               // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_SETTINGCHANGE, &CPromptBar::OnSettingChange)                 // LRESULT (WPARAM action, LPARAM)
  ON_WM_RBUTTONDOWN()                                                        // void (UINT, CPoint)
  ON_COMMAND(ID_HIDE_PROMPT, &CPromptBar::OnHidePrompt)                      // void ()
  ON_COMMAND_RANGE(ID_PROMPT_BUTTON_FIRST, ID_PROMPT_BUTTON_LAST, &CPromptBar::OnButton)  // void (UINT)
END_MESSAGE_MAP()

CPromptBar::CPromptBar() : m_hBrush(GetSysColorBrush(COLOR_INFOBK)) {}

CPromptBar::~CPromptBar() = default;

BOOL CPromptBar::Create(CWnd* parent, UINT style) {
  return CDialogBar::Create(parent, IDD_PROMPT_BAR, style, AFX_IDW_PROMPT_BAR);
}

int CPromptBar::OnCreate(LPCREATESTRUCTA cs) {
  if (CDialogBar::OnCreate(cs) == -1) return -1;
  m_tooltip.Create(this, TTS_ALWAYSTIP);
  m_tooltip.SetDelayTime(TTDT_AUTOPOP, 10000);
  // The whole bar is one tool; every message replaces the placeholder.
  TOOLINFOA ti{};
  ti.cbSize = sizeof ti;
  ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  ti.hwnd = m_hWnd;
  ti.uId = UINT_PTR(m_hWnd);
  ti.lpszText = const_cast<char*>("Junk");
  m_tooltip.SendMessage(TTM_ADDTOOLA, 0, LPARAM(&ti));
  return 0;
}

void CPromptBar::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_PROMPT_ICON, m_icon);
  DDX_Control(dx, IDC_PROMPT_TEXT, m_text);
}

void CPromptBar::InitialUpdate() {
  UpdateData(FALSE);
  SetColours();
  SetTextFont();
  RECT rc;
  m_text.GetWindowRect(&rc);
  POINT pt{rc.left, rc.top};
  ::ScreenToClient(m_hWnd, &pt);
  m_nMargin = std::min(pt.x, pt.y);
  SetMessage(nullptr, -1);
}

void CPromptBar::SetColours() {
  if (m_text.m_hWnd) m_text.SetSysColors(COLOR_INFOTEXT, COLOR_INFOBK);
  m_hBrush = GetSysColorBrush(COLOR_SCROLLBAR);
}

void CPromptBar::SetTextFont() {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) m_text.SetFont(&metrics.lfStatusFont);
}

LRESULT CPromptBar::OnSysColorChange(WPARAM, LPARAM) {
  SetColours();
  return Default();
}

LRESULT CPromptBar::OnSettingChange(WPARAM action, LPARAM) {
  if (action == SPI_SETNONCLIENTMETRICS) SetTextFont();
  return Default();
}

HBRUSH CPromptBar::OnCtlColor(CDC*, CWnd*, UINT kind) {
  if (kind == CTLCOLOR_DLG) return m_hBrush;
  return reinterpret_cast<HBRUSH>(Default());
}

void CPromptBar::SetMessage(const char* text, int iconKind) {
  if (m_bLocked) return;
  if (!text || !*text) {
    iconKind = -1;
    if (m_icon.m_hWnd) m_icon.SetIcon(nullptr);
  }
  if (!m_text.m_hWnd) return;
  m_text.SetText(text ? text : "");
  const int lines = int(m_text.SendMessage(EM_GETLINECOUNT));
  ::ShowScrollBar(m_text.m_hWnd, SB_VERT, lines >= 5);
  m_nIconKind = iconKind;
  LPCSTR icon = nullptr;
  switch (iconKind) {
    case 0: case 5: icon = IDI_ASTERISK; break;
    case 1: icon = IDI_EXCLAMATION; break;
    case 2: icon = IDI_HAND; break;
    default: break;
  }
  if (iconKind <= -1)
    m_icon.SetIcon(nullptr);
  else if (icon)
    m_icon.SetIcon(LoadIconA(nullptr, icon));
  m_strTip = text ? text : "";
  TOOLINFOA ti{};
  ti.cbSize = sizeof ti;
  ti.hwnd = m_hWnd;
  ti.uId = UINT_PTR(m_hWnd);
  ti.lpszText = const_cast<char*>(static_cast<const char*>(m_strTip));
  if (m_tooltip.m_hWnd) m_tooltip.SendMessage(TTM_UPDATETIPTEXTA, 0, LPARAM(&ti));
}

void CPromptBar::SetMessageFromResource(UINT id) {
  CString text;
  text.LoadString(id);
  SetMessage(text, -1);
}

void CPromptBar::ClearMessage() {
  if (!m_bWorkflow) SetMessage(nullptr, -1);
}

CString CPromptBar::FieldIdentity(const char* label, const char* name, long fieldId) {
  CString shown = label && *label ? label : name ? name : "";
  if (!(label && *label) && name && strncmp(name, "BLANK_LABEL", 11) == 0) {
    const char* rest = name + 11;
    bool digits = true;
    for (const char* p = rest; *p; ++p) digits = digits && isdigit(static_cast<unsigned char>(*p));
    if (digits) shown.Format("id=%ld", fieldId);
  }
  CString namePrefix, idPrefix;
  if (!namePrefix.LoadString(IDS_FIELD_NAME)) namePrefix = "Field name: ";
  if (!idPrefix.LoadString(IDS_FIELD_ID)) idPrefix = "Field Id: ";
  CString identity;
  identity.Format("%s%s   %s%ld   ", static_cast<const char*>(namePrefix), static_cast<const char*>(shown),
                  static_cast<const char*>(idPrefix), fieldId);
  return identity;
}

void CPromptBar::ShowFieldHelpText(const char* help, BOOL developmentMode, const char* label, const char* name,
                                   long fieldId) {
  if (m_bWorkflow) return;
  CString text;
  for (const char* p = help ? help : ""; *p; ++p) {
    if (*p == '\n' || *p == '\1')
      text += "\r\n";
    else
      text += *p;
  }
  if (developmentMode) text = FieldIdentity(label, name, fieldId) + text;
  SetMessage(text, 0);
}

bool CPromptBar::Holds(const EntryList& list, const CString& label) {
  return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e->label == label; });
}

CButton* CPromptBar::FindButton(const CString& label) const {
  for (const auto& b : m_buttons)
    if (b->GetWindowText() == label) return b.get();
  return nullptr;
}

bool CPromptBar::AddButton(const char* label, PromptAction action) {
  if (!label || !action) return false;
  const CString text(label);
  if (FindButton(text) || Holds(m_adds, text)) return false;
  // Ten buttons fill the ids the frame routes here.
  if (m_buttons.size() - m_removes.size() + m_adds.size() >= size_t(kMaxButtons)) return false;
  m_adds.push_back(std::make_unique<ButtonEntry>(ButtonEntry{action, this, text}));
  if (!m_bBatch) Apply();
  return true;
}

bool CPromptBar::RemoveButton(const char* label) {
  if (!label) return false;
  const CString text(label);
  if (!FindButton(text) || Holds(m_removes, text)) return false;
  m_removes.push_back(std::make_unique<ButtonEntry>(ButtonEntry{nullptr, this, text}));
  if (!m_bBatch) Apply();
  return true;
}

void CPromptBar::RemoveAllButtons() {
  BeginUpdate();
  m_removes.clear();
  for (const auto& b : m_buttons) m_removes.push_back(std::make_unique<ButtonEntry>(ButtonEntry{nullptr, this, b->GetWindowText()}));
  EndUpdate();
}

void CPromptBar::EndUpdate() {
  m_bBatch = 0;
  Apply();
}

UINT CPromptBar::FreeButtonId() const {
  for (UINT id = ID_PROMPT_BUTTON_FIRST + 1; id <= ID_PROMPT_BUTTON_LAST; ++id)
    if (std::none_of(m_buttons.begin(), m_buttons.end(), [&](const auto& b) { return UINT(b->GetDlgCtrlID()) == id; }))
      return id;
  return 0;
}

void CPromptBar::Apply() {
  if (m_hWnd) SendMessage(WM_SETREDRAW, FALSE);
  for (const auto& r : m_removes) {
    auto b = std::find_if(m_buttons.begin(), m_buttons.end(), [&](const auto& x) { return x->GetWindowText() == r->label; });
    if (b != m_buttons.end()) {
      (*b)->DestroyWindow();
      m_buttons.erase(b);
    }
    auto a = std::find_if(m_applied.begin(), m_applied.end(), [&](const auto& e) { return e->label == r->label; });
    if (a != m_applied.end()) m_applied.erase(a);
  }
  m_removes.clear();
  for (auto& entry : m_adds) {
    const UINT id = FreeButtonId();
    auto button = std::make_unique<CButton>();
    if (id && m_hWnd &&
        button->CreateEx(0, "BUTTON", entry->label, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, RECT{0, 0, 10, 10}, this, id)) {
      button->SendMessage(WM_SETFONT, SendMessage(WM_GETFONT), FALSE);
      m_buttons.push_back(std::move(button));
    }
    m_applied.push_back(std::move(entry));
  }
  m_adds.clear();
  if (!m_hWnd) return;
  LayoutBar();
  SendMessage(WM_SETREDRAW, TRUE);
  ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CPromptBar::SetLayout(int layout) {
  if (layout >= 4 || layout < 0 || layout == m_nLayout) return;
  m_nLayout = layout;
  if (!m_buttons.empty()) LayoutBar();
}

void CPromptBar::OnButton(UINT id) {
  const CString label = GetDlgItemText(int(id));
  for (const auto& e : m_applied)
    if (e->label == label) {
      if (e->action) e->action(e->owner);
      return;
    }
}

void CPromptBar::LayoutBar() {
  if (!m_text.m_hWnd) return;
  RECT client;
  GetClientRect(&client);
  const int W = client.right, H = client.bottom, m = m_nMargin;
  auto place = [](CWnd& w, int x, int y, int cx, int cy) {
    ::MoveWindow(w.m_hWnd, x, y, std::max(cx, 0), std::max(cy, 0), TRUE);
  };
  if (m_buttons.empty()) {
    place(m_text, m + 40, m, W - 2 * m - 40, H - 2 * m);
    return;
  }
  int widest = 0, tallest = 0;
  HDC dc = ::GetDC(m_buttons.front()->m_hWnd);
  for (const auto& b : m_buttons) {
    SIZE s{};
    const CString text = b->GetWindowText();
    GetTextExtentPoint32A(dc, text, text.GetLength(), &s);
    widest = std::max(widest, int(s.cx));
    tallest = std::max(tallest, int(s.cy));
  }
  ::ReleaseDC(m_buttons.front()->m_hWnd, dc);
  const int bw = widest + 12, bh = tallest + 8;
  const int d = std::max(W - 2 * m - bw - 8, 0), e = std::max(H - 2 * m - bh - 4, 0);
  for (size_t i = 0; i < m_buttons.size(); ++i) {
    const int n = int(i);
    switch (m_nLayout) {
      case 0: place(*m_buttons[i], m, m + n * (bh + 4), bw, bh); break;
      case 1: place(*m_buttons[i], m + n * (bw + 8), m, bw, bh); break;
      case 2: place(*m_buttons[i], m + d + 8, m + n * (bh + 4), bw, bh); break;
      default: place(*m_buttons[i], m + n * (bw + 8), m + e + 4, bw, bh); break;
    }
  }
  switch (m_nLayout) {
    case 0: place(m_text, m + bw + 8, m, W - 2 * m - bw - 8, H - 2 * m); break;
    case 1: place(m_text, m, m + bh + m + 4, W - 2 * m, H - 2 * m - bh - 4); break;
    case 2: place(m_text, m + 40, m, d - 40, H - 2 * m); break;
    default: place(m_text, m + 40, m, W - 2 * m - 40, e); break;
  }
}

void CPromptBar::OnSize(UINT type, int cx, int cy) {
  CDialogBar::OnSize(type, cx, cy);
  if (m_text.m_hWnd) LayoutBar();
  if (cx && m_tooltip.m_hWnd) m_tooltip.SetMaxTipWidth(std::max(cx / 2, GetSystemMetrics(SM_CXSCREEN) / 4));
}

void CPromptBar::OnRButtonDown(UINT, CPoint pt) {
  if (!m_bWorkflow) {
    CMenu menu;
    CString text;
    text.LoadString(IDS_HIDE_PROMPT);
    if (menu.CreatePopupMenu() && menu.AppendMenu(MF_STRING, ID_HIDE_PROMPT, text)) {
      POINT screen = pt;
      ::ClientToScreen(m_hWnd, &screen);
      menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, m_hWnd);
    }
  }
  Default();
}

void CPromptBar::OnHidePrompt() {
  if (HWND frame = ::GetParent(m_hWnd)) ::SendMessageA(frame, WM_COMMAND, ID_TOGGLE_PROMPT, 0);
}

BOOL CPromptBar::PreTranslateMessage(MSG* msg) {
  if (m_tooltip.m_hWnd) m_tooltip.RelayEvent(msg);
  return CDialogBar::PreTranslateMessage(msg);
}
