// The invoker behind the workflow's automation action: it finds out how a
// COM server is registered, creates its object and calls a chain of methods
// on it late-bound through IDispatch. Parameters are literals, form field
// values or results of earlier methods; by-reference field parameters are
// written back to the owner through its callback after each call.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <cstdint>

#include "genstr.h"
#include "zcmnapi.h"

class COSOLEAutomation;

struct ZCMN_API POINTERPARAMCONTEXT {
  void (*callback)(void*) = nullptr;
  void* callerData = nullptr;
  COSOLEAutomation* invoker = nullptr;
  void* callerObject = nullptr;
  int32_t fieldId = 0;
  CGNString value;
  int32_t valueType = 0;  // VARTYPE
};

// Value kinds of a parameter.
enum { OS_AUTO_PARAM_RESULT = 0, OS_AUTO_PARAM_FIELD = 1, OS_AUTO_PARAM_LITERAL = 2 };

struct OSZQCOMParamStruct {
  char* name;         // not used by the invoker
  uint32_t type;      // VARTYPE; VT_BYREF by reference; bits 8-11 = 0xA optional
  char* iid;          // not used by the invoker
  uint32_t linkId;    // the earlier result this parameter takes
  uint32_t kind;      // OS_AUTO_PARAM_...
  char* fieldText;    // kind 1: the field's value, owned by the invoker
  uint32_t fieldId;   // kind 1
  char* literalText;  // kind 2, owned by the invoker
};

struct OSZQCOMMethodStruct {
  char* name;
  char* iid;            // interface to query, registry form
  uint32_t returnType;  // VARTYPE; bits 8-11: 0xB get, 0xA put, else method
  uint32_t value[6];    // value[1] is the link id of the result
  uint32_t paramCount;
  OSZQCOMParamStruct* params;
};

struct OSZQAutomationStruct {
  char* serverName;
  char* clsid;  // registry form, with braces
  char* actionText;
  unsigned char visible;
  uint32_t methodCount;
  OSZQCOMMethodStruct* methods;  // calloc'ed by the owner, freed by the invoker
};

class ZCMN_API COSOLEAutomation {
 public:
  COSOLEAutomation();
  ~COSOLEAutomation();
  // Copies share the definition and the result table.
  COSOLEAutomation(const COSOLEAutomation& other);
  COSOLEAutomation& operator=(const COSOLEAutomation& other);

  unsigned char IsAutomationSupported() const { return 1; }
  void SetOSZQAutoStruct(const OSZQAutomationStruct& definition);
  OSZQAutomationStruct& GetOSZQStruct() { return m_definition; }
  const char* GetClsID() const { return m_definition.clsid; }
  CGNString GetServerCLSID() const { return CGNString(m_definition.clsid); }

  uint32_t GetMethodCount() const { return m_definition.methodCount; }
  const char* GetMethodName(uint32_t method) const;
  const char* GetMethodIID(uint32_t method) const;
  uint32_t GetParamCount(uint32_t method) const;
  uint32_t GetPTid(uint32_t method, uint32_t param) const;
  const char* GetParamValue(uint32_t method, uint32_t param, unsigned char& isLink) const;
  uint32_t GetFieldID(uint32_t method, uint32_t param, unsigned char& notAField) const;
  unsigned char SetParamValueText(uint32_t method, uint32_t param, const char* text);
  void SetOSAutoFldValue(uint32_t param, uint32_t method, CGNString text);
  void FillParamCallBackInfo(void* callerObject, void* callerData, void (*callback)(void*));

  unsigned char CreateUnknownPointer(const char* clsid, IUnknown*& object, CGNString& message,
                                     CGNString& details, CGNString& advice);
  unsigned char Invoke(IUnknown* object, CGNString& result, int& resultType, CGNString& message,
                       CGNString& details, CGNString& advice);
  void CleanUP();
  void ReleaseUnks(IUnknown* object);
  void GetTitle(CGNString& title);
  // The time-out in ms that the program's OLE message filter applies to a
  // server that rejects or delays calls: section "OLE", key "CallTimeout"
  // (seconds) of the program's profile; 10000 when not above 0.
  static unsigned long GetCallTimeout(const CGNString& profileFile);

 private:
  struct ResultRecord {
    uint32_t linkId;
    VARIANT* value;  // null when the method returns nothing
  };

  OSZQCOMParamStruct* Param(uint32_t method, uint32_t param) const;
  const VARIANT* ResultFor(uint32_t linkId, uint32_t methodsDone) const;
  void FreeResults();
  void FreeOSMethodList();
  void FreeOSMethodStrcut(OSZQCOMMethodStruct& method);

  POINTERPARAMCONTEXT m_context;
  ResultRecord* m_results = nullptr;
  uint32_t m_resultCount = 0;
  OSZQAutomationStruct m_definition{};
  IUnknown* m_object = nullptr;
  bool m_ownsDefinition = true;  // copies share and do not free
};
