// CMDISchemaView: the view base of every window that shows a form as field
// symbols. It owns the form's main symbol list, draws and routes input
// through it (schemaviewdraw.cpp, schemaviewinput.cpp), shows field help
// (schemaviewhelp.cpp), carries the field operations that the services and
// workflow ask of the window (schemaviewfields.cpp) and fills, clears and
// collects all fields at once (schemaviewdefaults.cpp). Subclasses report
// the window's mode, kind and names.
//
// The colours, background picture and window icon of the form come from its
// view (schemaviewcolor.cpp); the outside test tool's messages are answered
// in schemaviewtest.cpp.
//
// The services reach the window through its two adapters (qdkadapter.h),
// which the view makes when it joins its session and deletes with itself.
//
// The symbol tree is built from the form's fields by the symbol factory
// (schemaviewsymbols.cpp, with the data fields in schemaviewdatasym.cpp and
// the other kinds in schemaviewkinds.cpp); values move between symbols and
// fields in schemaviewvalues.cpp; the symbols' messages to the view are in
// schemaviewmessages.cpp and the labels, fonts, limits and scaling in
// schemaviewlabels.cpp.
//
// The attachment lists' menu, commands and files are in
// schemaviewattach.cpp.
#pragma once

#include <commctrl.h>

#include <memory>

#include "afxscroll.h"
#include "formcolors.h"
#include "imagectl.h"
#include "genstr.h"
#include "symmain.h"
#include "zqtypes.h"

class CAppAdapter;
class AttachPoolSymbol;
class CAttachSlotList;
class CAttListCtrl;
class CMenu;
struct AttachItems;
class CCSFieldInstance;
class CCSFieldInstanceList;
class CFieldIdTextList;
class CGuideContext;
class CMDIFormDoc;
class CQDKPromptPaneAdapter;
class CQDKSchemaAdapter;
class CShowStatHistDlg;
class CSchemaToolBar;
class CZQDataField;
class CZQStatusList;
class CZQValueStruct;
class SymbolList;

// What a form view reports for one window mode.
struct FormModeInfo {
  const char* operation;    // the workflow's name of the window's operation
  int kind;                 // selects the colour scheme and the field help
  const char* colourType;   // key of the window's colours in the options
};
// The form view's table; modes it does not list report "", 12, "".
FormModeInfo GetFormModeInfo(int nMode);
// The main toolbar the main window loads for a window mode; 0 for none.
UINT GetMainToolBarForMode(int nMode);
// The scroll step that brings a rectangle into a client rectangle on one
// axis, from the overhangs before (lead) and after (trail) it.
int GetOverhangStep(int nLead, int nTrail);

// The entry limit of an edit or currency field: its maximum length with
// 0 as 2,000,000, at least 512 in a search window, at least 15 for the
// request id, -1 as 512; other than character fields at least the
// visible characters.
int GetEntryLimit(int nMaxLength, int nWindowKind, ZQInternalId fieldId, int nType, int nVisibleChars);
// The label of a control field shown as a link: the text inside
// <a href="">...</a> unless it holds a link already.
void WrapLinkLabel(const char* pszText, CGNString& text);
// A display field's parameter text: the parameters, server, user name and
// password percent-encoded, then the page size in pixels.
void FormatDisplayParameters(const char* pszParams, const char* pszServer, const char* pszUser,
                             const char* pszPassword, int width, int height, CGNString& text);

// A mouse message's point over the form, in the main list's (scrolled)
// coordinates: update hint 1 to the document's other views, and what the
// frame's prompt bar shows the field help of. Built on the stack; it owns
// nothing.
class CHintMouseMove : public CObject {
public:
  CHintMouseMove(SymbolMainList* pList, const POINT* pPoint) : m_pList(pList), m_pPoint(pPoint) {}
  SymbolMainList* m_pList;
  const POINT* m_pPoint;
};

class CMDISchemaView : public CScrollView {
  DECLARE_DYNAMIC(CMDISchemaView)

public:
  enum { kHintMouseMove = 1 };

