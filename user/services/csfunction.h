// Set Fields functions: a function code with an ordered list of argument
// assignments, evaluated on the client. Each argument goes through the
// general assignment evaluation as a value of the field type code the
// function asks for, so arguments may themselves be functions, fields,
// keywords, constants or arithmetic. The result is a function result
// record, which SetValueFromFunctionResult turns into a value. Codes 12
// (conversion) and 47 and above are the server's to evaluate.
#pragma once

#include <cstdint>

#include "genstr.h"
#include "zfcstrct.h"
#include "zfcvalue.h"

class CCSFieldInstanceList;
class CSchemaAdapter;
class CSetFieldsContext;
class CUserWorkspace;
class CZQFunctionAssignStruct;
class CZQStatusList;

// The function codes without a name of their own: sums, counts, averages,
// minimums and maximums over a table column.
enum : uint32_t {
  kFunctionColumnSum = 27,
  kFunctionColumnCount = 28,
  kFunctionColumnAverage = 29,
  kFunctionColumnMin = 30,
  kFunctionColumnMax = 31,
  kFunctionLastCode = 46,
};

// What a function computed. The data type says which member carries the
// result: 1, 2, 6, 7, 13 and 14 the integer; 3, 4, 5 and 10 the text; 12
// the value; 0 none (NULL).
class CFunctionResult {
public:
  CFunctionResult() = default;

  // "No value" again; text, integer and value are left as they are.
  void Reset()
  {
    m_bNoValue = 1;
    m_dataType = 0;
  }
  void Fill(const char* pszText, int32_t n, uint32_t dataType, const CZQValueStruct& value);

  bool IsNoValue() const { return m_bNoValue != 0; }
  const CGNString& GetText() const { return m_text; }
  int32_t GetInteger() const { return m_nInteger; }
  uint32_t GetDataType() const { return m_dataType; }
  const CZQValueStruct& GetValue() const { return m_value; }

private:
  uint8_t m_bNoValue = 1;
  CGNString m_text;
  int32_t m_nInteger = 0;
  uint32_t m_dataType = 0;
  CZQValueStruct m_value;
};

// True when evaluated: the record holds a value or the "no value" flag (a
// NULL result). False when the evaluation failed; the reason is in status
// when a message was added (codes 0, 12 and above 46 add none).
bool EvaluateFunction(CSetFieldsContext& context, ZQInternalId targetId, CFunctionResult& result,
                      CZQFunctionAssignStruct& function, CCSFieldInstanceList& fields, CSchemaAdapter& window,
                      CZQStatusList& status);

// The value a filled record stands for; a date takes the user's display
// date mode when a workspace is given.
void SetValueFromFunctionResult(const CFunctionResult& result, CZQValueStruct& value, CUserWorkspace* pWorkspace);

// A decimal text in the regional notation rewritten in place with the
// neutral separators: the first decimal symbol becomes ".", every digit
// group separator ",".
void NormalizeDecimalText(CGNString& text);
