// The active-link reference form: in place of a process command or a SQL
// statement, newer servers hand out a reference that the client passes back
// with the keyword texts and field values it names. The text: a leading
// number, the counted reference name, a fixed run of reference numbers,
// then two counted field-value list texts (keywords, then fields), each
// followed by "\". CZQActiveLinkRef holds one parsed form; the process
// source of an assignment and a Direct SQL item keep one each.
#pragma once

#include <cstdint>

#include "genstr.h"
#include "zqapi.h"

class CZQActiveLinkRef {
public:
  CZQActiveLinkRef() = default;
  CZQActiveLinkRef(const CZQActiveLinkRef&) = delete;
  CZQActiveLinkRef& operator=(const CZQActiveLinkRef&) = delete;
  ~CZQActiveLinkRef() { Clear(); }

  // Reads the form with nNumbers reference numbers (at most 5). A failure
  // keeps what was read and leaves the form unparsed.
  bool Parse(const char* pszText, int nNumbers);
  // Drops what was read: no name, numbers 0, empty lists, unparsed.
  void Clear();

  bool IsParsed() const { return m_bParsed; }
  const CGNString& GetName() const { return m_name; }
  // Numbers 1 to 5; 0 outside.
  int32_t GetNumber(int n) const { return n >= 1 && n <= kMaxNumbers ? m_numbers[n - 1] : 0; }
  ZQFieldValueList& GetKeywordList() { return m_keywords; }
  ZQFieldValueList& GetFieldValueList() { return m_fieldValues; }

private:
  static constexpr int kMaxNumbers = 5;

  CGNString m_name;
  int32_t m_numbers[kMaxNumbers] = {};
  ZQFieldValueList m_keywords = {};
  ZQFieldValueList m_fieldValues = {};
  bool m_bParsed = false;
};
