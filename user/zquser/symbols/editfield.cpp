// EditField: construction, properties, the value text and the live editor
// that moves between the character fields with the keyboard focus.
#include "editfield.h"

#include <string.h>

#include "afxwnd.h"
#include "fieldeditors.h"
#include "mbutil.h"
#include "symfonts.h"
#include "symlist.h"

CWnd* EditField::s_pEditor = nullptr;
EditField* EditField::s_pOwner = nullptr;
int EditField::s_instances = 0;
HBITMAP EditField::s_bitmaps[6] = {};
BOOL EditField::s_menuPushed = FALSE;
HMENU EditField::s_openMenu = nullptr;
EditField* EditField::s_pMenuField = nullptr;
int EditField::s_itemsPerColumn = 25;

namespace {

const char* const kFieldBitmaps[6] = {"EditFieldMenuBitmap",       "EditFieldEditorBitmap", "EditFieldDiaryBitmap",
                                      "EditFieldDiaryEmptyBitmap", "ListMenuPlusBitmap",    "ListMenuMinusBitmap"};

char* CopyValue(const char* text) {
  size_t n = text ? strlen(text) : 0;
  char* copy = new char[n + 1];
  if (n) memcpy(copy, text, n);
  copy[n] = '\0';
  return copy;
}

// The window text of an editor.
CGNString EditorText(HWND editor) {
  int n = GetWindowTextLengthA(editor);
  CGNString text;
  if (n <= 0) return text;
  char* buffer = new char[n + 1];
  GetWindowTextA(editor, buffer, n + 1);
  text = buffer;
  delete[] buffer;
  return text;
}

}  // namespace

int MenuCommandMap::AddEntry(void* item, int userValue) {
  if (m_count >= m_capacity) return 0;
  if (!m_entries) m_entries = new Entry[m_capacity];
  m_entries[m_count++] = Entry{item, m_nextId, userValue};
  return m_nextId++;
}

void* MenuCommandMap::FindItem(int id, int* userValue) const {
  for (int i = 0; i < m_count; ++i) {
    if (m_entries[i].id != id) continue;
    if (userValue) *userValue = m_entries[i].userValue;
    return m_entries[i].item;
  }
  return nullptr;
}

EditField::EditField(SymbolList* parent, const char* name, const RECT& bounds, const RECT& labelRect,
                     const RECT& dataRect, const RECT& thirdRect, const RECT& fourthRect, int justify, BOOL dropDown)
    : SymbolBase(parent, name, bounds, labelRect, dataRect, thirdRect, fourthRect),
      m_value(new char[kDefaultMaxLength + 1]()),
      m_expandShown(!IsRectEmpty(&fourthRect)),
      m_justify(justify),
      m_dropDown(dropDown) {
  if (s_instances++ == 0)
    for (int i = 0; i < 6; ++i) s_bitmaps[i] = LoadBitmapA(GetResourceInstance(), kFieldBitmaps[i]);
}

EditField::~EditField() {
  if (s_pOwner == this) {
    // The going field takes no text from its editor.
    if (auto* state = dynamic_cast<FieldEditorState*>(s_pEditor)) state->SetField(nullptr);
    DestroyLiveEditor();
  }
  if (s_pMenuField == this) s_pMenuField = nullptr;
  DeletePopupEditors();
  delete[] m_value;
  delete m_pCommandMap;
  if (--s_instances == 0) {
    for (HBITMAP& b : s_bitmaps) {
      if (b) DeleteObject(b);
      b = nullptr;
    }
  }
}

void EditField::SetMaxLength(int n) { m_maxLength = n; }

void EditField::SetMenuName(const char* name) {
  memset(m_menuName, 0, sizeof m_menuName);
  if (name) mbstrncpy(m_menuName, name, sizeof m_menuName - 1);
}

// --- The value text ---

int EditField::SetText(const char* text) {
  CGNString value(text ? text : "");
  // A line feed without its carriage return becomes the pair the editors show.
  for (const char* p = value; (p = strchr(p, '\n')) != nullptr; ++p) {
    if (p == static_cast<const char*>(value) || p[-1] != '\r') {
      value.ClientFormat();
      break;
    }
  }
  delete[] m_value;
  m_value = CopyValue(value);
  if (s_pOwner == this && m_visibleChars > 0 && s_pEditor && s_pEditor->m_hWnd)
    SetWindowTextA(s_pEditor->m_hWnd, m_value);
  return 1;
}

