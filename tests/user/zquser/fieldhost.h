// Host of the field symbol tests: a form window (a scroll view with the
// root symbol list) that records what the fields send it (WM_USER+1003 to
// WM_USER+1025), answers WM_USER+1019 and WM_USER+1076 as each case sets,
// routes the mouse to the root list and paints it; a fixed data font; a
// field whose character menu is a menu structure of the API (as the
// session's menu cache hands it out) and which records the popup editors
// it is asked to open; a browser stub that logs the links opened; and the
// clipboard and keyboard helpers the editor tests type with.
#pragma once

#include <string.h>
#include <windows.h>

#include <fstream>
#include <functional>
#include <list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "afxscroll.h"
#include "editfield.h"
#include "genstr.h"
#include "symmain.h"
#include "windowtext.h"
#include "zqdefs.h"

namespace fieldhost {

struct Recorded {
  UINT msg;
  WPARAM wp;
  LPARAM lp;
};

class HostView : public CScrollView {
 public:
  SymbolMainList* root = nullptr;
  std::vector<Recorded> got;
  std::map<UINT, LRESULT> answers;  // WM_USER+1019 unless set: 1 (move on)
  std::string title = "Requests (localhost)";

  void OnDraw(CDC* dc) override {
    if (!root) return;
    if (GetClipBox(dc->m_hDC, &root->m_visibleRect) == ERROR) SetRectEmpty(&root->m_visibleRect);
    root->ResetZOrderCursor();
    root->Paint(m_hWnd, dc->m_hDC, nullptr, TRUE, TRUE);
  }
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override {
    if (msg == WM_FIELD_WINDOW_TITLE) {
      got.push_back({msg, wp, lp});
      if (lp) *reinterpret_cast<CGNString*>(lp) = title.c_str();
      return 1;
    }
    // Also a focus button's keys (WM_USER+1078).
    if ((msg >= WM_USER + 1002 && msg <= WM_USER + 1025) || msg == WM_USER + 1078) {
      got.push_back({msg, wp, lp});
      auto it = answers.find(msg);
      return it != answers.end() ? it->second : msg == WM_FIELD_TAB ? 1 : 0;
    }
    if (msg == WM_KEYDOWN) keys.push_back(UINT(wp));
    if (msg == WM_ERASEBKGND && root) {
      RECT r;
      GetClipBox(HDC(wp), &r);
      FillRect(HDC(wp), &r, root->GetBackgroundBrush());
      return 1;
    }
    POINT p{short(LOWORD(lp)), short(HIWORD(lp))};
    POINT s = GetScrollPosition();
    if (root && msg == WM_LBUTTONDOWN) return root->OnLButtonDownReflect(m_hWnd, UINT(wp), p.x + s.x, p.y + s.y), 0;
    if (root && msg == WM_LBUTTONUP) return root->OnLButtonUpReflect(m_hWnd, UINT(wp), p.x + s.x, p.y + s.y), 0;
    if (root && msg == WM_MOUSEMOVE) return root->OnMouseMoveReflect(m_hWnd, UINT(wp), p.x + s.x, p.y + s.y), 0;
    return CScrollView::WindowProc(msg, wp, lp);
  }
  // The recorded field messages, as offsets from WM_USER.
  std::vector<int> Offsets() const {
    std::vector<int> out;
    for (const Recorded& r : got) out.push_back(int(r.msg - WM_USER));
    return out;
  }
  int Count(UINT msg) const {
    int n = 0;
    for (const Recorded& r : got) n += r.msg == msg;
    return n;
  }
  std::vector<UINT> keys;  // WM_KEYDOWN that reached the view
};

// Dispatches everything queued.
inline void Pump() {
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
}

inline std::string TempPath(const std::string& name) {
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  return std::string(temp) + name;
}

// A character field whose menu is an API menu structure (a list menu):
// items are the API's item records, walked by their place in their list.
class MenuField : public EditField {
 public:
  MenuField(SymbolList* parent, const char* name, RECT bounds, int justify = 0, BOOL dropDown = FALSE)
      : EditField(parent, name, bounds, RECT{0, 0, 60, 20}, RECT{}, RECT{}, RECT{}, justify, dropDown) {}

