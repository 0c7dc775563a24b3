// The OLE automation invoker. Each method of the chain is called through
// IDispatch::Invoke; results with a link id feed later parameters, and a
// result without one becomes the object the next method is called on.
// Failures come back as three texts: message, details and advice.
#include "osoleauto.h"

#include <ole2.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "osconfig.h"
#include "osres.h"
#include "winhandle.h"

namespace {

constexpr long kNotPresent = 25200;
constexpr long kCheckRegistration = 25201;
constexpr long kNoMethods = 25202;
constexpr long kTitle = 25203;
constexpr long kCreateFailed = 25204;
constexpr long kCannotInvoke = 25205;
constexpr long kSeeDetails = 25206;
constexpr long kInterfaceFailed = 25207;
constexpr long kTimeoutKey = 25210;
constexpr long kTimeoutSection = 25211;

constexpr VARTYPE kKindMask = 0x0F00;
constexpr VARTYPE kKindGet = 0x0B00;
constexpr VARTYPE kKindPut = 0x0A00;
constexpr VARTYPE kOptional = 0x0A00;

CGNString Text(long id) {
  CGNString text;
  OSLoadString(text, id);
  return text;
}

// The platform's text for an error code, at most 512 bytes.
CGNString ErrorText(HRESULT hr) {
  char buffer[513] = {};
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                 static_cast<DWORD>(hr), 0, buffer, sizeof buffer - 1, nullptr);
  if (buffer[0] == '\0') snprintf(buffer, sizeof buffer, "Error 0x%08lX", static_cast<unsigned long>(hr));
  return CGNString(buffer);
}

CGNString FromBstr(BSTR text) {
  if (text == nullptr) return CGNString();
  const int n = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::unique_ptr<char[]> bytes(new char[n > 0 ? n : 1]());
  if (n > 0) WideCharToMultiByte(CP_ACP, 0, text, -1, bytes.get(), n, nullptr, nullptr);
  return CGNString(bytes.get());
}

BSTR ToBstr(const char* text) {
  const int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  std::vector<wchar_t> wide(n > 0 ? n : 1);
  if (n > 0) MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), n);
  return SysAllocString(wide.data());
}

enum class Registration { None, InProcess, LocalOnly };

bool HasServerValue(HKEY clsidKey, const char* sub) {
  zq::UniqueHKey key;
  if (RegOpenKeyExA(clsidKey, sub, 0, KEY_READ, key.put()) != ERROR_SUCCESS) return false;
  char value[129] = {};
  LONG size = sizeof value - 1;
  if (RegQueryValueA(key.get(), nullptr, value, &size) != ERROR_SUCCESS) return false;
  size_t n = strlen(value);
  while (n > 0 && value[n - 1] == ' ') --n;
  return n > 0;
}

Registration FindRegistration(const char* clsid) {
  char path[128];
  snprintf(path, sizeof path, "CLSID\\%s", clsid ? clsid : "");
  zq::UniqueHKey key;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, path, 0, KEY_READ, key.put()) != ERROR_SUCCESS)
    return Registration::None;
  if (HasServerValue(key.get(), "InprocServer") || HasServerValue(key.get(), "InprocServer32"))
    return Registration::InProcess;
  if (HasServerValue(key.get(), "LocalServer") || HasServerValue(key.get(), "LocalServer32"))
    return Registration::LocalOnly;
  return Registration::None;
}

bool ParseGuid(const char* text, GUID& guid) {
  if (text == nullptr) return false;
  const BSTR wide = ToBstr(text);
  const HRESULT hr = CLSIDFromString(wide, &guid);
  SysFreeString(wide);
  return SUCCEEDED(hr);
}

// An error raised in the middle of a call: its text becomes the details.
struct ChainError {
  CGNString details;
};

[[noreturn]] void ThrowOle(HRESULT hr) { throw ChainError{ErrorText(hr)}; }

