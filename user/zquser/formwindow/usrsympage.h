// CUsrSymPage: a page of a form's page holder. A page the user selects
// takes the focus through the form's focus rules (the field that had it
// runs its "On Lose Focus" links and may keep it), a page the user leaves
// runs its own "On Lose Focus" links, and the first showing in modify mode
// may load the tables of the page.
#pragma once

#include "sympage.h"

class CMDISchemaView;

class CUsrSymPage : public SymPage {
public:
  CUsrSymPage(CMDISchemaView* view, SymbolList* parent, const RECT* bounds, const char* label);
  ~CUsrSymPage() override;

  void OnPageShow(BOOL activate, BOOL byUser) override;
  void OnFirstShow() override;
  // The answer of the last first showing: the window mode outside modify
  // mode, 1 when done, 0 without a symbol list.
  int GetFirstShowResult() const { return m_firstShowResult; }

private:
  CMDISchemaView* m_pView;
  int m_firstShowResult = 0;
};
