// Workflow actions and assignments checked for protocol 7, and the notify
// texts cut for it (zqcv7actn.h).
#include "zqcv7actn.h"

#include <cstring>

#include "mbutil.h"
#include "zqconvert.h"
#include "zqcv7qual.h"
#include "zqheap.h"
#include "zqstatus.h"

namespace zqcv7actn {

// Longest notify text a protocol-7 record carries, without its terminator.
constexpr int kNotifyTextV7 = 255;

template <typename List, typename Check>
int CheckEach(const List &list, Check check) {
  for (uint32_t i = 0; list.items && i < list.numItems; i++)
    if (int rc = check(list.items[i])) return rc;
  return 0;
}

int NameCheck(const char *name) { return NameFitsV7(name) ? 0 : ZQERR_NAME_TOO_LONG; }

int CheckAssignField(const ZQAssignFieldStruct *f) {
  if (!f) return 0;
  if (int rc = NameCheck(f->schema)) return rc;
  return CheckQualifierV7(&f->qualifier);
}

int CheckFieldAssigns(const ZQFieldAssignList &list) {
  return CheckEach(list, [](const ZQFieldAssignStruct &f) { return CheckAssignV7(&f.assignment); });
}

int CheckPushFields(const ZQPushFieldsList &list) {
  return CheckEach(list, [](const ZQPushFieldsStruct &p) {
    if (int rc = CheckAssignField(&p.field)) return rc;
    return CheckAssignV7(&p.assign);
  });
}

int CheckFilterAction(const ZQFilterActionStruct &a) {
  switch (a.action) {
    case 0:
    case ZQFILTER_ACTION_NOTIFY:
    case ZQFILTER_ACTION_MESSAGE:
    case ZQFILTER_ACTION_LOG:
    case ZQFILTER_ACTION_PROCESS:
    case ZQFILTER_ACTION_SQL:
    case ZQFILTER_ACTION_GOTOACTION: return 0;
    case ZQFILTER_ACTION_FIELDS: return CheckFieldAssigns(a.u.setFields.fieldList);
    case ZQFILTER_ACTION_FIELDP: return CheckPushFields(a.u.pushFields.pushFieldsList);
    default: return ZQERR_NO_FORM_FOR_KIND;
  }
}

int CheckMacro(const ZQActiveLinkMacroStruct &m) {
  if (int rc = NameCheck(m.macroName)) return rc;
  return CheckEach(m.macroParms, [](const ZQMacroParmStruct &p) { return NameCheck(p.name); });
}

int CheckOpenDialog(const ZQOpenDlgStruct &o) {
  if (int rc = NameCheck(o.schemaName)) return rc;
  if (int rc = NameCheck(o.vuiLabel)) return rc;
  if (int rc = CheckFieldAssigns(o.inputValueFieldPairs)) return rc;
  return CheckFieldAssigns(o.outputValueFieldPairs);
}

int CheckLinkAction(const ZQActiveLinkActionStruct &a) {
  switch (a.action) {
    case 0:
    case ZQACTIVE_LINK_ACTION_PROCESS:
    case ZQACTIVE_LINK_ACTION_MESSAGE:
    case ZQACTIVE_LINK_ACTION_DDE:
    case ZQACTIVE_LINK_ACTION_SQL:
    case ZQACTIVE_LINK_ACTION_AUTO:
    case ZQACTIVE_LINK_ACTION_COMMITC:
    case ZQACTIVE_LINK_ACTION_CLOSEWND:
    case ZQACTIVE_LINK_ACTION_EXITGUIDE:
    case ZQACTIVE_LINK_ACTION_GOTOGUIDELABEL:
    case ZQACTIVE_LINK_ACTION_WAIT:
    case ZQACTIVE_LINK_ACTION_GOTOACTION: return 0;
    case ZQACTIVE_LINK_ACTION_MACRO: return CheckMacro(a.u.macro);
    case ZQACTIVE_LINK_ACTION_FIELDS: return CheckFieldAssigns(a.u.setFields.fieldList);
    case ZQACTIVE_LINK_ACTION_SET_CHAR: return NameCheck(a.u.characteristics.charMenu);
    case ZQACTIVE_LINK_ACTION_FIELDP: return CheckPushFields(a.u.pushFields.pushFieldsList);
    case ZQACTIVE_LINK_ACTION_OPENDLG: return CheckOpenDialog(a.u.openDlg);
    case ZQACTIVE_LINK_ACTION_CALLGUIDE: return NameCheck(a.u.callGuide.guideName);
    default: return ZQERR_NO_FORM_FOR_KIND;
  }
}

// The first 255 bytes of the text at most, ending before a character that
// would not fit whole.
char *CutNotifyText(const char *text) {
  size_t length = strlen(text);
  size_t n = length <= size_t(kNotifyTextV7) ? length : size_t(mbidx(text, kNotifyTextV7));
  char *cut = static_cast<char *>(ZQMalloc(n + 1));
  if (!cut) return nullptr;
  memcpy(cut, text, n);
  cut[n] = '\0';
  return cut;
}

}  // namespace zqcv7actn

