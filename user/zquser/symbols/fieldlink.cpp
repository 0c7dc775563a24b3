// Links and plain-text pasting of the field editors.
#include "fieldlink.h"

#include <richedit.h>
#include <string.h>

#include <algorithm>
#include <string>

#include "afxmenu.h"
#include "afxstr.h"
#include "mbutil.h"
#include "zutils.h"

namespace {

// The byte offset of character `chars` of text (DBCS aware); the length
// when the text is shorter.
size_t ByteOffset(const std::string& text, long chars) {
  size_t at = 0;
  for (long i = 0; i < chars && at < text.size(); ++i) at += size_t(std::max(1, mbbytesinchar(text.c_str() + at)));
  return std::min(at, text.size());
}

void ReplaceAll(std::string& text, const char* from, const char* to) {
  size_t n = strlen(from), m = strlen(to);
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + m)) text.replace(at, n, to);
}

// The clipboard's text up to its first NUL; FALSE without one.
BOOL ReadClipboardText(HWND owner, std::string& out) {
  if (!IsClipboardFormatAvailable(CF_TEXT) || !OpenClipboard(owner)) return FALSE;
  BOOL ok = FALSE;
  if (HGLOBAL data = GetClipboardData(CF_TEXT)) {
    if (const char* text = static_cast<const char*>(GlobalLock(data))) {
      try {
        out.assign(text, strnlen(text, GlobalSize(data)));
        ok = TRUE;
      } catch (...) {
        // Out of memory: nothing is pasted.
      }
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return ok;
}

}  // namespace

BOOL IsOpenableLink(const char* url) {
  static const char* const kSchemes[] = {"http://", "https://", "mailto:"};
  if (!url) return FALSE;
  for (const char* scheme : kSchemes)
    if (_strnicmp(url, scheme, strlen(scheme)) == 0) return TRUE;
  return FALSE;
}

BOOL OpenFieldLink(const char* url) {
  if (!IsOpenableLink(url)) return FALSE;
  HCURSOR old = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  CString text(url);
  BOOL opened = reinterpret_cast<INT_PTR>(ZGotoURL(text, SW_SHOWNORMAL)) > 32;
  SetCursor(old);
  return opened;
}

long PastedCaret(long start, const char* clip) {
  // Every CR LF pair becomes one character; a lone LF or CR is one too.
  long chars = 0;
  for (const char* p = clip; *p; p += std::max(1, mbbytesinchar(p))) {
    if (p[0] == '\r' && p[1] == '\n') ++p;
    ++chars;
  }
  return start + chars;
}

BOOL PastePlainText(HWND editor, BOOL version1) {
  std::string clip;
  if (!ReadClipboardText(editor, clip) || clip.empty()) return FALSE;
  ReplaceAll(clip, "\r\r", "\r");
  int n = GetWindowTextLengthA(editor);
  std::string text(size_t(n) + 1, '\0');
  GetWindowTextA(editor, text.data(), n + 1);
  text.resize(strlen(text.c_str()));
  // The control counts each line break as one position.
  if (!version1) ReplaceAll(text, "\r\n", "\n");
  CHARRANGE sel{};
  SendMessageA(editor, EM_EXGETSEL, 0, LPARAM(&sel));
  size_t from = version1 ? std::min(size_t(sel.cpMin), text.size()) : ByteOffset(text, sel.cpMin);
  size_t to = version1 ? std::min(size_t(sel.cpMax), text.size()) : ByteOffset(text, sel.cpMax);
  if (to < from) to = from;
  std::string result = text.substr(0, from) + clip + text.substr(to);
  SetWindowTextA(editor, result.c_str());
  long caret = version1 ? long(from + clip.size()) : PastedCaret(sel.cpMin, clip.c_str());
  CHARRANGE after{caret, caret};
  SendMessageA(editor, EM_EXSETSEL, 0, LPARAM(&after));
  return TRUE;
}

BOOL OpenLinkRange(HWND editor, const CHARRANGE& range) {
  CHARRANGE saved{};
  SendMessageA(editor, EM_EXGETSEL, 0, LPARAM(&saved));
  SendMessageA(editor, EM_EXSETSEL, 0, LPARAM(&range));
  std::string url(size_t(std::max(0L, range.cpMax - range.cpMin)) * 2 + 1, '\0');
  SendMessageA(editor, EM_GETSELTEXT, 0, LPARAM(url.data()));
  SendMessageA(editor, EM_EXSETSEL, 0, LPARAM(&saved));
  return OpenFieldLink(url.c_str());
}

namespace {

// Edit commands of the editors' context menu (menu resource 108).
enum : UINT {
  kEditContextMenu = 108,
  kCmdUndo = 57643,
  kCmdCut = 57635,
  kCmdCopy = 57634,
  kCmdPaste = 57637,
  kCmdDelete = 57632,
  kCmdSelectAll = 40010,
};

}  // namespace

LRESULT AnswerLinkNotify(HWND editor, const ENLINK& link, HCURSOR hand) {
  if (link.msg == WM_SETCURSOR) {
    if (hand) SetCursor(hand);
    return 1;
  }
  if (link.msg == WM_LBUTTONDOWN) {
    // Only a link under the hand opens; the control may show its own hand
    // over links after ours.
    HCURSOR cursor = GetCursor();
    if (!hand || (cursor != hand && cursor != LoadCursor(nullptr, IDC_HAND))) return 0;
    OpenLinkRange(editor, link.chrg);
    return 1;
  }
  return link.msg == WM_LBUTTONUP ? 1 : 0;
}

LRESULT ShowEditContextMenuAtPress(HWND editor, LPARAM lp, UINT flags) {
  ShowEditContextMenu(editor, POINT{short(LOWORD(lp)), short(HIWORD(lp))}, flags);
  return 0;
}

void ShowEditContextMenu(HWND editor, POINT client, UINT flags) {
  CMenu menu;
  if (!menu.LoadMenu(kEditContextMenu)) return;
  HMENU popup = menu.GetSubMenu(0);
  CHARRANGE sel{};
  SendMessageA(editor, EM_EXGETSEL, 0, LPARAM(&sel));
  UINT state = sel.cpMin != sel.cpMax ? MF_ENABLED : MF_GRAYED;
  EnableMenuItem(popup, kCmdCut, MF_BYCOMMAND | state);
  EnableMenuItem(popup, kCmdCopy, MF_BYCOMMAND | state);
  ClientToScreen(editor, &client);
  // The menu object destroys the menu however the tracking ends.
  TrackPopupMenu(popup, flags, client.x, client.y, 0, editor, nullptr);
}

BOOL RunEditMenuCommand(HWND editor, UINT id) {
  static const struct {
    UINT id, message;
  } kCommands[] = {{kCmdUndo, EM_UNDO}, {kCmdCut, WM_CUT},       {kCmdCopy, WM_COPY},
                   {kCmdPaste, WM_PASTE}, {kCmdDelete, WM_CLEAR}, {kCmdSelectAll, EM_EXSETSEL}};
  for (const auto& c : kCommands) {
    if (c.id != id) continue;
    CHARRANGE all{0, -1};
    SendMessageA(editor, c.message, 0, c.message == EM_EXSETSEL ? LPARAM(&all) : 0);
    return TRUE;
  }
  return FALSE;
}
