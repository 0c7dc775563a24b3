// The view base with a form open: what activation tells the main window,
// and the access and visibility its field services keep on the fields.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formhost.h"
#include "formtest.h"

namespace {

using formtest::FormWindowsTest;

// The main window: records the server pane and the toolbars.
class MainWindowStandIn : public CFormMainWindow {
public:
  std::vector<std::string> servers;
  std::vector<UINT> toolbars;
  void SetServerPaneText(const char* pszServer) override { servers.push_back(pszServer); }
  void LoadMainToolBar(UINT id) override { toolbars.push_back(id); }
};

TEST_F(FormWindowsTest, ActivationLoadsTheModesToolbar)
{
  CMDIFormDoc* pDoc = Submit();
  ASSERT_TRUE(pDoc) << StatusText();
  CMDIFormView& view = *pDoc->GetFormView();
  MainWindowStandIn main;
  SetFormMainWindow(&main);
  for (int nMode : {1, 2, 4, 6, 8})
    view.SetWindowMode(nMode), view.OnActivateView(TRUE);
  SetFormMainWindow(nullptr);
  // Dialog windows have no main toolbar of their own.
  EXPECT_EQ((std::vector<UINT>{5000, 5410, 5412, 5418}), main.toolbars);
  EXPECT_EQ((std::vector<std::string>(5, "localhost")), main.servers);
}

TEST_F(FormWindowsTest, AccessModesAsTheFieldKeepsThem)
{
  CMDIFormDoc* pDoc = Submit();
  ASSERT_TRUE(pDoc) << StatusText();
  CMDIFormView& view = *pDoc->GetFormView();
  CCSFieldInstance& f = Field(pDoc, 8);
  // A request for the state the field has is ignored until one changed it.
  const int before = f.GetAccess();
  view.SetFieldAccess(8, before == CCSFieldInstance::kReadWrite ? 2 : before == CCSFieldInstance::kReadOnly ? 1 : 0);
  EXPECT_FALSE(f.GetState() & CCSFieldInstance::kAccessChanged);
  static const struct {
    int mode;  // as the symbols number them
    int kept;
  } kCases[] = {{1, CCSFieldInstance::kReadOnly}, {1, CCSFieldInstance::kReadOnly},
                {2, CCSFieldInstance::kReadWrite}, {0, CCSFieldInstance::kDisabled}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode);
    view.SetFieldAccess(8, c.mode);
    EXPECT_EQ(c.kept, f.GetAccess());
    EXPECT_TRUE(f.GetState() & CCSFieldInstance::kAccessChanged);
  }
  EXPECT_TRUE(view.IsFieldDisabled(8));
}

TEST_F(FormWindowsTest, HidingAndShowingFields)
{
  CMDIFormDoc* pDoc = Submit();
  ASSERT_TRUE(pDoc) << StatusText();
  CMDIFormView& view = *pDoc->GetFormView();
  view.HideField(8);
  EXPECT_TRUE(Field(pDoc, 8).IsHidden());
  EXPECT_TRUE(Field(pDoc, 8).GetState() & CCSFieldInstance::kVisibilityChanged);
  view.ShowField(8);
  EXPECT_FALSE(Field(pDoc, 8).IsHidden());
  // Unknown fields change nothing and answer no.
  view.HideField(4242);
  EXPECT_FALSE(view.IsFieldReadOnly(4242));
}

}  // namespace