int EditField::GetText(char* buffer, int size) {
  if (s_pOwner == this && m_visibleChars > 0 && s_pEditor && s_pEditor->m_hWnd) {
    delete[] m_value;
    m_value = CopyValue(EditorText(s_pEditor->m_hWnd));
  }
  int length = int(strlen(m_value));
  if (buffer && size > 0) {
    memset(buffer, 0, size_t(size));
    mbstrncpy(buffer, m_value, size_t(size - 1));
    buffer[size - 1] = '\0';
  }
  return length;
}

int EditField::GetTextLength() {
  if (s_pOwner == this && m_visibleChars > 0 && s_pEditor && s_pEditor->m_hWnd)
    return GetWindowTextLengthA(s_pEditor->m_hWnd);
  return int(strlen(m_value));
}

void EditField::ClearValue() {
  delete[] m_value;
  m_value = CopyValue("");
  if (s_pOwner == this && s_pEditor && s_pEditor->m_hWnd) SetWindowTextA(s_pEditor->m_hWnd, "");
}

void EditField::SetTextAndNotify(const char* text, BOOL update) {
  delete[] m_value;
  m_value = CopyValue(text);
  if (update && s_pOwner == this && m_visibleChars > 0 && s_pEditor && s_pEditor->m_hWnd) {
    SetWindowTextA(s_pEditor->m_hWnd, m_value);
    int end = GetWindowTextLengthA(s_pEditor->m_hWnd);
    SendMessageA(s_pEditor->m_hWnd, EM_SETSEL, WPARAM(end), LPARAM(end));
  }
  if (HWND notify = GetNotifyWindow()) SendMessageA(notify, WM_FIELD_TEXT_CHANGED, 0, LPARAM(this));
}

BOOL EditField::HasEditorSelection() {
  if (!s_pEditor || !s_pEditor->m_hWnd || GetWindowTextLengthA(s_pEditor->m_hWnd) == 0) return FALSE;
  DWORD start = 0, end = 0;
  SendMessageA(s_pEditor->m_hWnd, EM_GETSEL, WPARAM(&start), LPARAM(&end));
  return start != end;
}

BOOL EditField::CanPaste() { return IsClipboardFormatAvailable(CF_TEXT); }

void EditField::SendToEditor(UINT message) {
  if (!s_pEditor || !s_pEditor->m_hWnd) return;
  SendMessageA(s_pEditor->m_hWnd, message, 0, 0);
  SetActiveWindow(s_pEditor->m_hWnd);
  ::SetFocus(s_pEditor->m_hWnd);
}

// --- The live editor ---

HWND EditField::GetEditorHandle() { return s_pEditor ? s_pEditor->m_hWnd : nullptr; }

HWND EditField::GetFocusWindow() { return HasFocus() && s_pOwner == this ? GetEditorHandle() : nullptr; }

void EditField::DestroyLiveEditor() {
  CWnd* editor = s_pEditor;
  s_pEditor = nullptr;
  s_pOwner = nullptr;
  if (!editor) return;
  // The window stores its text into its field as it goes. The object may
  // be inside one of its own handlers (Tab moves the focus from there),
  // which touch nothing of it afterwards.
  editor->DestroyWindow();
  delete editor;
}

SIZE EditField::EditorInset(LANGID primaryLanguage) {
  int cx = GetSystemMetrics(SM_CXEDGE), cy = GetSystemMetrics(SM_CYEDGE);
  if (primaryLanguage == LANG_KOREAN) return SIZE{2 * cx, cy};
  if (primaryLanguage == LANG_JAPANESE) return SIZE{cx, cy};
  return SIZE{2 * cx, 2 * cy};
}

CEditEx* EditField::NewPlainEditor() { return m_password ? new CEditEx : nullptr; }

UINT EditField::LimitMessage() const {
  return dynamic_cast<CRichEditEx*>(s_pEditor) ? EM_EXLIMITTEXT : EM_LIMITTEXT;
}

