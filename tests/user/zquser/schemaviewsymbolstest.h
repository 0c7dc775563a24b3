// What the tests of a form view's field symbols share: a form of every
// kind of field placed in its view, opened in a hosted window of a mode
// and built by the view's symbol factory, with the field symbols' makers
// of the table and view libraries installed.
#pragma once

#include <string>

#include "formtest.h"
#include "schemaview.h"
#include "usrtable.h"
#include "usrviewsym.h"

namespace symfactorytest {

inline const char kView[] = "536870912";

// The form "Sym". Positions are hundredths of the reference cell.
inline std::string SymFixture(const std::string& version)
{
  std::string v = kView;
  return (version.empty() ? std::string() : "info 4 char " + version + "\n") +
         "form Sym\n"
         "field 1 char Request ID\nmaxlength 10\ndisplayprop " + v + " 3 coords:90,130 990,260\n"
         "field 15 char Status History\ndisplayprop " + v + " 3 coords:90,300\n"
         "field 536870913 char Plain\nlabel " + v + " Plain\ndisplayprop " + v + " 3 coords:180,520 1080,650\n"
         "field 536870914 selection Radio\nnames A|B\ndisplayprop " + v + " 64 enum:1\n"
         "displayprop " + v + " 3 coords:90,900\n"
         "field 536870915 integer Count\ndisplayprop " + v + " 3 coords:450,1300\n"
         "field 536870916 currency Price\ndisplayprop " + v + " 3 coords:900,1300\n"
         "field 536870917 char Digits\npattern $-101$\ndisplayprop " + v + " 3 coords:90,1700\n"
         "field 536870918 char Free\ndisplayprop " + v + " 3 coords:900,1700\n"
         "field 123 char Second Password\ndisplayprop " + v + " 231 enum:2\ndisplayprop " + v +
         " 3 coords:90,2100\n"
         "field 536870919 control Off\ndisplayprop " + v + " 2 mask:0\ndisplayprop " + v + " 3 coords:90,2500 990,2800\n"
         "field 536870920 control Unlabelled\ndisplayprop " + v + " 2 mask:1\ndisplayprop " + v +
         " 3 coords:1200,2500 2100,2800\n"
         "field 536870921 trim Diagonal\ndisplayprop " + v + " 1 enum:1\ndisplayprop " + v +
         " 40 coords:90,3000 990,3300\n"
         "field 536870922 trim Rule\ndisplayprop " + v + " 1 enum:1\ndisplayprop " + v +
         " 40 coords:990,3000 90,3000\n"
         "field 536870923 trim Picture\ndisplayprop " + v + " 1 enum:4\ndisplayprop " + v +
         " 40 coords:90,3400 990,3400 990,3900 90,3900\ndisplayprop " + v + " 100 bytes:2:FFD8FFE0\n"
         "field 536870924 attach File\ndisplayprop " + v + " 3 coords:1200,3400 2100,3900\n"
         "field 536870925 time Stamp\ndisplayprop " + v + " 3 coords:1200,900\n"
         "field 536870926 char Long\ndisplayprop " + v + " 3 coords:1200,1300\n"
         "field 1005 char Search\ndisplayprop " + v + " 3 coords:1200,2100\n"
         "field 1000001 char Shared\ndisplayprop " + v + " 3 coords:2200,130\n"
         "field 536870927 char Unplaced\n"
         "field 536870928 selection Quiet\nnames X|Y\ndisplayprop " + v + " 64 enum:1\ndisplayprop " + v +
         " 228 uint:1\ndisplayprop " + v + " 3 coords:2200,2500\n"
         "field 536870940 pageholder Holder\ndisplayprop " + v + " 3 coords:90,4200 2700,6000\n"
         "field 536870941 page First\nlabel " + v + " Tab One\ndisplayprop " + v + " 170 uint:536870940\n"
         "displayprop " + v + " 3 coords:0,0 2600,1500\n"
         "field 536870942 page Second\nlabel " + v + " Tab Two\ndisplayprop " + v + " 170 uint:536870940\n"
         "displayprop " + v + " 3 coords:0,0 2600,1500\n"
         "field 536870930 table Lines\ntablelimit Sym -\ndisplayprop " + v + " 3 coords:2200,900 4000,1600\n"
         "field 536870931 column Line Plain\ncolumnlimit 536870913\n"
         "vui " + v + " Main\nvuilabel " + v + " Main\ndefaultvui Main\n";
}

// A Sym window of the mode whose view is hosted and built.
class SymbolFactoryTest : public formtest::FormWindowsTest {
protected:
  std::string Fixture() const override { return SymFixture(version_); }
  void SetUp() override
  {
    InstallTableSymbolMakers();
    InstallViewSymbolMakers();
    FormWindowsTest::SetUp();
  }
  // Opens and builds window i of the mode; the preference first when given.
  formtest::LoggingFormView* Open(int nMode, const char* pszAccessible = nullptr)
  {
    if (pszAccessible)
      qdk_->GetWorkspace()->GetPreferences()->AccessibleMode = pszAccessible;
    COpenWindowInfo info;
    info.SetActivate(false);
    CMDIFormDoc* pDoc = nMode == 2 ? forms_->OpenSearchWindow("Sym", "localhost", info, &status_)
                                   : forms_->OpenSubmitWindow("Sym", "localhost", info, &status_);
    EXPECT_TRUE(pDoc) << StatusText();
    if (!pDoc)
      return nullptr;
    const size_t i = windows_.views.size() - 1;
    EXPECT_TRUE(windows_.Host(i, 600, 500));
    formtest::LoggingFormView* view = &windows_.View(i);
    if (nMode != 1 && nMode != 2)
      view->SetWindowMode(nMode);
    view->SetSymbolSession(&session_);
    view->BuildForm(true, false);
    docs_.push_back(pDoc);
    return view;
  }
  SymbolBase* Symbol(formtest::LoggingFormView* view, uint32_t id, size_t window = 0)
  {
    return view->GetFieldSymbol(&Field(docs_[window], id));
  }
  int Px(int v, bool x)
  {
    int ux = 0, uy = 0;
    session_.GetBaseUnits(ux, uy);
    return int((static_cast<long long>(v) * (x ? ux : uy) / (x ? 9 : 13) + 50) / 100);
  }

  std::string version_ = "4.5";
  SymbolSession session_{GetModuleHandleA(nullptr)};
  std::vector<CMDIFormDoc*> docs_;
};

}  // namespace symfactorytest