  void SetMenu(const ZQCharMenuStruct* menu) {
    places.clear();
    root = nullptr;
    if (menu && menu->menuType == ZQCHAR_MENU_LIST) root = Index(&menu->u.menuList);
  }
  void* GetMenuRoot() override { return root; }
  BOOL GetMenuItemLabel(void* item, CGNString& text) override {
    text = static_cast<ZQCharMenuItemStruct*>(item)->menuLabel;
    return TRUE;
  }
  void* GetMenuItemChild(void* item) override {
    auto* i = static_cast<ZQCharMenuItemStruct*>(item);
    if (i->menuType != ZQMENU_TYPE_MENU || !i->u.childMenu || i->u.childMenu->menuType != ZQCHAR_MENU_LIST)
      return nullptr;
    return Index(&i->u.childMenu->u.menuList);
  }
  void* GetMenuItemNext(void* item) override {
    auto it = places.find(item);
    if (it == places.end()) return nullptr;
    const ZQCharMenuList* list = it->second.first;
    size_t next = it->second.second + 1;
    return next < list->numItems ? &list->items[next] : nullptr;
  }
  BOOL GetMenuItemValue(void* item, CGNString& text) override {
    auto* i = static_cast<ZQCharMenuItemStruct*>(item);
    if (i->menuType != ZQMENU_TYPE_VALUE) return FALSE;
    text = i->u.menuValue ? i->u.menuValue : "";
    return TRUE;
  }
  void OpenTextEditor(HWND) override { opened.push_back("text"); }
  void OpenDiaryDialog(HWND) override { opened.push_back("diary"); }
  void OpenDateTimePicker(HWND, BOOL dateOnly) override { opened.push_back(dateOnly ? "date only" : "date and time"); }
  void OpenTimePicker(HWND) override { opened.push_back("time"); }
  void OpenDatePicker(HWND) override { opened.push_back("date"); }

  std::vector<std::string> opened;  // the popup editors asked for, in order

 private:
  void* Index(const ZQCharMenuList* list) {
    for (uint32_t i = 0; i < list->numItems; ++i) places[&list->items[i]] = {list, i};
    return list->numItems ? &list->items[0] : nullptr;
  }
  std::map<void*, std::pair<const ZQCharMenuList*, size_t>> places;
  void* root = nullptr;
};

// A list menu of the API built from the lines the test server's fixture
// takes: "item <label>=<value>", "submenu <label>", "end".
class MenuBuilder {
 public:
  explicit MenuBuilder(const std::string& lines) {
    std::istringstream in(lines);
    Node top;
    std::vector<Node*> open{&top};
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("item ", 0) == 0) {
        size_t eq = line.find('=');
        open.back()->children.push_back(Node{line.substr(5, eq - 5), line.substr(eq + 1), false, {}});
      } else if (line.rfind("submenu ", 0) == 0) {
        open.back()->children.push_back(Node{line.substr(8), "", true, {}});
        open.push_back(&open.back()->children.back());
      } else if (line == "end" && open.size() > 1) {
        open.pop_back();
      }
    }
    Build(top, root);
  }
  const ZQCharMenuStruct* Get() const { return &root; }

 private:
  struct Node {
    std::string label, value;
    bool menu;
    std::vector<Node> children;
  };
  void Build(const Node& node, ZQCharMenuStruct& out) {
    out.menuType = ZQCHAR_MENU_LIST;
    items.emplace_back(node.children.size());
    std::vector<ZQCharMenuItemStruct>& level = items.back();
    out.u.menuList.numItems = uint32_t(level.size());
    out.u.menuList.items = level.data();
    for (size_t i = 0; i < level.size(); ++i) {
      const Node& n = node.children[i];
      ZQCharMenuItemStruct& item = level[i];
      strncpy(item.menuLabel, n.label.c_str(), sizeof item.menuLabel - 1);
      if (n.menu) {
        item.menuType = ZQMENU_TYPE_MENU;
        menus.emplace_back();
        item.u.childMenu = &menus.back();
        Build(n, menus.back());
      } else {
        item.menuType = ZQMENU_TYPE_VALUE;
        values.push_back(n.value);
        item.u.menuValue = const_cast<char*>(values.back().c_str());
      }
    }
  }
  ZQCharMenuStruct root{};
  std::list<std::vector<ZQCharMenuItemStruct>> items;
  std::list<ZQCharMenuStruct> menus;
  std::list<std::string> values;
};

