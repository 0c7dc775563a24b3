// CRepProp: the property sheet that edits one report style, on a private
// copy of the report document's definition: the Fields, General, Sort,
// Statistics and Page Setup pages, in that order. Each page writes its
// values back whenever it is left, so the copy is current for the other
// pages; OK and Apply hand the copy to the document (through the Fields
// page's apply), which also shows it in the window's preview and list row;
// Cancel drops it. A style never laid out first gets the
// user's defaults of preference section "Report".
//
// CRepPage is what the five pages share: the document and the sheet, and
// any command marking the sheet modified.
#pragma once

#include <memory>
#include <vector>

#include "csrepdef.h"
#include "qdkpropsheet.h"

class CMDIQueryReportDoc;
class CRepFields;
class CRepGeneral;
class CRepPageSetup;
class CRepProp;
class CRepSort;
class CRepStats;

class CCSFieldInstance;

// The codes of a currency field's functional currencies, in its order.
std::vector<CGNString> FunctionalCurrencyCodes(CCSFieldInstance& field);

class CRepPage : public CWPropertyPage {
public:
  explicit CRepPage(UINT templateId) : CWPropertyPage(templateId) {}
  void SetSheet(CMDIQueryReportDoc* pDoc, CRepProp* pSheet)
  {
    m_pDoc = pDoc;
    m_pSheet = pSheet;
  }

protected:
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  // The working definition of the sheet.
  CReportDefinition& Definition();
  // The document's form; null without one.
  CCSSchema* Form() const;

  CMDIQueryReportDoc* m_pDoc = nullptr;
  CRepProp* m_pSheet = nullptr;
};

class CRepProp : public CQDKPropertySheet {
public:
  CRepProp();
  ~CRepProp() override;

  // Set before LoadDefaults and DoModal.
  void SetDocument(CMDIQueryReportDoc* pDoc);
  // Copies the style; one never laid out (lines per page -1) gets the
  // preference defaults and is brought to the document's form.
  void LoadDefaults(const CReportDefinition& def);
  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;

  // OK and Apply: the document takes the working definition, marking
  // itself modified when it differs.
  void ApplyToDocument();
  // The column-width check of a Column report; false when the shown page
  // must stay.
  bool CheckColumnFit();

  CReportDefinition& GetDefinition() { return m_definition; }
  CMDIQueryReportDoc* GetDocument() const { return m_pDoc; }
  CRepFields& GetFieldsPage() { return *m_pFields; }

private:
  void ApplyPreferenceDefaults();

  CReportDefinition m_definition;
  CMDIQueryReportDoc* m_pDoc = nullptr;
  std::unique_ptr<CRepFields> m_pFields;
  std::unique_ptr<CRepGeneral> m_pGeneral;
  std::unique_ptr<CRepSort> m_pSort;
  std::unique_ptr<CRepStats> m_pStats;
  std::unique_ptr<CRepPageSetup> m_pPageSetup;
  CGNString m_caption;
};
