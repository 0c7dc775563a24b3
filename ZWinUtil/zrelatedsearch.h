// The related-object finder's search steps over one CRelatedObjects list
// (not exported): the walks, the forms and the scope of each kind of
// object, the workflow records it reads, and its texts.
#pragma once

#include "afxstr.h"
#include "genstr.h"
#include "zfclist.h"
#include "zfcrule.h"
#include "zobjtypes.h"
#include "zrelated.h"

class CZQContainer;

// An active link or filter as the finder reads it: its forms and actions.
struct WorkflowStructREL {
  char name[256] = {};
  CZQNameList forms;
  CZQActionList ifs;
  CZQActionList elses;
};
using ActiveLinkStructREL = WorkflowStructREL;
using FilterStructREL = WorkflowStructREL;
struct EscalationStructREL {
  char name[256] = {};
  CZQNameList forms;
};

// Each empties the record and reads the named object's forms (and actions);
// false with the server's status as text in lastError.
bool LoadActiveLinkREL(CZQServer& server, const char* name, ActiveLinkStructREL& rec, CGNString& lastError);
bool LoadFilterREL(CZQServer& server, const char* name, FilterStructREL& rec, CGNString& lastError);
bool LoadEscalationREL(CZQServer& server, const char* name, EscalationStructREL& rec, CGNString& lastError);

class CRelatedSearch {
 public:
  using OBJECT_TYPE = CServerUtil::OBJECT_TYPE;

  explicit CRelatedSearch(CRelatedObjects& list);

  // Store the search's settings, empty the error target, send the first
  // text.
  static void Begin(CRelatedObjects& list, CZQServer* server, int mappings, CString* error);
  // The walks; false when a step failed. Both clear the status at the end.
  bool WalkAll();
  bool WalkScopes();
  // The scope of one object (a form's sends its status text).
  bool Scope(const CRelatedItem& item);

 private:
  // ---- adding ----
  // True when the object is (now) in the list; added tells a new entry.
  bool Add(const char* name, unsigned long type, bool* added = nullptr);
  // Adds, and takes a new object's scope unless content-only.
  bool AddAndRecurse(const char* name, unsigned long type);

  // ---- the forms of an object ----
  bool FormsOf(const CRelatedItem& item);
  bool ArchiveFormsOf(const char* form);
  bool MappingForms(const char* mapping);

  // ---- scopes ----
  bool FormScope(const char* form);
  bool FormWorkflow(const char* form);
  bool FormMenus(const char* form);
  bool FormMappings(const char* form);
  bool FormContainers(const char* form);
  bool ActiveLinkScope(const char* name);
  bool FilterScope(const char* name);
  bool GuideScope(const char* name);
  // The forms an application holds, each with its scope when recurse.
  bool ApplicationForms(const char* name, bool recurse);
  bool PackingListMembers(const char* name, bool recurse);

  // ---- workflow ----
  bool SetCharacteristicsMenus(WorkflowStructREL& rec);
  bool GuidesCalled(WorkflowStructREL& rec);
  bool DistributedTransfers(WorkflowStructREL& rec);
  // The active links (reference type 5) and filters (3) of a guide; a
  // caller given matches them against its forms.
  void TakeGuideMembers(CZQContainer& guide, WorkflowStructREL* caller);
  bool TakeWorkflow(const char* name, OBJECT_TYPE type, WorkflowStructREL* caller);

  // ---- server names and texts ----
  bool IsSearchedServer(const char* name) const;
  // The server's distributed-mapping form, empty when it names none.
  const char* MappingForm();
  void Status(UINT id, const char* name);
  void Searching(UINT kindId, const char* form);
  void ClearStatus();
  void SetError(const CGNString& text);
  void SetServerStatusError();
  void SetApiStatusError(ZQStatusList& status);

  CRelatedObjects& m_list;
  CZQServer& m_server;
  CGNString m_mappingForm;
  bool m_bMappingFormKnown = false;
};
