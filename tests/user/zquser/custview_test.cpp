// The customize view window on a form of the test server, opened as the
// program opens it (an MDI child of the main frame with its layout toolbar
// and property bar): the arrow keys' step, the command states over the
// design selection, the view file Save writes and reads back, Revert, the
// switch to another view and its question, and a failed switch that keeps
// the symbols. The form's symbols are stand-ins tied to its fields (the
// symbol factory does not make field symbols yet).
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cappenv.h"
#include "csfactry.h"
#include "csfldinst.h"
#include "custpropedit.h"
#include "custview.h"
#include "custviewframes.h"
#include "custwindowres.h"
#include "ctltest.h"
#include "formtest.h"
#include "cspref.h"
#include "csworkspace.h"
#include "radiobutton.h"
#include "zfcpref.h"
#include "formframetest.h"
#include "symviewtest.h"
#include "zfccoord.h"
#include "zfcform.h"
#include "zfcschma.h"
#include "zfcvuilist.h"
#include "zwutlshot.h"

namespace custviewtest {

using formframetest::FormFrameTest;
using mainframetest::RecordingCmdUI;

constexpr uint32_t kMain = 536870912;
constexpr uint32_t kAdmin = 536870913;
constexpr uint32_t kAdminLower = 536870914;
constexpr uint32_t kSummary = 8;
constexpr uint32_t kNotes = 536870913;
constexpr uint32_t kPriority = 536870920;

// A form of three views: Main, the administrator's and one whose label
// differs from it only in case.
const char kLayoutForm[] =
    "form Layout\nvui 536870912 Main\nvuilabel 536870912 Main\n"
    "vui 536870913 Admin\nvuilabel 536870913 Default Administrator View\n"
    "vui 536870914 Lower\nvuilabel 536870914 default administrator view\ndefaultvui Main\n"
    "field 1 char Request ID\nlabel 536870912 Request ID\nlabel 536870913 Request ID\nlabel 536870914 Request ID\n"
    "field 8 char Summary\nlabel 536870912 Summary\nlabel 536870913 Summary\nlabel 536870914 Summary\n"
    "field 536870913 char Notes\nlabel 536870912 Notes\nlabel 536870913 Notes\nlabel 536870914 Notes\n"
    "displayprop 536870912 27 mask:1\n"
    "field 536870920 selection Priority\nnames Low|Medium|High\nlabel 536870912 Priority\n"
    "displayprop 536870912 64 enum:1\ndisplayprop 536870912 60 uint:1\n";

class CustViewTest : public FormFrameTest {
protected:
  std::string ExtraForms() const override { return kLayoutForm; }
  void SetUp() override
  {
    FormFrameTest::SetUp();
    // As at start-up: the symbol session after the main frame.
    symbols_ = std::make_unique<CUsrSymbolSession>(GetModuleHandleA(nullptr), frame_->m_hWnd);
    app_.SetSymbolSession(symbols_.get());
    CAppEnv::SetArrowKeyStepSize(10);
  }
  void TearDown() override
  {
    FormFrameTest::TearDown();
    app_.SetSymbolSession(nullptr);
  }
  // The window as the program opens it; its view, or null.
  CMDICustomizeView* Open()
  {
    if (!app_.CUserApp::OpenCustomizeView("Layout", "localhost")) {
      for (const std::string& box : app_.boxes)
        ADD_FAILURE() << "box: " << box;
      for (const std::string& call : qdk_->calls)
        ADD_FAILURE() << "call: " << call;
      return nullptr;
    }
    frame_->RecalcLayout();
    HWND h = GetWindow(frame_->m_hWndMDIClient, GW_CHILD);
    frame_view_ = dynamic_cast<CMDICustViewWnd*>(CWnd::FromHandlePermanent(h));
    auto* pView = frame_view_ ? dynamic_cast<CMDICustomizeView*>(frame_view_->GetActiveView()) : nullptr;
    if (pView)
      formtest::DropFieldSymbols(*pView);
    return pView;
  }
  // A stand-in symbol of the field, tied to it both ways.
  symviewtest::Field* AddFor(CMDICustomizeView& view, uint32_t id, RECT bounds)
  {
    auto* f = new symviewtest::Field(view.GetSymbolList(), "f", bounds);
    view.GetSymbolList()->AddChild(f);
    CCSFieldInstance* pField = view.GetDocument()->GetSchema()->FindFieldInstance(id);
    EXPECT_NE(nullptr, pField) << id;
    f->SetUserData(pField);
    if (pField)
      pField->SetWindowLink(f);
    return f;
  }
  // The selection field Priority as radio buttons, tied to it both ways.
  RadioButton* AddRadio(CMDICustomizeView& view, RECT bounds)
  {
    auto* radio = new RadioButton(view.GetSymbolList(), "Priority", bounds, RECT{0, 0, 60, 20}, RECT{60, 0, 180, 40},
                                  FALSE);
    for (const char* item : {"Low", "Medium", "High"})
      radio->AddItem(item);
    view.GetSymbolList()->AddChild(radio);
    CCSFieldInstance* pField = view.GetDocument()->GetSchema()->FindFieldInstance(kPriority);
    EXPECT_NE(nullptr, pField);
    radio->SetUserData(pField);
    if (pField)
      pField->SetWindowLink(radio);
    return radio;
  }
  // A click on the symbol's middle: the first alone, the others with Shift.
  static void Mark(CMDICustomizeView& view, SymbolBase* pSymbol, POINT offset = {-1, -1})
  {
    const RECT& r = pSymbol->GetBoundsRect();
    const LPARAM at = offset.x < 0 ? MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2)
                                   : MAKELPARAM(r.left + offset.x, r.top + offset.y);
    const WPARAM keys = MK_LBUTTON | (view.GetSymbolList()->GetDesignSelectionCount() ? MK_SHIFT : 0);
    view.SendMessage(WM_LBUTTONDOWN, keys, at);
    view.SendMessage(WM_LBUTTONUP, keys & ~MK_LBUTTON, at);
  }
  // A click on empty space, which leaves nothing marked.
  static void Unmark(CMDICustomizeView& view)
  {
    RECT client;
    view.GetClientRect(&client);
    const LPARAM at = MAKELPARAM(client.right - 4, client.bottom - 4);
    view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    view.SendMessage(WM_LBUTTONUP, 0, at);
    EXPECT_EQ(0, view.GetSymbolList()->GetDesignSelectionCount());
  }
  static RecordingCmdUI State(CMDICustomizeView& view, UINT id)
  {
    RecordingCmdUI ui;
    ui.m_nID = id;
    ui.DoUpdate(&view, FALSE);
    return ui;
  }
  static std::string FirstLineOf(const CGNString& path) { return FirstLine(static_cast<const char*>(path)); }