  ~CMDISchemaView() override;

  CMDIFormDoc* GetDocument() const;
  // The form's guides; none before a guide ran in the form.
  CGuideContext* GetGuide() const;
  // A guide running in the window ends before a command that leaves its
  // request or search.
  void ExitRunningGuide();
  // The window's adapters for the session's services: made once, when the
  // document binds the view to its session (the schema adapter takes the
  // session's next window number; 0 for a host that is no user client
  // session); the prompt pane adapter gets the frame's prompt bar when the
  // frame has one.
  void CreateAdapters(CAppAdapter* pSession);
  CQDKSchemaAdapter* GetSchemaAdapter() const { return m_pSchemaAdapter.get(); }
  CQDKPromptPaneAdapter* GetPromptAdapter() const { return m_pPromptAdapter.get(); }
  SymbolMainList* GetSymbolList() const { return m_pSymbolList.get(); }
  CCSFieldInstance* FindField(uint32_t fieldId) const;
  SymbolBase* GetFieldSymbol(CCSFieldInstance* pField) const;
  // The field instance whose symbol this is; null for none.
  CCSFieldInstance* FindFieldBySymbol(const SymbolBase* pSymbol) const;
  bool IsBuilt() const { return m_bBuilt; }
  bool IsEdited() const { return m_bEdited; }
  void ResetEdited() { m_bEdited = false; }
  void SetEdited(bool b) { m_bEdited = b; }

  // Own virtual operations.
  virtual void BuildForm(bool bForce, bool bFollowUp);
  virtual void RedrawForm(bool bErase);
  virtual void ScrollSymbolIntoView(SymbolBase* pSymbol);
  virtual bool HasFormMenu() { return true; }
  virtual void GetOperationName(CGNString& text) = 0;
  virtual int GetWindowMode() { return 0; }
  virtual void SetWindowMode(int) {}
  virtual bool IsCustomizeView() { return false; }
  virtual bool RunsWorkflow() { return true; }
  virtual void SetToDefaults(bool bClearFirst);
  virtual int GetWindowKind() = 0;
  virtual bool CommitChanges() { return false; }
  virtual void ClearAll();
  virtual bool CreateFieldSymbols(bool bRebuild, bool bFieldStates);
  virtual bool IsDesignMode() { return false; }
  virtual bool HasStatusHistory() { return false; }
  // The request shown as text in modify and display mode; else empty.
  virtual void GetCurrentEntryIdText(CGNString& text) { text.Empty(); }
  // The status history dialog (schemaviewhistory.cpp): opened, or
  // refreshed when it is open, for a view that offers it and a form with
  // fields 7 and 15; the opening is recorded as a macro step either way.
  // False when the view offers none or the dialog could not be made.
  bool ShowStatusHistory();
  // The dialog destroyed and forgotten.
  void CloseStatusHistory();
  virtual void GetColorWindowType(CGNString& text) = 0;
  virtual void GetDocumentTitle(CGNString& text) { text.Empty(); }
  // The main text of the banner over the form; false without a banner.
  virtual bool GetBannerText(CGNString&) { return false; }
  // The frame's advanced search bar, which field 1005 shows and hides in a
  // search window; nothing without a form window frame.
  virtual void ShowQueryBar(bool bShow);
  // The form toolbar of the view's frame; null without one.
  virtual CSchemaToolBar* GetFormToolBar();
  // A form toolbar button (schemaviewframe.cpp): the symbols' texts go
  // into their fields, then the button field's "On Control" links run.
  virtual void OnToolBarButton(UINT nId);
  // False while the document withholds its workflow; else whether the
  // toolbar has the button and its field is read/write.
  virtual bool IsToolBarButtonEnabled(UINT nId);

  // Activation by the frame: the last focused symbol, the server pane and
  // the main toolbar; deactivation commits the shared global fields.
  virtual void OnActivateView(BOOL bActivate);

