// The application list of the application-list field: applications, each
// with the entry points the server gave for it, in lists that own their
// items (copies go in, items are deleted with the list or by Free).
#pragma once

#include "genstr.h"
#include "zfclist.h"
#include "zfcstrct.h"

// Entry point kinds as the server reports them.
enum : uint32_t { kEntryGuide = 1, kEntryFormSearch = 2, kEntryFormNew = 3 };

class CEntryPointItem {
public:
  CEntryPointItem(const CZQNameType& name, const CGNString& label, uint32_t type, const CZQNameList& owners)
      : m_name(name), m_label(label), m_type(type), m_owners(owners)
  {
  }
  CEntryPointItem(const CEntryPointItem& src) = default;
  CEntryPointItem& operator=(const CEntryPointItem& src) = default;

  const CZQNameType& GetName() const { return m_name; }
  const CGNString& GetLabel() const { return m_label; }
  uint32_t GetType() const { return m_type; }
  // The owner objects the server named (kept, not shown).
  const CZQNameList& GetOwners() const { return m_owners; }

private:
  CZQNameType m_name;
  CGNString m_label;
  uint32_t m_type;
  CZQNameList m_owners;
};

class CEntryPointList : public CZQOwningList<CEntryPointItem> {
public:
  CEntryPointList() = default;
  CEntryPointList(const CEntryPointList& src) : CZQOwningList() { Assign(src); }
  CEntryPointList& operator=(const CEntryPointList& src) { return Assign(src); }
  CEntryPointList& Assign(const CEntryPointList& src)
  {
    CopyItemsOf(src);
    return *this;
  }
  // A copy goes in; false, nothing added, when the list cannot take it.
  bool AddItem(const CEntryPointItem& item) { return AddCopy(item); }
  bool InsertItem(int i, const CEntryPointItem& item) { return InsertAt(i, item); }
};

class CApplicationItem {
public:
  // Without entry points; the name is empty for entry points of no
  // application.
  CApplicationItem(const CZQNameType& name, const CGNString& label, const CZQNameType& server)
      : m_name(name), m_label(label), m_server(server)
  {
  }
  CApplicationItem(const CApplicationItem& src) = default;
  CApplicationItem& operator=(const CApplicationItem& src) = default;

  const CZQNameType& GetName() const { return m_name; }
  const CGNString& GetLabel() const { return m_label; }
  const CZQNameType& GetServer() const { return m_server; }
  const CEntryPointList& GetEntryPoints() const { return m_entryPoints; }
  bool AddEntryPoint(const CEntryPointItem& item) { return m_entryPoints.AddItem(item); }

private:
  CZQNameType m_name;
  CGNString m_label;
  CZQNameType m_server;
  CEntryPointList m_entryPoints;
};

class CApplicationList : public CZQOwningList<CApplicationItem> {
public:
  CApplicationList() = default;
  CApplicationList(const CApplicationList& src) : CZQOwningList() { Assign(src); }
  CApplicationList& operator=(const CApplicationList& src) { return Assign(src); }
  CApplicationList& Assign(const CApplicationList& src)
  {
    CopyItemsOf(src);
    return *this;
  }
  bool AddItem(const CApplicationItem& item) { return AddCopy(item); }
  bool InsertItem(int i, const CApplicationItem& item) { return InsertAt(i, item); }
  // The item of the application on the server (names compared in the
  // locale's collation), or null.
  CApplicationItem* Find(const CZQNameType& name, const CZQNameType& server) const;
};
