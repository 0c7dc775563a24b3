// The report bridge's SQL and connection texts (see crystalsql.h).
#include "crystalsql.h"

#include <cctype>
#include <cstdlib>

namespace {

const char kBlanks[] = " \t\r\n";
const size_t kMaxTableWord = 509;
const size_t kMaxAlias = 254;
const size_t kMaxEntryConditions = 94;
const size_t kMaxEntrySql = 4750;

bool IsWordChar(char c)
{
  const unsigned char u = static_cast<unsigned char>(c);
  return isalnum(u) || ispunct(u);
}

std::string Doubled(const std::string& text, char quote)
{
  std::string out;
  for (char c : text) {
    out += c;
    if (c == quote)
      out += c;
  }
  return out;
}

std::string Trimmed(const std::string& text)
{
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos)
    return std::string();
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

size_t WhereEnd(const std::string& sql, const SqlClauses& c) { return c.tail != std::string::npos ? c.tail : sql.size(); }

// The conditions of the report's own WHERE clause, blanks around them left
// out.
std::string OwnConditions(const std::string& sql, const SqlClauses& c)
{
  if (c.where == std::string::npos)
    return std::string();
  return Trimmed(sql.substr(c.where + 5, WhereEnd(sql, c) - (c.where + 5)));
}

std::string TailOf(const std::string& sql, const SqlClauses& c)
{
  return c.tail != std::string::npos ? sql.substr(c.tail) : std::string();
}

// Everything before FROM and the new FROM clause.
std::string NewFrom(const std::string& sql, const SqlClauses& c, const std::string& form, const std::string& alias)
{
  return sql.substr(0, c.from) + "FROM \n\t\"" + Doubled(form, '"') + "\" " + alias + " \n";
}

// The parts a rewrite keeps: the clauses, the alias, the report's own
// conditions and the tail.
struct SqlParts {
  SqlClauses clauses;
  std::string alias, own, tail;
};

SqlRewrite SplitSql(const std::string& sql, SqlParts& parts)
{
  if (sql.empty())
    return SqlRewrite::kEmpty;
  parts.clauses = FindSqlClauses(sql);
  if (!GetSqlTableAlias(sql, parts.clauses, parts.alias))
    return SqlRewrite::kInvalid;
  parts.own = OwnConditions(sql, parts.clauses);
  parts.tail = TailOf(sql, parts.clauses);
  return SqlRewrite::kDone;
}

}  // namespace

size_t FindSqlKeyword(const std::string& sql, const char* keyword, size_t start)
{
  const std::string word(keyword);
  const size_t n = word.size();
  bool bQuoted = false;
  for (size_t i = start; i + n <= sql.size(); ++i) {
    if (sql[i] == '"' && !(i > 0 && sql[i - 1] == '\\')) {
      bQuoted = !bQuoted;
      continue;
    }
    if (bQuoted)
      continue;
    size_t k = 0;
    while (k < n && toupper(static_cast<unsigned char>(sql[i + k])) == word[k])
      ++k;
    if (k == n && (i == 0 || !IsWordChar(sql[i - 1])) && (i + n == sql.size() || !IsWordChar(sql[i + n])))
      return i;
  }
  return std::string::npos;
}

SqlClauses FindSqlClauses(const std::string& sql)
{
  SqlClauses c;
  c.from = FindSqlKeyword(sql, "FROM", 0);
  if (c.from == std::string::npos)
    return c;
  c.where = FindSqlKeyword(sql, "WHERE", c.from + 5);
  const size_t tailStart = c.where != std::string::npos ? c.where : c.from + 5;
  for (const char* keyword : {"ORDER BY", "GROUP BY", "HAVING"}) {
    const size_t at = FindSqlKeyword(sql, keyword, tailStart);
    if (at < c.tail)
      c.tail = at;
  }
  return c;
}

bool GetSqlTableAlias(const std::string& sql, const SqlClauses& c, std::string& alias)
{
  alias.clear();
  if (c.from == std::string::npos)
    return false;
  const size_t end = c.where != std::string::npos ? c.where : WhereEnd(sql, c);
  const std::string clause = sql.substr(c.from + 4, end > c.from + 4 ? end - (c.from + 4) : 0);
  size_t i = clause.find_first_not_of(kBlanks);
  if (i == std::string::npos)
    return false;
  size_t j;
  if (clause[i] == '"') {
    j = clause.find('"', i + 1);
    j = j == std::string::npos ? clause.size() : j + 1;
  } else {
    j = clause.find_first_of(" \t\r\n,", i);
    if (j == std::string::npos)
      j = clause.size();
  }
  const std::string table = clause.substr(i, j - i);
  if (table.empty() || table.size() > kMaxTableWord)
    return false;
  const size_t next = clause.find_first_not_of(kBlanks, j);
  if (next == std::string::npos || clause[next] == ',') {
    alias = table;
    return true;
  }
  const size_t aliasEnd = clause.find_first_of(" \t\r\n,", next);
  alias = clause.substr(next, aliasEnd == std::string::npos ? std::string::npos : aliasEnd - next);
  return alias.size() <= kMaxAlias;
}