// Storage for by-reference arguments; the VARIANTs never move once placed.
struct CallArguments {
  explicit CallArguments(size_t n) : args(n), storage(n) {
    for (auto& v : args) VariantInit(&v);
    for (auto& v : storage) VariantInit(&v);
  }
  ~CallArguments() {
    for (auto& v : args)
      if (!(V_VT(&v) & VT_BYREF)) VariantClear(&v);
    for (auto& v : storage) VariantClear(&v);
  }
  std::vector<VARIANT> args;     // in reverse order of the parameters
  std::vector<VARIANT> storage;  // by parameter index
};

// The text a by-reference parameter writes back, with its type.
bool WriteBackText(const VARIANT& stored, VARTYPE declared, CGNString& text, VARTYPE& type) {
  char buffer[64];
  switch (V_VT(&stored)) {
    case VT_I2: snprintf(buffer, sizeof buffer, "%d", V_I2(&stored)); text = buffer; break;
    case VT_I4: snprintf(buffer, sizeof buffer, "%d", static_cast<int>(V_I4(&stored))); text = buffer; break;
    case VT_INT: snprintf(buffer, sizeof buffer, "%d", V_INT(&stored)); text = buffer; break;
    case VT_R4: snprintf(buffer, sizeof buffer, "%f", V_R4(&stored)); text = buffer; break;
    case VT_R8: snprintf(buffer, sizeof buffer, "%f", V_R8(&stored)); text = buffer; break;
    case VT_BSTR: text = FromBstr(V_BSTR(&stored)); break;
    default: {
      if ((declared & ~VT_BYREF) != VT_VARIANT) return false;
      VARIANT converted;
      VariantInit(&converted);
      if (FAILED(VariantChangeType(&converted, const_cast<VARIANT*>(&stored), 0, VT_BSTR))) return false;
      text = FromBstr(V_BSTR(&converted));
      VariantClear(&converted);
    }
  }
  type = (declared & ~VT_BYREF) == VT_VARIANT ? V_VT(&stored) : static_cast<VARTYPE>(declared & ~VT_BYREF);
  return true;
}

}  // namespace

COSOLEAutomation::COSOLEAutomation() { m_context.invoker = this; }

COSOLEAutomation::COSOLEAutomation(const COSOLEAutomation& other)
    : m_context(other.m_context),
      m_results(other.m_results),
      m_resultCount(other.m_resultCount),
      m_definition(other.m_definition),
      m_object(nullptr),
      m_ownsDefinition(false) {}

COSOLEAutomation& COSOLEAutomation::operator=(const COSOLEAutomation& other) {
  if (this == &other) return *this;
  if (m_ownsDefinition) {
    FreeResults();
    FreeOSMethodList();
  }
  m_context = other.m_context;
  m_results = other.m_results;
  m_resultCount = other.m_resultCount;
  m_definition = other.m_definition;
  m_ownsDefinition = false;
  return *this;
}

COSOLEAutomation::~COSOLEAutomation() {
  // A copy shares its source's records; only the owner frees them.
  if (m_ownsDefinition) {
    FreeResults();
    FreeOSMethodList();
  }
}

void COSOLEAutomation::SetOSZQAutoStruct(const OSZQAutomationStruct& definition) {
  m_definition = definition;
}

OSZQCOMParamStruct* COSOLEAutomation::Param(uint32_t method, uint32_t param) const {
  if (m_definition.methods == nullptr || method >= m_definition.methodCount) return nullptr;
  const OSZQCOMMethodStruct& m = m_definition.methods[method];
  if (m.params == nullptr || param >= m.paramCount) return nullptr;
  return &m.params[param];
}

const char* COSOLEAutomation::GetMethodName(uint32_t method) const {
  return m_definition.methods && method < m_definition.methodCount
             ? m_definition.methods[method].name
             : nullptr;
}

const char* COSOLEAutomation::GetMethodIID(uint32_t method) const {
  return m_definition.methods && method < m_definition.methodCount ? m_definition.methods[method].iid
                                                                   : nullptr;
}

