// Report texts of values (data-export, comma-separated and XML files) and
// the attachment and functional-currency helpers.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "zfclocalepin.h"
#include "zfcvalue.h"

namespace zfcvaluetexttest {

struct Texts {
  std::string exp, csv, xml;
};

Texts ReportTexts(const CZQValueStruct& v, const CZQNameList& names = CZQNameList())
{
  CGNString e("s"), c("s"), x("s");
  v.ToExportText(e);
  v.ToCsvText(c, names);
  v.ToXmlText(x);
  return {static_cast<const char*>(e), static_cast<const char*>(c),
          static_cast<const char*>(x)};
}

CZQValueStruct FromDef(const char* def)
{
  CZQValueStruct v;
  const char* p = def;
  EXPECT_TRUE(v.ParseDefinitionText(&p, nullptr)) << def;
  return v;
}

TEST(ValueReportTexts, PerDataType)
{
  setlocale(LC_ALL, "C");
  PinClientLocale();
  static const struct {
    const char* def;
    const char *exp, *csv, *xml;
  } kCases[] = {
      {"0\\", "", "", ""},
      {"2\\-7\\", "-7", "-7", "-7"},
      {"3\\2.5\\", "2.500000000000000", "2.5", "2.500000000000000"},
      {"4\\8\\a\"b\\c\r\nd\\", "\"a\\\"b\\\\c\\r\\nd\"", "\"a\"\"b\\c  d\"", "a\"b\\\\c\\r\\nd"},
      {"6\\1\\", "1", "\"green\"", "1"},
      {"6\\7\\", "7", "\"7\"", "7"},
      {"10\\5\\-1.50\\", "\"-1.50\"", "-1.50", "-1.50"},
      {"11\\6\\a\"\nb.c\\", "\"a\\\"\\r\\nb.c\"", "\"a\"\"\r b.c\"", "a\\\"\\r\\nb.c"},
      {"13\\2460000\\", "2460000", "\"2/24/2023\"", "2460000"},
      {"7\\1141567629\\", "1141567629", "\"3/5/2006 2:07:09 PM\"", "1141567629"},
      {"14\\50829\\", "50829", "\"2:07:09 PM\"", "50829"},
      {"1\\2\\", "TODO:", "TODO:", "TODO:"},
      {"40\\3\\", "TODO:", "TODO:", "TODO:"},
      {"12\\0\\4\\1.50\\3\\USD\\100\\2\\1\\2\\3\\EUR\\0\\\\3\\GBP\\",
       "\"1.50\\004USD\\004100\\0042\\0042\\004EUR\\004\\004GBP\\004\"",
       "\"1.50 USD 100 2 2 EUR   GBP\"",
       "1.50\\004USD\\004100\\0042  2 EUR   GBP\\004"},
  };
  ZQNameType raw[] = {"red", "green"};
  CZQNameList names;
  names.Assign(ZQNameList{2, raw});
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.def);
    Texts t = ReportTexts(FromDef(c.def), names);
    std::string exp = c.exp, xml = c.xml;
    // "\004" in the table is the separator character 4.
    for (std::string* s : {&exp, &xml}) {
      for (size_t at; (at = s->find("\\004")) != std::string::npos;)
        s->replace(at, 4, "\x04");
    }
    EXPECT_EQ(t.exp, exp);
    EXPECT_EQ(t.csv, c.csv);
    EXPECT_EQ(t.xml, xml);
  }
}

TEST(ValueHelpers, AttachmentsAndFunctionalCurrencies)
{
  const char* path = "zfcvaluetext.tmp";
  FILE* f = fopen(path, "wb");
  ASSERT_NE(f, nullptr);
  fputs("12345", f);
  fclose(f);
  CZQValueStruct v;
  v.SetAttachmentFromFile(path);
  remove(path);
  CGNString name, full;
  int32_t orig = 0, comp = 0;
  uint32_t loc = 0;
  v.GetAttachmentInfo(name, orig, comp, loc, full);
  EXPECT_EQ(orig, 5);
  EXPECT_EQ(comp, 5);
  EXPECT_EQ(loc, 1u);

  CZQValueStruct w;
  w.SetAttachmentFromValue("d:\\x\\y.doc", v);
  w.GetAttachmentInfo(name, orig, comp, loc, full);
  EXPECT_STREQ(name, "y.doc");
  EXPECT_EQ(orig, 5);
  w.SetAttachmentFromValue("d:\\x\\z.doc", w);  // from itself
  w.GetAttachmentInfo(name, orig, comp, loc, full);
  EXPECT_STREQ(full, "d:\\x\\z.doc");
  EXPECT_EQ(orig, 5);
  CZQValueStruct number;
  number.SetInteger(3);
  w.SetAttachmentFromValue("other", number);
  EXPECT_STREQ(w.GetCharValue(), "d:\\x\\z.doc");

  CZQValueStruct cur = FromDef("12\\0\\4\\1.50\\3\\USD\\100\\2\\1\\2\\3\\EUR\\0\\\\3\\GBP\\");
  CGNString code, amount("s");
  cur.GetFirstFunctionalCurrencyCode(code);
  EXPECT_STREQ(code, "EUR");
  cur.GetFunctionalCurrencyValue("EUR", amount);
  EXPECT_STREQ(amount, "2");
  cur.GetFunctionalCurrencyValue("eur", amount);
  EXPECT_STREQ(amount, "");
  CZQValueStruct none;
  none.GetFirstFunctionalCurrencyCode(code);
  EXPECT_STREQ(code, "");
}

}  // namespace zfcvaluetexttest
