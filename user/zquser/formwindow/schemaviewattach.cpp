// The form view's side of the attachment lists: the context menu of a pool
// (servers of version 5 and later) or of the shared list of older servers,
// its Add, Delete, Open, Save and view commands, and getting an
// attachment's file to the local disk for opening or saving: from the
// user's disk while the request is new, else from the server. The slots
// show their fields' values, and a slot whose file changed gives the field
// its new value, so that what the list shows is what is saved.
//
// The pool is remembered by its window, not by pointer: a rebuild of the
// form deletes the pool while the view lives on.
#include <sys/stat.h>

#include <memory>

#include "attachfile.h"
#include "attachpool.h"
#include "attlistctrl.h"
#include "csfldinst.h"
#include "csvalue.h"
#include "csentryops.h"
#include "errordlg.h"
#include "formdoc.h"
#include "osprocess.h"
#include "schemaview.h"
#include "symmain.h"
#include "tempfiles.h"
#include "zfcatt.h"
#include "zfcentry.h"
#include "zfclist.h"
#include "zfcpropid.h"
#include "zfcserver.h"
#include "zquserres.h"

namespace {

int AttachServerMajor(CMDIFormDoc* pDoc)
{
  CZQServer* pServer = pDoc ? pDoc->GetServer(0) : nullptr;
  return pServer ? pServer->GetMajorVersion() : 0;
}

// The size of the file, -1 when it cannot be examined.
long long LocalFileSize(const char* pszPath)
{
  struct _stati64 info;
  return _stati64(pszPath, &info) == 0 ? static_cast<long long>(info.st_size) : -1;
}

// A working copy is made once it holds the attachment: the open request
// reserves it empty, so an empty copy counts only for an empty attachment.
bool IsWorkingCopyMade(const AttachItems& row)
{
  if (row.tempCopyPath.IsEmpty())
    return false;
  const long long size = LocalFileSize(row.tempCopyPath);
  return size > 0 || (size == 0 && row.originalSize == 0);
}

}  // namespace

AttachPoolSymbol* CMDISchemaView::GetAttachPool() const
{
  if (!m_hAttachPool || !::IsWindow(m_hAttachPool))
    return nullptr;
  return dynamic_cast<AttachPoolSymbol*>(CWnd::FromHandlePermanent(m_hAttachPool));
}

void CMDISchemaView::ShowAttachmentValue(CAttachSlotList& list, CCSFieldInstance& field, bool bRefreshAll)
{
  CGNString name, path;
  int32_t original = 0, compressed = 0;
  uint32_t location = 0;
  if (CCSValue* pValue = field.GetValue())
    pValue->GetAttachmentInfo(name, original, compressed, location, path);
  list.SetSlotValue(int(field.GetFieldId()), name, original, compressed, int(location), path, bRefreshAll);
}

void CMDISchemaView::ShowAttachmentValues(CAttachSlotList& list)
{
  for (int slot = 0; slot < list.GetSlotCount(); ++slot)
    if (CCSFieldInstance* pField = FindField(uint32_t(list.GetSlot(slot).fieldId)))
      ShowAttachmentValue(list, *pField, false);
}

LRESULT CMDISchemaView::OnAttachmentChanged(WPARAM wp, LPARAM lp)
{
  CCSFieldInstance* pField = FindField(uint32_t(lp));
  CZQBaseField* pDef = pField ? pField->GetField() : nullptr;
  if (!pDef || !pDef->AsAttachField())
    return 1;
  const bool bPool = AttachServerMajor(GetDocument()) >= 5;
  if (bPool && wp)
    m_hAttachPool = reinterpret_cast<HWND>(wp);
  if (AttachPoolSymbol* pPool = bPool ? GetAttachPool() : nullptr) {
    CGNString name, path;
    int original = 0, compressed = 0, location = 0;
    pPool->GetSlotValueByFieldId(int(lp), name, original, compressed, location, path);
    CZQValueStruct value;
    value.SetAttachment(path, original, compressed, uint32_t(location));
    pField->SetValue(value);
  } else if (!bPool) {
    StoreSymbolValue(pField, 1);
  }
  pField->SetModified(true);
  int32_t n228 = 0;
  if (pDef->GetDisplayPropNumber(pField->GetVui(), ZQProp::kNoModifiedMark, n228) != 0)
    n228 = 0;
  if (n228 == 0 && pDef->IsInCurrentView()) {
    if (CMDIFormDoc* pDoc = GetDocument())
      pDoc->SetModifiedFlag(TRUE);
    m_bEdited = true;
    pField->SetStateBits(CCSFieldInstance::kModifyAllMark, true);
  }
  return 1;
}

