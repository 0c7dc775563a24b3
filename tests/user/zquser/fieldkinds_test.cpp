// A form with a field of each kind built here (number, currency, drop-down
// list, radio group, check box), drawn by the form window and kept as a
// screenshot beside the tests.
#include <gtest/gtest.h>

#include "currencyfield.h"
#include "fieldhost.h"
#include "numfield.h"
#include "radiobutton.h"
#include "selecteditor.h"
#include "zwutlshot.h"

namespace fieldkindstest {

TEST(FieldKindsTest, AFormWithEachKind) {
  fieldhost::FieldHost host;
  auto* number = new NumField(host.root, "Count", RECT{20, 20, 20, 20}, RECT{}, RECT{});
  number->SetVisibleChars(6);
  number->AutoSize(FALSE);
  number->SetText("42");
  auto* cost = new CurrencyField(host.root, "Cost", RECT{20, 60, 20, 60}, RECT{}, RECT{}, RECT{}, RECT{});
  cost->ShowCurrencyButton(TRUE, FALSE);
  cost->SetVisibleChars(12);
  cost->AutoSize(FALSE);
  cost->SetText("100.25 USD");
  auto* priority = new SelectEditor(host.root, "Priority", RECT{20, 100, 20, 100}, RECT{}, RECT{});
  for (const char* item : {"Low", "Medium", "High"}) priority->AddItem(item);
  priority->SetSizedToItems(TRUE);
  priority->AutoSize(FALSE);
  priority->SetSelection(1);
  auto* status = new RadioButton(host.root, "Status", RECT{20, 140, 20, 140}, RECT{}, RECT{}, FALSE);
  for (const char* item : {"New", "Assigned", "Fixed", "Closed", "Rejected"}) status->AddItem(item);
  status->SetRows(2);
  status->AutoSize(FALSE);
  status->SetSelection(2);
  auto* urgent = new RadioButton(host.root, "Urgent", RECT{20, 200, 20, 200}, RECT{}, RECT{}, TRUE);
  urgent->AddItem("Yes");
  urgent->AddItem("No");
  urgent->AutoSize(FALSE);
  urgent->SetSelection(0);
  int index = 1;
  for (SymbolBase* s : std::initializer_list<SymbolBase*>{number, cost, priority, status, urgent}) {
    s->SetIndex(index++);
    host.root->AddChild(s);
  }
  host.view->Invalidate();
  host.view->UpdateWindow();
  fieldhost::Pump();

  // Each field lies where it was put, with its box right of its label.
  for (SymbolBase* s : std::initializer_list<SymbolBase*>{number, cost, priority, status, urgent}) {
    EXPECT_GT(s->Width(), 60);
    EXPECT_GT(s->GetDataLeft(), 0);
  }
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(*host.view, "fieldkinds.bmp", &colours));
  EXPECT_GT(colours, 4);
}

}  // namespace fieldkindstest
