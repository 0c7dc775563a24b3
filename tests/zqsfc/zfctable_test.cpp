// Table and column fields: their definition keys, limits ("@" for the
// current form and server), column lookups and display properties, cells
// and cell flags of the rows, and rows loaded from the stateful test
// server's entries (qualification, sort, chunks, column order, the
// value-mapped field, columns of the displaying form).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zfcserverfixture.h"
#include "zfctable.h"

namespace zfctabletest {

std::unique_ptr<CZQBaseField> Read(const std::string& text, CZQStatusList* pStatus = nullptr)
{
  const char* p = text.c_str();
  return std::unique_ptr<CZQBaseField>(ReadFieldDefinition(&p, nullptr, pStatus));
}

std::string Block(int dataType, const std::string& lines, unsigned id)
{
  return "field {\n   id             : " + std::to_string(id) + "\n   datatype       : " +
         std::to_string(dataType) + "\n" + lines + "}\n";
}

CZQFieldValueOrArith Field(ZQInternalId id)
{
  CZQFieldValueOrArith f;
  f.SetField(id);
  return f;
}

// Field id > n.
CZQQualifier Greater(ZQInternalId id, int32_t n)
{
  CZQFieldValueOrArith value;
  value.SetEmptyValue()->SetInteger(n);
  CZQRelOp op;
  op.SetGreater(Field(id), value);
  CZQQualifier q;
  q.SetRelOp(op);
  return q;
}

// A display instance for the view holding unsigned properties and texts.
struct Prop {
  uint32_t id;
  uint32_t number;
  const char* text;
};

void GiveDisplay(CZQBaseField& f, uint32_t vui, std::vector<Prop> props)
{
  std::vector<ZQPropStruct> items;
  for (const Prop& p : props) {
    ZQPropStruct item = {};
    item.prop = p.id;
    if (p.text) {
      item.value.dataType = ZQDATA_TYPE_CHAR;
      item.value.u.charVal = const_cast<char*>(p.text);
    } else {
      item.value.dataType = ZQDATA_TYPE_ULONG;
      item.value.u.ulongVal = p.number;
    }
    items.push_back(item);
  }
  ZQDisplayInstanceStruct inst = {vui, {uint32_t(items.size()), items.data()}};
  ZQDisplayInstanceList list = {{0, nullptr}, 1, &inst};
  f.SetDisplayInstances(list);
}

std::string CellText(CZQEntryListFieldValueItem* pRow, int i)
{
  CZQFieldValueStruct* p = pRow->GetValues().GetItem(i);
  if (!p)
    return "<none>";
  const CZQValueStruct& v = p->GetValue();
  if (v.GetDataType() == ZQDATA_TYPE_NULL)
    return "<null>";
  if (v.GetDataType() == ZQDATA_TYPE_INTEGER)
    return std::to_string(v.GetInteger());
  return v.GetCharValue();
}

TEST(TableField, DefinitionKeys)
{
  CZQQualifier q = Greater(9, 2);
  CGNString qualText;
  ASSERT_TRUE(q.ToText(qualText));
  std::string half1(static_cast<const char*>(qualText), qualText.GetLength() / 2);
  std::string half2(static_cast<const char*>(qualText) + qualText.GetLength() / 2);
  auto f = Read(Block(33,
                      "tablefield-server : " + std::string(70, 's') + "\ntablefield-schema : Parts\n"
                      "tablefield-query  : " + half1 + "\ntablefield-query  : " + half2 +
                      "\ntablefield-maxret : 25\ntablefield-numcols: 9\n",
                      600));
  ASSERT_TRUE(f);
  CZQTableField* pTable = f->AsTableField();
  ASSERT_NE(pTable, nullptr);
  EXPECT_EQ(pTable->GetFieldType(), 9);
  EXPECT_EQ(std::string(pTable->GetSourceServerName()), std::string(64, 's'));
  EXPECT_STREQ(pTable->GetSourceFormName(), "Parts");
  EXPECT_EQ(pTable->GetMaxRows(), 25u);
  EXPECT_EQ(pTable->GetNumColumns(), 0u);  // from the server's limits only
  EXPECT_TRUE(pTable->GetQualifier().IsEqual(q));

  // A qualification that does not read fails the field.
  for (const char* bad : {"1\\", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Read(Block(33, std::string("tablefield-query  : ") + bad + "\n", 600)));
  }

  auto c = Read(Block(34, "colfield-parent   : 600\ncolfield-datafield: 8\ncolfield-collength: 40\n"
                          "colfield-datasrc  : 1\n", 601));
  ASSERT_TRUE(c && c->AsColumnField());
  EXPECT_EQ(c->AsColumnField()->GetParentFieldId(), 600u);
  EXPECT_EQ(c->AsColumnField()->GetDataFieldId(), 8u);
  EXPECT_EQ(c->AsColumnField()->GetColumnLength(), 0u);
  EXPECT_EQ(c->AsColumnField()->GetDataSource(), 1u);
}

TEST(TableField, LimitsAndClones)
{
  ZQFieldLimitStruct limits = {};
  limits.dataType = ZQDATA_TYPE_TABLE;
  ZQTableLimitsStruct& t = limits.u.tableLimits;
  t.numColumns = 3;
  t.maxRetrieve = 50;
  strcpy(t.schema, "Parts");
  strcpy(t.server, "other");
  strcpy(t.sampleSchema, "Orders");
  strcpy(t.sampleServer, "MAIN");
  std::unique_ptr<CZQBaseField> f(CreateFieldByDataType(kFieldTypeTable));
  f->SetFieldId(600);
  f->SetLimits(kFieldTypeTable, 600, limits);
  CZQTableField* pTable = f->AsTableField();
  EXPECT_EQ(pTable->GetNumColumns(), 3u);

  static const struct {
    const char* server;
    const char* form;
    const char* sampleServer;
    const char* sampleSchema;
  } kCases[] = {
    {"main", "Orders", "@", "@"},
    {"MAIN", "orders", "@", "Orders"},
    {"other", "Orders", "MAIN", "@"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.server) + "/" + c.form);
    ZQTableLimitsStruct out;
    pTable->GetZQTableLimits(out, c.server, c.form);
    EXPECT_STREQ(out.sampleServer, c.sampleServer);
    EXPECT_STREQ(out.sampleSchema, c.sampleSchema);
    EXPECT_STREQ(out.schema, "Parts");
    EXPECT_STREQ(out.server, "other");
    EXPECT_EQ(out.maxRetrieve, 50u);
    EXPECT_EQ(out.numColumns, 3u);
  }

