// EXTERNAL qualifications and application commands (see cswfexternal.h).
#include "cswfexternal.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "csadapter.h"
#include "csfldinst.h"
#include "csmsg.h"
#include "csschema.h"
#include "csvalue.h"
#include "csworkspace.h"
#include "zfcform.h"
#include "zfcqual.h"
#include "zfcschma.h"
#include "zfcserver.h"
#include "zfcsession.h"

namespace {

const char kApplicationCommand[] = "*ZorvicApplicationCommand";
const uint32_t kCommandNumber = 9999;
const int kMsgApplicationCommand = 4558;
const int kWarningType = 1;
const int kCommandWithForm = 2;
const int kCommandForOtherForm = 4;

// Group lists (104, 112, 2000-2199, 60000-60999) are character fields
// whose text the form renders.
bool IsGroupListId(ZQInternalId id) { return FieldTypeForFieldId(id, kFieldTypeChar) == kFieldTypeReservedChar; }

struct Expansion {
  CCSFieldInstanceList& fields;
  CCSSchema* pForm;
  bool bOtherForm;
  CZQStatusList& status;
  const char* pszOtherForm;
  // The fields being expanded, outermost first: a field met again would
  // expand for ever.
  std::vector<ZQInternalId> chain;

  CZQServer* Server() const
  {
    CAppAdapter* pSession = pForm->GetSession();
    CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
    return pWorkspace ? pWorkspace->GetServer(pForm->GetServerName().GetName()) : nullptr;
  }

  CZQSession* Session() const
  {
    CAppAdapter* pSession = pForm->GetSession();
    CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
    return pWorkspace ? &pWorkspace->GetSession() : nullptr;
  }

  bool Decode(const CGNString& text, CZQQualifier& node) const
  {
    CZQSession* pSession = Session();
    ZQQualifierStruct api{};
    if (!pSession || !pSession->DecodeQualifier(text, api))
      return false;
    node.Clear();
    node.Assign(api);
    FreeZQQualifierStruct(&api, FALSE);
    return true;
  }

  static bool AddText(ZQFieldValueStruct& item, const char* pszText)
  {
    CZQValueStruct value;
    value.SetChar(pszText, false);
    return value.ExportCopy(&item.value);
  }

  static void Quoted(CGNString& out, const char* pszName) { out.sprintf("\"%s\"", pszName ? pszName : ""); }

  // The server's answer to the field's text; false with the call's
  // statuses reported when it fails.
  bool RunApplicationCommand(const CGNString& text, CGNString& answer)
  {
    CZQServer* pServer = Server();
    CZQStatusList callStatus;
    bool ok = false;
    if (pServer) {
      const char* pszForm = pForm->GetSchema() ? pForm->GetSchema()->m_name.GetName() : "";
      CGNString form, other;
      Quoted(form, pszForm);
      ZQFieldValueList parameters{};
      ZQFieldValueList keywords{};
      const bool bItems = !bOtherForm || (pszOtherForm && *pszOtherForm);
      const uint32_t count = bItems ? (bOtherForm ? 4 : 3) : 0;
      if (count)
        parameters.items = static_cast<ZQFieldValueStruct*>(ZQCalloc(count, sizeof(ZQFieldValueStruct)));
      if (parameters.items) {
        parameters.numItems = count;
        CZQValueStruct kind;
        kind.SetInteger(bOtherForm ? kCommandForOtherForm : kCommandWithForm);
        kind.ExportCopy(&parameters.items[0].value);
        uint32_t i = 1;
        if (bOtherForm) {
          Quoted(other, pszOtherForm);
          AddText(parameters.items[i++], other);
        }
        AddText(parameters.items[i++], form);
        AddText(parameters.items[i], text);
      }
      int returnStatus = 0;
      CGNString command;
      ok = pServer->ExecuteProcessForActiveLink(kApplicationCommand, kCommandNumber, 0, 0, 0, &keywords,
                                                &parameters, returnStatus, answer, command, callStatus, true);
      FreeZQFieldValueList(&parameters, FALSE);
    }
    if (!ok)
      ReportApplicationCommandErrors(status, callStatus);
    return ok;
  }

