// zqcv7qual.h: whether names and qualifications can go to a protocol-7
// server as they stand. Both protocols lay qualifications out alike in
// memory (../wire/zqxdrqual.h), so a request shares the caller's tree once
// it passes: nothing is rebuilt and the caller's tree is never touched.
#pragma once

#include "zqqual.h"

// Messages of the checks.
#define ZQERR_NAME_TOO_LONG 103

// Longest name a protocol-7 record carries, without its terminator.
constexpr size_t kNameLengthV7 = 30;

// True for a missing name and for one of at most 30 bytes. A longer one is
// refused rather than cut: cut, it could name another object.
bool NameFitsV7(const char *name);

// 0 when the tree can go as it is (a missing tree can); 310 for a node or
// an operand protocol 7 has no form for (from-field nodes among them:
// dropping the test would widen what a search, a delete or a run-if
// matches); 103 for a query operand naming a form protocol 7 cannot.
int CheckQualifierV7(const ZQQualifierStruct *qualifier);
int CheckOperandV7(const ZQFieldValueOrArithStruct *operand);
