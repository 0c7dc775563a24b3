// CMDICustDefaultsView: the customize defaults window, where a user sets
// personal default values for the fields of a form. The form shows every
// field with its effective default (the user's own from the form's
// defaults file, else the definition's); Save writes the fields' values
// into that file and, with central user files, has it stored on the
// preference server (now, or at the program's end when the kind stores
// then).
#pragma once

#include <memory>

#include "csdefaults.h"
#include "bannerhost.h"
#include "schemaview.h"

class CMDICustDefaultsView : public CMDISchemaView {
  DECLARE_DYNCREATE(CMDICustDefaultsView)

public:
  enum { kWindowMode = 7 };
  CMDICustDefaultsView();
  ~CMDICustDefaultsView() override;

  // CMDISchemaView.
  void GetOperationName(CGNString& text) override { text.Empty(); }
  int GetWindowMode() override { return m_nMode; }
  void SetWindowMode(int nMode) override { m_nMode = nMode; }
  bool RunsWorkflow() override { return false; }
  int GetWindowKind() override { return 9; }
  bool CommitChanges() override { return Save(); }
  bool HasFormMenu() override { return false; }
  // The user's defaults read into the fields, the symbols built and
  // filled, global fields read-only, tables and attachments disabled and
  // every other non-selection field showing its default's text.
  bool CreateFieldSymbols(bool bRebuild, bool bFieldStates) override;
  void GetColorWindowType(CGNString& text) override { text = "Customize Default Window"; }
  void GetDocumentTitle(CGNString& text) override;

  // The fields' values into their symbols, global fields read-only,
  // tables and attachments disabled, every other non-selection field
  // showing its default's text (keywords by name), the first field
  // focused.
  void ShowDefaults();
  // Writes the defaults file; false when it cannot be written (reported).
  bool Save();
  CFormDefaultsFile& GetFormDefaults() { return *m_pDefaults; }
  CPaneButtonBanner* GetBanner() const { return m_pBanner.get(); }

protected:
  void OnInitialUpdate() override;
  void OnActivateView(BOOL bActivate) override;
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
  int OnCreate(LPCREATESTRUCTA cs) override;
  void OnSave() { Save(); }
  void OnUpdateSave(CCmdUI* pCmdUI);
  void OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
  void OnNothing() {}

private:
  // The file handed to the preference server, as the user's central
  // files are.
  void StoreCentralCopy();

  int m_nMode = kWindowMode;
  std::unique_ptr<CPaneButtonBanner> m_pBanner;
  std::unique_ptr<CFormDefaultsFile> m_pDefaults;

  DECLARE_MESSAGE_MAP()
};
