// CObjectListItem: one object the user can open from the object list (a
// form, a join form, a guide, an application or an entry point), with the
// texts the list shows and searches and the numbers it sorts by.
#pragma once

#include <vector>

#include "afxstr.h"

// Item kinds.
enum ObjectListKind {
  kObjNewForm = 0,
  kObjSearchForm = 1,
  kObjApplication = 2,
  kObjGuide = 3,
  kObjForm = 5,
  kObjJoinForm = 6,
  kObjRecentEntryPoint = 9,
  kObjEntryPoint3 = 10,
  kObjEntryPoint2 = 11,
  kObjEntryPoint1 = 12,
};

class CObjectListItem {
 public:
  CObjectListItem() = default;
  CObjectListItem(const char* name, const char* server, int kind, const char* extra1, const char* extra2);

  // Kinds 0 to 3 and 9 and above, with a name and a server; an empty label
  // becomes the name.
  bool IsValid();
  const CString& ShownLabel() const { return m_label.IsEmpty() ? m_name : m_label; }
  // "%i;%s;%s" of kind, name and server: the key of the favorites file and
  // of the recent lists.
  CString KindKey() const;

  CString m_label;
  std::vector<CString> m_searchStrings;
  CString m_name;
  CString m_server;
  CString m_description;
  CString m_extra1, m_extra2, m_spare;
  float m_score = 0;
  int m_kind = 0;
  int m_favorite = 0;
  int m_join = 0;
  int m_formList6 = 0;
};
