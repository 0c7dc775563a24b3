// The rows of a search as the list call returned them: each request's id and
// its field values, in the API's own records. A search hands them from its
// worker to the form document without copying a value; the document builds
// its rows' texts and sorts from them in place, and makes value objects of
// them only for the callers that ask for those (GetValues), which then
// replace them.
#pragma once

#include <utility>

#include "zqapi.h"

class CZQEntryListFieldValueList;
class CZQValueStruct;

class CReceivedRows {
public:
  CReceivedRows() = default;
  CReceivedRows(const CReceivedRows&) = delete;
  CReceivedRows& operator=(const CReceivedRows&) = delete;
  ~CReceivedRows() { Free(); }

  // The empty list a list call fills; the rows held before are freed.
  ZQEntryListFieldValueList* Receive()
  {
    Free();
    return &m_list;
  }
  void Exchange(CReceivedRows& other) { std::swap(m_list, other.m_list); }
  void Free();
  int GetCount() const { return m_list.items ? int(m_list.numItems) : 0; }
  // Row nRow's pairs; null past the rows and for a row without values.
  const ZQFieldValueList* GetPairs(int nRow) const
  {
    return nRow >= 0 && nRow < GetCount() ? m_list.items[nRow].entryValues : nullptr;
  }
  const ZQEntryIdList* GetEntryId(int nRow) const
  {
    return nRow >= 0 && nRow < GetCount() ? &m_list.items[nRow].entryId : nullptr;
  }
  // The value objects of every row, in place of what values held; the
  // rows are freed.
  void MoveTo(CZQEntryListFieldValueList& values);

private:
  ZQEntryListFieldValueList m_list{0, nullptr};
};
