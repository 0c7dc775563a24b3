/*
 * zqactns.h: the workflow action records of zqapi63: the actions of
 * filters and escalations (run on the server) and of active links (run by
 * the client), each an action type followed by a union with one arm per
 * type. Conventions are those of zqtypes.h.
 */
#ifndef ZQACTNS_H
#define ZQACTNS_H

#include "zqdefs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- action arms ---- */

#define ZQNOTIFY_VIA_ALERT 1
#define ZQNOTIFY_VIA_EMAIL 2
#define ZQNOTIFY_VIA_DEFAULT 3
#define ZQNOTIFY_VIA_XREF 99

#define ZQNOTIFY_FIELDS_NONE 0
#define ZQNOTIFY_FIELDS_ALL 1
#define ZQNOTIFY_FIELDS_LIST 2
#define ZQNOTIFY_FIELDS_CHANGED 3

typedef struct ZQNotifyAdvancedStruct {
  char *from;
  char *replyTo;
  char *cc;
  char *bcc;
  char *organization;
  char *mailboxName;
  char *headerTemplate;
  char *footerTemplate;
  char *contentTemplate;
  uint32_t reserved1;
  uint32_t reserved2;
  uint32_t reserved3;
} ZQNotifyAdvancedStruct;

typedef struct ZQFilterActionNotify {
  char *user;
  char *notifyText;
  uint32_t notifyPriority;
  uint32_t notifyMechanism;
  ZQInternalId notifyMechanismXRef;
  char *subjectText;
  uint32_t fieldIdListType;
  ZQInternalIdList fieldIdList;
  uint32_t notifyBehavior;
  uint32_t notifyPermission;
  ZQNotifyAdvancedStruct *notifyAdvanced; /* null when not given */
} ZQFilterActionNotify;

#define ZQMESSAGE_NOTE 0
#define ZQMESSAGE_WARNING 1
#define ZQMESSAGE_ERROR 2
#define ZQMESSAGE_PROMPT 5

typedef struct ZQFilterStatusStruct {
  uint32_t messageType;
  int32_t messageNum;
  char *messageText;
} ZQFilterStatusStruct;

typedef struct ZQMessageStruct {
  uint32_t messageType;
  int32_t messageNum;
  char *messageText;
  ZQBoolean usePromptingPane;
} ZQMessageStruct;

typedef struct ZQSetFieldsActionStruct {
  ZQFieldAssignList fieldList;
  ZQServerNameType sampleServer;
  ZQNameType sampleSchema;
} ZQSetFieldsActionStruct;

typedef struct ZQPushFieldsActionStruct {
  ZQPushFieldsList pushFieldsList;
  ZQServerNameType sampleServer;
  ZQNameType sampleSchema;
} ZQPushFieldsActionStruct;

#define ZQGOTO_FIELD_XREF 1
#define ZQGOTO_ABSOLUTE_ORDER 2
#define ZQGOTO_OFFSET_FORWARD 3
#define ZQGOTO_OFFSET_BACKWARD 4

typedef struct ZQGotoActionStruct {
  uint32_t tag;
  uint32_t fieldIdOrValue;
} ZQGotoActionStruct;

typedef struct ZQCallGuideStruct {
  ZQServerNameType serverName;
  ZQNameType guideName;
  uint32_t guideMode;
  ZQInternalId guideTableId;
  ZQFieldAssignList inputValueFieldPairs;
  ZQFieldAssignList outputValueFieldPairs;
  ZQServerNameType sampleServer;
  ZQNameType sampleGuide;
} ZQCallGuideStruct;

typedef struct ZQExitGuideStruct {
  ZQBoolean closeAll;
} ZQExitGuideStruct;

typedef struct ZQGotoGuideLabelStruct {
  char *label;
} ZQGotoGuideLabelStruct;

typedef struct ZQMacroParmStruct {
  ZQNameType name;
  char *value;
} ZQMacroParmStruct;

typedef struct ZQMacroParmList {
  uint32_t numItems;
  ZQMacroParmStruct *items;
} ZQMacroParmList;

typedef struct ZQActiveLinkMacroStruct {
  ZQNameType macroName;
  char *macroText;
  ZQMacroParmList macroParms;
} ZQActiveLinkMacroStruct;

typedef struct ZQFieldCharacteristics {
  uint32_t option;
  ZQInternalId fieldId;
  char *charMenu; /* null for none */
  ZQPropList props;
  uint32_t focus;
  uint32_t accessOption;
} ZQFieldCharacteristics;

#define ZQCOM_VALUE_TYPE_FIELDID 1
#define ZQCOM_VALUE_TYPE_VALUE 2

typedef struct ZQCOMValueStruct {
  char *valueIId;
  ZQInternalId transId;
  uint32_t valueType;
  union {
    ZQInternalId fieldId;
    ZQValueStruct value;
  } u;
} ZQCOMValueStruct;

typedef struct ZQCOMMethodParmStruct {
  char *parmName;
  uint32_t parmType;
  ZQCOMValueStruct parmValue;
} ZQCOMMethodParmStruct;

typedef struct ZQCOMMethodParmList {
  uint32_t numItems;
  ZQCOMMethodParmStruct *items;
} ZQCOMMethodParmList;

typedef struct ZQCOMMethodStruct {
  char *methodName;
  char *methodIId;
  uint32_t methodType;
  ZQCOMValueStruct methodValue;
  ZQCOMMethodParmList parameterList;
} ZQCOMMethodStruct;

