// CRepGeneral: the General page of the report property sheet, the style's
// name and comment. A name left empty keeps the old one.
#pragma once

#include "afxstr.h"
#include "repprop.h"

class CRepGeneral : public CRepPage {
public:
  CRepGeneral();

  BOOL OnInitDialog() override;
  BOOL OnKillActive() override;

protected:
  void DoDataExchange(CDataExchange* dx) override;

private:
  CString m_name, m_comment;
};
