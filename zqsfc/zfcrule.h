// The base of workflow rules (CZQRuleBasedObject): execution order,
// execute-on mask, enable flag, run-if qualification, the If and Else
// action lists (CZQActionList) and the form the definition names, with the
// load and save that each kind of rule does against its own server calls.
// Running a rule is the workflow engine's business.
#pragma once

#include <cstdint>
#include <memory>

#include "zfcactn.h"
#include "zfcclist.h"
#include "zfcobject.h"
#include "zfcqual.h"
#include "zfcstrct.h"
#include "zqapi.h"

class CZQServer;

// The owned actions of one branch of a rule.
class CZQActionList : public CZQCoreList {
public:
  CZQActionList() = default;
  CZQActionList(const CZQActionList& src) : CZQCoreList() { *this = src; }
  CZQActionList& operator=(const CZQActionList& src);
  ~CZQActionList() override;

  CZQActionStruct* GetActionAt(int i) { return static_cast<CZQActionStruct*>(GetItemAt(i)); }
  // Replaces the actions by one per record; false when memory runs out (the
  // actions made so far stay).
  bool Assign(const ZQActiveLinkActionList& list);
  // The API form: an array of records the list owns until the next export
  // or until it is emptied; their texts point into the actions. An empty
  // list exports count 0 and no array. False when memory runs out or an
  // action cannot be written.
  bool ExportActiveLinkActions(ZQActiveLinkActionList* pList);
  void ReleaseActiveLinkExport() { m_pActiveLinkExport.reset(); }
  // Empties the list and frees the exported records.
  void Free();

private:
  std::unique_ptr<ZQActiveLinkActionStruct[]> m_pActiveLinkExport;
};

class CZQRuleBasedObject : public CZQNamedObject {
public:
  enum { kMaxOrder = 1000 };

  explicit CZQRuleBasedObject(const char* pszName = nullptr) : CZQNamedObject(pszName) {}
  CZQRuleBasedObject(const CZQRuleBasedObject& src);
  CZQRuleBasedObject& operator=(const CZQRuleBasedObject& src);
  ~CZQRuleBasedObject() override = default;

  // A given name becomes the object's name first.
  virtual bool LoadFromServer(CZQServer& server, const char* pszName) = 0;
  // Creates the object when it was never stored or bCreate asks for it;
  // otherwise modifies it under its stored name.
  virtual bool SaveToServer(CZQServer& server, bool bCreate) = 0;

  // Above the largest order: an assertion, the order kept, false.
  bool SetOrder(uint32_t order);
  uint32_t GetOrder() const { return m_order; }
  // Sets (bOn) or clears the given bits.
  bool SetExecuteOn(uint32_t bits, bool bOn);
  uint32_t GetExecuteMask() const { return m_executeMask; }
  // Only the low byte of the value is kept.
  void SetEnable(uint32_t value) { m_enable = value & 0xFF; }
  uint32_t GetEnable() const { return m_enable; }
  CZQActionList& GetIfActions() { return m_ifActions; }
  CZQActionList& GetElseActions() { return m_elseActions; }
  void SetQualifier(const CZQQualifier& qualifier) { m_qualifier = qualifier; }
  CZQQualifier& GetQualifier() { return m_qualifier; }
  const char* GetFormName() const { return m_formName.GetName(); }
  void SetFormName(const char* pszName) { m_formName.SetName(pszName); }

protected:
  uint32_t m_order = 0;
  uint32_t m_executeMask = 0;
  uint32_t m_enable = 0;
  CZQQualifier m_qualifier;
  CZQActionList m_ifActions;
  CZQActionList m_elseActions;
  CZQNameType m_formName;
};