bool CMDISchemaView::GetAttachmentFile(AttachItems& row, CGNString& path, bool bCopy)
{
  if (IsWorkingCopyMade(row)) {
    if (bCopy)
      return ::CopyFileA(row.tempCopyPath, path, FALSE) != FALSE;
    path = row.tempCopyPath;
    return true;
  }
  CGNString target = path;
  if (!bCopy) {
    // The open request reserved the copy's name; otherwise take one now.
    target = row.tempCopyPath;
    if (target.IsEmpty() && !ReserveTempCopy(row.fileName, target))
      return false;
  }
  const int nMode = GetWindowMode();
  if (row.addedLocally || nMode == 0 || nMode == 1 || nMode == 2) {
    if (LocalFileSize(row.sourcePath) < 0 || !::CopyFileA(row.sourcePath, target, FALSE))
      return false;
  } else if (!FetchAttachment(row, target)) {
    return false;
  }
  if (!bCopy)
    path = row.tempCopyPath = target;
  return true;
}

bool CMDISchemaView::FetchAttachment(const AttachItems& row, const CGNString& target)
{
  CMDIFormDoc* pDoc = GetDocument();
  CZQEntryId id;
  int nServer = 0;
  CZQServer* pServer = nullptr;
  if (!pDoc || !pDoc->GetEntryIdAt(pDoc->GetCurrentIndex(), id, nServer) || !(pServer = pDoc->GetServer(nServer)))
    return false;
  CZQAttachStruct attach;
  attach.SetLocationType(ZQLOC_FILENAME);
  if (!attach.SetFileName(target))
    return false;
  CZQStatusList status;
  const bool bOk = GetAttachmentBlob(pDoc->GetFormName(), *pServer, id, status, attach.GetAttachStruct().loc,
                                     ZQInternalId(row.fieldId));
  if (!bOk && status.GetCount() > 0) {
    DisplayStatusList(status);
    return false;
  }
  // An empty file is the attachment only when the attachment is empty.
  const long long size = LocalFileSize(target);
  return bOk && (size > 0 || (size == 0 && row.originalSize == 0));
}

LRESULT CMDISchemaView::OnAttachmentOpen(WPARAM, LPARAM lp)
{
  std::unique_ptr<AttachItems> row(reinterpret_cast<AttachItems*>(lp));
  if (!row || !m_pSymbolList || !m_pSymbolList->GetActiveSymbol())
    return 0;
  CGNString path;
  if (GetAttachmentFile(*row, path, false)) {
    OSOpenFile(path);
    if (CTemporaryFiles* pTemporary = GetTemporaryFiles())
      pTemporary->GetFiles().AddUnique(path);
  }
  return 0;
}

LRESULT CMDISchemaView::OnAttachmentSave(WPARAM, LPARAM lp)
{
  std::unique_ptr<AttachItems> row(reinterpret_cast<AttachItems*>(lp));
  if (row) {
    CGNString path = row->saveTargetPath;
    GetAttachmentFile(*row, path, true);
  }
  return 0;
}

