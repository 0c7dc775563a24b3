// The steps that change requests or the user a macro works as: Submit,
// Modify-bulk and Delete on the server without a window, and Set-user. The
// recorder makes Set-user steps too, with data.
#pragma once

#include "csmacact.h"
#include "genstr.h"
#include "zfcentry.h"
#include "zfcopenwnd.h"
#include "zfcstrct.h"

// "Submit: <form>\x01<server>|<values>": a new request; note 1100 names it.
class CCSMacroSubmitAction : public CCSMacroAction {
public:
  CCSMacroSubmitAction() = default;
  // bFilter drops the client's reserved field ids from the values.
  CCSMacroSubmitAction(const char* pszServer, const char* pszForm, const CFieldIdTextList& values, bool bFilter);
  // The request a play created is not copied.
  CCSMacroSubmitAction(const CCSMacroSubmitAction& src);
  bool Read(const char* pszLine);
  CCSMacroAction* Clone() const override { return new CCSMacroSubmitAction(*this); }
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override { text = "Submit: "; }
  int GetStepCode() override { return 101; }
  int GetWorkflowKind() override { return 8; }
  // A Push Fields action that creates a request of the step's form, or
  // of the context's when the step names none.
  bool ToWorkflowAction(CZQActionStruct& action, void* pContext) override;
  CFieldIdTextList* GetFieldValues() override { return &m_values; }
  const char* Write() override;
  const CZQEntryId& GetEntryId() const { return m_entryId; }

private:
  CFieldIdTextList m_values;
  CZQServerNameType m_server;
  CZQNameType m_form;
  CZQEntryId m_entryId;
};

// "Modify-bulk: <values>": the values on every match of the last search.
class CCSMacroModifyAllAction : public CCSMacroAction {
public:
  CCSMacroModifyAllAction() = default;
  CCSMacroModifyAllAction(const CFieldIdTextList& values, bool bFilter);
  bool Read(const char* pszLine);
  CCSMacroAction* Clone() const override { return new CCSMacroModifyAllAction(*this); }
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override { text = "Modify-bulk: "; }
  int GetWorkflowKind() override { return 8; }
  // A Push Fields action that sets the values on every request the
  // context's search finds.
  bool ToWorkflowAction(CZQActionStruct& action, void* pContext) override;
  CFieldIdTextList* GetFieldValues() override { return &m_values; }
  const char* Write() override;

private:
  CFieldIdTextList m_values;
};

// "Delete: ": every match of the last search.
class CCSMacroDeleteAction : public CCSMacroAction {
public:
  bool Read(const char*) { return true; }
  CCSMacroAction* Clone() const override { return new CCSMacroDeleteAction(*this); }
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override { text = "Delete: "; }
  int GetWorkflowKind() override { return 6; }
  // A Run Process command that deletes what the context's qualification
  // finds on its form.
  bool ToWorkflowAction(CZQActionStruct& action, void* pContext) override;
  const char* Write() override;
};

// "Set-user: <user>\x01<scrambled password>": a log-in as another user.
// The step holds the password as given; only its line holds it scrambled.
class CCSMacroSetUserAction : public CCSMacroAction {
public:
  CCSMacroSetUserAction() = default;
  CCSMacroSetUserAction(const char* pszUser, const char* pszPassword) : m_user(pszUser), m_password(pszPassword) {}
  ~CCSMacroSetUserAction() override;
  // "Set-user-force: " too. A password text of 30 characters is
  // unscrambled with the macro seed; one longer with the seed in the digits
  // after its first 30; a shorter one is the password itself.
  bool Read(const char* pszLine);
  CCSMacroAction* Clone() const override { return new CCSMacroSetUserAction(m_user, m_password); }
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override;
  int GetWorkflowKind() override { return 0; }
  bool ToWorkflowAction(CZQActionStruct&, void*) override { return true; }
  const char* Write() override;
  const CGNString& GetUser() const { return m_user; }
  const CGNString& GetPassword() const { return m_password; }

private:
  CGNString m_user, m_password;
};
