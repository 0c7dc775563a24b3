// The part of a fetched field value that a Set Fields field source asks
// for: one row of a status history (the time the status was reached, or
// the user), one part of a currency (amount, code, conversion date, or a
// functional amount), or the whole value.
#pragma once

class CSchemaAdapter;
class CZQAssignFieldStruct;
class CZQValueStruct;

// value receives the part of fetched; the window's form names the status
// values of a history.
void TakeSourcePart(const CZQAssignFieldStruct& field, const CZQValueStruct& fetched, CSchemaAdapter& window,
                    CZQValueStruct& value);