bool CMDISchemaView::BuildAttachmentMenu(HWND hSender, CMenu& menu)
{
  const int nMode = GetWindowMode();
  if (nMode == 2 || nMode == 7)
    return false;
  AttachPoolSymbol* pPool = nullptr;
  HMENU hPopup = nullptr;
  if (AttachServerMajor(GetDocument()) >= 5) {
    m_hAttachPool = hSender;
    pPool = GetAttachPool();
    if (!pPool || !menu.CreatePopupMenu())
      return false;
    m_nAttachViewMode = pPool->GetViewCommand();
    const struct {
      UINT id;
      const CGNString& label;
    } kItems[] = {{ID_ATTACH_ADD, pPool->GetAddLabel()},
                  {ID_ATTACH_DELETE, pPool->GetDeleteLabel()},
                  {ID_ATTACH_OPEN, pPool->GetOpenLabel()},
                  {ID_ATTACH_SAVE, pPool->GetSaveLabel()}};
    for (const auto& item : kItems)
      if (!item.label.IsEmpty())
        menu.AppendMenu(MF_STRING, item.id, item.label);
    CMenu views;
    views.CreatePopupMenu();
    for (UINT id = ID_ATTACH_LARGE_ICON; id <= ID_ATTACH_DETAILS; ++id) {
      CGNString text;
      text.LoadStringResource(long(IDS_ATTACH_LARGE_ICON + (id - ID_ATTACH_LARGE_ICON)));
      views.AppendMenu(MF_STRING, id, text);
    }
    CGNString viewText;
    viewText.LoadStringResource(IDS_ATTACH_VIEW_MENU);
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(views.Detach()), viewText);
    hPopup = menu;
  } else {
    if (m_nAttachViewMode == 0)
      m_nAttachViewMode = ID_ATTACH_SMALL_ICON;
    if (!menu.LoadMenu(IDR_ATTACH_MENU))
      return false;
    hPopup = menu.GetSubMenu(0);
  }

  const bool bAddable = (pPool && pPool->GetSlotCount() > 0) || m_pAttachList;
  const bool bSelected = pPool ? pPool->HasSelectedAttachment() : m_pAttachList && m_pAttachList->HasSelectedAttachment();
  auto set = [hPopup](UINT id, bool bEnabled) { ::EnableMenuItem(hPopup, id, bEnabled ? MF_ENABLED : MF_GRAYED); };
  if (nMode == 3) {
    set(ID_ATTACH_ADD, false);
    set(ID_ATTACH_DELETE, false);
    set(ID_ATTACH_SAVE, false);
    set(ID_ATTACH_OPEN, true);
  } else {
    set(ID_ATTACH_ADD, bAddable);
    set(ID_ATTACH_DELETE, bSelected);
    set(ID_ATTACH_OPEN, bSelected);
    set(ID_ATTACH_SAVE, nMode != 1 && bSelected);
  }
  UpdateAttachmentViewItems(hPopup);
  return true;
}

void CMDISchemaView::UpdateAttachmentViewItems(HMENU hMenu)
{
  AttachPoolSymbol* pPool = AttachServerMajor(GetDocument()) >= 5 ? GetAttachPool() : nullptr;
  const bool bAny = (pPool && pPool->HasAnyAttachment()) || (m_pAttachList && m_pAttachList->HasAnyAttachment());
  for (UINT id = ID_ATTACH_LARGE_ICON; id <= ID_ATTACH_DETAILS; ++id) {
    ::CheckMenuItem(hMenu, id, MF_BYCOMMAND | (bAny && id == m_nAttachViewMode ? MF_CHECKED : MF_UNCHECKED));
    ::EnableMenuItem(hMenu, id, MF_BYCOMMAND | (bAny ? MF_ENABLED : MF_GRAYED));
  }
}

LRESULT CMDISchemaView::OnAttachmentMenu(WPARAM wp, LPARAM lp)
{
  CMenu menu;
  if (BuildAttachmentMenu(reinterpret_cast<HWND>(wp), menu)) {
    HMENU hPopup = AttachServerMajor(GetDocument()) >= 5 ? menu.m_hMenu : menu.GetSubMenu(0);
    ::TrackPopupMenu(hPopup, TPM_RIGHTBUTTON, short(LOWORD(lp)), short(HIWORD(lp)), 0, m_hWnd, nullptr);
  }
  return 0;
}

void CMDISchemaView::OnAttachmentCommand(UINT nId)
{
  AttachPoolSymbol* pPool = AttachServerMajor(GetDocument()) >= 5 ? GetAttachPool() : nullptr;
  if (!pPool && !m_pAttachList)
    return;
  switch (nId) {
  case ID_ATTACH_ADD:
    pPool ? pPool->AddAttachment(pPool->GetSelectedRow()) : m_pAttachList->AddAttachment();
    return;
  case ID_ATTACH_SAVE:
    pPool ? void(pPool->SaveSelectedAttachment()) : m_pAttachList->SaveSelectedAttachment();
    return;
  case ID_ATTACH_OPEN:
    pPool ? pPool->OpenSelectedAttachment() : m_pAttachList->OpenSelectedAttachment();
    return;
  case ID_ATTACH_DELETE:
    pPool ? void(pPool->DeleteSelectedAttachment()) : m_pAttachList->DeleteSelectedAttachment();
    return;
  default:
    break;
  }
  m_nAttachViewMode = nId;
  CAttachSlotList* pList = pPool ? static_cast<CAttachSlotList*>(pPool) : m_pAttachList;
  if (pPool)
    pPool->SetViewCommand(nId);
  switch (nId) {
  case ID_ATTACH_LARGE_ICON: pList->SetLargeIconView(); break;
  case ID_ATTACH_SMALL_ICON: pList->SetSmallIconView(); break;
  case ID_ATTACH_LIST: pList->SetListView(); break;
  default: pList->SetDetailsView(); break;
  }
}
