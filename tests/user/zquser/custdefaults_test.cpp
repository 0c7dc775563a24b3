// The customize defaults window on a form of the test server, opened as the
// program opens it: what its fields show (a keyword default by name, a
// selection field its instance's value, globals read-only, tables and
// attachments disabled) and Save into the user's defaults file. The
// form's symbols are stand-ins tied to its fields (the symbol factory
// does not make field symbols yet).
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "centralfiles.h"
#include "centralfiletest.h"
#include "csfldinst.h"
#include "custdefaults.h"
#include "custviewframes.h"
#include "custwindowres.h"
#include "../../zqsfc/zfcpreffixture.h"
#include "formframetest.h"
#include "formtest.h"
#include "zfccentral.h"
#include "symviewtest.h"
#include "zwutlshot.h"

namespace custdefaultstest {

using formframetest::FormFrameTest;

// A stand-in that keeps the value text it is given.
class ValueField : public symviewtest::Field {
public:
  using symviewtest::Field::Field;
  BOOL SetValueText(const char* text) override { return value = text, TRUE; }
  int GetValueText(CGNString& text) override { return text = value.c_str(), int(value.size()); }
  std::string value = "<none>";
};

const char kDefaultsForm[] =
    "form Defaults\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
    "field 1 char Request ID\nlabel 536870912 Request ID\n"
    "field 8 char Summary\ndefault $-1$\nlabel 536870912 Summary\n"
    "field 536870913 char Notes\ndefault Plain note\nlabel 536870912 Notes\n"
    "field 536870914 selection Colour\nnames Red|Blue\ndefault 1\nlabel 536870912 Colour\n"
    "field 1000001 char Shared\ndefault Everyone\nlabel 536870912 Shared\n"
    "field 536870916 attach File\nlabel 536870912 File\n"
    "field 536870930 table Lines\nlabel 536870912 Lines\n";

class CustDefaultsTest : public FormFrameTest {
protected:
  std::string ExtraForms() const override { return kDefaultsForm; }
  void SetUp() override
  {
    FormFrameTest::SetUp();
    symbols_ = std::make_unique<CUsrSymbolSession>(GetModuleHandleA(nullptr), frame_->m_hWnd);
    app_.SetSymbolSession(symbols_.get());
  }
  void TearDown() override
  {
    FormFrameTest::TearDown();
    app_.SetSymbolSession(nullptr);
  }
  CMDICustDefaultsView* Open()
  {
    if (!app_.CUserApp::OpenCustomizeDefaults("Defaults", "localhost"))
      return nullptr;
    HWND h = GetWindow(frame_->m_hWndMDIClient, GW_CHILD);
    frame_defaults_ = dynamic_cast<CMDICustDefaultsWnd*>(CWnd::FromHandlePermanent(h));
    auto* pView = frame_defaults_ ? dynamic_cast<CMDICustDefaultsView*>(frame_defaults_->GetActiveView()) : nullptr;
    if (pView)
      formtest::DropFieldSymbols(*pView);
    return pView;
  }
  // Stand-ins of every field but the request id, one under the other.
  void AddSymbols(CMDICustDefaultsView& view)
  {
    static const uint32_t kIds[] = {8, 536870913, 536870914, 1000001, 536870916, 536870930};
    int top = 10;
    for (uint32_t id : kIds) {
      auto* f = new ValueField(view.GetSymbolList(), "f", RECT{10, top, 250, top + 20});
      view.GetSymbolList()->AddChild(f);
      CCSFieldInstance* pField = view.GetDocument()->GetSchema()->FindFieldInstance(id);
      EXPECT_NE(nullptr, pField) << id;
      f->SetUserData(pField);
      pField->SetWindowLink(f);
      fields_[id] = f;
      top += 26;
    }
  }

