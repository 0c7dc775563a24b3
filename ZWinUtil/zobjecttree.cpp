// The object picker's set-up, type groups, button states and data exchange.
// The moves and the related-object commands are in zobjecttreemove.cpp; the
// mouse, keys, context menu and label editing in zobjecttreeinput.cpp.
#include "zobjecttree.h"

#include <commctrl.h>

#include <cstring>

#include "afxmod.h"
#include "genlist.h"
#include "zfclist.h"
#include "zobjecttreeres.h"
#include "zresource.h"
#include "zwutlmain.h"

IMPLEMENT_DYNAMIC(CObjectTree, CWDialog)

BEGIN_MESSAGE_MAP(CObjectTree, CWDialog)
  ON_WM_DESTROY()  // void OnDestroy()
  ON_BN_CLICKED(IDC_ZWUTL_OBJADD, &CObjectTree::OnAdd)                        // void ()
  ON_BN_CLICKED(IDC_ZWUTL_OBJADDDIRECT, &CObjectTree::OnAddDirectlyRelated)   // void ()
  ON_BN_CLICKED(IDC_ZWUTL_OBJADDCONTENTS, &CObjectTree::OnAddContents)        // void ()
  ON_BN_CLICKED(IDC_ZWUTL_OBJADDALLRELATED, &CObjectTree::OnAddAllRelated)    // void ()
  ON_BN_CLICKED(IDC_ZWUTL_OBJADDALL, &CObjectTree::OnAddAll)                  // void ()
  ON_BN_CLICKED(IDC_ZWUTL_OBJREMOVE, &CObjectTree::OnRemove)                  // void ()
  ON_BN_CLICKED(IDC_ZWUTL_OBJREMOVEALL, &CObjectTree::OnRemoveAll)            // void ()
  ON_COMMAND(ID_OBJECTTREE_FOCUSAVAILABLE, &CObjectTree::OnFocusAvailable)    // void ()
  ON_COMMAND(ID_OBJECTTREE_FOCUSSELECTED, &CObjectTree::OnFocusSelected)      // void ()
  ON_NOTIFY(TVN_BEGINDRAGA, IDC_ZWUTL_AVAILABLETREE, &CObjectTree::OnBeginDrag)        // void (NMHDR*, LRESULT*)
  ON_NOTIFY(TVN_BEGINDRAGA, IDC_ZWUTL_SELECTEDTREE, &CObjectTree::OnBeginDrag)
  ON_NOTIFY(NM_DBLCLK, IDC_ZWUTL_AVAILABLETREE, &CObjectTree::OnDoubleClick)
  ON_NOTIFY(NM_DBLCLK, IDC_ZWUTL_SELECTEDTREE, &CObjectTree::OnDoubleClick)
  ON_NOTIFY(NM_RCLICK, IDC_ZWUTL_AVAILABLETREE, &CObjectTree::OnRightClick)
  ON_NOTIFY(NM_RCLICK, IDC_ZWUTL_SELECTEDTREE, &CObjectTree::OnRightClick)
  ON_NOTIFY(TVN_BEGINLABELEDITA, IDC_ZWUTL_AVAILABLETREE, &CObjectTree::OnBeginLabelEdit)
  ON_NOTIFY(TVN_BEGINLABELEDITA, IDC_ZWUTL_SELECTEDTREE, &CObjectTree::OnBeginLabelEdit)
  ON_NOTIFY(TVN_ENDLABELEDITA, IDC_ZWUTL_AVAILABLETREE, &CObjectTree::OnEndLabelEdit)
  ON_NOTIFY(TVN_ENDLABELEDITA, IDC_ZWUTL_SELECTEDTREE, &CObjectTree::OnEndLabelEdit)
  ON_NOTIFY(NM_SETFOCUS, IDC_ZWUTL_AVAILABLETREE, &CObjectTree::OnTreeSelection)
  ON_NOTIFY(NM_SETFOCUS, IDC_ZWUTL_SELECTEDTREE, &CObjectTree::OnTreeSelection)
  ON_NOTIFY(TVN_SELCHANGEDA, IDC_ZWUTL_AVAILABLETREE, &CObjectTree::OnTreeSelection)
  ON_NOTIFY(TVN_SELCHANGEDA, IDC_ZWUTL_SELECTEDTREE, &CObjectTree::OnTreeSelection)
  ON_WM_MOUSEMOVE()  // void OnMouseMove(UINT, CPoint)
  ON_WM_LBUTTONUP()  // void OnLButtonUp(UINT, CPoint)
  ON_MESSAGE(WM_CONTEXTMENU, &CObjectTree::OnContextMenuMsg)       // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_OBJECTTREE_SORTGROUP, &CObjectTree::OnSortGroup)   // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_HELP, &CObjectTree::OnHelpMsg)                     // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

