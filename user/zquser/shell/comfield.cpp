// The field object over the window adapter's field operations.
#include "comfield.h"

#include "comformwnd.h"
#include "comappobj.h"
#include "comres.h"
#include "csfldinst.h"
#include "qdkadapter.h"
#include "schemaview.h"

namespace {

const AfxDispEntry kFieldMembers[] = {
    {L"GetText", CCOMField::kGetText, {}},
    {L"SetText", CCOMField::kSetText, {VT_BSTR}},
    {L"IsVisible", CCOMField::kIsVisible, {}},
    {L"GetAccess", CCOMField::kGetAccess, {}},
};

}  // namespace

CCOMField::CCOMField(long sessionId, uint32_t windowNumber, uint32_t fieldId)
    : CAfxDispatch(kFieldMembers, int(sizeof kFieldMembers / sizeof kFieldMembers[0])),
      m_sessionId(sessionId),
      m_windowNumber(windowNumber),
      m_fieldId(fieldId)
{
}

void CCOMField::InvokeMember(DISPID id, CAfxDispArgs& args, VARIANT& result)
{
  CheckComAppRunning();
  CQDKSession* pSession = nullptr;
  CQDKSchemaAdapter& window = FindComWindow(m_sessionId, m_windowNumber, pSession);
  CCSFieldInstance* pField = window.FindField(m_fieldId);
  if (!pField)
    ThrowComMessage(IDS_COM_FIELD_GONE);
  switch (id) {
    case kGetText: {
      // The text the window shows, typed but not yet saved included.
      CGNString text;
      if (!window.GetView() || !window.GetView()->GetFieldText(pField, text))
        pField->GetValueText(text);
      SetResultText(result, text);
      break;
    }
    case kSetText:
      if (!window.SetFieldTextOfInstance(pField, CGNString(args.GetText(0))))
        ThrowComMessage(IDS_COM_FIELD_NO_TEXT);
      break;
    case kIsVisible:
      SetResultLong(result, window.IsFieldVisible(m_fieldId) ? 1 : 0);
      break;
    case kGetAccess:
      SetResultLong(result, pField->GetAccess());
      break;
    default:
      throw CAfxDispException(nullptr, DISP_E_MEMBERNOTFOUND);
  }
}