  // The extent of the form: the union of the main list's children with the
  // origin (hidden ones only in design); topLeft the smallest left and top.
  RECT GetContentExtent(POINT* pTopLeft) const;
  // Scroll sizes from the extent plus 3, the page the client area.
  void UpdateScrollSizes();
  // A scroll view request: low byte the horizontal, high byte the vertical
  // scroll code (SB_*; kNoScroll leaves that axis).
  void ScrollByCode(UINT code);
  static constexpr UINT kNoScroll = 0xFF;
  // Scrolls to pos held inside the scroll area.
  void ScrollWithinArea(POINT pos);
  POINT GetLineSize() const;

  // Field services (schemaviewfields.cpp).
  ZQInternalId FindFieldIdByName(const char* pszName) const;
  bool GetFieldText(CCSFieldInstance* pField, CGNString& text);
  void SetFieldText(CCSFieldInstance* pField, const char* pszText);
  void SetFieldTextById(uint32_t fieldId, const char* pszText);
  void SetFieldValue(uint32_t fieldId, const CZQValueStruct& value);
  void CopyFieldValue(uint32_t targetId, uint32_t sourceId);
  void SelectTableRow(CCSFieldInstance* pTable, long value);
  void UpdateFieldSymbol(CCSFieldInstance* pField, bool bTable);
  void ShowField(uint32_t fieldId) { SetFieldShown(fieldId, true); }
  void HideField(uint32_t fieldId) { SetFieldShown(fieldId, false); }
  void SetFieldShown(uint32_t fieldId, bool bShown);
  void SetFieldReadOnly(uint32_t fieldId) { SetFieldAccess(fieldId, 1); }
  void SetFieldDisabled(uint32_t fieldId) { SetFieldAccess(fieldId, 0); }
  void SetFieldReadWrite(uint32_t fieldId) { SetFieldAccess(fieldId, 2); }
  // mode in symbol numbering: 0 disabled, 1 read-only, 2 read/write.
  void SetFieldAccess(uint32_t fieldId, int nMode);
  bool IsFieldVisible(uint32_t fieldId) const;
  bool IsFieldHidden(uint32_t fieldId) const;
  bool IsFieldReadOnly(uint32_t fieldId) const;
  bool IsFieldReadWrite(uint32_t fieldId) const;
  bool IsFieldDisabled(uint32_t fieldId) const;
  void SetFocusToField(uint32_t fieldId);
  bool IsFieldFocused(uint32_t fieldId) const;
  void SetFieldColor(uint32_t fieldId, COLORREF colour);
  // A changed field of the current view marks the document modified and
  // the view edited, unless its display property 228 says otherwise.
  void MarkModifiedBy(CCSFieldInstance& field);
  // Popup editors (schemaviewpopups.cpp): whether one holds text that
  // differs from its field, and taking every such text into its field.
  bool DetectPopupEditorChanges();
  void SavePopupEditorChanges();
  // Takes one symbol's edited text into its field (all with null).
  void CommitSymbolText(CCSFieldInstance* pField);
  // false: every symbol's text into its field; true: every field's value
  // into its symbol.
  void RefreshFieldSymbols(bool bUpdate);

  // Values of single fields (schemaviewvalues.cpp). Store: the symbol's
  // text into the field (typed flag for SetValueFromText); the others
  // touch only the symbol or only the value, never tables or attachments.
  void StoreSymbolValue(CCSFieldInstance* pField, int nTyped);
  // Every symbol's text into its field as the focus leaves pField. A text
  // pField's kind cannot hold is refused there: its message shows, the
  // field keeps the value it had and its box shows that value; a number or
  // time read otherwise than typed (a real at its precision) shows as
  // stored. False when refused.
  bool StoreLeavingField(CCSFieldInstance* pField);
  void GetSymbolText(CCSFieldInstance* pField, CGNString& text);
  void SetSymbolText(CCSFieldInstance* pField, const char* pszText);
  void SetFieldValueText(CCSFieldInstance* pField, const char* pszText);

