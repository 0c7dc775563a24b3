// Outer joins end to end through the driver: a row that a LEFT or RIGHT
// join extends with NULLs reads NULL in every column of the padded table,
// whatever the column's type and however the application reads it (bound,
// with SQLGetData whole, or in pieces), and a grouped character column
// finds its group in HAVING.
#include "odbcdriver.h"

#include <string.h>

namespace odbcouterjoindtest {

std::string Forms() {
  return "form Customers\n"
         "field 1 char Entry ID\n"
         "field 8 char Name\nmaxlength 40\n"
         "field 536870913 integer CustId\n"
         "field 536870914 char City\nmaxlength 20\n"
         "field 536870915 bytes Badge\n"
         "entry\n8 Alice\n536870913 1\n536870914 Paris\n536870915 1:416C696365\n"
         "entry\n8 Bob\n536870913 2\n536870914 Lyon\n"
         "entry\n8 Carol\n536870913 3\n536870914 Paris\n"
         "form Orders\n"
         "field 1 char Entry ID\n"
         "field 536870913 integer OrderNo\n"
         "field 536870914 integer CustId\n"
         "field 536870915 char Memo\n"
         "field 536870916 char Code\nmaxlength 10\n"
         "field 536870917 selection Status\nnames New|Closed\n"
         "field 536870919 currency Cost\nfunctional USD 2\n"
         "field 536870920 diary Notes\n"
         "field 536870921 bytes Data\n"
         "entry\n536870913 10\n536870914 1\n536870915 first order memo\n536870916 A10\n536870917 1\n"
         "536870919 12.50 EUR 1000000 13.75 USD\n536870920 \\x031000000\\x04bob\\x03noted\n"
         "536870921 1:41424344454647\n"
         "entry\n536870913 11\n536870914 9\n536870915 orphan memo\n536870916 B11\n536870917 0\n"
         "536870919 4.00 GBP 1000000 5.00 USD\n536870920 \\x031000000\\x04eve\\x03late\n"
         "536870921 1:5A5A\n"
         "form Items\n"
         "field 1 char Entry ID\n"
         "field 536870913 integer OrderNo\n"
         "field 536870914 char Label\nmaxlength 20\n"
         "field 536870915 diary Log\n"
         "field 536870916 bytes Tag\n"
         "entry\n536870913 10\n536870914 bolt\n536870915 \\x031000000\\x04ann\\x03packed\n"
         "536870916 1:626F6C7473\n";
}

// Whether the cells of a row (joined by "|") are those expected, where
// "*" stands for any value but NULL (a diary's text carries the times and
// authors of its entries).
bool CellsMatch(const std::string &expected, const std::string &row) {
  size_t e = 0, r = 0;
  for (;;) {
    size_t eEnd = expected.find('|', e), rEnd = row.find('|', r);
    std::string want = expected.substr(e, eEnd - e), got = row.substr(r, rEnd - r);
    if (want == "*" ? got == "NULL" : want != got) return false;
    if (eEnd == std::string::npos || rEnd == std::string::npos) return eEnd == rEnd;
    e = eEnd + 1;
    r = rEnd + 1;
  }
}

// How the application reads each cell.
enum class Read { kWhole, kPieces, kBound };

class OdbcOuterJoinTest : public OdbcTest {
 protected:
  void SetUp() override {
    OdbcTest::SetUp();
    ConnectToForms(Forms());
    ASSERT_EQ(AllocHandle(SQL_HANDLE_STMT, dbc_, &stmt_), SQL_SUCCESS);
  }
  std::string Why() { return GetDiagRec(SQL_HANDLE_STMT, stmt_).text; }

  // One cell with SQLGetData: all at once, or a text or binary column four
  // bytes at a time (the pieces the table layer hands out). The binary
  // values hold no zero byte, so they read as text either way.
  std::string Cell(SQLUSMALLINT c, SQLSMALLINT cType, Read how) {
    char name[64];
    SQLSMALLINT nameLength = 0, type = 0, scale = 0, nullable = 0;
    SQLULEN precision = 0;
    EXPECT_EQ(ZQ_CALL(SQLDescribeCol)(stmt_, c, (SQLCHAR *)name, sizeof name, &nameLength, &type, &precision, &scale,
                                      &nullable),
              SQL_SUCCESS);
    bool pieces = how == Read::kPieces && (type == SQL_CHAR || type == SQL_VARCHAR || type == SQL_LONGVARCHAR ||
                                           type == SQL_LONGVARBINARY);
    std::string text;
    for (int piece = 0; piece < 1000; piece++) {
      char buffer[1024] = {};
      SQLLEN capacity = pieces ? 4 : SQLLEN(sizeof buffer), length = 0;
      SQLRETURN rc = ZQ_CALL(SQLGetData)(stmt_, c, cType, buffer, capacity, &length);
      if (rc == SQL_NO_DATA_FOUND && !text.empty()) return text;
      EXPECT_TRUE(rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO) << Why();
      if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO) return "<error>";
      if (length == SQL_NULL_DATA) return text.empty() ? "NULL" : text + "<NULL piece>";
      text.append(buffer, strnlen(buffer, size_t(capacity)));
      if (rc == SQL_SUCCESS) return text;
    }
    ADD_FAILURE() << "column " << c << " never ends";
    return text;
  }