  std::unique_ptr<CUsrSymbolSession> symbols_;
  CMDICustViewWnd* frame_view_ = nullptr;
};

TEST_F(CustViewTest, OpensWithBackupHeldAndItsBarsAndTitles)
{
  CMDICustomizeView* view = Open();
  ASSERT_NE(nullptr, view);
  EXPECT_EQ(6, view->GetWindowMode());
  EXPECT_EQ(8, view->GetWindowKind());
  EXPECT_TRUE(view->IsDesignMode());
  EXPECT_EQ(1, view->GetSymbolList()->GetDesignMode());
  char name[64] = "";
  GetWindowTextA(view->m_hWnd, name, sizeof name);
  EXPECT_STREQ("CustomizeView", name);
  EXPECT_NE(nullptr, frame_view_->GetPropertyBar());
  EXPECT_EQ(11, frame_view_->GetLayoutToolBar().GetCount());
  // The backup is a copy of the view file, held open for reading only.
  const std::string backup = static_cast<const char*>(view->GetBackupPath());
  EXPECT_EQ(home_.path() + "\\zqv.tmp", backup);
  EXPECT_EQ(ReadAll(static_cast<const char*>(view->GetCachePath())), ReadAll(backup));
  HANDLE h = CreateFileA(backup.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                         nullptr);
  EXPECT_EQ(INVALID_HANDLE_VALUE, h);
  if (h != INVALID_HANDLE_VALUE)
    CloseHandle(h);
  AddFor(*view, kSummary, {20, 20, 160, 40});
  AddFor(*view, kNotes, {20, 60, 160, 80});
  RadioButton* priority = AddRadio(*view, {20, 100, 220, 140});
  // The picture shows the grid and a marked field with its handles.
  if (!symbols_->GetOptions().showGrid)
    view->SendMessage(WM_COMMAND, ID_FORM_SHOW_GRID);
  Mark(*view, priority, {4, 4});
  EXPECT_TRUE(priority->IsMarked());
  view->Invalidate();
  mainframetest::Pump(100);
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(frame_view_->m_hWnd, "custview.bmp", &colours));
  EXPECT_GT(colours, 2);
}

// "StepSize" s: a symbol at s stays on the left arrow, one at s + 1 moves to
// 1; right and down have no limit.
TEST_F(CustViewTest, ArrowKeysNudgeByTheStepSizeNeverToZero)
{
  CMDICustomizeView* view = Open();
  ASSERT_NE(nullptr, view);
  CAppEnv::SetArrowKeyStepSize(7);
  ASSERT_EQ(7, CAppEnv::GetArrowKeyStepSize());
  static const struct {
    int x, y;
    UINT key;
    int wantX, wantY;
  } kCases[] = {
      {7, 30, VK_LEFT, 7, 30},  {8, 30, VK_LEFT, 1, 30},   {50, 30, VK_RIGHT, 57, 30},
      {50, 7, VK_UP, 50, 7},    {50, 8, VK_UP, 50, 1},     {50, 150, VK_DOWN, 50, 157},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " key " + std::to_string(c.key));
    view->GetDocument()->SetModifiedFlag(FALSE);
    auto* f = AddFor(*view, kSummary, {c.x, c.y, c.x + 40, c.y + 20});
    Mark(*view, f);
    view->SendMessage(WM_KEYDOWN, c.key, 0);
    EXPECT_EQ(c.wantX, f->GetBoundsRect().left);
    EXPECT_EQ(c.wantY, f->GetBoundsRect().top);
    EXPECT_EQ(40, f->Width());
    EXPECT_TRUE(view->GetDocument()->IsModified());
    Unmark(*view);
    view->GetSymbolList()->RemoveChild(f, TRUE);
    delete f;
  }
}

// Align needs two marked symbols; Bring to Front with one needs an overlap.
TEST_F(CustViewTest, AlignAndZOrderCommandsFollowTheSelection)
{
  CMDICustomizeView* view = Open();
  ASSERT_NE(nullptr, view);
  auto* a = AddFor(*view, kSummary, {20, 20, 120, 40});
  auto* b = AddFor(*view, kNotes, {40, 60, 140, 80});
  EXPECT_EQ(0, State(*view, ID_ALIGN_LEFT).enabled);
  Mark(*view, a);
  for (UINT id : {ID_ALIGN_LEFT, ID_ALIGN_RIGHT, ID_ALIGN_TOP, ID_ALIGN_CENTER}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(0, State(*view, id).enabled);
  }
  // Alone and over nothing: no z-order to change.
  EXPECT_EQ(0, State(*view, ID_BRING_TO_FRONT).enabled);
  EXPECT_EQ(0, State(*view, ID_SEND_TO_BACK).enabled);
  Mark(*view, b);
  EXPECT_EQ(1, State(*view, ID_ALIGN_LEFT).enabled);
  EXPECT_EQ(1, State(*view, ID_BRING_TO_FRONT).enabled);
  view->GetDocument()->SetModifiedFlag(FALSE);
  view->SendMessage(WM_COMMAND, ID_ALIGN_LEFT);
  EXPECT_EQ(a->GetBoundsRect().left, b->GetBoundsRect().left);
  EXPECT_TRUE(view->GetDocument()->IsModified());
  // One symbol over another: Bring to Front raises the lower one.
  Unmark(*view);
  b->SetBounds({30, 34, 130, 54}, TRUE);
  a->SetZOrder(1);
  b->SetZOrder(2);
  Mark(*view, a, {50, 2});
  ASSERT_TRUE(a->IsMarked());
  EXPECT_EQ(1, State(*view, ID_BRING_TO_FRONT).enabled);
  EXPECT_EQ(0, State(*view, ID_SEND_TO_BACK).enabled);
  view->SendMessage(WM_COMMAND, ID_BRING_TO_FRONT);
  EXPECT_GT(a->GetZOrder(), b->GetZOrder());
  EXPECT_EQ(0, State(*view, ID_BRING_TO_FRONT).enabled);
}

