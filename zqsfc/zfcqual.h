// Qualification trees: CZQQualifier nodes (AND, OR, NOT, relational
// operation, from field), relational operations (CZQRelOp), operands
// (CZQFieldValueOrArith: fields, values, arithmetic, status histories,
// value sets, currency-field parts, queries on another form, local
// variables) and arithmetic (CZQArithOp). A tree owns deep copies of all it
// holds and shares nothing with another tree.
//
// Two API forms: GetZQQualifierStruct gives the tree's own structures,
// made once and refilled in place (valid until the tree changes), for the
// search calls; ExportTo fills a caller's structure whose values point into
// the tree, for the assignment structures. Both carry every operand kind
// the API knows. The encoded text ("\" between elements) and the display
// text are the text forms; the encoded reader refuses trees nested more
// than kMaxDepth levels deep.
#pragma once

#include <cstdint>

#include "genstr.h"
#include "zfcstrct.h"
#include "zfcvalue.h"
#include "zqapi.h"

class CZQArithOp;
class CZQEntryListItem;
class CZQEntryListList;
class CZQInternalIdList;
class CZQQualifier;
class CZQStatusList;

class CZQStatHistoryRef {
public:
  CZQStatHistoryRef() = default;
  CZQStatHistoryRef(uint32_t enumIndex, uint32_t userOrTime)
    : m_enum(enumIndex), m_userOrTime(userOrTime) {}

  uint32_t GetEnum() const { return m_enum; }
  void SetEnum(uint32_t n) { m_enum = n; }
  uint32_t GetUserOrTime() const { return m_userOrTime; }
  void SetUserOrTime(uint32_t n) { m_userOrTime = n; }
  bool IsEqual(const CZQStatHistoryRef& other) const
  {
    return m_enum == other.m_enum && m_userOrTime == other.m_userOrTime;
  }
  bool ExportTo(ZQStatHistoryValue* pDest) const;
  bool ToText(CGNString& text) const;
  bool ParseText(const char** ppszCursor, CZQStatusList* pStatus);

private:
  uint32_t m_enum = 0;
  uint32_t m_userOrTime = ZQSTAT_HISTORY_USER;
};

class CZQCurrencyPartRef {
public:
  CZQCurrencyPartRef() = default;
  CZQCurrencyPartRef(ZQInternalId fieldId, uint32_t partTag, const char* pszCode);

  ZQInternalId GetFieldId() const { return m_fieldId; }
  void SetFieldId(ZQInternalId id) { m_fieldId = id; }
  uint32_t GetPartTag() const { return m_partTag; }
  void SetPartTag(uint32_t n) { m_partTag = n; }
  const char* GetCurrencyCode() const { return m_code; }
  // False, the code unchanged, for a code of more than three characters.
  bool SetCurrencyCode(const char* pszCode);
  bool ExportTo(ZQCurrencyPartStruct* pDest) const;
  bool ToText(CGNString& text) const;
  // False for a code of more than three characters.
  bool ParseText(const char** ppszCursor, CZQStatusList* pStatus);

private:
  ZQInternalId m_fieldId = 0;
  uint32_t m_partTag = 0;
  ZQCurrencyCodeType m_code = {};
};

class CZQQueryOperand {
public:
  // Multi-match choices; the API counts them from 1.
  enum { kMatchError = 0, kMatchFirst = 1, kMatchSet = 2 };

  CZQQueryOperand();
  CZQQueryOperand(const CZQQueryOperand& src);
  ~CZQQueryOperand();
  CZQQueryOperand& operator=(const CZQQueryOperand& src);

  void Assign(const ZQQueryValueStruct& src);
  // False for a null destination or a choice outside 0 to 2.
  bool ExportTo(ZQQueryValueStruct* pDest);

