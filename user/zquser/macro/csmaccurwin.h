// The steps that act on the window the user works in when they play (not
// the macro's current window): apply it, close it or every window, set its
// change flag, step through its results, fire one of its workflow events.
// They come only from macro text, through CreateCurrentWindowAction; with
// no window to act on each traces so and the macro goes on.
#pragma once

#include <cstdint>

#include "csmacact.h"

class CSchemaAdapter;

class CCSMacroCurrentWindowAction : public CCSMacroAction {
public:
  // The session's window, or true (traced) when there is none.
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  int GetWorkflowKind() override { return 6; }
  bool ToWorkflowAction(CZQActionStruct& action, void* pContext) override;
  virtual bool CurrentWindowTest(int) { return false; }

protected:
  // "Current-window-action:" with the code and, for some kinds, more.
  const char* WriteCode(int nCode, const char* pszMore = "");
  // What the kind does to the window.
  virtual bool PlayOn(CCSMacroPlayer& player, CSchemaAdapter& window) = 0;
  // The Run Process command of the kind; empty for none.
  virtual CGNString GetCommand() { return CGNString(); }
};

// A new step for a "Current-window-action:" line; null for an unknown code.
CCSMacroAction* CreateCurrentWindowAction(const char* pszLine);

class CCSMacroWindowApplyAction : public CCSMacroCurrentWindowAction {
public:
  CCSMacroAction* Clone() const override { return new CCSMacroWindowApplyAction(*this); }
  void Describe(CGNString& text) override;
  const char* Write() override { return WriteCode(1); }

protected:
  bool PlayOn(CCSMacroPlayer& player, CSchemaAdapter& window) override;
  CGNString GetCommand() override { return CGNString("PERFORM-ACTION-APPLY"); }
};

// Closes the window after the macro's last step, or every window at once
// (which ends the macro).
class CCSMacroWindowCloseAction : public CCSMacroCurrentWindowAction {
public:
  explicit CCSMacroWindowCloseAction(bool bAll) : m_bAll(bAll) {}
  CCSMacroAction* Clone() const override { return new CCSMacroWindowCloseAction(*this); }
  // The macro counts as closed even without a window.
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override;
  int GetWorkflowKind() override { return 7; }
  bool ToWorkflowAction(CZQActionStruct& action, void* pContext) override;
  const char* Write() override { return WriteCode(2, m_bAll ? "\x01-1" : ""); }

protected:
  bool PlayOn(CCSMacroPlayer& player, CSchemaAdapter& window) override;

private:
  bool m_bAll;
};

class CCSMacroWindowChangeFlagAction : public CCSMacroCurrentWindowAction {
public:
  explicit CCSMacroWindowChangeFlagAction(unsigned char value) : m_value(value) {}
  CCSMacroAction* Clone() const override { return new CCSMacroWindowChangeFlagAction(*this); }
  void Describe(CGNString& text) override;
  const char* Write() override;

protected:
  bool PlayOn(CCSMacroPlayer& player, CSchemaAdapter& window) override;
  CGNString GetCommand() override;

private:
  unsigned char m_value;
};

class CCSMacroWindowPreviousAction : public CCSMacroCurrentWindowAction {
public:
  CCSMacroAction* Clone() const override { return new CCSMacroWindowPreviousAction(*this); }
  void Describe(CGNString& text) override;
  const char* Write() override { return WriteCode(4); }

protected:
  bool PlayOn(CCSMacroPlayer& player, CSchemaAdapter& window) override;
  CGNString GetCommand() override { return CGNString("PERFORM-ACTION-PREV"); }
};

class CCSMacroWindowNextAction : public CCSMacroCurrentWindowAction {
public:
  CCSMacroAction* Clone() const override { return new CCSMacroWindowNextAction(*this); }
  void Describe(CGNString& text) override;
  const char* Write() override { return WriteCode(5); }

protected:
  bool PlayOn(CCSMacroPlayer& player, CSchemaAdapter& window) override;
  CGNString GetCommand() override { return CGNString("PERFORM-ACTION-NEXT"); }
};

// Fires one workflow event of the window's form (event codes as the
// active links' execute mask); the field events need a field id.
class CCSMacroWindowActiveLinkAction : public CCSMacroCurrentWindowAction {
public:
  CCSMacroWindowActiveLinkAction(uint32_t event, uint32_t fieldId) : m_event(event), m_fieldId(fieldId) {}
  CCSMacroAction* Clone() const override { return new CCSMacroWindowActiveLinkAction(*this); }
  void Describe(CGNString& text) override;
  bool ToWorkflowAction(CZQActionStruct& action, void* pContext) override;
  const char* Write() override;

protected:
  bool PlayOn(CCSMacroPlayer& player, CSchemaAdapter& window) override;

private:
  uint32_t m_event, m_fieldId;
};
