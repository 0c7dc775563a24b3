// The report bridge's texts without the engine: the clauses of a report's
// SQL, its restriction to entries and to a search, the table connection
// text and the data source's attribute list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crystalsql.h"

namespace crystalsqltest {

std::string Id(int n)
{
  char id[16];
  snprintf(id, sizeof id, "%015d", n);
  return id;
}

std::string Entries(const std::string& sql, std::vector<std::string> ids, size_t* pFitted = nullptr,
                    const char* pszForm = "Form")
{
  std::string out = "<unchanged>";
  size_t nFitted = 999;
  const SqlRewrite result = RestrictSqlToEntries(sql, pszForm, "Request ID", ids, out, nFitted);
  if (pFitted)
    *pFitted = nFitted;
  return result == SqlRewrite::kDone ? out : result == SqlRewrite::kEmpty ? "<empty>" : "<invalid>";
}

std::string Qualified(const std::string& sql, const char* pszEncoded)
{
  std::string out = "<unchanged>";
  const SqlRewrite result = RestrictSqlToQualification(sql, "Form", pszEncoded, out);
  return result == SqlRewrite::kDone ? out : result == SqlRewrite::kEmpty ? "<empty>" : "<invalid>";
}

TEST(CrystalSqlTest, KeywordsAreWholeWordsOutsideQuotes)
{
  static const struct {
    const char* sql;
    size_t from, where, tail;
  } kCases[] = {
      {"select a from T a where x=1 order by a", 9, 18, 28},
      // FROM inside a quoted name, in a longer word, after an escaped quote.
      {"SELECT \"FROM x\", FROMAGE FROM T", 25, std::string::npos, std::string::npos},
      {"SELECT \"a\\\"FROM\" FROM T", 17, std::string::npos, std::string::npos},
      // The tail is the first of GROUP BY, HAVING and ORDER BY.
      {"SELECT * FROM T WHERE x=1 GROUP BY y HAVING c ORDER BY y", 9, 16, 26},
      {"SELECT * FROM T HAVING c ORDER BY y", 9, std::string::npos, 16},
      {"SELECT 1", std::string::npos, std::string::npos, std::string::npos},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.sql);
    const SqlClauses found = FindSqlClauses(c.sql);
    EXPECT_EQ(c.from, found.from);
    EXPECT_EQ(c.where, found.where);
    EXPECT_EQ(c.tail, found.tail);
  }
}

TEST(CrystalSqlTest, EntriesReplaceTheFromClause)
{
  EXPECT_EQ("SELECT a.\"Summary\" FROM \n\t\"Form\" a \nWHERE \n\ta.\"Request ID\"='000000000000001' \nOR "
            "\ta.\"Request ID\"='000000000000002' \nORDER BY a.\"Summary\"",
            Entries("SELECT a.\"Summary\" FROM \"Old\" a ORDER BY a.\"Summary\"", {Id(1), Id(2)}));
  // The report's own conditions stay, ANDed; the tail starts at GROUP BY.
  EXPECT_EQ("SELECT * FROM \n\t\"Form\" a \nWHERE \n(a.x = 1)\nAND (\ta.\"Request ID\"='000000000000001' )\n"
            "GROUP BY a.y ORDER BY a.y",
            Entries("SELECT * FROM T a, U b WHERE  a.x = 1 \n GROUP BY a.y ORDER BY a.y", {Id(1)}));
  // Without an alias the table is its own; quotes in names and ids are
  // doubled.
  EXPECT_EQ("SELECT * FROM \n\t\"Fo\"\"rm\" \"T\" \nWHERE \n\t\"T\".\"Request ID\"='ab''c' \n",
            Entries("SELECT * FROM \"T\"", {"ab'c"}, nullptr, "Fo\"rm"));
  EXPECT_EQ("<empty>", Entries("", {Id(1)}));
  EXPECT_EQ("<invalid>", Entries("SELECT 1", {Id(1)}));
  EXPECT_EQ("<invalid>", Entries("SELECT * FROM " + std::string(510, 't'), {Id(1)}));
  EXPECT_EQ("<invalid>", Entries("SELECT * FROM T " + std::string(255, 'a'), {Id(1)}));
  EXPECT_NE("<invalid>", Entries("SELECT * FROM " + std::string(509, 't') + " " + std::string(254, 'a'), {Id(1)}));
}

