// Attachment fields and the attachment value wrapper of the calls that read
// or write attachment contents. An attachment field keeps attachment
// limits (maximum size, attachment type) and its option (1, or 3 for API
// option 4).
#pragma once

#include "zfcschma.h"

class CZQAttachField : public CZQBaseField {
public:
  explicit CZQAttachField(int fieldType = kFieldTypeAttach);

  CZQBaseField* Clone() const override;
  CZQAttachField* AsAttachField() override { return this; }
  bool ParseDefinition(const char** ppszCursor, CZQStatusList* pStatus) override;

  int GetOption() const { return m_option; }
  void SetOption(int nOption) { m_option = nOption; }
  CZQFieldLimit& GetFieldLimit() { return m_limits; }
  const CZQFieldLimit& GetFieldLimit() const { return m_limits; }
  // The attachment pool the form view lists the field in; 0 for none.
  ZQInternalId GetPoolId() const { return m_poolId; }
  void SetPoolId(ZQInternalId id) { m_poolId = id; }

private:
  CZQFieldLimit m_limits;
  int m_option = 1;
  ZQInternalId m_poolId = 0;
};

// One API attachment value, held as given (a shallow copy), except the file
// name this object sets, which it owns.
class CZQAttachStruct {
public:
  CZQAttachStruct();
  explicit CZQAttachStruct(const ZQAttachStruct& src);
  CZQAttachStruct(const CZQAttachStruct&) = delete;
  CZQAttachStruct& operator=(const CZQAttachStruct&) = delete;
  virtual ~CZQAttachStruct();

  void SetLocationType(uint32_t locType) { m_attach.loc.locType = locType; }
  // A copy of the name becomes the location's file name; false when it
  // cannot be made (the location then has none).
  bool SetFileName(const char* pszFileName);
  ZQAttachStruct& GetAttachStruct() { return m_attach; }

private:
  ZQAttachStruct m_attach;
  char* m_pszFileName = nullptr;  // owned, the file name this object set
};