  ZQFieldLimitStruct column = {};
  column.u.columnLimits = {600, 8, 1, 40};
  std::unique_ptr<CZQBaseField> c(CreateFieldByDataType(kFieldTypeColumn));
  c->SetLimits(kFieldTypeColumn, 601, column);
  ZQColumnLimitsStruct back = {};
  c->AsColumnField()->GetZQColumnLimits(back);
  EXPECT_EQ(back.parent, 600u);
  EXPECT_EQ(back.colLength, 40u);
  EXPECT_EQ(c->AsColumnField()->GetOwnIdCopy(), 601u);

  // Clones keep the kind's members; the source can go.
  c->AsColumnField()->SetResolved(true);
  std::unique_ptr<CZQBaseField> tableClone(f->Clone()), columnClone(c->Clone());
  f.reset();
  c.reset();
  ASSERT_TRUE(tableClone && tableClone->AsTableField());
  EXPECT_STREQ(tableClone->AsTableField()->GetSourceFormName(), "Parts");
  EXPECT_EQ(tableClone->AsTableField()->GetMaxRows(), 50u);
  ASSERT_TRUE(columnClone && columnClone->AsColumnField());
  EXPECT_EQ(columnClone->AsColumnField()->GetDataSource(), 1u);
  EXPECT_TRUE(columnClone->AsColumnField()->IsResolved());
}