TEST_F(CustViewTest, GridCommandsSetAndCheckTheOptions)
{
  CMDICustomizeView* view = Open();
  ASSERT_NE(nullptr, view);
  view->SendMessage(WM_COMMAND, ID_GRID_ALIGN_VALUE_LEFT);
  EXPECT_EQ(1, symbols_->GetOptions().alignOn);
  EXPECT_EQ(2, symbols_->GetOptions().alignEdge);
  EXPECT_EQ(1, State(*view, ID_GRID_ALIGN_VALUE_LEFT).checked);
  EXPECT_EQ(0, State(*view, ID_GRID_ALIGN_NONE).checked);
  view->SendMessage(WM_COMMAND, ID_GRID_ALIGN_NONE);
  EXPECT_EQ(0, symbols_->GetOptions().alignOn);
  EXPECT_EQ(1, State(*view, ID_GRID_ALIGN_NONE).checked);
  const int shown = symbols_->GetOptions().showGrid;
  view->SendMessage(WM_COMMAND, ID_FORM_SHOW_GRID);
  EXPECT_EQ(!shown, symbols_->GetOptions().showGrid);
  EXPECT_EQ(!shown ? 1 : 0, State(*view, ID_FORM_SHOW_GRID).checked);
}

// Expand opens at 100 % both ways with OK off until an edit changes,
// refuses 201, and scales the places of the fields; Cancel changes nothing.
TEST_F(CustViewTest, ExpandScalesThePlacesAfterTheDialog)
{
  CMDICustomizeView* view = Open();
  ASSERT_NE(nullptr, view);
  auto* f = AddFor(*view, kSummary, {20, 20, 120, 40});
  EXPECT_EQ(1, State(*view, ID_CUSTOMIZE_EXPAND).enabled);
  static const struct {
    const char* horizontal;
    const char* vertical;
    bool bOk;
    RECT expected;
  } kCases[] = {
      {"150", "50", false, {20, 20, 120, 40}},
      // The stand-in scales its size as well; its height stops at its minimum.
      {"200", "50", true, {40, 10, 240, 30}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.horizontal);
    view->GetDocument()->SetModifiedFlag(FALSE);
    std::string opened[2];
    bool bOkOff = false, bRefused = false;
    app_.boxes.clear();
    ctltest::WhenWindowAppears("Expand Control Spacing", [&](HWND h) {
      opened[0] = ctltest::TextOf(GetDlgItem(h, IDC_EXPAND_HORIZONTAL));
      opened[1] = ctltest::TextOf(GetDlgItem(h, IDC_EXPAND_VERTICAL));
      bOkOff = !IsWindowEnabled(GetDlgItem(h, IDOK));
      SetDlgItemTextA(h, IDC_EXPAND_HORIZONTAL, "201");
      SendMessageA(GetDlgItem(h, IDOK), BM_CLICK, 0, 0);
      bRefused = IsWindow(h) && IsWindowVisible(h) && app_.boxes.size() == 1;
      if (c.bOk)
        ctltest::Shot(h, "custexpand.bmp");
      SetDlgItemTextA(h, IDC_EXPAND_HORIZONTAL, c.horizontal);
      SetDlgItemTextA(h, IDC_EXPAND_VERTICAL, c.vertical);
      SendMessageA(GetDlgItem(h, c.bOk ? IDOK : IDCANCEL), BM_CLICK, 0, 0);
    });
    view->SendMessage(WM_COMMAND, ID_CUSTOMIZE_EXPAND);
    EXPECT_EQ("100", opened[0]);
    EXPECT_EQ("100", opened[1]);
    EXPECT_TRUE(bOkOff);
    EXPECT_TRUE(bRefused);
    const RECT& r = f->GetBoundsRect();
    EXPECT_TRUE(EqualRect(&c.expected, &r)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    EXPECT_EQ(c.bOk, bool(view->GetDocument()->IsModified()));
  }
}

// Grid Size refuses 1 and keeps 2 and 100 in the options and as
// "GridWidth" and "GridHeight" of "Move" in the user's file.
TEST_F(CustViewTest, GridSizeRefusesOneAndKeepsTwoToAHundred)
{
  CMDICustomizeView* view = Open();
  ASSERT_NE(nullptr, view);
  symbols_->GetOptions().gridWidth = 8;
  symbols_->GetOptions().gridHeight = 8;
  EXPECT_EQ(1, State(*view, ID_CUSTOMIZE_GRID_SIZE).enabled);
  std::string opened;
  bool bStayed = false;
  app_.boxes.clear();
  ctltest::WhenWindowAppears("Set Grid Size", [&](HWND h) {
    opened = ctltest::TextOf(GetDlgItem(h, IDC_GRID_WIDTH));
    ctltest::Shot(h, "custgrid.bmp");
    SetDlgItemTextA(h, IDC_GRID_WIDTH, "1");
    SendMessageA(GetDlgItem(h, IDOK), BM_CLICK, 0, 0);
    bStayed = IsWindowVisible(h) && app_.boxes.size() == 1;
    SetDlgItemTextA(h, IDC_GRID_WIDTH, "2");
    SetDlgItemTextA(h, IDC_GRID_HEIGHT, "100");
    SendMessageA(GetDlgItem(h, IDOK), BM_CLICK, 0, 0);
  });
  view->SendMessage(WM_COMMAND, ID_CUSTOMIZE_GRID_SIZE);
  EXPECT_EQ("8", opened);
  EXPECT_TRUE(bStayed);
  EXPECT_EQ(2, symbols_->GetOptions().gridWidth);
  EXPECT_EQ(100, symbols_->GetOptions().gridHeight);
  const CGNString& ini = view->GetDocument()->GetSession()->GetWorkspace()->GetUserIniPath();
  static const struct {
    const char* key;
    const char* value;
  } kSaved[] = {{"GridWidth", "2"}, {"GridHeight", "100"}};
  for (const auto& c : kSaved) {
    SCOPED_TRACE(c.key);
    CGNString value;
    app_.GetPreferenceSet()->GetPreferenceValue(c.key, value, "", "Move", ini);
    EXPECT_STREQ(c.value, static_cast<const char*>(value));
  }
}

// Edit Selection Field: only for one marked selection field; OK gives the
// view the new labels.
TEST_F(CustViewTest, EditSelectionFieldRelabelsTheValues)
{
  CMDICustomizeView* view = Open();
  ASSERT_NE(nullptr, view);
  auto* summary = AddFor(*view, kSummary, {20, 20, 160, 40});
  auto* priority = AddFor(*view, kPriority, {20, 60, 160, 80});
  EXPECT_EQ(0, State(*view, ID_CUSTOMIZE_EDIT_SELECTION).enabled);
  Mark(*view, summary);
  EXPECT_EQ(0, State(*view, ID_CUSTOMIZE_EDIT_SELECTION).enabled);
  Mark(*view, priority);
  EXPECT_EQ(0, State(*view, ID_CUSTOMIZE_EDIT_SELECTION).enabled);
  Unmark(*view);
  Mark(*view, priority);
  ASSERT_EQ(1, State(*view, ID_CUSTOMIZE_EDIT_SELECTION).enabled);
  view->GetDocument()->SetModifiedFlag(FALSE);
  ctltest::WhenWindowAppears("Edit Selection Field Labels", [&](HWND h) {
    SendDlgItemMessageA(h, 9842, LB_SETCURSEL, 1, 0);
    SendMessageA(h, WM_COMMAND, MAKEWPARAM(9842, LBN_SELCHANGE), LPARAM(GetDlgItem(h, 9842)));
    SetDlgItemTextA(h, 9843, "Normal");
    SendMessageA(GetDlgItem(h, 5514), BM_CLICK, 0, 0);
    SendMessageA(GetDlgItem(h, IDOK), BM_CLICK, 0, 0);
  });
  view->SendMessage(WM_COMMAND, ID_CUSTOMIZE_EDIT_SELECTION);
  CZQNameList labels;
  view->GetDocument()->GetSchema()->FindFieldInstance(kPriority)->GetFieldLimit().GetEnumNames(labels);
  ASSERT_EQ(3, labels.GetCount());
  EXPECT_STREQ("Low", labels.GetItem(0)->GetName());
  EXPECT_STREQ("Normal", labels.GetItem(1)->GetName());
  EXPECT_STREQ("High", labels.GetItem(2)->GetName());
  EXPECT_TRUE(view->GetDocument()->IsModified());
}

// Unmodified, the view is kept as the administrator's ("#&ADMIN" and the
// view file's own first line); after a change as the user's ("#&USER"),
// which the form then reads back as the user's view.
TEST_F(CustViewTest, SaveWritesTheAdministratorOrTheUserMarker)
{
  CMDICustomizeView* view = Open();
  ASSERT_NE(nullptr, view);
  EXPECT_EQ(0, State(*view, ID_CUSTOMIZE_SAVE).enabled);
  view->SendMessage(WM_COMMAND, ID_CUSTOMIZE_SAVE);
  const std::string admin = FirstLineOf(view->GetCachePath());
  EXPECT_EQ(0u, admin.find("#&ADMIN ")) << admin;
  EXPECT_NE(std::string::npos, admin.find("\\Main\\")) << admin;
  auto* f = AddFor(*view, kSummary, {20, 20, 120, 40});
  Mark(*view, f);
  view->SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
  EXPECT_EQ(1, State(*view, ID_CUSTOMIZE_SAVE).enabled);
  view->SendMessage(WM_COMMAND, ID_CUSTOMIZE_SAVE_KEY);
  EXPECT_EQ("#&USER", FirstLineOf(view->GetCachePath()));
  EXPECT_FALSE(view->GetDocument()->IsModified());
  // The symbol now belongs to the reloaded form's field.
  CCSFieldInstance* pField = view->GetDocument()->GetSchema()->FindFieldInstance(kSummary);
  ASSERT_NE(nullptr, pField);
  EXPECT_EQ(pField, f->GetUserData());
  int32_t x = 0, y = 0, cx = 0, cy = 0;
  pField->GetPositionAndSize(x, y, cx, cy);
  EXPECT_GT(x, 0);
}

// Save stores the shapes the user changed and nothing else: a field whose
// symbol was not moved keeps the values its view holds (read back from the
// pixels they would drift by rounding), while the moved one is written.
TEST_F(CustViewTest, SaveStoresOnlyTheShapesThatChanged)
{
  CMDICustomizeView* view = Open();
  ASSERT_NE(nullptr, view);
  auto* summary = AddFor(*view, kSummary, {20, 20, 160, 40});
  AddFor(*view, kNotes, {20, 60, 160, 80});
  view->SendMessage(WM_COMMAND, ID_CUSTOMIZE_SAVE);
  CCSSchema* pForm = view->GetDocument()->GetSchema();
  CZQCoordList kept;
  kept.SetPositionAndSize(7, 300, 77, 30);
  ASSERT_TRUE(pForm->FindFieldInstance(kNotes)->GetField()->SetDisplayPropCoords(pForm->GetVuiId(), 3, kept));
  int32_t x = 0, y = 0, cx = 0, cy = 0;
  ASSERT_TRUE(pForm->FindFieldInstance(kSummary)->GetField()->GetDisplayPropCoords(pForm->GetVuiId(), 3, kept) == 0 &&
              kept.GetPositionAndSize(x, y, cx, cy));
  const int32_t before = x;
  Mark(*view, summary);
  view->SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
  view->SendMessage(WM_COMMAND, ID_CUSTOMIZE_SAVE);
  EXPECT_EQ("#&USER", FirstLineOf(view->GetCachePath()));
  pForm = view->GetDocument()->GetSchema();
  CZQCoordList notes, moved;
  ASSERT_EQ(0, pForm->FindFieldInstance(kNotes)->GetField()->GetDisplayPropCoords(pForm->GetVuiId(), 3, notes));
  ASSERT_TRUE(notes.GetPositionAndSize(x, y, cx, cy));
  EXPECT_EQ((std::vector<int32_t>{7, 300, 77, 30}), (std::vector<int32_t>{x, y, cx, cy}));
  ASSERT_EQ(0, pForm->FindFieldInstance(kSummary)->GetField()->GetDisplayPropCoords(pForm->GetVuiId(), 3, moved));
  ASSERT_TRUE(moved.GetPositionAndSize(x, y, cx, cy));
  EXPECT_GT(x, before);
}

// A field only moved (dragged or nudged) keeps its stored size and parts
// exactly: its coordinates move by whole form units, nothing read back
// from the pixels is written over its label and data rectangles.
TEST_F(CustViewTest, AMovedFieldKeepsItsStoredSizeAndParts)
{
  CMDICustomizeView* view = Open();
  ASSERT_NE(nullptr, view);
  auto* notes = AddFor(*view, kNotes, {20, 60, 160, 80});
  view->SendMessage(WM_COMMAND, ID_CUSTOMIZE_SAVE);
  CCSSchema* pForm = view->GetDocument()->GetSchema();
  CZQBaseField* pNotes = pForm->FindFieldInstance(kNotes)->GetField();
  CZQCoordList stored;
  stored.SetPositionAndSize(7, 300, 77, 30);
  ASSERT_TRUE(pNotes->SetDisplayPropCoords(pForm->GetVuiId(), 3, stored));
  CZQCoordList labelBefore;
  labelBefore.SetPositionAndSize(1, 2, 33, 44);
  ASSERT_TRUE(pNotes->SetDisplayPropCoords(pForm->GetVuiId(), 21, labelBefore));
  Mark(*view, notes);
  for (int i = 0; i < 3; ++i)
    view->SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
  ASSERT_EQ(50, notes->GetBoundsRect().left);
  view->SendMessage(WM_COMMAND, ID_CUSTOMIZE_SAVE);
  pForm = view->GetDocument()->GetSchema();
  pNotes = pForm->FindFieldInstance(kNotes)->GetField();
  CZQCoordList moved, label;
  ASSERT_EQ(0, pNotes->GetDisplayPropCoords(pForm->GetVuiId(), 3, moved));
  int32_t x = 0, y = 0, cx = 0, cy = 0;
  ASSERT_TRUE(moved.GetPositionAndSize(x, y, cx, cy));
  EXPECT_GT(x, 7);
  EXPECT_EQ((std::vector<int32_t>{300, 77, 30}), (std::vector<int32_t>{y, cx, cy}));
  ASSERT_EQ(0, pNotes->GetDisplayPropCoords(pForm->GetVuiId(), 21, label));
  EXPECT_TRUE(label.IsEqual(labelBefore));
}

// A Save rewrites only the view's own records: the user's note below the
// first line, a line the reader does not know, a field section without an
// id, a stray closing brace and a last line without a line end keep their
// bytes and places, also after a field's section that lacks its closing
// brace; the moved field's section is the one that changes.
TEST_F(CustViewTest, SaveKeepsTheLinesOfTheViewFileItDoesNotOwn)
{
  CMDICustomizeView* view = Open();
  ASSERT_NE(nullptr, view);
  auto* summary = AddFor(*view, kSummary, {20, 20, 160, 40});
  Mark(*view, summary);
  view->SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
  view->SendMessage(WM_COMMAND, ID_CUSTOMIZE_SAVE);
  const std::string cache = static_cast<const char*>(view->GetCachePath());
  std::string text = ReadAll(cache);
  ASSERT_EQ(0u, text.find("#&USER\n")) << text;
  const std::string note = "# the user's note\r\n";
  const std::string odd = "   colour-scheme : 7 : 8\r\nfield {\n   datatype       : 4\n}\n}\n";
  const std::string last = "\nlast, without an end";
  text.insert(7, note);
  const size_t firstField = text.find("field {\n   id ");
  ASSERT_NE(std::string::npos, firstField) << text;
  text.insert(firstField, odd);
  // A section of a field of the form cut short before the form's end: the
  // lines after it are not part of it.
  const size_t end = text.rfind("\nend\n");
  ASSERT_NE(std::string::npos, end) << text;
  text.insert(end + 1, "field {\n   id             : " + std::to_string(kNotes) + "\n   datatype       : 4\n");
  text += last;
  WriteAll(cache, text);

  view->SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
  view->SendMessage(WM_COMMAND, ID_CUSTOMIZE_SAVE);
  const std::string saved = ReadAll(cache);
  EXPECT_EQ(0u, saved.find("#&USER\n" + note)) << saved;
  EXPECT_NE(std::string::npos, saved.find(odd + "field {\n   id ")) << saved;
  EXPECT_NE(std::string::npos, saved.find("\nend\n" + last + "\n")) << saved;
  EXPECT_NE(saved, text);
  // The moved field's new place is what the next opening reads.
  CCSSchema* pForm = view->GetDocument()->GetSchema();
  CZQCoordList moved;
  ASSERT_EQ(0, pForm->FindFieldInstance(kSummary)->GetField()->GetDisplayPropCoords(pForm->GetVuiId(), 3, moved));
  int32_t x = 0, y = 0, cx = 0, cy = 0;
  ASSERT_TRUE(moved.GetPositionAndSize(x, y, cx, cy));
  EXPECT_GT(x, 0);
}

// Trim lines lie along their longer side in stored units; a square one
// stands upright. The cases are stored units (hundredths of a 9 by 13
// cell), shown in pixels as a form shows them: whole cells come back
// exactly, whatever the display font's cell.
TEST_F(CustViewTest, TrimLinesAreStoredAlongTheLongerSide)
{
  static const struct {
    RECT bounds;
    int type;
    int orientation;  // -1: a box
  } kCases[] = {
      {{900, 1300, 12600, 2600}, 1, 0},
      {{900, 1300, 12600, 13000}, 1, 1},
      {{900, 1300, 1800, 13000}, 1, 1},
      {{900, 1300, 9900, 7800}, 2, -1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.bounds.right - c.bounds.left) + "x" +
                 std::to_string(c.bounds.bottom - c.bounds.top) + " type " + std::to_string(c.type));
    int left = c.bounds.left, top = c.bounds.top, right = c.bounds.right, bottom = c.bounds.bottom;
    symbols_->ScaleRect(left, top, right, bottom, 9, 13);
    CZQCoordList coords = CMDICustomizeView::TrimCoords(*symbols_, RECT{left, top, right, bottom}, c.type);
    int32_t x = 0, y = 0, length = 0, cx = 0, cy = 0;
    int orientation = -1;
    if (c.orientation < 0) {
      EXPECT_EQ(4u, coords.GetCount());
      EXPECT_TRUE(coords.GetBox(x, y, cx, cy));
    } else {
      EXPECT_EQ(2u, coords.GetCount());
      ASSERT_TRUE(coords.GetLine(x, y, length, orientation));
      EXPECT_EQ(c.orientation, orientation);
    }
  }
}