int CheckAssignV7(const ZQAssignStruct *a) {
  if (!a) return 0;
  switch (a->assignType) {
    case ZQASSIGN_TYPE_NONE:
    case ZQASSIGN_TYPE_VALUE:
    case ZQASSIGN_TYPE_PROCESS:
    case ZQASSIGN_TYPE_DDE:
    case ZQASSIGN_TYPE_SQL: return 0;
    case ZQASSIGN_TYPE_FIELD:
      return zqcv7actn::CheckAssignField(a->u.field);
    case ZQASSIGN_TYPE_ARITH:
      if (!a->u.arithOp) return 0;
      if (int rc = CheckAssignV7(&a->u.arithOp->operandLeft)) return rc;
      return CheckAssignV7(&a->u.arithOp->operandRight);
    case ZQASSIGN_TYPE_FUNCTION: {
      const ZQFunctionAssignStruct *f = a->u.function;
      for (uint32_t i = 0; f && f->parameterList && i < f->numItems; i++)
        if (int rc = CheckAssignV7(&f->parameterList[i])) return rc;
      return 0;
    }
    // A filter-service assignment among them: protocol 7 has none.
    default: return ZQERR_NO_FORM_FOR_KIND;
  }
}

int CheckFilterActionsV7(const ZQFilterActionList *actions) {
  return actions ? zqcv7actn::CheckEach(*actions, zqcv7actn::CheckFilterAction) : 0;
}

int CheckActiveLinkActionsV7(const ZQActiveLinkActionList *actions) {
  return actions ? zqcv7actn::CheckEach(*actions, zqcv7actn::CheckLinkAction) : 0;
}

int NarrowFilterActionsV7(const ZQFilterActionList &in, ZQFilterActionList *out) {
  *out = {};
  uint32_t count = in.items ? in.numItems : 0;
  if (!count) return 0;
  auto *items = static_cast<ZQFilterActionStruct *>(ZQCalloc(count, sizeof(ZQFilterActionStruct)));
  if (!items) return ZQERR_NO_MEMORY;
  *out = {count, items};
  for (uint32_t i = 0; i < count; i++) {
    const ZQFilterActionStruct &action = in.items[i];
    if (action.action != ZQFILTER_ACTION_NOTIFY || !action.u.notify.notifyText) {
      items[i] = action;
      continue;
    }
    char *text = zqcv7actn::CutNotifyText(action.u.notify.notifyText);
    if (!text) {
      // The actions not reached are empty; the texts cut so far go.
      ReleaseFilterActionsV7(out);
      return ZQERR_NO_MEMORY;
    }
    items[i] = action;
    items[i].u.notify.notifyText = text;
  }
  return 0;
}

void ReleaseFilterActionsV7(ZQFilterActionList *narrowed) {
  for (uint32_t i = 0; narrowed->items && i < narrowed->numItems; i++)
    if (narrowed->items[i].action == ZQFILTER_ACTION_NOTIFY) ZQFree(narrowed->items[i].u.notify.notifyText);
  ZQFree(narrowed->items);
  *narrowed = {};
}