  std::unique_ptr<CUsrSymbolSession> symbols_;
  CMDICustDefaultsWnd* frame_defaults_ = nullptr;
  std::map<uint32_t, ValueField*> fields_;
};

TEST_F(CustDefaultsTest, ShowsDefaultsKeywordsByNameAndLocksWhatHasNone)
{
  CMDICustDefaultsView* view = Open();
  ASSERT_NE(nullptr, view);
  EXPECT_EQ(7, view->GetWindowMode());
  EXPECT_EQ(9, view->GetWindowKind());
  EXPECT_FALSE(view->IsDesignMode());
  char name[64] = "";
  GetWindowTextA(view->m_hWnd, name, sizeof name);
  EXPECT_STREQ("CustomizeDefaultsView", name);
  AddSymbols(*view);
  view->ShowDefaults();
  static const struct {
    uint32_t id;
    const char* value;  // null: whatever the field's own value gives
    int access;         // 0 disabled, 1 read-only, 2 read/write
  } kCases[] = {
      {8, "$USER$", 2},           {536870913, "Plain note", 2}, {536870914, nullptr, 2},
      {1000001, "Everyone", 1},   {536870916, nullptr, 0},      {536870930, "<none>", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    ValueField& f = *fields_[c.id];
    EXPECT_EQ(c.access, f.GetAccessMode());
    if (c.value) {
      EXPECT_EQ(c.value, f.value);
    }
  }
  // The selection field shows what its instance holds, not the default's
  // text.
  CGNString held;
  view->GetDocument()->GetSchema()->FindFieldInstance(536870914)->GetValueText(held);
  const std::string& shown = fields_[536870914]->value;
  EXPECT_TRUE(shown == "<none>" || shown == static_cast<const char*>(held)) << shown;
  EXPECT_NE("Blue", shown);
  mainframetest::Pump(50);
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(frame_defaults_->m_hWnd, "custdefaults.bmp", &colours));
}

TEST_F(CustDefaultsTest, SaveWritesTheUsersDefaultsFile)
{
  CMDICustDefaultsView* view = Open();
  ASSERT_NE(nullptr, view);
  CCSFieldInstance* pNotes = view->GetDocument()->GetSchema()->FindFieldInstance(536870913);
  ASSERT_NE(nullptr, pNotes);
  pNotes->SetValueFromText("Mine", 1);
  view->GetDocument()->SetModifiedFlag(TRUE);
  view->SendMessage(WM_COMMAND, ID_CUSTOMIZE_SAVE);
  EXPECT_FALSE(view->GetDocument()->IsModified());
  const std::string path = static_cast<const char*>(view->GetFormDefaults().GetPath());
  ASSERT_FALSE(path.empty());
  const std::string text = ReadAll(path);
  // CR LF text lines, as the program's other files.
  EXPECT_NE(std::string::npos, text.find("\r\n536870913 Mine\r\n")) << text;
  // The keyword default stays in its number form.
  EXPECT_NE(std::string::npos, text.find("\r\n8 $-1$\r\n")) << text;
  // Without central user files nothing waits for the program's end.
  EXPECT_EQ(0, GetCentralFiles()->GetDeferredPaths().GetCount());
}

// With central user files on a preference server, Save stores the defaults
// file there at once, or leaves it for the program's end when the central
// setting of its kind says so.
class CustDefaultsCentralTest : public CustDefaultsTest {
protected:
  std::string ExtraForms() const override { return std::string(kDefaultsForm) + CentralFileForm(); }
  void UsePreferenceServer(int storeAtExit)
  {
    CZQServer* server = qdk_->GetWorkspace()->GetServer("localhost");
    ASSERT_NE(nullptr, server);
    central_.Use(app_, *server, home_.path() + "\\ZQFile.ini", kCentralFieldDefaults, 0, storeAtExit);
  }
  void TearDown() override
  {
    centralfiletest::PreferenceServer::Leave(app_);
    CustDefaultsTest::TearDown();
  }
  centralfiletest::PreferenceServer central_;
};

TEST_F(CustDefaultsCentralTest, SaveStoresTheFileNowOrAtTheExit)
{
  CMDICustDefaultsView* view = Open();
  ASSERT_NE(nullptr, view);
  static const struct {
    int storeAtExit;
    int deferred;
    int uploads;
  } kCases[] = {{0, 0, 1}, {1, 1, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.storeAtExit);
    FreeCentralFileList();
    ASSERT_NO_FATAL_FAILURE(UsePreferenceServer(c.storeAtExit));
    view->GetDocument()->SetModifiedFlag(TRUE);
    view->SendMessage(WM_COMMAND, ID_CUSTOMIZE_SAVE);
    EXPECT_FALSE(view->GetDocument()->IsModified());
    EXPECT_EQ(c.uploads, centralfiletest::PreferenceServer::Uploads(server_));
    ASSERT_EQ(c.deferred, GetCentralFiles()->GetDeferredPaths().GetCount());
  }
  const std::string path = static_cast<const char*>(view->GetFormDefaults().GetPath());
  EXPECT_EQ(path, static_cast<const char*>(*GetCentralFiles()->GetDeferredPaths().GetItem(0)));
  EXPECT_EQ(path.substr(path.rfind('\\') + 1), static_cast<const char*>(*GetCentralFiles()->GetDeferredTitles().GetItem(0)));
  EXPECT_EQ(".zqd", path.substr(path.size() - 4));
}

}  // namespace custdefaultstest
