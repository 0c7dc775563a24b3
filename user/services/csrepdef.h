// CReportDefinition: one report style (format, columns, sort and grouping,
// statistics, page set-up, separators, title, header and footer) and its
// three texts: the style file (".zqr"), the "Report: " line with its sort
// and statistics lines that macros carry, and the definitions workflow
// hands over. Texts are kept in their stored form (field references by id,
// keywords by number); ConvertTexts turns a copy into the display form
// and back. A definition is a value: every holder keeps its own copy.
//
// Reading bounds every number it takes (widths, margins, the page, the
// group count), since style files come from outside. The members are
// public fields, as the pages and the output engine read and set them; the
// output engine's run state of the sort (its columns and counters) comes
// with that engine.
#pragma once

#include <vector>

#include "csqualparse.h"
#include "csstatacc.h"
#include "genstr.h"
#include "zfcqual.h"
#include "zfcvalue.h"

class CCSFieldInstanceList;
class CCSSchema;
class CZQFieldValueList;
class CZQInternalIdList;
class CZQQualifier;
class CZQSession;
class CZQStatusList;

// The separators and line prefixes of the definition's texts.
namespace ReportText {
constexpr char kItemEnd = 1;     // between properties and statistics items
constexpr char kColumnEnd = 2;   // after a column and a statistics field
constexpr char kColumnField = 3; // between the fields of a column
inline constexpr char kReportPrefix[] = "Report: ";
inline constexpr char kSortPrefix[] = "report-sort: ";
inline constexpr char kStatisticsPrefix[] = "Statistics: ";
constexpr ZQInternalId kStatusHistoryId = 15;
// A reference between dollar signs that is a field id: digits only.
inline bool IsFieldIdText(const char* pszText)
{
  if (!*pszText)
    return false;
  for (; *pszText; ++pszText)
    if (*pszText < '0' || *pszText > '9')
      return false;
  return true;
}
}  // namespace ReportText

// Cuts a name to the 254 bytes of a name type, never inside a character.
void CutReportName(CGNString& name);
// A statistic label's field references and keywords between the display
// and the stored form.
void ConvertStatisticLabel(CCSSchema& form, CGNString& label, bool bToStored);

class CReportColumn {
public:
  bool Equals(const CReportColumn& other) const;
  // The column's text: id, part, title, "0", width, separated by
  // character 3.
  CGNString Format() const;
  // Never fails; pieces beyond the fifth are ignored.
  void Parse(const CGNString& text);

  CGNString m_fieldName;  // the field's label, filled by binding to a form
  ZQInternalId m_fieldId = 0;
  CGNString m_title;
  int m_nWidth = 0;
  int m_nReserved = 0;
  int m_nStatusIndex = -1;  // field 15 only
  int m_nStatusPart = -1;   // 0 user, 1 time
  int m_nCurrencyPart = 0;  // 1 amount, 2 code, 3 date, 4 functional amount
  CGNString m_currencyCode;
  bool m_bPartGiven = false;
};

class CReportColumnList {
public:
  bool Add(const CReportColumn& column);
  // True without adding when a column of the same field is there.
  bool AddUnique(const CReportColumn& column);
  bool Insert(int nIndex, const CReportColumn& column);
  void RemoveAt(int nIndex);
  void Free() { m_items.clear(); }
  int GetCount() const { return int(m_items.size()); }
  CReportColumn* GetItem(int i) { return i >= 0 && i < GetCount() ? &m_items[size_t(i)] : nullptr; }
  const CReportColumn* GetItem(int i) const { return i >= 0 && i < GetCount() ? &m_items[size_t(i)] : nullptr; }
  bool Equals(const CReportColumnList& other) const;
  CGNString Format() const;
  // Appends the columns of the text.
  void Parse(const CGNString& text);
  void CollectFieldIds(CZQInternalIdList& ids) const;

private:
  std::vector<CReportColumn> m_items;
};

struct CReportSortItem {
  bool operator==(const CReportSortItem& o) const { return m_fieldId == o.m_fieldId && m_bDescending == o.m_bDescending; }
  ZQInternalId m_fieldId = 0;
  bool m_bDescending = false;
};

// The API sort list a sort exports, owned by it: freed (contents only)
// before each rebuild and with its holder; copies start empty.
struct CReportSortExport {
  CReportSortExport() = default;
  CReportSortExport(const CReportSortExport&) {}
  CReportSortExport& operator=(const CReportSortExport&) { return *this; }
  ~CReportSortExport() { Free(); }
  void Free();
  ZQSortList list = {0, nullptr};
};

