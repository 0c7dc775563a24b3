// What the road reads of the program's windows: windows found by class and
// caption, their texts and control states (texts of common controls through
// a buffer in the program's memory, as any outside tool reads them), the
// drawn pixels, screenshots of each step, and the form view's answers to
// the read messages of the program's test hooks.
#include "road.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>

#include "roadshot.h"

namespace road {

namespace {

constexpr UINT kGetMode = WM_USER + 1061;  // the form view's window mode (its test hooks)
constexpr UINT kGetValue = WM_USER + 1034;  // a field's value, by id
constexpr UINT kGetFocusField = WM_USER + 1047;

struct Find {
  DWORD pid;
  const char* cls;
  const char* caption;
  HWND found;
  std::vector<HWND>* all;
};

bool Matches(HWND w, const Find& f)
{
  char cls[64] = "", caption[256] = "";
  GetClassNameA(w, cls, sizeof cls);
  GetWindowTextA(w, caption, sizeof caption);
  if (f.cls && strcmp(cls, f.cls) != 0)
    return false;
  if (!f.caption)
    return true;
  const size_t length = strlen(f.caption);
  if (length && f.caption[length - 1] == '*')
    return strncmp(caption, f.caption, length - 1) == 0;
  return strcmp(caption, f.caption) == 0;
}

BOOL CALLBACK FindTop(HWND w, LPARAM l)
{
  auto* f = reinterpret_cast<Find*>(l);
  DWORD owner = 0;
  GetWindowThreadProcessId(w, &owner);
  if ((f->pid && owner != f->pid) || !IsWindowVisible(w) || !Matches(w, *f))
    return TRUE;
  if (f->all) {
    f->all->push_back(w);
    return TRUE;
  }
  f->found = w;
  return FALSE;
}

BOOL CALLBACK FindChild(HWND w, LPARAM l)
{
  auto* f = reinterpret_cast<Find*>(l);
  if (!Matches(w, *f))
    return TRUE;
  f->found = w;
  return FALSE;
}

// A buffer in another process's memory that a control's message fills.
class RemoteBuffer {
public:
  RemoteBuffer(DWORD pid, size_t size) : m_size(size)
  {
    m_process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (m_process)
      m_memory = VirtualAllocEx(m_process, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
  }
  ~RemoteBuffer()
  {
    if (m_memory)
      VirtualFreeEx(m_process, m_memory, 0, MEM_RELEASE);
    if (m_process)
      CloseHandle(m_process);
  }
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;
  char* Address() const { return static_cast<char*>(m_memory); }
  bool Write(size_t offset, const void* bytes, size_t n) const
  {
    return m_memory && WriteProcessMemory(m_process, Address() + offset, bytes, n, nullptr);
  }
  bool Read(size_t offset, void* bytes, size_t n) const
  {
    return m_memory && ReadProcessMemory(m_process, Address() + offset, bytes, n, nullptr);
  }
  std::string Text(size_t offset = 0) const
  {
    std::string text(m_size - offset, '\0');
    if (!m_memory || !ReadProcessMemory(m_process, Address() + offset, &text[0], text.size(), nullptr))
      return "";
    return text.substr(0, text.find('\0'));
  }

private:
  HANDLE m_process = nullptr;
  void* m_memory = nullptr;
  size_t m_size;
};

// The text a list view's message writes through an item (LVITEMA,
// LVCOLUMNA) pointing into the program's memory; "" when unanswered.
template <class Item>
std::string AskListText(DWORD pid, HWND listView, UINT message, WPARAM wParam, Item item)
{
  constexpr size_t kText = sizeof(Item);
  RemoteBuffer buffer(pid, kText + 1024);
  item.pszText = buffer.Address() + kText;
  item.cchTextMax = 1024;
  DWORD_PTR answer = 0;
  if (!buffer.Write(0, &item, sizeof item) ||
      !SendMessageTimeoutA(listView, message, wParam, LPARAM(buffer.Address()), SMTO_NORMAL, 5000, &answer))
    return "";
  return buffer.Text(kText);
}

// The caret of the window's thread, in the window's client coordinates,
// when it lies in the window or a window inside it; empty otherwise.
RECT CaretIn(HWND window)
{
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) || !info.hwndCaret ||
      (info.hwndCaret != window && !IsChild(window, info.hwndCaret)))
    return RECT{};
  RECT caret = info.rcCaret;
  MapWindowPoints(info.hwndCaret, window, reinterpret_cast<POINT*>(&caret), 2);
  return caret;
}

}  // namespace

HWND FindTopWindow(DWORD pid, const char* cls, const char* caption)
{
  Find f{pid, cls, caption, nullptr, nullptr};
  EnumWindows(FindTop, LPARAM(&f));
  return f.found;
}

