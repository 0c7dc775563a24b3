// A field's display properties through its own list and through a frozen
// form's store, its display-line reader and its section of the view text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "zfcform.h"
#include "zfcschma.h"

namespace zfcfielddisptest {

// One field section as the view text holds it: common properties over two
// continued lines, two instances (the first continued) and a line the
// reader skips.
const char kSection[] =
    "field {\n"
    "   id             : 8\n"
    "   display-prop   : 2\\20\\4\\6\\Common\\&\n"
    "   display-prop   : 1\\6\\3\\\n"
    " display-instance : 5\\3\\20\\4\\3\\Own\\&\n"
    " display-instance : 3\\41\\1\\10\\20\\162\\2\\9\\\n"
    " display-instance : 6\\0\\\n"
    "   unknown-key    : 1\n"
    "}\n"
    "field {\n";

std::unique_ptr<CZQBaseField> Field(CZQSchema* pSchema)
{
  std::unique_ptr<CZQBaseField> p(CreateFieldByDataType(1));
  p->SetFieldId(8);
  p->SetSchema(pSchema);
  return p;
}

TEST(FieldDisplay, ReadsTheSameThroughListAndStore)
{
  for (int nFrozen : {0, 1}) {
    SCOPED_TRACE(nFrozen);
    CZQSchema schema;
    schema.SetFrozen(nFrozen);
    auto field = Field(&schema);
    const char* p = kSection;
    CZQStatusList status;
    ASSERT_TRUE(field->ReadDisplayDefinition(&p, &status, false));
    EXPECT_STREQ(p, "}\nfield {\n");
    if (nFrozen)
      schema.GetPropStore()->FreezePropStore();
    EXPECT_EQ(field->GetDispInstList().GetCount(), nFrozen ? 0 : 2);

    char sz[16];
    EXPECT_EQ(field->GetDisplayPropString(5, 20, sz, sizeof sz), 0);
    EXPECT_STREQ(sz, "Own");
    EXPECT_EQ(field->GetDisplayPropString(6, 20, sz, sizeof sz), 0);
    EXPECT_STREQ(sz, "Common");
    uint32_t n = 0;
    EXPECT_EQ(field->GetDisplayPropInt(6, 1, n), 0);
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(field->GetDisplayPropInt(6, 27, n), 1);
    EXPECT_EQ(n, 16u);
    EXPECT_EQ(field->GetDisplayPropInt(9, 1, n), -1);
    CZQCoordList coords;
    ASSERT_EQ(field->GetDisplayPropCoords(5, 3, coords), 0);
    EXPECT_EQ(coords.GetPoint(0)->y, 20);
    EXPECT_TRUE(field->HasDisplayInstance(6));
    EXPECT_FALSE(field->HasDisplayInstance(9));

    field->SetCurrentVui(5);
    EXPECT_TRUE(field->IsInCurrentView());
    field->SetCurrentVui(9);
    EXPECT_FALSE(field->IsInCurrentView());

    // A frozen form stores no new text and no property it lacks.
    EXPECT_EQ(field->SetDisplayPropText(5, 20, "New"), !nFrozen);
    EXPECT_EQ(field->SetDisplayPropLong(6, 162, 4), !nFrozen);
    EXPECT_EQ(field->GetDisplayPropString(5, 20, sz, sizeof sz), 0);
    EXPECT_STREQ(sz, nFrozen ? "Own" : "New");
    int32_t number = 0;
    EXPECT_EQ(field->GetDisplayPropNumber(5, 162, number), 0);
    EXPECT_EQ(number, 9);
    EXPECT_TRUE(field->SetDisplayPropLong(5, 162, 7));
    EXPECT_EQ(field->GetDisplayPropNumber(5, 162, number), 0);
    EXPECT_EQ(number, 7);
  }
}

TEST(FieldDisplay, BadInstanceFailsTheSection)
{
  for (int nFrozen : {0, 1}) {
    SCOPED_TRACE(nFrozen);
    CZQSchema schema;
    schema.SetFrozen(nFrozen);
    auto field = Field(&schema);
    const char kBad[] = "field {\n display-instance : 5\\2\\1\\6\\3\\\n}\n";
    const char* p = kBad;
    CZQStatusList status;
    EXPECT_FALSE(field->ReadDisplayDefinition(&p, &status, false));
    ASSERT_EQ(status.GetCount(), 1);
    EXPECT_EQ(status.GetItem(0)->GetMessageNum(), 108);
    p = "form {\n}\n";
    EXPECT_FALSE(field->ReadDisplayDefinition(&p, &status, false));
  }
}

TEST(FieldDisplay, WriteDefinitionGivesTheSection)
{
  auto field = Field(nullptr);
  EXPECT_STREQ(field->WriteDefinition(),
               "field {\n   id             : 8\n   datatype       : 4\n   timestamp      : 0\n}\n");
  ASSERT_TRUE(field->GetDispInstList().AddUnique(CZQDispInstStruct(5)));
  ASSERT_TRUE(field->SetDisplayPropText(5, 20, "Own"));
  field->SetTimestamp(-2);
  std::string text = field->WriteDefinition();
  EXPECT_EQ(text,
            "field {\n   id             : 8\n   datatype       : 4\n   timestamp      : -2\n"
            " display-instance : 5\\1\\20\\4\\3\\Own\\\n}\n");
  EXPECT_EQ(text, field->GetCachedDefinitionText());
  // What it writes reads back.
  auto back = Field(nullptr);
  const char* p = text.c_str();
  ASSERT_TRUE(back->ReadDisplayDefinition(&p, nullptr, false));
  char sz[8];
  EXPECT_EQ(back->GetDisplayPropString(5, 20, sz, sizeof sz), 0);
  EXPECT_STREQ(sz, "Own");
}

}  // namespace zfcfielddisptest