  const char* GetSchema() const { return m_schema.GetName(); }
  void SetSchema(const char* pszName) { m_schema.SetName(pszName); }
  const char* GetServer() const { return m_server.GetName(); }
  void SetServer(const char* pszName) { m_server.SetName(pszName); }
  CZQQualifier* GetQualifier() const { return m_pQualifier; }
  void SetQualifier(const CZQQualifier* pQualifier);
  ZQInternalId GetValueField() const { return m_valueField; }
  void SetValueField(ZQInternalId id) { m_valueField = id; }
  int GetMultiMatch() const { return m_nMultiMatch; }
  void SetMultiMatch(int n) { m_nMultiMatch = n; }

private:
  CZQNameType m_schema;
  CZQServerNameType m_server;
  CZQQualifier* m_pQualifier = nullptr;
  ZQInternalId m_valueField = 0;
  int m_nMultiMatch = kMatchError;
};

class CZQFieldValueOrArith {
public:
  enum Kind {
    kField = 1, kValue, kArith, kStatHistory, kValueSet, kFieldTransaction, kFieldDatabase,
    kLocalVariable, kQuery, kFieldCurrentScreen, kCurrencyField, kCurrencyFieldCurrentScreen,
    kCurrencyFieldTransaction, kCurrencyFieldDatabase
  };

  CZQFieldValueOrArith();
  CZQFieldValueOrArith(const CZQFieldValueOrArith& src);
  ~CZQFieldValueOrArith();
  CZQFieldValueOrArith& operator=(const CZQFieldValueOrArith& src);

  // Releases the member; the kind stays.
  void Clear();

  void SetField(ZQInternalId id) { SetFieldOfKind(kField, id); }
  void SetFieldCurrentScreen(ZQInternalId id) { SetFieldOfKind(kFieldCurrentScreen, id); }
  void SetFieldOfKind(int nKind, ZQInternalId id);
  CZQValueStruct* SetValue(const CZQValueStruct& value);
  CZQValueStruct* SetEmptyValue();
  CZQArithOp* SetArithOp(const CZQArithOp& op);
  void SetStatHistory(uint32_t enumIndex, uint32_t userOrTime);
  void SetCurrencyField(ZQInternalId id, uint32_t partTag, const char* pszCode);
  void SetCurrencyFieldCurrentScreen(ZQInternalId id, uint32_t partTag, const char* pszCode);
  void SetValueSet(const CZQValueList& values);
  void SetLocalVariable(uint32_t n);
  void SetQuery(const CZQQueryOperand& query);

  int GetKind() const { return m_nKind; }
  // 0 unless the kind is a field kind.
  ZQInternalId GetFieldId() const;
  // Null unless the operand is of that kind.
  CZQValueStruct* GetValue() const { return m_nKind == kValue ? m_u.pValue : nullptr; }
  CZQArithOp* GetArithOp() const { return m_nKind == kArith ? m_u.pArith : nullptr; }
  CZQValueList* GetValueSet() const { return m_nKind == kValueSet ? m_u.pValueSet : nullptr; }
  CZQQueryOperand* GetQuery() const { return m_nKind == kQuery ? m_u.pQuery : nullptr; }
  uint32_t GetLocalVariable() const { return m_nKind == kLocalVariable ? m_u.nVariable : 0; }
  uint32_t GetStatHistoryEnum() const;
  uint32_t GetStatHistoryUserOrTime() const;
  ZQInternalId GetCurrencyFieldId() const;
  uint32_t GetCurrencyPartTag() const;
  const char* GetCurrencyCode() const;

  // An API operand of tag 0 or an unknown tag reads as an empty value.
  void Assign(const ZQFieldValueOrArithStruct& src);
  // The operand's own structure, refilled, copied into pDest (which then
  // shares its storage); values are independent copies.
  void GetZQFieldValueOrArithStruct(ZQFieldValueOrArithStruct* pDest);
  // A view into this operand; true.
  bool ExportTo(ZQFieldValueOrArithStruct* pDest);