HWND WaitForTopWindow(DWORD pid, const char* cls, const char* caption, DWORD ms)
{
  HWND found = nullptr;
  Road::WaitFor([&] { return (found = FindTopWindow(pid, cls, caption)) != nullptr; }, ms);
  return found;
}

HWND FindChildWindow(DWORD pid, HWND parent, const char* cls, const char* caption)
{
  Find f{pid, cls, caption, nullptr, nullptr};
  if (parent) {
    EnumChildWindows(parent, FindChild, LPARAM(&f));
    return f.found;
  }
  std::vector<HWND> tops;
  Find all{pid, nullptr, nullptr, nullptr, &tops};
  EnumWindows(FindTop, LPARAM(&all));
  for (HWND top : tops) {
    EnumChildWindows(top, FindChild, LPARAM(&f));
    if (f.found)
      break;
  }
  return f.found;
}

HWND Road::FindWindow(const char* cls, const char* caption) const
{
  return FindTopWindow(m_process.dwProcessId, cls, caption);
}

HWND Road::Window(const char* cls, const char* caption, DWORD ms)
{
  for (DWORD start = GetTickCount();; Sleep(100)) {
    if (HWND found = FindWindow(cls, caption))
      return found;
    if (GetTickCount() - start >= ms || !Running())
      return nullptr;
  }
}

HWND Road::Child(HWND parent, const char* cls, const char* caption) const
{
  return FindChildWindow(m_process.dwProcessId, parent, cls, caption);
}

std::vector<HWND> Road::Shown() const
{
  std::vector<HWND> all;
  Find f{m_process.dwProcessId, nullptr, nullptr, nullptr, &all};
  EnumWindows(FindTop, LPARAM(&f));
  return all;
}

std::string Road::ShownText() const
{
  std::string text;
  for (HWND w : Shown()) {
    char cls[64] = "";
    GetClassNameA(w, cls, sizeof cls);
    text += std::string(" [") + cls + " \"" + Text(w) + "\"]";
  }
  return text;
}

HWND Road::Front() const
{
  // Front first: the first shown window that takes input (a modal box
  // before the window it disables); menus and tips are not windows to
  // bring forward.
  for (HWND w : Shown()) {
    char cls[64] = "";
    GetClassNameA(w, cls, sizeof cls);
    if (IsWindowEnabled(w) && strcmp(cls, "#32768") != 0 && strcmp(cls, TOOLTIPS_CLASSA) != 0)
      return w;
  }
  return nullptr;
}

Box Road::MessageBox(DWORD ms)
{
  Box box;
  for (DWORD start = GetTickCount();; Sleep(100)) {
    for (HWND w : Shown()) {
      char cls[16] = "";
      GetClassNameA(w, cls, sizeof cls);
      // The system's box holds its text in 0xFFFF; the program's error
      // box in its first static or edit control with a text.
      HWND text = strcmp(cls, "#32770") == 0 ? GetDlgItem(w, 0xFFFF) : nullptr;
      for (HWND c = GetWindow(w, GW_CHILD); strcmp(cls, "#32770") == 0 && !text && c; c = GetWindow(c, GW_HWNDNEXT)) {
        char childClass[16] = "";
        GetClassNameA(c, childClass, sizeof childClass);
        if ((_stricmp(childClass, "Static") == 0 || _stricmp(childClass, "Edit") == 0) && !Text(c).empty())
          text = c;
      }
      if (text) {
        box.window = w;
        box.caption = Text(w);
        box.text = Text(text);
        return box;
      }
    }
    if (GetTickCount() - start >= ms || !Running())
      return box;
  }
}

Box Road::AnswerBox(DWORD ms, int button)
{
  Box box = MessageBox(ms);
  if (!box.window)
    return box;
  // A click waits in the box's queue, where a key sent before the box has
  // the focus would go to no window.
  HWND answer = GetDlgItem(box.window, button);
  if (!answer) {
    Fault("the box [" + box.caption + ": " + box.text + "] has no button " + std::to_string(button));
    return box;
  }
  Click(answer);
  if (!WaitFor([&] { return !IsWindow(box.window); }, kWait))
    Fault("the box [" + box.caption + ": " + box.text + "] stayed after its button was clicked");
  return box;
}

std::string Road::Text(HWND window)
{
  char text[4096] = "";
  DWORD_PTR length = 0;
  // WM_GETTEXT reaches the control itself (the window's own title is not
  // an edit control's text).
  SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, LPARAM(text), SMTO_NORMAL, 5000, &length);
  return std::string(text, length < sizeof text ? length : 0);
}

