// What the function routines share (csfunc*.cpp): one call with its
// arguments, their evaluation as values of field type codes, the message
// of a wrong call and the filling of the result record. Private to the
// services' function evaluation.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "csfunction.h"

class CUserWorkspace;
class CZQServer;

// Field type codes the arguments are evaluated as.
enum : int {
  kArgChar = 1,
  kArgInteger = 4,
  kArgReal = 5,
  kArgDateTime = 8,
  kArgDecimal = 15,
  kArgCurrency = 19,
  kArgDate = 20,
};

// Paddings and their results are bounded: a wider result fails the call.
constexpr int32_t kMaxPadLength = 2000000;

struct CFunctionCall {
  CSetFieldsContext& context;
  ZQInternalId targetId;
  CFunctionResult& result;
  CZQFunctionAssignStruct& function;
  CCSFieldInstanceList& fields;
  CSchemaAdapter& window;
  CZQStatusList& status;

  uint32_t Code() const;
  uint32_t Count() const;
  // Argument i evaluated as a value of the field type code into a fresh
  // value; false, without a message of its own, when it cannot be.
  bool Evaluate(uint32_t i, int nKind, CZQValueStruct& value);
  // Message 1903; false.
  bool Fail();
  // The count check and the evaluation of every argument in order, one
  // kind per argument; a wrong count or a failing argument gives 1903
  // (with bOnlyAfterOthers only when the status list already holds an
  // entry) and false.
  bool Arguments(std::initializer_list<int> kinds, CZQValueStruct* pValues, bool bOnlyAfterOthers = false);

  void FillText(const CGNString& text);
  // An integer with its "%ld" text.
  void FillInteger(int32_t n);
  // A value as its data type, display text and number (the minimum and
  // maximum functions, the column functions).
  void FillValue(CZQValueStruct& value);

  CUserWorkspace* Workspace();
  // The user's date display mode ("DispDateMode"; 1 without preferences).
  long DateDisplayMode();
};

// The display text of an argument.
CGNString ArgumentText(CZQValueStruct& value);

// The routines by topic; each answers for the codes of its topic.
bool EvaluateTextFunction(CFunctionCall& call);
bool EvaluateDateFunction(CFunctionCall& call);
// Rounding and the currency functions.
bool EvaluateNumberFunction(CFunctionCall& call);
// The minimum and maximum of arguments, and the column functions.
bool EvaluateAggregateFunction(CFunctionCall& call);
