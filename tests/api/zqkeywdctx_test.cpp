// Keyword values taken from the context of a qualification parse: the form,
// server and view names.
#include <string.h>

#include <string>

#include <gtest/gtest.h>

#include "zqapi.h"
#include "../../api/support/zqkeywd.h"

namespace zqkeywdctxtest {

TEST(KeywordContext, FormServerAndViewNames) {
  QualParseContext context = {};
  strcpy(context.formName, "HD:Incident");
  strcpy(context.serverName, "srv01");
  strcpy(context.viewName, "Support View");
  std::string text = "$SCHEMA$ on $SERVER$ in $VUI$ ($-5$)";
  char scratch[300];
  ZQValueStruct value = {};
  char *made = nullptr;
  int error = 0;
  char *out = SubstituteKeywords(nullptr, scratch, &text[0], &value, &context, "", 3, &made,
                                 &error);
  EXPECT_STREQ(out, "HD:Incident on srv01 in Support View (HD:Incident)");
  EXPECT_EQ(out, made);
  EXPECT_EQ(error, 0);
  ZQFree(made);
}

}  // namespace zqkeywdctxtest