class CReportSort {
public:
  bool Equals(const CReportSort& other) const { return m_nGroupCount == other.m_nGroupCount && m_items == other.m_items; }
  bool Add(const CReportSortItem& item);
  bool Insert(int nIndex, const CReportSortItem& item);
  void RemoveAt(int nIndex);
  void Free() { m_items.clear(); }
  int GetCount() const { return int(m_items.size()); }
  const CReportSortItem* GetItem(int i) const { return i >= 0 && i < GetCount() ? &m_items[size_t(i)] : nullptr; }
  int GetGroupCount() const { return m_nGroupCount; }
  // Stores n (0 to 5) and gives each grouped level a null current and
  // previous value.
  void SetGroupCount(int n);
  CZQValueList& GetGroupValues() { return m_groupValues; }
  CZQValueList& GetPreviousGroupValues() { return m_previousValues; }

  // "report-sort: <groups>|<items>|<id>\<1|2>|...".
  CGNString FormatSortLine() const;
  // False without the prefix or at an item of fewer than two parts (the
  // items before it stay). The group count is kept within the items read.
  bool ParseSortLine(const CGNString& text);
  // The items as the API's sort list (order 2 descending, 1 ascending),
  // rebuilt on each call; count 0 without items, null (count 0) when the
  // array cannot be had.
  ZQSortList* ExportSortList();

private:
  std::vector<CReportSortItem> m_items;
  CReportSortExport m_export;
  int m_nGroupCount = 0;
  CZQValueList m_groupValues, m_previousValues;
};

class CReportStatistic {
public:
  // Operation numbers of the text: 1 Count, 2 Sum, 3 Average, 4 Minimum,
  // 5 Maximum; layouts 0 Single Line, 1 Multiple Lines, 2 Column.
  enum Layout { kSingleLine = 0, kMultipleLines = 1, kColumn = 2 };

  CReportStatistic() { m_accumulator.SetOperation(CStatAccumulator::kCount); }
  bool Equals(const CReportStatistic& other) const;
  // Five fields each followed by character 2; with a form the expression's
  // field references are written as quoted ids.
  CGNString Format(CCSSchema* pForm) const;
  void Parse(const CGNString& text);
  // An empty expression is an empty value; otherwise the arithmetic parse
  // against the form. A Count keeps no type marks.
  bool ParseExpression(CCSSchema& form);
  // The fields the operand refers to, then those named in the stored
  // label (by id, by name), each once.
  void CollectFieldIds(CCSFieldInstanceList& fields, CZQInternalIdList& ids) const;
  // The operand's value for one request into result (null first). The
  // status history is read only with a session to decode it.
  static void EvaluateOperand(const CZQFieldValueList& values, const CZQFieldValueOrArith& operand,
                              CZQValueStruct& result, CZQSession* pDecoder, CCSFieldInstanceList* pFields,
                              CZQStatusList& status);
  // TIMESTAMP, TIME, DATE, WEEKDAY and SERVERTIMESTAMP: numbers that are
  // date-times.
  static bool IsTimeKeyword(int nKeyword);

  int GetOperation() const { return m_accumulator.GetOperation(); }
  void SetOperation(int n) { m_accumulator.SetOperation(n); }

  CGNString m_displayLabel;
  CGNString m_storedLabel;
  CGNString m_expression;
  CZQFieldValueOrArith m_operand;
  bool m_marks[kExprMarks] = {};
  CStatAccumulator m_accumulator;
  CZQValueStruct m_value;
  int m_nComputeOn = 0;  // 1-5 the k-th sort field's group, 6 the report
  int m_nLayout = kSingleLine;
};

class CReportStatisticList {
public:
  bool Add(const CReportStatistic& item);
  bool Insert(int nIndex, const CReportStatistic& item);
  void RemoveAt(int nIndex);
  void Free() { m_items.clear(); }
  int GetCount() const { return int(m_items.size()); }
  CReportStatistic* GetItem(int i) { return i >= 0 && i < GetCount() ? &m_items[size_t(i)] : nullptr; }
  const CReportStatistic* GetItem(int i) const { return i >= 0 && i < GetCount() ? &m_items[size_t(i)] : nullptr; }
  bool Equals(const CReportStatisticList& other) const;
  CGNString FormatStatisticsLine() const;
  // Empties the list first; false without the prefix.
  bool ParseStatisticsLine(const CGNString& text, CZQStatusList& status);
  // Parses every expression again; false when one failed (all are kept).
  bool PrepareStatistics(CCSSchema& form);
  void SetForm(CCSSchema* pForm) { m_pForm = pForm; }
  CCSSchema* GetForm() const { return m_pForm; }

private:
  std::vector<CReportStatistic> m_items;
  CCSSchema* m_pForm = nullptr;
};

class CReportDefinition {
public:
  // Report formats; only the first three are laid out on a page.
  enum Format { kRecord = 1, kColumn = 2, kCompressed = 3, kCsv = 4, kExport = 5, kXml = 7 };
  // Break codes in memory: 0 None, 1 Request, 2 Page, 3-7 the k-th sort
  // field's change.
  enum Break { kBreakNone = 0, kBreakRequest = 1, kBreakPage = 2 };

