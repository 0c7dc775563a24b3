// The report document: its binding to the session's document list and its
// window adapter.
#include <gtest/gtest.h>

#include "reportdoc.h"

namespace {

TEST(CMDIQueryReportDoc, StartsWithoutASession) {
  CMDIQueryReportDoc doc;
  EXPECT_EQ(nullptr, doc.GetSession());
  EXPECT_EQ(nullptr, doc.GetAdapter());
  EXPECT_EQ(-1, doc.GetReportCount());
  EXPECT_FALSE(doc.HasSelection());
}

}  // namespace
