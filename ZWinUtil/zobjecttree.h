// CObjectTree: the object picker, a borderless child dialog that a host puts
// in one of its windows. The left tree lists one server's objects grouped
// by type, the right tree holds the user's choice; objects move between
// them by buttons, the context menu, double-click and drag and drop, and
// three commands bring the objects related to the chosen ones along. The
// host fills and reads the trees with one name list per type group.
//
// The host hears of the choice through messages posted to the picker's
// parent: WM_OBJECTTREE_SELECTION after every move (wParam 1 when the
// right tree holds an object, else 0) and WM_OBJECTTREE_MENUCLOSED after a
// context menu.
#pragma once

#include <vector>

#include "afxmenu.h"
#include "afxtypes.h"
#include "cwdialog.h"
#include "genstr.h"
#include "zobjtypes.h"
#include "ztreectrl.h"

class CZQServer;
class CZQNameList;
class CGNStringList;

constexpr UINT WM_OBJECTTREE_MENUCLOSED = WM_USER;
// Posted to itself after a label edit: wParam the tree, lParam the group.
constexpr UINT WM_OBJECTTREE_SORTGROUP = WM_USER + 2;
constexpr UINT WM_OBJECTTREE_SELECTION = WM_USER + 100;
// The accelerators of the two captions' mnemonics.
constexpr UINT ID_OBJECTTREE_FOCUSAVAILABLE = 1000;
constexpr UINT ID_OBJECTTREE_FOCUSSELECTED = 1001;

class ZWUTL_API CObjectTree : public CWDialog {
  DECLARE_DYNAMIC(CObjectTree)
 public:
  enum DATA_DIRECTION { DATA_MOVE_IN = 0, DATA_READ = 1, DATA_REPLACE = 2 };
  enum EDITTREE { EDIT_AVAILABLE = 0, EDIT_SELECTED = 1 };
  using TextCallback = void (*)(CString&);
  using DSOCallback = CGNString (*)(CGNString&);

  CObjectTree(CWnd* parent, IServerObjectExtensionOwner* owner);
  ~CObjectTree() override;

  // Creates the picker as a child of `parent` at `rect` and shows it.
  int CreateModeless(CWnd* parent, CRect& rect);
  // With a server's objects of the types `types` selects; 0 when loading
  // fails (the error callback then has the message, the trees stay empty).
  int Init(CZQServer* server, unsigned types, CMenu* menu, CString availableCaption, CString selectedCaption,
           int focusAvailable, TextCallback errorCallback, int allButtons);
  // The type groups only; the host fills the left tree by data exchange.
  int InitNoData(unsigned types, CMenu* menu, CString availableCaption, CString selectedCaption,
                 int focusAvailable, TextCallback errorCallback, int allButtons);
  int AllowEditing(EDITTREE tree);
  void SetFindRelatedStatusCallback(TextCallback callback) { m_statusCallback = callback; }
  void SetDSORelatedCallback(DSOCallback callback) { m_dsoCallback = callback; }

  // `lists`: GetParentNodeCount name lists, one per group position.
  int DoAvailableDataExchange(CZQNameList* lists, DATA_DIRECTION direction);
  int DoSelectedDataExchange(CZQNameList* lists, DATA_DIRECTION direction);
  // The right tree's objects by the names they were loaded with.
  int DoOriginalNameDataExchange(CZQNameList* lists);
  int DoOriginalNameDataExchange(CGNStringList* lists);
  int GetParentNodeCount() const { return m_groupCount; }

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnDestroy() override;

  // The commands (buttons and context menu).
  void OnAdd();
  void OnAddDirectlyRelated();
  void OnAddContents();
  void OnAddAllRelated();
  void OnAddAll();
  void OnRemove();
  void OnRemoveAll();
  void OnFocusAvailable();
  void OnFocusSelected();

  // Tree notifications.
  void OnBeginDrag(NMHDR* hdr, LRESULT* result);
  void OnDoubleClick(NMHDR* hdr, LRESULT* result);
  void OnRightClick(NMHDR* hdr, LRESULT* result);
  void OnBeginLabelEdit(NMHDR* hdr, LRESULT* result);
  void OnEndLabelEdit(NMHDR* hdr, LRESULT* result);
  void OnTreeSelection(NMHDR* hdr, LRESULT* result);

  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  LRESULT OnContextMenuMsg(WPARAM wp, LPARAM lp);
  LRESULT OnSortGroup(WPARAM wp, LPARAM lp);
  LRESULT OnHelpMsg(WPARAM wp, LPARAM lp);

 private:
  enum Command { kAddAllRelated, kAddDirectlyRelated, kAddContents };

  ZTreeCtrl& Other(ZTreeCtrl& tree) { return &tree == &m_available ? m_selected : m_available; }
  std::vector<HTREEITEM>& Groups(ZTreeCtrl& tree) {
    return &tree == &m_available ? m_availableGroups : m_selectedGroups;
  }
  static CObjTreeItem* Data(const ZTreeCtrl& tree, HTREEITEM item) {
    return reinterpret_cast<CObjTreeItem*>(tree.GetItemData(item));
  }
  int Position(const ZTreeCtrl& tree, HTREEITEM item) const;

  void ShowInitCaptions(const CString& available, const CString& selected);
  void BuildAccelerators(const CString& available, const CString& selected);
  void BuildGroups();
  void FillAvailable();
  void SortAvailableGroups();
  HTREEITEM InsertObject(ZTreeCtrl& tree, int position, const char* name, CObjTreeItem* data, bool sorted);
  // The selection holds an object or a group with objects.
  bool HasMovable(ZTreeCtrl& tree);
  bool IsContainerType(unsigned long type) const;
  void UpdateButtons();
  void TellHost();

  void MoveSelection(ZTreeCtrl& from, ZTreeCtrl& to);
  void MoveObject(ZTreeCtrl& from, ZTreeCtrl& to, HTREEITEM item, int position);
  void MoveAllOf(ZTreeCtrl& tree);
  void AddRelated(Command command);
  int Exchange(ZTreeCtrl& tree, CZQNameList* lists, DATA_DIRECTION direction);
  // A selected object's name before its first label edit.
  CGNString LoadedName(HTREEITEM item);
  void DeleteItemData(ZTreeCtrl& tree);

  void ShowContextMenu(ZTreeCtrl& tree, CPoint screen);
  void EndDrag(CPoint screen);
  void UpdateDragCursor();
  CImageList* MakeDragImage(ZTreeCtrl& tree);

  int m_dataMode = 0;
  int m_allButtons = 0;
  int m_editAvailable = 0;
  int m_editSelected = 0;
  CMenu* m_hostMenu = nullptr;  // not owned
  CMenu* m_contextHostMenu = nullptr;
  CZQServer* m_server = nullptr;  // not owned
  CImageList m_images;
  int m_dragging = 0;
  int m_dragFromAvailable = 0;
  int m_relatedDrag = 0;
  CImageList* m_dragImage = nullptr;
  HTREEITEM m_dragItem = nullptr;
  HACCEL m_accelerators = nullptr;
  TextCallback m_statusCallback = nullptr;
  TextCallback m_errorCallback = nullptr;
  DSOCallback m_dsoCallback = nullptr;
  CGNString m_textBeforeEdit;
  ZTreeCtrl m_available;
  ZTreeCtrl m_selected;
  CServerUtil m_types;
  std::vector<HTREEITEM> m_availableGroups;
  std::vector<HTREEITEM> m_selectedGroups;
  int m_groupCount = 0;

  DECLARE_MESSAGE_MAP()
};
