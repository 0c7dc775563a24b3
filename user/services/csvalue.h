// CCSValue: the value of one field in a window, one class per field type
// code, each a CZQValueStruct read from typed text by zqsfc's readers and
// shown by its formatters. The kinds add what a window needs on top: text
// read for the field's kind (starting from null, so a refused text leaves
// nothing half set; "$NULL$" gives an explicit null), assignment that
// converts a value of another type by its display text, the text form for
// the server, the save text, and copies of the right kind.
//
// Selection names, precisions and the date-time display format come from
// the field when the value is made for one (CreateValueForField); a value
// made by kind alone has none of them. Group names, the status history and
// the diary history are in csvalenum.cpp and csvalhist.cpp.
#pragma once

#include <cstdint>
#include <vector>

#include "genstr.h"
#include "zfcvalue.h"

class CCSFieldInstance;
class CCSSchema;
class CAppAdapter;

class CCSValue : public CZQValueStruct {
public:
  CCSValue(const CCSValue&) = default;
  CCSValue& operator=(const CCSValue&) = delete;
  ~CCSValue() override = default;

  using CZQValueStruct::Assign;
  using CZQValueStruct::GetDisplayText;

  // The field type code of the kind (zfcschma.h's ZQFieldTypeCode).
  int GetKind() const { return m_nKind; }
  // The API data type the kind holds.
  uint32_t GetKindDataType() const { return m_kindType; }
  // Kind tests; only the kinds named answer true.
  virtual bool IsMaskedKind() const { return false; }
  // A character value whose text already has the server's line ends.
  virtual bool IsInServerForm() const { return false; }

  // The text the user sees. nPrecision -1 keeps the value's own; the low
  // byte of flags is the diary order (0: the last entry first); the other
  // arguments are the date-time kind's (nStyle 0 date and time, 1 time,
  // 2 date).
  virtual void GetDisplayText(CGNString& text, int nStyle, int nPrecision, unsigned flags);
  // The value's text form; with a form, the kinds that name things by id
  // name them.
  virtual void ToText(CGNString& text, CCSSchema* pForm = nullptr);
  // The text a defaults file keeps: the text form.
  void GetSaveText(CGNString& text) { ToText(text, nullptr); }

  // Null, both flag bytes cleared.
  void Reset();
  // Replaces the value by the text read for the kind. "$NULL$" is an
  // explicit null; an empty text a plain one. A text the kind cannot read
  // leaves the value's pending error (number and the text as argument).
  void SetFromText(const char* pszText, const CCSFieldInstance* pField = nullptr, int nFlag = 0);
  // A value of the kind's type, null or a keyword is copied (the kind keeps
  // its selection names, precision and date format); any other is read
  // from its display text. False when that conversion left an error.
  virtual bool Assign(const CZQValueStruct& value, CCSSchema* pForm = nullptr,
                      const CCSFieldInstance* pField = nullptr);
  // A new value of the same kind and contents; the caller owns it.
  virtual CCSValue* Copy() const = 0;

protected:
  CCSValue(int nKind, uint32_t kindType) : m_nKind(nKind), m_kindType(kindType) {}
  // Reads a text that is neither empty nor "$NULL$" into the null value.
  virtual void ParseText(const char* pszText, const CCSFieldInstance* pField, int nFlag) = 0;
  // This value becomes a copy of value, keeping the kind's selection names,
  // its date format and (when set) its precision.
  void CopyValue(const CZQValueStruct& value);

private:
  int m_nKind;
  uint32_t m_kindType;
};

// Character values (type code 1). Flag 1 reads the text in the server's
// form (CR LF as LF), which the value then reports.
class CCSCharValue : public CCSValue {
public:
  CCSCharValue() : CCSValue(1, ZQDATA_TYPE_CHAR) {}
  bool IsInServerForm() const override { return m_bServerForm; }
  CCSValue* Copy() const override { return new CCSCharValue(*this); }

protected:
  CCSCharValue(int nKind, uint32_t kindType) : CCSValue(nKind, kindType) {}
  void ParseText(const char* pszText, const CCSFieldInstance* pField, int nFlag) override;

private:
  bool m_bServerForm = false;
};

// The masked text of the password fields (ids 102 and 123): kept exactly
// as typed, never trimmed or converted.
class CCSMaskedValue : public CCSCharValue {
public:
  CCSMaskedValue() : CCSCharValue(1, ZQDATA_TYPE_CHAR) {}
  bool IsMaskedKind() const override { return true; }
  bool IsInServerForm() const override { return true; }
  CCSValue* Copy() const override { return new CCSMaskedValue(*this); }

protected:
  void ParseText(const char* pszText, const CCSFieldInstance* pField, int nFlag) override;
};

