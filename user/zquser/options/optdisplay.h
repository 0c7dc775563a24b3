// CDlgOptionsDisplayEx: the Display page of the Options dialog. It edits
// the font of each listed font class (face, style, size) with a sample, and
// on OK writes the classes whose font changed to "Fonts", reloads the
// symbol session's font table and rebuilds the open form views. The field
// type shown last is kept in the registry on OK and on Cancel.
#pragma once

#include <memory>
#include <vector>

#include "afxgdi.h"
#include "editbuddy.h"
#include "fontattr.h"
#include "qdkpropsheet.h"

// Registry key (under the current user) and value of the field type shown
// last.
extern const char kDisplayAttributesKey[];
extern const char kLastFieldTypeValue[];

// The style name of a weight and italic flag, and back (an unknown name
// gives 400, upright).
UINT StyleTextId(int weight, bool italic);
void StyleFromText(const CString& text, int& weight, bool& italic);

class CDlgOptionsDisplayEx : public CWPropertyPage {
 public:
  CDlgOptionsDisplayEx();

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  // Set once OK saved the page (the results lists are the main window's).
  bool m_bSaved = false;

  CString m_face;
  int m_nSize = 12, m_nWeight = 400;
  bool m_bItalic = false;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnPaint() override;

 private:
  void OnFieldTypeChange();
  void OnFaceChange();
  void OnStyleChange();
  void OnSizeChange();
  void OnSizeEdit();
  void OnSetDefault();
  void OnSetAllDefault();

  RECT ControlRect(int id) const;
  // The record of the selected field type; null for none.
  CFontAttributes* Selected() const;
  void SetDefault(int item);
  void RefillSizes();
  void TakeSizeFromEdit();
  void MakeSampleFont();
  void DrawSample();
  void SaveLastFieldType();
  void FreeRecords();
  // After the fonts changed: the font table and the open form views.
  void RefreshViews();

  CEditBuddy m_faceEdit, m_styleEdit, m_sizeEdit;
  std::vector<std::unique_ptr<CFontAttributes>> m_records;
  CFont m_sampleFont;
  RECT m_sampleRect{};
  DECLARE_MESSAGE_MAP()
};