// The form window (a HostView, or the given one of a subclass, which the
// host then owns), its root list and a session whose data font is fixed.
class FieldHost {
 public:
  explicit FieldHost(HostView* formView = nullptr) {
    // One file per process: test programs running side by side share the
    // temporary folder, and one's host deleted the file the other loaded.
    fontFile = TempPath("zqfieldhost-fonts-" + std::to_string(GetCurrentProcessId()) + ".ini");
    std::ofstream(fontFile) << "[Fonts]\r\nEditor=Courier New,10,400,0\r\nDefault=Courier New,10,400,0\r\n";
    session = new SymbolSession(GetModuleHandleA(nullptr));
    session->LoadFonts(CGNString(fontFile.c_str()));
    view = formView ? formView : new HostView;
    view->CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW)), "Form",
                   WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, RECT{10, 10, 610, 410}, nullptr, 0);
    root = new SymbolMainList(view, session, 0, "Form (server)", nullptr, 0);
    view->root = root;
  }
  ~FieldHost() {
    view->root = nullptr;
    delete root;
    view->DestroyWindow();  // the view deletes itself
    delete session;
    DeleteFileA(fontFile.c_str());
  }
  FieldHost(const FieldHost&) = delete;
  FieldHost& operator=(const FieldHost&) = delete;

  MenuField* Add(const char* name, RECT bounds, int index, int justify = 0, BOOL dropDown = FALSE) {
    auto* f = new MenuField(root, name, bounds, justify, dropDown);
    f->SetIndex(index);
    root->AddChild(f);
    return f;
  }
  // A click at a view point, as the mouse gives it: the release goes to
  // the window that took the capture with the press.
  void Click(int x, int y) {
    SendMessageA(*view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    HWND target = GetCapture() ? GetCapture() : HWND(*view);
    POINT p{x, y};
    MapWindowPoints(*view, target, &p, 1);
    SendMessageA(target, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    Pump();
  }
  // Takes the field off the form, its focus first.
  void Remove(EditField* f) {
    if (root->GetActiveSymbol() == f) root->ActivateSymbol(*view, nullptr);
    root->RemoveChild(f, TRUE);
    delete f;
  }
  HWND Editor() const { return EditField::GetLiveEditor() ? EditField::GetLiveEditor()->m_hWnd : nullptr; }

  SymbolSession* session;
  HostView* view;
  SymbolMainList* root;
  std::string fontFile;
};

// Keys as the editor receives them, with Shift held when asked (the
// thread's keyboard state, which GetKeyState reads).
inline void SetShift(bool down) {
  BYTE state[256];
  GetKeyboardState(state);
  state[VK_SHIFT] = down ? 0x80 : 0;
  SetKeyboardState(state);
}
inline void Char(HWND w, char c, bool shift = false) {
  SetShift(shift);
  SendMessageA(w, WM_CHAR, WPARAM(BYTE(c)), 1);
  SetShift(false);
  Pump();
}
inline void Key(HWND w, UINT key, bool shift = false) {
  SetShift(shift);
  SendMessageA(w, WM_KEYDOWN, key, 1);
  SetShift(false);
  Pump();
}
inline void SysKey(HWND w, UINT key, bool shift = false) {
  SetShift(shift);
  SendMessageA(w, WM_SYSKEYDOWN, key, 1 | (1 << 29));
  SetShift(false);
  Pump();
}

// The styles windows are created with on this thread, while it lives.
class CreationStyles {
 public:
  CreationStyles() {
    s_self = this;
    hook = SetWindowsHookExA(WH_CBT, Proc, nullptr, GetCurrentThreadId());
  }
  ~CreationStyles() {
    UnhookWindowsHookEx(hook);
    s_self = nullptr;
  }
  CreationStyles(const CreationStyles&) = delete;
  CreationStyles& operator=(const CreationStyles&) = delete;
  std::map<HWND, DWORD> styles;

 private:
  static LRESULT CALLBACK Proc(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_CREATEWND && s_self)
      s_self->styles[reinterpret_cast<HWND>(wp)] = DWORD(reinterpret_cast<CBT_CREATEWNDA*>(lp)->lpcs->style);
    return CallNextHookEx(nullptr, code, wp, lp);
  }
  static inline CreationStyles* s_self = nullptr;
  HHOOK hook;
};

// Runs `step` every few milliseconds from the thread's message loops (the
// modal loops of menus, dialogs and message boxes among them) until it
// answers true.
class ModalStep {
 public:
  explicit ModalStep(std::function<bool()> step) {
    s_step = std::move(step);
    timer = SetTimer(nullptr, 0, 30, Proc);
  }
  ~ModalStep() {
    KillTimer(nullptr, timer);
    s_step = nullptr;
  }
  ModalStep(const ModalStep&) = delete;
  ModalStep& operator=(const ModalStep&) = delete;

 private:
  static void CALLBACK Proc(HWND, UINT, UINT_PTR, DWORD) {
    if (s_step && s_step()) s_step = nullptr;
  }
  static inline std::function<bool()> s_step;
  UINT_PTR timer;
};

// Sets the desktop's work area for the object's life.
class WorkArea {
 public:
  explicit WorkArea(RECT area) {
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &saved, 0);
    SystemParametersInfoA(SPI_SETWORKAREA, 0, &area, 0);
  }
  ~WorkArea() { SystemParametersInfoA(SPI_SETWORKAREA, 0, &saved, 0); }
  WorkArea(const WorkArea&) = delete;
  WorkArea& operator=(const WorkArea&) = delete;

 private:
  RECT saved{};
};