  bool IsEqual(const CZQFieldValueOrArith& other) const;
  // False unless both operands are values.
  bool IsGreater(const CZQFieldValueOrArith& other) const;
  bool IsGreaterOrEqual(const CZQFieldValueOrArith& other) const;
  bool IsLess(const CZQFieldValueOrArith& other) const;
  bool IsLessOrEqual(const CZQFieldValueOrArith& other) const;
  bool IsNotEqual(const CZQFieldValueOrArith& other) const { return !IsEqual(other); }
  // The field ids the operand refers to, each once; an arithmetic
  // operand's right operand first.
  void CollectFieldIds(CZQInternalIdList& ids) const;

  bool ToText(CGNString& text);
  bool ParseText(const char** ppszCursor, CZQStatusList* pStatus) { return Parse(ppszCursor, pStatus, 0); }
  void GetDisplayText(CGNString& text) const;

private:
  friend class CZQArithOp;
  friend class CZQRelOp;
  bool Parse(const char** ppszCursor, CZQStatusList* pStatus, int nDepth);
  // The kind of an API tag; 0 for a tag the operands do not know.
  static int KindOfTag(uint32_t tag);
  uint32_t ApiTag() const;
  bool IsCurrencyKind() const { return m_nKind >= kCurrencyField && m_nKind <= kCurrencyFieldDatabase; }
  bool IsFieldKind() const;
  CZQCurrencyPartRef* CurrencyPart() const { return IsCurrencyKind() ? m_u.pCurrency : nullptr; }
  ZQCurrencyPartStruct* ExportCurrency();
  ZQQueryValueStruct* ExportQuery();
  void ReleaseCachedContents();

  int m_nKind = kValue;
  union {
    CZQInternalId* pField;
    CZQValueStruct* pValue;
    CZQArithOp* pArith;
    CZQStatHistoryRef* pStatHistory;
    CZQValueList* pValueSet;
    uint32_t nVariable;
    CZQQueryOperand* pQuery;
    CZQCurrencyPartRef* pCurrency;
  } m_u = {};
  // The cached export and the structures it points to.
  ZQArithOpStruct* m_pCachedArith = nullptr;
  ZQFieldValueOrArithStruct* m_pCached = nullptr;
  ZQCurrencyPartStruct* m_pCurrency = nullptr;
  // The structures of ExportTo (the query structure serves both forms).
  ZQArithOpStruct* m_pExportArith = nullptr;
  ZQValueStruct* m_pExportValues = nullptr;
  ZQQueryValueStruct* m_pQuery = nullptr;
};

class CZQArithOp {
public:
  // 0 add, 1 subtract, 2 multiply, 3 divide, 4 remainder, 5 negate (the
  // right operand only); the API counts them from 1.
  enum { kAdd = 0, kSubtract, kMultiply, kDivide, kModulo, kNegate };

  CZQArithOp() = default;
  CZQArithOp(const CZQArithOp& src);
  CZQArithOp& operator=(const CZQArithOp& src);

  int GetOperation() const { return m_nOperation; }
  void SetOperation(int n) { m_nOperation = n; }
  CZQFieldValueOrArith& GetLeftOperand() { return m_left; }
  CZQFieldValueOrArith& GetRightOperand() { return m_right; }
  const CZQFieldValueOrArith& GetLeftOperand() const { return m_left; }
  const CZQFieldValueOrArith& GetRightOperand() const { return m_right; }
  void SetLeftOperand(const CZQFieldValueOrArith& a) { m_left = a; }
  void SetRightOperand(const CZQFieldValueOrArith& a) { m_right = a; }
  void SetLeftArithOp(const CZQArithOp& op) { m_left.SetArithOp(op); }
  void SetRightArithOp(const CZQArithOp& op) { m_right.SetArithOp(op); }
  void SetLeftValue(const CZQValueStruct& v) { m_left.SetValue(v); }
  void SetRightValue(const CZQValueStruct& v) { m_right.SetValue(v); }