uint32_t COSOLEAutomation::GetParamCount(uint32_t method) const {
  return m_definition.methods && method < m_definition.methodCount
             ? m_definition.methods[method].paramCount
             : 0;
}

uint32_t COSOLEAutomation::GetPTid(uint32_t method, uint32_t param) const {
  const OSZQCOMParamStruct* p = Param(method, param);
  return p ? p->linkId : 0;
}

const char* COSOLEAutomation::GetParamValue(uint32_t method, uint32_t param,
                                            unsigned char& isLink) const {
  const OSZQCOMParamStruct* p = Param(method, param);
  if (p == nullptr) return nullptr;
  switch (p->kind) {
    case OS_AUTO_PARAM_FIELD: return p->fieldText;
    case OS_AUTO_PARAM_LITERAL: return p->literalText;
    case OS_AUTO_PARAM_RESULT:
      if (ResultFor(p->linkId, m_resultCount) != nullptr) isLink = 1;
      return nullptr;
    default: return nullptr;
  }
}

uint32_t COSOLEAutomation::GetFieldID(uint32_t method, uint32_t param,
                                      unsigned char& notAField) const {
  const OSZQCOMParamStruct* p = Param(method, param);
  if (p != nullptr && p->kind == OS_AUTO_PARAM_FIELD) {
    notAField = 0;
    return p->fieldId;
  }
  notAField = 1;
  return 0;
}

unsigned char COSOLEAutomation::SetParamValueText(uint32_t method, uint32_t param,
                                                  const char* text) {
  if (m_definition.methodCount == 0 || m_definition.methods == nullptr) return 0;
  OSZQCOMParamStruct* p = Param(method, param);
  if (p == nullptr || text == nullptr || *text == '\0') return 1;
  char*& slot = p->kind == OS_AUTO_PARAM_FIELD ? p->fieldText : p->literalText;
  if (p->kind != OS_AUTO_PARAM_FIELD && p->kind != OS_AUTO_PARAM_LITERAL) return 1;
  free(slot);
  slot = _strdup(text);
  return 1;
}

void COSOLEAutomation::SetOSAutoFldValue(uint32_t param, uint32_t method, CGNString text) {
  OSZQCOMParamStruct* p = Param(method, param);
  if (p == nullptr || p->kind != OS_AUTO_PARAM_FIELD || p->fieldText == nullptr) return;
  free(p->fieldText);
  p->fieldText = _strdup(text);
}

void COSOLEAutomation::FillParamCallBackInfo(void* callerObject, void* callerData,
                                             void (*callback)(void*)) {
  m_context.callback = callback;
  m_context.callerData = callerData;
  m_context.callerObject = callerObject;
  m_context.invoker = this;
}

unsigned char COSOLEAutomation::CreateUnknownPointer(const char* clsidText, IUnknown*& object,
                                                     CGNString& message, CGNString& details,
                                                     CGNString& advice) {
  object = nullptr;
  CLSID clsid;
  const Registration registration = FindRegistration(clsidText);
  if (registration == Registration::None || !ParseGuid(clsidText, clsid)) {
    message = Text(kNotPresent);
    advice = Text(kCheckRegistration);
    return 0;
  }
  const DWORD context = registration == Registration::InProcess
                            ? CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER
                            : CLSCTX_LOCAL_SERVER;
  const HRESULT hr = CoCreateInstance(clsid, nullptr, context, IID_IUnknown,
                                      reinterpret_cast<void**>(&object));
  if (FAILED(hr)) {
    object = nullptr;
    message = Text(kCreateFailed);
    details = ErrorText(hr);
    advice = Text(kCheckRegistration);
    return 0;
  }
  return 1;
}

const VARIANT* COSOLEAutomation::ResultFor(uint32_t linkId, uint32_t methodsDone) const {
  if (linkId == 0 || m_results == nullptr) return nullptr;
  for (uint32_t i = 0; i < methodsDone && i < m_resultCount; ++i)
    if (m_results[i].linkId == linkId && m_results[i].value != nullptr) return m_results[i].value;
  return nullptr;
}