namespace {

// The captions of the built-in type groups, by group position.
const UINT kGroupCaptions[CServerUtil::kBuiltInTypes] = {
    IDS_ZWUTL_GROUPFORMS,        IDS_ZWUTL_GROUPFORMDATA,     IDS_ZWUTL_GROUPACTIVELINKS,
    IDS_ZWUTL_GROUPFILTERS,      IDS_ZWUTL_GROUPESCALATIONS,  IDS_ZWUTL_GROUPALGUIDES,
    IDS_ZWUTL_GROUPFILTERGUIDES, IDS_ZWUTL_GROUPAPPLICATIONS, IDS_ZWUTL_GROUPPACKINGLISTS,
    IDS_ZWUTL_GROUPMENUS,        IDS_ZWUTL_GROUPGROUPS,       IDS_ZWUTL_GROUPDISTMAPS,
    IDS_ZWUTL_GROUPDISTPOOLS,    IDS_ZWUTL_GROUPWEBSERVICES};

const int kButtons[] = {IDC_ZWUTL_OBJADD,    IDC_ZWUTL_OBJADDDIRECT, IDC_ZWUTL_OBJADDCONTENTS,
                        IDC_ZWUTL_OBJADDALLRELATED, IDC_ZWUTL_OBJADDALL, IDC_ZWUTL_OBJREMOVE,
                        IDC_ZWUTL_OBJREMOVEALL};

void Enable(HWND dlg, int id, bool on) { ::EnableWindow(::GetDlgItem(dlg, id), on); }
void Hide(HWND dlg, int id) { ::ShowWindow(::GetDlgItem(dlg, id), SW_HIDE); }

}  // namespace

CObjectTree::CObjectTree(CWnd* parent, IServerObjectExtensionOwner* owner)
    : CWDialog(UINT(IDD_ZWUTL_OBJECTTREE), parent), m_types(owner) {}

CObjectTree::~CObjectTree() {
  // The trees' item data goes with the window.
  if (m_hWnd) DestroyWindow();
}

int CObjectTree::CreateModeless(CWnd* parent, CRect& rect) {
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_TREEVIEW_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&icc);
  ZResource library(AfxGetResourceHandle(), TRUE);
  if (!Create(IDD_ZWUTL_OBJECTTREE, parent)) return 0;
  MoveWindow(rect, TRUE);
  ShowWindow(SW_SHOW);
  return 1;
}

void CObjectTree::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_ZWUTL_AVAILABLETREE, m_available);
  DDX_Control(dx, IDC_ZWUTL_SELECTEDTREE, m_selected);
}

BOOL CObjectTree::OnInitDialog() {
  CWDialog::OnInitDialog();
  for (int id : kButtons) Enable(m_hWnd, id, false);
  return TRUE;
}

BOOL CObjectTree::OnCommand(WPARAM wp, LPARAM lp) { return CWDialog::OnCommand(wp, lp); }

void CObjectTree::OnDestroy() {
  DeleteItemData(m_available);
  DeleteItemData(m_selected);
  if (m_accelerators) DestroyAcceleratorTable(m_accelerators);
  m_accelerators = nullptr;
  CWDialog::OnDestroy();
}

void CObjectTree::DeleteItemData(ZTreeCtrl& tree) {
  if (!tree.m_hWnd) return;
  for (HTREEITEM h = tree.GetRootItem(); h; h = tree.GetNextItem(h)) {
    delete Data(tree, h);
    tree.SetItemData(h, 0);
  }
}

void CObjectTree::ShowInitCaptions(const CString& available, const CString& selected) {
  if (!m_hWnd) return;
  if (!available.IsEmpty()) SetDlgItemText(IDC_ZWUTL_AVAILABLECAPTION, available);
  if (!selected.IsEmpty()) SetDlgItemText(IDC_ZWUTL_SELECTEDCAPTION, selected);
}