  // Symbol creation (schemaviewsymbols.cpp). The second flag of BuildForm
  // prepares the application-list field after the build.
  // "AccessibleMode" "2": x positions and widths doubled.
  void AdjustForScreenReader(int32_t& x, int32_t& y, int32_t& w, int32_t& h);
  // Property 3 as a pixel rectangle; false when it is not one or two points.
  bool GetPlacementRect(CCSFieldInstance& field, RECT& rect);
  // Stored form units (reference cell 9 by 13) to pixels.
  POINT ScaleFormPoint(int32_t x, int32_t y);
  // The pages' fonts and, with a background picture, the page holders'
  // backgrounds over the area.
  void RefreshPageSymbols(const RECT& area);
  double GetScaleFactor() const { return m_dScaleFactor; }
  // The creators; each answers the new symbol or null for none.
  SymbolBase* CreateDataFieldSymbol(SymbolList* pContainer, const RECT& bounds, const RECT (&rects)[4],
                                    CCSFieldInstance& field);
  SymbolBase* CreateTrimSymbol(SymbolList* pContainer, CCSFieldInstance& field);
  SymbolBase* CreateButtonSymbol(SymbolList* pContainer, CCSFieldInstance& field, const RECT& bounds);
  SymbolBase* CreateTableSymbol(SymbolList* pContainer, CCSFieldInstance& field);
  SymbolBase* CreateAttachSymbol(SymbolList* pContainer, CCSFieldInstance& field);
  SymbolBase* CreateAttachPoolSymbol(SymbolList* pContainer, CCSFieldInstance& field);
  SymbolBase* CreateViewSymbol(SymbolList* pContainer, CCSFieldInstance& field);
  SymbolBase* CreateDisplaySymbol(SymbolList* pContainer, CCSFieldInstance& field);
  // The window's shared attachment list of older servers; null before an
  // attachment symbol made it.
  CAttListCtrl* GetAttachList() const { return m_pAttachList; }

  // Attachment commands (schemaviewattach.cpp). The context menu of the
  // pool (by its window) or of the older list, its items enabled by the
  // window mode; false when the window shows none (search, mode 7).
  bool BuildAttachmentMenu(HWND hSender, CMenu& menu);
  // The four view items: checked by the view mode, grayed while no
  // attachment is listed.
  void UpdateAttachmentViewItems(HMENU hMenu);
  // The row's file on the local disk. Without copy, path becomes the
  // row's working copy in the temporary folder (made once); with copy, the
  // file is written to path. False when it cannot be had.
  bool GetAttachmentFile(AttachItems& row, CGNString& path, bool bCopy);
  // The pool the last menu was shown for; null when it is gone.
  AttachPoolSymbol* GetAttachPool() const;
  // The field's slot shows the field's current attachment value (name,
  // sizes, path); for every slot the rows are rewritten once, after the
  // last one.
  void ShowAttachmentValue(CAttachSlotList& list, CCSFieldInstance& field, bool bRefreshAll);
  void ShowAttachmentValues(CAttachSlotList& list);
  UINT GetAttachViewMode() const { return m_nAttachViewMode; }

  // Services for the symbols (schemaviewmessages.cpp). The user's
  // "AccessibleMode" ("2": screen-reader mode; empty without preferences).
  void GetAccessibleMode(CGNString& text);
  bool IsScreenReaderMode();
  // Property 231: 1 never, 2 always, else by the field's type and length.
  static bool WantsEditorButton(int32_t n231, CZQDataField* pField);
  void PrepareApplicationList();
  bool LoadMarkedTables();

  // Appearance (schemaviewlabels.cpp): the window adapter's label
  // operations, the entry limits, the selection refill and the scaling
  // pass at the end of a build.
  void SetFieldLabel(CCSFieldInstance* pField, const char* pszText);
  void SetFieldLabelFont(CCSFieldInstance* pField, const char* pszFont);
  void GetFieldLabel(CCSFieldInstance* pField, CGNString& text);
  void GetFieldLabelFont(CCSFieldInstance* pField, CGNString& text);
  void GetFieldLabelColor(CCSFieldInstance* pField, CGNString& text);
  void SetEditLimits(CCSFieldInstance* pField, SymbolBase* pSymbol, bool bSetSize);
  // Every text field's limits again, for the window's kind now: a window
  // that turns from search to modify takes each field's own length.
  void RefreshEditFieldDisplays();
  void RefillSelection(CCSFieldInstance* pField);
  void ScaleFieldsToText();
  bool StoreSymbolGeometry(CCSFieldInstance* pField);