// Hide Field marks the document at every click; Save then writes visible 0
// for that field and nothing for the others, as the reloaded form shows.
TEST_F(CustViewTest, HideFieldThenSaveHidesOnlyThatField)
{
  CMDICustomizeView* view = Open();
  ASSERT_NE(nullptr, view);
  auto* summary = AddFor(*view, kSummary, {20, 20, 160, 40});
  AddFor(*view, kNotes, {20, 60, 160, 80});
  CCustViewPropEditor* bar = frame_view_->GetPropertyBar();
  ASSERT_NE(nullptr, bar);
  Mark(*view, summary);
  EXPECT_EQ(summary, bar->GetSymbol());
  char text[64] = "";
  GetDlgItemTextA(bar->m_hWnd, IDC_PROP_X, text, sizeof text);
  EXPECT_STREQ("20", text);
  EXPECT_FALSE(view->GetDocument()->IsModified());
  mainframetest::Pump(50);
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(frame_view_->m_hWnd, "custview_props.bmp", &colours));
  ::SendMessageA(bar->GetDlgItem(IDC_PROP_HIDE), BM_CLICK, 0, 0);
  EXPECT_TRUE(summary->GetHideBits() & kHideShown);
  EXPECT_TRUE(view->GetDocument()->IsModified());
  view->SendMessage(WM_COMMAND, ID_CUSTOMIZE_SAVE);
  CCSSchema& form = *view->GetDocument()->GetSchema();
  EXPECT_TRUE(form.FindFieldInstance(kSummary)->IsHidden());
  EXPECT_FALSE(form.FindFieldInstance(kNotes)->IsHidden());
  EXPECT_FALSE(form.FindFieldInstance(1)->IsHidden());
  int32_t visible = -1;
  EXPECT_EQ(0, form.FindFieldInstance(kSummary)->GetField()->GetDisplayPropNumber(form.GetVuiId(), 4, visible));
  EXPECT_EQ(0, visible);
  EXPECT_NE(0, form.FindFieldInstance(kNotes)->GetField()->GetDisplayPropNumber(form.GetVuiId(), 4, visible));
  // A second click shows it again, and marks the document once more.
  view->GetDocument()->SetModifiedFlag(FALSE);
  ::SendMessageA(bar->GetDlgItem(IDC_PROP_HIDE), BM_CLICK, 0, 0);
  EXPECT_FALSE(summary->GetHideBits() & kHideShown);
  EXPECT_TRUE(view->GetDocument()->IsModified());
}

