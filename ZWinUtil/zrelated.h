// The related-object finder: a list of server objects (seeds first) that a
// search extends by the objects that belong with them on one server, each
// (type, name) once, in the order found. The all-related search closes over
// everything it adds; the directly related one takes each seed's own scope
// (its workflow, menus, guides, mappings, members); the contents search
// takes the seeds' scopes without going deeper. Progress goes to a status
// callback, the last server failure's text to the caller's error target.
#pragma once

#include "afxstr.h"
#include "genlist.h"
#include "genstr.h"
#include "zwutlapi.h"

class CZQServer;
class CRelatedSearch;

// One object found: its type (a CServerUtil::OBJECT_TYPE) and name.
class ZWUTL_API CRelatedItem {
 public:
  // A name keeps at most this many bytes, cut on a character boundary.
  enum { kMaxName = 254 };

  CRelatedItem();
  CRelatedItem(const CRelatedItem& src);
  CRelatedItem& operator=(const CRelatedItem& src);

  void Set(const char* name, unsigned long type);
  void SetName(const char* name);
  void SetType(unsigned long type) { m_type = type; }
  const char* GetName() const { return m_name; }
  unsigned long GetType() const { return m_type; }
  // Same type and byte-equal names.
  bool operator==(const CRelatedItem& other) const;
  bool operator!=(const CRelatedItem& other) const { return !(*this == other); }
  operator const char*() const { return m_name; }
  // "<name>  Type: <type name>\n".
  void Dump(CGNString& out) const;

 private:
  unsigned long m_type;
  char m_name[kMaxName + 1];
};

class ZWUTL_API CRelatedObjects : public CGNList {
 public:
  using StatusCallback = void (*)(CString&);
  // Turns a distributed-transfer command into a mapping name (empty: none).
  using DSOCallback = CGNString (*)(CGNString&);

  CRelatedObjects();
  CRelatedObjects(const CRelatedObjects& src);
  CRelatedObjects& operator=(const CRelatedObjects& src);
  ~CRelatedObjects() override;

  // Deletes every item and empties the list.
  void Free() override;

  CRelatedItem* GetItem(int index) const;
  // Append or insert a copy; 0 when there is no room.
  unsigned char AddItem(const CRelatedItem& item);
  unsigned char InsertItem(int index, const CRelatedItem& item);
  // An index outside the list does nothing.
  void DeleteItem(int index);
  // The first entry equal to the item, -1 when none.
  int Find(const CRelatedItem& item) const;

  void SetStatusCallback(StatusCallback callback) { m_statusCallback = callback; }
  void SetDSOCallback(DSOCallback callback) { m_dsoCallback = callback; }

  // The all-related search; 1 on success, 0 when it ended on a failure.
  int GetRelatedItems(CZQServer* server, int mappings, CString* error);
  // The directly related search (contentOnly 0) or the contents search (1).
  int GetScopeRelatedItems(CZQServer* server, int mappings, CString* error, int contentOnly);
  // The scope of the entry equal to the item; 0 when there is none. Needs
  // the server a search set.
  int GetScopeRelatedInfo(CRelatedItem& item);

 private:
  friend class CRelatedSearch;
  void CopyItems(const CRelatedObjects& src);

  StatusCallback m_statusCallback = nullptr;
  DSOCallback m_dsoCallback = nullptr;
  CZQServer* m_server = nullptr;  // not owned
  int m_mappings = 0;
  int m_contentOnly = 0;
  CString* m_error = nullptr;     // the caller's
  CGNString m_lastError;
};
