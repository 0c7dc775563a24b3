// The form's attachment symbols over a form built by hand: a pool filled
// with the form's attachment fields (hidden ones and other pools' left
// out, ordered by display property 143), the pool's labels from its
// display, and an attachment field's value and focus through the shared
// list, with the leaving field refusing or letting go.
#include "usrattach.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../services/csfixture.h"
#include "attachtest.h"
#include "attlistctrl.h"
#include "csfldinst.h"
#include "csschema.h"
#include "symmain.h"
#include "zfcatt.h"
#include "zfcattpool.h"
#include "zfcbitmask.h"
#include "zfcdispinst.h"
#include "zfcpropid.h"

namespace usrattachtest {

constexpr uint32_t kVui = 536870912;

// A root whose leaving field lets the focus go or keeps it.
class GateRoot : public SymbolMainList {
 public:
  using SymbolMainList::SymbolMainList;
  BOOL CanFocusLeave(SymbolBase*, SymbolBase*) override {
    ++asked;
    return allow;
  }
  BOOL allow = TRUE;
  int asked = 0;
};

class UsrAttachTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<fieldhost::FieldHost>();
    delete host->root;
    gate = new GateRoot(host->view, host->session, 0, "Form (server)", nullptr, 0);
    host->root = host->view->root = gate;
    form = std::make_unique<CCSSchema>(nullptr);
  }
  void TearDown() override {
    for (SymbolBase* s : symbols) {
      if (host->root->GetActiveSymbol() == s) host->root->ActivateSymbol(*host->view, nullptr);
      host->root->RemoveChild(s, TRUE);
      delete s;
    }
    host.reset();
    form.reset();
  }
  CCSFieldInstance* Instance(CZQBaseField* field, ZQInternalId id, bool hidden = false) {
    field->SetFieldId(id);
    field->GetDisplayInstances().AddUnique(CZQDispInstStruct(kVui));
    fields.emplace_back(field);
    auto instance = std::make_unique<CCSFieldInstance>();
    instance->Attach(form.get(), field);
    instance->SetVui(kVui);
    if (hidden) instance->Hide();
    CCSFieldInstance* raw = instance.get();
    form->GetFieldInstances().Append(std::move(instance));
    return raw;
  }
  CZQAttachField* Attachment(ZQInternalId id, int pool, int order, const char* label, unsigned max = 0,
                             bool hidden = false) {
    auto* field = new CZQAttachField;
    field->GetFieldLimit().SetAttachLimits(max, 1);
    Instance(field, id, hidden);
    field->GetDisplayInstances().SetPropUnsigned(kVui, ZQProp::kDisplayParent, uint32_t(pool));
    if (order >= 0) field->GetDisplayInstances().SetPropUnsigned(kVui, ZQProp::kAttachOrder, uint32_t(order));
    field->SetDisplayPropText(kVui, ZQProp::kLabel, label);
    return field;
  }
  UsrAttachPoolSymbol* Pool(RECT bounds) {
    auto* pool = new UsrAttachPoolSymbol(nullptr, host->root, bounds, "a", "d", "o", "s", nullptr, nullptr, nullptr);
    host->root->AddChild(pool);
    symbols.push_back(pool);
    return pool;
  }

  attachtest::BoxApp app;
  std::unique_ptr<fieldhost::FieldHost> host;
  GateRoot* gate = nullptr;
  std::vector<std::unique_ptr<CZQBaseField>> fields;
  std::unique_ptr<CCSSchema> form;
  std::vector<SymbolBase*> symbols;
};