// A width typed for a data field is ignored; rows 0 leaves the document
// unmodified.
TEST_F(CustViewTest, PropertyBarIgnoresDataWidthAndZeroRows)
{
  CMDICustomizeView* view = Open();
  ASSERT_NE(nullptr, view);
  auto* summary = AddFor(*view, kSummary, {20, 20, 160, 40});
  CCustViewPropEditor* bar = frame_view_->GetPropertyBar();
  ASSERT_NE(nullptr, bar);
  bar->ShowFieldProperties(summary);
  EXPECT_TRUE(GetWindowLongA(bar->GetDlgItem(IDC_PROP_WIDTH), GWL_STYLE) & ES_READONLY);
  SetDlgItemTextA(bar->m_hWnd, IDC_PROP_ROWS, "0");
  bar->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PROP_ROWS, EN_KILLFOCUS), LPARAM(bar->GetDlgItem(IDC_PROP_ROWS)));
  EXPECT_FALSE(view->GetDocument()->IsModified());
  SetDlgItemTextA(bar->m_hWnd, IDC_PROP_X, "35");
  bar->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PROP_X, EN_KILLFOCUS), LPARAM(bar->GetDlgItem(IDC_PROP_X)));
  EXPECT_EQ(35, summary->GetBoundsRect().left);
  EXPECT_EQ(140, summary->Width());
  EXPECT_TRUE(view->GetDocument()->IsModified());
  // Showing another symbol writes the label edit without marking anything.
  view->GetDocument()->SetModifiedFlag(FALSE);
  bar->ShowFieldProperties(nullptr);
  bar->ShowFieldProperties(summary);
  EXPECT_FALSE(view->GetDocument()->IsModified());
}

