// CListMenuDlgEx: a character field's menu as a resizable tree dialog. The
// user opens and closes the submenus and picks a leaf with OK or a double
// click; the leaf goes to the field's OnMenuPick. The dialog keeps its size
// in the user's preferences and is placed as they ask.
#pragma once

#include "afxdlg.h"
#include "afxtree.h"

class EditField;

// The menu items in pre-order, each with its state and depth.
class MenuEntryTable {
 public:
  enum { kLeaf = 2, kParent = 1, kExpanded = 16, kCollapsed = 32 };
  struct Entry {
    void* item;
    int state;
    int depth;
  };

  explicit MenuEntryTable(int count) : m_entries(new Entry[count > 0 ? count : 1]()), m_count(count) {}
  ~MenuEntryTable() { delete[] m_entries; }
  MenuEntryTable(const MenuEntryTable&) = delete;
  MenuEntryTable& operator=(const MenuEntryTable&) = delete;

  int GetCount() const { return m_count; }
  // Indexes outside the table read an empty entry and write nothing.
  Entry Get(int i) const { return i >= 0 && i < m_count ? m_entries[i] : Entry{}; }
  void Set(int i, const Entry& e) {
    if (i >= 0 && i < m_count) m_entries[i] = e;
  }

 private:
  Entry* m_entries;
  int m_count;
};

class CListMenuDlgEx : public CDialog {
 public:
  enum { IDD = 3001, kTree = 8192, kOpenAll = 8193, kCloseAll = 8194 };
  // Placements of "ListPosition".
  enum { kBelowRight = 1, kCentreOwner = 2, kBelowLeft = 3, kCentreScreen = 4 };

  // `option` is the session's expand-at-start-up option; the dialog reads
  // "OpenListAtStart" instead.
  CListMenuDlgEx(EditField* field, void* root, int option, CWnd* parent);
  ~CListMenuDlgEx() override;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  const MenuEntryTable* GetEntryTable() const { return m_pTable; }
  CTreeCtrl& GetTree() { return m_tree; }

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  LRESULT OnGetMinMaxInfo(WPARAM wp, LPARAM lp);
  void OnOpenAll();
  void OnCloseAll();
  void OnItemExpanded(NMHDR* hdr, LRESULT* result);
  void OnTreeDblClk(NMHDR* hdr, LRESULT* result);

  int CountItems(void* first);
  int Fill(void* first, int index, int depth, BOOL open);
  void ExpandAll(UINT code);
  void UpdateButtons();
  void Layout(BOOL first);
  void Place();
  void SaveSize();

  EditField* m_pField;
  void* m_root;
  int m_option;
  MenuEntryTable* m_pTable = nullptr;
  SIZE m_minTrack{375, 200};
  CTreeCtrl m_tree;
  DECLARE_MESSAGE_MAP()
};
