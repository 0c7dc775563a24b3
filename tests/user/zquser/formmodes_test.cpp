// What the form window reports without a form: the modes' names, kinds,
// colour types, title labels and main toolbars, the scroll steps that bring
// a symbol into view, and the form view's rules: which commands a window
// enables, the access Save's state gives the action buttons, the banner's
// texts and the search submenus' items.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formview.h"
#include "schemaview.h"
#include "zquserres.h"

namespace formmodestest {

TEST(FormModes, NamesAndKinds)
{
  static const struct {
    int mode;
    const char* operation;
    int kind;
    UINT toolbar;
  } kCases[] = {{0, "UNKNOWN", 12, 0},   {1, "CREATE", 0, 5000}, {2, "QUERY", 2, 5410}, {3, "GET", 1, 5000},
                {4, "SET", 3, 5412},     {5, "SET ALL", 4, 5412}, {6, "", 5, 5418},     {7, "", 9, 5418},
                {8, "DIALOG", 13, 0},    {9, "", 12, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode);
    EXPECT_STREQ(c.operation, GetFormModeInfo(c.mode).operation);
    EXPECT_EQ(c.kind, GetFormModeInfo(c.mode).kind);
    EXPECT_EQ(c.toolbar, GetMainToolBarForMode(c.mode));
  }
}

TEST(ScrollSymbolIntoView, OverhangSteps)
{
  static const struct {
    int lead, trail, step;
  } kCases[] = {{0, 0, 0}, {5, 5, 0}, {-3, 10, -3}, {-3, -4, -3}, {10, -4, 4}, {2, -4, 2}, {4, -4, 4}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.lead) + " " + std::to_string(c.trail));
    EXPECT_EQ(c.step, GetOverhangStep(c.lead, c.trail));
  }
}

TEST(FormModes, TheViewsTablesPerMode)
{
  static const struct {
    int mode;
    const char* operation;
    int kind;
    const char* colourType;
    int titleLabel, bannerLabel;
  } kCases[] = {{1, "CREATE", 0, "Submit Window", 900, 900},
                {2, "QUERY", 2, "Query Window", 901, 901},
                {3, "GET", 1, "Display Window", 904, 902},
                {4, "SET", 3, "Modify Individual Window", 902, 902},
                {5, "SET ALL", 4, "Modify All Window", 903, 903},
                {6, "", 5, "", 0, 0},
                {8, "DIALOG", 13, "Dialog Window", 0, 0},
                {0, "UNKNOWN", 12, "", 0, 0}};
  CMDIFormView view;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode);
    view.SetWindowMode(c.mode);
    CGNString operation, colourType("(unset)");
    view.GetOperationName(operation);
    view.GetColorWindowType(colourType);
    EXPECT_STREQ(c.operation, operation);
    EXPECT_EQ(c.kind, view.GetWindowKind());
    EXPECT_STREQ(c.colourType, colourType);
    EXPECT_EQ(c.titleLabel, GetDocumentTitleLabel(c.mode));
    EXPECT_EQ(c.bannerLabel, GetBannerTitleLabel(c.mode));
  }
}