TEST(TableField, ColumnsAndTheirDisplayProperties)
{
  CZQBaseFieldList fields;
  CZQTableField table;
  table.SetFieldId(600);
  fields.AddClone(table);
  const uint32_t kOrders[] = {3, 0, 1, 3};
  for (ZQInternalId id = 601; id <= 604; ++id) {
    CZQColumnField column;
    column.SetFieldId(id);
    column.SetParentFieldId(id == 604 ? 700 : 600);
    column.SetDataFieldId(id + 100);
    if (id != 602)
      GiveDisplay(column, 1, {{220, kOrders[id - 601], nullptr}, {20, 0, id == 601 ? "Label" : nullptr}});
    fields.AddClone(column);
  }
  CZQTableField* pTable = fields.GetItem(0)->AsTableField();
  ASSERT_TRUE(fields.ResolveFieldLinks(nullptr));
  ASSERT_EQ(pTable->GetColumnList().GetCount(), 3);  // 604 belongs to another table
  EXPECT_EQ(pTable->FindColumn(603)->GetDataFieldId(), 703u);
  EXPECT_EQ(pTable->FindColumn(0), nullptr);
  EXPECT_EQ(pTable->GetColumnDataFieldId(604), 0u);

  EXPECT_EQ(pTable->GetColumnProp220(1, 601), 3u);
  EXPECT_EQ(pTable->GetColumnProp220(1, 602), 0u);  // no display for the view
  EXPECT_EQ(pTable->GetColumnProp220(2, 601), 0u);
  EXPECT_EQ(pTable->GetColumnProp223(1, 601), 1u);
  uint32_t width = 0;
  ASSERT_TRUE(pTable->GetColumnProp4(1, 601, width));
  EXPECT_EQ(width, 1u);  // not set anywhere
  EXPECT_FALSE(pTable->GetColumnProp4(1, 602, width));
  CGNString label("sentinel");
  EXPECT_TRUE(pTable->GetColumnLabel(1, 601, label));
  EXPECT_STREQ(label, "Label");
  EXPECT_TRUE(pTable->GetColumnLabel(1, 603, label));
  EXPECT_STREQ(label, "");

  CZQColumnFieldPtrList ordered;
  pTable->GetColumnsOrderedBy(220, 1, ordered);
  ASSERT_EQ(ordered.GetCount(), 2);  // 0 is not an order
  EXPECT_EQ(ordered.GetItem(0)->GetFieldId(), 603u);
  EXPECT_EQ(ordered.GetItem(1)->GetFieldId(), 601u);
  EXPECT_EQ(pTable->GetNextColumnBy(1, 603, 220), 601u);
  EXPECT_EQ(pTable->GetNextColumnBy(1, 601, 220), 0u);
  EXPECT_TRUE(pTable->SetColumnProp220(1, 603, 7));
  EXPECT_EQ(pTable->GetColumnProp220(1, 603), 7u);
  EXPECT_FALSE(pTable->SetColumnProp220(1, 602, 7));

  CZQColumnField* pAdded = table.AddColumn(600, 610);
  ASSERT_NE(pAdded, nullptr);
  EXPECT_EQ(pAdded->GetOwnIdCopy(), 610u);
  EXPECT_EQ(table.FindColumn(610), pAdded);
  delete pAdded;  // the list does not own its columns
}

