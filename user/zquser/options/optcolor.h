// CDlgOptionsColor: the Color page of the Options dialog: the background
// colour of each kind of form window, default or picked with the colour
// button, shown in a preview. On OK a kind without a stored value gets its
// colour and default further colours; a stored one is written again only
// when the user changed its colour, keeping its further colours.
#pragma once

#include <memory>
#include <vector>

#include "afxcolorbtn.h"
#include "afxstr.h"
#include "colorpreview.h"
#include "formcolors.h"
#include "qdkpropsheet.h"

// The value to write for a kind's colour given the colour the page showed
// when it opened and what is stored now ("" when nothing is written: the
// user left the colour as shown, so that another program's change to it
// stays, or the stored colour is already that one).
CString ColorValueToWrite(COLORREF color, COLORREF shown, const CString& stored, const char* defaultFurther);

class CDlgOptionsColor : public CWPropertyPage {
 public:
  CDlgOptionsColor();

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  // Set once OK saved the page (the results lists are the main window's).
  bool m_bSaved = false;
  void SaveColors();

  // One window kind shown in the list.
  struct Kind {
    CString key;
    UINT label;
    COLORREF color;
    bool isDefault;
    CString defaultFurther;
    // The colour shown when the page opened.
    COLORREF shown;
  };

 private:
  void OnWindowTypeChange();
  void OnDefaultColor();
  void OnCustomColor();
  void OnSetAllDefault();
  LRESULT OnColorPicked(WPARAM, LPARAM color);

  Kind* Selected() const;
  void ResetToDefault(Kind& kind) const;
  void UpdatePreview(const Kind& kind);
  void FreeRecords();
  // The open form views take their kinds' colours.
  void RepaintViews();

  std::vector<std::unique_ptr<Kind>> m_records;
  SECColorBtn m_colorButton;
  CColorPreviewCtrl m_preview;
  DECLARE_MESSAGE_MAP()
};