// The twelve commands the view rules, from facts changed one or two at a
// time. Letters in `enabled` name the enabled commands in this order.
TEST(FormCommands, EnablingByModeFlagsPanesAndCounts)
{
  static const UINT kIds[] = {ID_FORM_SAVE,        ID_FORM_SEARCH,   ID_FORM_SAVE_AND_NEXT, ID_FORM_COPY_TO_NEW,
                              ID_FORM_SET_TO_DEFAULTS, ID_FORM_NEW_REQUEST, ID_FORM_NEW_SEARCH, ID_FORM_NEXT,
                              ID_FORM_PREVIOUS,    ID_FORM_NEXT_CHUNK, ID_FORM_PREVIOUS_CHUNK, ID_FORM_CLEAR_ALL};
  static const char kLetters[] = "SQAcdrnNPxvC";
  using Facts = FormCommandFacts;
  static const struct {
    const char* name;
    void (*set)(Facts&);
    const char* enabled;
  } kCases[] = {
      {"submit", [](Facts& f) { f.mode = 1; }, "dnC"},
      {"submit modified", [](Facts& f) { f.mode = 1, f.modified = true; }, "SdnC"},
      {"submit modified, 406 off", [](Facts& f) { f.mode = 1, f.modified = true, f.flags[6] = false; }, "dnC"},
      {"search", [](Facts& f) { f.mode = 2, f.modified = true; }, "QcdrC"},
      {"search, 412 off", [](Facts& f) { f.mode = 2, f.flags[12] = false; }, "cdrC"},
      {"search, 410 and 411 off", [](Facts& f) { f.mode = 2, f.flags[10] = f.flags[11] = false; }, "Qcr"},
      {"display modified", [](Facts& f) { f.mode = 3, f.modified = true; }, "rn"},
      {"modify modified", [](Facts& f) { f.mode = 4, f.modified = true; }, "Scrn"},
      {"modify all modified", [](Facts& f) { f.mode = 5, f.modified = true; }, "SrnC"},
      {"alert list", [](Facts& f) { f.mode = 4, f.multiServer = true; }, "r"},
      {"413 and 414 off", [](Facts& f) { f.mode = 4, f.flags[13] = f.flags[14] = false; }, "c"},
      {"type 2 form on server 4", [](Facts& f) { f.mode = 4, f.formType = 2, f.serverMajor = 4; }, "cn"},
      {"type 2 form on server 5", [](Facts& f) { f.mode = 4, f.formType = 2, f.serverMajor = 5; }, "crn"},
      // Stepping: the step list, or the results list while it shows the
      // selection.
      {"two selected", [](Facts& f) { f.mode = 4, f.selectedCount = 2; }, "crnNP"},
      {"two selected, details hidden", [](Facts& f) { f.mode = 4, f.selectedCount = 2, f.detailsVisible = false; },
       "crn"},
      {"one selected, two picked", [](Facts& f) { f.mode = 3, f.selectedCount = 1, f.pickedCount = 2; }, "rnNP"},
      {"two selected, one picked", [](Facts& f) { f.mode = 3, f.selectedCount = 2, f.pickedCount = 1; }, "rn"},
      {"results shown, one result",
       [](Facts& f) { f.mode = 4, f.selectionSet = f.resultsVisible = true, f.resultCount = 1, f.selectedCount = 3; },
       "crn"},
      {"results shown, two results",
       [](Facts& f) { f.mode = 4, f.selectionSet = f.resultsVisible = true, f.resultCount = 2, f.listRows = 2; },
       "crnNP"},
      {"results shown, list empty",
       [](Facts& f) { f.mode = 4, f.selectionSet = f.resultsVisible = true, f.resultCount = 2, f.listRows = 0; },
       "crn"},
      {"submit with two selected", [](Facts& f) { f.mode = 1, f.selectedCount = 2; }, "dnC"},
      {"save and next",
       [](Facts& f) { f.mode = 4, f.modified = true, f.selectedCount = 2; }, "SAcrnNP"},
      // Chunks: modes 3 and 4 with the selection of a chunked search.
      {"first chunk",
       [](Facts& f) { f.mode = 3, f.selectionSet = f.chunked = true, f.chunkSize = 10, f.totalMatches = 25; }, "rnx"},
      {"middle chunk",
       [](Facts& f) {
         f.mode = 4, f.selectionSet = f.chunked = true, f.chunkStart = 10, f.chunkSize = 10, f.totalMatches = 25;
       },
       "crnxv"},
      {"last chunk",
       [](Facts& f) {
         f.mode = 4, f.selectionSet = f.chunked = true, f.chunkStart = 20, f.chunkSize = 10, f.totalMatches = 25;
       },
       "crnv"},
      {"chunks without the selection",
       [](Facts& f) { f.mode = 4, f.chunked = true, f.chunkStart = 10, f.chunkSize = 10, f.totalMatches = 25; },
       "crn"},
      {"chunks in modify all",
       [](Facts& f) {
         f.mode = 5, f.selectionSet = f.chunked = true, f.chunkStart = 10, f.chunkSize = 10, f.totalMatches = 25;
       },
       "rnC"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Facts facts;
    c.set(facts);
    std::string enabled;
    for (size_t i = 0; i < sizeof kIds / sizeof kIds[0]; ++i)
      if (IsFormCommandEnabled(kIds[i], facts))
        enabled += kLetters[i];
    EXPECT_EQ(c.enabled, enabled);
  }
  EXPECT_FALSE(IsFormCommandEnabled(7365, FormCommandFacts{}));
}

TEST(FormBanner, NavigationButtonsByTheCounts)
{
  static const struct {
    bool selectionSet, resultsVisible;
    int results, selected;
    bool shown;
  } kCases[] = {{true, true, 2, 1, true},   {true, true, 1, 3, false},  {true, true, 5, 0, false},
                {true, false, 5, 1, false}, {true, false, 0, 2, true},  {false, true, 5, 1, false},
                {false, false, 0, 2, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.selectionSet) + std::to_string(c.resultsVisible) + " " + std::to_string(c.results) +
                 " " + std::to_string(c.selected));
    FormCommandFacts facts;
    facts.selectionSet = c.selectionSet;
    facts.resultsVisible = c.resultsVisible;
    facts.resultCount = c.results;
    facts.selectedCount = c.selected;
    EXPECT_EQ(c.shown, NavigationCountsHold(facts));
  }
}

