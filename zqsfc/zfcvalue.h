// CZQValueStruct: a typed value of the client programs. It wraps the API's
// ZQValueStruct and adds an owned text (the value of every text type, an
// attachment's path, a currency's "amount code" text), selection names, a
// diary history, a display precision, a date display selector and a
// pending conversion error that the value's users report. It reads typed
// text, hands a view of itself to API calls (GetZQValueStruct, ExportTo),
// gives independent copies (ExportCopy), shows itself as display and
// qualification text, reads and writes its definition-text encoding, and
// computes and compares with values of other data types (promoting
// numbers, converting currencies; decimals by the decimal routines below).
// Byte lists and coordinate lists travel in definition text in their own
// text forms; reals are written locale-neutral ("." as decimal point) with
// the digits needed to read the same number back.
//
// Structures of byte lists, attachments, currencies and coordinate lists
// live on the API's heap and belong to the value; FreeZQValueStruct
// releases them. A value's data type never changes without its contents
// being released first.
//
// Decimals, currencies, dates, date-times and times of day are read from
// what users type and shown by the process-wide client locale; decimal and
// currency values keep their numbers in the neutral notation ("." as
// decimal point, no grouping).
#pragma once

#include <cstdint>
#include <memory>

#include "genlist.h"
#include "genstr.h"
#include "zfclist.h"
#include "zqapi.h"

class CZQByteList;
class CZQCoordList;
class CZQFuncCurrencyList;

// Keyword ids of the values' keyword table (id -1 is NULL).
struct ZQKeywordRow {
  int32_t id;
  const char* name;
};
// The 43 rows in their fixed order; lookups scan them in that order.
const ZQKeywordRow* GetKeywordTable(int* pnRows);
// The name of a keyword id, or null for an id not in the table.
const char* GetKeywordName(int32_t id);
// A keyword text: "$-" and digits with a number below 42 (that id), or
// "$--1$" / "$--2$" (-1 or -2). A number of 42 or more is stored in id all
// the same, with the result false.
bool ParseKeywordText(const char* pszText, int32_t& id);

// The shared real formatting: scientific notation below 0.000001 and above
// 999999999 in magnitude when bScientific is set, nPrecision decimals
// (-1: six, trailing zeros cut) otherwise, in the run-time locale.
void FormatRealText(CGNString& text, double x, int nPrecision, bool bScientific);
// A neutral decimal text padded or rounded to nPrecision decimals (-1: as
// it is) and converted to the regional notation; out stays as it was when
// the text is no number.
void FormatDecimalForDisplay(const CGNString& decimal, int nPrecision, CGNString& out,
                             bool bGrouping);
// The same for the amount of a currency text; the code follows in upper case.
void FormatCurrencyForDisplay(const CGNString& currency, int nPrecision, CGNString& out,
                              bool bGrouping);
// A neutral decimal text rounded half away from zero to n decimals ("0"
// when no digit is left).
void RoundDecimalValue(const CGNString& a, int n, CGNString& result);

// Decimal arithmetic on neutral number texts. Each gives 0, or -1 with an
// empty result when an operand is no number; division gives 350 for a
// zero divisor and cuts the quotient after 29 decimals.
int AddDecimalValues(const CGNString& a, const CGNString& b, CGNString& result);
int SubtractDecimalValues(const CGNString& a, const CGNString& b, CGNString& result);
int MultiplyDecimalValues(const CGNString& a, const CGNString& b, CGNString& result);
int DivideDecimalValues(const CGNString& a, const CGNString& b, CGNString& result);
// -1, 0 or 1; 0 also when either text is no number.
int CompareDecimalValues(const CGNString& a, const CGNString& b);
// 0 for a decimal value whose text is a neutral number, 8735 for a value
// of another data type, 1548 for a decimal text that is no number.
int ValidateDecimalValue(const ZQValueStruct& value);
void NegateDecimalValue(const CGNString& a, CGNString& result);
// Converts into the data type the caller set in pDest when one of the two
// is decimal (texts on the API's heap); false when the source is no number
// or the pair is not convertible.
bool ConvertValueType(const ZQValueStruct* pSource, ZQValueStruct* pDest);

// Arithmetic on API values: operation 1 add, 2 subtract, 3 multiply, 4
// divide, 5 remainder, 6 negate (right operand only, left may be null).
// The operands may be changed; the zeroed result is filled in any case.
// Result codes: 0 success, 1 division by zero, 2 a null beside a type
// without zero, 3 text arithmetic with a non-text, 4 memory, 5 unsupported.
int CalculateValues(int nOperation, ZQValueStruct* pLeft, ZQValueStruct* pRight,
                    ZQValueStruct* pResult);