typedef struct ZQCOMMethodList {
  uint32_t numItems;
  ZQCOMMethodStruct *items;
} ZQCOMMethodList;

typedef struct ZQAutomationStruct {
  char *autoServerName;
  char *clsId;
  char *action;
  ZQBoolean isVisible;
  ZQCOMMethodList methodList;
} ZQAutomationStruct;

typedef struct ZQOpenDlgStruct {
  ZQServerNameType serverName;
  ZQNameType schemaName;
  ZQNameType vuiLabel;
  ZQBoolean closeBox;
  ZQFieldAssignList inputValueFieldPairs;
  ZQFieldAssignList outputValueFieldPairs;
  int32_t windowMode;
  char *targetLocation;
  ZQQualifierStruct query;
  ZQBoolean noMatchContinue;
  ZQBoolean suppressEmptyLst;
  ZQMessageStruct msg;
  int32_t pollinginterval;
  char *reportString;
  ZQSortList sortOrderList;
} ZQOpenDlgStruct;

typedef struct ZQWaitStruct {
  char *continueButtonTitle;
} ZQWaitStruct;

typedef struct ZQCloseWndStruct {
  ZQBoolean closeAll;
} ZQCloseWndStruct;

/* Commit Changes carries no data in an action; the client keeps the form
   name it applies to. */
typedef struct ZQCommitChangesStruct {
  ZQNameType schemaName;
} ZQCommitChangesStruct;

/* ---- filter and escalation actions ---- */

#define ZQFILTER_ACTION_NOTIFY 1
#define ZQFILTER_ACTION_MESSAGE 2
#define ZQFILTER_ACTION_LOG 3
#define ZQFILTER_ACTION_FIELDS 4
#define ZQFILTER_ACTION_PROCESS 5
#define ZQFILTER_ACTION_FIELDP 6
#define ZQFILTER_ACTION_SQL 7
#define ZQFILTER_ACTION_GOTOACTION 8
#define ZQFILTER_ACTION_CALLGUIDE 9
#define ZQFILTER_ACTION_EXITGUIDE 10
#define ZQFILTER_ACTION_GOTOGUIDELABEL 11

typedef struct ZQFilterActionStruct {
  uint32_t action;
  union {
    ZQFilterActionNotify notify;
    ZQFilterStatusStruct message;
    char *logFile;
    ZQSetFieldsActionStruct setFields;
    char *process;
    ZQPushFieldsActionStruct pushFields;
    ZQSQLStruct sqlCommand;
    ZQGotoActionStruct gotoAction;
    ZQCallGuideStruct callGuide;
    ZQExitGuideStruct exitGuide;
    ZQGotoGuideLabelStruct gotoGuide;
  } u;
} ZQFilterActionStruct;

typedef struct ZQFilterActionList {
  uint32_t numItems;
  ZQFilterActionStruct *items;
} ZQFilterActionList;

typedef struct ZQFilterActionListList {
  uint32_t numItems;
  ZQFilterActionList *items;
} ZQFilterActionListList;

/* ---- active link actions ---- */

#define ZQACTIVE_LINK_ACTION_MACRO 1
#define ZQACTIVE_LINK_ACTION_FIELDS 2
#define ZQACTIVE_LINK_ACTION_PROCESS 3
#define ZQACTIVE_LINK_ACTION_MESSAGE 4
#define ZQACTIVE_LINK_ACTION_SET_CHAR 5
#define ZQACTIVE_LINK_ACTION_DDE 6
#define ZQACTIVE_LINK_ACTION_FIELDP 7
#define ZQACTIVE_LINK_ACTION_SQL 8
#define ZQACTIVE_LINK_ACTION_AUTO 9
#define ZQACTIVE_LINK_ACTION_OPENDLG 10
#define ZQACTIVE_LINK_ACTION_COMMITC 11
#define ZQACTIVE_LINK_ACTION_CLOSEWND 12
#define ZQACTIVE_LINK_ACTION_CALLGUIDE 13
#define ZQACTIVE_LINK_ACTION_EXITGUIDE 14
#define ZQACTIVE_LINK_ACTION_GOTOGUIDELABEL 15
#define ZQACTIVE_LINK_ACTION_WAIT 16
#define ZQACTIVE_LINK_ACTION_GOTOACTION 17

typedef struct ZQActiveLinkActionStruct {
  uint32_t action;
  union {
    ZQActiveLinkMacroStruct macro;
    ZQSetFieldsActionStruct setFields;
    char *process;
    ZQMessageStruct message;
    ZQFieldCharacteristics characteristics;
    ZQDDEStruct dde;
    ZQPushFieldsActionStruct pushFields;
    ZQSQLStruct sqlCommand;
    ZQAutomationStruct automation;
    ZQOpenDlgStruct openDlg;
    ZQCloseWndStruct closeWnd;
    ZQCallGuideStruct callGuide;
    ZQExitGuideStruct exitGuide;
    ZQGotoGuideLabelStruct gotoGuide;
    ZQWaitStruct waitAction;
    ZQGotoActionStruct gotoAction;
  } u;
} ZQActiveLinkActionStruct;

typedef struct ZQActiveLinkActionList {
  uint32_t numItems;
  ZQActiveLinkActionStruct *items;
} ZQActiveLinkActionList;

typedef struct ZQActiveLinkActionListList {
  uint32_t numItems;
  ZQActiveLinkActionList *items;
} ZQActiveLinkActionListList;

#ifdef __cplusplus
}
#endif

#endif /* ZQACTNS_H */