TEST(FormCommands, SaveStateGivesTheActionButtonsTheirAccess)
{
  static const struct {
    int mode;
    bool enabled;
    int n1001, n1003;
  } kCases[] = {{1, true, 1, -1}, {4, true, -1, 1}, {5, true, 2, 2}, {1, false, 2, 2},
                {4, false, 2, 2}, {2, false, 2, 2}, {3, false, 2, 2}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.mode) + (c.enabled ? " enabled" : " disabled"));
    int n1001 = 99, n1003 = 99;
    GetSaveActionAccess(c.mode, c.enabled, n1001, n1003);
    EXPECT_EQ(c.n1001, n1001);
    EXPECT_EQ(c.n1003, n1003);
  }
}

TEST(FormBanner, TextsOfTheFourLabelCases)
{
  static const struct {
    const char *a, *b, *request, *main, *second;
  } kCases[] = {
      {"Ticket", "Tickets of the desk", "", "Modify Ticket", "Modify Tickets of the desk"},
      {"", "Tickets of the desk", "", "Modify Tickets of the desk", ""},
      {"", "", "", "Modify Demo", ""},
      {"Ticket", "", "", "Modify Ticket", ""},
      // The request shown follows each text that is not empty.
      {"Ticket", "Tickets of the desk", "Printer jam", "Modify Ticket Printer jam",
       "Modify Tickets of the desk Printer jam"},
      {"", "", "000000000000042", "Modify Demo 000000000000042", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.a) + "|" + c.b + "|" + c.request);
    CGNString main("(unset)"), second("(unset)");
    ComposeBannerText("Modify", c.a, c.b, "Demo", c.request, main, second);
    EXPECT_STREQ(c.main, main);
    EXPECT_STREQ(c.second, second);
  }
}

TEST(SearchMenus, ItemTextsNumberTheNamesAndDoubleTheirAmpersands)
{
  static const struct {
    int index;
    const char *name, *text;
  } kCases[] = {{0, "R&D", "&1 R&&D"}, {9, "Open", "&10 Open"}, {1, "A && B&", "&2 A &&&& B&&"}, {2, "", "&3 "}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CGNString text;
    FormatSearchMenuItem(c.index, c.name, text);
    EXPECT_STREQ(c.text, text);
  }
}

}  // namespace formmodestest
