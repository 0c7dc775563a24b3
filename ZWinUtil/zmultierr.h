// The warnings-and-errors dialog offered to every client program:
// CStatusListEx, a list of status lists each tied to a form field or a
// caption, and CMultiErrorDlg, which shows such a list (or one API status
// list) under the title "Warnings", "Errors" or "Warnings and Errors".
#pragma once

#include "afxdlg.h"
#include "genlist.h"
#include "genstr.h"
#include "zfclist.h"
#include "zwutlapi.h"

class CZQBaseField;

class ZWUTL_API CStatusListEx : public CGNList {
 public:
  explicit CStatusListEx(int ownsItems = 1);
  ~CStatusListEx() override;
  CStatusListEx(const CStatusListEx&) = delete;
  CStatusListEx& operator=(const CStatusListEx&) = delete;

  int AddItem(CZQStatusList& list, CZQBaseField* field);
  int AddItem(CZQStatusList& list, const CString& caption);
  int AddItem(ZQStatusList& list, const CString& caption);
  // A caption alone, of message type `type` (1 warning, else error).
  int AddItem(const CString& caption, UINT type);

  CZQStatusList* GetStatusListAt(int index) const;
  CZQBaseField* GetFieldAt(int index) const;
  CString GetStringAt(int index) const;
  int CountTotalErrors() const;
  int AreAllEntriesWarnings(long ignored) const;
  int AreAllEntriesErrors(long ignored) const;
  // 1 when every entry is of the type (fatal counts as an error) or is a
  // warning numbered `ignored`.
  static int SimilarType(ZQStatusList list, UINT type, long ignored);
  void ConcatAllErrors(CZQStatusList& out) const;
  void DeleteItem(int index);
  void Empty();
  void FreeStructures();

 private:
  struct Item;
  Item* At(int index) const { return reinterpret_cast<Item*>(CGNList::GetItem(index)); }
  int Add(Item* item);
  int AllItemsOfType(UINT type, long ignored) const;

  int m_bOwnsItems;
  // 3 nothing added by caption and type yet, 0 warnings only, 1 errors
  // only, 2 both.
  int m_nKind = 3;
};

class ZWUTL_API CMultiErrorDlg : public CDialog {
 public:
  explicit CMultiErrorDlg(CWnd* parent);
  CMultiErrorDlg(CGNString text, CGNString title, CWnd* parent);
  CMultiErrorDlg(CStatusListEx& lists, int freeApiList, CWnd* parent, long ignored = -1);
  CMultiErrorDlg(ZQStatusList& list, int freeApiList, CWnd* parent, long ignored = -1);
  ~CMultiErrorDlg() override;

  // The text argument after the list is not used.
  static void DoErrorDialog(CZQStatusList& list, const char* text, CWnd* parent);
  static void DoErrorDialog(ZQStatusList& list, const char* text, int freeApiList, CWnd* parent, long ignored);
  static void DoErrorDialog(CStatusListEx& lists, const char* text, int freeApiList, CWnd* parent, long ignored);
  static void DoErrorDialog(CGNString text, CGNString title, CWnd* parent);

  BOOL OnInitDialog() override;
  // The title the dialog takes from its entries (or its title text).
  CString AppropriateTitle() const;
  const CString& DetailsText() const { return m_detailsText; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void SetAppropriateTitle();
  void AddDetails(CStatusListEx& lists);
  void AddDetails(const ZQStatusList& list, bool continuation);

  CString m_detailsText;
  CStatusListEx* m_pStatusLists = nullptr;
  ZQStatusList* m_pApiList = nullptr;
  int m_bFreeApiList = 0;
  CGNString m_title;
  long m_nIgnored = -1;
};