  void Node(CZQQualifier& qualifier)
  {
    qualifier.ForEachLeaf([this](CZQQualifier& node) {
      if (node.GetOperation() == ZQCOND_FROM_FIELD)
        Leaf(node);
    });
  }

  // An EXTERNAL node: the field's qualification, or a constant comparison.
  void Leaf(CZQQualifier& node)
  {
    bool bFailed = false;
    if (pForm && Expand(node, bFailed))
      return;
    // Always true, or always false after a failure: 1 = 1 or 1 = 0.
    CZQFieldValueOrArith left, right;
    CZQValueStruct one, result;
    one.SetInteger(1);
    result.SetInteger(bFailed ? 0 : 1);
    left.SetValue(one);
    right.SetValue(result);
    CZQRelOp op;
    op.SetEqual(left, right);
    node.Clear();
    node.SetRelOp(op);
  }

  // True when the node became the field's qualification.
  bool Expand(CZQQualifier& node, bool& bFailed)
  {
    const ZQInternalId id = node.GetFieldId();
    CCSFieldInstance* pField = fields.FindField(id);
    const int nType = pField && pField->GetField() ? pField->GetField()->GetFieldType() : kFieldTypeNone;
    if (nType != kFieldTypeChar && nType != kFieldTypeReservedChar)
      return false;
    CGNString text;
    if (IsGroupListId(id))
      pField->GetValue()->ToText(text, pForm);
    else
      pField->GetValueText(text);
    if (text.IsEmpty())
      return false;
    if (std::find(chain.begin(), chain.end(), id) != chain.end()) {
      status.AddMessage(IDS_EXTERNAL_EXPANSION, kWarningType);
      bFailed = true;
      return false;
    }
    if (!Decode(text, node)) {
      CGNString answer;
      if (!RunApplicationCommand(text, answer)) {
        bFailed = true;
        return false;
      }
      if (!Decode(answer, node))
        return false;
    }
    chain.push_back(id);
    Node(node);
    chain.pop_back();
    return true;
  }
};

}  // namespace

void ExpandExternalQualifiers(CCSFieldInstanceList& fields, CZQQualifier& qualifier, CCSSchema* pForm,
                              CCSFieldInstanceList* pFormFields, bool bOtherForm, CZQStatusList& status,
                              const char* pszOtherForm)
{
  Expansion expansion{pFormFields ? *pFormFields : fields, pForm, bOtherForm, status, pszOtherForm, {}};
  expansion.Node(qualifier);
}

void ReportApplicationCommandErrors(CZQStatusList& status, CZQStatusList& callStatus)
{
  for (int i = 0; i < callStatus.GetCount(); ++i) {
    CZQStatusStruct* pEntry = callStatus.GetItem(i);
    if (pEntry->GetMessageNum() != kMsgApplicationCommand) {
      status.Add(pEntry);
      continue;
    }
    CZQStatusList warning;
    warning.AddMessage(IDS_EXTERNAL_EXPANSION, kWarningType);
    CZQStatusStruct* pWarning = warning.GetItem(0);
    if (!pWarning)
      continue;
    auto textOf = [](const char* p) { return p ? p : ""; };
    CGNString text;
    text.sprintf("%s%s %s", textOf(pWarning->GetMessageText()), textOf(pEntry->GetMessageText()),
                 textOf(pEntry->GetAppendedText()));
    if (CZQStatusStruct* pNext = callStatus.GetItem(i + 1)) {
      CGNString more;
      more.sprintf("%s %s", textOf(pNext->GetMessageText()), textOf(pNext->GetAppendedText()));
      text += more;
      ++i;
    }
    pWarning->SetMessageText(text);
    status.Add(pWarning);
  }
}