SqlRewrite RestrictSqlToEntries(const std::string& sql, const std::string& form, const std::string& idField,
                                const std::vector<std::string>& entryIds, std::string& out, size_t& nFitted)
{
  nFitted = 0;
  SqlParts p;
  const SqlRewrite split = SplitSql(sql, p);
  if (split != SqlRewrite::kDone)
    return split;
  const std::string& alias = p.alias;
  const std::string& own = p.own;
  const std::string& tail = p.tail;
  out = NewFrom(sql, p.clauses, form, alias) + "WHERE \n";
  std::string closing;
  if (!own.empty()) {
    out += "(" + own + ")\nAND (";
    closing = ")";
  }
  for (const std::string& id : entryIds) {
    const std::string condition = std::string(nFitted ? "\nOR " : "") + "\t" + alias + ".\"" + Doubled(idField, '"') +
                                  "\"='" + Doubled(id, '\'') + "' ";
    if (nFitted >= kMaxEntryConditions || out.size() + closing.size() + tail.size() + condition.size() > kMaxEntrySql)
      break;
    out += condition;
    ++nFitted;
  }
  out += closing + "\n" + tail;
  return SqlRewrite::kDone;
}

SqlRewrite RestrictSqlToQualification(const std::string& sql, const std::string& form, const std::string& encoded,
                                      std::string& out)
{
  SqlParts p;
  const SqlRewrite split = SplitSql(sql, p);
  if (split != SqlRewrite::kDone)
    return split;
  const std::string& own = p.own;
  out = NewFrom(sql, p.clauses, form, p.alias);
  if (!encoded.empty() && encoded != "0") {
    out += "WHERE\n\t\t\"ZQ-SERIAL-QUAL-44923\" = '" + Doubled(encoded, '\'') + "\\' \n";
    if (!own.empty())
      out += "AND (" + own + ") \n";
  } else if (!own.empty()) {
    out += "WHERE \n\t(" + own + ") \n";
  }
  out += p.tail;
  return SqlRewrite::kDone;
}

void ReplaceConnectValue(std::string& connect, const char* key, const std::string& value)
{
  const std::string k(key);
  for (size_t at = connect.find(k); at != std::string::npos; at = connect.find(k, at + 1)) {
    if (at > 0 && connect[at - 1] != ';')
      continue;
    const size_t start = at + k.size();
    const size_t end = connect.find(";;", start);
    connect.replace(start, end == std::string::npos ? std::string::npos : end - start, value);
    return;
  }
}

std::string BuildDataSourceAttributes(const CrystalSourceValues& v)
{
  std::string list;
  auto add = [&](const char* key, const std::string& value) {
    list += key;
    list += value;
    list += '\0';
  };
  add("DSN=", v.dataSource);
  add("ZQServer=", v.server);
  add("ZQDiaryDescend=", v.diaryDescend ? "1" : "0");
  add("ZQNameReplace=", std::to_string(atol(v.nameReplace.c_str())));
  add("ZQUseUnderscores=", std::to_string(v.useUnderscores));
  if (v.port > 0)
    add("ZQServerPort=", std::to_string(v.port));
  if (v.rpcProgram > 0)
    add("ZQPrivateRpcSocket=", std::to_string(v.rpcProgram));
  add("ZQAuthentication=", v.authentication);
  add("ZQReportLocale=", v.locale);
  return list + '\0';
}

void RewriteTableConnect(std::string& connect, const CrystalSourceValues& v)
{
  ReplaceConnectValue(connect, "DSN=", v.dataSource);
  ReplaceConnectValue(connect, "ZQServer=", v.server);
  ReplaceConnectValue(connect, "UID=", v.user);
  ReplaceConnectValue(connect, "ZQAuthentication=", v.authentication);
  ReplaceConnectValue(connect, "ZQDiaryDescend=", v.diaryDescend ? "1" : "0");
  ReplaceConnectValue(connect, "ZQNameReplace=", v.nameReplace);
  if (v.port >= 0)
    ReplaceConnectValue(connect, "ZQServerPort=", std::to_string(v.port));
  if (v.rpcProgram >= 0)
    ReplaceConnectValue(connect, "ZQPrivateRpcSocket=", std::to_string(v.rpcProgram));
  ReplaceConnectValue(connect, "ZQUseUnderscores=", std::to_string(v.profileUnderscores));
  ReplaceConnectValue(connect, "PreQEServerType=", v.serverType);
  ReplaceConnectValue(connect, "PreQEServerName=", v.dataSource);
  ReplaceConnectValue(connect, "PreQEDatabaseName=", v.server);
  ReplaceConnectValue(connect, "UserId=", v.user);
  ReplaceConnectValue(connect, "User ID=", v.user);
  ReplaceConnectValue(connect, "Password=", v.password);
}
