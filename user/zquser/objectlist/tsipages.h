// The pages of the object list sheet. CTSISuperPage holds what they share:
// the list and the description box, the columns and their saved widths,
// sorting, the selection, the context menu, the favorite toggle, the
// shortcuts and the open commands. The pages differ in their rows: All
// (every shown item), Find (the items matching typed keywords, ranked),
// Favorites (the starred items) and Recent (the user's recent objects).
#pragma once

#include <vector>

#include "afxctrl.h"
#include "afxmenu.h"
#include "objlistitem.h"
#include "tsilistctrl.h"
#include "tsisizingsheet.h"

class CTSIDlg;

class CTSISuperPage : public CTSISizingPropPage {
  DECLARE_DYNCREATE(CTSISuperPage)
 public:
  CTSISuperPage();
  CTSISuperPage(CObjectListItem* items, int count, UINT templateId, int firstSortColumn);

  void SetTSISheet(CTSIDlg* sheet) { m_pTSISheet = sheet; }
  // The list must be rebuilt on the next activation; the remembered
  // selection is forgotten.
  void SetRefill() {
    m_bRefill = 1;
    m_nRememberedSel = -1;
  }
  bool NeedsRefill() const { return m_bRefill != 0; }
  CTSIListCtrl& GetList() { return m_list; }
  int GetCurrentSel() const { return m_nCurrentSel; }
  int GetSortColumn() const { return m_nSortColumn; }
  bool IsAscending() const { return m_nSortAscending != 0; }
  // The settings key of the page's column widths.
  virtual const char* SettingsKey() const { return "&All"; }

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL DestroyWindow() override;

  // Kinds the sheet's types mask shows.
  bool IsKindShown(int kind) const;
  static CString GetTypeText(int kind);
  // Sort callback: code 0 to 4 ascending by column, 10 to 14 descending.
  static int CALLBACK CompareItems(LPARAM a, LPARAM b, LPARAM code);
  void SortList(int code);
  void OnItemChanged();
  void OnColumnClick(int column);
  virtual void OnFavorite();
  // Saves a shortcut of the selected item; OnShortcutForm saves a form's
  // as new (0) or search (1) and leaves the item's kind as it was.
  void OnCreateShortcut();
  void OnShortcutForm(int kind);
  // Enables the context menu's commands for an item of the kind under the
  // sheet's options, and checks Favorite for a favorite.
  static void EnablePopup(HMENU popup, const CObjectListItem& item, int options);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  BOOL OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) override;
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
  CTSIDlg* Sheet() const { return m_pTSISheet; }
  int Options() const;
  void AddItem(CObjectListItem& item);
  void UpdateFavoriteCell(CObjectListItem& item, int row);
  void FetchItems();
  void SaveColumnWidths();
  // The context menu of the selection, at the pointer or, from the keys,
  // below the selected row.
  void OnRClick(bool bAtSelection = false);
  void OnOpen(int kind);
  CObjectListItem* SelectedItem() const;
  void SetDefaultButton(int id);
  void ShowDescription(const char* text);
  bool IsActivePage() const;

  CTSIListCtrl m_list;
  CEdit m_description;
  // Live as long as the page object, across openings: the lists only
  // share them (LVS_SHAREIMAGELISTS), a list's end destroyed the rows' icons.
  CImageList m_smallImages;
  CImageList m_headerImages;
  int m_nSortAscending = 1;
  int m_nSortColumn = 0;
  CAnimateCtrl m_busy;
  int m_nCurrentSel = -1;
  int m_nRememberedSel = -1;
  int m_bRefill = 0;
  CObjectListItem* m_pItems = nullptr;
  int m_nItems = 0;
  CTSIDlg* m_pTSISheet = nullptr;
};

class CTSIPageOne : public CTSISuperPage {
  DECLARE_DYNCREATE(CTSIPageOne)
 public:
  CTSIPageOne() : CTSIPageOne(nullptr, 0) {}
  CTSIPageOne(CObjectListItem* items, int count);
  BOOL OnSetActive() override;
};

class CTSIPageTwo : public CTSISuperPage {
  DECLARE_DYNCREATE(CTSIPageTwo)
 public:
  CTSIPageTwo() : CTSIPageTwo(nullptr, 0) {}
  CTSIPageTwo(CObjectListItem* items, int count);
  const char* SettingsKey() const override { return "&Find"; }
  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  void OnFind();
  // The score of an item for upper-cased keywords.
  static float Score(const CObjectListItem& item, const std::vector<CString>& keywords);
  // The keyword table of a typed phrase: the phrase first when it has
  // several words, then each word.
  static std::vector<CString> Keywords(const CString& typed);

 protected:
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  BOOL OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) override;

 private:
  void OnKeywordsSetFocus();
  void OnKeywordsKillFocus();
  CButton m_find;
  CEdit m_keywords;
  int m_bHint = 0;
};

class CTSIPageThree : public CTSISuperPage {
  DECLARE_DYNCREATE(CTSIPageThree)
 public:
  CTSIPageThree() : CTSIPageThree(nullptr, 0) {}
  CTSIPageThree(CObjectListItem* items, int count);
  const char* SettingsKey() const override { return "Fa&vorites"; }
  BOOL OnSetActive() override;
  void OnFavorite() override;

 protected:
  BOOL OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) override;
};

class CTSIPageFour : public CTSISuperPage {
  DECLARE_DYNCREATE(CTSIPageFour)
 public:
  CTSIPageFour() : CTSIPageFour(nullptr, 0) {}
  CTSIPageFour(CObjectListItem* items, int count);
  const char* SettingsKey() const override { return "&Recent"; }
  BOOL OnSetActive() override;
  void OnOK() override;

 private:
  void FillRecent();
  int AddRecentKind(int kind, int limit);
};
