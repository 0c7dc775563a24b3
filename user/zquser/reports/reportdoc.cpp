// The report document's binding to its session and form, its style and its
// status-bar text. The runs are in reportdocruns.cpp, the file and printer
// workers in reportworkers.cpp.
#include "reportdoc.h"

#include "afxwin.h"
#include "crystalrep.h"
#include "csworkspace.h"
#include "errordlg.h"
#include "qdksession.h"
#include "replist.h"
#include "repprevw.h"
#include "startedfor.h"
#include "zquserres.h"

IMPLEMENT_DYNCREATE(CMDIQueryReportDoc, CDocument)

BEGIN_MESSAGE_MAP(CMDIQueryReportDoc, CDocument)
END_MESSAGE_MAP()

CMDIQueryReportDoc::CMDIQueryReportDoc() = default;

CMDIQueryReportDoc::~CMDIQueryReportDoc()
{
  delete m_pAdapter;
}

void CMDIQueryReportDoc::AttachSession(CQDKSession* pSession, int nWindowFlag)
{
  m_pSession = pSession;
  m_nWindowFlag = nWindowFlag;
  if (!pSession)
    return;
  pSession->AddDocument(this);
  delete m_pAdapter;
  m_pAdapter = new CQueryReportAdapter(pSession, uint32_t(pSession->NextAdapterNumber()));
  if (CRepList* pList = FindView<CRepList>())
    pList->FillList();
}

bool CMDIQueryReportDoc::InitReport(const CGNString& server, const CGNString& form, const CGNString& formLabel,
                                    CSchemaAdapter* pSource, const CFieldIdTextList& queryPairs,
                                    const CGNString& queryText, const CZQEntryListList* pEntries,
                                    bool bEntriesFinal)
{
  CString title;
  title.LoadString(IDS_REPORT_WINDOW_TITLE);
  title += " -- ";
  title += formLabel.IsEmpty() ? (const char*)form : (const char*)formLabel;
  CStartedFor* pStarted = GetStartedFor();
  if (!pStarted || !pStarted->HasCommandLineApplication()) {
    title += " (";
    title += (const char*)server;
    title += ")";
  }
  SetTitle(title);

  m_selected.Free();
  if (!m_bFormOpened) {
    m_pForm = std::make_unique<CCSSchema>(m_pSession);
    CZQStatusList status;
    if (!m_pForm->Open(form, "", server, status)) {
      DisplayStatusList(status);
      return false;
    }
    if (CCSSchema* pSourceForm = pSource ? pSource->GetSchema() : nullptr)
      m_pForm->SetOperation(pSourceForm->GetOperation());
    m_bFormOpened = true;
  }
  m_queryPairs = queryPairs;
  m_queryText = queryText;
  m_formName = form;
  m_serverName = server;
  m_bEntriesFinal = bEntriesFinal;
  if (pEntries && pEntries->GetCount() > 0) {
    m_bHasSelection = true;
    m_selected = *pEntries;
    m_nReportCount = pEntries->GetCount();
  }
  m_pSource = pSource;
  ShowReportStatus();
  return true;
}

const CReportDefinition& CMDIQueryReportDoc::SetDefinition(const CReportDefinition& definition, bool bMarkModified)
{
  CReportDefinition given(definition);
  if (m_pForm) {
    given.ConvertTexts(*m_pForm, true);
    m_definition.ConvertTexts(*m_pForm, true);
  }
  if (bMarkModified && !given.Equals(m_definition))
    SetModifiedFlag(TRUE);
  m_definition = definition;
  return m_definition;
}

void CMDIQueryReportDoc::ShowPreview(const CReportDefinition& definition)
{
  CRepPrevw* pPreview = FindView<CRepPrevw>();
  CZQServer* pServer = FindServer();
  if (!pPreview)
    return;
  CZQStatusList status;
  const bool bLaidOut = pServer && m_pForm && m_engine.PreviewReportLayout(*pServer, *m_pForm, definition, status);
  pPreview->SetPreviewText(bLaidOut ? m_engine.m_lines : CGNStringList());
}

void CMDIQueryReportDoc::ShowReportStatus()
{
  auto* pMain = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
  if (!pMain)
    return;
  CString text;
  if (m_nReportCount < 0) {
    text.LoadString(IDS_READY_TO_REPORT);
  } else {
    CString format;
    format.LoadString(IDS_COUNT_IN_REPORT);
    text.Format(format, m_nReportCount);
  }
  pMain->SetMessageText(text);
}

CZQServer* CMDIQueryReportDoc::FindServer() const
{
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  return pWorkspace ? pWorkspace->GetServer(m_serverName) : nullptr;
}

BOOL CMDIQueryReportDoc::OnNewDocument()
{
  return CDocument::OnNewDocument();
}

// The document's contents come from the window that opened it; nothing is
// stored or loaded.
void CMDIQueryReportDoc::Serialize(CArchive&) {}

void CMDIQueryReportDoc::OnCloseDocument()
{
  if (auto* pMain = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
    pMain->SetMessageText("");
  if (m_pSession)
    m_pSession->RemoveDocument(this);
  CDocument::OnCloseDocument();
}
