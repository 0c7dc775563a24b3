// The road's input: keys, typed texts, clicks and menu commands sent
// through the system's input queue to the program's window in front, as a
// person's keyboard and mouse send them. Menu commands are found by their
// texts in the program's menu resources (another process's menus cannot be
// read under Wine) and chosen with the access keys a person presses, or the
// arrow keys where an access key is not unique in its menu.
#include "road.h"

#include <tlhelp32.h>

#include <algorithm>
#include <map>
#include <utility>

#include "testpaths.h"

namespace road {

namespace {

INPUT KeyInput(WORD vk, bool bUp)
{
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.dwFlags = bUp ? KEYEVENTF_KEYUP : 0;
  return in;
}

bool IsModifier(WORD vk) { return vk == VK_MENU || vk == VK_CONTROL || vk == VK_SHIFT; }

INPUT UnicodeInput(wchar_t c, bool bUp)
{
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wScan = c;
  in.ki.dwFlags = KEYEVENTF_UNICODE | (bUp ? KEYEVENTF_KEYUP : 0);
  return in;
}

// A menu item's text as shown: without "&" markers and the accelerator,
// and its access key (0: none).
std::string ItemText(const char* text, char* accessKey)
{
  std::string shown;
  *accessKey = 0;
  for (const char* p = text; *p && *p != '\t'; ++p) {
    if (*p == '&' && p[1] != '&' && p[1]) {
      if (!*accessKey)
        *accessKey = char(toupper(static_cast<unsigned char>(p[1])));
      continue;
    }
    if (*p == '&')
      ++p;
    shown += *p;
  }
  return shown;
}

// The keys that choose an item in an open menu: its access key when no
// other item has it, else Down from the first item (separators are passed
// over), then Enter.
std::vector<WORD> ChooseKeys(HMENU menu, int index)
{
  const int count = GetMenuItemCount(menu);
  char text[256] = "", key = 0, other = 0;
  GetMenuStringA(menu, UINT(index), text, sizeof text, MF_BYPOSITION);
  ItemText(text, &key);
  int sharing = 0, downs = 0;
  for (int i = 0; i < count; ++i) {
    char itemText[256] = "";
    GetMenuStringA(menu, UINT(i), itemText, sizeof itemText, MF_BYPOSITION);
    ItemText(itemText, &other);
    sharing += key && other == key;
    if (i < index && !(GetMenuState(menu, UINT(i), MF_BYPOSITION) & MF_SEPARATOR))
      ++downs;
  }
  if (key && sharing == 1)
    return {WORD(VkKeyScanA(char(tolower(key))) & 0xFF)};
  std::vector<WORD> keys(size_t(downs), WORD(VK_DOWN));
  keys.push_back(GetSubMenu(menu, index) ? WORD(VK_RIGHT) : WORD(VK_RETURN));
  return keys;
}

// The position of the item shown as `text` in the menu, or -1.
int FindItem(HMENU menu, const char* text)
{
  for (int i = 0, n = GetMenuItemCount(menu); i < n; ++i) {
    char itemText[256] = "", key = 0;
    if (GetMenuStringA(menu, UINT(i), itemText, sizeof itemText, MF_BYPOSITION) && ItemText(itemText, &key) == text)
      return i;
  }
  return -1;
}

// The menus of a program file, loaded as data once.
const std::vector<HMENU>& ProgramMenus(const std::string& program)
{
  static std::map<std::string, std::vector<HMENU>> loaded;
  auto found = loaded.find(program);
  if (found != loaded.end())
    return found->second;
  std::vector<HMENU>& menus = loaded[program];
  HMODULE module = LoadLibraryExA(zqtest::BesideTest(program.c_str()).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module)
    return menus;
  struct Load {
    HMODULE module;
    std::vector<HMENU>* menus;
  } load{module, &menus};
  EnumResourceNamesA(
      module, MAKEINTRESOURCEA(4) /* RT_MENU */,
      [](HMODULE, LPCSTR, LPSTR name, LONG_PTR l) -> BOOL {
        auto* load = reinterpret_cast<Load*>(l);
        if (HMENU menu = LoadMenuA(load->module, name))
          load->menus->push_back(menu);
        return TRUE;
      },
      LONG_PTR(&load));
  return menus;
}

}  // namespace

void Road::Send(std::vector<INPUT> inputs)
{
  HWND front = Front();
  if (front && GetForegroundWindow() != front) {
    DWORD owner = 0;
    GetWindowThreadProcessId(GetForegroundWindow(), &owner);
    if (owner != m_process.dwProcessId)
      SetForegroundWindow(front);
  }
  if (front) {
    // A program brought forward from here (or by a click on its title)
    // takes the activation some time later, long after on a busy machine;
    // until its thread has an active window, the keys find no focus.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const DWORD thread = GetWindowThreadProcessId(front, nullptr);
    WaitFor([&] { return GetGUIThreadInfo(thread, &info) && info.hwndActive; });
  }
  // Wine takes the modifiers' state from the display's key map whenever a
  // window of any of its programs hears that the pointer entered it or that
  // it took the focus, late on a busy machine: a modifier pressed here
  // through the input queue alone, which the display never saw, is then
  // released, and the key after it goes out bare (Alt+F types "f"). A key
  // goes out only while the modifiers held for it are down, pressed again
  // where they were released.
  std::vector<WORD> held;
  for (INPUT& in : inputs) {
    const bool bKey = in.type == INPUT_KEYBOARD && !(in.ki.dwFlags & KEYEVENTF_UNICODE);
    const bool bUp = in.ki.dwFlags & KEYEVENTF_KEYUP;
    if (bKey && IsModifier(in.ki.wVk)) {
      if (bUp)
        held.erase(std::remove(held.begin(), held.end(), in.ki.wVk), held.end());
      else
        held.push_back(in.ki.wVk);
    } else if (bKey && !bUp && !held.empty()) {
      if (std::function<void()> hook = std::exchange(onModifiersHeld, nullptr))
        hook();
      for (WORD modifier : held)
        if (GetAsyncKeyState(modifier) >= 0) {
          INPUT again = KeyInput(modifier, false);
          SendInput(1, &again, sizeof again);
        }
      SendInput(1, &in, sizeof in);
      for (WORD modifier : held)
        if (GetAsyncKeyState(modifier) >= 0)
          Fault("the system released a modifier (" + std::to_string(modifier) + ") held for key " +
                std::to_string(in.ki.wVk) + " while the key was sent: it may have gone out without it");
      continue;
    }
    SendInput(1, &in, sizeof in);
  }
  if (settleAfterInput)
    Settle(60);
}

void Road::Settle(DWORD ms)
{
  Sleep(40);
  // Two round trips through the window's thread: it has taken the input
  // queued before the first and handled it before answering the second.
  if (HWND front = Front()) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(front, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &answer);
    SendMessageTimeoutA(front, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &answer);
  }
  Sleep(ms);
}