// Diary values (type code 2): the text of a new entry, and the history of
// the stored entries (the server's diary text) shown by FormatHistory.
class CCSDiaryValue : public CCSValue {
public:
  CCSDiaryValue() : CCSValue(2, ZQDATA_TYPE_DIARY) {}
  CCSValue* Copy() const override { return new CCSDiaryValue(*this); }
  void FormatForDisplay(CGNString& text) override { FormatHistory(text, false, false, 0); }
  void GetDisplayText(CGNString& text, int nStyle, int nPrecision, unsigned flags) override;
  // The history as display text: per entry its time stamp and user on one
  // line and its text below. Order 0 takes the entries from the last one
  // backwards, any other from the first; without bCompact a blank line
  // stands between entries. bUnused is kept for the callers that pass it.
  void FormatHistory(CGNString& text, bool bCompact, bool bUnused, int nOrder) const;

protected:
  void ParseText(const char* pszText, const CCSFieldInstance* pField, int nFlag) override;
};

// Selection values (type code 3): built from the selection names; a name
// reads as its index, a number as itself.
class CCSEnumValue : public CCSValue {
public:
  CCSEnumValue() : CCSValue(3, ZQDATA_TYPE_ENUM) {}
  explicit CCSEnumValue(const CZQNameList& names) : CCSEnumValue() { SetEnumNames(names); }
  CCSValue* Copy() const override { return new CCSEnumValue(*this); }
  // The selection name; the index when the value has no name for it.
  void FormatForDisplay(CGNString& text) override;
  void ToText(CGNString& text, CCSSchema* pForm = nullptr) override;

protected:
  void ParseText(const char* pszText, const CCSFieldInstance* pField, int nFlag) override;
};

// The text "$NULL$": the NULL keyword's reference.
bool IsNullReference(const char* pszText);

// Message of a selection text that names no selection.
constexpr int kMsgUnknownSelection = 1524;
// The index of the first selection name equal to the text, else the text
// read as an unsigned number followed by blanks at most; false otherwise.
bool FindSelectionIndex(CZQNameList& names, const char* pszText, uint32_t& index);

class CCSIntegerValue : public CCSValue {
public:
  CCSIntegerValue() : CCSValue(4, ZQDATA_TYPE_INTEGER) {}
  CCSValue* Copy() const override { return new CCSIntegerValue(*this); }

protected:
  void ParseText(const char* pszText, const CCSFieldInstance* pField, int nFlag) override;
};

class CCSRealValue : public CCSValue {
public:
  CCSRealValue() : CCSValue(5, ZQDATA_TYPE_REAL) {}
  CCSValue* Copy() const override { return new CCSRealValue(*this); }

protected:
  void ParseText(const char* pszText, const CCSFieldInstance* pField, int nFlag) override;
};

// Date-time values (type code 8), shown in the style of their display
// format (0 date and time, 1 time only, 2 date only) with the value's date
// format (the user's date display mode).
class CCSTimeValue : public CCSValue {
public:
  CCSTimeValue() : CCSValue(8, ZQDATA_TYPE_TIME) {}
  CCSValue* Copy() const override { return new CCSTimeValue(*this); }
  void SetDisplayFormat(int nStyle) { m_nStyle = nStyle; }
  int GetDisplayFormat() const { return m_nStyle; }
  void FormatForDisplay(CGNString& text) override;
  void GetDisplayText(CGNString& text, int nStyle, int nPrecision, unsigned flags) override;
  // Date and time whatever the display format, so that the text reads
  // back as the same value.
  void ToText(CGNString& text, CCSSchema* pForm = nullptr) override;

protected:
  void ParseText(const char* pszText, const CCSFieldInstance* pField, int nFlag) override;

private:
  int m_nStyle = 0;
};

class CCSAttachValue : public CCSValue {
public:
  CCSAttachValue() : CCSValue(11, ZQDATA_TYPE_ATTACH) {}
  CCSValue* Copy() const override { return new CCSAttachValue(*this); }

protected:
  // The text is the file's path.
  void ParseText(const char* pszText, const CCSFieldInstance* pField, int nFlag) override;
};