// Relation 1 =, 2 >, 3 >=, 4 <, 5 <=, 6 !=, 7 LIKE; the operands may be
// changed.
void CompareValueStructs(int nRelation, ZQValueStruct* pLeft, ZQValueStruct* pRight, bool* pResult);
// Case-sensitive LIKE: "%" any run, "_" one character, "[...]" and
// "[^...]" sets with ranges. Bounded by text length times pattern length.
bool MatchLikePattern(const char* pszText, const char* pszPattern);
// Both amounts in one currency through the functional currencies, and its
// code; false when the two have none in common.
bool FindCommonCurrency(const ZQCurrencyStruct& left, const ZQCurrencyStruct& right,
                        CGNString& leftAmount, CGNString& rightAmount, ZQCurrencyCodeType& code);

class CZQValueStruct {
public:
  CZQValueStruct();
  CZQValueStruct(const CZQValueStruct& src);
  virtual ~CZQValueStruct();
  // A deep copy; the explicit-null flag keeps its state, the error code is 0.
  CZQValueStruct& operator=(const CZQValueStruct& src);
  // Becomes what a copy made by the copy constructor is, the explicit-null
  // flag and the error code included, in the storage this value has.
  void AssignCopy(const CZQValueStruct& src);

  // The display text; the client's field values override it.
  virtual void FormatForDisplay(CGNString& text);

  // Releases the API contents (data type 0); keeps text, names and history.
  void Reset();
  CZQValueStruct& SetNull();

  // ---- accessors (none checks the data type) ----
  uint32_t GetDataType() const { return m_api.dataType; }
  bool IsNull() const { return m_api.dataType == ZQDATA_TYPE_NULL; }
  bool IsCharOrDiary() const
  {
    return m_api.dataType == ZQDATA_TYPE_CHAR || m_api.dataType == ZQDATA_TYPE_DIARY;
  }
  int32_t GetInteger() const { return m_api.u.intVal; }
  int32_t GetIntValue() const { return m_api.u.intVal; }
  int32_t GetKeyword() const { return int32_t(m_api.u.keyNum); }
  uint32_t GetEnumValue() const { return m_api.u.enumVal; }
  uint32_t GetEnumIndex() const { return m_api.u.enumVal; }
  uint32_t GetUnsigned() const { return m_api.u.ulongVal; }
  uint32_t GetBitmask() const { return m_api.u.maskVal; }
  double GetRealValue() const { return m_api.u.realVal; }
  int32_t GetTimeValue() const { return m_api.u.timeVal; }
  int32_t GetTimeOfDayValue() const { return m_api.u.timeOfDayVal; }
  int32_t GetDateValue() const { return m_api.u.dateVal; }
  const char* GetCharValue() const { return m_pText ? static_cast<const char*>(*m_pText) : ""; }
  const CGNString& GetCharString() const;
  const CGNString& GetTextString() const { return GetCharString(); }
  const CGNString& GetAttachmentPath() const { return GetCharString(); }
  const CGNString& GetDecimalString() const { return GetCharString(); }
  const CGNString& GetCurrencyString() const { return GetCharString(); }
  const CZQNameList& GetEnumNames() const;
  void SetEnumNames(const CZQNameList& names);
  const CGNString& GetDiaryHistory() const;
  void SetDiaryHistory(const char* pszHistory);
  int GetPrecision() const { return m_nPrecision; }
  CZQValueStruct& SetPrecision(int nPrecision);
  void SetDateFormat(int nSelector) { m_nDateFormat = nSelector; }
  int GetDateFormat() const { return m_nDateFormat; }
  bool IsExplicitNull() const { return m_bExplicitNull; }
  void SetExplicitNull(bool b) { m_bExplicitNull = b; }
  bool GetWindowFlag() const { return m_bWindowFlag; }
  void SetWindowFlag(bool b) { m_bWindowFlag = b; }