// A click on the edit's character at `index` as the mouse makes it: the
// pointer moved onto the character (the edit sets its cursor there),
// pressed and released.
inline void ClickCharacter(HWND edit, int index) {
  POINTL at{};
  SendMessageA(edit, EM_POSFROMCHAR, WPARAM(&at), index);
  POINT p{at.x + 2, at.y + 4};
  POINT screen = p;
  ClientToScreen(edit, &screen);
  SetCursorPos(screen.x, screen.y);
  SendMessageA(edit, WM_SETCURSOR, WPARAM(edit), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  SendMessageA(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  SendMessageA(edit, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
}

inline bool SetClipboardText(HWND owner, const char* text) {
  if (!OpenClipboard(owner)) return false;
  EmptyClipboard();
  size_t n = strlen(text) + 1;
  HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, n);
  memcpy(GlobalLock(g), text, n);
  GlobalUnlock(g);
  bool ok = SetClipboardData(CF_TEXT, g) != nullptr;
  CloseClipboard();
  return ok;
}

using zqtest::TextOf;

inline std::pair<long, long> Selection(HWND w) {
  DWORD start = 0, end = 0;
  SendMessageA(w, EM_GETSEL, WPARAM(&start), LPARAM(&end));
  return {long(start), long(end)};
}

// The browser of the test's own Wine prefix: web and mail links (and, to
// catch what must never open, file links) and the files of the types a
// test names (".ext") open the suite's URL-logging stub (zqurlstub.exe
// beside the test), which appends what it was given to a log file. The
// schemes' own commands come back, and the file types go, with the object.
class BrowserStub {
 public:
  explicit BrowserStub(std::vector<std::string> fileTypes = {})
      : log(TempPath("zqbrowser.log")), types(std::move(fileTypes)) {
    DeleteFileA(log.c_str());
    char exe[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string stub(exe);
    stub = stub.substr(0, stub.find_last_of('\\') + 1) + "zqurlstub.exe";
    const std::string command = "\"" + stub + "\" \"" + log + "\" \"%1\"";
    for (const char* scheme : kSchemes) {
      std::string key = std::string(scheme) + "\\shell\\open\\command";
      char old[1024] = "";
      LONG size = sizeof old;
      saved.push_back(RegQueryValueA(HKEY_CLASSES_ROOT, key.c_str(), old, &size) == ERROR_SUCCESS ? old : "");
      HKEY k = nullptr;
      RegCreateKeyExA(HKEY_CLASSES_ROOT, scheme, 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr);
      RegSetValueExA(k, "URL Protocol", 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1);
      RegCloseKey(k);
      RegSetValueA(HKEY_CLASSES_ROOT, key.c_str(), REG_SZ, command.c_str(), DWORD(command.size()));
    }
    for (const std::string& type : types) {
      const std::string cls = "zqtest" + type;
      RegSetValueA(HKEY_CLASSES_ROOT, type.c_str(), REG_SZ, cls.c_str(), DWORD(cls.size()));
      const std::string key = cls + "\\shell\\open\\command";
      RegSetValueA(HKEY_CLASSES_ROOT, key.c_str(), REG_SZ, command.c_str(), DWORD(command.size()));
    }
  }
  ~BrowserStub() {
    for (size_t i = 0; i < std::size(kSchemes); ++i) {
      std::string key = std::string(kSchemes[i]) + "\\shell\\open\\command";
      RegSetValueA(HKEY_CLASSES_ROOT, key.c_str(), REG_SZ, saved[i].c_str(), DWORD(saved[i].size()));
    }
    for (const std::string& type : types) {
      RegDeleteTreeA(HKEY_CLASSES_ROOT, ("zqtest" + type).c_str());
      RegDeleteTreeA(HKEY_CLASSES_ROOT, type.c_str());
    }
    DeleteFileA(log.c_str());
  }
  BrowserStub(const BrowserStub&) = delete;
  BrowserStub& operator=(const BrowserStub&) = delete;

  // The links logged so far, waiting up to `ms` for `expected` lines.
  std::vector<std::string> Opened(size_t expected, DWORD ms = 5000) const {
    std::vector<std::string> lines;
    for (DWORD waited = 0;; waited += 100) {
      lines.clear();
      std::ifstream in(log);
      std::string line;
      while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty()) lines.push_back(line);
      }
      if (lines.size() >= expected || waited >= ms) return lines;
      Sleep(100);
    }
  }

 private:
  static constexpr const char* kSchemes[] = {"http", "https", "mailto", "file"};
  std::string log;
  std::vector<std::string> types;
  std::vector<std::string> saved;
};

}  // namespace fieldhost