  // Defaults, clearing and query fields (schemaviewdefaults.cpp).
  void OnClearAll();
  void ClearFields(bool bMarkModified, bool bSymbolsOnly, bool bSkipTables);
  void CollectQueryFields(CFieldIdTextList& pairs, bool bHiddenPass);
  void CollectSharedGlobalFields(CCSFieldInstanceList& list, CCSFieldInstance* pField);
  void TakeGlobalFieldValue(CCSFieldInstance& source);
  void TakeGlobalFieldValues(CCSFieldInstanceList& list, bool bForce);
  bool IsWaitingForGlobals() const { return m_bGlobalsPending; }

  // Field help (schemaviewhelp.cpp): the text for a field symbol, or for
  // the form with null; empty when nothing is to be shown.
  void BuildFieldHelpText(SymbolBase* pSymbol, CGNString& text);
  // Whether field help names the field: in development mode ("Debug"
  // "AppDevelopmentMode") or for a sub-administrator of the form.
  bool ShowsFieldIdentity();
  // The field's own help text, else its description for the window's kind
  // (kinds 0-4 and 13); true when it is the description.
  bool GetFieldHelpBody(CCSFieldInstance& field, CGNString& body);

  // Colours, background picture and window icon (schemaviewcolor.cpp).
  // The background: in accessible mode the main list's own; else the
  // view's property 166 when it is a non-zero number; else the first
  // colour of the user's stored value for the window name, or of the
  // name's default; else the button face.
  COLORREF GetBackgroundColor();
  // Picture, icon and background colour of the current view; the window
  // is redrawn.
  void ApplyFormAppearance();
  void LoadBackgroundPicture();
  // The view's icon picture (property 200) at the small-icon size, else
  // the program's form window icon (shared, never destroyed); the frame
  // gets it as its big icon.
  void LoadWindowIcon();
  // Draws the picture into the area of the device context, placed inside
  // the form's frame as properties 168 (vertical) and 169 (horizontal) ask.
  void PaintBackgroundPicture(HDC hdc, const RECT& area);
  const CImage* GetBackgroundPicture() const { return m_pBackgroundPicture.get(); }
  HICON GetWindowIcon() const { return m_hWindowIcon; }

  // Test tool messages (schemaviewtest.cpp). The caption: the view's
  // title properties (206, 208; 207, 209 in a search window) or the form
  // name, then " (server)"; also into pCaption when given. 1 without a
  // document, else the result of writing the tool's section when the test
  // switch is on.
  LRESULT GetFormCaption(CGNString* pCaption);

  // The program's symbol session, which the symbols draw with; not owned.
  void SetSymbolSession(SymbolSession* pSession) { m_pSymbolSession = pSession; }
  // The tooltip control over the client area.
  HWND GetToolTipWindow() const { return m_hToolTip; }

protected:
  // Out of line: the adapters are complete only there.
  CMDISchemaView();
  // The first steps of every build of the form: the field symbols, the
  // form's picture and colours, the document's menu flags. False when the
  // form is built and the build is not forced.
  bool BuildFieldSymbols(bool bForce);

  void OnDraw(CDC* pDC) override;
  void OnPrepareDC(CDC* pDC) override;
  BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  int OnCreate(LPCREATESTRUCTA cs) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnUpdate(CView* pSender, LPARAM hint, CObject* pHint) override;
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
  BOOL OnPreparePrinting(CPrintInfo* pInfo) override;

