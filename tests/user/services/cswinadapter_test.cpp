// The window adapters: the slot of every operation (hosts and the
// workflow's client commands count on positions), the five answers a host
// may leave to the base, and the members set at construction.
#include <gtest/gtest.h>

#include <cstring>

#include "cswinadaptertest.h"

namespace cswinadaptertest {

// The slot a virtual member occupies, from its pointer-to-member: the
// function word holds 1 + the byte offset into the table. The destructor
// fills two entries (complete and deleting), so operation N sits at
// entry N + 1.
template <class F>
long Slot(F pmf)
{
  struct Raw {
    intptr_t ptr;
    intptr_t adj;
  } raw;
  static_assert(sizeof(pmf) == sizeof(raw), "pointer-to-member layout");
  std::memcpy(&raw, &pmf, sizeof raw);
  return raw.ptr & 1 ? long((raw.ptr - 1) / intptr_t(sizeof(void*))) - 1 : -1;
}

#define ZQ_SLOT(name, pos) {#name, Slot(&CSchemaAdapter::name), pos}

TEST(WindowAdapter, SchemaAdapterOperationsKeepTheirSlots)
{
  const struct {
    const char* name;
    long slot;
    long expected;
  } kCases[] = {
      ZQ_SLOT(GetFormName, 1),           ZQ_SLOT(GetServerName, 2),
      ZQ_SLOT(GetSchema, 3),             ZQ_SLOT(GetActiveLinkEngine, 4),
      ZQ_SLOT(ReopenForm, 5),            ZQ_SLOT(SetFieldValue, 6),
      ZQ_SLOT(SetFieldText, 7),          ZQ_SLOT(CopyFieldValue, 8),
      ZQ_SLOT(ShowField, 9),             ZQ_SLOT(HideField, 10),
      ZQ_SLOT(SetFieldAccess1, 11),      ZQ_SLOT(SetFieldAccess0, 12),
      ZQ_SLOT(SetFieldAccess2, 13),      ZQ_SLOT(SetFocusToField, 14),
      ZQ_SLOT(RefreshTableField, 15),    ZQ_SLOT(SetFieldMenu, 16),
      ZQ_SLOT(SetFieldAppearance, 17),   ZQ_SLOT(IsSymbolSessionFlagSet, 18),
      ZQ_SLOT(IsWindowTextMarked, 19),   ZQ_SLOT(GetWindowPosition, 20),
      ZQ_SLOT(SetWindowPosition, 21),    ZQ_SLOT(ApplyFieldTexts, 22),
      ZQ_SLOT(SetWindowMode, 23),        ZQ_SLOT(GetWindowMode, 24),
      ZQ_SLOT(RefreshFields, 25),        ZQ_SLOT(SetFieldsToDefaults, 26),
      ZQ_SLOT(SaveFormView, 27),         ZQ_SLOT(ApplyChanges, 28),
      ZQ_SLOT(SetModifiedFlag, 29),      ZQ_SLOT(PreviousResult, 30),
      ZQ_SLOT(NextResult, 31),           ZQ_SLOT(NextResultsChunk, 32),
      ZQ_SLOT(PreviousResultsChunk, 33), ZQ_SLOT(GetResultsChunkSize, 34),
      ZQ_SLOT(GetResultsChunkStart, 35), ZQ_SLOT(LoadResultsFromRow, 36),
      ZQ_SLOT(BeginUpdate, 37),          ZQ_SLOT(EndUpdate, 38),
      ZQ_SLOT(CommitView, 39),           ZQ_SLOT(SetSymbolListFlag, 40),
      ZQ_SLOT(GetPromptPaneAdapter, 41), ZQ_SLOT(RefreshFieldStates, 42),
      ZQ_SLOT(TogglePromptBar, 43),      ZQ_SLOT(GetExternalWindow, 44),
      ZQ_SLOT(ShowFieldHelp, 45),        ZQ_SLOT(AddAttachment, 46),
      ZQ_SLOT(DeleteAttachment, 47),     ZQ_SLOT(OpenAttachment, 48),
      ZQ_SLOT(SaveAttachment, 49),       ZQ_SLOT(GetSearchCriteria, 50),
      ZQ_SLOT(SetSearchCriteria, 51),    ZQ_SLOT(SetFieldLabel, 52),
      ZQ_SLOT(SetFieldFont, 53),         ZQ_SLOT(GetFieldLabel, 54),
      ZQ_SLOT(GetFieldFont, 55),         ZQ_SLOT(GetFieldColor, 56),
      ZQ_SLOT(GetTableInfo, 57),         ZQ_SLOT(SelectTableRow, 58),
      ZQ_SLOT(ClearTableSelection, 59),  ZQ_SLOT(GetTableRowOfEntry, 60),
      ZQ_SLOT(GetTableEntryOfRow, 61),   ZQ_SLOT(FindNextSelectedRow, 62),
      ZQ_SLOT(SetFieldsFlags, 63),       ZQ_SLOT(GetTableText, 64),
      ZQ_SLOT(ClearAllFields, 65),       ZQ_SLOT(SearchOrRefresh, 66),
      ZQ_SLOT(RunSearchOrShowResult, 67), ZQ_SLOT(RecalcView, 68),
      ZQ_SLOT(GetCurrentMenuValue, 69),  ZQ_SLOT(RedrawView, 70),
      ZQ_SLOT(IsAccessibleMode, 71),     ZQ_SLOT(ShowStatusHistory, 72),
      ZQ_SLOT(PropagateGlobalField, 73), ZQ_SLOT(GetDisplayFieldText, 74),
      ZQ_SLOT(SetGuideMode, 75),
  };
#undef ZQ_SLOT
  ASSERT_EQ(std::size(kCases), 75u);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.slot, c.expected);
  }
}

TEST(WindowAdapter, PromptPaneAdapterOperationsKeepTheirSlots)
{
  EXPECT_EQ(Slot(&CPromptPaneAdapter::AddExitPrompt), 1);
  EXPECT_EQ(Slot(&CPromptPaneAdapter::AddContinuePrompt), 2);
  EXPECT_EQ(Slot(&CPromptPaneAdapter::RemovePrompt), 3);
  EXPECT_EQ(Slot(&CPromptPaneAdapter::ClearPrompts), 4);
  EXPECT_EQ(Slot(&CPromptPaneAdapter::ShowMessageText), 5);
  EXPECT_EQ(Slot(&CPromptPaneAdapter::SetPaneFlag), 6);
}

TEST(WindowAdapter, DefaultsAnswerForAHostWithNothingToAdd)
{
  RecordingSchemaAdapter a(nullptr, 7);
  CSchemaAdapter& base = a;
  EXPECT_FALSE(base.ApplyChanges());
  EXPECT_FALSE(base.SetSymbolListFlag(nullptr, 1));
  EXPECT_EQ(base.GetPromptPaneAdapter(), nullptr);
  base.RefreshFieldStates();
  EXPECT_EQ(base.GetExternalWindow(), nullptr);
  EXPECT_FALSE(base.SetGuideMode(true));
  EXPECT_TRUE(a.calls.empty());
  EXPECT_EQ(a.GetNumber(), 7u);
  EXPECT_NE(a.GetCreationTime(), 0);
  RecordingPromptPaneAdapter pane(nullptr);
  EXPECT_EQ(pane.GetNumber(), 0u);
}

}  // namespace cswinadaptertest