  // ---- typed setters ----
  void SetKeyword(int32_t id);
  void SetInteger(int32_t n);
  void SetReal(double x);
  // A null text, or an empty one with bEmptyIsNull, gives null.
  void SetChar(const char* pszText, bool bEmptyIsNull = true);
  void SetDiary(const char* pszText);
  void SetEnum(uint32_t index);
  void SetEnumFromText(const char* pszText);
  // A negative count records error 1889 and keeps the value.
  void SetTime(int32_t seconds);
  void SetBitmask(uint32_t mask);
  // Null when memory runs out.
  void SetByteList(const CZQByteList& bytes);
  void SetDate(int32_t day);
  // A count outside 0-86399 records error 1891 and keeps the value.
  void SetTimeOfDay(int32_t seconds);
  void SetUnsigned(uint32_t n);
  // A deep copy of the points; null when memory runs out.
  void SetCoordList(const CZQCoordList& points);
  // Replaces the owned text of a text-typed value, keeping its type.
  void SetTextKeepingType(const char* pszText);
  // Copies of the text of a view or display value.
  void SetView(const char* pszText);
  void SetDisplay(const char* pszText);

  // ---- typed text ----
  void SetIntegerFromText(const char* pszText);
  void SetRealFromText(const char* pszText);
  void SetUnsignedFromText(const char* pszText);
  // Regional or neutral notation, digit groups checked; null on error 1548.
  void SetDecimalFromText(const char* pszText);
  // An amount and a code; error 1896 keeps the previous value.
  void SetCurrencyFromText(const char* pszText, int32_t conversionDate = 0, bool bSetDate = false);
  void SetCurrencyAmountFromText(const char* pszText);
  // Unreadable text becomes a character value with the pending error when
  // bKeep is set; otherwise the number at its start is taken, and text
  // after that number records the pending error all the same.
  void SetTimeFromText(const char* pszText, long nDateFormat, bool bKeep);
  void SetTimeOfDayFromText(const char* pszText, bool bKeep);
  void SetDateFromText(const char* pszText, bool bKeep);

  // ---- attachments, byte lists, coordinates and currency parts ----
  void SetAttachment(const char* pszPath, int32_t origSize, int32_t compSize, uint32_t locType);
  // Both sizes from the file (0 when it cannot be read), location file name.
  void SetAttachmentFromFile(const char* pszPath);
  // Sizes and location of another attachment value; a character value or
  // one without a structure gives sizes 0 and a file-name location; other
  // types change nothing.
  void SetAttachmentFromValue(const char* pszPath, const CZQValueStruct& other);
  void GetAttachmentInfo(CGNString& name, int32_t& origSize, int32_t& compSize,
                         uint32_t& locType, CGNString& path) const;
  void GetByteList(CZQByteList& bytes) const;
  void GetCoordList(CZQCoordList& points) const;
  // Makes the value a currency when it is none; a negative date records
  // error 1889 and changes nothing.
  void SetCurrencyConversionDate(int32_t date);
  // The code part of a currency text; an empty text changes nothing.
  void SetCurrencyCode(const char* pszCode);
  void GetCurrencyParts(CGNString& amount, CGNString& code, int32_t& date) const;
  void GetFirstFunctionalCurrencyCode(CGNString& code) const;
  // The amount of the first functional currency of exactly that code.
  void GetFunctionalCurrencyValue(const char* pszCode, CGNString& amount) const;
  // A currency with its structure takes one functional amount per item
  // (the previous ones released); any other value is left alone.
  void SetFunctionalCurrencies(const CZQFuncCurrencyList& list);
  // Copies of a currency's functional amounts; empty for any other value.
  void GetFunctionalCurrencies(CZQFuncCurrencyList& list) const;

  // ---- exchange with API values ----
  // The API value brought up to date; a view owned by this value.
  ZQValueStruct* GetZQValueStruct();
  bool Assign(const ZQValueStruct* pValue);
  // A view of this value in the caller's record; false for null or an
  // unknown data type.
  bool ExportTo(ZQValueStruct* pDest);
  // An independent copy the caller releases with FreeZQValueStruct (false).
  bool ExportCopy(ZQValueStruct* pDest);

  // ---- arithmetic and relations ----
  // This value on the left; the result is replaced whatever the code.
  int Calculate(int nOperation, CZQValueStruct& other, CZQValueStruct& result);
  int Add(CZQValueStruct& other, CZQValueStruct& result) { return Calculate(1, other, result); }
  int Subtract(CZQValueStruct& other, CZQValueStruct& result) { return Calculate(2, other, result); }
  int Multiply(CZQValueStruct& other, CZQValueStruct& result) { return Calculate(3, other, result); }
  int Divide(CZQValueStruct& other, CZQValueStruct& result) { return Calculate(4, other, result); }
  int Modulo(CZQValueStruct& other, CZQValueStruct& result) { return Calculate(5, other, result); }
  int Negate(CZQValueStruct& result);
  bool IsEqual(const CZQValueStruct& other) const { return Compare(1, other); }
  bool IsGreater(const CZQValueStruct& other) const { return Compare(2, other); }
  bool IsGreaterOrEqual(const CZQValueStruct& other) const { return Compare(3, other); }
  bool IsLess(const CZQValueStruct& other) const { return Compare(4, other); }
  bool IsLessOrEqual(const CZQValueStruct& other) const { return Compare(5, other); }
  bool IsNotEqual(const CZQValueStruct& other) const { return Compare(6, other); }

