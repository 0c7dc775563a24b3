// Loading the table's rows: whole or a chunk at a time, the refresh and
// chunk commands, the range load of the session's table refresh, the row
// chosen after a load, and the status text that reports the load.
#include <algorithm>
#include <memory>
#include <cstdio>
#include <string>

#include "afxstr.h"
#include "afxwin.h"
#include "afxframe.h"
#include "csadapter.h"
#include "csfldinst.h"
#include "csschema.h"
#include "formdoc.h"
#include "qdkadapter.h"
#include "schemaview.h"
#include "usrtable.h"
#include "usrtableprops.h"
#include "zfcserver.h"
#include "zfctable.h"
#include "zquserres.h"

namespace {

// The server's warning that it cut the matches at the table's maximum.
constexpr int kMsgMaximumReached = 66;
// The window mode of a modify-all window, which never loads tables.
constexpr int kModeModifyAll = 5;

class BusyCursor {
 public:
  BusyCursor() : m_old(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}
  ~BusyCursor() { SetCursor(m_old); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  HCURSOR m_old;
};

// "{0}" to "{3}" of the chunk status text replaced.
CString ChunkStatus(const CString& pattern, long start, long rows, long total) {
  std::string text = static_cast<const char*>(pattern);
  const long values[4] = {start + 1, start + rows, rows, total};
  for (int i = 0; i < 4; ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    const std::string value = std::to_string(values[i]);
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
      text.replace(at, mark.size(), value);
  }
  return CString(text.c_str());
}

// The view's chunk size (an integer property); 0 when not set.
long ViewChunkSize(CCSFieldInstance* table) {
  int32_t size = 0;
  if (!table || !table->GetField() ||
      table->GetField()->GetDisplayPropNumber(table->GetVui(), TableProp::kChunkSize, size) != 0)
    return 0;
  return long(size);
}

}  // namespace

CZQTableData* UsrTableSymbol::Rows() const {
  CCSFieldInstance* table = GetTableField();
  return table ? dynamic_cast<CZQTableData*>(table->GetTableRows()) : nullptr;
}

bool UsrTableSymbol::HasLoadedRows() const {
  CZQTableData* rows = Rows();
  return rows && rows->IsLoaded();
}

bool UsrTableSymbol::HasChunks() { return ViewChunkSize(GetTableField()) > 0; }

long UsrTableSymbol::GetChunkSize() {
  return m_chunkSizeOverride != -1 ? m_chunkSizeOverride : ViewChunkSize(GetTableField());
}

void UsrTableSymbol::StepBackChunk() {
  const long chunk = GetChunkSize();
  m_chunkStart = chunk > 0 ? std::max(0L, m_chunkStart - chunk) : 0;
}

void UsrTableSymbol::ShowStatusText(const char* text) {
  // The form window's frame has no status bar of its own: the main window's shows it.
  CFrameWnd* frame = m_pView ? m_pView->GetTopLevelFrame() : nullptr;
  if (frame) frame->SetMessageText(text);
}

int UsrTableSymbol::AutoSelectKind(CCSFieldInstance& table, int firstLoad) {
  uint32_t kind = 0;
  if (table.GetField())
    table.GetField()->GetDisplayPropInt(table.GetVui(),
                                        firstLoad ? TableProp::kAutoSelectFirst : TableProp::kAutoSelectRefresh, kind);
  return int(kind);
}

void UsrTableSymbol::ResolveQualifier(CCSFieldInstance& table, CZQQualifier& qualifier) {
  CCSSchema* form = table.GetOwnerForm();
  if (!form) return;
  form->GetFieldInstances().ResolveQualifier(qualifier, CZQFieldValueOrArith::kFieldCurrentScreen, form, false,
                                             nullptr);
  form->GetFieldInstances().ResolveQualifier(qualifier, CZQFieldValueOrArith::kCurrencyFieldCurrentScreen, form,
                                             false, nullptr);
}

bool UsrTableSymbol::QueryRows(CCSFieldInstance& table, int all, bool& cut) {
  cut = false;
  CMDIFormDoc* doc = m_pView->GetDocument();
  CAppAdapter* session = doc->GetSession();
  CZQTableField* def = table.GetField() ? table.GetField()->AsTableField() : nullptr;
  CCSSchema* form = table.GetOwnerForm();
  CZQStatusList status;
  CZQServer* server = def ? SourceServer(table) : nullptr;
  if (!server || !form) return false;
  if (!Rows()) table.SetTableRows(std::make_unique<CZQTableData>());
  CZQTableData& rows = *Rows();
  CZQQualifier qualifier(def->GetQualifier());
  ResolveQualifier(table, qualifier);
  const long chunk = GetChunkSize();
  uint32_t matches = 0;
  if (!def->LoadRows(*server, table.GetVui(), qualifier, rows, all != 0, int(chunk), uint32_t(m_chunkStart), matches,
                     m_sortList, status)) {
    session->ShowStatusList(status, m_pView->GetSchemaAdapter());
    return false;
  }
  m_total = long(matches);
  cut = status.RemoveMessage(kMsgMaximumReached) && chunk <= 0;
  if (status.GetCount() > 0) session->ShowStatusList(status, m_pView->GetSchemaAdapter());
  return true;
}

bool UsrTableSymbol::LoadRows(int clear, int all, int firstLoad) {
  if (!m_pView || m_pView->GetWindowMode() == kModeModifyAll) return true;
  CCSFieldInstance* table = GetTableField();
  if (!table) return false;
  const int kind = IsSelectionNone() ? 0 : AutoSelectKind(*table, firstLoad);
  if (!m_columnsBuilt) BuildColumns(*table);
  BusyCursor busy;
  bool cut = false;
  if (!clear) {
    SaveSelection();
    CString text;
    text.LoadString(all ? IDS_TABLE_REFRESHING_ALL : IDS_TABLE_REFRESHING);
    ShowStatusText(text);
    if (!QueryRows(*table, all, cut)) return false;
    // A start beyond the last match (entries went away) steps back a
    // chunk at a time; without a chunk size it starts over once.
    while (Rows()->GetCount() == 0 && m_chunkStart > 0) {
      StepBackChunk();
      if (!QueryRows(*table, all, cut)) return false;
    }
  } else if (CZQTableData* rows = Rows()) {
    rows->Clear();
  }
  FillGrid();
  if (!IsSelectionNone()) ChooseRow(kind, firstLoad);
  RebuildSelection();
  ClearPendingRowChange();
  OnRowChoice(0, GetCurrentRow(), firstLoad, kind);
  SyncSelection(false, false);
  m_refreshMark = false;
  CZQTableData* rows = Rows();
  ShowLoadStatus(clear, cut, rows ? rows->GetCount() : 0);
  return true;
}

void UsrTableSymbol::ChooseRow(int kind, int firstLoad) {
  const unsigned long first = GetTableRow(1);
  if (firstLoad) {
    if ((kind == 0 || kind == 1) && first) SelectTableRow(first, 1);
    return;
  }
  if (kind == 0 || kind == 1)
    RestoreSelectionByEntry(0, kind);
  else if ((kind == 2 || kind == 3) && first)
    SelectTableRow(first, 1);
}

void UsrTableSymbol::ShowLoadStatus(int clear, bool cut, int rows) {
  CString text;
  char line[512];
  CZQServer* server = GetTableField() ? SourceServer(*GetTableField()) : nullptr;
  if (clear) {
    text.LoadString(IDS_TABLE_CLEARED);
  } else if (rows == 0) {
    text.LoadString(IDS_TABLE_NONE_FOUND);
  } else if (cut) {
    CString format;
    format.LoadString(IDS_TABLE_LIMIT_REACHED);
    snprintf(line, sizeof line, format, rows);
    text = line;
  } else if (server && server->GetMajorVersion() < 5) {
    CString format;
    format.LoadString(rows == 1 ? IDS_TABLE_ONE_LOADED : IDS_TABLE_ITEMS_LOADED);
    snprintf(line, sizeof line, format, rows);
    text = line;
  } else {
    const long chunk = GetChunkSize();
    text = ChunkStatus(GetLabelText(kChunkStatusLabel), m_chunkStart, rows, chunk >= 1 ? m_total : rows);
  }
  ShowStatusText(text);
}

bool UsrTableSymbol::RefreshIfMarked(int clear) {
  CCSFieldInstance* table = GetTableField();
  if (!table) return false;
  return !m_refreshMark || LoadRows(clear, 0, 0);
}

int UsrTableSymbol::Refresh(int clear, int all, int firstLoad) {
  // The texts being typed go into their fields: the qualification reads them.
  if (!clear && m_pView) m_pView->RefreshFieldSymbols(false);
  return LoadRows(clear, all, firstLoad) ? 1 : 0;
}

void UsrTableSymbol::LoadChunk() {
  LoadRows(0, 1, IsUnloaded());
  CZQTableData* rows = Rows();
  while (rows && rows->IsLoaded() && rows->GetCount() == 0 && m_chunkStart > 0) {
    StepBackChunk();
    LoadRows(0, 1, IsUnloaded());
    rows = Rows();
  }
}

void UsrTableSymbol::NextChunk() {
  if (!IsUnloaded()) {
    const long chunk = GetChunkSize();
    m_chunkStart += chunk;
    if (m_chunkStart > m_total) m_chunkStart = std::max(0L, m_chunkStart - chunk);
  }
  LoadChunk();
}

void UsrTableSymbol::PrevChunk() {
  const long chunk = GetChunkSize();
  if (!IsUnloaded()) StepBackChunk();
  LoadRows(0, 1, IsUnloaded());
  CZQTableData* rows = Rows();
  if (rows && rows->IsLoaded() && rows->GetCount() == 0) {
    m_chunkStart += chunk;
    LoadChunk();
  }
}

bool UsrTableSymbol::LoadRange(long startRow, long count) {
  CCSFieldInstance* table = GetTableField();
  CZQTableField* def = table && table->GetField() ? table->GetField()->AsTableField() : nullptr;
  if (!def) return false;
  const long oldStart = m_chunkStart;
  m_chunkStart = std::max(1L, startRow) - 1;
  m_chunkSizeOverride = count == 0 ? long(def->GetMaxRows()) : count < 0 ? GetChunkSize() : count;
  const bool loaded = LoadRows(0, 1, IsUnloaded());
  m_chunkSizeOverride = -1;
  CZQTableData* rows = Rows();
  if (!HasChunks() || !loaded || !rows || rows->GetCount() == 0) m_chunkStart = oldStart;
  return loaded;
}