  BOOL OnWndMsg(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) override;
  LRESULT OnEraseBkgnd(WPARAM wp, LPARAM lp);
  LRESULT OnMouse(UINT msg, WPARAM wp, LPARAM lp);
  LRESULT OnLButtonUpMessage(WPARAM wp, LPARAM lp) { return OnMouse(WM_LBUTTONUP, wp, lp); }
  LRESULT OnLButtonDownMessage(WPARAM wp, LPARAM lp) { return OnMouse(WM_LBUTTONDOWN, wp, lp); }
  LRESULT OnLButtonDblClkMessage(WPARAM wp, LPARAM lp) { return OnMouse(WM_LBUTTONDBLCLK, wp, lp); }
  LRESULT OnMouseMoveMessage(WPARAM wp, LPARAM lp) { return OnMouse(WM_MOUSEMOVE, wp, lp); }
  LRESULT OnChar(WPARAM wp, LPARAM lp);
  LRESULT OnKeyDownMessage(WPARAM wp, LPARAM lp);
  LRESULT OnHScrollMessage(WPARAM wp, LPARAM lp) { return OnScrollBar(SB_HORZ, wp, lp); }
  LRESULT OnVScrollMessage(WPARAM wp, LPARAM lp) { return OnScrollBar(SB_VERT, wp, lp); }
  LRESULT OnScrollBar(int bar, WPARAM wp, LPARAM lp);
  LRESULT OnMouseWheelMessage(WPARAM wp, LPARAM lp);
  LRESULT OnCtlColorEdit(WPARAM wp, LPARAM lp);
  void OnToolTipText(NMHDR* pHeader, LRESULT* pResult);
  LRESULT OnHelpHitTest(WPARAM wp, LPARAM lp);
  LRESULT OnFieldHelp(WPARAM wp, LPARAM lp);
  LRESULT OnFocusField(WPARAM wp, LPARAM lp);
  // A field or a page holder asks before Tab moves the focus forward
  // (non-zero lets it move).
  LRESULT OnTabForward(WPARAM wp, LPARAM lp);
  // A page holder asks before its tab changes (non-zero keeps the tab) and
  // whether its tab control gives the focus back; both answer the guide.
  LRESULT OnMayChangePage(WPARAM wp, LPARAM lp);
  LRESULT OnPageTabFocus(WPARAM wp, LPARAM lp);
  // The symbols' requests (schemaviewevents.cpp): a text changed, a field
  // without a menu, a view field page's guide; after Return in a field,
  // the search that "QueryOnReturn" asks for.
  LRESULT OnFieldTextChanged(WPARAM wp, LPARAM lp);
  void SearchOnReturn(const CCSFieldInstance& field);
  LRESULT OnFieldNoMenu(WPARAM wp, LPARAM lp);
  LRESULT OnStartEntryPoint(WPARAM wp, LPARAM lp) { return StartGuideRequest(true, wp, lp); }
  LRESULT OnStartGuide(WPARAM wp, LPARAM lp) { return StartGuideRequest(false, wp, lp); }
  // wp the server name, lp the guide name.
  LRESULT StartGuideRequest(bool bEntryPoint, WPARAM wp, LPARAM lp);
  // A page's open-form and search requests (schemaviewpages.cpp); wp the
  // request's record, which the page frees.
  LRESULT OnOpenFormFromPage(WPARAM wp, LPARAM lp);
  LRESULT OnDrillDown(WPARAM wp, LPARAM lp);
  void OnSetToDefaults() { SetToDefaults(true); }
  void OnClearAllCommand() { ClearAll(); }
  // Status History (schemaviewhistory.cpp): offered in display and modify
  // mode for a form with the status history field.
  void OnStatusHistoryCommand() { ShowStatusHistory(); }
  void OnUpdateStatusHistory(CCmdUI* pUI);
  void OnUpdateShowGrid(CCmdUI* pCmdUI);
  void OnFilePrintPreviewCommand();

  // Shows the text in the help pop-up until a click, a key or the loss of
  // the focus; a click then reaches the window under it.
  void ShowHelpPopup(const CGNString& text);

