// The customize variants of the object list sheet: the sheet in customize
// mode (forms only, no New or Search button) whose opening of the chosen
// form opens the form's customize-view or customize-defaults window in
// place of a form window. They add no members.
#pragma once

#include "tsidlg.h"

class CTSICustViewDlg : public CTSIDlg {
 public:
  using CTSIDlg::CTSIDlg;
  // Opens the customize-view window; once it is open, a form's titles go
  // to the alias file as when the form itself is opened.
  void OpenItem(CObjectListItem& item) override;
};

class CTSICustDefDlg : public CTSIDlg {
 public:
  using CTSIDlg::CTSIDlg;
  void OpenItem(CObjectListItem& item) override;
};