  // ---- pending error ----
  void SetError(int nMessageNum, const char* pszArgument, int nCode);
  void ClearError();
  int GetErrorNumber() const { return m_nErrorNum; }
  int GetErrorCode() const { return m_nErrorCode; }
  const CGNString& GetErrorArgument() const;

  // ---- texts ----
  // A selection's item name; every other type's display text.
  void GetDisplayText(CGNString& text);
  void FormatReal(CGNString& text) const;
  // The value as an operand of a qualification text.
  void ToQualifierText(CGNString& text) const;
  // The value in the data-export, comma-separated and XML report files;
  // the comma-separated file names selections by the column's names.
  void ToExportText(CGNString& text) const;
  void ToCsvText(CGNString& text, const CZQNameList& enumNames) const;
  void ToXmlText(CGNString& text) const;

  // ---- definition text ----
  // Reads one encoded value at *ppszCursor and moves the cursor past it.
  bool ParseDefinitionText(const char** ppszCursor, CZQStatusList* pStatus);
  bool ToDefinitionText(CGNString& text);
  // Sets the value of the data type from a plain value text.
  void SetFromDefinitionText(uint32_t dataType, const char* pszText);

private:
  bool Compare(int nRelation, const CZQValueStruct& other) const;
  bool IsTextType() const;
  CGNString& Text();
  void CopyFrom(const CZQValueStruct& src);
  void DeleteOwned();
  // Releases the contents and gives the value the data type.
  ZQValueStruct& Retype(uint32_t dataType);
  void SetTextValue(uint32_t dataType, const char* pszText);
  // A deep copy of an API value with a structure; null when it fails.
  void SetCopyOf(const ZQValueStruct& src);
  ZQCurrencyStruct* CurrencyStruct();
  // The neutral amount into the currency structure (made when missing).
  void StoreCurrencyAmount(const CGNString& amount);
  // Step 3 of the date and time readers: keep t as a character value, or
  // store the number at its start, recording nError for what is left.
  void KeepOrNumber(const CGNString& t, bool bKeep, int nError,
                    void (CZQValueStruct::*pfnStore)(int32_t));
  // The display text of a date-time, date or time of day, the dates in the
  // formats the selectors choose.
  void DateOrTimeText(CGNString& text, long nDateTimeSelector, long nDateSelector) const;
  // Dates and times of plain definition text: typed forms or numbers.
  void SetDateOrTimeFromDefinitionText(uint32_t dataType, const char* pszText);
  const ZQCurrencyStruct* GetCurrency() const;
  // The currency's parts (amount, code, date, the count and the functional
  // currencies) as each report file writes them.
  enum ReportForm { kExportForm, kCsvForm, kXmlForm };
  void CurrencyReportText(CGNString& text, ReportForm form) const;

  ZQValueStruct m_api;
  // Shared by the value's copies: a value's names are replaced, never changed.
  std::shared_ptr<const CZQNameList> m_pNames;
  CGNString* m_pText = nullptr;
  CGNString* m_pDiaryHistory = nullptr;
  int m_nPrecision = -1;
  int m_nDateFormat = 2;
  int m_nErrorNum = 0;
  int m_nErrorCode = 0;
  CGNString* m_pErrorArg = nullptr;
  bool m_bExplicitNull = false;
  bool m_bWindowFlag = false;
};

// Owned values, as value sets of qualifications and rows of SQL results.
class CZQValueList : public CZQOwningList<CZQValueStruct> {
public:
  CZQValueList() = default;
  CZQValueList(const CZQValueList& src) : CZQOwningList() { *this = src; }
  CZQValueList& operator=(const CZQValueList& src);

  void Assign(const ZQValueList& list);
  bool Add(const CZQValueStruct& value) { return AddCopy(value); }
};

class CZQValueListList : public CZQOwningList<CZQValueList> {
public:
  CZQValueListList() = default;
  CZQValueListList(const CZQValueListList& src) : CZQOwningList() { *this = src; }
  CZQValueListList& operator=(const CZQValueListList& src);

  void Assign(const ZQValueListList& list);
  bool Add(const CZQValueList& values) { return AddCopy(values); }
};