// A selection field shown as radio buttons: the bar offers its rows, sets
// them and Save keeps them with the radio style; "AccessibleMode" 2 shows
// no rows.
TEST_F(CustViewTest, RadioButtonRowsInTheBarAndOnSave)
{
  CMDICustomizeView* view = Open();
  ASSERT_NE(nullptr, view);
  RadioButton* radio = AddRadio(*view, {20, 60, 200, 100});
  CCustViewPropEditor* bar = frame_view_->GetPropertyBar();
  ASSERT_NE(nullptr, bar);
  bar->ShowFieldProperties(radio);
  EXPECT_TRUE(IsWindowEnabled(bar->GetDlgItem(IDC_PROP_ROWS)));
  char text[16] = "";
  GetDlgItemTextA(bar->m_hWnd, IDC_PROP_ROWS, text, sizeof text);
  EXPECT_STREQ("1", text);
  SetDlgItemTextA(bar->m_hWnd, IDC_PROP_ROWS, "3");
  bar->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PROP_ROWS, EN_KILLFOCUS), LPARAM(bar->GetDlgItem(IDC_PROP_ROWS)));
  EXPECT_EQ(3, radio->GetRows());
  EXPECT_TRUE(view->GetDocument()->IsModified());
  view->SendMessage(WM_COMMAND, ID_CUSTOMIZE_SAVE);
  CCSSchema& form = *view->GetDocument()->GetSchema();
  const struct {
    uint32_t prop;
    int32_t value;
  } kSaved[] = {{60, 3}, {64, 1}};
  for (const auto& c : kSaved) {
    SCOPED_TRACE(c.prop);
    int32_t n = -1;
    EXPECT_EQ(0, form.FindFieldInstance(kPriority)->GetField()->GetDisplayPropNumber(form.GetVuiId(), c.prop, n));
    EXPECT_EQ(c.value, n);
  }
  CUserPreferences* pPrefs = view->GetDocument()->GetSession()->GetWorkspace()->GetPreferences();
  ASSERT_NE(nullptr, pPrefs);
  pPrefs->AccessibleMode = "2";
  bar->ShowFieldProperties(radio);
  EXPECT_FALSE(IsWindowEnabled(bar->GetDlgItem(IDC_PROP_ROWS)));
  pPrefs->AccessibleMode = "0";
}

