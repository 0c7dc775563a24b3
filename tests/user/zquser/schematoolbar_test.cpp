// The form toolbar over a form of button fields on the test server: item
// order, separators, parent chains, the button table, the image strip
// read back by pixel (hostile bitmap bytes give a plain cell), the tool
// tips, the status text, the cap of 65 image buttons and the view's update.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../services/csfixture.h"
#include "afxbars.h"
#include "afxframe.h"
#include "bannertest.h"
#include "csfldinst.h"
#include "csschema.h"
#include "ctltest.h"
#include "formhost.h"
#include "formtest.h"
#include "schematoolbar.h"
#include "searchbanner.h"
#include "zfcmsgcat.h"
#include "zfcopenwnd.h"
#include "zquserres.h"
#include "zwutlshot.h"

namespace schematoolbartest {

constexpr char kView[] = "536870912";

// A 24-bit bitmap file of 16 by 15 pixels: green, the first pixel stored
// (bottom left) red, the last (top right) blue.
std::vector<unsigned char> Bitmap(int depth = 24, size_t keep = 0, uint32_t offset = 54)
{
  std::vector<unsigned char> b(54 + 720, 0);
  b[0] = 'B', b[1] = 'M';
  b[10] = uint8_t(offset), b[11] = uint8_t(offset >> 8), b[12] = uint8_t(offset >> 16), b[13] = uint8_t(offset >> 24);
  b[14] = 40, b[18] = 16, b[22] = 15, b[26] = 1, b[28] = uint8_t(depth);
  for (size_t i = 54; i < b.size(); i += 3)
    b[i + 1] = 0xFF;
  b[54] = 0, b[55] = 0, b[56] = 0xFF;
  b[b.size() - 3] = 0xFF, b[b.size() - 2] = 0;
  if (keep)
    b.resize(keep);
  return b;
}

// A byte-list property value of the fixture.
std::string Bytes(const std::vector<unsigned char>& bytes)
{
  std::string text = "bytes:0:";
  static const char kHex[] = "0123456789abcdef";
  for (unsigned char c : bytes)
    text += {kHex[c >> 4], kHex[c & 15]};
  return text;
}

// A flagged button field's lines: id, order and extra display lines.
std::string Button(int id, int order, const std::string& extra = "")
{
  std::string v = std::string("displayprop ") + kView + " ";
  return "field " + std::to_string(id) + " control B" + std::to_string(id) + "\n" + v + "2 mask:4\n" + v +
         "131 uint:" + std::to_string(order) + "\n" + extra;
}

std::string Prop(int prop, const std::string& text)
{
  return std::string("displayprop ") + kView + " " + std::to_string(prop) + " " + text + "\n";
}

std::string ToolsFixture()
{
  // Fields in ascending id order, as a server lists them.
  std::string f = "form Tools\nfield 1 char Request ID\n";
  f += "field 500 control Unflagged\n" + Prop(2, "mask:0") + Prop(131, "uint:1");
  f += Button(600, 5, Prop(130, "Tip 600") + Prop(124, "Status of 600") + Prop(100, Bytes(Bitmap())));
  f += Button(650, 6, Prop(132, "enum:2"));
  f += Button(700, 5, Prop(130, "Tip 700"));
  f += Button(800, 7, Prop(123, "uint:536870920") + Prop(5, "enum:1"));
  f += Button(810, 8, Prop(123, "uint:999"));
  f += Button(820, 9, Prop(123, "uint:536870920") + Prop(4, "enum:0"));
  f += Button(830, 10, Prop(130, "Tip 830"));
  f += Button(840, 11, Prop(100, Bytes(Bitmap(8))));
  f += Button(850, 12, Prop(100, Bytes(Bitmap(24, 54 + 719))));
  f += Button(860, 13, Prop(100, Bytes(Bitmap(24, 0, 60))));
  f += Button(870, 14, Prop(100, "bytes:0:424d10"));
  f += "field 536870920 char Parent\n" + Prop(20, "Parent");
  f += "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
  // 66 image buttons: one more than the frame routes.
  f += "form Many\nfield 1 char Request ID\n";
  for (int i = 0; i < 66; ++i)
    f += Button(601 + i, i);
  f += "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
  return f;
}

// A frame of the test's own with a status bar, holding the toolbar.
class ToolFrame : public CFrameWnd {
public:
  bool Make()
  {
    if (!CreateEx(0, AfxRegisterWndClass(0, nullptr, HBRUSH(COLOR_BTNFACE + 1)), "tools",
                  WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 420, 160), nullptr, 0))
      return false;
    static const UINT kPanes[] = {ID_SEPARATOR};
    if (!status.Create(this) || !status.SetIndicators(kPanes, 1) || !bar.Create(this))
      return false;
    AddControlBar(&bar);
    AddControlBar(&status);
    return true;
  }
  void PostNcDestroy() override {}
  CStatusBar status;
  CSchemaToolBar bar;
};