std::string Road::PaneText(HWND statusBar, int pane) const
{
  RemoteBuffer buffer(m_process.dwProcessId, 1024);
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutA(statusBar, SB_GETTEXTLENGTHA, WPARAM(pane), 0, SMTO_NORMAL, 5000, &answer) ||
      LOWORD(answer) >= 1024)
    return "";
  SendMessageTimeoutA(statusBar, SB_GETTEXTA, WPARAM(pane), LPARAM(buffer.Address()), SMTO_NORMAL, 5000, &answer);
  return buffer.Text();
}

int Road::RowCount(HWND listView) const
{
  DWORD_PTR count = 0;
  if (!SendMessageTimeoutA(listView, LVM_GETITEMCOUNT, 0, 0, SMTO_NORMAL, 5000, &count))
    return -1;
  return int(count);
}

std::string Road::CellText(HWND listView, int row, int column) const
{
  LVITEMA item{};
  item.iSubItem = column;
  return AskListText(m_process.dwProcessId, listView, LVM_GETITEMTEXTA, WPARAM(row), item);
}

std::string Road::ColumnTitle(HWND listView, int column) const
{
  LVCOLUMNA item{};
  item.mask = LVCF_TEXT;
  return AskListText(m_process.dwProcessId, listView, LVM_GETCOLUMNA, WPARAM(column), item);
}

int Road::FindRow(HWND listView, int column, const std::string& text) const
{
  for (int row = 0, rows = RowCount(listView); row < rows; ++row)
    if (CellText(listView, row, column) == text)
      return row;
  return -1;
}

POINT Road::RowPoint(HWND listView, int row) const
{
  RemoteBuffer buffer(m_process.dwProcessId, sizeof(RECT));
  RECT rect{LVIR_LABEL, 0, 0, 0};
  DWORD_PTR answer = 0;
  if (!buffer.Write(0, &rect, sizeof rect) ||
      !SendMessageTimeoutA(listView, LVM_GETITEMRECT, WPARAM(row), LPARAM(buffer.Address()), SMTO_NORMAL, 5000,
                           &answer) ||
      !buffer.Read(0, &rect, sizeof rect))
    return POINT{-1, -1};
  return POINT{rect.left + 10, (rect.top + rect.bottom) / 2};
}

POINT Road::ButtonPoint(HWND toolbar, int command) const
{
  DWORD_PTR index = DWORD_PTR(-1);
  SendMessageTimeoutA(toolbar, TB_COMMANDTOINDEX, WPARAM(command), 0, SMTO_NORMAL, 5000, &index);
  RemoteBuffer buffer(m_process.dwProcessId, sizeof(RECT));
  RECT rect{};
  DWORD_PTR answer = 0;
  if (int(index) < 0 ||
      !SendMessageTimeoutA(toolbar, TB_GETITEMRECT, index, LPARAM(buffer.Address()), SMTO_NORMAL, 5000, &answer) ||
      !answer || !buffer.Read(0, &rect, sizeof rect))
    return POINT{-1, -1};
  return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

COLORREF Road::Pixel(HWND window, POINT at)
{
  ClientToScreen(window, &at);
  HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, at.x, at.y);
  ReleaseDC(nullptr, screen);
  return colour;
}

std::vector<RECT> Road::Boxes(HWND window)
{
  RECT client{};
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  const int w = client.right, h = client.bottom;
  std::vector<DWORD> pixels = StillPixels(RECT{origin.x, origin.y, origin.x + w, origin.y + h});
  if (pixels.empty())
    return {};
  // The caret of a focused edit box inverts the pixels under it (shown
  // steadily in the test prefixes: tools/wine-env.sh), which in a white box
  // are black: taken as white there, the box is whole, as a person sees it.
  RECT caret = CaretIn(window);
  IntersectRect(&caret, &caret, &client);
  for (int y = caret.top; y < caret.bottom; ++y)
    for (int x = caret.left; x < caret.right; ++x)
      if (pixels[size_t(y) * w + x] == 0)
        pixels[size_t(y) * w + x] = 0xFFFFFF;
  // Each box is a stack of rows whose white run spans the same columns.
  std::vector<RECT> boxes;
  std::vector<RECT> open;
  for (int y = 0; y < h; ++y) {
    std::vector<RECT> runs;
    for (int x = 0; x < w;) {
      if (pixels[size_t(y) * w + x] != 0xFFFFFF) {
        ++x;
        continue;
      }
      const int left = x;
      while (x < w && pixels[size_t(y) * w + x] == 0xFFFFFF)
        ++x;
      if (x - left >= 20)
        runs.push_back(RECT{left, y, x, y + 1});
    }
    std::vector<RECT> still;
    for (RECT& run : runs) {
      auto same = std::find_if(open.begin(), open.end(),
                               [&](const RECT& o) { return o.left == run.left && o.right == run.right; });
      if (same != open.end()) {
        run.top = same->top;
        open.erase(same);
      }
      still.push_back(run);
    }
    for (const RECT& ended : open)
      if (ended.bottom - ended.top >= 8)
        boxes.push_back(ended);
    open = still;
  }
  for (const RECT& ended : open)
    if (ended.bottom - ended.top >= 8)
      boxes.push_back(ended);
  std::sort(boxes.begin(), boxes.end(),
            [](const RECT& a, const RECT& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; });
  return boxes;
}

