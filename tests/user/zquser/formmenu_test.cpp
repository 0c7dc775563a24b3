// The form's own menu merged into the main window's menu bar, with test
// adapters in place of form windows: the cache keys per window and mode,
// the command ids from 56320 (and none beyond 57344), the status text of an
// item, its enabling, and a menu command running its field's On Control
// links.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../services/cswinadaptertest.h"
#include "csalengine.h"
#include "formmenu.h"
#include "mainframetest.h"

namespace {

using mainframetest::NewMainFrame;

// A form window as the merged menu sees it: its schema adapter (recording
// the calls) and the menu source answering from the test's fields.
class TestFormWindow : public RecordingSchemaAdapter, public CFormMenuSource {
public:
  TestFormWindow(const char* form, HWND view) : RecordingSchemaAdapter(nullptr), form_(form), view_(view) {}

  CGNString GetFormName() override { return CGNString(form_.c_str()); }
  CActiveLinkEngine* GetActiveLinkEngine() override { return withEngine ? &engine_ : nullptr; }
  void RefreshFieldStates() override { Log("RefreshFieldStates"); }

  HWND GetViewWindow() override { return view_; }
  UINT GetMenuResource() override { return IDR_USER_FORMMENU; }
  bool HasOwnMenu() override { return ownMenu; }
  std::unique_ptr<CFormMenuNode> BuildMenuTree() override
  {
    ++builds;
    // "Tools" holding items for fields 536870913 onwards, a separator
    // after the first.
    auto top = std::make_unique<CFormMenuNode>();
    top->label = "&Tools";
    CFormMenuNode* last = nullptr;
    for (int i = 0; i < items; ++i) {
      auto node = std::make_unique<CFormMenuNode>();
      node->label.Format("Item %d", i);
      node->fieldId = 536870913u + uint32_t(i);
      node->disabled = i == 2;
      CFormMenuNode* added = node.get();
      if (last)
        last->next = std::move(node);
      else
        top->child = std::move(node);
      last = added;
      if (i == 0) {
        auto separator = std::make_unique<CFormMenuNode>();
        separator->separator = true;
        last->next = std::move(separator);
        last = last->next.get();
      }
    }
    return top;
  }
  bool IsLoadBlocked() override { return blocked; }
  int GetFieldAccess(uint32_t fieldId) override { return fieldId == 536870914u ? 2 : 1; }
  CGNString GetFieldHelp(uint32_t fieldId) override
  {
    return CGNString(("Help of " + std::to_string(fieldId)).c_str());
  }
  void RunControlLinks(uint32_t fieldId) override { Log("OnControl " + std::to_string(fieldId)); }

