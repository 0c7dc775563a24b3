// The table-driven IDispatch: argument checks and conversion, the call, and
// the failure turned into an automation exception.
#include "afxdispimpl.h"

#include <cwchar>
#include <string>

#include "afxcomsrv.h"
#include "afxdisp.h"

namespace {

// A by-reference argument the members can write: a variant, text or
// number variable of the caller.
bool IsWritableRef(const VARIANT& arg)
{
  return V_VT(&arg) == (VT_BYREF | VT_VARIANT) || V_VT(&arg) == (VT_BYREF | VT_BSTR) ||
         V_VT(&arg) == (VT_BYREF | VT_I4);
}

// Writes the value (VT_BSTR or VT_I4, taken over) to the caller's variable.
void WriteRef(VARIANT* pRef, VARIANT& value)
{
  if (!pRef)
    return;
  if (V_VT(pRef) == (VT_BYREF | VT_VARIANT)) {
    VariantClear(V_VARIANTREF(pRef));
    *V_VARIANTREF(pRef) = value;
    VariantInit(&value);
    return;
  }
  VARIANT converted;
  VariantInit(&converted);
  const VARTYPE target = VARTYPE(V_VT(pRef) & ~VT_BYREF);
  if (SUCCEEDED(VariantChangeType(&converted, &value, 0, target))) {
    if (target == VT_BSTR) {
      SysFreeString(*V_BSTRREF(pRef));
      *V_BSTRREF(pRef) = V_BSTR(&converted);
      VariantInit(&converted);
    } else {
      *V_I4REF(pRef) = V_I4(&converted);
    }
  }
  VariantClear(&converted);
  VariantClear(&value);
}

int ParamCount(const AfxDispEntry& entry)
{
  int n = 0;
  while (n < 8 && entry.params[n] != VT_EMPTY)
    ++n;
  return n;
}

}  // namespace

CAfxDispArgs::~CAfxDispArgs()
{
  for (VARIANT& v : m_values)
    VariantClear(&v);
}

long CAfxDispArgs::GetLong(int i) const
{
  const VARIANT& v = m_values[size_t(i)];
  return V_VT(&v) == VT_I4 ? V_I4(&v) : 0;
}

CString CAfxDispArgs::GetText(int i) const
{
  const VARIANT& v = m_values[size_t(i)];
  return V_VT(&v) == VT_BSTR ? AfxTextFromBstr(V_BSTR(&v)) : CString();
}

void CAfxDispArgs::SetOutText(int i, const char* pszText)
{
  VARIANT value;
  V_VT(&value) = VT_BSTR;
  V_BSTR(&value) = AfxTextToBstr(pszText);
  WriteRef(m_refs[size_t(i)], value);
}

void CAfxDispArgs::SetOutLong(int i, long value)
{
  VARIANT number;
  V_VT(&number) = VT_I4;
  V_I4(&number) = value;
  WriteRef(m_refs[size_t(i)], number);
}

CAfxDispatch::CAfxDispatch(const AfxDispEntry* pEntries, int nEntries, bool bLock)
    : m_pEntries(pEntries), m_nEntries(nEntries), m_bLock(bLock)
{
  if (m_bLock)
    AfxOleLockApp();
}

CAfxDispatch::~CAfxDispatch()
{
  if (m_bLock)
    AfxOleUnlockApp();
}

