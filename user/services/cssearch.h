// The searches a form window offers for its form on its server: recent
// searches (kept as the user searches, newest first, with a menu label
// built from what was searched), saved searches (by name) and defined
// searches (the named searches of the form definition). One list of each
// kind per form and server; the workspace keeps them in three containers
// and a window refers to its lists by their index there.
#pragma once

#include <cstring>

#include "genlist.h"
#include "genstr.h"
#include "zfcopenwnd.h"
#include "zfcstrct.h"

class CSearchEntry {
public:
  CSearchEntry(const CFieldIdTextList& qbe, const CGNString& text) : m_qbe(qbe), m_text(text) {}
  virtual ~CSearchEntry() = default;

  CFieldIdTextList& GetQBEData() { return m_qbe; }
  const CGNString& GetSearchText() const { return m_text; }
  void Set(const CFieldIdTextList& qbe, const CGNString& text)
  {
    m_qbe = qbe;
    m_text = text;
  }

private:
  CFieldIdTextList m_qbe;
  CGNString m_text;
};

class CRecentSearch : public CSearchEntry {
public:
  CRecentSearch(const CFieldIdTextList& qbe, const CGNString& text, const CGNString& qbeString)
      : CSearchEntry(qbe, text), m_qbeString(qbeString)
  {
  }
  const CGNString& GetQBEString() const { return m_qbeString; }

private:
  CGNString m_qbeString;
};

class CSavedSearch : public CSearchEntry {
public:
  CSavedSearch(const CGNString& name, const CFieldIdTextList& qbe, const CGNString& text)
      : CSearchEntry(qbe, text), m_name(name)
  {
  }
  const CGNString& GetName() const { return m_name; }

private:
  CGNString m_name;
};

class CDefinedSearch {
public:
  CDefinedSearch(const CGNString& name, const CGNString& qualification) : m_qualification(qualification), m_name(name)
  {
  }
  virtual ~CDefinedSearch() = default;
  const CGNString& GetQualification() const { return m_qualification; }
  const CGNString& GetName() const { return m_name; }

private:
  CGNString m_qualification, m_name;
};

// One form's entries with their labels: label i belongs to entry i. The
// list owns its entries.
template <class Entry>
class CSearchList {
public:
  CSearchList(const char* pszForm, const char* pszServer) : m_form(pszForm), m_server(pszServer) {}
  CSearchList(const CSearchList&) = delete;
  CSearchList& operator=(const CSearchList&) = delete;
  virtual ~CSearchList() { Clear(); }

  const char* GetFormName() const { return m_form.GetName(); }
  const char* GetServerName() const { return m_server.GetName(); }
  int GetCount() const { return m_entries.GetCount(); }
  // Null for an index out of range.
  Entry* GetEntry(int i) const
  {
    return i >= 0 && i < GetCount() ? reinterpret_cast<Entry*>(m_entries.GetItem(i)) : nullptr;
  }
  const CGNStringList& GetLabels() const { return m_labels; }

  // Takes the entry at the index (the count appends); on failure the
  // entry is deleted and nothing changes.
  bool Insert(int i, Entry* pEntry, const CGNString& label)
  {
    if (!m_entries.InsertItem(i, reinterpret_cast<intptr_t>(pEntry))) {
      delete pEntry;
      return false;
    }
    if (!m_labels.InsertItem(i, label)) {
      m_entries.DeleteItem(i);
      delete pEntry;
      return false;
    }
    return true;
  }
  bool Remove(int i)
  {
    Entry* p = GetEntry(i);
    if (!p)
      return false;
    m_entries.DeleteItem(i);
    m_labels.DeleteItem(i);
    delete p;
    return true;
  }
  void Clear()
  {
    while (GetCount() > 0)
      Remove(GetCount() - 1);
  }

private:
  CZQNameType m_form;
  CZQServerNameType m_server;
  CGNList m_entries{10, 10};
  CGNStringList m_labels{10, 10};
};

class CRecentSearchList : public CSearchList<CRecentSearch> {
public:
  using CSearchList::CSearchList;
  // Inserts at the front (a search the user ran) or appends (the file
  // reader, which reads the newest first), then drops entries past the
  // limit from the end, so the newest are kept either way. False, the
  // entry deleted, when it cannot be added.
  bool Add(CRecentSearch* pEntry, int nLimit, bool bFront);
};

class CSavedSearchList : public CSearchList<CSavedSearch> {
public:
  using CSearchList::CSearchList;
};

class CDefinedSearchList : public CSearchList<CDefinedSearch> {
public:
  using CSearchList::CSearchList;
};

// The menu label of a recent search: its QBE string, else the QBE data's
// pairs as "<id>=<text>" joined by ",", at most 64 characters; then as
// much of the search text as fits after a ","; "<No Search Criteria>"
// when both are empty.
CGNString RecentSearchLabel(CRecentSearch& entry);

// A workspace container: pointers to the per-form lists, which it does not
// own (the workspace deletes them).
template <class List>
class CSearchListList : public CGNList {
public:
  CSearchListList() : CGNList(10, 10) {}
  List* GetList(int i) const { return i >= 0 && i < GetCount() ? reinterpret_cast<List*>(GetItem(i)) : nullptr; }
  // The index of the list of the form (exact) and server (exact, or
  // without regard to case); otherwise a new list's; -1 when it cannot be
  // added.
  int FindOrAdd(const char* pszForm, const char* pszServer, bool bServerNoCase)
  {
    for (int i = 0; i < GetCount(); ++i) {
      const List* p = GetList(i);
      if (strcmp(p->GetFormName(), pszForm) == 0 &&
          (bServerNoCase ? _stricmp(p->GetServerName(), pszServer) : strcmp(p->GetServerName(), pszServer)) == 0)
        return i;
    }
    return Append(new List(pszForm, pszServer));
  }
  // Takes the list; its index, or -1 (the list deleted) when it cannot be
  // added.
  int Append(List* pList)
  {
    if (AddItem(reinterpret_cast<intptr_t>(pList)))
      return GetCount() - 1;
    delete pList;
    return -1;
  }
  // Deletes every list and empties the container.
  void DeleteLists()
  {
    for (int i = 0; i < GetCount(); ++i)
      delete GetList(i);
    Free();
  }
};

typedef CSearchListList<CRecentSearchList> CRecentSearchListList;
typedef CSearchListList<CSavedSearchList> CSavedSearchListList;
typedef CSearchListList<CDefinedSearchList> CDefinedSearchListList;