  void Assign(const ZQArithOpStruct& src);
  bool ExportTo(ZQArithOpStruct* pDest);
  bool IsEqual(const CZQArithOp& other) const;
  bool ToText(CGNString& text);
  bool ParseText(const char** ppszCursor, CZQStatusList* pStatus) { return Parse(ppszCursor, pStatus, 0); }

private:
  friend class CZQFieldValueOrArith;
  bool Parse(const char** ppszCursor, CZQStatusList* pStatus, int nDepth);
  uint32_t ApiCode() const;

  int m_nOperation = kAdd;
  CZQFieldValueOrArith m_left;
  CZQFieldValueOrArith m_right;
};

class CZQRelOp {
public:
  CZQRelOp() = default;
  CZQRelOp(const CZQRelOp& src);
  ~CZQRelOp();
  CZQRelOp& operator=(const CZQRelOp& src);

  void SetEqual(const CZQFieldValueOrArith& a, const CZQFieldValueOrArith& b) { Set(ZQREL_OP_EQUAL, a, b); }
  void SetGreater(const CZQFieldValueOrArith& a, const CZQFieldValueOrArith& b) { Set(ZQREL_OP_GREATER, a, b); }
  void SetGreaterEqual(const CZQFieldValueOrArith& a, const CZQFieldValueOrArith& b)
  {
    Set(ZQREL_OP_GREATER_EQUAL, a, b);
  }
  void SetLess(const CZQFieldValueOrArith& a, const CZQFieldValueOrArith& b) { Set(ZQREL_OP_LESS, a, b); }
  void SetLessEqual(const CZQFieldValueOrArith& a, const CZQFieldValueOrArith& b)
  {
    Set(ZQREL_OP_LESS_EQUAL, a, b);
  }
  void SetNotEqual(const CZQFieldValueOrArith& a, const CZQFieldValueOrArith& b) { Set(ZQREL_OP_NOT_EQUAL, a, b); }
  void SetLike(const CZQFieldValueOrArith& a, const CZQFieldValueOrArith& b) { Set(ZQREL_OP_LIKE, a, b); }
  void SetIn(const CZQFieldValueOrArith& a, const CZQFieldValueOrArith& b) { Set(ZQREL_OP_IN, a, b); }

  int GetOperator() const { return m_nOperator; }
  CZQFieldValueOrArith& GetLeftOperand() { return m_left; }
  CZQFieldValueOrArith& GetRightOperand() { return m_right; }
  const CZQFieldValueOrArith& GetLeftOperand() const { return m_left; }
  const CZQFieldValueOrArith& GetRightOperand() const { return m_right; }

  void Assign(const ZQRelOpStruct& src);
  ZQRelOpStruct* GetZQRelOpStruct();
  bool ExportTo(ZQRelOpStruct* pDest);
  bool IsEqual(const CZQRelOp& other) const;
  bool Evaluate() const;
  bool EvaluateLike() const;

  bool ToText(CGNString& text);
  bool ParseText(const char** ppszCursor, CZQStatusList* pStatus) { return Parse(ppszCursor, pStatus, 0); }
  void GetDisplayText(CGNString& text) const;

private:
  friend class CZQQualifier;
  bool Parse(const char** ppszCursor, CZQStatusList* pStatus, int nDepth);
  void Set(int nOperator, const CZQFieldValueOrArith& a, const CZQFieldValueOrArith& b);

  int m_nOperator = ZQREL_OP_EQUAL;
  CZQFieldValueOrArith m_left;
  CZQFieldValueOrArith m_right;
  ZQRelOpStruct* m_pExport = nullptr;
};

class CZQQualifier {
public:
  // Readers refuse texts nested deeper than this.
  enum { kMaxDepth = 1000 };
  // Entries a request-id condition takes at most.
  enum { kMaxRequestIds = 3000 };

