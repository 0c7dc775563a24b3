// Attachment pools: the field that groups a form's attachment fields. The
// pool lists its fields without owning them; they belong to the form's
// field list.
#pragma once

#include "genlist.h"
#include "zfcschma.h"

class CZQAttachFieldPtrList : public CGNList {
public:
  CZQAttachFieldPtrList() : CGNList(10, 10) {}
  CZQAttachField* GetItem(int nIndex) const
  {
    return reinterpret_cast<CZQAttachField*>(CGNList::GetItem(nIndex));
  }
};

class CZQAttachPoolField : public CZQBaseField {
public:
  explicit CZQAttachPoolField(int fieldType = kFieldTypeAttachPool) : CZQBaseField(fieldType) {}

  // The base members with the pool's server and form names; the clone
  // lists no attachment fields.
  CZQBaseField* Clone() const override;
  CZQAttachPoolField* AsAttachPoolField() override { return this; }

  const char* GetPoolServerName() const { return m_server.GetName(); }
  void SetPoolServerName(const char* pszServer) { m_server.SetName(pszServer); }
  const char* GetFormName() const { return m_form.GetName(); }
  void SetFormName(const char* pszForm) { m_form.SetName(pszForm); }
  bool AddAttachField(CZQAttachField* pField)
  {
    return m_fields.AddItem(reinterpret_cast<intptr_t>(pField));
  }
  // The pool's fields are listed again whenever a form view fills its pool.
  void ClearAttachFields() { m_fields.Free(); }
  int GetAttachFieldCount() const { return m_fields.GetCount(); }
  CZQAttachField* GetAttachField(int nIndex) const { return m_fields.GetItem(nIndex); }

private:
  CZQServerNameType m_server;
  CZQNameType m_form;
  CZQAttachFieldPtrList m_fields;
};
