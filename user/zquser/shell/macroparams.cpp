// Splitting of outside macro parameters.
#include "macroparams.h"

#include "afxdisp.h"

#include <oleauto.h>

#include <string>
#include <vector>

namespace {

// The value as a text; false when it is no text.
bool TextOf(const VARIANT& item, std::string& text)
{
  VARIANT plain;
  VariantInit(&plain);
  if (FAILED(VariantCopyInd(&plain, const_cast<VARIANT*>(&item))) || V_VT(&plain) != VT_BSTR) {
    VariantClear(&plain);
    return false;
  }
  text = std::string(AfxTextFromBstr(V_BSTR(&plain)));
  VariantClear(&plain);
  return true;
}

// The texts of the argument; false when it holds something else.
bool TextsOf(const VARIANT& list, std::vector<std::string>& texts)
{
  VARIANT plain;
  VariantInit(&plain);
  if (FAILED(VariantCopyInd(&plain, const_cast<VARIANT*>(&list))))
    return false;
  bool ok = true;
  const VARTYPE vt = V_VT(&plain);
  if (vt == VT_EMPTY || vt == VT_NULL || (vt == VT_ERROR && V_ERROR(&plain) == DISP_E_PARAMNOTFOUND)) {
    // no parameters
  } else if (vt == VT_BSTR) {
    texts.push_back(std::string(AfxTextFromBstr(V_BSTR(&plain))));
  } else if ((vt & VT_ARRAY) && SafeArrayGetDim(V_ARRAY(&plain)) == 1) {
    SAFEARRAY* pArray = V_ARRAY(&plain);
    LONG lower = 0, upper = -1;
    SafeArrayGetLBound(pArray, 1, &lower);
    SafeArrayGetUBound(pArray, 1, &upper);
    for (LONG i = lower; ok && i <= upper; ++i) {
      VARIANT item;
      VariantInit(&item);
      if ((vt & VT_TYPEMASK) == VT_VARIANT) {
        ok = SUCCEEDED(SafeArrayGetElement(pArray, &i, &item));
      } else if ((vt & VT_TYPEMASK) == VT_BSTR) {
        BSTR text = nullptr;
        ok = SUCCEEDED(SafeArrayGetElement(pArray, &i, &text));
        V_VT(&item) = VT_BSTR;
        V_BSTR(&item) = text;
      } else {
        ok = false;
      }
      std::string text;
      ok = ok && TextOf(item, text);
      if (ok)
        texts.push_back(text);
      VariantClear(&item);
    }
  } else {
    ok = false;
  }
  VariantClear(&plain);
  return ok;
}

}  // namespace

bool ParseParmVal(const char* pszText, CGNString& name, CGNString& value)
{
  const char* pszEqual = pszText ? strchr(pszText, '=') : nullptr;
  if (!pszEqual)
    return false;
  const char* pBegin = pszText;
  const char* pEnd = pszEqual;
  while (pBegin < pEnd && (*pBegin == ' ' || *pBegin == '\t'))
    ++pBegin;
  while (pEnd > pBegin && (pEnd[-1] == ' ' || pEnd[-1] == '\t'))
    --pEnd;
  if (pBegin == pEnd)
    return false;
  name.CopyNBytes(pBegin, unsigned(pEnd - pBegin));
  value = pszEqual + 1;
  return true;
}

bool ValidateParmList(const VARIANT& list, CGNStringList& names, CGNStringList& values, CString& bad)
{
  std::vector<std::string> texts;
  if (!TextsOf(list, texts)) {
    bad.Format("(variant type %u)", unsigned(V_VT(&list)));
    return false;
  }
  CGNStringList newNames, newValues;
  for (const std::string& text : texts) {
    CGNString name, value;
    if (!ParseParmVal(text.c_str(), name, value)) {
      bad = text.c_str();
      return false;
    }
    newNames.AddItem(name);
    newValues.AddItem(value);
  }
  names += newNames;
  values += newValues;
  return true;
}
