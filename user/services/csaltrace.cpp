// The engine's "<ACTL> " trace: event names, the header and trailer of an
// event's block, and single lines from the string table (see csalengine.h).
#include "csalengine.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "csfldinst.h"
#include "csguide.h"
#include "csmsg.h"
#include "csschema.h"
#include "cswflog.h"
#include "cswinadapter.h"
#include "zfcmsgcat.h"
#include "zfcschma.h"

namespace {

const int kEventNames[CActiveLinkEngine::kEventCount] = {
    IDS_ON_RETURN,       IDS_ON_CONTROL,     IDS_ON_MENU_CHOICE, IDS_ON_SUBMIT,      IDS_ON_AFTER_SUBMIT,
    IDS_ON_WINDOW_OPEN,  IDS_ON_WINDOW_CLOSE, IDS_ON_SET_DEFAULT, IDS_ON_MODIFY,     IDS_ON_AFTER_MODIFY,
    IDS_ON_LOSE_FOCUS,   IDS_ON_GAIN_FOCUS,  IDS_ON_QUERY,       IDS_ON_DISPLAY,     IDS_ON_UN_DISPLAY,
    IDS_ON_COPY_TO_NEW,  IDS_ON_LOADED,      IDS_ON_INTERVAL,    IDS_ON_EVENT,
};

CGNString StringText(int nString)
{
  CGNString text;
  GetMessageTextByNumber(GetMessageCatalog(), text, nString);
  return text;
}

// "--<depth>-- " before a header or trailer of a nested block.
CGNString DepthMark(int nDepth)
{
  CGNString mark;
  if (nDepth > 0)
    mark.sprintf("--%d-- ", nDepth);
  return mark;
}

}  // namespace

void CActiveLinkEngine::GetEventName(uint32_t event, CGNString& name)
{
  name = StringText(event < uint32_t(kEventCount) ? kEventNames[event] : IDS_EVENT_UNKNOWN);
}

void CActiveLinkEngine::RefreshTraceOn() { m_bTraceOn = GetWorkflowLog().IsActiveLinkLogOn(); }

void CActiveLinkEngine::Trace(const char* pszText, int nIndent, bool bFlush) const
{
  if (m_bTraceOn)
    GetWorkflowLog().WriteActiveLinkTrace(pszText, nIndent, bFlush);
}

void CActiveLinkEngine::TraceMessage(int nString, int nIndent, bool bFlush, ...) const
{
  if (!m_bTraceOn)
    return;
  const CGNString format = StringText(nString);
  va_list args;
  va_start(args, bFlush);
  va_list again;
  va_copy(again, args);
  const int n = vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::vector<char> text(size_t(n > 0 ? n : 0) + 1, '\0');
  if (n > 0)
    vsnprintf(text.data(), text.size(), format, again);
  va_end(again);
  GetWorkflowLog().WriteActiveLinkTrace(text.data(), nIndent, bFlush);
}

void CActiveLinkEngine::TraceStart(const CGNString& label, ZQInternalId fieldId, CSchemaAdapter& window,
                                   CCSFieldInstanceList& fields)
{
  RefreshTraceOn();
  if (!m_bTraceOn)
    return;
  {
    GetWorkflowLog().WriteActiveLinkTimestamp();
    CGNString line = DepthMark(m_traceDepth);
    line += StringText(IDS_START_ACTIVE_LINKS);
    line += label;
    line += "\n";
    Trace(line, 0);
    TraceMessage(IDS_FOR_SCHEMA, 4, false, static_cast<const char*>(window.GetFormName()));
    if (fieldId != 0) {
      CGNString name;
      if (CCSFieldInstance* pField = fields.FindField(fieldId)) {
        if (!pField->ReadViewLabel(name) || name.IsEmpty())
          name = pField->GetField() ? pField->GetField()->GetName() : "";
      }
      TraceMessage(IDS_LINKED_TO_FIELD, 4, false, static_cast<const char*>(name), static_cast<unsigned long>(fieldId));
    }
    CCSSchema* pForm = window.GetSchema();
    TraceMessage(IDS_ON_SCREEN_TYPE, 4, true, pForm ? static_cast<const char*>(pForm->GetOperation()) : "");
  }
  ++m_traceDepth;
}

void CActiveLinkEngine::TraceStop(const CGNString& label)
{
  if (!m_bTraceOn)
    return;
  GetWorkflowLog().WriteActiveLinkTimestamp();
  if (m_traceDepth > 0)
    --m_traceDepth;
  CGNString line = DepthMark(m_traceDepth);
  line += StringText(IDS_STOP_ACTIVE_LINKS);
  line += label;
  Trace(line, 0, true);
}

void CActiveLinkEngine::CloseTraceBlock(bool bHeader, const CGNString& label, CSchemaAdapter& window)
{
  if (!bHeader)
    return;
  CCSSchema* pForm = window.GetSchema();
  CGuideContext* pGuides = pForm ? pForm->GetGuideStack() : nullptr;
  if (pGuides && pGuides->IsWaiting())
    pGuides->SetTrailerPending(label);
  else
    TraceStop(label);
}