TEST(CrystalSqlTest, EntriesStopAt94OrTheLengthLimit)
{
  std::vector<std::string> ids;
  for (int i = 1; i <= 100; ++i)
    ids.push_back(Id(i));
  size_t nFitted = 0;
  const std::string sql = Entries("SELECT * FROM T a", ids, &nFitted);
  EXPECT_EQ(94u, nFitted);
  EXPECT_NE(std::string::npos, sql.find(Id(94)));
  EXPECT_EQ(std::string::npos, sql.find(Id(95)));
  // Long ids reach 4,750 characters first.
  std::vector<std::string> longIds(60, std::string(100, 'x'));
  const std::string longSql = Entries("SELECT * FROM T a", longIds, &nFitted);
  EXPECT_LT(nFitted, 60u);
  EXPECT_GT(nFitted, 30u);
  EXPECT_LE(longSql.size(), 4750u);
  EXPECT_GT(longSql.size() + 120, 4750u);
}

TEST(CrystalSqlTest, TheSearchGoesToTheQualificationColumn)
{
  EXPECT_EQ("SELECT a.x FROM \n\t\"Form\" a \nWHERE\n\t\t\"ZQ-SERIAL-QUAL-44923\" = '1\\7\\it''s\\' \nORDER BY a.x",
            Qualified("SELECT a.x FROM T a ORDER BY a.x", "1\\7\\it's"));
  EXPECT_EQ("SELECT a.x FROM \n\t\"Form\" a \nWHERE\n\t\t\"ZQ-SERIAL-QUAL-44923\" = '1\\7\\' \nAND (a.y=2) \n"
            "ORDER BY a.x",
            Qualified("SELECT a.x FROM T a WHERE a.y=2 ORDER BY a.x", "1\\7"));
  // No search: every entry of the form, or the report's own conditions.
  EXPECT_EQ("SELECT * FROM \n\t\"Form\" T \n", Qualified("SELECT * FROM T", "0"));
  EXPECT_EQ("SELECT * FROM \n\t\"Form\" T \n", Qualified("SELECT * FROM T", ""));
  EXPECT_EQ("SELECT * FROM \n\t\"Form\" a \nWHERE \n\t(a.y=2) \n", Qualified("SELECT * FROM T a WHERE a.y=2", "0"));
  EXPECT_EQ("<empty>", Qualified("", "0"));
  EXPECT_EQ("<invalid>", Qualified("SELECT 1", "0"));
}

CrystalSourceValues Values()
{
  CrystalSourceValues v;
  v.dataSource = "ZQ System ODBC Data Source";
  v.server = "srv";
  v.user = "Demo";
  v.password = "pw";
  v.authentication = "dom";
  v.locale = "ll_CC";
  v.nameReplace = "2";
  v.useUnderscores = 1;
  v.profileUnderscores = 0;
  v.serverType = "ODBC - ZQ System ODBC Data Source";
  return v;
}

TEST(CrystalSqlTest, TheAttributeListInOrder)
{
  CrystalSourceValues v = Values();
  v.diaryDescend = true;
  v.port = 0;
  v.rpcProgram = -1;
  EXPECT_EQ(std::string("DSN=ZQ System ODBC Data Source\0ZQServer=srv\0ZQDiaryDescend=1\0ZQNameReplace=2\0"
                        "ZQUseUnderscores=1\0ZQAuthentication=dom\0ZQReportLocale=ll_CC\0\0",
                        139),
            BuildDataSourceAttributes(v));
  v.port = 2020;
  v.rpcProgram = 390621;
  v.nameReplace = "x";
  const std::string list = BuildDataSourceAttributes(v);
  EXPECT_NE(std::string::npos, list.find(std::string("ZQNameReplace=0\0ZQUseUnderscores=1\0ZQServerPort=2020\0"
                                                     "ZQPrivateRpcSocket=390621\0ZQAuthentication=dom\0",
                                                     100)));
}

TEST(CrystalSqlTest, TheTableConnectionTakesTheValuesItHasKeysFor)
{
  CrystalSourceValues v = Values();
  v.port = 0;
  std::string connect = "DSN=Old;;UID=bob;;Mine=keep;;ZQServerPort=99;;Password=old;;PreQEServerType=x";
  RewriteTableConnect(connect, v);
  EXPECT_EQ("DSN=ZQ System ODBC Data Source;;UID=Demo;;Mine=keep;;ZQServerPort=0;;Password=pw;;"
            "PreQEServerType=ODBC - ZQ System ODBC Data Source",
            connect);
  // Unknown port and program: left as they are; a key inside another is
  // not one.
  v.port = v.rpcProgram = -1;
  connect = "ZQServerPort=99;;XUID=1;;ZQNameReplace=0";
  RewriteTableConnect(connect, v);
  EXPECT_EQ("ZQServerPort=99;;XUID=1;;ZQNameReplace=2", connect);
}

}  // namespace crystalsqltest