void Road::Key(WORD vk, WORD modifier, WORD second)
{
  std::vector<INPUT> keys;
  for (WORD held : {modifier, second})
    if (held)
      keys.push_back(KeyInput(held, false));
  keys.push_back(KeyInput(vk, false));
  keys.push_back(KeyInput(vk, true));
  for (WORD held : {second, modifier})
    if (held)
      keys.push_back(KeyInput(held, true));
  Send(keys);
}

void Road::Type(const std::string& text)
{
  std::wstring wide(text.size(), L'\0');
  wide.resize(size_t(MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), &wide[0], int(wide.size()))));
  std::vector<INPUT> keys;
  for (wchar_t c : wide) {
    const SHORT scan = c < 0x80 ? VkKeyScanW(c) : SHORT(-1);
    if (scan == -1 || (HIBYTE(scan) & 6)) {
      keys.push_back(UnicodeInput(c, false));
      keys.push_back(UnicodeInput(c, true));
      continue;
    }
    const bool bShift = HIBYTE(scan) & 1;
    if (bShift)
      keys.push_back(KeyInput(VK_SHIFT, false));
    keys.push_back(KeyInput(LOBYTE(scan), false));
    keys.push_back(KeyInput(LOBYTE(scan), true));
    if (bShift)
      keys.push_back(KeyInput(VK_SHIFT, true));
  }
  Send(keys);
}

