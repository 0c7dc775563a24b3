// Module state and the resource chain. Not thread-safe by design: the chain
// changes only while DLLs load and unload, and programs switch the resource
// handle on their user-interface thread.
#include "afxmod.h"

#include <algorithm>
#include <vector>

#include "afxapp.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

// An extension DLL of the chain and the module searched for its resources.
struct Extension {
  HINSTANCE module;
  HINSTANCE resources;
};

struct ModuleState {
  CWinApp* app = nullptr;
  HINSTANCE resources = nullptr;
  std::vector<Extension> extensions;
};

ModuleState& State() {
  static ModuleState state;
  return state;
}

HINSTANCE LayerModule() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

}  // namespace

void afx_internal::SetApp(CWinApp* app) { State().app = app; }

CWinApp* AfxGetApp() { return State().app; }

CWnd* AfxGetMainWnd() { return State().app ? State().app->m_pMainWnd : nullptr; }

HINSTANCE AfxGetInstanceHandle() { return GetModuleHandleA(nullptr); }

HINSTANCE AfxGetResourceHandle() {
  return State().resources ? State().resources : GetModuleHandleA(nullptr);
}

void AfxSetResourceHandle(HINSTANCE inst) { State().resources = inst; }

namespace {

std::vector<Extension>::iterator FindExtension(HINSTANCE inst) {
  auto& ext = State().extensions;
  return std::find_if(ext.begin(), ext.end(), [inst](const Extension& e) { return e.module == inst; });
}

}  // namespace

void AfxAddExtensionModule(HINSTANCE inst) {
  if (FindExtension(inst) == State().extensions.end()) State().extensions.push_back({inst, nullptr});
}

void AfxRemoveExtensionModule(HINSTANCE inst) {
  auto it = FindExtension(inst);
  if (it != State().extensions.end()) State().extensions.erase(it);
}

void AfxSetExtensionResourceHandle(HINSTANCE inst, HINSTANCE resources) {
  auto it = FindExtension(inst);
  if (it != State().extensions.end()) it->resources = resources;
}

namespace {

// The resource chain in search order.
std::vector<HINSTANCE> Chain() {
  std::vector<HINSTANCE> chain{AfxGetResourceHandle()};
  for (const Extension& e : State().extensions) chain.push_back(e.resources ? e.resources : e.module);
  chain.push_back(LayerModule());
  return chain;
}

}  // namespace

HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type) {
  for (HINSTANCE inst : Chain())
    if (FindResourceA(inst, name, type)) return inst;
  return nullptr;
}

HINSTANCE AfxFindStringHandle(UINT id) {
  // Strings come in blocks of 16: a module may hold the block but not the
  // string, so look for the string itself.
  char probe[2];
  for (HINSTANCE inst : Chain())
    if (LoadStringA(inst, id, probe, sizeof probe) > 0) return inst;
  return nullptr;
}

int AfxMessageBox(const char* text, UINT type, UINT help_id) {
  if (CWinApp* app = AfxGetApp()) return app->DoMessageBox(text, type, help_id);
  return MessageBoxA(nullptr, text, "", type);
}

int AfxMessageBox(UINT id, UINT type, UINT help_id) {
  CString text;
  text.LoadString(id);
  return AfxMessageBox(text, type, help_id == UINT(-1) ? id : help_id);
}

namespace {

// "%1" to "%<count>" of the text replaced by the arguments in one pass.
CString ReplacePercentArgs(const char* text, const char* const* args, int count) {
  CString fmt(text);
  CString out;
  for (int i = 0; i < fmt.GetLength(); ++i) {
    const int n = i + 1 < fmt.GetLength() ? fmt.GetAt(i + 1) - '1' : -1;
    if (fmt.GetAt(i) == '%' && n >= 0 && n < count) {
      out += args[n];
      ++i;
    } else {
      out += fmt.GetAt(i);
    }
  }
  return out;
}

}  // namespace

CString AfxFormatString1(UINT id, const char* s1) {
  CString fmt;
  fmt.LoadString(id);
  return AfxFormatText1(fmt, s1);
}

CString AfxFormatString2(UINT id, const char* s1, const char* s2) {
  CString fmt;
  fmt.LoadString(id);
  const char* args[] = {s1, s2};
  return ReplacePercentArgs(fmt, args, 2);
}

CString AfxFormatText1(const char* text, const char* s1) { return ReplacePercentArgs(text, &s1, 1); }
