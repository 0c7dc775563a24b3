// CAttachSlotList: what the attachment pool and the shared attachment list
// of older servers have in common: the slots, the row icons, the slots'
// values as the form window reads and writes them, opening and saving
// through the form window, the view styles and the visual row drag. Each
// list adds its own rows and its own way of taking files.
#pragma once

#include <functional>
#include <vector>

#include "afxlist.h"
#include "afxmenu.h"
#include "attachitems.h"

class CAttachSlotList : public CListCtrl {
 public:
  int GetSlotCount() const { return int(m_slots.size()); }
  const AttachItems& GetSlot(int slot) const { return m_slots[size_t(slot)]; }
  int FindSlotByFieldId(int fieldId) const;
  int FindFirstFilledSlot() const;
  BOOL HasAnyAttachment() const { return FindFirstFilledSlot() >= 0; }
  // The slot's value; the outputs stay as they were when no slot has the id.
  void GetSlotValueByFieldId(int fieldId, CGNString& fileName, int& originalSize, int& compressedSize,
                             int& locationType, CGNString& sourcePath) const;
  void GetSlotValue(int slot, int& fieldId, CGNString& fileName, int& originalSize, int& compressedSize,
                    int& locationType, CGNString& sourcePath) const;
  // A request's value into every slot of that field id; the rows are
  // rewritten with refreshAll or for the last slot's field.
  void SetSlotValue(int fieldId, const char* fileName, int originalSize, int compressedSize, int locationType,
                    const char* path, BOOL refreshAll);

  // 2 for a slot without a file path, else 0 once the open is posted; 1
  // when no local copy could be made (the user was told).
  int OpenAttachmentWithShell(int slot);

  void SetLargeIconView() { SetViewType(LVS_ICON); }
  void SetSmallIconView() { SetViewType(LVS_SMALLICON); }
  void SetListView() { SetViewType(LVS_LIST); }
  void SetDetailsView() { SetViewType(LVS_REPORT); }

 protected:
  // Where the list's messages go: the form view's window.
  virtual HWND GetNotifyWindow() = 0;
  virtual void RefreshPoolRows() = 0;
  // In the form's design mode the attachment keys and menus do nothing.
  virtual BOOL IsDesigning() = 0;

  void CreateImageLists();
  // The small icon, then the large one, of a file on the disk; the large
  // icon's index.
  int AddFileIcons(const char* path);
  // The icons of an attachment by its name; type 1 by the extension only
  // ("exe": the application icon); -1 for an empty name.
  int AddIconForAttachment(const char* name, int attachType);
  // Empties the slot's file members (fieldId, maxSize, attachType,
  // locationType and label stay).
  void EmptySlot(int slot);
  // Takes the file into the slot (name, universal path, location 1, sizes
  // for type 1, added locally).
  void FillSlot(int slot, const struct AttachFileInfo& file);
  // The size column's text of a shown value.
  CGNString SlotSizeText(const AttachItems& item) const;
  // Posts (or sends) a copy of the slot with saveTargetPath set; 2 for a
  // slot whose type keeps no content.
  int RequestAttachmentSave(int slot, const CGNString& target, BOOL send);
  void NotifySlotChanged(int slot, BOOL send, WPARAM from);
  void ShowContextMenuAt(POINT screen);
  // The context menu at the list's top-left corner.
  void AskForContextMenu();
  // The shell's files in its order, each given to add until add answers
  // false; a folder among them is refused (40078) and ends the drop.
  void AddDroppedFiles(HDROP drop, const std::function<bool(const char*)>& add);
  // A message box with a text of the string table and one argument ("%s").
  int ShowAttachMessage(UINT id, UINT type, const char* arg = nullptr);

  // The visual-only row drag.
  void BeginRowDrag(int row, POINT at);
  void MoveRowDrag();
  BOOL EndRowDrag();

  std::vector<AttachItems> m_slots;
  CImageList m_largeImages;
  CImageList m_smallImages;
  CImageList m_dragImage;
  BOOL m_dragging = FALSE;
  int m_dragRow = -1;

  // The menu keys: F10 pressed or released alone, and WM_CONTEXTMENU.
  LRESULT OnSysKeyMsg(WPARAM key, LPARAM flags);
  LRESULT OnContextMenuMsg(WPARAM window, LPARAM point);
  DECLARE_MESSAGE_MAP()

 private:
  void SetViewType(DWORD type);
};
