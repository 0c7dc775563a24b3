// xmlqual.h: qualifications in documents, both ways. A qualification is a
// qualifier element (op: the node's operation) holding its operand
// qualifiers, its relOp or, for a field's own qualification, the field id;
// each operand of a relation or of arithmetic is an operand element (tag:
// the operand's kind) holding its field id, value, arithOp, value set,
// currency field, variable number or query.
#pragma once

#include "xmlvalues.h"

// Nothing for a null qualification.
bool WriteQualifier(XmlWriter &w, const ZQQualifierStruct *qualifier, ZQStatusList *status);
// An absent node reads as the empty qualification. On failure what was
// read is released and the qualification left empty.
bool ReadQualifier(const XmlNode *node, ZQQualifierStruct *qualifier, ZQStatusList *status);
