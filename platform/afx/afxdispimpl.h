// Automation objects without a type library: an IDispatch whose members
// come from a table of names, dispatch ids and argument kinds. The table
// does the checking (count, conversion, by-reference arguments) and the
// object only carries out the call. A call that fails throws
// CAfxDispException: with a text the client gets an automation exception
// whose description is that text, without one only the failure code.
//
// Argument kinds (zero-ended list per member):
//   VT_I4                   a 32-bit number (anything that converts)
//   VT_BSTR                 a text (anything that converts)
//   VT_VARIANT              the value as given (by-reference unwrapped)
//   VT_BYREF | VT_VARIANT   a caller's variable, read and written
// Not yet here: named arguments and property puts (no member needs them).
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <vector>

#include "afxapi.h"
#include "afxstr.h"

struct AfxDispEntry {
  const wchar_t* pszName;
  DISPID id;
  VARTYPE params[8];
};

class AFX_API CAfxDispException {
 public:
  explicit CAfxDispException(const char* pszText, SCODE sc = E_FAIL) : m_strText(pszText ? pszText : ""), m_sc(sc) {}
  CString m_strText;
  SCODE m_sc;
};

// The arguments of one call in the order the member lists them.
class AFX_API CAfxDispArgs {
 public:
  CAfxDispArgs() = default;
  CAfxDispArgs(const CAfxDispArgs&) = delete;
  CAfxDispArgs& operator=(const CAfxDispArgs&) = delete;
  ~CAfxDispArgs();

  int GetCount() const { return int(m_values.size()); }
  long GetLong(int i) const;
  CString GetText(int i) const;
  const VARIANT& GetValue(int i) const { return m_values[size_t(i)]; }
  // A by-reference argument: the text or number goes to the caller's
  // variable.
  void SetOutText(int i, const char* pszText);
  void SetOutLong(int i, long value);

 private:
  friend class CAfxDispatch;
  std::vector<VARIANT> m_values;
  std::vector<VARIANT*> m_refs;
};

class AFX_API CAfxDispatch : public IDispatch {
 public:
  // bLock: the object holds one lock of the program (AfxOleLockApp) for
  // its life; the program's own objects (its running object) hold none.
  CAfxDispatch(const AfxDispEntry* pEntries, int nEntries, bool bLock = true);
  CAfxDispatch(const CAfxDispatch&) = delete;
  CAfxDispatch& operator=(const CAfxDispatch&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pCount) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** ppInfo) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* ppszNames, UINT nNames, LCID, DISPID* pIds) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD wFlags, DISPPARAMS* pParams, VARIANT* pResult,
                                   EXCEPINFO* pException, UINT* pArgError) override;

  // Result helpers for members.
  static void SetResultText(VARIANT& result, const char* pszText);
  static void SetResultLong(VARIANT& result, long value);
  // Takes over the object's reference (null gives Nothing).
  static void SetResultObject(VARIANT& result, IDispatch* pObject);

 protected:
  virtual ~CAfxDispatch();
  // Carries out the member; throws CAfxDispException on failure.
  virtual void InvokeMember(DISPID id, CAfxDispArgs& args, VARIANT& result) = 0;
  // The source named in an automation exception.
  virtual const wchar_t* GetSourceName() const { return L""; }

 private:
  const AfxDispEntry* m_pEntries;
  int m_nEntries;
  bool m_bLock;
  LONG m_nRefs = 1;
};
