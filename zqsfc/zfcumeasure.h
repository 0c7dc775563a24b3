// Unit-of-measure fields: data fields made only by asking the factory for
// their type code (no API data type converts to it).
#pragma once

#include "zfcschma.h"

class CZQUnitMeasureField : public CZQDataField {
public:
  explicit CZQUnitMeasureField(int fieldType = kFieldTypeUnitMeasure) : CZQDataField(fieldType) {}
  CZQUnitMeasureField* AsUnitMeasureField() override { return this; }
};
