// Bitmask fields: data fields made only by asking the factory for their
// type code (no API data type converts to it).
#pragma once

#include "zfcschma.h"

class CZQBitmaskField : public CZQDataField {
public:
  explicit CZQBitmaskField(int fieldType = kFieldTypeBitmask) : CZQDataField(fieldType) {}
  CZQBitmaskField* AsBitmaskField() override { return this; }
};