TEST_F(UsrAttachTest, FillFromForm) {
  auto* poolField = new CZQAttachPoolField;
  CCSFieldInstance* pool = Instance(poolField, 600);
  auto* otherField = new CZQAttachPoolField;
  CCSFieldInstance* other = Instance(otherField, 700);
  Attachment(601, 600, 5, "Five", 1000);
  Attachment(602, 600, 2, "Two");
  Attachment(603, 600, -1, "Last");
  Attachment(604, 600, 1, "Hidden", 0, true);
  CZQAttachField* elsewhere = Attachment(605, 700, 1, "Elsewhere");
  CCSFieldInstance* plain = Instance(new CZQBitmaskField, 606);
  fields.back()->GetDisplayInstances().SetPropUnsigned(kVui, ZQProp::kDisplayParent, 600);

  UsrAttachPoolSymbol* symbol = Pool(RECT{20, 20, 320, 140});
  EXPECT_FALSE(symbol->FillFromForm(plain));
  ASSERT_TRUE(symbol->FillFromForm(pool));
  static const struct {
    int fieldId;
    const char* label;
    unsigned maxSize;
  } kSlots[] = {{602, "Two", 0}, {601, "Five", 1000}, {603, "Last", 0}};
  ASSERT_EQ(3, symbol->GetSlotCount());
  ASSERT_EQ(3, poolField->GetAttachFieldCount());
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(kSlots[i].fieldId);
    EXPECT_EQ(kSlots[i].fieldId, symbol->GetSlot(i).fieldId);
    EXPECT_EQ(kSlots[i].maxSize, symbol->GetSlot(i).maxSize);
    EXPECT_EQ(1, symbol->GetSlot(i).attachType);
    EXPECT_EQ(kSlots[i].label, attachtest::Text(symbol->GetItemText(i, 2)));
    EXPECT_EQ(ZQInternalId(kSlots[i].fieldId), poolField->GetAttachField(i)->GetFieldId());
    EXPECT_EQ(600u, poolField->GetAttachField(i)->GetPoolId());
  }
  // The other pool lists only its own field.
  UsrAttachPoolSymbol* second = Pool(RECT{20, 150, 320, 250});
  ASSERT_TRUE(second->FillFromForm(other));
  ASSERT_EQ(1, second->GetSlotCount());
  EXPECT_EQ(605, second->GetSlot(0).fieldId);
  EXPECT_EQ(700u, elsewhere->GetPoolId());
  // Filled again, the pool field lists its fields once.
  UsrAttachPoolSymbol* again = Pool(RECT{20, 260, 320, 300});
  ASSERT_TRUE(again->FillFromForm(pool));
  EXPECT_EQ(3, poolField->GetAttachFieldCount());
}

TEST_F(UsrAttachTest, PoolLabelsFromTheDisplay) {
  auto* poolField = new CZQAttachPoolField;
  CCSFieldInstance* pool = Instance(poolField, 600);
  poolField->SetDisplayPropText(kVui, ZQProp::kAttachAddLabel, "Attach it");
  poolField->SetDisplayPropText(kVui, ZQProp::kAttachDeleteLabel, "");
  poolField->SetDisplayPropText(kVui, ZQProp::kAttachFileTitle, "Document");
  CGNString labels[7];
  UsrAttachPoolSymbol::ReadLabels(pool, labels);
  static const char* const kExpected[7] = {"Attach it", "", "&Open Attachment", "&Save Attachment", "", "Document",
                                           ""};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(kExpected[i], labels[i]);
  }
}

TEST_F(UsrAttachTest, FieldValueAndFocus) {
  fieldhost::MenuField* note = host->Add("Note", RECT{20, 300, 320, 320}, 1);
  auto* owner = new UsrAttachSymbol(nullptr, host->root, RECT{20, 20, 320, 120}, 801);
  auto* sharer = new UsrAttachSymbol(nullptr, host->root, RECT{20, 140, 320, 160}, 802);
  for (UsrAttachSymbol* s : {owner, sharer}) {
    host->root->AddChild(s);
    symbols.push_back(s);
  }
  CAttListCtrl* list = owner->GetSharedList();
  list->AddSlot(801, 0, 1);
  list->AddSlot(802, 0, 1);

  std::string file = attachtest::MakeFile("field.txt", 700);
  EXPECT_TRUE(sharer->SetValueText(file.c_str()));
  CGNString text;
  EXPECT_EQ(int(file.size()), sharer->GetValueText(text));
  EXPECT_EQ(file, std::string(text));
  EXPECT_EQ(0, owner->GetValueText(text));
  EXPECT_FALSE(sharer->TextDiffers(file.c_str()));
  EXPECT_TRUE(sharer->TextDiffers(nullptr));
  EXPECT_FALSE(owner->TextDiffers(nullptr));
  EXPECT_FALSE(sharer->SetValueText(zqtest::ScratchPath("absent.txt").c_str()));
  EXPECT_EQ(1, list->GetItemCount());

  // The note has the focus; its "On Lose Focus" refuses: the focus stays.
  ASSERT_TRUE(host->root->ActivateSymbol(*host->view, note));
  gate->allow = FALSE;
  EXPECT_FALSE(owner->Activate(*host->view, FALSE));
  EXPECT_EQ(note, host->root->GetActiveSymbol());
  EXPECT_GE(gate->asked, 1);
  gate->allow = TRUE;
  EXPECT_TRUE(owner->Activate(*host->view, FALSE));
  EXPECT_EQ(owner, host->root->GetActiveSymbol());
  EXPECT_EQ(LVIS_FOCUSED, list->GetItemState(0, LVIS_FOCUSED));
  host->root->ActivateSymbol(*host->view, nullptr);
  host->Remove(note);
}

