// The member of an Automation action: the automation server, class id and
// action text to start, a visible flag and the COM methods to call with
// their parameters and values. It reads the automation keys of an action
// block, copies the API's automation record deeply, shares its members with
// the API export, and fills the record that the automation invoker of the
// common library runs (OSZQAutomationStruct). The invoker's record takes
// literals as owned texts and fields as ids, the way the invoker frees them.
// Also the conversion of the invoker's result into a field value.
#pragma once

#include <cstdint>

#include "zqapi.h"

class CZQValueStruct;
struct OSZQAutomationStruct;

class CZQAutomationStruct {
public:
  // The buffers of the three texts; longer values are cut.
  enum { kServerBuffer = 1024, kClassIdBuffer = 128, kActionBuffer = 2000 };

  CZQAutomationStruct();
  CZQAutomationStruct(const CZQAutomationStruct& src);
  explicit CZQAutomationStruct(const ZQAutomationStruct& src);
  ~CZQAutomationStruct();
  CZQAutomationStruct& operator=(const CZQAutomationStruct& src);

  // Reads from the "auto-server" line through the automation keys that
  // follow it; the cursor stops on the first line after them. A malformed
  // method list keeps the methods read before the fault.
  void ParseDefinition(const char** ppszCursor);
  void AssignFromAPI(const ZQAutomationStruct& src);
  void FreeMembers();
  // The API record shares the member's texts and method list.
  bool ExportTo(ZQAutomationStruct* pDest) const;
  // Fills the invoker's record: the texts point into this member, the
  // method and parameter arrays and the literal texts are the invoker's
  // (it frees them). False, with nothing allocated, when memory runs out.
  bool ExportForInvocation(OSZQAutomationStruct* pDest) const;

  const char* GetServerName() const { return m_pszServer; }
  const char* GetClassId() const { return m_pszClassId; }
  const char* GetAction() const { return m_pszAction; }
  int32_t GetVisible() const { return m_visible; }
  bool IsRead() const { return m_bRead; }
  const ZQCOMMethodList& GetMethodList() const { return m_methods; }

  uint32_t GetMethodCount() const { return m_methods.items ? m_methods.numItems : 0; }
  // Of the last method; 0 without one.
  uint32_t GetLastMethodType() const;
  // The field that takes the last method's result (0 when none).
  ZQInternalId GetResultFieldId() const;
  uint32_t GetParmCount(uint32_t method) const;
  // Of parameter j of method i: true with kind 0 for a field, 1 for a
  // keyword; false for anything else.
  bool GetParmKind(uint32_t method, uint32_t parm, int& kind) const;
  // The field id of a field parameter, else the value's data type.
  uint32_t GetParmWord(uint32_t method, uint32_t parm) const;
  uint32_t GetParmKeyword(uint32_t method, uint32_t parm) const;

private:
  const ZQCOMMethodParmStruct* Parm(uint32_t method, uint32_t parm) const;

  char* m_pszServer = nullptr;
  char* m_pszClassId = nullptr;
  char* m_pszAction = nullptr;
  int32_t m_visible = 0;
  ZQCOMMethodList m_methods = {0, nullptr};
  bool m_bRead = false;
};

// Sets target from the invoker's result of COM variant type nVariantType
// (bits 0x0F00 ignored): integers, reals and texts; a text's lone carriage
// returns become line ends. False for another type.
bool ConvertAutomationResult(const char* pszResult, int nVariantType, CZQValueStruct& target);