  // The result as rows of cells joined by "|".
  std::vector<std::string> Rows(const std::string &sql, const std::vector<SQLSMALLINT> &cTypes, Read how) {
    EXPECT_EQ(ZQ_CALL(SQLExecDirect)(stmt_, (SQLCHAR *)sql.c_str(), SQL_NTS), SQL_SUCCESS) << Why();
    std::vector<std::vector<char>> buffers(cTypes.size(), std::vector<char>(1024));
    std::vector<SQLLEN> lengths(cTypes.size());
    if (how == Read::kBound) {
      for (SQLUSMALLINT c = 1; c <= cTypes.size(); ++c) {
        EXPECT_EQ(ZQ_CALL(SQLBindCol)(stmt_, c, cTypes[c - 1], buffers[c - 1].data(), 1024, &lengths[c - 1]),
                  SQL_SUCCESS);
      }
    }
    std::vector<std::string> rows;
    SQLRETURN rc;
    while ((rc = ZQ_CALL(SQLFetch)(stmt_)) == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO) {
      std::string row;
      for (SQLUSMALLINT c = 1; c <= cTypes.size(); ++c) {
        std::string cell;
        if (how != Read::kBound) {
          cell = Cell(c, cTypes[c - 1], how);
        } else if (lengths[c - 1] == SQL_NULL_DATA) {
          cell = "NULL";
        } else {
          cell = buffers[c - 1].data();
        }
        row += (c > 1 ? "|" : "") + cell;
      }
      rows.push_back(row);
    }
    EXPECT_EQ(rc, SQL_NO_DATA_FOUND) << Why();
    EXPECT_EQ(ZQ_CALL(SQLFreeStmt)(stmt_, SQL_UNBIND), SQL_SUCCESS);
    EXPECT_EQ(ZQ_CALL(SQLFreeStmt)(stmt_, SQL_CLOSE), SQL_SUCCESS);
    return rows;
  }

  SQLHSTMT stmt_ = nullptr;
};

// Every column of the padded side is NULL on the padded rows (and the
// WHERE clause sees it so); the matched rows keep their values. The join
// leaves the padded form standing on some entry, whose values must not
// show through.
TEST_F(OdbcOuterJoinTest, PaddedRowsReadNullInEveryColumn) {
  const SQLSMALLINT C = SQL_C_CHAR, B = SQL_C_BINARY;
  const std::string orderColumns =
      "o.Memo, o.Code, o.Status, o.\"Cost.Value\", o.\"Cost.Type\", o.\"Cost.USD\", o.Notes, o.Data";
  // The value part has the field's precision (none: 0), the functional
  // part its currency's; bytes read as characters show as hexadecimal.
  const std::string order10 = "first order memo|A10|Closed|12|EUR|13.75|*|41424344454647";
  const std::string nulls = "NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL";
  static const struct {
    std::string sql;
    std::vector<SQLSMALLINT> cTypes;
    std::vector<std::string> rows;
  } kCases[] = {
      {"SELECT c.CustId, " + orderColumns + " FROM Customers c LEFT JOIN Orders o ON c.CustId = o.CustId",
       {C, C, C, C, C, C, C, C, C},
       {"1|" + order10, "2|" + nulls, "3|" + nulls}},
      {"SELECT c.CustId, o.Memo FROM Customers c LEFT JOIN Orders o ON c.CustId = o.CustId WHERE o.Memo IS NULL",
       {C, C},
       {"2|NULL", "3|NULL"}},
      {"SELECT o.OrderNo, c.Name, c.City, c.Badge FROM Customers c RIGHT JOIN Orders o ON c.CustId = o.CustId",
       {C, C, C, B},
       {"10|Alice|Paris|Alice", "11|NULL|NULL|NULL"}},
      {"SELECT c.Name, o.Memo, o.Notes, o.Data, i.Label, i.Log, i.Tag FROM Customers c LEFT JOIN "
       "(Orders o LEFT JOIN Items i ON o.OrderNo = i.OrderNo) ON c.CustId = o.CustId",
       {C, C, C, B, C, C, B},
       {"Alice|first order memo|*|ABCDEFG|bolt|*|bolts", "Bob|NULL|NULL|NULL|NULL|NULL|NULL",
        "Carol|NULL|NULL|NULL|NULL|NULL|NULL"}},
  };
  for (Read how : {Read::kWhole, Read::kPieces, Read::kBound}) {
    for (const auto &c : kCases) {
      SCOPED_TRACE(c.sql + " read " + std::to_string(int(how)));
      std::vector<std::string> rows = Rows(c.sql, c.cTypes, how);
      ASSERT_EQ(rows.size(), c.rows.size());
      for (size_t r = 0; r < rows.size(); ++r) EXPECT_TRUE(CellsMatch(c.rows[r], rows[r])) << rows[r];
    }
  }
}

// HAVING on a grouped character column compares as WHERE does, so the
// blank-padded group value equals its literal.
TEST_F(OdbcOuterJoinTest, HavingFindsItsCharacterGroup) {
  std::vector<std::string> rows =
      Rows("SELECT City, COUNT(*) FROM Customers GROUP BY City HAVING City = 'Paris'", {SQL_C_CHAR, SQL_C_CHAR},
           Read::kWhole);
  ASSERT_EQ(rows.size(), 1u);
  // The group value keeps the column's blank padding.
  EXPECT_EQ(rows[0], std::string("Paris") + std::string(15, ' ') + "|2");
}

}  // namespace odbcouterjoindtest