HRESULT CAfxDispatch::QueryInterface(REFIID iid, void** ppv)
{
  if (!ppv)
    return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_IDispatch) {
    *ppv = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

ULONG CAfxDispatch::AddRef() { return ULONG(InterlockedIncrement(&m_nRefs)); }

ULONG CAfxDispatch::Release()
{
  const LONG n = InterlockedDecrement(&m_nRefs);
  if (n == 0)
    delete this;
  return ULONG(n);
}

HRESULT CAfxDispatch::GetTypeInfoCount(UINT* pCount)
{
  if (!pCount)
    return E_POINTER;
  *pCount = 0;
  return S_OK;
}

HRESULT CAfxDispatch::GetTypeInfo(UINT, LCID, ITypeInfo** ppInfo)
{
  if (ppInfo)
    *ppInfo = nullptr;
  return DISP_E_BADINDEX;
}

HRESULT CAfxDispatch::GetIDsOfNames(REFIID, LPOLESTR* ppszNames, UINT nNames, LCID, DISPID* pIds)
{
  if (!ppszNames || !pIds || nNames == 0)
    return E_INVALIDARG;
  // Only members are named; argument names are unknown.
  for (UINT i = 1; i < nNames; ++i)
    pIds[i] = DISPID_UNKNOWN;
  for (int i = 0; i < m_nEntries; ++i)
    if (_wcsicmp(ppszNames[0], m_pEntries[i].pszName) == 0) {
      pIds[0] = m_pEntries[i].id;
      return nNames == 1 ? S_OK : DISP_E_UNKNOWNNAME;
    }
  pIds[0] = DISPID_UNKNOWN;
  return DISP_E_UNKNOWNNAME;
}

HRESULT CAfxDispatch::Invoke(DISPID id, REFIID, LCID, WORD wFlags, DISPPARAMS* pParams, VARIANT* pResult,
                             EXCEPINFO* pException, UINT* pArgError)
{
  const AfxDispEntry* pEntry = nullptr;
  for (int i = 0; i < m_nEntries && !pEntry; ++i)
    if (m_pEntries[i].id == id)
      pEntry = &m_pEntries[i];
  if (!pEntry)
    return DISP_E_MEMBERNOTFOUND;
  if (!(wFlags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET)))
    return DISP_E_MEMBERNOTFOUND;
  if (!pParams)
    return E_INVALIDARG;
  if (pParams->cNamedArgs != 0)
    return DISP_E_NONAMEDARGS;
  const int nParams = ParamCount(*pEntry);
  if (int(pParams->cArgs) != nParams)
    return DISP_E_BADPARAMCOUNT;

  CAfxDispArgs args;
  args.m_values.resize(size_t(nParams));
  args.m_refs.assign(size_t(nParams), nullptr);
  for (VARIANT& v : args.m_values)
    VariantInit(&v);
  for (int i = 0; i < nParams; ++i) {
    // The caller's arguments come last first.
    VARIANT& given = pParams->rgvarg[nParams - 1 - i];
    const VARTYPE kind = pEntry->params[i];
    VARIANT& value = args.m_values[size_t(i)];
    HRESULT hr = VariantCopyInd(&value, &given);
    if (SUCCEEDED(hr) && kind == (VT_BYREF | VT_VARIANT)) {
      if (IsWritableRef(given))
        args.m_refs[size_t(i)] = &given;
      else
        hr = DISP_E_TYPEMISMATCH;
    } else if (SUCCEEDED(hr) && kind != VT_VARIANT) {
      hr = VariantChangeType(&value, &value, 0, kind);
    }
    if (FAILED(hr)) {
      if (pArgError)
        *pArgError = UINT(nParams - 1 - i);
      return DISP_E_TYPEMISMATCH;
    }
  }

  VARIANT scratch;
  VariantInit(&scratch);
  VARIANT& result = pResult ? *pResult : scratch;
  VariantInit(&result);
  try {
    InvokeMember(id, args, result);
  } catch (const CAfxDispException& e) {
    VariantClear(&result);
    if (e.m_strText.IsEmpty())
      return e.m_sc;
    if (pException) {
      *pException = EXCEPINFO{};
      pException->bstrSource = SysAllocString(GetSourceName());
      pException->bstrDescription = AfxTextToBstr(e.m_strText);
      pException->scode = e.m_sc;
    }
    return DISP_E_EXCEPTION;
  } catch (...) {
    // Nothing unwinds into COM.
    VariantClear(&result);
    return E_UNEXPECTED;
  }
  VariantClear(&scratch);
  return S_OK;
}

void CAfxDispatch::SetResultText(VARIANT& result, const char* pszText)
{
  VariantClear(&result);
  V_VT(&result) = VT_BSTR;
  V_BSTR(&result) = AfxTextToBstr(pszText);
}

void CAfxDispatch::SetResultLong(VARIANT& result, long value)
{
  VariantClear(&result);
  V_VT(&result) = VT_I4;
  V_I4(&result) = value;
}

void CAfxDispatch::SetResultObject(VARIANT& result, IDispatch* pObject)
{
  VariantClear(&result);
  V_VT(&result) = VT_DISPATCH;
  V_DISPATCH(&result) = pObject;
}