class RecordingMain : public CFormMainWindow {
public:
  void SetServerPaneText(const char*) override {}
  void LoadMainToolBar(UINT) override {}
  void ShowFormToolBar(CFrameWnd* pFrame, bool bAlways) override { shown.push_back({pFrame, bAlways}); }
  std::vector<std::pair<CFrameWnd*, bool>> shown;
};

class SchemaToolBarTest : public CacheTest {
protected:
  void SetUp() override
  {
    GetMessageCatalog();
    StartCache(ToolsFixture());
    forms_ = std::make_unique<CFormWindows>(windows_, qdk_.get());
    ASSERT_TRUE(frame_.Make());
    app_.m_pMainWnd = &frame_;
  }
  void TearDown() override
  {
    app_.m_pMainWnd = nullptr;
    if (frame_.m_hWnd)
      frame_.DestroyWindow();
    windows_.Clear();
    forms_.reset();
    CacheTest::TearDown();
  }
  CCSFieldInstanceList& Open(const char* pszForm)
  {
    COpenWindowInfo info;
    info.SetActivate(false);
    CMDIFormDoc* pDoc = forms_->OpenSubmitWindow(pszForm, "localhost", info, &status_);
    EXPECT_TRUE(pDoc) << StatusText();
    return pDoc->GetSchema()->GetFieldInstances();
  }
  std::vector<ZQInternalId> ItemIds()
  {
    std::vector<ZQInternalId> ids;
    for (int i = 0; i < bar().GetItems().GetCount(); ++i)
      ids.push_back(bar().GetItems().GetItem(i)->m_pField->GetFieldId());
    return ids;
  }
  // "<command>:<image>[d]" per button, "sep" for a separator.
  std::vector<std::string> Buttons()
  {
    std::vector<std::string> out;
    for (int i = 0; i < bar().GetCount(); ++i) {
      TBBUTTON b{};
      bar().GetButton(i, &b);
      if (b.fsStyle & BTNS_SEP)
        out.push_back("sep");
      else
        out.push_back(std::to_string(b.idCommand) + ":" + std::to_string(b.iBitmap) +
                      ((b.fsState & TBSTATE_ENABLED) ? "" : "d"));
    }
    return out;
  }
  std::string TipText(UINT id)
  {
    char text[80] = "(none)";
    TOOLINFOA ti{};
    ti.cbSize = sizeof ti;
    ti.hwnd = bar().m_hWnd;
    ti.uId = id;
    ti.lpszText = text;
    bar().GetToolTip().SendMessage(TTM_GETTEXTA, sizeof text, LPARAM(&ti));
    return text;
  }
  // A pixel of image n as the toolbar holds it.
  COLORREF ImagePixel(int n, int x, int y)
  {
    auto images = HIMAGELIST(bar().SendMessage(TB_GETIMAGELIST));
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP cell = CreateCompatibleBitmap(screen, 16, 15);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, cell);
    ImageList_Draw(images, n, dc, 0, 0, ILD_NORMAL);
    COLORREF c = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteObject(cell);
    DeleteDC(dc);
    return c;
  }
  CSchemaToolBar& bar() { return frame_.bar; }

  ctltest::TestUserApp app_;
  formtest::TestWindows windows_;
  std::unique_ptr<CFormWindows> forms_;
  ToolFrame frame_;
};