  CReportDefinition() = default;
  // Copies carry every member but the prepared underline.
  CReportDefinition(const CReportDefinition& src) { *this = src; }
  CReportDefinition& operator=(const CReportDefinition& src);

  bool Equals(const CReportDefinition& other) const;
  // One "Report: " line into this definition; false (nothing changed)
  // without the prefix.
  bool ParseReportLine(const CGNString& text, CZQStatusList& status);
  // Defaults first, then a whole style-file body.
  bool ParseReportDefinition(const CGNString& text, CZQStatusList& status);
  // False when the file cannot be opened. Read as bytes; both line ends
  // are taken by the parser.
  bool ReadReportDefinitionFile(const CGNString& path, CZQStatusList& status);
  CGNString FormatReportDefinition() const;
  // The "Report: " line's properties for a macro (the caller writes the
  // prefix), the sort and statistics lines and the comment.
  CGNString FormatReportLineForMacro() const;
  // Title, header, footer and statistics labels between the display form
  // ("$PAGE$", "$USER$", "$Label$") and the stored form ("$--2$", "$-1$",
  // "$536870913$"); toward display the columns are bound to the form.
  void ConvertTexts(CCSSchema& form, bool bToStored);
  // Column names from the form's labels; columns whose field is gone go.
  void BindColumnsToForm(CCSSchema& form);
  // The separators as output writes them (nothing while characters per
  // line is unset).
  void PrepareSeparators();
  // 80 by 66, no margins, texts and separators empty, no breaks.
  void ResetPageLayout();
  // Left and right margins that leave the line no room corrected as the
  // Page Setup page corrects them (FitReportMargins), so that every line
  // holds text; a width still unset (-1) leaves them alone. A style file or
  // macro sets each margin on its own, and a left margin past the line
  // would put every character on a line of its own.
  void FitMarginsToLine();

  int m_nFormat = kRecord;
  CReportColumnList m_columns;
  CReportSort m_sort;
  CReportStatisticList m_statistics;
  CGNString m_title, m_header, m_footer;
  CGNString m_columnSeparator;
  CGNString m_effectiveColumnSeparator = " ";
  CGNString m_titleSeparator = "-";
  CGNString m_titleUnderline;
  CGNString m_requestSeparator;
  CGNString m_effectiveRequestSeparator;
  int m_nOrientation = 0;
  int m_nLinesPerPage = -1;
  int m_nTopMargin = 1;
  int m_nBottomMargin = 1;
  int m_nCharsPerLine = -1;
  int m_nLeftMargin = 0;
  int m_nRightMargin = 0;
  int m_nColumnCount = 0;
  int m_nTitlesPer = 2;
  int m_nPageBreakPer = 0;
  bool m_bTruncate = false;
  CGNString m_name;  // at most 254 bytes
  CGNString m_comment;
  int m_nKind = 0;  // 0 this system's, 1 external, -1 unknown
  int m_nLocation = 1;
  CGNString m_locationText;
  CZQQualifier* m_pQualification = nullptr;  // not owned

private:
  // The property items in file order; bMacro maps the format as macros do.
  CGNString FormatItems(bool bMacro) const;
  CGNString FormatTail() const;
};

// At least nRoom between two margins of a page's width or height nSize
// (40 characters of a line, 5 lines of a page; the size itself at least
// that): margins that leave less are made equal, splitting what the size
// has beyond that room. True when they were corrected.
bool FitReportMargins(int& nSize, int& nFirst, int& nSecond, int nRoom);
constexpr int kReportMinLineRoom = 40;
constexpr int kReportMinPageRoom = 5;

// The saved report styles of a workspace: a definition copy, its folder
// and its file name per entry.
class CSavedReportList {
public:
  bool AddEntry(const CReportDefinition& def, const CGNString& folder, const CGNString& fileName);
  bool InsertEntry(int nIndex, const CReportDefinition& def, const CGNString& folder, const CGNString& fileName);
  void RemoveAt(int nIndex);
  void Clear() { m_entries.clear(); }
  int GetCount() const { return int(m_entries.size()); }
  CReportDefinition* GetDefinition(int i);
  const char* GetName(int i) const;
  int GetKind(int i) const;
  const char* GetComment(int i) const;
  const char* GetFolder(int i) const;
  const char* GetFileName(int i) const;
  int FindByName(const char* pszName) const;

private:
  struct Entry {
    CReportDefinition def;
    CGNString folder, fileName;
  };
  const Entry* At(int i) const { return i >= 0 && i < GetCount() ? &m_entries[size_t(i)] : nullptr; }
  std::vector<Entry> m_entries;
};
