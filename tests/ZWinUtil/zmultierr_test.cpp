// The status texts of the login framework without a server: the warnings-
// and-errors dialog's details and titles, the login error dialog's lines
// and the "ListOfServers" reader.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "threadwindows.h"
#include "zfcschma.h"
#include "zlogincmd.h"
#include "zloginerr.h"
#include "zmultierr.h"
#include "zserverinfo.h"
#include "zwutltest.h"

namespace zmultierrtest {

struct Entry {
  uint32_t type;
  int32_t number;
  const char* text;
  const char* appended;
};

CZQStatusList MakeList(const std::vector<Entry>& entries) {
  std::vector<ZQStatusStruct> items;
  for (const Entry& e : entries)
    items.push_back({e.type, e.number, const_cast<char*>(e.text), const_cast<char*>(e.appended)});
  ZQStatusList api{uint32_t(items.size()), items.data()};
  CZQStatusList list;
  list.Assign(api);
  return list;
}

TEST(CMultiErrorDlg, DetailsNameEachEntrysOwnTypeAndTheFieldOnce) {
  CZQTrimField field;
  field.SetName(CGNString("Status"));
  static const struct {
    const char* name;
    bool withField;
    const char* caption;
    std::vector<Entry> entries;
    long ignored;
    const char* details;
  } kCases[] = {
      {"entries alone", false, "", {{1, 1205, "Field added hidden", "Notes"}, {2, 8003, "No access", ""}}, -1,
       "Field added hidden : Notes (ZQWARN 1205).\r\nNo access (ZQERR 8003).\r\n"},
      {"a field's line, then its entries", true, "",
       {{2, 326, "Required field", ""}, {3, 90, "Server gone", ""}}, -1,
       "Field : Status:\r\n\tRequired field (ZQERR 326).\r\n\tServer gone (ZQFATAL 90).\r\n"},
      {"caption alone continues with tabs", false, "Login:", {{0, 1, "Note", ""}, {1, 9050, "Soon", ""}}, -1,
       "Login:Note (ZQNOTE 1).\r\n\tSoon (ZQWARN 9050).\r\n"},
      {"only the ignored warning: nothing", true, "", {{1, 1205, "Hidden", ""}}, 1205, ""},
      {"the ignored warning among others is left out", false, "", {{1, 1205, "Hidden", ""}, {2, 8, "Bad", ""}},
       1205, "Bad (ZQERR 8).\r\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CStatusListEx lists;
    CZQStatusList list = MakeList(c.entries);
    if (c.withField) ASSERT_TRUE(lists.AddItem(list, &field));
    else ASSERT_TRUE(lists.AddItem(list, CString(c.caption)));
    CMultiErrorDlg dlg(lists, 0, nullptr, c.ignored);
    EXPECT_EQ(std::string(c.details), std::string(dlg.DetailsText()));
  }
}

TEST(CMultiErrorDlg, TheTitleFollowsTheEntries) {
  static const struct {
    const char* name;
    std::vector<Entry> entries;
    long ignored;
    const char* title;
  } kCases[] = {
      {"warnings", {{1, 1, "a", ""}, {1, 2, "b", ""}}, -1, "Warnings"},
      {"errors", {{2, 1, "a", ""}}, -1, "Errors"},
      {"fatal only", {{3, 90, "a", ""}, {3, 91, "b", ""}}, -1, "Errors"},
      {"fatal and error", {{3, 90, "a", ""}, {2, 8, "b", ""}}, -1, "Errors"},
      {"both", {{1, 1, "a", ""}, {2, 2, "b", ""}}, -1, "Warnings and Errors"},
      {"an ignored warning matches errors", {{1, 1205, "a", ""}, {2, 2, "b", ""}}, 1205, "Errors"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CZQStatusList list = MakeList(c.entries);
    CStatusListEx lists;
    lists.AddItem(list, CString());
    EXPECT_EQ(std::string(c.title), std::string(CMultiErrorDlg(lists, 0, nullptr, c.ignored).AppropriateTitle()));
    ZQStatusList api{};
    list.Export(&api);
    EXPECT_EQ(std::string(c.title), std::string(CMultiErrorDlg(api, 0, nullptr, c.ignored).AppropriateTitle()));
  }
}

TEST(CStatusListEx, CaptionsOfATypeSetTheKind) {
  static const struct {
    std::vector<UINT> types;
    int warnings, errors;
  } kCases[] = {
      {{1}, 1, 0}, {{2}, 0, 1}, {{3}, 0, 1}, {{1, 1}, 1, 0}, {{1, 2}, 0, 0}, {{2, 1}, 0, 0}, {{2, 3}, 0, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::PrintToString(c.types));
    CStatusListEx lists;
    for (UINT t : c.types) lists.AddItem(CString("caption"), t);
    EXPECT_EQ(c.warnings, lists.AreAllEntriesWarnings(-1));
    EXPECT_EQ(c.errors, lists.AreAllEntriesErrors(-1));
    EXPECT_EQ(0, lists.CountTotalErrors());
  }
}

TEST(CStatusListEx, ItemsCountConcatenateAndGo) {
  CZQStatusList a = MakeList({{1, 1, "a", ""}, {2, 2, "b", ""}});
  CZQStatusList b = MakeList({{3, 3, "c", ""}});
  CStatusListEx lists;
  lists.AddItem(a, CString("first"));
  lists.AddItem(b, CString("second"));
  EXPECT_EQ(3, lists.CountTotalErrors());
  CZQStatusList all;
  lists.ConcatAllErrors(all);
  ASSERT_EQ(3, all.GetCount());
  EXPECT_EQ(3, all.GetItem(2)->GetMessageNum());
  lists.DeleteItem(0);
  ASSERT_EQ(1, lists.GetCount());
  EXPECT_EQ(std::string("second"), std::string(lists.GetStringAt(0)));
  EXPECT_EQ(nullptr, lists.GetStatusListAt(5));
}

// A dialog that should not show is closed and counted if it does.
int g_shown;
void CALLBACK CloseAnyDialog(HWND, UINT, UINT_PTR, DWORD) {
  for (HWND w : zqtest::ThreadWindows({.visible = true})) {
    ++g_shown;
    PostMessageA(w, WM_COMMAND, IDOK, 0);
  }
}

TEST(CMultiErrorDlg, NothingToShowShowsNothing) {
  zwutltest::TestApp app;
  g_shown = 0;
  UINT_PTR timer = SetTimer(nullptr, 0, 100, CloseAnyDialog);
  CZQStatusList ignoredOnly = MakeList({{1, 1205, "Hidden", ""}});
  ZQStatusList api{};
  ignoredOnly.Export(&api);
  CMultiErrorDlg::DoErrorDialog(api, "", 0, nullptr, 1205);
  CStatusListEx lists;
  lists.AddItem(ignoredOnly, CString());
  CMultiErrorDlg::DoErrorDialog(lists, "", 0, nullptr, 1205);
  CMultiErrorDlg::DoErrorDialog(CGNString(""), CGNString("Title"), nullptr);
  // And one that shows: the timer closes it.
  CMultiErrorDlg::DoErrorDialog(CGNString("Text"), CGNString("Title"), nullptr);
  KillTimer(nullptr, timer);
  EXPECT_EQ(1, g_shown);
}

TEST(CLoginErrorDlg, OneLinePerDistinctNumberNamingUserAndServer) {
  CLoginErrorDlg dlg(nullptr, nullptr);
  dlg.AddStatusList(MakeList({{2, 623, "Authentication failed", ""},
                              {2, 623, "Authentication failed", ""},
                              {2, 623, "Authentication failed", ""},
                              {1, 9050, "Warning", ""}}),
                    "joe", "alpha");
  dlg.AddStatusList(MakeList({{2, 90, "Cannot establish a network connection", "beta"}}), "", "beta");
  EXPECT_EQ(std::string("ZQERR [623] Authentication failed\r\n\tuser: joe,  server: alpha\r\n\r\n"
                        "ZQWARN [9050] Warning\r\n\tuser: joe,  server: alpha\r\n\r\n"
                        "ZQERR [90] Cannot establish a network connection : beta\r\n\r\n"),
            std::string(dlg.DetailsText()));
  EXPECT_FALSE(dlg.HasConnectionConflict());
}

TEST(CLoginErrorDlg, AConnectionConflictLastsUntilCleared) {
  CLoginErrorDlg dlg(nullptr, nullptr);
  EXPECT_FALSE(dlg.HasEntries());
  dlg.AddStatusList(MakeList({{2, 9093, "User is currently connected from another machine", ""}}), "joe", "a");
  EXPECT_TRUE(dlg.HasConnectionConflict());
  dlg.AddStatusList(MakeList({{2, 623, "x", ""}}), "joe", "b");
  EXPECT_TRUE(dlg.HasConnectionConflict());
  dlg.Clear();
  EXPECT_FALSE(dlg.HasConnectionConflict());
  EXPECT_FALSE(dlg.HasEntries());
  static const struct {
    const char *user, *server, *line;
  } kCases[] = {
      {"", "", "Plain\r\n"},
      {"joe", "", "Plain\r\n\tuser: joe,  server: \r\n\r\n"},
      {"", "s", "Plain\r\n\tuser: ,  server: s\r\n\r\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.user) + "/" + c.server);
    dlg.Clear();
    dlg.AddMessage("Plain", c.user, c.server);
    EXPECT_EQ(std::string(c.line), std::string(dlg.DetailsText()));
  }
}

TEST(CLoginCommand, ThreadIdsOfOneMomentGrowWithTheIndex) {
  // The ids come from the time in 4-second steps: taken again when a step
  // passed between the calls.
  for (int attempt = 0; attempt < 3; ++attempt) {
    int first = CLoginCommand::GenerateThreadID(0);
    int second = CLoginCommand::GenerateThreadID(1);
    int third = CLoginCommand::GenerateThreadID(2);
    if (CLoginCommand::GenerateThreadID(0) != first) continue;
    EXPECT_NE(0, first);
    EXPECT_EQ(int32_t(uint32_t(first) * 2u), second);
    EXPECT_EQ(int32_t(uint32_t(first) * 3u), third);
    return;
  }
  ADD_FAILURE() << "the clock moved on every time";
}

TEST(ZReadListOfServers, TheAccountsDialogsReading) {
  static const struct {
    const char* value;
    const char* rows;  // name:enabled:tcp:rpc per row, "|" between
  } kCases[] = {
      {";a;1;2;\n#;b;;;\n", "a:1:1:2|b:0::"},
      {";b;2020;390620;\n#;c;;;\n;pref;;;\n", "b:1:2020:390620|c:0::|pref:1::"},
      {"plain\n#off\n#\n", "plain:1::|off:0::"},
      {";two\n#;gone\n;\n", "two:1::|gone:0::"},
      {";a;1;2;#;b;3;4;\n", "a:1:1:2|b:0:3:4"},
      {";;1;2;\n\n", ""},
      {"", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    std::vector<ZServerInfo> rows;
    ZReadListOfServers(c.value, rows);
    std::string got;
    for (const ZServerInfo& r : rows)
      got += (got.empty() ? "" : "|") + std::string(r.server) + ":" + std::to_string(r.enabled) + ":" +
             std::string(r.tcpPort) + ":" + std::string(r.rpcNumber);
    EXPECT_EQ(std::string(c.rows), got);
  }
}

// What the accounts dialog stores reads back as the same rows, and rows
// read from a stored value are written back byte for byte.
TEST(ZWriteListOfServers, TheAccountsDialogsWritingReadsBack) {
  static const char* const kValues[] = {";a;1;2;\n#;b;;;\n", "", ";one;;;\n", "#;x;65535;390600;\n;y;;390694;\n"};
  for (const char* value : kValues) {
    SCOPED_TRACE(value);
    std::vector<ZServerInfo> rows;
    ZReadListOfServers(value, rows);
    EXPECT_EQ(std::string(value), std::string(ZWriteListOfServers(rows)));
  }
}

}  // namespace zmultierrtest