// Label Location: Top puts the label above the data, bottom-aligned; Left
// beside it, top-aligned; both mark the document.
TEST_F(CustViewTest, LabelLocationSetsPositionAndAlignment)
{
  CMDICustomizeView* view = Open();
  ASSERT_NE(nullptr, view);
  auto* notes = AddFor(*view, kNotes, {20, 20, 160, 40});
  notes->SetHorzAlign(1);
  CCustViewPropEditor* bar = frame_view_->GetPropertyBar();
  ASSERT_NE(nullptr, bar);
  bar->ShowFieldProperties(notes);
  ASSERT_TRUE(IsWindowEnabled(bar->GetDlgItem(IDC_PROP_LABEL_TOP)));
  EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(bar->m_hWnd, IDC_PROP_LABEL_LEFT));
  static const struct {
    int button;
    int position, vertical;
  } kCases[] = {{IDC_PROP_LABEL_TOP, 0, 2}, {IDC_PROP_LABEL_LEFT, 1, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.button);
    view->GetDocument()->SetModifiedFlag(FALSE);
    SendMessageA(bar->GetDlgItem(c.button), BM_CLICK, 0, 0);
    EXPECT_EQ(c.position, notes->GetLabelPosition());
    EXPECT_EQ(0, notes->GetHorzAlign());
    EXPECT_EQ(c.vertical, notes->GetVertAlign());
    EXPECT_TRUE(view->GetDocument()->IsModified());
  }
}

// Revert puts the backup made at the opening back over the view file.
TEST_F(CustViewTest, RevertCopiesTheBackupBack)
{
  CMDICustomizeView* view = Open();
  ASSERT_NE(nullptr, view);
  const std::string cache = static_cast<const char*>(view->GetCachePath());
  const std::string saved = ReadAll(cache);
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(saved, ReadAll(static_cast<const char*>(view->GetBackupPath())));
  auto* f = AddFor(*view, kSummary, {20, 20, 120, 40});
  Mark(*view, f);
  view->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  view->SendMessage(WM_COMMAND, ID_CUSTOMIZE_SAVE);
  ASSERT_EQ("#&USER", FirstLine(cache));
  view->GetDocument()->SetModifiedFlag(FALSE);
  view->SendMessage(WM_COMMAND, ID_CUSTOMIZE_REVERT);
  EXPECT_EQ(saved, ReadAll(cache));
  EXPECT_TRUE(view->IsBuilt());
  EXPECT_TRUE(view->GetDocument()->IsModified());
}

