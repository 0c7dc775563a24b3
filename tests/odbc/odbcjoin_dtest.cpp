// Joins through the driver that a user has to be able to stop or that the
// driver refuses: SQLCancel and SQLFreeStmt on another thread stop a join
// of a thousand million rows that finds none, and a FULL join is refused
// with a message that says so.
#include "odbcdriver.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace odbcjoindtest {

// Nums: the numbers 0 .. 999.
std::string Forms() {
  std::string forms =
      "form Nums\n"
      "field 1 char Entry ID\n"
      "field 536870913 integer Num\n";
  for (int i = 0; i < 1000; i++) forms += "entry\n536870913 " + std::to_string(i) + "\n";
  return forms;
}

const char kNoRow[] = "SELECT a.Num FROM Nums a, Nums b, Nums c WHERE a.Num + b.Num + c.Num < 0";

class OdbcJoinTest : public OdbcTest {
 protected:
  void SetUp() override {
    OdbcTest::SetUp();
    ConnectToForms(Forms());
    ASSERT_EQ(AllocHandle(SQL_HANDLE_STMT, dbc_, &stmt_), SQL_SUCCESS);
  }
  SQLRETURN ExecDirect(const std::string &sql) {
    return ZQ_CALL(SQLExecDirect)(stmt_, (SQLCHAR *)sql.c_str(), SQL_NTS);
  }

  SQLHSTMT stmt_ = nullptr;
};

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// SQLCancel while no call runs closes the cursor; while the execution runs
// on another thread it stops it there with S1008. It is repeated until the
// execution has returned, so it reaches it whenever it starts.
TEST_F(OdbcJoinTest, CancelStopsALongJoinOnAnotherThread) {
  std::atomic<bool> done{false};
  SQLRETURN rc = SQL_SUCCESS;
  auto start = std::chrono::steady_clock::now();
  std::thread executing([&] {
    rc = ExecDirect(kNoRow);
    done = true;
  });
  while (!done) {
    EXPECT_EQ(ZQ_CALL(SQLCancel)(stmt_), SQL_SUCCESS);
    Sleep(20);
  }
  executing.join();
  EXPECT_LT(Seconds(start), 20.0);
  EXPECT_EQ(rc, SQL_ERROR);
  Diagnostic d = GetDiagRec(SQL_HANDLE_STMT, stmt_);
  EXPECT_EQ(d.state, "S1008");
  EXPECT_EQ(d.text, kDriverPrefix + "Operation canceled");
  // The statement runs the next statement as usual.
  ASSERT_EQ(ExecDirect("SELECT a.Num, b.Num FROM Nums a, Nums b WHERE a.Num = 7 AND b.Num = a.Num + 1"), SQL_SUCCESS);
  ASSERT_EQ(ZQ_CALL(SQLFetch)(stmt_), SQL_SUCCESS);
  SQLINTEGER a = 0, b = 0;
  EXPECT_EQ(ZQ_CALL(SQLGetData)(stmt_, 1, SQL_C_LONG, &a, 0, nullptr), SQL_SUCCESS);
  EXPECT_EQ(ZQ_CALL(SQLGetData)(stmt_, 2, SQL_C_LONG, &b, 0, nullptr), SQL_SUCCESS);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 8);
  EXPECT_EQ(ZQ_CALL(SQLFetch)(stmt_), SQL_NO_DATA_FOUND);
}

// SQLFreeStmt with SQL_DROP stops the running execution and waits for it
// before the statement goes.
TEST_F(OdbcJoinTest, DropStopsALongJoinOnAnotherThread) {
  std::atomic<bool> started{false};
  SQLRETURN rc = SQL_SUCCESS;
  std::thread executing([&] {
    started = true;
    rc = ExecDirect(kNoRow);
  });
  while (!started) Sleep(1);
  Sleep(200);  // well into the join's thousand million pairs
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ZQ_CALL(SQLFreeStmt)(stmt_, SQL_DROP), SQL_SUCCESS);
  executing.join();
  EXPECT_LT(Seconds(start), 10.0);
  EXPECT_EQ(rc, SQL_ERROR);
}

TEST_F(OdbcJoinTest, FullJoinsAreRefusedAsNotSupported) {
  for (const char *sql : {"SELECT a.Num FROM Nums a FULL OUTER JOIN Nums b ON a.Num = b.Num",
                          "SELECT a.Num FROM Nums a NATURAL FULL JOIN Nums b"}) {
    SCOPED_TRACE(sql);
    EXPECT_EQ(ZQ_CALL(SQLPrepare)(stmt_, (SQLCHAR *)sql, SQL_NTS), SQL_ERROR);
    Diagnostic d = GetDiagRec(SQL_HANDLE_STMT, stmt_);
    EXPECT_EQ(d.state, "S1C00");
    EXPECT_EQ(d.text, kDriverPrefix + "FULL OUTER JOIN is not supported");
  }
}

}  // namespace odbcjoindtest