TEST(TableData, CellsAndFlagsStayInBounds)
{
  CZQTableField table;
  table.SetFieldId(600);
  std::unique_ptr<CZQColumnField> a(table.AddColumn(600, 601)), b(table.AddColumn(600, 602));
  CZQTableData data;
  ZQEntryIdType ids[2] = {"000000000000001", "000000000000002"};
  for (int r = 0; r < 2; ++r) {
    ZQFieldValueStruct values[3] = {};
    values[0].fieldId = 8;
    values[0].value.dataType = ZQDATA_TYPE_INTEGER;
    values[0].value.u.intVal = r;
    values[1].fieldId = 10;
    values[2].fieldId = 9;
    values[2].value.dataType = ZQDATA_TYPE_INTEGER;
    values[2].value.u.intVal = 90 + r;
    ZQFieldValueList list = {3, values};
    ZQEntryListFieldValueStruct item = {{1, &ids[r]}, &list};
    data.Add(CZQEntryListFieldValueItem(item));
  }
  ASSERT_TRUE(data.AllocateCellFlags(4));
  CZQEntryListFieldValueItem* pRow = data.GetItemChecked(1);
  ASSERT_NE(pRow, nullptr);
  EXPECT_EQ(data.GetItemChecked(2), nullptr);
  EXPECT_EQ(data.GetItemChecked(-1), nullptr);
  EXPECT_EQ(data.IndexOfRow(pRow), 1);

  CZQValueStruct v;
  ASSERT_TRUE(GetTableCellValue(pRow, 601, v, &table, false));
  EXPECT_EQ(v.GetInteger(), 1);
  ASSERT_TRUE(GetTableCellValue(pRow, 9, v, &table, true));  // the mapped value after the columns
  EXPECT_EQ(v.GetInteger(), 91);
  EXPECT_FALSE(GetTableCellValue(pRow, 603, v, &table, false));
  EXPECT_FALSE(GetTableCellValue(pRow, 601, v, nullptr, false));
  EXPECT_FALSE(GetTableCellValue(nullptr, 601, v, &table, false));
  CZQValueStruct seven;
  seven.SetInteger(7);
  ASSERT_TRUE(SetTableCellValue(pRow, 602, seven, &table));
  ASSERT_TRUE(GetTableCellValue(pRow, 602, v, &table, false));
  EXPECT_EQ(v.GetInteger(), 7);
  EXPECT_FALSE(SetTableCellValue(pRow, 603, seven, &table));

  data.SetCellChanged(pRow, 602, &table, 1);
  EXPECT_EQ(data.GetCellChanged(pRow, 602, &table), 1);
  EXPECT_TRUE(data.IsRowChanged(pRow, 2));
  EXPECT_FALSE(data.IsRowChanged(data.GetItemChecked(0), 2));

  // A row added after the flags were made, a row of no data, an unknown
  // column: read as 0, never written.
  ZQEntryIdType id3 = "000000000000003";
  ZQEntryListFieldValueStruct third = {{1, &id3}, nullptr};
  data.Add(CZQEntryListFieldValueItem(third));
  CZQEntryListFieldValueItem* pLate = data.GetItemChecked(2);
  data.SetCellChanged(pLate, 601, &table, 1);
  EXPECT_EQ(data.GetCellChanged(pLate, 601, &table), 0);
  EXPECT_FALSE(data.IsRowChanged(pLate, 2));
  CZQEntryListFieldValueItem stranger(third);
  data.SetCellChanged(&stranger, 601, &table, 1);
  EXPECT_EQ(data.GetCellChanged(&stranger, 601, &table), 0);
  data.SetCellChanged(pRow, 999, &table, 1);
  EXPECT_EQ(data.GetCellChanged(pRow, 999, &table), 0);
  EXPECT_FALSE(data.IsRowChanged(pLate, 1000000));

  CZQEntryId found;
  ASSERT_TRUE(data.GetRowEntryId(pRow, found));
  EXPECT_EQ(data.FindRowByEntryId(found), pRow);
  EXPECT_FALSE(data.GetRowEntryId(nullptr, found));
  data.ClearCellFlags();
  EXPECT_EQ(data.GetCellChanged(pRow, 602, &table), 0);
  data.Clear();
  EXPECT_EQ(data.GetCount(), 0);
  EXPECT_FALSE(data.IsLoaded());
}

const char kParts[] =
    "form Parts\nfield 1 char Request ID\nfield 8 char Name\nfield 9 integer Rank\nfield 10 char Note\n"
    "entry\n8 bolt\n9 3\n10 n1\nentry\n8 nut\n9 1\n10 n2\nentry\n8 gear\n9 5\n10 n3\n"
    "entry\n8 axle\n9 4\n10 n4\nentry\n8 cog\n9 2\n10 n5\n";

class TableRowsTest : public ConnectedServerTest {
protected:
  // Columns: 601 shows field 8; 602 a field of the displaying form; 603
  // field 1 but unresolved; 604 field 10.
  void SetUp() override
  {
    table_.SetFieldId(600);
    table_.SetSourceFormName("Parts");
    for (ZQInternalId id = 601; id <= 604; ++id) {
      CZQColumnField* p = table_.AddColumn(600, id);
      columns_.emplace_back(p);
      static const ZQInternalId kData[] = {8, 77, 1, 10};
      p->SetDataFieldId(kData[id - 601]);
      p->SetDataSource(id == 602 ? 1 : 0);
      p->SetResolved(id != 603);
    }
  }

  std::vector<std::string> Column(int i)
  {
    std::vector<std::string> out;
    for (int r = 0; r < data_.GetCount(); ++r)
      out.push_back(CellText(data_.GetItem(r), i));
    return out;
  }

  CZQTableField table_;
  std::vector<std::unique_ptr<CZQColumnField>> columns_;
  CZQTableData data_;
};