// Group lists (type code 12: ids 104, 112, 2000-2199, 60000-60999): group
// ids separated by ";" as the server keeps them. The text form with a form
// names the groups of the form's server; ids without a group and every id
// without a form stay as they are.
class CCSGroupValue : public CCSCharValue {
public:
  CCSGroupValue() : CCSCharValue(12, ZQDATA_TYPE_CHAR) {}
  // The groups of that server through the session; bDynamic reads the
  // list as a dynamic group list (ids 112 and 60000-60999).
  CCSGroupValue(const char* pszServer, CAppAdapter* pSession, bool bRead, bool bDynamic);
  CCSValue* Copy() const override { return new CCSGroupValue(*this); }
  void ToText(CGNString& text, CCSSchema* pForm = nullptr) override;
  bool IsDynamic() const { return m_bDynamic; }

private:
  CGNString m_server;
  CAppAdapter* m_pSession = nullptr;
  bool m_bRead = true;
  bool m_bDynamic = false;
};

class CCSDecimalValue : public CCSValue {
public:
  CCSDecimalValue() : CCSValue(15, ZQDATA_TYPE_DECIMAL) {}
  CCSValue* Copy() const override { return new CCSDecimalValue(*this); }
  // The neutral decimal text.
  void ToText(CGNString& text, CCSSchema* pForm = nullptr) override;

protected:
  void ParseText(const char* pszText, const CCSFieldInstance* pField, int nFlag) override;
};

// Views and display fields (type codes 17 and 18): their text.
class CCSViewValue : public CCSValue {
public:
  explicit CCSViewValue(int nKind = 17)
    : CCSValue(nKind, nKind == 18 ? ZQDATA_TYPE_DISPLAY : ZQDATA_TYPE_VIEW) {}
  CCSValue* Copy() const override { return new CCSViewValue(*this); }

protected:
  void ParseText(const char* pszText, const CCSFieldInstance* pField, int nFlag) override;
};

class CCSCurrencyValue : public CCSValue {
public:
  CCSCurrencyValue() : CCSValue(19, ZQDATA_TYPE_CURRENCY) {}
  CCSValue* Copy() const override { return new CCSCurrencyValue(*this); }
  // The currency text: neutral amount and code.
  void ToText(CGNString& text, CCSSchema* pForm = nullptr) override;

protected:
  void ParseText(const char* pszText, const CCSFieldInstance* pField, int nFlag) override;
};

class CCSDateValue : public CCSValue {
public:
  CCSDateValue() : CCSValue(20, ZQDATA_TYPE_DATE) {}
  CCSValue* Copy() const override { return new CCSDateValue(*this); }

protected:
  void ParseText(const char* pszText, const CCSFieldInstance* pField, int nFlag) override;
};

class CCSTimeOfDayValue : public CCSValue {
public:
  CCSTimeOfDayValue() : CCSValue(21, ZQDATA_TYPE_TIME_OF_DAY) {}
  CCSValue* Copy() const override { return new CCSTimeOfDayValue(*this); }

protected:
  void ParseText(const char* pszText, const CCSFieldInstance* pField, int nFlag) override;
};

// The status history (field 15): per status value the time it was reached
// and the user, kept in the server's text form; the names of the status
// values come from the selections of the form's field 7.
class CCSStatusHistoryValue : public CCSCharValue {
public:
  explicit CCSStatusHistoryValue(CAppAdapter* pSession = nullptr)
    : CCSCharValue(1, ZQDATA_TYPE_CHAR), m_pSession(pSession) {}
  CCSValue* Copy() const override { return new CCSStatusHistoryValue(*this); }
  CAppAdapter* GetSession() const { return m_pSession; }

  struct HistoryRow {
    CGNString name;
    CGNString time;  // display text; empty for a status never reached
    CGNString user;
  };
  // One row per status value: the form's field 7 counts them when it has
  // selection names, else the history does.
  void GetHistoryTexts(std::vector<HistoryRow>& rows, CCSSchema* pForm) const;
  // Per status value from 0 upward "%d" \x02 time \x02 user \x01.
  void ToText(CGNString& text, CCSSchema* pForm = nullptr) override;

private:
  CAppAdapter* m_pSession;
};

// A new empty value of the class for the field type code; null for a code
// without a value class.
CCSValue* CreateValueByKind(int nFieldType);
// A new value of the field's class, reset to null: the status history for
// field 15, the masked kind for 102 and 123, group lists for 104 and 112,
// otherwise by the field's type code, with the field's selection names,
// precision and date-time display format. Null without a field or for a
// field without a value class.
CCSValue* CreateValueForField(const CCSFieldInstance* pField, CCSSchema* pForm = nullptr);
// A date-time value takes the display format its field's view gives it
// (style 0 when the view sets none); other values are left alone.
void ApplyDateTimeStyle(CCSValue* pValue, const CCSFieldInstance& field);
