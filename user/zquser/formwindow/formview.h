// CMDIFormView: the view of a form window on the view base. Here it keeps
// the window mode and reports the mode's names and kind; the document runs
// its two open steps when a form opens.
//
// Not yet here: what the open steps do (they change nothing yet), the
// banners, captions, commands and menus of the five modes, and the
// document's update hints.
#pragma once

#include "schemaview.h"

class CMDIFormView : public CMDISchemaView {
  DECLARE_DYNCREATE(CMDIFormView)

public:
  void GetOperationName(CGNString& text) override { text = GetFormModeInfo(m_nMode).operation; }
  int GetWindowMode() override { return m_nMode; }
  void SetWindowMode(int nMode) override { m_nMode = nMode; }
  int GetWindowKind() override { return GetFormModeInfo(m_nMode).kind; }
  void GetColorWindowType(CGNString& text) override { text = GetFormModeInfo(m_nMode).colourType; }
  bool HasStatusHistory() override { return true; }

  // The open steps of search and submit mode (two flags each: whether the
  // opener asked for the step, and its second flag).
  virtual void RunSearchOpenStep(bool, bool) {}
  virtual void RunSubmitOpenStep(bool, bool) {}

protected:
  int m_nMode = 0;
};