  CZQQualifier() = default;
  CZQQualifier(const CZQQualifier& src);
  ~CZQQualifier();
  // Exported structures stay; assigning a node to itself changes nothing.
  CZQQualifier& operator=(const CZQQualifier& src);

  void Clear();
  void SetAnd(const CZQQualifier& a, const CZQQualifier& b) { SetAndOr(ZQCOND_AND, a, b); }
  void SetOr(const CZQQualifier& a, const CZQQualifier& b) { SetAndOr(ZQCOND_OR, a, b); }
  void SetNot(const CZQQualifier& a);
  void SetRelOp(const CZQRelOp& op);
  void SetFromField(ZQInternalId id);
  void SetLeft(const CZQQualifier& a);
  void SetRight(const CZQQualifier& a);
  // Creates the parts the operation needs and lacks; releases nothing.
  void SetOperation(int nOperation);
  // A new OR node owning a and b themselves; null when memory runs out.
  static CZQQualifier* MakeOr(CZQQualifier* a, CZQQualifier* b);

  int GetOperation() const { return m_nOperation; }
  CZQQualifier* GetLeft() const { return m_pLeft; }
  CZQQualifier* GetRight() const { return m_pRight; }
  CZQQualifier* GetNot() const { return m_pNot; }
  CZQRelOp* GetRelOp() const { return m_pRelOp; }
  ZQInternalId GetFieldId() const { return m_fieldId; }

  // Field 1 = the entry's id text (ids joined with "|").
  void SetRequestIdEquals(const CZQEntryListItem& entry);
  // A balanced OR tree over at most kMaxRequestIds entries, in list order;
  // returns the number of entries taken.
  int SetRequestIdEqualsAny(const CZQEntryListList& entries);

  void Assign(const ZQQualifierStruct& src);
  // The tree's own API form; the same pointer on every call.
  ZQQualifierStruct* GetZQQualifierStruct();
  bool ExportTo(ZQQualifierStruct* pDest);
  bool IsEqual(const CZQQualifier& other) const;
  bool Evaluate() const;
  // Calls leaf(node) for every node that is neither AND, OR nor NOT
  // (relational operations, from-field and empty nodes), left before
  // right; leaf may change the node it is given.
  template <class Leaf>
  void ForEachLeaf(Leaf&& leaf)
  {
    switch (m_nOperation) {
    case ZQCOND_AND:
    case ZQCOND_OR:
      if (m_pLeft)
        m_pLeft->ForEachLeaf(leaf);
      if (m_pRight)
        m_pRight->ForEachLeaf(leaf);
      break;
    case ZQCOND_NOT:
      if (m_pNot)
        m_pNot->ForEachLeaf(leaf);
      break;
    default:
      leaf(*this);
      break;
    }
  }

  bool ToText(CGNString& text);
  bool ParseText(const char** ppszCursor, CZQStatusList* pStatus) { return Parse(ppszCursor, pStatus, 0); }
  void GetDisplayText(CGNString& text) const;

private:
  friend class CZQFieldValueOrArith;
  friend class CZQRelOp;
  bool Parse(const char** ppszCursor, CZQStatusList* pStatus, int nDepth);
  void AppendDisplayText(CGNString& text) const;
  void SetAndOr(int nOperation, const CZQQualifier& a, const CZQQualifier& b);
  void ReleaseParts();

  int m_nOperation = ZQCOND_NONE;
  CZQQualifier* m_pLeft = nullptr;
  CZQQualifier* m_pRight = nullptr;
  CZQQualifier* m_pNot = nullptr;
  CZQRelOp* m_pRelOp = nullptr;
  ZQQualifierStruct* m_pExport = nullptr;
  ZQInternalId m_fieldId = 0;
  ZQQualifierStruct* m_pExportLeft = nullptr;
  ZQQualifierStruct* m_pExportRight = nullptr;
  ZQQualifierStruct* m_pExportNot = nullptr;
  ZQRelOpStruct* m_pExportRelOp = nullptr;
};
