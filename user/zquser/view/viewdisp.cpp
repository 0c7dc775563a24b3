// CViewImplDispatch: names, argument checks and the messages to the form.
#include "viewdisp.h"

#include <string>

#include "viewsym.h"

namespace {

const struct {
  const wchar_t* name;
  DISPID id;
  UINT args;
} kMethods[] = {
    {L"zqInvokeEntryPoint", kDispInvokeEntryPoint, 2},
    {L"zqInvokeGuide", kDispInvokeGuide, 2},
    {L"zqInvokeForm", kDispInvokeForm, 3},
    {L"vtlDrillDown", kDispDrillDown, 6},
};

CGNString LocalText(BSTR text) {
  if (!text) return CGNString();
  const int n = WideCharToMultiByte(CP_ACP, 0, text, int(SysStringLen(text)), nullptr, 0, nullptr, nullptr);
  std::string out(size_t(n), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, int(SysStringLen(text)), out.data(), n, nullptr, nullptr);
  return CGNString(out.c_str());
}

}  // namespace

CViewImplDispatch::CViewImplDispatch(ViewSymbol* view)
    : m_formWindow(view ? view->GetFormWindow() : nullptr), m_fieldId(view ? view->GetFieldId() : 0) {}

HRESULT CViewImplDispatch::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  if (IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, IID_IUnknown)) {
    *out = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

ULONG CViewImplDispatch::Release() {
  const LONG refs = InterlockedDecrement(&m_refs);
  if (refs == 0) delete this;
  return ULONG(refs);
}

HRESULT CViewImplDispatch::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (!names || !ids) return E_POINTER;
  HRESULT hr = S_OK;
  for (UINT i = 0; i < count; ++i) {
    ids[i] = DISPID_UNKNOWN;
    for (const auto& m : kMethods)
      if (names[i] && wcscmp(names[i], m.name) == 0) ids[i] = m.id;
    if (ids[i] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
  }
  return hr;
}

HRESULT CViewImplDispatch::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                  EXCEPINFO*, UINT* argErr) {
  if (!(flags & DISPATCH_METHOD)) return S_OK;
  UINT expected = 0;
  for (const auto& m : kMethods)
    if (m.id == id) expected = m.args;
  if (!expected) return S_OK;
  if (!params || params->cArgs != expected) return DISP_E_BADPARAMCOUNT;
  // The page's first argument is the last of the array.
  CGNString args[6];
  for (UINT i = 0; i < expected; ++i) {
    const VARIANT& v = params->rgvarg[expected - 1 - i];
    if (v.vt != VT_BSTR) {
      if (argErr) *argErr = expected - 1 - i;
      return DISP_E_TYPEMISMATCH;
    }
    args[i] = LocalText(v.bstrVal);
  }
  LRESULT answer = 0;
  if (m_formWindow && IsWindow(m_formWindow)) {
    switch (id) {
      case kDispInvokeEntryPoint:
      case kDispInvokeGuide:
        answer = SendMessageA(m_formWindow, id == kDispInvokeGuide ? WM_VIEW_INVOKE_GUIDE : WM_VIEW_INVOKE_ENTRY_POINT,
                              reinterpret_cast<WPARAM>(static_cast<const char*>(args[0])),
                              reinterpret_cast<LPARAM>(static_cast<const char*>(args[1])));
        break;
      case kDispInvokeForm: {
        auto* record = new ViewInvokeFormRecord{args[0], args[1], args[2] == "search" ? 2 : 3,
                                                m_fieldId == kAppListFieldId ? 1 : 0};
        answer = SendMessageA(m_formWindow, WM_VIEW_INVOKE_FORM, reinterpret_cast<WPARAM>(record), 0);
        delete record;
        break;
      }
      default: {
        auto* record = new ViewDrillDownRecord{{args[0], args[1], args[2], args[3], args[4], args[5]}, 0};
        answer = SendMessageA(m_formWindow, WM_VIEW_DRILL_DOWN, reinterpret_cast<WPARAM>(record), 0);
        delete record;
        break;
      }
    }
  }
  if (result) {
    VariantInit(result);
    result->vt = VT_I4;
    result->lVal = LONG(answer);
  }
  return S_OK;
}