// With changes the switch asks first (5386); No changes nothing.
TEST_F(CustViewTest, SwitchWithChangesAsksFirst)
{
  CMDICustomizeView* view = Open();
  ASSERT_NE(nullptr, view);
  view->GetDocument()->SetModifiedFlag(TRUE);
  app_.answer = IDNO;
  app_.boxes.clear();
  view->SendMessage(WM_COMMAND, ID_CUSTOMIZE_FORM_VIEWS);
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_EQ("Your changes have not been saved or sent. \nDo you really want to switch to another view and lose all "
            "changes?",
            app_.boxes[0]);
  EXPECT_TRUE(view->GetDocument()->IsModified());
  EXPECT_EQ(kMain, view->GetDocument()->GetSchema()->GetVuiId());
}

// A view that records how the switch opens the form again.
class RecordingCustomizeView : public CMDICustomizeView {
  DECLARE_DYNCREATE(RecordingCustomizeView)

public:
  struct Reopen {
    std::string label;
    bool bReload;
    bool bAdminFlag;
  };
  static std::vector<Reopen> reopens;

protected:
  bool ReopenForm(const CGNString& label, const CGNString& locale, bool bReload) override
  {
    CCSSchemaFactory* pFactory = GetDocument()->GetSession()->GetSchemaFactory(nullptr, nullptr);
    reopens.push_back({static_cast<const char*>(label), bReload, pFactory->IsAdminView()});
    return CMDICustomizeView::ReopenForm(label, locale, bReload);
  }
};
IMPLEMENT_DYNCREATE(RecordingCustomizeView, CMDICustomizeView)
std::vector<RecordingCustomizeView::Reopen> RecordingCustomizeView::reopens;

class CustViewSwitchTest : public CustViewTest {
protected:
  RecordingCustomizeView* OpenRecording()
  {
    auto* pDoc = static_cast<CMDIFormDoc*>(tmpl_.CreateNewDocument());
    CFrameWnd* pFrame = tmpl_.CreateNewFrame(pDoc, nullptr);
    if (!pFrame)
      return nullptr;
    auto* pView = static_cast<RecordingCustomizeView*>(pDoc->GetView());
    pDoc->AttachSession(qdk_.get(), 1, pView);
    pView->SetSymbolSession(symbols_.get());
    CZQStatusList status;
    if (!pDoc->OpenForm("Layout", "localhost", status, 1, nullptr, true, true, false, false, false,
                        CMDICustomizeView::kPropMode, false, true,
                        false, true, nullptr, true, ""))
      return nullptr;
    tmpl_.InitialUpdateFrame(pFrame, pDoc, TRUE);
    RecordingCustomizeView::reopens.clear();
    formtest::DropFieldSymbols(*pView);
    return pView;
  }
  CMultiDocTemplate tmpl_{IDR_CUSTOMIZE_VIEW, RUNTIME_CLASS(CMDIFormDoc), RUNTIME_CLASS(CMDICustViewWnd),
                          RUNTIME_CLASS(RecordingCustomizeView)};
};

// Only the label "Default Administrator View" itself sets the factory's
// administrator flag and the reload; the flag is cleared afterwards.
TEST_F(CustViewSwitchTest, AdministratorViewSetsTheFlagsOtherCasesNeither)
{
  static const struct {
    uint32_t vui;
    const char* label;
    bool bFlags;
  } kCases[] = {{kAdmin, "Default Administrator View", true},
                {kAdminLower, "default administrator view", false},
                {kMain, "Main", false}};
  RecordingCustomizeView* view = OpenRecording();
  ASSERT_NE(nullptr, view);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    RecordingCustomizeView::reopens.clear();
    view->GetDocument()->SetModifiedFlag(FALSE);
    EXPECT_TRUE(view->SwitchToView(c.vui)) << qdk_->calls.size();
    ASSERT_EQ(1u, RecordingCustomizeView::reopens.size());
    EXPECT_EQ(c.label, RecordingCustomizeView::reopens[0].label);
    EXPECT_EQ(c.bFlags, RecordingCustomizeView::reopens[0].bReload);
    EXPECT_EQ(c.bFlags, RecordingCustomizeView::reopens[0].bAdminFlag);
    EXPECT_FALSE(qdk_->GetSchemaFactory(nullptr, nullptr)->IsAdminView());
    EXPECT_EQ(c.vui, view->GetDocument()->GetSchema()->GetVuiId());
    EXPECT_TRUE(view->GetDocument()->IsModified());
  }
}

// A switch whose open fails shows the error and keeps the symbols shown.
TEST_F(CustViewSwitchTest, FailedSwitchKeepsTheSymbolsAndShowsTheError)
{
  RecordingCustomizeView* view = OpenRecording();
  ASSERT_NE(nullptr, view);
  AddFor(*view, kSummary, {20, 20, 160, 40});
  SymbolMainList* before = view->GetSymbolList();
  // A user's view file that cannot be read, and no server to fall back on.
  CGNString cache;
  ASSERT_TRUE(qdk_->GetSchemaFactory(nullptr, nullptr)->GetFormFilePath("Layout", "localhost", cache));
  WriteAll(std::string(cache) + ".zqv", "#&USER\nfield {\n");
  server_.Stop();
  qdk_->calls.clear();
  EXPECT_FALSE(view->SwitchToView(kAdmin));
  EXPECT_EQ(before, view->GetSymbolList());
  EXPECT_EQ(1, view->GetSymbolList()->GetChildCount());
  EXPECT_TRUE(view->IsBuilt());
  EXPECT_FALSE(view->GetDocument()->IsModified());
  EXPECT_FALSE(qdk_->GetSchemaFactory(nullptr, nullptr)->IsAdminView());
  bool bShown = false;
  for (const std::string& call : qdk_->calls)
    bShown = bShown || call.rfind("ShowMessage", 0) == 0;
  EXPECT_TRUE(bShown);
}

}  // namespace custviewtest