void EditField::CreateFieldEditor() {
  if (s_pOwner == this && s_pEditor) return;
  if (s_pEditor) DestroyLiveEditor();
  RECT r = GetDataArea();
  SIZE inset = EditorInset(PRIMARYLANGID(GetUserDefaultLangID()));
  InflateRect(&r, -inset.cx, -inset.cy);
  if (m_dropDown) r.right -= GetSystemMetrics(SM_CXHTHUMB);
  POINT scroll = m_pParent ? m_pParent->GetScrollPosition() : POINT{};
  OffsetRect(&r, -scroll.x, -scroll.y);

  BOOL multi = IsMultiLine();
  DWORD style = multi ? WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL
                      : WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | ES_NOHIDESEL | (m_justify == 2 ? ES_RIGHT : 0);
  BOOL textOnly = m_textOnly && !m_dropDown;
  if (m_readOnly || textOnly || m_accessMode == 0) style |= ES_READONLY;
  if (m_password) style |= ES_PASSWORD;
  if (m_rows < 2) style &= ~WS_VSCROLL;
  if (m_visibleChars == 0) style = (style & ~WS_VISIBLE) | WS_DISABLED;

  CWnd* parent = CWnd::FromHandlePermanent(GetHostWindow());
  if (CEditEx* plain = NewPlainEditor()) {
    plain->SetField(this);
    s_pEditor = plain;
    plain->Create(style, r, parent, kFieldEditorId);
  } else {
    auto* editor = new CRichEditEx;
    editor->SetField(this);
    s_pEditor = editor;
    editor->Create(style, r, parent, kFieldEditorId);
    if (editor->m_hWnd && (m_readOnly || textOnly))
      editor->SendMessage(EM_SETBKGNDCOLOR, 0, LPARAM(GetBackgroundColor()));
  }
  s_pOwner = this;
  HWND hwnd = s_pEditor->m_hWnd;
  if (!hwnd || m_visibleChars <= 0) return;
  SendMessageA(hwnd, WM_SETFONT, WPARAM(GetDataFont()), FALSE);
  SendMessageA(hwnd, LimitMessage(), 0, LPARAM(m_maxLength));
  SetWindowTextA(hwnd, m_value);
  ::SetFocus(hwnd);
  if (!m_focusByClick && *m_value) {
    SendMessageA(hwnd, EM_SETSEL, 0, -1);
    int end = GetWindowTextLengthA(hwnd);
    SendMessageA(hwnd, EM_SETSEL, WPARAM(end), LPARAM(end));
  }
}

BOOL EditField::SetFocus(HWND window) {
  SymbolBase::SetFocus(window);
  if (m_textEditorOpen || m_diaryOpen) return TRUE;
  if (s_pOwner != this || !s_pEditor) {
    CreateFieldEditor();
  } else if (m_visibleChars > 0 && s_pEditor->m_hWnd) {
    ::SetFocus(s_pEditor->m_hWnd);
    SendMessageA(s_pEditor->m_hWnd, LimitMessage(), 0, LPARAM(m_maxLength));
  }
  return TRUE;
}

void EditField::KillFocus(HWND window) {
  SymbolBase::KillFocus(window);
  if (s_pOwner != this) return;
  if (!m_readOnly && m_visibleChars > 0 && s_pEditor && s_pEditor->m_hWnd) {
    delete[] m_value;
    m_value = CopyValue(EditorText(s_pEditor->m_hWnd));
  }
  DestroyLiveEditor();
  RepaintField(window);
}

void EditField::SetReadOnly(BOOL readOnly) {
  SymbolBase::SetReadOnly(readOnly);
  if (s_pOwner == this && s_pEditor && s_pEditor->m_hWnd) {
    SendMessageA(s_pEditor->m_hWnd, EM_SETREADONLY, WPARAM(readOnly), 0);
    if (HasFocus()) {
      DestroyLiveEditor();
      RepaintField(GetHostWindow());
    }
  }
}

BOOL EditField::OnShowChanged(BOOL shown) {
  BOOL result = SymbolBase::OnShowChanged(shown);
  if (!shown && s_pOwner == this) KillFocus(GetNotifyWindow());
  return result;
}

void EditField::SetLabelTextStr(const char* text) {
  if (!IsRectEmpty(&m_labelRect)) SymbolBase::SetLabelTextStr(text);
}

void EditField::RepaintField(HWND window) {
  if (!window) return;
  RECT r = m_bounds;
  POINT scroll = m_pParent ? m_pParent->GetScrollPosition() : POINT{};
  OffsetRect(&r, -scroll.x, -scroll.y);
  ::InvalidateRect(window, &r, TRUE);
}

int EditField::CharsForWidth(int pixels) {
  int w = CharWidth();
  return w > 0 ? (pixels - 2 * GetSystemMetrics(SM_CXEDGE) - 6) / w : 0;
}
