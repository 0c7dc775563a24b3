// The "Guide Me" question as a message box whose second button is named
// "Turn Off Guide" as the box opens.
#include "guideme.h"

#include "csguide.h"
#include "genstr.h"
#include "zquserres.h"

namespace {

HHOOK g_guideMeHook = nullptr;

LRESULT CALLBACK GuideMeHook(int code, WPARAM wp, LPARAM lp)
{
  if (code == HCBT_ACTIVATE) {
    CGNString label;
    label.LoadStringResource(IDS_GUIDE_ME_TURN_OFF);
    ::SetDlgItemTextA(HWND(wp), IDCANCEL, label);
    ::UnhookWindowsHookEx(g_guideMeHook);
    g_guideMeHook = nullptr;
    return 0;
  }
  return ::CallNextHookEx(g_guideMeHook, code, wp, lp);
}

}  // namespace

bool IsGuideWaitingForUser(const CGuideContext* pGuide)
{
  // Stepping marks every Wait it stops at as pending until the guide is
  // continued, so the pending flag says nothing more than "waiting" here.
  return pGuide && pGuide->IsGuideRunning() && pGuide->IsWaiting();
}

int AskGuideMe(HWND owner)
{
  CGNString caption, text;
  caption.LoadStringResource(IDS_GUIDE_ME);
  for (UINT id : {IDS_GUIDE_ME_SELECTED, IDS_GUIDE_ME_LEAD, IDS_GUIDE_ME_KEYS}) {
    CGNString line;
    line.LoadStringResource(long(id));
    if (!text.IsEmpty())
      text += "\n\n";
    text += line;
  }
  g_guideMeHook = ::SetWindowsHookExA(WH_CBT, GuideMeHook, nullptr, ::GetCurrentThreadId());
  const int answer = ::MessageBoxA(owner, text, caption, MB_OKCANCEL | MB_ICONQUESTION);
  if (g_guideMeHook) {
    ::UnhookWindowsHookEx(g_guideMeHook);
    g_guideMeHook = nullptr;
  }
  // OK lets the guide lead (1); the renamed Cancel turns the guide off.
  return answer == IDOK ? 1 : 0;
}