void COSOLEAutomation::FreeResults() {
  if (m_results == nullptr) return;
  for (uint32_t i = 0; i < m_resultCount; ++i) {
    if (m_results[i].value != nullptr) {
      VariantClear(m_results[i].value);
      delete m_results[i].value;
    }
  }
  delete[] m_results;
  m_results = nullptr;
  m_resultCount = 0;
}

unsigned char COSOLEAutomation::Invoke(IUnknown* object, CGNString& result, int& resultType,
                                       CGNString& message, CGNString& details, CGNString& advice) {
  FreeResults();

  if (FindRegistration(m_definition.clsid) == Registration::None) {
    message = Text(kNotPresent);
    advice = Text(kCheckRegistration);
    return 0;
  }
  if (m_definition.methodCount == 0 || m_definition.methods == nullptr) {
    message = Text(kNoMethods);
    return 0;
  }

  m_resultCount = m_definition.methodCount;
  m_results = new ResultRecord[m_resultCount]();
  IDispatch* target = nullptr;  // what the current method is called on
  bool queryNext = true;
  VARIANT* previousResult = nullptr;
  VARTYPE previousType = VT_EMPTY;  // declared return type of the previous method

  for (uint32_t mi = 0; mi < m_definition.methodCount; ++mi) {
    OSZQCOMMethodStruct& method = m_definition.methods[mi];
    if (target != nullptr) {
      target->Release();
      target = nullptr;
    }
    if (queryNext) {
      IID iid;
      HRESULT hr = ParseGuid(method.iid, iid) ? S_OK : E_NOINTERFACE;
      if (SUCCEEDED(hr)) hr = object->QueryInterface(iid, reinterpret_cast<void**>(&target));
      if (FAILED(hr) || target == nullptr) {
        target = nullptr;
        message = Text(kInterfaceFailed);
        details = ErrorText(hr);
        advice = Text(kSeeDetails);
        return 0;
      }
    } else {
      // Called on what the previous method returned.
      const VARIANT* v = previousResult;
      if (V_VT(v) == (VT_VARIANT | VT_BYREF)) v = V_VARIANTREF(v);
      if (V_VT(v) == VT_DISPATCH && V_DISPATCH(v) != nullptr) {
        target = V_DISPATCH(v);
        target->AddRef();
      } else if (V_VT(v) == (VT_DISPATCH | VT_BYREF) && *V_DISPATCHREF(v) != nullptr) {
        target = *V_DISPATCHREF(v);
        target->AddRef();
      } else {
        message = Text(kCannotInvoke);
        details = previousType == VT_VARIANT || previousType == (VT_VARIANT | VT_BYREF)
                      ? "return type variant is not of dipatch type to invoke the next method"
                      : "return type mismatch to invoke next method";
        advice = Text(kSeeDetails);
        return 0;
      }
    }

    try {
      const uint32_t n = method.paramCount;
      CallArguments call(n);
      bool anyByRef = false;
      bool restEmpty = false;
      for (uint32_t pi = 0; pi < n; ++pi) {
        const OSZQCOMParamStruct& p = method.params[pi];
        VARIANT& arg = call.args[n - 1 - pi];  // dispatch calls take the last parameter first
        VARIANT& store = call.storage[pi];
        const VARTYPE declared = static_cast<VARTYPE>(p.type & ~kKindMask);
        if (p.type & VT_BYREF) anyByRef = true;
        if (restEmpty) continue;  // VT_EMPTY
        const VARIANT* linked = p.kind == OS_AUTO_PARAM_RESULT ? ResultFor(p.linkId, mi) : nullptr;
        if (linked != nullptr) {
          VariantCopy(&arg, const_cast<VARIANT*>(linked));
          continue;
        }
        const char* text = p.kind == OS_AUTO_PARAM_FIELD     ? p.fieldText
                           : p.kind == OS_AUTO_PARAM_LITERAL ? p.literalText
                                                             : nullptr;
        if (text == nullptr) {
          if ((p.type & kKindMask) == kOptional) {
            V_VT(&arg) = VT_ERROR;
            V_ERROR(&arg) = DISP_E_PARAMNOTFOUND;
          } else {
            restEmpty = true;
          }
          continue;
        }
        VARIANT str;
        VariantInit(&str);
        V_VT(&str) = VT_BSTR;
        V_BSTR(&str) = ToBstr(text);
        const VARTYPE base = static_cast<VARTYPE>(declared & ~VT_BYREF);
        if (declared == VT_BSTR || declared == VT_VARIANT) {
          arg = str;
        } else if (declared == VT_DISPATCH) {
          VariantClear(&str);
          const VARIANT* earlier = ResultFor(p.linkId, mi);
          if (earlier != nullptr) VariantCopy(&arg, const_cast<VARIANT*>(earlier));
        } else if ((declared & VT_BYREF) &&
                   (base == VT_I2 || base == VT_I4 || base == VT_INT || base == VT_R4 ||
                    base == VT_R8 || base == VT_BSTR)) {
          const VARTYPE into = (base == VT_I2 || base == VT_INT) ? static_cast<VARTYPE>(VT_I4) : base;
          const HRESULT hr = VariantChangeType(&store, &str, 0, into);
          VariantClear(&str);
          if (FAILED(hr)) ThrowOle(hr);
          V_VT(&arg) = static_cast<VARTYPE>(VT_BYREF | into);
          switch (into) {
            case VT_I4: V_I4REF(&arg) = &V_I4(&store); break;
            case VT_R4: V_R4REF(&arg) = &V_R4(&store); break;
            case VT_R8: V_R8REF(&arg) = &V_R8(&store); break;
            default: V_BSTRREF(&arg) = &V_BSTR(&store); break;
          }
        } else if (declared == (VT_BYREF | VT_VARIANT)) {
          store = str;
          V_VT(&arg) = VT_BYREF | VT_VARIANT;
          V_VARIANTREF(&arg) = &store;
        } else {
          // Any other type: converted in place; a failed conversion leaves a string.
          arg = str;
          VariantChangeType(&arg, &arg, 0, declared);
        }
      }

      IID iid;
      if (!ParseGuid(method.iid, iid)) ThrowOle(E_NOINTERFACE);
      DISPID dispid = 0;
      BSTR name = ToBstr(method.name ? method.name : "");
      HRESULT hr = target->GetIDsOfNames(IID_NULL, &name, 1, 0x800, &dispid);
      SysFreeString(name);
      if (FAILED(hr)) ThrowOle(hr);

      const VARTYPE kind = static_cast<VARTYPE>(method.returnType & kKindMask);
      method.returnType &= ~static_cast<uint32_t>(kKindMask);
      const VARTYPE returns = static_cast<VARTYPE>(method.returnType & 0xFFFF);
      VARIANT* out = nullptr;
      if (returns != VT_EMPTY && returns != VT_VOID) {
        out = new VARIANT;
        VariantInit(out);
        m_results[mi].value = out;
      }
      const WORD flags = static_cast<WORD>(kind == kKindGet   ? DISPATCH_PROPERTYGET
                                           : kind == kKindPut ? DISPATCH_PROPERTYPUT
                                                              : DISPATCH_METHOD);
      DISPID putId = DISPID_PROPERTYPUT;
      DISPPARAMS params{n ? call.args.data() : nullptr, nullptr, n, 0};
      if (flags == DISPATCH_PROPERTYPUT) {
        params.rgdispidNamedArgs = &putId;
        params.cNamedArgs = 1;
      }
      EXCEPINFO exception{};
      hr = target->Invoke(dispid, IID_NULL, 0x400, flags, &params, out, &exception, nullptr);
      if (hr == DISP_E_EXCEPTION) {
        if (exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
        ChainError error{FromBstr(exception.bstrDescription)};
        if (error.details.IsEmpty()) error.details = ErrorText(exception.scode);
        SysFreeString(exception.bstrDescription);
        SysFreeString(exception.bstrSource);
        SysFreeString(exception.bstrHelpFile);
        throw error;
      }
      if (FAILED(hr)) ThrowOle(hr);

      if (method.value[1] != 0) m_results[mi].linkId = method.value[1];
      if (anyByRef) {
        for (uint32_t pi = 0; pi < n; ++pi) {
          OSZQCOMParamStruct& p = method.params[pi];
          if (!(p.type & VT_BYREF) || p.kind != OS_AUTO_PARAM_FIELD) continue;
          CGNString text;
          VARTYPE type = 0;
          if (WriteBackText(call.storage[pi], static_cast<VARTYPE>(p.type & ~kKindMask), text, type)) {
            m_context.fieldId = static_cast<int32_t>(p.fieldId);
            m_context.value = text;
            m_context.valueType = type;
            if (m_context.callback) m_context.callback(&m_context);
            free(p.fieldText);
            p.fieldText = _strdup(text);
          } else {
            m_context.fieldId = 0;
            m_context.value.Empty();
            m_context.valueType = 0;
          }
        }
      }
      // Where the next method is called: on the object again after a linked
      // result or a method that returned nothing, else on this result.
      previousResult = out;
      previousType = returns;
      queryNext = method.value[1] != 0 || out == nullptr;
    } catch (const ChainError& error) {
      if (target) target->Release();
      message = Text(kCannotInvoke);
      details = error.details;
      advice = Text(kSeeDetails);
      return 0;
    }
  }
  if (target) target->Release();

  const VARIANT* last = m_results[m_resultCount - 1].value;
  if (last == nullptr) {
    result.Empty();
  } else {
    resultType = V_VT(last);
    if (V_VT(last) == VT_BSTR) {
      result = FromBstr(V_BSTR(last));
    } else {
      VARIANT text;
      VariantInit(&text);
      result = SUCCEEDED(VariantChangeType(&text, const_cast<VARIANT*>(last), 0, VT_BSTR)) ? FromBstr(V_BSTR(&text)) : CGNString();
      VariantClear(&text);
    }
  }
  if (m_object != nullptr) m_object->Release();
  m_object = object;
  m_object->AddRef();
  return 1;
}

void COSOLEAutomation::CleanUP() {
  if (m_object != nullptr) {
    m_object->Release();
    m_object = nullptr;
  }
}

void COSOLEAutomation::ReleaseUnks(IUnknown* object) {
  if (object != nullptr) object->Release();
}

void COSOLEAutomation::GetTitle(CGNString& title) { title = Text(kTitle); }

unsigned long COSOLEAutomation::GetCallTimeout(const CGNString& profileFile) {
  long seconds = 0;
  // Absent, the time-out is the documented 10 seconds.
  OSGetConfig(seconds, 10, Text(kTimeoutSection), Text(kTimeoutKey), profileFile);
  return seconds > 0 ? static_cast<unsigned long>(seconds) * 1000 : 10000;
}

void COSOLEAutomation::FreeOSMethodStrcut(OSZQCOMMethodStruct& method) {
  for (uint32_t i = 0; method.params != nullptr && i < method.paramCount; ++i) {
    OSZQCOMParamStruct& p = method.params[i];
    if (p.kind == OS_AUTO_PARAM_FIELD) {
      free(p.fieldText);
      p.fieldText = nullptr;
    } else if (p.kind == OS_AUTO_PARAM_LITERAL) {
      free(p.literalText);
      p.literalText = nullptr;
    }
  }
  free(method.params);
  method.params = nullptr;
  method.paramCount = 0;
}

void COSOLEAutomation::FreeOSMethodList() {
  for (uint32_t i = 0; m_definition.methods != nullptr && i < m_definition.methodCount; ++i)
    FreeOSMethodStrcut(m_definition.methods[i]);
  free(m_definition.methods);
  m_definition.methods = nullptr;
  m_definition.methodCount = 0;
}