  bool ownMenu = true;
  bool withEngine = true;
  bool blocked = false;
  int items = 3;
  int builds = 0;

private:
  std::string form_;
  HWND view_;
  CActiveLinkEngine engine_;
};

class FormMenuTest : public mainframetest::MainFrameTest {
protected:
  // The popup of the merged menu titled `title`, or null.
  HMENU MergedPopup(const char* title)
  {
    CMenu* merged = frame_->GetMergedMenu();
    for (int i = 0; merged && i < merged->GetMenuItemCount(); ++i)
      if (std::string(merged->GetMenuString(UINT(i), MF_BYPOSITION)) == title)
        return merged->GetSubMenu(i);
    return nullptr;
  }
  UINT Enabled(UINT id)
  {
    CCmdUI ui;
    ui.m_nID = id;
    ui.m_pMenu = MergedPopup("&Tools");
    ui.m_nIndex = 0;
    for (int i = 0; i < GetMenuItemCount(ui.m_pMenu); ++i)
      if (GetMenuItemID(ui.m_pMenu, i) == id)
        ui.m_nIndex = UINT(i);
    ui.DoUpdate(frame_, TRUE);
    return GetMenuState(ui.m_pMenu, id, MF_BYCOMMAND) & MF_GRAYED ? 0 : 1;
  }
};

TEST(FormMenuKeyTest, FormNameFollowedByTheViewHandleInLowerCaseHex)
{
  EXPECT_EQ(std::string(FormMenuKey("Requests", reinterpret_cast<HWND>(0x1A2B))), "Requests1a2b");
  EXPECT_EQ(std::string(FormMenuKey("", reinterpret_cast<HWND>(0xFF))), "ff");
}

TEST_F(FormMenuTest, MergesTheFormMenuNumberingItsItemsFrom56320)
{
  TestFormWindow window("Requests", frame_->m_hWnd);
  frame_->RebuildFormMenu(&window, &window, false);
  HMENU tools = MergedPopup("&Tools");
  ASSERT_NE(tools, nullptr);
  // Before "Window": the form menu sits among the window kind's menus.
  CMenu* merged = frame_->GetMergedMenu();
  EXPECT_EQ(std::string(merged->GetMenuString(UINT(merged->GetMenuItemCount() - 3), MF_BYPOSITION)), "&Tools");
  std::vector<UINT> ids;
  for (int i = 0; i < GetMenuItemCount(tools); ++i)
    ids.push_back(GetMenuItemID(tools, i));
  EXPECT_EQ(ids, (std::vector<UINT>{56320, 0, 56321, 56322}));
  EXPECT_TRUE(GetMenuState(tools, 56322, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_EQ(GetMenu(frame_->m_hWnd), merged->m_hMenu);
  EXPECT_TRUE(frame_->FormHasOwnMenu());
  // The item's status text is its field's help text.
  frame_->SendMessage(WM_MENUSELECT, MAKEWPARAM(56321, MF_STRING), LPARAM(tools));
  EXPECT_EQ(std::string(frame_->GetPaneText(0)), "Help of 536870914");
}

TEST_F(FormMenuTest, CachesTreesPerWindowAndModeAndRebuildsOnlyWhenForced)
{
  TestFormWindow first("Requests", reinterpret_cast<HWND>(0x100));
  TestFormWindow second("Requests", reinterpret_cast<HWND>(0x200));
  frame_->RebuildFormMenu(&first, &first, false);
  frame_->RebuildFormMenu(&first, &first, false);
  EXPECT_EQ(first.builds, 1);
  frame_->RebuildFormMenu(&second, &second, false);
  EXPECT_EQ(second.builds, 1);
  first.mode = 2;
  EXPECT_FALSE(frame_->HasCachedFormMenu(first, first));
  frame_->RebuildFormMenu(&first, &first, false);
  EXPECT_EQ(first.builds, 2);
  EXPECT_TRUE(frame_->HasCachedFormMenu(first, first));
  EXPECT_EQ(frame_->GetFormMenuCache().GetCount(), 3u);
  frame_->RebuildFormMenu(&first, &first, true);
  EXPECT_EQ(first.builds, 3);
  // A form without its own menu shows the window kind's menu and leaves
  // the command table as it was.
  UINT next = frame_->GetFormMenuCommands().GetNextId();
  TestFormWindow plain("Plain", reinterpret_cast<HWND>(0x300));
  plain.ownMenu = false;
  frame_->RebuildFormMenu(&plain, &plain, false);
  EXPECT_FALSE(frame_->FormHasOwnMenu());
  EXPECT_EQ(MergedPopup("&Tools"), nullptr);
  EXPECT_EQ(plain.builds, 0);
  EXPECT_EQ(frame_->GetFormMenuCommands().GetNextId(), next);
}

TEST_F(FormMenuTest, ItemsStopAt57344SoThatNoneIsShownWithoutACommand)
{
  TestFormWindow window("Big", frame_->m_hWnd);
  window.items = 1100;
  frame_->RebuildFormMenu(&window, &window, false);
  HMENU tools = MergedPopup("&Tools");
  ASSERT_NE(tools, nullptr);
  int commands = 0;
  UINT highest = 0;
  for (int i = 0; i < GetMenuItemCount(tools); ++i)
    if (UINT id = GetMenuItemID(tools, i)) {
      ++commands;
      highest = std::max(highest, id);
    }
  EXPECT_EQ(commands, 1025);
  EXPECT_EQ(highest, 57344u);
  EXPECT_EQ(frame_->GetFormMenuCommands().GetCount(), 1025);
  uint32_t field = 0;
  EXPECT_TRUE(frame_->GetFormMenuCommands().FindField(57344, field));
  EXPECT_EQ(field, 536870913u + 1024u);
}

TEST_F(FormMenuTest, CommandRunsItsFieldsOnControlLinksAfterRefreshingTheFields)
{
  TestFormWindow window("Requests", frame_->m_hWnd);
  frame_->RebuildFormMenu(&window, &window, false);
  frame_->SendMessage(WM_COMMAND, 56322);
  EXPECT_EQ(window.calls, (std::vector<std::string>{"RefreshFieldStates", "OnControl 536870915"}));
  // Without an engine the fields are refreshed and no link runs; an id
  // without an item does nothing.
  window.calls.clear();
  window.withEngine = false;
  frame_->SendMessage(WM_COMMAND, 56320);
  frame_->SendMessage(WM_COMMAND, 56330);
  EXPECT_EQ(window.calls, std::vector<std::string>{"RefreshFieldStates"});
}

TEST_F(FormMenuTest, ItemIsEnabledForAnAccessibleFieldUnlessTheDocumentIsBlocked)
{
  TestFormWindow window("Requests", frame_->m_hWnd);
  frame_->RebuildFormMenu(&window, &window, false);
  EXPECT_EQ(Enabled(56320), 1u);
  EXPECT_EQ(Enabled(56321), 0u);  // its field's access is not 1
  window.blocked = true;
  EXPECT_EQ(Enabled(56320), 0u);
}

}  // namespace
