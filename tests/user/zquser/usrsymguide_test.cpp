// The form's focus rules while its guide waits for the user, on the hosted
// submit window of form Demo: guide Tour of the test server steps through
// links Wait1 and Wait2, each a Wait, so the guide waits twice before it
// ends. Tab continues it, Shift+Tab moves the focus, a click elsewhere and
// a page tab ask "Guide Me". Without a guide, failing "On Lose Focus" or
// "On Gain Focus" links keep the focus in the field and the page tab.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../services/cswinadaptertest.h"
#include "csguide.h"
#include "csschema.h"
#include "sympage.h"
#include "usrsympage.h"
#include "usrsymtest.h"
#include "zfcactlink.h"
#include "zfcaction.h"
#include "zfcmember.h"
#include "zfcstrct.h"

namespace usrsymguidetest {

using usrsymtest::FormSymbolsTest;
using usrsymtest::kFieldA;
using usrsymtest::kFieldB;
using usrsymtest::kFieldC;

constexpr uint32_t kShared = 1000001;

// The form window as the guide sees it: form Demo of the test server, which
// always takes guide mode.
class GuideWindow : public RecordingSchemaAdapter {
public:
  explicit GuideWindow(CMDIFormDoc* pDoc) : RecordingSchemaAdapter(pDoc->GetSession()), doc(pDoc) {}
  CMDIFormDoc* doc;

  CGNString GetFormName() override { return CGNString("Demo"); }
  CGNString GetServerName() override { return CGNString("localhost"); }
  CCSSchema* GetSchema() override { return doc->GetSchema(); }
  CActiveLinkEngine* GetActiveLinkEngine() override { return doc->GetActiveLinkEngine(); }
  bool SetGuideMode(bool) override { return true; }
};

class GuideFocusTest : public FormSymbolsTest {
protected:
  std::string Fixture() const override
  {
    return std::string(formtest::kFields) + "container Tour 1 owner=2:Demo ref=5:Wait1 ref=5:Wait2\n";
  }
  void SetUp() override
  {
    FormSymbolsTest::SetUp();
    window_ = std::make_unique<GuideWindow>(pDoc_);
    CCSSchema* form = pDoc_->GetSchema();
    form->SetGuideStack(std::make_unique<CGuideContext>(window_.get(), form));
    for (const char* name : {"Wait1", "Wait2"})
      AddWaitLink(name);
  }
  void TearDown() override
  {
    ctltest::CancelAppear();
    if (pDoc_)
      pDoc_->GetSchema()->SetGuideStack(nullptr);
    FormSymbolsTest::TearDown();
  }
  void AddWaitLink(const char* name)
  {
    auto link = std::make_unique<CZQActiveLink>(name);
    link->SetEnable(1);
    CZQActionStruct wait;
    wait.SetWait(CZQWaitStruct());
    link->GetIfActions().Add(&wait);
    CZQActiveLinkList& links = pDoc_->GetActiveLinkEngine()->GetActiveLinkList();
    links.AddItem(link.release());
    links.Sort();
  }
  CGuideContext& Guide() { return *pDoc_->GetSchema()->GetGuideStack(); }
  void StartTour()
  {
    CZQCallGuideStruct call;
    call.SetGuideName("Tour");
    call.SetServerName(CZQServerNameType("localhost"));
    CZQStatusList status;
    ASSERT_TRUE(Guide().RunGuide(call, status, *window_, false, false));
    ASSERT_TRUE(Guide().IsWaiting());
  }
  // Tab (or Shift+Tab) typed into the live editor of the active field.
  void Tab(bool shift)
  {
    ASSERT_TRUE(EditField::GetLiveEditor() && EditField::GetLiveEditor()->m_hWnd);
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    SendMessageA(EditField::GetLiveEditor()->m_hWnd, WM_CHAR, VK_TAB, 1);
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
    ctltest::Pump(20);
  }
  // Every "Guide Me" box is answered with the button; the boxes are
  // counted and the label of their second button kept.
  void AnswerGuideMe(int button)
  {
    asked_.clear();
    asks_ = 0;
    ArmAnswer(button);
  }
  void ArmAnswer(int button)
  {
    ctltest::WhenWindowAppears("Guide Me", [this, button](HWND box) {
      char text[64] = "";
      GetDlgItemTextA(box, IDCANCEL, text, sizeof text);
      asked_ = text;
      question_.clear();
      EnumChildWindows(
          box,
          [](HWND child, LPARAM lp) -> BOOL {
            char cls[16] = "";
            GetClassNameA(child, cls, sizeof cls);
            const std::string shown = ctltest::TextOf(child);
            if (!_stricmp(cls, "Static") && shown.size() > reinterpret_cast<std::string*>(lp)->size())
              *reinterpret_cast<std::string*>(lp) = shown;
            return TRUE;
          },
          LPARAM(&question_));
      ++asks_;
      PostMessageA(box, WM_COMMAND, WPARAM(button), 0);
      ArmAnswer(button);
    });
  }