namespace {

// The program of a process and the program that started it, as a fault
// names a window that covers another: "zquser.exe of alert.exe".
std::string ProcessOrigin(DWORD pid)
{
  std::map<DWORD, std::pair<DWORD, std::string>> processes;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL ok = Process32First(snapshot, &entry); ok; ok = Process32Next(snapshot, &entry))
    processes[entry.th32ProcessID] = {entry.th32ParentProcessID, entry.szExeFile};
  CloseHandle(snapshot);
  const auto it = processes.find(pid);
  if (it == processes.end())
    return "?";
  const auto parent = processes.find(it->second.first);
  return it->second.second + " of " + (parent == processes.end() ? "?" : parent->second.second);
}

}  // namespace

INPUT MouseInput(POINT screen, DWORD flags)
{
  const int cx = GetSystemMetrics(SM_CXSCREEN) - 1, cy = GetSystemMetrics(SM_CYSCREEN) - 1;
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = LONG((screen.x * 65535 + cx / 2) / cx);
  in.mi.dy = LONG((screen.y * 65535 + cy / 2) / cy);
  in.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  return in;
}

void Road::Click(HWND window, POINT at, bool twice)
{
  // A window about to show (a results list shows when its pane next
  // paints) is waited for: a person clicks what is on the screen.
  WaitFor([&] { return IsWindowVisible(window) != FALSE; }, kWait);
  ClientToScreen(window, &at);
  // What is drawn over the point takes the click: a person would see it.
  HWND hit = WindowFromPoint(at);
  if (hit != window && !IsChild(window, hit)) {
    char cls[64] = "";
    GetClassNameA(hit, cls, sizeof cls);
    DWORD pid = 0;
    GetWindowThreadProcessId(hit, &pid);
    RECT r{};
    GetWindowRect(hit, &r);
    Fault("a click meant for [" + Text(window) + "] falls on [" + Text(hit) + "] (class " + cls + ", process " +
          std::to_string(pid) + " " + ProcessOrigin(pid) + ", road's process " + std::to_string(m_process.dwProcessId) +
          ", root [" + Text(GetAncestor(hit, GA_ROOTOWNER)) + "], topmost " +
          std::to_string((GetWindowLongA(hit, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0) + ", " + std::to_string(r.left) + "," +
          std::to_string(r.top) + "-" + std::to_string(r.right) + "," + std::to_string(r.bottom) + ")");
  }
  SetCursorPos(at.x, at.y);
  // Each press carries its point and one time: a pointer event the program
  // takes late (a window shown under where the pointer last was) moves the
  // cursor back there, and a busy machine may part the two clicks of a
  // double click by more than the double-click time.
  const DWORD now = GetTickCount();
  std::vector<INPUT> clicks;
  for (int i = 0; i < (twice ? 4 : 2); ++i) {
    clicks.push_back(MouseInput(at, i % 2 ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_LEFTDOWN));
    clicks.back().mi.time = now;
  }
  Send(clicks);
}

void Road::Click(HWND window)
{
  RECT client{};
  GetClientRect(window, &client);
  Click(window, POINT{client.right / 2, client.bottom / 2});
}

void Road::TypeInto(HWND edit, const std::string& text)
{
  Click(edit);
  Key(VK_HOME);
  Key(VK_END, VK_SHIFT);
  if (text.empty())
    Key(VK_DELETE);
  else
    Type(text);
}

HWND Road::Focus() const
{
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  HWND front = Front();
  return front && GetGUIThreadInfo(GetWindowThreadProcessId(front, nullptr), &info) ? info.hwndFocus : nullptr;
}

bool Road::TabTo(HWND view, unsigned fieldId, int most)
{
  // A form window in front takes keys in its field at once: a person
  // does not click into it first.
  HWND focus = Focus();
  if (focus != view && !IsChild(view, focus)) {
    Shot("no-focus");
    DWORD owner = 0;
    HWND foreground = GetForegroundWindow();
    GetWindowThreadProcessId(foreground, &owner);
    Fault("the form view has not the keyboard focus: [" + Text(focus) + "] has; foreground [" + Text(foreground) +
          "] of process " + std::to_string(owner) + " " + ProcessOrigin(owner) + " (the road's " +
          std::to_string(m_process.dwProcessId) + ")");
    return false;
  }
  for (int i = 0; i < most; ++i) {
    const long from = FocusField(view);
    if (from == long(fieldId))
      return true;
    Key(VK_TAB);
    // The question about the focus is a sent message, answered before the
    // queued key is taken: the focus is read again once it has moved.
    if (!WaitFor([&] { return FocusField(view) != from; })) {
      Shot("tab-stuck");
      Fault("Tab left the focus on field " + std::to_string(from) + " (" + ShownText() + ")");
      return false;
    }
  }
  return FocusField(view) == long(fieldId);
}

bool Road::Menu(std::initializer_list<const char*> path, HWND window)
{
  std::string named;
  for (const char* step : path)
    named += std::string(named.empty() ? "" : " > ") + step;
  for (HMENU menu : ProgramMenus(m_program)) {
    std::vector<std::vector<WORD>> steps;
    HMENU level = menu;
    for (const char* step : path) {
      const int index = level ? FindItem(level, step) : -1;
      if (index < 0) {
        steps.clear();
        break;
      }
      steps.push_back(ChooseKeys(level, index));
      level = GetSubMenu(level, index);
    }
    if (steps.empty())
      continue;
    if (window)
      SetForegroundWindow(window);
    // The menu bar opens on Alt with the title's access key.
    char title[256] = "", key = 0;
    GetMenuStringA(menu, UINT(FindItem(menu, *path.begin())), title, sizeof title, MF_BYPOSITION);
    ItemText(title, &key);
    if (!key) {
      Fault("the menu " + named + " has no access key to open it");
      return false;
    }
    HWND front = window ? window : Front();
    // A window disabled while it is busy (a modal loop, a search) takes no
    // menu key, from a person neither: the fault tells it apart.
    const bool enabledBefore = IsWindowEnabled(front) != FALSE;
    HWND foregroundBefore = GetForegroundWindow();
    Key(WORD(VkKeyScanA(char(tolower(key))) & 0xFF), VK_MENU);
    const bool enabledAfter = IsWindowEnabled(front) != FALSE;
    // The item's keys go only to an open menu: sent otherwise, they would
    // be typed into the focused field.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const DWORD thread = GetWindowThreadProcessId(front, nullptr);
    if (!WaitFor([&] { return GetGUIThreadInfo(thread, &info) && (info.flags & GUI_INMENUMODE); })) {
      Shot("no-menu");
      Fault("Alt+" + std::string(1, key) + " opened no menu of [" + Text(front) + "] for " + named + "; foreground [" +
            Text(GetForegroundWindow()) + "] (at the key [" + Text(foregroundBefore) + "]), active [" +
            Text(info.hwndActive) + "], focus [" + Text(info.hwndFocus) + "]; the window enabled before the key " +
            std::to_string(enabledBefore) + ", after it " + std::to_string(enabledAfter) + ", now " +
            std::to_string(IsWindowEnabled(front) != FALSE));
      return false;
    }
    for (size_t i = 1; i < steps.size(); ++i)
      for (WORD vk : steps[i])
        Key(vk);
    Settle();
    return true;
  }
  Fault("no menu of " + m_program + " holds " + named);
  return false;
}

}  // namespace road
