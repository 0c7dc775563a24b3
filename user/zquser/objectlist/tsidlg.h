// CTSIDlg: the object list sheet. It collects one array of objects from
// every connected server (forms, join forms, entry points, guides and
// applications), shows it on up to four pages (All, Find, Favorites,
// Recent), keeps the favorites and the recent applications and guides, and
// opens the chosen object.
#pragma once

#include <memory>
#include <vector>

#include "afxctrl.h"
#include "csstaterr.h"
#include "objlistitem.h"
#include "tsisizingsheet.h"
#include "zfclist.h"

class CTSISuperPage;
class CTSIPageOne;
class CTSIPageTwo;
class CTSIPageThree;
class CTSIPageFour;
class CZQContainerInfoList;
class CZQServer;

// DM_SETDEFID posted to the sheet carries this mark.
constexpr LPARAM kDefIdMark = 101010;
// Posted to the sheet when a page shows: a page shown is put on top of its
// siblings, and where it meets the New and Search buttons it would take
// their clicks.
constexpr UINT kMsgRaiseButtons = WM_APP + 41;

// Options word of the sheet.
enum TSIOptions {
  kTSIPageAll = 0x1,
  kTSIPageFind = 0x2,
  kTSIPageFavorites = 0x4,
  kTSIPageRecent = 0x8,
  kTSICustomize = 0x10,
  kTSICustomizeDefaults = 0x20,
  kTSICustomizeView = 0x40,
  kTSIApplicationMode = 0x80,
  kTSIEntryPointMode = 0x100,
};

// Types mask: which kinds the pages show.
enum TSITypes {
  kTSITypeNew = 0x1,
  kTSITypeSearch = 0x2,
  kTSITypeGuide = 0x4,
  kTSITypeApplication = 0x8,
  kTSITypeEntryPoint = 0x10,
};

class CTSIDlg : public CTSISizingPropSheet {
 public:
  // The sheet's five form lists, by their numbers.
  enum { kFormLists = 5 };

  CTSIDlg(UINT captionId, CWnd* parent, UINT firstPage, int types, int options);
  CTSIDlg(const char* caption, CWnd* parent, UINT firstPage, int types, int options);
  ~CTSIDlg() override;

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;

  // A changed mask refills every page on its next activation.
  void SetTypes(int types);
  int GetTypes() const { return m_nTypes; }
  int GetOptions() const { return m_nOptions; }
  // The items, loaded first when a load is due.
  int GetObjectList(CObjectListItem*& items);
  CObjectListItem* GetItems() { return m_items.empty() ? nullptr : m_items.data(); }
  int GetItemCount() const { return int(m_items.size()); }
  void SetLoadDue(bool due) { m_bLoadDue = due; }
  bool IsLoadDue() const { return m_bLoadDue; }
  // Enables the buttons and moves the default button for the selected kind
  // (-1 and no item: nothing selected).
  void UpdateButtons(int kind, CObjectListItem* item);
  virtual void OpenItem(CObjectListItem& item);
  // Sets the refill flag of one page (-1: all), forgetting its remembered
  // selection.
  void SetPagesRefill(int page = -1);
  void SetFavoritesChanged() { m_bFavoritesChanged = true; }
  bool AreFavoritesChanged() const { return m_bFavoritesChanged; }
  CTSISuperPage* GetTSIPage(int index) const;

  // Files: the favorites file and the "Recent" section.
  bool LoadFavorites();
  void SaveFavorites();
  void AddRecent(const CObjectListItem& item);

  // Loading.
  CZQSchemaList* GetFormList(int listType, bool refresh);
  void FetchFormList(int listType);
  void AddFormItems(CZQSchemaList& forms, CZQNameList& aliases, int kind, int join, int formList6);
  void FetchEntryPoints();
  void AddEntryPointItems();
  void LoadApplicationForms(const CObjectListItem* objects, int count);
  void LoadContainers(int kind, uint32_t ownerType, const char* ownerName);
  void CacheChangedContainers(CZQServer& server, CZQContainerInfoList& changed, int kind);
  void AddContainerItems(CZQServer& server, CZQContainerInfoList& containers, int kind);
  CZQServerNameList& GetServerNames() { return m_servers; }

 protected:
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
  // The start of every opening: the sheet hides and the main window comes
  // to the front, redrawn, for the window about to open.
  void BeginOpening();

 private:
  void AddPages();
  void CreateExtraButtons();
  // The New and Search buttons on top of their siblings.
  void RaiseButtons();
  void RestorePlacement();
  void OnDestroySheet();
  // The slot of a sheet list type in the form lists; -1 for none.
  static int FormListSlot(int listType);
  bool HasItemOfKind12(const char* name, const char* server) const;
  // Calls ImmGetVirtualKey through the input method library, loaded once.
  static UINT RealKey(HWND wnd);

  CTSIPageOne* m_pPageOne = nullptr;
  CTSIPageTwo* m_pPageTwo = nullptr;
  CTSIPageThree* m_pPageThree = nullptr;
  CTSIPageFour* m_pPageFour = nullptr;
  std::vector<CObjectListItem> m_items;
  // Per item, whether the favorites file starred it when it was read.
  std::vector<char> m_favoritesRead;
  std::unique_ptr<CCSError> m_pStatusSink;
  CZQServerNameList m_servers;
  CZQSchemaList m_formLists[kFormLists];
  CZQNameList m_aliasLists[kFormLists];
  CZQNameList m_entryNames, m_entryServers, m_entryLabels;
  std::vector<uint32_t> m_entryTypes;
  bool m_bLoadDue = true;
  bool m_bButtonsReady = false;
  int m_nTypes;
  int m_nOptions;
  CButton m_searchButton;
  CButton m_newButton;
  bool m_bFavoritesChanged = false;
};