std::pair<LRESULT, std::string> Road::Hook(HWND view, UINT message, WPARAM wParam, LPARAM lParam) const
{
  // The hooks' shared section, made by the tool as the program expects.
  constexpr DWORD kSize = 4096;
  HANDLE section = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kSize, "QAZorvicDialogForm");
  char* text = section ? static_cast<char*>(MapViewOfFile(section, FILE_MAP_WRITE, 0, 0, kSize)) : nullptr;
  std::pair<LRESULT, std::string> answer{-99, ""};
  if (text) {
    text[0] = '\0';
    DWORD_PTR result = 0;
    if (SendMessageTimeoutA(view, message, wParam, lParam, SMTO_NORMAL, 10000, &result))
      answer = {LRESULT(result), std::string(text, strnlen(text, kSize))};
    UnmapViewOfFile(text);
  }
  if (section)
    CloseHandle(section);
  return answer;
}

bool Road::WaitFor(const std::function<bool()>& done, DWORD ms)
{
  for (DWORD start = GetTickCount();; Sleep(50)) {
    if (done())
      return true;
    if (GetTickCount() - start >= ms)
      return false;
  }
}

bool Road::WaitForText(HWND window, const std::string& text, DWORD ms)
{
  return WaitFor([&] { return Text(window) == text; }, ms);
}

std::string Road::FieldValue(HWND view, unsigned fieldId) const { return Hook(view, kGetValue, fieldId).second; }

bool Road::WaitForFieldValue(HWND view, unsigned fieldId, const std::string& value, DWORD ms) const
{
  return WaitFor([&] { return FieldValue(view, fieldId) == value; }, ms);
}

long Road::FocusField(HWND view) const
{
  const auto answer = Hook(view, kGetFocusField);
  return answer.first == 0 && !answer.second.empty() ? std::stol(answer.second) : -1;
}

HWND ActiveMdiChild(HWND main)
{
  HWND client = FindWindowExA(main, nullptr, "MDIClient", nullptr);
  DWORD_PTR active = 0;
  if (!client || !SendMessageTimeoutA(client, WM_MDIGETACTIVE, 0, 0, SMTO_NORMAL, 5000, &active))
    return nullptr;
  return HWND(active);
}

HWND Road::FormView(HWND main) const
{
  HWND active = ActiveMdiChild(main);
  if (!active)
    return nullptr;
  // The view is the frame's window that knows its window mode.
  struct Look {
    const Road* road;
    HWND found;
  } look{this, nullptr};
  EnumChildWindows(
      active,
      [](HWND w, LPARAM l) -> BOOL {
        auto* look = reinterpret_cast<Look*>(l);
        char cls[64] = "";
        GetClassNameA(w, cls, sizeof cls);
        if (strncmp(cls, "ZQAfx", 5) != 0 || look->road->Hook(w, kGetMode).first <= 0)
          return TRUE;
        look->found = w;
        return FALSE;
      },
      LPARAM(&look));
  return look.found;
}

std::string Road::Shot(const char* step, int* colours)
{
  // The screen around the program's windows: a box shown behind its
  // window, or beside it, is in the picture too.
  RECT area{};
  for (HWND w : Shown()) {
    // A window that has gone meanwhile has no place.
    RECT r{};
    if (GetWindowRect(w, &r))
      UnionRect(&area, &area, &r);
  }
  RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (IsRectEmpty(&area) || !IntersectRect(&area, &area, &screen))
    area = screen;
  char leaf[160];
  snprintf(leaf, sizeof leaf, "%s-%02d-%s.png", RoadName().c_str(), ++m_shots, step);
  const std::string path = Scratch(leaf);
  if (const HRESULT hr = SaveScreenPng(area, path, colours); FAILED(hr)) {
    char code[16];
    snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(hr));
    Fault("the screenshot " + path + " was not saved (" + code + ")");
  }
  return path;
}

}  // namespace road
