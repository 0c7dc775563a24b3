// The form window object over the session's window operations.
#include "comformwnd.h"

#include "comappobj.h"
#include "comfield.h"
#include "comres.h"
#include "csfldinst.h"
#include "formviews.h"
#include "qdkadapter.h"
#include "qdksession.h"

namespace {

const AfxDispEntry kFormWndMembers[] = {
    {L"Show", CCOMFormWnd::kShow, {}},
    {L"Close", CCOMFormWnd::kClose, {}},
    {L"Submit", CCOMFormWnd::kSubmit, {}},
    {L"Modify", CCOMFormWnd::kModify, {}},
    {L"Search", CCOMFormWnd::kSearch, {}},
    {L"GetField", CCOMFormWnd::kGetField, {VT_BSTR}},
    {L"GetFieldById", CCOMFormWnd::kGetFieldById, {VT_I4}},
};

}  // namespace

CQDKSchemaAdapter& FindComWindow(long sessionId, uint32_t windowNumber, CQDKSession*& pSession)
{
  pSession = &FindComSession(sessionId);
  CQDKSchemaAdapter* pWindow = GetFormViews()->FindWindowByNumber(pSession, long(windowNumber));
  if (!pWindow)
    ThrowComMessage(IDS_COM_WINDOW_GONE);
  return *pWindow;
}

CCOMFormWnd::CCOMFormWnd(long sessionId, uint32_t windowNumber)
    : CAfxDispatch(kFormWndMembers, int(sizeof kFormWndMembers / sizeof kFormWndMembers[0])),
      m_sessionId(sessionId),
      m_windowNumber(windowNumber)
{
}

void CCOMFormWnd::InvokeMember(DISPID id, CAfxDispArgs& args, VARIANT& result)
{
  CheckComAppRunning();
  CQDKSession* pSession = nullptr;
  CQDKSchemaAdapter& window = FindComWindow(m_sessionId, m_windowNumber, pSession);
  CZQStatusList status;
  switch (id) {
    case kShow:
      pSession->ShowHiddenWindow(&window);
      break;
    case kClose:
      pSession->CloseWindow(&window);
      break;
    case kSubmit:
      if (!pSession->SubmitInWindow(&window, status))
        ThrowComStatus(status);
      break;
    case kModify:
      if (!pSession->ModifyInWindow(&window, status))
        ThrowComStatus(status);
      break;
    case kSearch:
      if (!pSession->SearchInWindow(&window, status))
        ThrowComStatus(status);
      break;
    case kGetField:
    case kGetFieldById: {
      CCSFieldInstance* pField =
          id == kGetField ? window.FindFieldByName(args.GetText(0)) : window.FindField(uint32_t(args.GetLong(0)));
      if (!pField)
        ThrowComMessage(IDS_COM_FIELD_GONE);
      SetResultObject(result, new CCOMField(m_sessionId, m_windowNumber, pField->GetFieldId()));
      break;
    }
    default:
      throw CAfxDispException(nullptr, DISP_E_MEMBERNOTFOUND);
  }
}
