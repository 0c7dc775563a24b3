// CMDIFormView: the view of a form window on the view base. Here it keeps
// the window mode and reports the mode's names and kind; the document runs
// its two open steps when a form opens.
//
// In search mode, where the form's views allow banners, the view carries
// the search banner in its non-client area (formviewbanner.cpp).
//
// Not yet here: what the open steps do (they change nothing yet), the
// details banner, the search banner's Search and arrow commands, captions,
// commands and menus of the five modes, and the document's update hints.
#pragma once

#include <memory>

#include "schemaview.h"

class CSearchBanner;

class CMDIFormView : public CMDISchemaView {
  DECLARE_DYNCREATE(CMDIFormView)

public:
  void GetOperationName(CGNString& text) override { text = GetFormModeInfo(m_nMode).operation; }
  int GetWindowMode() override { return m_nMode; }
  void SetWindowMode(int nMode) override
  {
    m_nMode = nMode;
    UpdateSearchBanner();
  }
  int GetWindowKind() override { return GetFormModeInfo(m_nMode).kind; }
  void GetColorWindowType(CGNString& text) override { text = GetFormModeInfo(m_nMode).colourType; }
  bool HasStatusHistory() override { return true; }

  // The open steps of search and submit mode (two flags each: whether the
  // opener asked for the step, and its second flag).
  virtual void RunSearchOpenStep(bool, bool) {}
  virtual void RunSubmitOpenStep(bool, bool) {}

  CMDIFormView();
  ~CMDIFormView() override;
  void BuildForm(bool bForce, bool bFollowUp) override;
  // A search banner while the window searches (mode 2) and the form's
  // views allow banners (VUI property 203), none otherwise; its Advanced
  // button enabled as item 418 of property 213 says. Nothing before the
  // view has its window.
  void UpdateSearchBanner();
  CSearchBanner* GetSearchBanner() const { return m_pSearchBanner.get(); }

protected:
  // The banner's commands in search mode: Advanced (601) shows or hides
  // the frame's advanced search bar.
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  // The banner's room, drawing and mouse in the non-client area.
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;

  int m_nMode = 0;
  std::unique_ptr<CSearchBanner> m_pSearchBanner;
};