int CObjectTree::Init(CZQServer* server, unsigned types, CMenu* menu, CString availableCaption,
                      CString selectedCaption, int focusAvailable, TextCallback errorCallback, int allButtons) {
  m_hostMenu = m_contextHostMenu = menu;
  m_server = server;
  m_errorCallback = errorCallback;
  m_dataMode = 1;
  m_allButtons = allButtons;
  if (!allButtons) {
    Hide(m_hWnd, IDC_ZWUTL_OBJADDALL);
    Hide(m_hWnd, IDC_ZWUTL_OBJREMOVEALL);
  }
  ShowInitCaptions(availableCaption, selectedCaption);
  BuildAccelerators(availableCaption, selectedCaption);
  if (int code = m_types.LoadObjects(server, types)) {
    CString message = CServerUtil::FormatLoadError(*server, code);
    if (m_errorCallback) m_errorCallback(message);
    return 0;
  }
  BuildGroups();
  FillAvailable();
  if (focusAvailable) SendMessage(WM_NEXTDLGCTL, WPARAM(m_available.m_hWnd), TRUE);
  UpdateButtons();
  return 1;
}

int CObjectTree::InitNoData(unsigned types, CMenu* menu, CString availableCaption, CString selectedCaption,
                            int focusAvailable, TextCallback errorCallback, int allButtons) {
  m_hostMenu = m_contextHostMenu = menu;
  m_server = nullptr;
  m_errorCallback = errorCallback;
  m_dataMode = 0;
  m_allButtons = allButtons;
  ShowInitCaptions(availableCaption, selectedCaption);
  BuildAccelerators(availableCaption, selectedCaption);
  for (int id : {IDC_ZWUTL_OBJADDALLRELATED, IDC_ZWUTL_OBJADDDIRECT, IDC_ZWUTL_OBJADDCONTENTS}) Hide(m_hWnd, id);
  if (allButtons) {
    // Add All takes the free place of Add Directly Related, sized as Add.
    RECT direct, add;
    ::GetWindowRect(GetDlgItem(IDC_ZWUTL_OBJADDDIRECT), &direct);
    ::GetWindowRect(GetDlgItem(IDC_ZWUTL_OBJADD), &add);
    POINT at{direct.left, direct.top};
    ::ScreenToClient(m_hWnd, &at);
    ::SetWindowPos(GetDlgItem(IDC_ZWUTL_OBJADDALL), nullptr, at.x, at.y, add.right - add.left, add.bottom - add.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    Hide(m_hWnd, IDC_ZWUTL_OBJADDALL);
    Hide(m_hWnd, IDC_ZWUTL_OBJREMOVEALL);
  }
  m_types.SetObjectTypes(types);
  BuildGroups();
  if (focusAvailable) SendMessage(WM_NEXTDLGCTL, WPARAM(m_available.m_hWnd), TRUE);
  return 1;
}

int CObjectTree::AllowEditing(EDITTREE which) {
  ZTreeCtrl& tree = which == EDIT_AVAILABLE ? m_available : m_selected;
  (which == EDIT_AVAILABLE ? m_editAvailable : m_editSelected) = 1;
  if (tree.m_hWnd)
    SetWindowLongPtrA(tree.m_hWnd, GWL_STYLE, GetWindowLongPtrA(tree.m_hWnd, GWL_STYLE) | TVS_EDITLABELS);
  return 1;
}

int CObjectTree::Position(const ZTreeCtrl& tree, HTREEITEM item) const {
  CObjTreeItem* data = Data(tree, item);
  return data ? m_types.GetIndexOfType(data->GetObjectType()) : -1;
}

void CObjectTree::BuildGroups() {
  ZResource library(AfxGetResourceHandle(), FALSE);
  library.CreateImageList(&m_images, IDB_ZWUTL_OBJECTTYPES, 16, 4, RGB(255, 0, 255));
  for (POSITION p = m_types.GetIconList().GetHeadPosition(); p;) m_images.Add(m_types.GetIconList().GetNext(p));
  m_available.SetImageList(m_images, TVSIL_NORMAL);
  m_selected.SetImageList(m_images, TVSIL_NORMAL);

  m_groupCount = m_types.GetTotalObjectTypeCount();
  m_availableGroups.assign(size_t(m_groupCount), nullptr);
  m_selectedGroups.assign(size_t(m_groupCount), nullptr);
  auto add = [&](int position, const char* caption) {
    for (ZTreeCtrl* tree : {&m_available, &m_selected}) {
      auto* data = new CObjTreeItem;
      data->Init(m_types.GetObjectType(position), 1);
      Groups(*tree)[size_t(position)] = tree->InsertItem(caption, position, position, TVI_ROOT, TVI_LAST, LPARAM(data));
    }
  };
  for (int i = 0; i < CServerUtil::kBuiltInTypes && i < m_groupCount; ++i)
    if (m_types.HasObjectType(CServerUtil::OBJECT_TYPE(i))) add(i, library.LoadString(kGroupCaptions[i]));
  if (m_types.HasObjectType(CServerUtil::OBJ_EXTENSION))
    for (int j = 0; j < m_types.GetExtendedObjectTypeCount() && CServerUtil::kBuiltInTypes + j < m_groupCount; ++j)
      add(CServerUtil::kBuiltInTypes + j, m_types.GetExtendedTypeNameList().GetNameAt(j)->GetName());
}

HTREEITEM CObjectTree::InsertObject(ZTreeCtrl& tree, int position, const char* name, CObjTreeItem* data,
                                    bool sorted) {
  HTREEITEM group = Groups(tree)[size_t(position)];
  return tree.InsertItem(name, position, position, group, sorted ? TVI_SORT : TVI_LAST, LPARAM(data));
}

void CObjectTree::FillAvailable() {
  for (int i = 0; i < m_groupCount; ++i) {
    if (!m_availableGroups[size_t(i)]) continue;
    CZQNameList* names = m_types.GetObjectListAt(i);
    for (int k = 0; names && k < names->GetCount(); ++k) {
      auto* data = new CObjTreeItem;
      data->Init(m_types.GetObjectType(i), 0);
      InsertObject(m_available, i, names->GetNameAt(k)->GetName(), data, false);
    }
  }
  SortAvailableGroups();
}

void CObjectTree::SortAvailableGroups() {
  // The host's groups keep the host's order.
  for (int i = 0; i < CServerUtil::kBuiltInTypes && i < m_groupCount; ++i)
    if (m_availableGroups[size_t(i)]) m_available.SortChildren(m_availableGroups[size_t(i)]);
}

bool CObjectTree::HasMovable(ZTreeCtrl& tree) {
  for (HTREEITEM h = tree.GetFirstSelectedItem(); h; h = tree.GetNextSelectedItem(h)) {
    CObjTreeItem* data = Data(tree, h);
    if (data && (!data->isParentNode() || tree.ItemHasChildren(h))) return true;
  }
  return false;
}

bool CObjectTree::IsContainerType(unsigned long type) const {
  return type == CServerUtil::OBJ_AL_GUIDE || type == CServerUtil::OBJ_FILTER_GUIDE ||
         type == CServerUtil::OBJ_APPLICATION || type == CServerUtil::OBJ_PACKING_LIST;
}

void CObjectTree::UpdateButtons() {
  if (!m_hWnd) return;
  bool add = HasMovable(m_available);
  Enable(m_hWnd, IDC_ZWUTL_OBJADD, add);
  if (m_dataMode) {
    Enable(m_hWnd, IDC_ZWUTL_OBJADDALLRELATED, add);
    Enable(m_hWnd, IDC_ZWUTL_OBJADDDIRECT, add);
    HTREEITEM first = m_available.GetFirstSelectedItem();
    CObjTreeItem* data = first ? Data(m_available, first) : nullptr;
    Enable(m_hWnd, IDC_ZWUTL_OBJADDCONTENTS, add && data && IsContainerType(data->GetObjectType()));
  }
  if (m_allButtons) {
    auto anyObjects = [](ZTreeCtrl& tree) {
      for (HTREEITEM g = tree.GetRootItem(); g; g = tree.GetNextSiblingItem(g))
        if (tree.ItemHasChildren(g)) return true;
      return false;
    };
    Enable(m_hWnd, IDC_ZWUTL_OBJADDALL, anyObjects(m_available));
    Enable(m_hWnd, IDC_ZWUTL_OBJREMOVEALL, anyObjects(m_selected));
  }
  Enable(m_hWnd, IDC_ZWUTL_OBJREMOVE, HasMovable(m_selected));
}

void CObjectTree::TellHost() {
  bool any = false;
  for (HTREEITEM g : m_selectedGroups)
    if (g && m_selected.ItemHasChildren(g)) any = true;
  ::PostMessageA(::GetParent(m_hWnd), WM_OBJECTTREE_SELECTION, any ? 1 : 0, 0);
}

void CObjectTree::OnTreeSelection(NMHDR*, LRESULT* result) {
  UpdateButtons();
  *result = 0;
}

int CObjectTree::DoAvailableDataExchange(CZQNameList* lists, DATA_DIRECTION direction) {
  return Exchange(m_available, lists, direction);
}

int CObjectTree::DoSelectedDataExchange(CZQNameList* lists, DATA_DIRECTION direction) {
  return Exchange(m_selected, lists, direction);
}

int CObjectTree::Exchange(ZTreeCtrl& tree, CZQNameList* lists, DATA_DIRECTION direction) {
  std::vector<HTREEITEM>& groups = Groups(tree);
  switch (direction) {
    case DATA_MOVE_IN: {
      ZTreeCtrl& other = Other(tree);
      for (int i = 0; i < m_groupCount; ++i) {
        HTREEITEM from = Groups(other)[size_t(i)];
        if (!from || !groups[size_t(i)]) continue;
        for (int k = 0; k < lists[i].GetCount(); ++k) {
          const char* name = lists[i].GetNameAt(k)->GetName();
          // Exact text: a name that differs in case is another object.
          for (HTREEITEM c = other.GetChildItem(from); c; c = other.GetNextSiblingItem(c))
            if (strcmp(other.GetItemText(c), name) == 0) {
              MoveObject(other, tree, c, i);
              break;
            }
        }
      }
      return 1;
    }
    case DATA_READ:
      for (int i = 0; i < m_groupCount; ++i) {
        lists[i].RemoveAll(true);
        if (HTREEITEM g = groups[size_t(i)])
          for (HTREEITEM c = tree.GetChildItem(g); c; c = tree.GetNextSiblingItem(c)) {
            CZQNameType name(tree.GetItemText(c));
            lists[i].Add(&name);
          }
      }
      return 1;
    case DATA_REPLACE:
      for (HTREEITEM g : groups) {
        if (!g) continue;
        while (HTREEITEM c = tree.GetChildItem(g)) {
          delete Data(tree, c);
          tree.DeleteItem(c);
        }
      }
      for (int i = 0; i < m_groupCount; ++i) {
        if (!groups[size_t(i)]) continue;
        for (int k = 0; k < lists[i].GetCount(); ++k) {
          auto* data = new CObjTreeItem;
          data->Init(m_types.GetObjectType(i), 0);
          InsertObject(tree, i, lists[i].GetNameAt(k)->GetName(), data, true);
        }
      }
      if (&tree == &m_available) UpdateButtons();
      return 1;
  }
  return 0;
}

CGNString CObjectTree::LoadedName(HTREEITEM item) {
  CGNString loaded;
  if (CObjTreeItem* data = Data(m_selected, item)) data->GetOrigString(loaded);
  return loaded.IsEmpty() ? CGNString(m_selected.GetItemText(item)) : loaded;
}

int CObjectTree::DoOriginalNameDataExchange(CZQNameList* lists) {
  for (int i = 0; i < m_groupCount; ++i) {
    lists[i].RemoveAll(true);
    if (HTREEITEM g = m_selectedGroups[size_t(i)])
      for (HTREEITEM c = m_selected.GetChildItem(g); c; c = m_selected.GetNextSiblingItem(c)) {
        CZQNameType name(LoadedName(c));
        lists[i].Add(&name);
      }
  }
  return 1;
}

int CObjectTree::DoOriginalNameDataExchange(CGNStringList* lists) {
  for (int i = 0; i < m_groupCount; ++i) {
    lists[i].Free();
    if (HTREEITEM g = m_selectedGroups[size_t(i)])
      for (HTREEITEM c = m_selected.GetChildItem(g); c; c = m_selected.GetNextSiblingItem(c))
        lists[i].AddItem(LoadedName(c));
  }
  return 1;
}