TEST_F(SchemaToolBarTest, ItemsAndButtonsFollowOrderParentsAndVisibility)
{
  CCSFieldInstanceList& fields = Open("Tools");
  bar().Rebuild(&frame_, fields);
  // Equal orders: the higher id first; 810's parent does not exist; 820 is
  // hidden but its parent is shown; 800 is read-only under a read/write
  // parent.
  EXPECT_EQ((std::vector<ZQInternalId>{700, 600, 650, 800, 820, 830, 840, 850, 860, 870}), ItemIds());
  EXPECT_EQ((std::vector<std::string>{"56318:0", "56317:1", "sep", "56316:2d", "56315:3", "56314:4", "56313:5",
                                      "56312:6", "56311:7"}),
            Buttons());
  EXPECT_EQ(CToolbarItem::kSeparator, bar().GetItems().GetItem(2)->m_nPlacement);
  EXPECT_EQ("Tip 700", TipText(1));
  EXPECT_EQ("Tip 600", TipText(2));
  EXPECT_EQ("Tip 830", TipText(4));
  EXPECT_EQ(8, bar().GetToolTip().GetToolCount());

  static const struct {
    UINT command;
    bool enabled;
    ZQInternalId field;
  } kCommands[] = {{56318, true, 700}, {56317, true, 600}, {56316, false, 800}, {56315, true, 830},
                   {56310, false, 0},  {0, false, 0},      {56319, false, 0}};
  for (const auto& c : kCommands) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(c.enabled, bar().IsCommandEnabled(c.command));
    EXPECT_EQ(c.field, bar().GetCommandFieldId(c.command));
  }
}

TEST_F(SchemaToolBarTest, AccessDecidesAtTheNextRebuild)
{
  CCSFieldInstanceList& fields = Open("Tools");
  CCSFieldInstance* p830 = fields.FindField(830);
  ASSERT_TRUE(p830);
  p830->SetAccess(CCSFieldInstance::kDisabled);
  bar().Rebuild(&frame_, fields);
  EXPECT_EQ((std::vector<ZQInternalId>{700, 600, 650, 800, 820, 840, 850, 860, 870}), ItemIds());
  EXPECT_EQ(-1, bar().CommandToIndex(56311));
  p830->SetAccess(CCSFieldInstance::kReadWrite);
  bar().Rebuild(&frame_, fields);
  EXPECT_EQ(830u, bar().GetCommandFieldId(56315));
  // A form without toolbar buttons leaves none.
  CCSFieldInstanceList none;
  bar().Rebuild(&frame_, none);
  EXPECT_EQ(0, bar().GetCount());
  EXPECT_EQ(0, bar().GetToolTip().GetToolCount());
}

TEST_F(SchemaToolBarTest, ImagesComeFromBitmapFilesAndHostileBytesGiveAPlainCell)
{
  bar().Rebuild(&frame_, Open("Tools"));
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  // Field 600 is image 1: its file's first row is the bottom one.
  EXPECT_EQ(RGB(255, 0, 0), ImagePixel(1, 0, 14));
  EXPECT_EQ(RGB(0, 0, 255), ImagePixel(1, 15, 0));
  EXPECT_EQ(RGB(0, 255, 0), ImagePixel(1, 7, 7));
  static const struct {
    int image;
    const char* what;
  } kPlain[] = {{0, "no image"},           {4, "8-bit"}, {5, "cut one byte short"}, {6, "pixels past the end"},
                {7, "cut inside the header"}};
  for (const auto& c : kPlain) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(face, ImagePixel(c.image, 0, 14));
    EXPECT_EQ(face, ImagePixel(c.image, 15, 0));
  }
  int colours = 0;
  RedrawWindow(frame_.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  EXPECT_TRUE(zwutltest::SaveScreenshot(frame_.m_hWnd, "schematoolbar.bmp", &colours));
  EXPECT_GT(colours, 3);
}

// Whichever tip the pointer finds over an image button (the bar's own or
// the one the toolbar control keeps for the button's command, which a
// rebuild adds to the bar's), it names the button; a button without a
// text has an empty tip.
TEST_F(SchemaToolBarTest, EveryTipOverAButtonNamesIt)
{
  CCSFieldInstanceList& fields = Open("Tools");
  bar().Rebuild(&frame_, fields);
  bar().Rebuild(&frame_, fields);
  static const struct {
    int index;
    const char* tip;
  } kCases[] = {{0, "Tip 700"}, {1, "Tip 600"}, {4, "Tip 830"}, {5, ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.index);
    RECT rc{};
    bar().GetItemRect(c.index, &rc);
    TTHITTESTINFOA hit{};
    hit.hwnd = bar().m_hWnd;
    hit.pt = POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    hit.ti.cbSize = sizeof hit.ti;
    ASSERT_TRUE(bar().GetToolTip().SendMessage(TTM_HITTESTA, 0, LPARAM(&hit)));
    char text[80] = "(none)";
    hit.ti.lpszText = text;
    bar().GetToolTip().SendMessage(TTM_GETTEXTA, sizeof text, LPARAM(&hit.ti));
    EXPECT_STREQ(c.tip, text);
  }
}

