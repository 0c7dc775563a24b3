// The input method editor of a window, for users whose default language is
// Chinese, Japanese or Korean. The entry points of "imm32.dll" are bound by
// name on first need and kept.
#include <windows.h>
#include <imm.h>

#include "osres.h"

namespace {

struct Imm {
  decltype(&ImmGetContext) getContext = nullptr;
  decltype(&ImmSetOpenStatus) setOpenStatus = nullptr;
  decltype(&ImmGetOpenStatus) getOpenStatus = nullptr;
  decltype(&ImmReleaseContext) releaseContext = nullptr;

  Imm() {
    HMODULE dll = LoadLibraryA("imm32.dll");
    if (dll == nullptr) return;
    getContext = reinterpret_cast<decltype(getContext)>(GetProcAddress(dll, "ImmGetContext"));
    setOpenStatus = reinterpret_cast<decltype(setOpenStatus)>(GetProcAddress(dll, "ImmSetOpenStatus"));
    getOpenStatus = reinterpret_cast<decltype(getOpenStatus)>(GetProcAddress(dll, "ImmGetOpenStatus"));
    releaseContext = reinterpret_cast<decltype(releaseContext)>(GetProcAddress(dll, "ImmReleaseContext"));
  }
  bool Bound() const { return getContext && setOpenStatus && getOpenStatus && releaseContext; }
};

const Imm* BoundImm() {
  static const Imm imm;
  return imm.Bound() ? &imm : nullptr;
}

bool UsesInputMethod() {
  switch (PRIMARYLANGID(GetUserDefaultLangID())) {
    case LANG_CHINESE:
    case LANG_JAPANESE:
    case LANG_KOREAN:
      return true;
    default:
      return false;
  }
}

}  // namespace

int OSIMEOpenClose(intptr_t window, int open) {
  if (!UsesInputMethod()) return 1;
  const Imm* imm = BoundImm();
  if (imm == nullptr) return 0;
  HWND hwnd = reinterpret_cast<HWND>(window);
  HIMC context = imm->getContext(hwnd);
  if (context == nullptr) return 0;
  imm->setOpenStatus(context, open);
  imm->releaseContext(hwnd, context);
  return 1;
}

int OSIMEGetState(intptr_t window) {
  if (!UsesInputMethod()) return 0;
  const Imm* imm = BoundImm();
  if (imm == nullptr) return 0;
  HWND hwnd = reinterpret_cast<HWND>(window);
  HIMC context = imm->getContext(hwnd);
  if (context == nullptr) return 0;
  const int state = imm->getOpenStatus(context) ? 1 : 0;
  imm->releaseContext(hwnd, context);
  return state;
}