  // The symbols' messages (schemaviewmessages.cpp).
  LRESULT OnControlMessage(WPARAM wp, LPARAM lp);
  LRESULT OnChoiceChanged(WPARAM wp, LPARAM lp);
  LRESULT OnReturnMessage(WPARAM wp, LPARAM lp);
  LRESULT OnMenuChoiceMessage(WPARAM wp, LPARAM lp);
  LRESULT OnHoverMessage(WPARAM wp, LPARAM lp);
  LRESULT OnFocusMovedMessage(WPARAM wp, LPARAM lp);
  LRESULT OnPageSelected(WPARAM wp, LPARAM lp);
  LRESULT OnButtonKey(WPARAM wp, LPARAM lp);
  // The attachment lists' messages and the menu's commands
  // (schemaviewattach.cpp); a row in lParam belongs to the view.
  LRESULT OnAttachmentMenu(WPARAM wp, LPARAM lp);
  LRESULT OnAttachmentOpen(WPARAM wp, LPARAM lp);
  LRESULT OnAttachmentSave(WPARAM wp, LPARAM lp);
  // A slot's file changed (wParam the pool, 0 from the older list; lParam
  // the field id): the field takes what the slot shows and is modified.
  LRESULT OnAttachmentChanged(WPARAM wp, LPARAM lp);
  void OnAttachmentCommand(UINT nId);
  // The server's attachment of the shown request into the file.
  bool FetchAttachment(const AttachItems& row, const CGNString& target);

  SymbolSession* m_pSymbolSession = nullptr;
  std::unique_ptr<CQDKSchemaAdapter> m_pSchemaAdapter;
  std::unique_ptr<CQDKPromptPaneAdapter> m_pPromptAdapter;
  std::unique_ptr<SymbolMainList> m_pSymbolList;
  bool m_bBuilt = false;
  bool m_bEdited = false;
  // While ClearFields empties the symbols: the focused field's editor
  // reports the emptied text as typed, which no user typed.
  bool m_bClearingSymbols = false;
  bool m_bGlobalsPending = true;
  HWND m_hToolTip = nullptr;
  SymbolBase* m_pToolTipSymbol = nullptr;
  // Whether the last mouse move switched the tooltip on.
  bool m_bToolTipOn = false;
  COLORREF m_crBackground = 0;
  HBRUSH m_hBackgroundBrush = nullptr;
  COLORREF m_crWorkflowBrush = CLR_INVALID, m_crBackBrush = CLR_INVALID;
  std::unique_ptr<CImage> m_pBackgroundPicture;
  uint32_t m_nPictureVert = 0, m_nPictureHorz = 0;
  HICON m_hWindowIcon = nullptr;
  bool m_bIconShared = false;
  double m_dScaleFactor = 1.0;
  int m_nLaidOut = 0;
  CAttListCtrl* m_pAttachList = nullptr;
  HWND m_hAttachPool = nullptr;
  UINT m_nAttachViewMode = 0;
  CShowStatHistDlg* m_pStatHistDlg = nullptr;  // deletes itself with its window

  DECLARE_MESSAGE_MAP()

private:
  // One field of the build: its container and symbol, with the settings
  // every symbol gets; false ends the build.
  bool CreateFieldSymbol(CCSFieldInstance* pField, bool bRebuild, SymbolList*& pPending);
  SymbolBase* CreateSymbolByKind(CCSFieldInstance& field, SymbolList* pContainer, const RECT& bounds,
                                 const RECT (&rects)[4], int32_t x, int32_t y, int32_t w, int32_t h);
  void SetFieldAccessChecked(CCSFieldInstance& field, int nMode);
  void ReleaseWindowIcon();
  LRESULT OnFormTestMessage(UINT msg, WPARAM wp, LPARAM lp);
  LRESULT SetFieldFromTestText(CCSFieldInstance& field);
  LRESULT WriteFieldProperty(CCSFieldInstance& field, long nProp);
  void DispatchMouse(UINT msg, UINT flags, POINT device);
};