TEST_F(TableRowsTest, RowsByQualificationAndSortWithTheMappedField)
{
  ASSERT_NO_FATAL_FAILURE(Start(kParts));
  GiveDisplay(table_, 1, {{216, 0, "9\\0\\"}});
  CZQQualifier q = Greater(9, 1);
  CZQSortList sort;
  CZQSortStruct byRank(9, ZQSORT_DESCENDING);
  sort.Add(&byRank);
  CZQStatusList status;
  uint32_t matches = 0;
  ASSERT_TRUE(table_.LoadRows(*pServer_, 1, q, data_, false, 0, 0, matches, sort, status));
  EXPECT_TRUE(data_.IsLoaded());
  ASSERT_EQ(data_.GetCount(), 4);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"gear", "axle", "bolt", "cog"}));
  EXPECT_EQ(Column(1), (std::vector<std::string>(4, "<null>")));
  EXPECT_EQ(Column(2), (std::vector<std::string>(4, "<null>")));
  EXPECT_EQ(Column(3), (std::vector<std::string>{"n3", "n4", "n1", "n5"}));
  EXPECT_EQ(Column(4), (std::vector<std::string>{"5", "4", "3", "2"}));
  EXPECT_EQ(Column(5), (std::vector<std::string>(4, "<none>")));
  EXPECT_TRUE(columns_[1]->IsResolved());
  EXPECT_FALSE(columns_[2]->IsResolved());
  CZQValueStruct v;
  ASSERT_TRUE(GetTableCellValue(data_.GetItem(0), 9, v, &table_, true));
  EXPECT_EQ(v.GetInteger(), 5);
  ASSERT_TRUE(GetTableCellValue(data_.GetItem(0), 604, v, &table_, false));
  EXPECT_STREQ(v.GetCharValue(), "n3");
  // The flags cover every cell.
  data_.SetCellChanged(data_.GetItem(3), 604, &table_, 1);
  EXPECT_TRUE(data_.IsRowChanged(data_.GetItem(3), 4));

  // With the mapped field shown by a column, nothing is appended.
  GiveDisplay(table_, 1, {{216, 0, "10\\0\\"}});
  ASSERT_TRUE(table_.LoadRows(*pServer_, 1, q, data_, false, 0, 0, matches, sort, status));
  ASSERT_EQ(data_.GetCount(), 4);
  EXPECT_EQ(Column(3), (std::vector<std::string>{"n3", "n4", "n1", "n5"}));
  EXPECT_EQ(Column(4), (std::vector<std::string>(4, "<none>")));
}

TEST_F(TableRowsTest, MaximumRowsAndChunks)
{
  ASSERT_NO_FATAL_FAILURE(Start(kParts));
  CZQQualifier all;
  CZQSortList sort;
  CZQSortStruct byName(8, ZQSORT_ASCENDING);
  sort.Add(&byName);
  CZQStatusList status;
  uint32_t matches = 0;
  table_.SetMaxRows(2);
  ASSERT_TRUE(table_.LoadRows(*pServer_, 1, all, data_, false, 0, 0, matches, sort, status));
  EXPECT_EQ(Column(0), (std::vector<std::string>{"axle", "bolt"}));
  ASSERT_TRUE(table_.LoadRows(*pServer_, 1, all, data_, true, 0, 0, matches, sort, status));
  EXPECT_EQ(data_.GetCount(), 5);
  ASSERT_TRUE(table_.LoadRows(*pServer_, 1, all, data_, false, 2, 2, matches, sort, status));
  EXPECT_EQ(Column(0), (std::vector<std::string>{"cog", "gear"}));
  EXPECT_EQ(Column(3), (std::vector<std::string>{"n5", "n3"}));
}

TEST_F(TableRowsTest, AFailedFetchLeavesTheDataCleared)
{
  ASSERT_NO_FATAL_FAILURE(Start(kParts));
  CZQQualifier all;
  CZQSortList sort;
  CZQStatusList status;
  uint32_t matches = 0;
  ASSERT_TRUE(table_.LoadRows(*pServer_, 1, all, data_, false, 0, 0, matches, sort, status));
  EXPECT_EQ(data_.GetCount(), 5);
  table_.SetSourceFormName("No Such Form");
  EXPECT_FALSE(table_.LoadRows(*pServer_, 1, all, data_, false, 0, 0, matches, sort, status));
  EXPECT_EQ(data_.GetCount(), 0);
  EXPECT_FALSE(data_.IsLoaded());
  EXPECT_GT(status.GetCount(), 0);
}

}  // namespace zfctabletest
