// Every allocation of a prepare failed in turn: each ends in 9001 with the
// tree and its tables released once, or in success. Native builds only,
// where the client API's heap can be told to fail.
#ifndef _WIN32

#include <string>

#include <gtest/gtest.h>

#include "odbcmsg.h"
#include "sqlfixture.h"

long ZQHeapLiveBlocks();
void ZQHeapFailAfter(long n);

TEST_F(SqlTest, EveryFailedAllocationGivesMemoryError) {
  static const char *const kStatements[] = {
      "SELECT * FROM t WHERE a = 'x' AND b > 2 AND status IN ('New', 'Closed') AND cost > 1.5",
      "SELECT DISTINCT a AS first, b + 1, MAX(cost) FROM t, u WHERE b = ? GROUP BY a, b ORDER BY 1 DESC",
      "SELECT * FROM t JOIN u ON b = u.x WHERE -1.5 < cost ORDER BY a",
      "INSERT INTO t VALUES ('x', 2)",
  };
  for (const char *sql : kStatements) {
    SCOPED_TRACE(sql);
    const long before = ZQHeapLiveBlocks();
    unsigned short rc = kOdbcMemory;
    long n = 0;
    for (; rc == kOdbcMemory && n < 5000; ++n) {
      ZQHeapFailAfter(n);
      rc = Prepare(sql);
      ZQHeapFailAfter(-1);
      if (rc == kOdbcMemory) {
        EXPECT_FALSE(tree_);
        EXPECT_EQ(source_.openTables(), 0);
        EXPECT_EQ(ZQHeapLiveBlocks(), before) << "after failing allocation " << n;
      }
    }
    // INSERT is refused by the checks after all allocations succeed.
    EXPECT_NE(rc, kOdbcMemory);
    EXPECT_GT(n, 3);
    FreeTree(&tree_);
    EXPECT_EQ(ZQHeapLiveBlocks(), before);
  }
}

#endif