// The same fill over a form the server defines: a pool (type 37) and its
// attachment fields with their limits, pool and order from the server.
class UsrAttachServerTest : public CacheTest {
 protected:
  void TearDown() override {
    for (SymbolBase* s : symbols) {
      host->root->RemoveChild(s, TRUE);
      delete s;
    }
    host.reset();
    form.reset();
    CacheTest::TearDown();
  }
  attachtest::BoxApp app;
  std::unique_ptr<fieldhost::FieldHost> host;
  std::unique_ptr<CCSSchema> form;
  std::vector<SymbolBase*> symbols;
};

TEST_F(UsrAttachServerTest, PoolOfAServerForm) {
  StartCache(
      "form Pools\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
      "field 1 char Request ID\nlabel 536870912 Request ID\n"
      "field 536870920 attachpool Files\nlabel 536870912 Files\n"
      "displayprop 536870912 232 Attach\n"
      "field 536870921 attach First\nlabel 536870912 First\ndisplayprop 536870912 143 uint:5\n"
      "attachlimit 1000 536870920\n"
      "field 536870922 attach Second\nlabel 536870912 Second\ndisplayprop 536870912 143 uint:2\n"
      "attachlimit 0 536870920\n"
      "field 536870923 attach Hidden\nlabel 536870912 Hidden\ndisplayprop 536870912 4 enum:0\n"
      "attachlimit 0 536870920\n"
      "field 536870924 attach Loose\nlabel 536870912 Loose\nattachlimit 4096\n");
  form = std::make_unique<CCSSchema>(qdk_.get());
  ASSERT_TRUE(form->Open("Pools", "", "localhost", status_)) << StatusText();
  CCSFieldInstance* pool = form->GetFieldInstances().FindField(536870920);
  ASSERT_NE(nullptr, pool);
  ASSERT_NE(nullptr, pool->GetField()->AsAttachPoolField());
  CCSFieldInstance* loose = form->GetFieldInstances().FindField(536870924);
  ASSERT_NE(nullptr, loose);
  const ZQFieldLimitStruct& limit = loose->GetField()->AsAttachField()->GetFieldLimit().GetLimitStruct();
  EXPECT_EQ(4096u, limit.u.attachLimits.maxSize);
  EXPECT_EQ(1u, limit.u.attachLimits.attachType);

  host = std::make_unique<fieldhost::FieldHost>();
  CGNString labels[7];
  UsrAttachPoolSymbol::ReadLabels(pool, labels);
  EXPECT_STREQ("Attach", labels[0]);
  EXPECT_STREQ("&Delete Attachment", labels[1]);
  auto* symbol = new UsrAttachPoolSymbol(nullptr, host->root, RECT{20, 20, 320, 140}, labels[0], labels[1],
                                         labels[2], labels[3], labels[4], labels[5], labels[6]);
  host->root->AddChild(symbol);
  symbols.push_back(symbol);
  ASSERT_TRUE(symbol->FillFromForm(pool));
  ASSERT_EQ(2, symbol->GetSlotCount());
  EXPECT_EQ(536870922, symbol->GetSlot(0).fieldId);
  EXPECT_EQ(536870921, symbol->GetSlot(1).fieldId);
  EXPECT_EQ(1000u, symbol->GetSlot(1).maxSize);
  EXPECT_EQ(1, symbol->GetSlot(1).attachType);
  EXPECT_EQ("First", attachtest::Text(symbol->GetItemText(1, 2)));
}

}  // namespace usrattachtest
