// The report bridge's text work, without the engine: the SQL of a report
// restricted to the chosen entries or to a search, the table connection
// text pointed at the system's data source, and the data source's
// attribute list. Keywords are found as whole words outside double-quoted
// names, without regard to case.
#pragma once

#include <string>
#include <vector>

// Where the clauses start; npos for a clause the text lacks. The tail is
// the first of ORDER BY, GROUP BY and HAVING after WHERE (after FROM
// without WHERE): it and what follows it stay when the text is rewritten.
struct SqlClauses {
  size_t from = std::string::npos;
  size_t where = std::string::npos;
  size_t tail = std::string::npos;
};

size_t FindSqlKeyword(const std::string& sql, const char* keyword, size_t start);
SqlClauses FindSqlClauses(const std::string& sql);

enum class SqlRewrite { kDone, kEmpty, kInvalid };

// The first table's alias (the table itself when none follows it), ending
// characters left out; false for a text without FROM, a table word over
// 509 characters or an alias over 254.
bool GetSqlTableAlias(const std::string& sql, const SqlClauses& clauses, std::string& alias);

// The entries' conditions on the request id field, ORed, at most 94 and
// within 4,750 characters; nFitted tells how many fitted. The report's own
// conditions stay, ANDed with the entries'.
SqlRewrite RestrictSqlToEntries(const std::string& sql, const std::string& form, const std::string& idField,
                                const std::vector<std::string>& entryIds, std::string& out, size_t& nFitted);
// The search qualification in its encoded text ("0" or empty: none) as a
// condition on the driver's qualification column, ANDed with the report's
// own conditions.
SqlRewrite RestrictSqlToQualification(const std::string& sql, const std::string& form, const std::string& encoded,
                                      std::string& out);

// In a connection text of "key=value" items separated by ";;": the value of
// the key (given with its "="), when present, becomes the new one.
void ReplaceConnectValue(std::string& connect, const char* key, const std::string& value);

// What the bridge tells the data source and the tables; a port or program
// number below 0 is unknown.
struct CrystalSourceValues {
  std::string dataSource, server, user, password, authentication, locale;
  bool diaryDescend = false;
  std::string nameReplace;  // the preference text
  long useUnderscores = 0;  // the preference's number
  long profileUnderscores = 0;  // the application profile's number
  long port = -1, rpcProgram = -1;
  std::string serverType;
};

// "key=value" texts each ended by NUL, the list by a further NUL.
std::string BuildDataSourceAttributes(const CrystalSourceValues& values);
// The table's connection text pointed at the data source.
void RewriteTableConnect(std::string& connect, const CrystalSourceValues& values);
