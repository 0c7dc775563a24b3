// The form event runner of the program (see formworkflow.h).
#include "formworkflow.h"

#include "csalengine.h"
#include "csfldinst.h"
#include "formdoc.h"
#include "qdkadapter.h"
#include "schemaview.h"

namespace {

uint32_t LinkEventOf(FormEvent event)
{
  switch (event) {
  case FormEvent::kWindowOpen: return CZQActiveLink::kOnWindowOpen;
  case FormEvent::kLoaded: return CZQActiveLink::kOnLoaded;
  case FormEvent::kSetDefault: return CZQActiveLink::kOnSetDefault;
  case FormEvent::kMenuChoice: return CZQActiveLink::kOnMenuChoice;
  case FormEvent::kWindowClose: return CZQActiveLink::kOnWindowClose;
  case FormEvent::kInterval: return CZQActiveLink::kOnInterval;
  case FormEvent::kLoseFocus: return CZQActiveLink::kOnLoseFocus;
  case FormEvent::kGainFocus: return CZQActiveLink::kOnGainFocus;
  case FormEvent::kControl: return CZQActiveLink::kOnControl;
  case FormEvent::kQuery: return CZQActiveLink::kOnQuery;
  case FormEvent::kUnDisplay: return CZQActiveLink::kOnUnDisplay;
  case FormEvent::kReturn: return CZQActiveLink::kOnReturn;
  case FormEvent::kDisplay: return CZQActiveLink::kOnDisplay;
  case FormEvent::kSubmit: return CZQActiveLink::kOnSubmit;
  case FormEvent::kAfterSubmit: return CZQActiveLink::kOnAfterSubmit;
  case FormEvent::kModify: return CZQActiveLink::kOnModify;
  case FormEvent::kAfterModify: return CZQActiveLink::kOnAfterModify;
  case FormEvent::kCopyToNew: return CZQActiveLink::kOnCopyToNew;
  }
  return CZQActiveLink::kOnEvent;
}

}  // namespace

bool CFormWorkflowRunner::RunEvent(CMDIFormDoc& doc, CActiveLinkEngine& engine, FormEvent event,
                                   CCSFieldInstance* pField)
{
  CMDISchemaView* pView = doc.GetView();
  CQDKSchemaAdapter* pWindow = pView ? pView->GetSchemaAdapter() : nullptr;
  CCSSchema* pSchema = doc.GetSchema();
  if (!pWindow || !pSchema)
    return true;
  CCSFieldInstanceList& fields = pSchema->GetFieldInstances();
  // The interval timer ticks every second; its links run when a countdown
  // of the window ends.
  if (event == FormEvent::kInterval)
    return engine.OnIntervalTick(*pWindow, fields);
  const ZQInternalId fieldId = pField ? pField->GetFieldId() : 0;
  return engine.RunActiveLinks(LinkEventOf(event), *pWindow, fields, fieldId, false);
}

bool CFormWorkflowRunner::HasEvent(CMDIFormDoc&, CActiveLinkEngine& engine, FormEvent event)
{
  return engine.HasActiveLinksForEvent(LinkEventOf(event));
}

CFormWorkflowRunner& GetFormWorkflowRunner()
{
  static CFormWorkflowRunner runner;
  return runner;
}
