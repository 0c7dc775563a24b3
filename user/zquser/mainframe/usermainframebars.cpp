// The main frame's user bars (the form windows' toolbars) and the merged
// form menu with its commands.
#include "usermainframe.h"

#include "csalengine.h"
#include "csfldinst.h"
#include "csschema.h"
#include "cswinadapter.h"
#include "mainframeres.h"
#include "mainframetoolbar.h"
#include "zutils.h"

void CUserMainFrame::RegisterUserBar(CMDIChildWnd* pChild, CToolBar* pBar)
{
  if (!pChild || !pBar)
    return;
  m_userBars[pChild] = UserBar{pBar, pBar->m_hWnd && pBar->GetCount() > 0};
  ShowUserBarOf(pChild, false);
}

void CUserMainFrame::UnregisterUserBar(CMDIChildWnd* pChild)
{
  auto found = m_userBars.find(pChild);
  if (found == m_userBars.end())
    return;
  if (found->second.pBar->m_hWnd)
    ShowControlBar(found->second.pBar, FALSE);
  m_userBars.erase(found);
  if (m_pShownBarOwner == pChild)
    m_pShownBarOwner = nullptr;
}

bool CUserMainFrame::IsUserBarVisible(CMDIChildWnd* pChild) const
{
  auto found = m_userBars.find(pChild);
  return found != m_userBars.end() && found->second.bVisible;
}

void CUserMainFrame::ShowUserBarOf(CMDIChildWnd* pChild, bool bForce)
{
  if (!pChild || (pChild == m_pShownBarOwner && !bForce))
    return;
  auto found = m_userBars.find(pChild);
  if (found != m_userBars.end() && found->second.pBar->m_hWnd) {
    for (auto& [owner, record] : m_userBars) {
      if (!record.pBar->m_hWnd)
        continue;
      record.pBar->ShowWindow(SW_HIDE);
      record.bVisible = false;
    }
    CToolBar* pBar = found->second.pBar;
    if (pBar->GetCount() > 0)
      pBar->ShowWindow(SW_SHOWNA);
    found->second.bVisible = pBar->IsWindowVisible() != FALSE;
    auto* pOwnerFrame = dynamic_cast<CFrameWnd*>(pBar->GetParent());
    if (pOwnerFrame)
      pOwnerFrame->RecalcLayout();
    if (pOwnerFrame != this)
      RecalcLayout();
  }
  CMDIChildWnd* pActive = MDIGetActive();
  if (pActive && pActive != m_pShownBarOwner)
    m_pShownBarOwner = IsUserBarVisible(pActive) ? pActive : nullptr;
}

void CUserMainFrame::OnUserBar()
{
  CMDIChildWnd* pActive = MDIGetActive();
  auto found = m_userBars.find(pActive);
  if (found == m_userBars.end() || !found->second.pBar->m_hWnd)
    return;
  found->second.pBar->ShowWindow(found->second.bVisible ? SW_SHOWNA : SW_HIDE);
  RecalcLayout();
}

void CUserMainFrame::OnUpdateUserBar(CCmdUI* pUI) { pUI->SetCheck(IsUserBarVisible(MDIGetActive())); }

bool CUserMainFrame::HasCachedFormMenu(CSchemaAdapter& adapter, CFormMenuSource& source) const
{
  return m_formMenus.Contains(FormMenuKey(adapter.GetFormName(), source.GetViewWindow()), adapter.GetWindowMode());
}

void CUserMainFrame::CacheFormMenu(std::unique_ptr<CMenuTree> pTree, CSchemaAdapter& adapter,
                                   CFormMenuSource& source)
{
  m_formMenus.Store(FormMenuKey(adapter.GetFormName(), source.GetViewWindow()), adapter.GetWindowMode(),
                    std::move(pTree));
}

void CUserMainFrame::RebuildFormMenu(CSchemaAdapter* pAdapter, CFormMenuSource* pSource, bool bForce)
{
  if (!pAdapter || !pSource)
    return;
  m_pFormAdapter = pAdapter;
  m_pFormSource = pSource;
  if (m_pMergedMenu)
    m_pMergedMenu->DestroyMenu();
  else
    m_pMergedMenu = std::make_unique<CMenu>();
  m_pMergedMenu->LoadMenu(pSource->GetMenuResource());
  m_bFormHasOwnMenu = pSource->HasOwnMenu() ? 1 : 0;
  if (m_bFormHasOwnMenu) {
    CGNString key = FormMenuKey(pAdapter->GetFormName(), pSource->GetViewWindow());
    int mode = pAdapter->GetWindowMode();
    if (bForce || !m_formMenus.Contains(key, mode)) {
      auto pTree = std::make_unique<CMenuTree>();
      if (CCSSchema* pForm = pAdapter->GetSchema())
        pTree->Build(*pForm);
      m_formMenus.Store(key, mode, std::move(pTree));
    }
    m_formCommands.Empty();
    CMenu popup;
    popup.CreatePopupMenu();
    if (FillFormMenu(popup, m_formMenus.Find(key, mode)->GetRoot(), m_formCommands) > 0 && m_pMergedMenu->m_hMenu)
      ZMergeMenu(m_pMergedMenu.get(), &popup, true);
  }
  if (m_pMergedMenu->m_hMenu) {
    int count = m_pMergedMenu->GetMenuItemCount();
    HMENU window = count >= 2 ? m_pMergedMenu->GetSubMenu(count - 2) : nullptr;
    ::SendMessageA(m_hWndMDIClient, WM_MDISETMENU, WPARAM(m_pMergedMenu->m_hMenu), LPARAM(window));
  }
  ::DrawMenuBar(m_hWnd);
}

CCSFieldInstance* CUserMainFrame::FindFormMenuField(UINT id) const
{
  uint32_t fieldId = 0;
  CCSSchema* pForm = m_pFormAdapter ? m_pFormAdapter->GetSchema() : nullptr;
  if (!pForm || !m_formCommands.FindField(id, fieldId))
    return nullptr;
  return pForm->GetFieldInstances().FindField(fieldId);
}

void CUserMainFrame::OnFormMenuCommand(UINT id)
{
  uint32_t fieldId = 0;
  if (!m_pFormAdapter || !m_formCommands.FindField(id, fieldId))
    return;
  CBusyCursor busy;
  m_pFormAdapter->RefreshFieldStates();
  // As a press of the field's button: a reserved control's own command
  // follows its links.
  CActiveLinkEngine* pEngine = m_pFormAdapter->GetActiveLinkEngine();
  CCSSchema* pForm = m_pFormAdapter->GetSchema();
  if (pEngine && pForm)
    pEngine->OnControl(fieldId, *m_pFormAdapter, pForm->GetFieldInstances(), false);
}

void CUserMainFrame::OnUpdateFormMenu(CCmdUI* pUI)
{
  if (!m_pFormSource || m_pFormSource->IsLoadBlocked()) {
    pUI->Enable(FALSE);
    return;
  }
  CCSFieldInstance* pField = FindFormMenuField(pUI->m_nID);
  pUI->Enable(pField && pField->GetAccess() == CCSFieldInstance::kReadWrite);
}
