// The macro player of the workflow's Macro action (see csmacworkflow.h).
#include "csmacworkflow.h"

#include "csmacparam.h"
#include "csmacplay.h"
#include "csmacres.h"

namespace {

class WorkflowMacroPlayer : public CWorkflowMacroPlayer {
public:
  WorkflowMacroPlayer(CAppAdapter* pSession, bool bTrace) : m_player(pSession, bTrace, true) {}

  void CollectParameterNames(const CGNString& text, CGNStringList& names) override
  {
    CollectMacroParameters(text, names);
  }
  bool SubstituteParameters(CGNString& text, const CGNStringList& names, const CGNStringList& values, bool bTrace,
                            CZQStatusList& status) override
  {
    const int nBad = FindControlCharacterValue(values);
    if (nBad >= 0) {
      status.AddFormattedMessage(IDS_MACRO_BAD_PARAMETER, *names.GetItem(nBad), 2);
      return false;
    }
    SubstituteMacroParameters(text, names, values);
    if (bTrace)
      TraceMacroParameters(names, values);
    return true;
  }
  bool ParseMacroText(const CGNString& text) override { return m_player.ParseMacroText(text, nullptr); }
  bool PlayMacro(CZQStatusList& status, CSchemaAdapter& window) override
  {
    return m_player.PlayMacro(status, &window, nullptr, true);
  }
  bool RaisesErrors() const override { return m_player.GetRaiseErrors(); }
  bool ClosedWindow() const override { return m_player.IsClosed(); }
  void GetWindowsToClose(std::vector<CSchemaAdapter*>& windows, bool& bAll) override
  {
    CGNList& closes = m_player.GetWindowsToClose();
    windows.clear();
    for (int i = 0; i < closes.GetCount(); ++i)
      windows.push_back(reinterpret_cast<CSchemaAdapter*>(closes.GetItem(i)));
    bAll = m_player.IsCloseAll();
  }
  CCSMacroPlayer& Player() { return m_player; }

private:
  CCSMacroPlayer m_player;
};

}  // namespace

std::unique_ptr<CWorkflowMacroPlayer> MakeWorkflowMacroPlayer(CAppAdapter* pSession, bool bTrace,
                                                              const CGNString& server, const CGNString& origin)
{
  auto pPlayer = std::make_unique<WorkflowMacroPlayer>(pSession, bTrace);
  pPlayer->Player().SetWorkflowContext(origin, server);
  return pPlayer;
}
