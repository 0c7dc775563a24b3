// ViewSymbol: a view field of a form: a form symbol that is a browser view
// over its bounds. Its value is a URL, an attachment file
// ("zqattachmentfile:///" and the path) or HTML text, which it writes to a
// temporary page of its own that loads the client's script file first.
// Each completed document advances its URLs and restyles the body of the
// page (background of its own HTML, border, scroll bars). In design mode
// it has no window and draws a placeholder.
//
// Script addresses ("javascript:", "vbscript:") are never navigated: such
// a value shows an empty page.
#pragma once

#include <memory>

#include "afxhtml.h"
#include "symbase.h"

class CCustomOccManager;
struct IHTMLElement;

class ViewSymbol : public CHtmlView, public SymbolBase {
  DECLARE_DYNAMIC(ViewSymbol)
 public:
  // Content kinds of the value.
  enum { kEmpty = 0, kHtml = 1, kAttachment = 2, kURL = 3 };
  enum { kFirstControlId = 32052 };

  ViewSymbol(SymbolList* parent, const char* name, const RECT& bounds, int border, int scroll);
  ~ViewSymbol() override;

  // The value: 1 when handled, 0 for a null text.
  int WriteViewPage(const char* text);

  const CGNString& GetValueText() const { return m_valueText; }
  const CGNString& GetFirstURL() const { return m_firstURL; }
  const CGNString& GetCurrentURL() const { return m_currentURL; }
  int GetNavigationCount() const { return m_navCount; }
  int GetContentKind() const { return m_contentKind; }
  int GetFieldId() const { return m_fieldId; }
  void SetFieldId(int id) { m_fieldId = id; }
  // Whether a page at `url` may call the client through window.external:
  // pages the field wrote, attachments, and pages of the host of its value.
  virtual BOOL AllowsExternal(const char* url) const;

  // The view side.
  void OnDocumentComplete(const char* url) override;

  // The symbol side.
  HWND GetWindow() override { return m_hWnd; }
  int GetKind() override { return 13; }
  BOOL SetValueText(const char* text) override { return WriteViewPage(text); }
  int GetValueText(CGNString& text) override;
  void ClearValue() override { WriteViewPage(""); }
  void OnBoundsChanged(const RECT& bounds) override;
  void OnAttached(SymbolList* list) override;
  BOOL OnShowChanged(BOOL shown) override;
  void Draw(CDC* dc) override;
  // Dragged in design mode: the outline of the bounds alone.
  void DrawDragFrame(CDC* dc, SymbolList* list) override { DrawBoundsDragRect(dc, list); }
  int GetMinWidth() override { return 50; }
  int GetMinHeight() override { return 50; }
  // A new field is at least 150 pixels wide and, without a height, 150
  // high; it has no layout rectangles.
  RECT AutoSize(BOOL keepDataWidth) override;
  // The make-same-size of the customize view: the width only.
  BOOL MatchSize(int part, int size, BOOL apply) override { return MatchBoundsWidth(part, size, apply); }
  int GetPartSize(int part) override { return part == 1 ? Width() : 0; }
  // The label is the whole field (relative to its bounds).
  void Layout() override { m_labelRect = RECT{0, 0, Width(), Height()}; }
  BOOL CanActivate(HWND window) override;
  // Tab and Shift+Tab in the page or its text fallback move on to the next
  // field of the form, as they do from every other field.
  BOOL PreTranslateMessage(MSG* msg) override;
  // The text the form reads: the current URL once the user navigated on
  // (count above 1), else the value text; at most size - 1 bytes, whole
  // characters, terminated. Null buffer or size below 1: the length only.
  virtual int GetText(char* buffer, int size);

 protected:
  void PostNcDestroy() override {}  // the symbol list owns the symbol
  void OnPaint() override;
  // The label, centred in the placeholder.
  virtual void DrawLabel(CDC* dc);
  // The form's background colour (the parent list's, else the parent
  // window's).
  COLORREF FormBackground();
  // Restyles the page body after a document completed.
  void StyleBody();
  // The page's body (a reference), null without a document or body.
  IHTMLElement* GetPageBody() const;
  // Renders the body over the bounds in `dc` for output; FALSE, nothing
  // drawn, without a body that renders (the window's picture serves then).
  BOOL RenderBody(CDC* dc);

  CGNString m_valueText;
  CGNString m_firstURL;
  CGNString m_currentURL;
  int m_navCount = 0;
  int m_contentKind = kEmpty;
  int m_fieldId = 0;
  int m_borderOption;
  int m_scrollOption;

 private:
  std::unique_ptr<CCustomOccManager> m_pOccManager;
};

// The content kind of a value text (without its design-mode handling).
int ViewContentKind(const char* text);
// Writes `page` to a new page "ZQ_<n>.html" in the temporary folder,
// created exclusively; the path, or empty when none could be written.
CGNString WriteTempViewPage(const CGNString& page);