  std::unique_ptr<GuideWindow> window_;
  std::string asked_;
  std::string question_;  // the box's longest text
  int asks_ = 0;
};

TEST_F(GuideFocusTest, TabContinuesTheWaitingGuideWithoutMovingShiftTabMovesBack)
{
  AddEdit(kFieldA, 10, 1);
  CUsrEditField* b = AddEdit(kFieldB, 50, 2);
  Click(b);
  StartTour();
  links_.ran.clear();

  Tab(false);  // to the second Wait
  EXPECT_EQ(kFieldB, Focused());
  EXPECT_TRUE(Guide().IsWaiting());
  EXPECT_TRUE(links_.ran.empty());

  Tab(true);  // the guide stays at its Wait
  EXPECT_EQ(kFieldA, Focused());
  EXPECT_TRUE(Guide().IsWaiting());

  ASSERT_TRUE(Guide().IsWaiting());
  Tab(false);  // past the last Wait: the guide ends, the focus stays
  EXPECT_FALSE(Guide().IsWaiting());
  EXPECT_EQ(kFieldA, Focused());
  EXPECT_FALSE(Guide().IsGuideRunning());
  EXPECT_TRUE(asked_.empty());
}

TEST_F(GuideFocusTest, EscEndsTheWaitingGuideAndLeavesTheFocus)
{
  AddEdit(kFieldA, 10, 1);
  CUsrEditField* b = AddEdit(kFieldB, 50, 2);
  Click(b);
  StartTour();
  links_.ran.clear();
  SendMessageA(view_->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 1);
  ctltest::Pump(20);
  EXPECT_FALSE(Guide().IsWaiting());
  EXPECT_FALSE(Guide().IsGuideRunning());
  EXPECT_EQ(kFieldB, Focused());
  EXPECT_TRUE(links_.ran.empty());
  EXPECT_TRUE(asked_.empty());
}

TEST_F(GuideFocusTest, AClickElsewhereAsksGuideMeAndTheAnswerDecidesWhereTheFocusGoes)
{
  CUsrEditField* a = AddEdit(kFieldA, 10, 1);
  AddEdit(kFieldB, 50, 2);
  CUsrEditField* c = AddEdit(kFieldC, 90, 3);
  static const struct {
    int button;
    uint32_t focus;
    bool running;
  } kCases[] = {{IDOK, kFieldA, true}, {IDCANCEL, kFieldC, false}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.button);
    Click(a);
    StartTour();
    AnswerGuideMe(k.button);
    Click(c);
    EXPECT_EQ("Turn Off Guide", asked_);
    EXPECT_EQ(1, asks_);
    EXPECT_EQ(k.focus, Focused());
    EXPECT_EQ(k.running, Guide().IsGuideRunning());
    EXPECT_EQ(nullptr, list_->GetGuideReturnSymbol());
    if (Guide().IsGuideRunning())
      Guide().ExitGuide();
  }
}

