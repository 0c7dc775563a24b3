// The computed sources of an assignment: an arithmetic operation over one or
// two sources (CZQArithOpAssignStruct), a function call over a list of
// sources (CZQFunctionAssignStruct) and the result of an SQL command run on
// a server (CZQAssignSQLStruct). CZQAssignStruct owns one of them for its
// kinds 4, 5 and 7. Each reads its data from the assignment text (after the
// kind number), copies the API form and exports itself into it; exports are
// views into the object, valid until its next export, change or end.
// Also the reader of the extension that newer servers put at the front of
// a process or SQL command (a text, some numbers and two field value lists).
#pragma once

#include <cstdint>

#include "genstr.h"
#include "zfcassign.h"
#include "zfcstrct.h"
#include "zqapi.h"

class CZQStatusList;

class CZQArithOpAssignStruct {
public:
  // The one-operand operation (API code 6): it has a right operand only.
  enum { kUnary = 5 };

  CZQArithOpAssignStruct() = default;
  CZQArithOpAssignStruct(const CZQArithOpAssignStruct& src) = default;
  explicit CZQArithOpAssignStruct(const ZQArithOpAssignStruct& src) { Assign(src); }
  CZQArithOpAssignStruct& operator=(const CZQArithOpAssignStruct& src) = default;

  void Assign(const ZQArithOpAssignStruct& src);
  bool ParseDefinition(const char** ppszCursor, CZQStatusList* pStatus, uint32_t exportVersion);
  // True, writing nothing, for null.
  bool Export(ZQArithOpAssignStruct* pDest);

  uint32_t GetOperation() const { return m_operation; }
  CZQAssignStruct& GetLeft() { return m_left; }
  CZQAssignStruct& GetRight() { return m_right; }

private:
  uint32_t m_operation = 0;
  CZQAssignStruct m_left;
  CZQAssignStruct m_right;
};

// The function codes the client carries: 0 to 46, each the same in the API
// and here; any other becomes 0.
uint32_t MapFunctionCode(uint32_t apiCode);
uint32_t MapFunctionCodeToApi(uint32_t code);

class CZQFunctionAssignStruct {
public:
  CZQFunctionAssignStruct() = default;
  CZQFunctionAssignStruct(const CZQFunctionAssignStruct& src);
  explicit CZQFunctionAssignStruct(const ZQFunctionAssignStruct& src) { Assign(src); }
  ~CZQFunctionAssignStruct();
  CZQFunctionAssignStruct& operator=(const CZQFunctionAssignStruct& src);

  // False when the parameter array cannot be made (the function is then
  // left without parameters).
  bool Assign(const ZQFunctionAssignStruct& src);
  // A count larger than the text left could carry is refused (193) before
  // anything is allocated; a text that ends early leaves the remaining
  // parameters empty.
  bool ParseDefinition(const char** ppszCursor, CZQStatusList* pStatus, uint32_t exportVersion);
  // The parameter array points into a buffer of this object.
  bool Export(ZQFunctionAssignStruct* pDest);

  uint32_t GetFunctionCode() const { return m_code; }
  uint32_t GetParameterCount() const { return m_count; }
  CZQAssignStruct* GetParameter(uint32_t i) { return m_pParams && i < m_count ? &m_pParams[i] : nullptr; }

private:
  bool MakeParameters(uint32_t count);
  void FreeParameters();

  uint32_t m_code = 0;
  uint32_t m_count = 0;
  CZQAssignStruct* m_pParams = nullptr;
  ZQAssignStruct* m_pExport = nullptr;
};

// What newer servers write at the front of a process or SQL command: a
// number, a counted text, nNumbers numbers and two counted field value
// lists, each field ended by "\". Reads into the caller's members and stops
// at the first bad field (the members read so far stay); true when all of
// it was read. The lists are the caller's to free, also on false.
bool ParseCommandExtension(const char* pszCommand, int nNumbers, CGNString& text, int32_t* pNumbers,
                           ZQFieldValueList* pFirst, ZQFieldValueList* pSecond);

class CZQAssignSQLStruct {
public:
  CZQAssignSQLStruct();
  CZQAssignSQLStruct(const CZQAssignSQLStruct& src);
  explicit CZQAssignSQLStruct(const ZQAssignSQLStruct& src);
  ~CZQAssignSQLStruct();
  CZQAssignSQLStruct& operator=(const CZQAssignSQLStruct& src);

  void Assign(const ZQAssignSQLStruct& src);
  // The API option values are derived from the options read, so that an
  // export says what the text said.
  bool ParseDefinition(const char** ppszCursor, CZQStatusList* pStatus, uint32_t exportVersion);
  bool Export(ZQAssignSQLStruct* pDest);

  const char* GetServerName() const { return m_server.GetName(); }
  const CGNString& GetCommand() const { return m_command; }
  uint32_t GetValueIndex() const { return m_valueIndex; }
  // 0 sets null, 1 reports an error.
  uint32_t GetNoMatchOption() const { return m_noMatch; }
  // 0 first found, 1 error, 2 null, 3 picklist, 7 all.
  uint32_t GetMultiMatchOption() const { return m_multiMatch; }
  uint32_t GetApiNoMatchOption() const { return m_apiNoMatch; }
  uint32_t GetApiMultiMatchOption() const { return m_apiMultiMatch; }
  uint32_t GetExportVersion() const { return m_exportVersion; }

  // The extension of the command, read on first use (and again while it
  // cannot be read whole).
  const CGNString& GetExtensionText() { ParseExtension(); return m_extText; }
  int32_t GetExtensionNumber(int i) { ParseExtension(); return i >= 0 && i < 3 ? m_extNumbers[i] : 0; }
  ZQFieldValueList& GetExtensionList1() { ParseExtension(); return m_extList1; }
  ZQFieldValueList& GetExtensionList2() { ParseExtension(); return m_extList2; }
  bool ParseExtension();

private:
  void FreeExtension();

  CZQServerNameType m_server;
  CGNString m_command;
  uint32_t m_valueIndex = 0;
  uint32_t m_noMatch = 1;
  uint32_t m_multiMatch = 2;
  uint32_t m_apiNoMatch = 0;
  uint32_t m_apiMultiMatch = 0;
  CGNString m_extText;
  int32_t m_extNumbers[3] = {};
  ZQFieldValueList m_extList1 = {0, nullptr};
  ZQFieldValueList m_extList2 = {0, nullptr};
  bool m_bExtensionRead = false;
  uint32_t m_exportVersion = 0;
};
