// Keyword references and values: "$USER$" by name or "$-1$" by number in
// texts, and keyword values (data type 1) in qualifications and
// assignments. The names and numbers come from zqsfc's one keyword table;
// this file recognises references, rewrites them between the two forms,
// expands them to the current texts and turns keyword values into plain
// values. The keywords that depend on the open form are the form's to
// answer (CCSSchema::GetKeywordValue); the client computes the others here.
#pragma once

#include <cstdint>

#include "genstr.h"

class CCSSchema;
class CZQNameList;
class CZQValueStruct;

enum ZQKeyword : int {
  kKeywordNull = -1,
  kKeywordDefault = 0,
  kKeywordUser = 1,
  kKeywordTimestamp = 2,
  kKeywordTime = 3,
  kKeywordDate = 4,
  kKeywordSchema = 5,
  kKeywordServer = 6,
  kKeywordWeekday = 7,
  kKeywordGroups = 8,
  kKeywordOperation = 9,
  kKeywordHardware = 10,
  kKeywordOS = 11,
  kKeywordDatabase = 12,
  kKeywordLastId = 13,
  kKeywordLastCount = 14,
  kKeywordVersion = 15,
  kKeywordVui = 16,
  kKeywordGuideText = 17,
  kKeywordFieldHelp = 18,
  kKeywordGuide = 19,
  kKeywordApplication = 20,
  kKeywordLocale = 21,
  kKeywordClientType = 22,
  kKeywordSchemaAlias = 23,
  kKeywordRowSelected = 24,
  kKeywordRowChanged = 25,
  kKeywordBrowser = 26,
  kKeywordVuiType = 27,
  kKeywordTcpPort = 28,
  kKeywordHomeUrl = 29,
  kKeywordRoles = 30,
  kKeywordEventType = 31,
  kKeywordEventSrcWinId = 32,
  kKeywordCurrentWinId = 33,
  kKeywordLastOpenedWinId = 34,
  kKeywordInBulkTransaction = 35,
  kKeywordFieldId = 36,
  kKeywordFieldName = 37,
  kKeywordFieldLabel = 38,
  kKeywordServerTimestamp = 39,
  kKeywordGroupIds = 40,
  kKeywordNo = 41,
};

// Name form "$USER$" (exact, case-sensitive) or number form "$-1$"; with
// bDollars the text must begin and end with "$".
bool IsKeywordReference(const char* pszText, bool bDollars);
bool ParseKeywordReference(const char* pszText, int& nKeyword, bool bDollars);
bool ParseKeywordName(const char* pszText, int& nKeyword, bool bDollars);
// "-<digits>" below 42, "--1" (NULL) or "--2" (-2, no keyword), with or
// without the dollars around it.
bool ParseKeywordNumber(const char* pszText, int& nKeyword);
// The nLength bytes at nStart of the text, read as a name, then as a
// number; lengths outside 1 to 254 are refused.
bool FindKeywordInText(const char* pszText, int nStart, int nLength, int& nKeyword);

// The name of a keyword; the text stays as it was for an unknown number.
void GetKeywordName(CGNString& text, int nKeyword);
// "$NAME$", or an empty text for an unknown number.
void GetKeywordReferenceText(CGNString& text, int nKeyword);
// The current text of a keyword. With bEvaluate off the time- and
// session-dependent keywords keep their reference text for later.
void GetKeywordText(int nKeyword, CGNString& text, CCSSchema* pForm, bool bEvaluate,
                    const char* pszDefault);
// The keyword's current number, where it has one: seconds for TIMESTAMP
// and TIME, local midnight for DATE, 0-6 (Sunday first) for WEEKDAY.
bool GetKeywordNumber(int nKeyword, long& n, CCSSchema* pForm);
// Keyword codes of values are the numbers -1 to 41.
bool MapKeywordCode(int& nKeyword, int32_t code);

// Expands the first reference of the text and, recursively, those after
// it. A text that is one whole reference becomes the keyword number
// ("%d", single 1), or empty for NULL (single 0); single is left alone
// when the text holds no reference. The characters 1 and 2 end a
// reference: they separate the items of a field-id text list.
void ExpandKeywordReferences(CGNString& text, int& nSingle, CCSSchema* pForm, const char* pszDefault,
                             bool bEvaluate);
// Every reference replaced by its keyword's text.
void ExpandKeywordText(CGNString& text, CCSSchema* pForm, const char* pszDefault, bool bEvaluate);
// "$USER$" to "$-1$" (bToNumbers) and back; other texts between dollars
// stay.
void ConvertKeywordReferences(CGNString& text, bool bToNumbers);
// A keyword value becomes the keyword's value: a number (a date-time for
// the time keywords) when bNumeric allows one, else its text, NULL for an
// empty text of the keywords that have no value then.
void ResolveKeywordValue(CZQValueStruct& value, CCSSchema* pForm, bool bNumeric, const char* pszDefault);

// The list becomes the 43 names in table order, or TIMESTAMP, TIME and
// DATE; what it held before is dropped.
void FillKeywordNameList(CZQNameList& names);
void FillTimeKeywordNameList(CZQNameList& names);