// A page holder of two pages (page fields B and C) below field A.
class PageTabTest : public GuideFocusTest {
protected:
  void SetUp() override
  {
    GuideFocusTest::SetUp();
    a_ = AddEdit(kFieldA, 10, 1);
    RECT bounds{10, 50, 280, 190};
    holder_ = new SymPageHolder(list_, &bounds);
    holder_->SymbolList::SetIndex(2);
    list_->AddChild(holder_);
    for (uint32_t id : {kFieldB, kFieldC}) {
      RECT page{0, 0, 100, 100};
      auto* p = new CUsrSymPage(view_, holder_, &page, id == kFieldB ? "One" : "Two");
      p->SetPageName(id == kFieldB ? "One" : "Two");
      p->SymbolList::SetIndex(id == kFieldB ? 1 : 2);
      holder_->AddChild(p);
      p->SymbolList::SetUserData(&Field(pDoc_, id));
    }
    holder_->SelectTab(0);
    ctltest::Pump(20);
  }
  void ClickSecondTab()
  {
    RECT tab;
    ASSERT_TRUE(holder_->GetItemRect(1, &tab));
    const LPARAM at = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
    SendMessageA(*holder_, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(*holder_, WM_LBUTTONUP, 0, at);
    ctltest::Pump(20);
  }
  CUsrEditField* a_ = nullptr;
  SymPageHolder* holder_ = nullptr;
};

// The holder stands for field Shared (1000001). A tab changes only when the
// click's focus step leaves the focus in the holder (the new page then
// takes it on to its field, C); the click's links run once.
TEST_F(PageTabTest, FailingLinksKeepTheFocusInTheFieldAndTheTab)
{
  holder_->SymbolList::SetUserData(&Field(pDoc_, kShared));
  Field(pDoc_, kShared).SetWindowLink(holder_);
  static const struct {
    const char* failing;
    int tab;
    uint32_t focus;
    std::vector<std::string> ran;
  } kCases[] = {
      {"", 1, kFieldC, {"lose 8", "gain 1000001"}},
      {"lose 8", 0, kFieldA, {"lose 8"}},
      {"gain 1000001", 0, kFieldA, {"lose 8", "gain 1000001"}},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.failing);
    holder_->SelectTab(0);
    links_.failing.clear();
    Click(a_);
    links_.failing = {k.failing};
    links_.ran.clear();
    ClickSecondTab();
    EXPECT_EQ(k.focus, Focused());
    EXPECT_EQ(k.tab, holder_->GetCurSel());
    const size_t clickLinks = std::min(links_.ran.size(), k.ran.size());
    EXPECT_EQ(k.ran, std::vector<std::string>(links_.ran.begin(), links_.ran.begin() + long(clickLinks)));
    if (k.tab == 0) {
      EXPECT_EQ(k.ran.size(), links_.ran.size());
    }
    EXPECT_TRUE(asked_.empty());
  }
}

TEST_F(PageTabTest, WhileTheGuideWaitsATabAsksGuideMeFirst)
{
  static const struct {
    int button;
    int tab;
    bool running;
  } kCases[] = {{IDOK, 0, true}, {IDCANCEL, 1, false}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.button);
    holder_->SelectTab(0);
    Click(a_);
    StartTour();
    AnswerGuideMe(k.button);
    ClickSecondTab();
    EXPECT_EQ("Turn Off Guide", asked_);
    EXPECT_EQ("You tried to select a field while running a Guide.\n\nLet the Guide lead you to the next field.\n\n"
              "Use the TAB key (to continue the Guide), the ESC key (to stop the guide), or one of the buttons in the "
              "prompting bar.",
              question_);
    EXPECT_EQ(1, asks_);
    EXPECT_EQ(k.tab, holder_->GetCurSel());
    EXPECT_EQ(k.running, Guide().IsGuideRunning());
    if (Guide().IsGuideRunning())
      Guide().ExitGuide();
  }
}

}  // namespace usrsymguidetest
