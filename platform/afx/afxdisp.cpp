// The dispatch driver (see afxdisp.h).
#include "afxdisp.h"

#include <cstdarg>
#include <string>
#include <vector>

CString AfxTextFromBstr(BSTR text) {
  if (!text) return CString();
  int n = WideCharToMultiByte(CP_ACP, 0, text, int(SysStringLen(text)), nullptr, 0, nullptr, nullptr);
  std::string out(size_t(n), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, int(SysStringLen(text)), out.data(), n, nullptr, nullptr);
  return CString(out.c_str());
}

BSTR AfxTextToBstr(const char* text) {
  if (!text) text = "";
  int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  std::wstring wide(size_t(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), n);
  return SysAllocString(wide.c_str());
}

COleDispatchException::COleDispatchException(const EXCEPINFO& info)
    : m_wCode(info.wCode),
      m_scError(info.scode),
      m_strSource(AfxTextFromBstr(info.bstrSource)),
      m_strDescription(AfxTextFromBstr(info.bstrDescription)),
      m_dwHelpContext(info.dwHelpContext) {}

BOOL COleDispatchDriver::CreateDispatch(REFCLSID clsid, COleException* error) {
  ReleaseDispatch();
  IDispatch* dispatch = nullptr;
  HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IDispatch, reinterpret_cast<void**>(&dispatch));
  if (FAILED(hr)) {
    if (error) error->m_sc = hr;
    return FALSE;
  }
  AttachDispatch(dispatch, TRUE);
  return TRUE;
}

void COleDispatchDriver::AttachDispatch(IDispatch* dispatch, BOOL autoRelease) {
  ReleaseDispatch();
  m_lpDispatch = dispatch;
  m_bAutoRelease = autoRelease;
}

IDispatch* COleDispatchDriver::DetachDispatch() {
  IDispatch* dispatch = m_lpDispatch;
  m_lpDispatch = nullptr;
  return dispatch;
}

void COleDispatchDriver::ReleaseDispatch() {
  if (m_lpDispatch && m_bAutoRelease) m_lpDispatch->Release();
  m_lpDispatch = nullptr;
}

void COleDispatchDriver::InvokeHelper(DISPID id, WORD flags, VARTYPE vtRet, void* pvRet, const VARTYPE* params,
                                      ...) {
  if (!m_lpDispatch) throw COleException(E_UNEXPECTED);
  // Arguments go to the object last first.
  std::vector<VARIANT> args;
  std::vector<BSTR> outTexts;  // by-reference texts, in parameter order
  std::vector<CString*> outTargets;
  va_list ap;
  va_start(ap, params);
  for (const VARTYPE* p = params; p && *p; ++p) {
    VARIANT v;
    VariantInit(&v);
    if (*p == VT_I4) {
      v.vt = VT_I4;
      v.lVal = va_arg(ap, long);
    } else if (*p == VT_BSTR) {
      v.vt = VT_BSTR;
      v.bstrVal = AfxTextToBstr(va_arg(ap, const char*));
    } else if (*p == (VT_BSTR | VT_BYREF)) {
      CString* target = va_arg(ap, CString*);
      outTargets.push_back(target);
      outTexts.push_back(AfxTextToBstr(*target));
    }
    args.push_back(v);
  }
  va_end(ap);
  // The by-reference slots point into outTexts, which no longer grows.
  for (size_t i = 0, out = 0; i < args.size(); ++i)
    if (params[i] == (VT_BSTR | VT_BYREF)) {
      args[i].vt = VT_BSTR | VT_BYREF;
      args[i].pbstrVal = &outTexts[out++];
    }
  std::vector<VARIANT> reversed(args.rbegin(), args.rend());
  DISPPARAMS dp{reversed.data(), nullptr, UINT(reversed.size()), 0};
  DISPID named = DISPID_PROPERTYPUT;
  if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
    dp.rgdispidNamedArgs = &named;
    dp.cNamedArgs = 1;
  }
  VARIANT result;
  VariantInit(&result);
  EXCEPINFO info{};
  UINT badArg = 0;
  HRESULT hr = m_lpDispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &dp,
                                    vtRet == VT_EMPTY ? nullptr : &result, &info, &badArg);
  for (VARIANT& v : args)
    if (v.vt == VT_BSTR) SysFreeString(v.bstrVal);
  for (size_t i = 0; i < outTexts.size(); ++i) {
    if (SUCCEEDED(hr)) *outTargets[i] = AfxTextFromBstr(outTexts[i]);
    SysFreeString(outTexts[i]);
  }
  if (hr == DISP_E_EXCEPTION) {
    if (info.pfnDeferredFillIn) info.pfnDeferredFillIn(&info);
    COleDispatchException error(info);
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrHelpFile);
    throw error;
  }
  if (FAILED(hr)) throw COleException(hr);
  if (vtRet != VT_EMPTY && pvRet) {
    VARIANT converted;
    VariantInit(&converted);
    hr = VariantChangeType(&converted, &result, 0, vtRet);
    VariantClear(&result);
    if (FAILED(hr)) throw COleException(hr);
    if (vtRet == VT_I4)
      *static_cast<long*>(pvRet) = converted.lVal;
    else if (vtRet == VT_BSTR)
      *static_cast<CString*>(pvRet) = AfxTextFromBstr(converted.bstrVal);
    VariantClear(&converted);
  }
  VariantClear(&result);
}

BOOL AfxBindRunningObject(COleDispatchDriver& driver, REFCLSID clsid) {
  IUnknown* running = nullptr;
  if (FAILED(GetActiveObject(clsid, nullptr, &running)) || !running) return FALSE;
  IDispatch* dispatch = nullptr;
  HRESULT hr = running->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch));
  running->Release();
  if (FAILED(hr)) return FALSE;
  driver.AttachDispatch(dispatch);
  return TRUE;
}
