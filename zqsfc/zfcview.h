// View and display fields: data fields that hold a view or display value,
// made with option 3 (API option 4). A display field is also a view field.
#pragma once

#include "zfcschma.h"

class CZQViewField : public CZQDataField {
public:
  explicit CZQViewField(int fieldType = kFieldTypeView) : CZQDataField(fieldType) { SetOption(3); }
  CZQViewField* AsViewField() override { return this; }
};

class CZQDisplayField : public CZQViewField {
public:
  explicit CZQDisplayField(int fieldType = kFieldTypeDisplay) : CZQViewField(fieldType) {}
  CZQDisplayField* AsDisplayField() override { return this; }
};
