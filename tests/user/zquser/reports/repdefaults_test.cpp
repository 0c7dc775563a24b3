// A new style's page size when the user keeps the default "use the
// printer's page": the default printer's page, or, with no printer at all,
// warning 1980 and 90 characters by 70 lines. Runs alone: it takes the
// suite's test printer away for a moment.
#include <gtest/gtest.h>

#include "dialoganswerer.h"
#include "repproptest.h"
#include "testprinter.h"

namespace repdefaultstest {

using namespace repproptest;

class RepDefaultsTest : public RepPropTest {};

TEST_F(RepDefaultsTest, NewStyleTakesThePrintersPageOrTheDefaults)
{
  Bind("Rep");
  Pref("DefUsePrinterPage", "1");
  int nLines = 0, nChars = 0;
  ASSERT_TRUE(CMDIQueryReportDoc::GetPrinterPageSize(nLines, nChars));
  {
    CRepProp sheet;
    sheet.SetDocument(doc_.get());
    sheet.LoadDefaults(CReportDefinition());
    EXPECT_EQ(nLines, sheet.GetDefinition().m_nLinesPerPage);
    EXPECT_EQ(nChars, sheet.GetDefinition().m_nCharsPerLine);
  }
  testprinter::NoPrinter none;
  ctltest::DialogAnswerer answerer;
  CRepProp sheet;
  sheet.SetDocument(doc_.get());
  sheet.LoadDefaults(CReportDefinition());
  EXPECT_EQ(70, sheet.GetDefinition().m_nLinesPerPage);
  EXPECT_EQ(90, sheet.GetDefinition().m_nCharsPerLine);
  ASSERT_EQ(1u, answerer.shown.size());
  EXPECT_EQ(0u, answerer.shown[0].find("Warning|A printer error occurred. The default page setup is used."));
}

}  // namespace repdefaultstest