TEST_F(SchemaToolBarTest, HoveredButtonShowsItsStatusText)
{
  bar().Rebuild(&frame_, Open("Tools"));
  RECT rc{};
  bar().GetItemRect(1, &rc);
  TOOLINFOA ti{};
  EXPECT_EQ(56317, bar().OnToolHitTest(CPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2), &ti));
  EXPECT_EQ(bar().m_hWnd, ti.hwnd);
  EXPECT_EQ(56317u, ti.uId);
  EXPECT_STREQ("Status of 600", frame_.status.GetPaneText(0));
  // A button without a status text leaves the message alone.
  bar().GetItemRect(0, &rc);
  EXPECT_EQ(56318, bar().OnToolHitTest(CPoint(rc.left + 2, rc.top + 2), nullptr));
  EXPECT_STREQ("Status of 600", frame_.status.GetPaneText(0));
  bar().GetItemRect(2, &rc);
  EXPECT_EQ(-1, bar().OnToolHitTest(CPoint((rc.left + rc.right) / 2, rc.top + 2), nullptr));
}

TEST_F(SchemaToolBarTest, AtMost65ImageButtonsSoEveryCommandIsRouted)
{
  bar().Rebuild(&frame_, Open("Many"));
  EXPECT_EQ(66, bar().GetItems().GetCount());
  ASSERT_EQ(CSchemaToolBar::kMaxImageButtons, bar().GetCount());
  EXPECT_EQ(65, CSchemaToolBar::kMaxImageButtons);
  EXPECT_EQ(CSchemaToolBar::kLastCommand, bar().GetItemID(64));
  EXPECT_EQ(665u, bar().GetCommandFieldId(CSchemaToolBar::kLastCommand));
}

TEST_F(SchemaToolBarTest, UpdateRebuildsForTheViewsFrameUnlessTheMainWindowIsMinimized)
{
  CCSFieldInstanceList& fields = Open("Tools");
  CWnd view;
  ASSERT_TRUE(view.CreateEx(0, AfxRegisterWndClass(0), "view", WS_CHILD | WS_VISIBLE, CRect(0, 40, 100, 80), &frame_,
                            AFX_IDW_PANE_FIRST));
  RecordingMain main;
  SetFormMainWindow(&main);
  bar().Update(&view, fields, false, false);
  EXPECT_EQ(0, bar().GetCount());
  bar().Update(&view, fields, true, true);
  EXPECT_EQ(9, bar().GetCount());
  ASSERT_EQ(1u, main.shown.size());
  EXPECT_EQ(&frame_, main.shown[0].first);
  EXPECT_TRUE(main.shown[0].second);
  frame_.ShowWindow(SW_MINIMIZE);
  CCSFieldInstanceList none;
  bar().Update(&view, none, true, false);
  EXPECT_EQ(9, bar().GetCount());
  EXPECT_EQ(1u, main.shown.size());
  SetFormMainWindow(nullptr);
  // The items go with the bar's window.
  bar().DestroyWindow();
  EXPECT_EQ(0, bar().GetItems().GetCount());
}

// A search window as far as this layer builds it: the form toolbar along
// the frame's top and a view under it with the search banner.
TEST_F(SchemaToolBarTest, SearchWindowWithBannerAndToolbar)
{
  bannertest::BannerHost view;
  ASSERT_TRUE(view.CreateHost(&frame_, RECT{0, 0, 10, 10}, AFX_IDW_PANE_FIRST));
  CSearchBanner banner(&view);
  view.banner = &banner;
  banner.SetTitle("Search Tools", "Tools");
  banner.SetIconButton(IDB_SEARCH_BANNER_ICON, bannertest::kMagenta);
  banner.CreateButtons();
  bar().Rebuild(&frame_, Open("Tools"));
  view.Refresh();
  RECT barRect, viewRect;
  bar().GetWindowRect(&barRect);
  view.GetWindowRect(&viewRect);
  EXPECT_LE(barRect.bottom, viewRect.top);
  int colours = 0;
  RedrawWindow(frame_.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  EXPECT_TRUE(zwutltest::SaveScreenshot(frame_.m_hWnd, "searchwindow.bmp", &colours));
  EXPECT_GT(colours, 5);
  view.banner = nullptr;
  view.DestroyWindow();
}

}  // namespace schematoolbartest

