// zqxmlutil.h: zqxmlutil63, the optional XML library of the client API.
// zqapi63 loads it from its own folder (or the program's) at the first XML
// call and forwards its XML calls here (api/include/zqxml.h gives their
// arguments). Documents are read with MSXML 6.0 through COM; a document that
// declares a document type (and so could declare entities, external ones
// included) is refused before it is parsed, and nothing is ever fetched:
// documents are texts in memory or files. Documents are read in UTF-8,
// UTF-16 (either byte order, with or without a byte-order mark) and the
// encodings of xmltext.cpp's table that an XML declaration names.
//
// Every function but the Free functions adds its messages to the caller's
// status list and returns the highest type it added (0 when none). The
// library's own messages:
//   9950 "The XML library does not support this call yet"
//   9951 "The XML document is not well formed" (the parser's reason appended)
//   9952 "The XML document declares a document type: refused"
//   9953 "The XML document does not hold the object asked for" (its name)
//   9954 "The XML document cannot be read or written" (the file name)
//   9955 "This data type cannot travel in an XML document" (the type)
// Done so far: parsing and the object list, the document's header and
// footer, forms of every kind (join, view and vendor ones included) with
// their fields, views, links, indexes and archive settings, fields with
// every kind of mapping and the limits of every data type, fields and
// views alone, menus of every kind (nested list menus included), and the
// push and pull of every entry call: get, create, set, delete, merge,
// multiple entries, attachments (entry blobs) and both entry queries,
// workflow objects (filters, active links, escalations) with actions of
// every kind, containers, data-source mappings and pools, and the entry
// data other writers give for import: complex entry creation, lock blocks
// and form data. A reading call reads its object whole before it touches
// an output: on failure the outputs are as the caller left them.
//
// The document format, written in UTF-8; API texts are taken from and given
// back in the process's ANSI code page:
//
//   <?xml version="1.0" encoding="UTF-8"?>          header (flag 1)
//   <zqdocument version="1">                         header
//     <application name="...">                       a writing call's block
//       <entryCall call="setEntry">                  one object
//         <form>Some Form</form>
//         <entryId><id>000000000000001</id></entryId>
//         <fieldIds><id>8</id></fieldIds>
//         <fieldValues>
//           <fieldValue id="8"><value type="4">text</value></fieldValue>
//         </fieldValues>
//         <entries><fieldValues>...</fieldValues>...</entries>
//         <timestamp>0</timestamp> <option>0</option>
//         <mergeType>1</mergeType> <newEntryId>...</newEntryId>
//         <status>
//           <message type="2" number="302"><text>...</text>
//             <appended>...</appended></message>
//         </status>
//       </entryCall>
//     </application>
//   </zqdocument>                                    footer
//
// Definition objects (each with helpText, timestamp, owner, lastChanged and
// changeDiary members after its own):
//
//   <form name="..."> <schemaType>1</schemaType>
//     <permissions><permission group="3">1</permission></permissions>
//     <subAdminGroups><id>5</id></subAdminGroups>
//     <listFields><listField id="8" width="40">|</listField></listFields>
//     <sortList><sort id="8">2</sort></sortList> <defaultVui>...</defaultVui>
//     <props><prop id="20"><value type="4">...</value></prop></props>
//     <appOwner>...</appOwner> <fields><field .../></fields>
//     <vuis><vui .../></vuis> </form>
//   <field name="..." form="..."> <id/> <mapping/> <dataType/> <option/>
//     <createMode/> <defaultValue><value .../></defaultValue> <permissions/>
//     <displays><props/><display vui="536870913"><props/></display></displays>
//     <limit dataType="4"> <maxLength/> <menuStyle/> <qbeMatch/> <charMenu/>
//       <pattern/> <fullTextOptions/> </limit>   (members by data type: low,
//       high, precision; listStyle with names, items (number="") or
//       enumQuery; maxSize, attachType; functional and allowable currency
//       lists (precision=""); minDate, maxDate; a table's numColumns,
//       qualifier, maxRetrieve, form, server, sampleForm, sampleServer; a
//       column's parent, dataField, dataSource, colLength; maxLength)
//     after <mapping>: <joinMapping schemaIndex="" realId=""/>,
//       <columnName/> (view and vendor) or <namedMapping><name/><number1/>
//       <number2/></namedMapping>
//   after a form's <schemaType>: <join><memberA/><memberB/><qualifier/>
//     <option/></join>, <view><tableName/><keyField/></view> or
//     <vendor><vendorName/><tableName/></vendor>; then
//     <links><link><form/><flag/><number/><objects><object><kind/>
//       <firstName/><secondName/><ids/><further/></object></objects></link>
//     </links> <indexes><index><name/><unique/><further/><fieldIds/></index>
//     </indexes> <archive><enable/><archiveType/><formName/> or <dirPath/>
//       <monthDay/><weekDay/><hourMask/><minute/><qualifier/><archiveFrom/>
//     </archive>
//   <vui name="..."> <id/> <type/> <locale/> <props/> </vui>
//   <menu name="..."> <refreshCode/> <charMenu type="1">
//       <item label="..." type="1">value</item>
//       <item label="..." type="2"><charMenu type="1">...</charMenu></item>
//     </charMenu> <props/> </menu>       (type="3": <fileLocation/> <fileName/>)
//   type="2": <form/> <server/> <qualifier/> <labelFields><id/>x5</labelFields>
//     <valueField/> <sortOnLabel/> <sampleForm/> <sampleServer/>
//   type="4": <server/> <sqlCommand/> <labelIndexes><index/>x5</labelIndexes>
//     <valueIndex/>
//   type="5": <menuName/> <keywords><fieldValues/></keywords>
//     <parameters><fieldValues/></parameters> <externList><qualifier/>...
//     </externList> <server/> <form/>
//   type="6": <server/> <nameType/> <valueFormat/> <structType/>, then
//     <schemaType/> <includeHidden/> (forms) or <fieldType/> <form/> (fields)
//
// Workflow objects, containers, mappings and pools (each with the parts
// every definition has after its own, and props):
//
//   <filter name="..."> <order/> <opSet/> <enable/>
//     <forms type="1"><form>A</form><form>B</form></forms> <qualifier/>
//     <actions><action type="4">...</action></actions> <elseActions/>
//   <escalation name="..."> <interval/>, then as a filter's from <enable/>
//   <activeLink name="..."> <order/> <groups><id/></groups> <executeMask/>
//     <controlField/> <focusField/>, then as a filter's from <enable/>
//   an action's members by type (filters and escalations): 1 <user/>
//     <notifyText/> <priority/> <mechanism/> <mechanismXRef/> <subject/>
//     <fieldIdListType/> <fieldIds/> <behavior/> <permission/> <advanced>
//     <from/> <replyTo/> <cc/> <bcc/> <organization/> <mailboxName/>
//     <headerTemplate/> <footerTemplate/> <contentTemplate/></advanced>;
//     2 <messageType/> <messageNum/> <messageText/>; 3 <logFile/>;
//     4 <fieldList><fieldAssign id="8"><assign/></fieldAssign></fieldList>
//     <sampleServer/> <sampleForm/>; 5 <process/>; 6 <pushFields><pushField>
//     <assignField/> <assign/></pushField></pushFields> <sampleServer/>
//     <sampleForm/>; 7 <server/> <sqlCommand/>; 8 <gotoTag/>
//     <fieldIdOrValue/>; 9 <server/> <guideName/> <guideMode/>
//     <guideTableId/> <inputPairs/> <outputPairs/> (as fieldList)
//     <sampleServer/> <sampleGuide/>; 10 <closeAll/>; 11 <label/>
//   (active links): 1 <macroName/> <macroText/> <macroParms><parm
//     name="...">value</parm></macroParms>; 2 as 4 above; 3 <process/>;
//     4 a message's members and <usePromptingPane/>; 5 <option/> <fieldId/>
//     <charMenu/> <props/> <focus/> <accessOption/>; 6 <dde><serviceName/>
//     <topic/> <item/> <action/> <path/> <command/></dde>; 7 as 6 above;
//     8 <server/> <sqlCommand/>; 9 <autoServerName/> <clsId/> <autoAction/>
//     <isVisible/> <methods><method><methodName/> <methodIId/>
//     <methodType/> <methodValue valueType="1" transId=""><valueIId/>
//     <fieldId/> or <value/></methodValue> <parms><parm><parmName/>
//     <parmType/> <parmValue .../></parm></parms></method></methods>;
//     10 <server/> <form/> <vuiLabel/> <closeBox/> <inputPairs/>
//     <outputPairs/> <windowMode/> <targetLocation/> <qualifier/>
//     <noMatchContinue/> <suppressEmptyList/> <message>(a message's
//     members)</message> <pollingInterval/> <reportString/> <sortList/>;
//     11 nothing; 12 and 14 <closeAll/>; 13 as 9 above; 15 <label/>;
//     16 <continueButtonTitle/>; 17 as 8 above
//   <assign type="1"><value/></assign>  (type: 0 none, 1 value;
//     2 <assignField tag="1"><server/> <form/> <qualifier/> <fieldId/>, or
//       <statHistory enum="" userOrTime=""/> (tag 4) or <currencyField id=""
//       part="">USD</currencyField> (tag 6), <noMatch/> <multiMatch/>
//       </assignField>; 3 <process/>; 4 <arithOp op="1"><assign/>
//       <assign/></arithOp>; 5 <function code="1"><assign/>...</function>;
//       6 <dde/>; 7 <sql><server/> <sqlCommand/> <valueIndex/> <noMatch/>
//       <multiMatch/></sql>; 8 <filterApi><serviceName/> <inputs><assign/>
//       ...</inputs> <valueIndex/></filterApi>), nested 100 deep at most
//   <container name="..."> <type/> <label/> <description/> <permissions/>
//     <subAdminGroups/> <owners><owner type="2">name</owner></owners>
//     <references><reference type="" dataType="0"><label/> <description/>
//       <name/> (dataType="1": <permittedGroups><id/></permittedGroups>
//       <value/>)</reference></references>
//   <dsoMapping name="..."> <fromForm/> <fromServer/> <toForm/> <toServer/>
//     <enabled/> <updateCode/> <transferMode/> <mapType/> <rtnMapType/>
//     <defaultMap/> <duplicateAction/> <patternMatch/> <requiredFields/>
//     <mapping><prop id=""><value/></prop></mapping> <qualifier/>
//   <dsoPool name="..."> <enabled/> <defaultPool/> <threadCount/>
//     <connection/>  (at most 254 bytes, as a name)
//
// Entry data for import, written by other writers and read here:
//
//   <complexEntryCreate> <entries><fieldValues/>...</entries>
//   </complexEntryCreate>                 (one field value list per form)
//   <lockBlock> <lockKey/> <lockType/> <objects><object type="2"
//     name="..."><element>selected</element></object></objects> </lockBlock>
//   <formData name="Form"> <fieldIds><id/></fieldIds> <entryIds><entryId>
//     <id/></entryId>...</entryIds> <entries><fieldValues/>...</entries>
//   </formData>
//
// Members the readers cannot do without (9953 names the one missing): a
// filter's and an active link's order and actions, an escalation's
// interval and actions, a container's type, a mapping's fromForm and
// toForm, a pool's connection, the entries of complex entry creation, a
// lock block's lockKey and form data's fieldIds. A number member that is
// not a whole number of its type gives 9955 naming it.
//
// An element per object and per member; a list is its element with one
// child per item, in order; a member the caller did not give is left out,
// and one left out reads back empty. A value carries its data type as the
// number of the API (type="0" is null, with no text); numbers, texts,
// decimals, dates and times are written as plain text; byte lists,
// attachments, currencies and coordinates as the API's encoded value text
// in hexadecimal, with encoded="hex", and so are texts holding control
// characters, which XML cannot carry. The call attribute names the
// entry call: getEntry, createEntry, setEntry, deleteEntry, mergeEntry,
// getMultipleEntries, getEntryBlob, getListEntry, getListEntryWithFields.
// Texts keep every character: <, &, >, " and ' are escaped as the XML
// rules ask.
//
// The members of the attachment and query calls:
//
//   <fieldId>536870920</fieldId>
//   <loc type="1">C:\file.txt</loc>        (type="2" encoded="hex": the bytes)
//   <qualifier op="1"> <qualifier .../> <qualifier .../> </qualifier>
//                      (op: 1 and, 2 or, 3 not with one child, 5 a field's
//                       own qualification with the field id as text, 0 none)
//   <qualifier op="4"> <relOp op="1"> <operand/> <operand/> </relOp>
//   <operand tag="1">8</operand>             (field ids: tags 1, 12-26, 50,
//                                             51, 99; the variable: 52)
//   <operand tag="2"><value .../></operand>
//   <operand tag="3"><arithOp op="1"><operand/><operand/></arithOp></operand>
//                      (negation: an empty left operand, tag="0")
//   <operand tag="4" enum="1" userOrTime="2"/>
//   <operand tag="5"><values><value .../>...</values></operand>
//   <operand tag="6"><currencyField id="9" part="4">USD</currencyField>
//                      (tags 6, 54-56)
//   <operand tag="53"><query valueField="8" multiMatch="2"> <form/>
//       <server/> <qualifier/> </query></operand>
//   <listFields/> <sortList/> <firstRetrieve/> <maxRetrieve/>
//   <entries><entry><entryId/> <fieldValues/> or <shortDesc/></entry>
//   </entries> <numMatches/>
// A qualification is read to a depth of 200 nodes and operands at most.
#pragma once

#include "zqapi.h"

#ifdef ZQXMLUTIL_BUILD
#define ZQXMLUTIL_API extern "C" __declspec(dllexport)
#else
#define ZQXMLUTIL_API extern "C" __declspec(dllimport)
#endif

// The library's messages.
#define ZQXMLERR_NOT_SUPPORTED 9950
#define ZQXMLERR_NOT_WELL_FORMED 9951
#define ZQXMLERR_DOCUMENT_TYPE 9952
#define ZQXMLERR_NO_OBJECT 9953
#define ZQXMLERR_CANNOT_ACCESS 9954
#define ZQXMLERR_DATA_TYPE 9955

ZQXMLUTIL_API int InitXMLParser(ZQStatusList *status);
ZQXMLUTIL_API int CreateXMLParserHandle(ZQXMLParserHandle *parser, ZQStatusList *status);
ZQXMLUTIL_API int GetListXMLObjects(ZQXMLParserHandle *parser, ZQXMLInputDoc *doc,
                                    ZQStructItemList *objects, ZQNameList *appBlockNames,
                                    char *docName, uint32_t *docVersion, ZQStatusList *status);
ZQXMLUTIL_API int ParseXMLDocument(ZQXMLParserHandle *parser, ZQXMLInputDoc *doc,
                                   ZQStructItemList *wanted, const char *appBlockName,
                                   ZQXMLParsedStream *stream, ZQStructItemList *parsedObjects,
                                   ZQStatusList *status);
ZQXMLUTIL_API int GetSchemaFromXML(ZQXMLParsedStream *stream, const char *objectName, char *name,
                                   ZQCompoundSchema *compoundSchema, ZQSchemaLinkList *linkList,
                                   ZQPermissionList *groupList, ZQInternalIdList *subAdminGroups,
                                   ZQEntryListFieldList *listFields, ZQSortList *sortList,
                                   ZQIndexList *indexList, ZQArchiveInfoStruct *archiveInfo,
                                   char *defaultVui, char **helpText, ZQTimestamp *timestamp,
                                   char *owner, char *lastChanged, char **changeDiary,
                                   ZQPropList *objProps, ZQFieldInfoList *fields,
                                   ZQVuiInfoList *vuis, char *appOwner, char *appBlockName,
                                   uint32_t *docVersion, ZQStatusList *status);
ZQXMLUTIL_API int GetFilterFromXML(ZQXMLParsedStream *stream, const char *objectName, char *name,
                                   uint32_t *order, ZQWorkflowConnectStruct *schemas,
                                   uint32_t *opSet, uint32_t *enable, ZQQualifierStruct *query,
                                   ZQFilterActionList *actions, ZQFilterActionList *elseActions,
                                   char **helpText, ZQTimestamp *timestamp, char *owner,
                                   char *lastChanged, char **changeDiary, ZQPropList *objProps,
                                   uint32_t *docVersion, ZQStatusList *status);
ZQXMLUTIL_API int GetActiveLinkFromXML(
    ZQXMLParsedStream *stream, const char *objectName, char *name, uint32_t *order,
    ZQWorkflowConnectStruct *schemas, ZQInternalIdList *groups, uint32_t *executeMask,
    ZQInternalId *controlField, ZQInternalId *focusField, uint32_t *enable,
    ZQQualifierStruct *query, ZQActiveLinkActionList *actions, ZQActiveLinkActionList *elseActions,
    char **helpText, ZQTimestamp *timestamp, char *owner, char *lastChanged, char **changeDiary,
    ZQPropList *objProps, char *appBlockName, uint32_t *docVersion, ZQStatusList *status);
ZQXMLUTIL_API int GetEscalationFromXML(ZQXMLParsedStream *stream, const char *objectName,
                                       char *name, int32_t *escalationInterval,
                                       ZQWorkflowConnectStruct *schemas, uint32_t *enable,
                                       ZQQualifierStruct *query, ZQFilterActionList *actions,
                                       ZQFilterActionList *elseActions, char **helpText,
                                       ZQTimestamp *timestamp, char *owner, char *lastChanged,
                                       char **changeDiary, ZQPropList *objProps,
                                       uint32_t *docVersion, ZQStatusList *status);
ZQXMLUTIL_API int GetContainerFromXML(ZQXMLParsedStream *stream, const char *objectName, char *name,
                                      ZQPermissionList *groups, ZQInternalIdList *subAdminGroups,
                                      ZQContainerOwnerObjList *ownerObjects, char **label,
                                      char **description, uint32_t *type,
                                      ZQReferenceList *references, char **helpText,
                                      ZQTimestamp *timestamp, char *owner, char *lastChanged,
                                      char **changeDiary, ZQPropList *objProps,
                                      uint32_t *docVersion, ZQStatusList *status);
ZQXMLUTIL_API int GetMenuFromXML(ZQXMLParsedStream *stream, const char *objectName, char *name,
                                 uint32_t *refreshCode, ZQCharMenuStruct *menu, char **helpText,
                                 ZQTimestamp *timestamp, char *owner, char *lastChanged,
                                 char **changeDiary, ZQPropList *objProps, uint32_t *docVersion,
                                 ZQStatusList *status);
ZQXMLUTIL_API int GetVUIFromXML(ZQXMLParsedStream *stream, const char *objectName,
                                const char *schemaName, ZQVuiInfoStruct *vui,
                                ZQTimestamp *timestamp, char *appBlockName, uint32_t *docVersion,
                                ZQStatusList *status);
ZQXMLUTIL_API int GetDSOMappingFromXML(
    ZQXMLParsedStream *stream, const char *objectName, char *name, char *fromSchema,
    char *fromServer, char *toSchema, char *toServer, uint32_t *enabled, uint32_t *updateCode,
    uint32_t *transferMode, uint32_t *mapType, uint32_t *rtnMapType, uint32_t *defaultMap,
    uint32_t *duplicateAction, uint32_t *patternMatch, uint32_t *requiredFields,
    ZQPropList *mapping, ZQQualifierStruct *matchQual, char **helpText, ZQTimestamp *timestamp,
    char *owner, char *lastChanged, char **changeDiary, ZQPropList *objProps, char *appBlockName,
    uint32_t *docVersion, uint32_t *reserved, ZQStatusList *status);
ZQXMLUTIL_API int GetDSOPoolFromXML(ZQXMLParsedStream *stream, const char *objectName, char *name,
                                    uint32_t *enabled, uint32_t *defaultPool, uint32_t *threadCount,
                                    char *connection, char **helpText, ZQTimestamp *timestamp,
                                    char *owner, char *lastChanged, char **changeDiary,
                                    ZQPropList *objProps, uint32_t *docVersion,
                                    ZQStatusList *status);
ZQXMLUTIL_API int GetFieldFromXML(ZQXMLParsedStream *stream, const char *objectName,
                                  const char *schemaName, ZQInternalId *fieldId, char *fieldName,
                                  ZQFieldMappingStruct *fieldMap, uint32_t *dataType,
                                  uint32_t *option, uint32_t *createMode,
                                  ZQValueStruct *defaultValue, ZQPermissionList *permissions,
                                  ZQFieldLimitStruct *limit, ZQDisplayInstanceList *displays,
                                  char **helpText, ZQTimestamp *timestamp, char *owner,
                                  char *lastChanged, char **changeDiary, ZQStatusList *status);
ZQXMLUTIL_API int SetDocHeaderToXML(ZQXMLOutputDoc *doc, uint32_t declaration,
                                    ZQStatusList *status);
ZQXMLUTIL_API int SetDocFooterToXML(ZQXMLOutputDoc *doc, uint32_t close, ZQStatusList *status);
ZQXMLUTIL_API int SetSchemaToXML(
    ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName, const char *name,
    const ZQCompoundSchema *compoundSchema, const ZQSchemaLinkList *linkList,
    const ZQPermissionList *groupList, const ZQInternalIdList *subAdminGroups,
    const ZQEntryListFieldList *listFields, const ZQSortList *sortList,
    const ZQIndexList *indexList, const ZQArchiveInfoStruct *archiveInfo, const char *defaultVui,
    const char *helpText, ZQTimestamp timestamp, const char *owner, const char *lastChanged,
    const char *changeDiary, const ZQPropList *objProps, const ZQFieldInfoList *fields,
    const ZQVuiInfoList *vuis, const char *appOwner, uint32_t docVersion, ZQStatusList *status);
ZQXMLUTIL_API int SetFilterToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
                                 const char *name, uint32_t order,
                                 const ZQWorkflowConnectStruct *schemas, uint32_t opSet,
                                 uint32_t enable, const ZQQualifierStruct *query,
                                 const ZQFilterActionList *actions,
                                 const ZQFilterActionList *elseActions, const char *helpText,
                                 ZQTimestamp timestamp, const char *owner, const char *lastChanged,
                                 const char *changeDiary, const ZQPropList *objProps,
                                 ZQStatusList *status);
ZQXMLUTIL_API int SetActiveLinkToXML(
    ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName, const char *name, uint32_t order,
    const ZQWorkflowConnectStruct *schemas, const ZQInternalIdList *groups, uint32_t executeMask,
    ZQInternalId controlField, ZQInternalId focusField, uint32_t enable,
    const ZQQualifierStruct *query, const ZQActiveLinkActionList *actions,
    const ZQActiveLinkActionList *elseActions, const char *helpText, ZQTimestamp timestamp,
    const char *owner, const char *lastChanged, const char *changeDiary, const ZQPropList *objProps,
    uint32_t docVersion, ZQStatusList *status);
ZQXMLUTIL_API int SetEscalationToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
                                     const char *name, int32_t escalationInterval,
                                     const ZQWorkflowConnectStruct *schemas, uint32_t enable,
                                     const ZQQualifierStruct *query,
                                     const ZQFilterActionList *actions,
                                     const ZQFilterActionList *elseActions, const char *helpText,
                                     ZQTimestamp timestamp, const char *owner,
                                     const char *lastChanged, const char *changeDiary,
                                     const ZQPropList *objProps, ZQStatusList *status);
ZQXMLUTIL_API int SetContainerToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
                                    const char *name, const ZQPermissionList *groups,
                                    const ZQInternalIdList *subAdminGroups,
                                    const ZQContainerOwnerObjList *ownerObjects, const char *label,
                                    const char *description, uint32_t type,
                                    const ZQReferenceList *references, const char *helpText,
                                    ZQTimestamp timestamp, const char *owner,
                                    const char *lastChanged, const char *changeDiary,
                                    const ZQPropList *objProps, ZQStatusList *status);
ZQXMLUTIL_API int SetMenuToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
                               const char *name, uint32_t refreshCode, const ZQCharMenuStruct *menu,
                               const char *helpText, ZQTimestamp timestamp, const char *owner,
                               const char *lastChanged, const char *changeDiary,
                               const ZQPropList *objProps, ZQStatusList *status);
ZQXMLUTIL_API int SetVUIToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
                              const char *schemaName, const ZQVuiInfoStruct *vui,
                              ZQTimestamp timestamp, uint32_t docVersion, ZQStatusList *status);
ZQXMLUTIL_API int SetDSOMappingToXML(
    ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName, const char *name,
    const char *fromSchema, const char *fromServer, const char *toSchema, const char *toServer,
    uint32_t enabled, uint32_t updateCode, uint32_t transferMode, uint32_t mapType,
    uint32_t rtnMapType, uint32_t defaultMap, uint32_t duplicateAction, uint32_t patternMatch,
    uint32_t requiredFields, const ZQPropList *mapping, const ZQQualifierStruct *matchQual,
    const char *helpText, ZQTimestamp timestamp, const char *owner, const char *lastChanged,
    const char *changeDiary, const ZQPropList *objProps, uint32_t docVersion, uint32_t reserved,
    ZQStatusList *status);
ZQXMLUTIL_API int SetDSOPoolToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
                                  const char *name, uint32_t enabled, uint32_t defaultPool,
                                  uint32_t threadCount, const char *connection,
                                  const char *helpText, ZQTimestamp timestamp, const char *owner,
                                  const char *lastChanged, const char *changeDiary,
                                  const ZQPropList *objProps, ZQStatusList *status);
ZQXMLUTIL_API int SetFieldToXML(
    ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName, const char *schemaName,
    ZQInternalId fieldId, const char *fieldName, const ZQFieldMappingStruct *fieldMap,
    uint32_t dataType, uint32_t option, uint32_t createMode, const ZQValueStruct *defaultValue,
    const ZQPermissionList *permissions, const ZQFieldLimitStruct *limit,
    const ZQDisplayInstanceList *displays, const char *helpText, const char *owner,
    const char *changeDiary, uint32_t docVersion, ZQStatusList *status);
ZQXMLUTIL_API int GetComplexEntryCreateFromXML(ZQXMLParsedStream *stream,
                                               ZQFieldValueListList *entries, uint32_t reserved,
                                               uint32_t *docVersion, ZQStatusList *status);
ZQXMLUTIL_API int GetLockBlockFromXML(ZQXMLParsedStream *stream, char **lockKey, uint32_t *lockType,
                                      ZQStructItemList *objects, uint32_t *docVersion,
                                      ZQStatusList *status);
ZQXMLUTIL_API int GetSchemaDataFromXML(ZQXMLParsedStream *stream, const char *schemaName,
                                       ZQInternalIdList *fieldIds, ZQEntryIdListList *entryIds,
                                       ZQFieldValueListList *entries, uint32_t *docVersion,
                                       ZQStatusList *status);
ZQXMLUTIL_API int PushGetEntryToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
                                    const char *schema, const ZQEntryIdList *entryId,
                                    const ZQInternalIdList *fieldIds,
                                    const ZQFieldValueList *fieldValues,
                                    const ZQStatusList *callStatus, ZQStatusList *status);
ZQXMLUTIL_API int PullGetEntryFromXML(ZQXMLInputDoc *doc, char *schema, ZQEntryIdList *entryId,
                                      ZQInternalIdList *fieldIds, ZQFieldValueList *fieldValues,
                                      ZQStatusList *callStatus, ZQStatusList *status);
ZQXMLUTIL_API int PushCreateEntryToXML(ZQXMLOutputDoc *doc, uint32_t flags,
                                       const char *appBlockName, const char *schema,
                                       const ZQFieldValueList *fieldValues, const char *entryId,
                                       const ZQStatusList *callStatus, ZQStatusList *status);
ZQXMLUTIL_API int PullCreateEntryFromXML(ZQXMLInputDoc *doc, char *schema,
                                         ZQFieldValueList *fieldValues, char *entryId,
                                         ZQStatusList *callStatus, ZQStatusList *status);
ZQXMLUTIL_API int PushSetEntryToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
                                    const char *schema, const ZQEntryIdList *entryId,
                                    const ZQFieldValueList *fieldValues, ZQTimestamp timestamp,
                                    uint32_t option, const ZQStatusList *callStatus,
                                    ZQStatusList *status);
ZQXMLUTIL_API int PullSetEntryFromXML(ZQXMLInputDoc *doc, char *schema, ZQEntryIdList *entryId,
                                      ZQFieldValueList *fieldValues, ZQTimestamp *timestamp,
                                      uint32_t *option, ZQStatusList *callStatus,
                                      ZQStatusList *status);
ZQXMLUTIL_API int PushDeleteEntryToXML(ZQXMLOutputDoc *doc, uint32_t flags,
                                       const char *appBlockName, const char *schema,
                                       const ZQEntryIdList *entryId, uint32_t option,
                                       const ZQStatusList *callStatus, ZQStatusList *status);
ZQXMLUTIL_API int PullDeleteEntryFromXML(ZQXMLInputDoc *doc, char *schema, ZQEntryIdList *entryId,
                                         uint32_t *option, ZQStatusList *callStatus,
                                         ZQStatusList *status);
ZQXMLUTIL_API int PushMergeEntryToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
                                      const char *schema, const ZQFieldValueList *fieldValues,
                                      uint32_t mergeType, const char *entryId,
                                      const ZQStatusList *callStatus, ZQStatusList *status);
ZQXMLUTIL_API int PullMergeEntryFromXML(ZQXMLInputDoc *doc, char *schema,
                                        ZQFieldValueList *fieldValues, uint32_t *mergeType,
                                        char *entryId, ZQStatusList *callStatus,
                                        ZQStatusList *status);
ZQXMLUTIL_API int PushGetEntryBlobToXML(ZQXMLOutputDoc *doc, uint32_t flags,
                                        const char *appBlockName, const char *schema,
                                        const ZQEntryIdList *entryId, ZQInternalId fieldId,
                                        const ZQLocStruct *loc, const ZQStatusList *callStatus,
                                        ZQStatusList *status);
ZQXMLUTIL_API int PullGetEntryBlobFromXML(ZQXMLInputDoc *doc, char *schema, ZQEntryIdList *entryId,
                                          ZQInternalId *fieldId, ZQLocStruct *loc,
                                          ZQStatusList *callStatus, ZQStatusList *status);
ZQXMLUTIL_API int PushGetListEntryWithFieldsToXML(
    ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName, const char *schema,
    const ZQQualifierStruct *qualifier, const ZQEntryListFieldList *fields,
    const ZQSortList *sortList, uint32_t firstRetrieve, uint32_t maxRetrieve,
    const ZQEntryListFieldValueList *entries, uint32_t numMatches, const ZQStatusList *callStatus,
    ZQStatusList *status);
ZQXMLUTIL_API int PullGetListEntryWithFieldsFromXML(
    ZQXMLInputDoc *doc, char *schema, ZQQualifierStruct *qualifier, ZQEntryListFieldList *fields,
    ZQSortList *sortList, uint32_t *firstRetrieve, uint32_t *maxRetrieve,
    ZQEntryListFieldValueList *entries, uint32_t *numMatches, ZQStatusList *callStatus,
    ZQStatusList *status);
ZQXMLUTIL_API int PushGetMultipleEntriesToXML(ZQXMLOutputDoc *doc, uint32_t flags,
                                              const char *appBlockName, const char *schema,
                                              const ZQEntryIdListList *entryIds,
                                              const ZQInternalIdList *fieldIds,
                                              const ZQBooleanList *existList,
                                              const ZQFieldValueListList *entries,
                                              const ZQStatusList *callStatus, ZQStatusList *status);
ZQXMLUTIL_API int PullGetMultipleEntriesFromXML(ZQXMLInputDoc *doc, char *schema,
                                                ZQEntryIdListList *entryIds,
                                                ZQInternalIdList *fieldIds,
                                                ZQFieldValueListList *entries,
                                                ZQStatusList *callStatus, ZQStatusList *status);
ZQXMLUTIL_API int PushGetListEntryToXML(ZQXMLOutputDoc *doc, uint32_t flags,
                                        const char *appBlockName, const char *schema,
                                        const ZQQualifierStruct *qualifier,
                                        const ZQEntryListFieldList *fields,
                                        const ZQSortList *sortList, uint32_t firstRetrieve,
                                        uint32_t maxRetrieve, const ZQEntryListList *entries,
                                        uint32_t numMatches, const ZQStatusList *callStatus,
                                        ZQStatusList *status);
ZQXMLUTIL_API int PullGetListEntryFromXML(ZQXMLInputDoc *doc, char *schema,
                                          ZQQualifierStruct *qualifier,
                                          ZQEntryListFieldList *fields, ZQSortList *sortList,
                                          uint32_t *firstRetrieve, uint32_t *maxRetrieve,
                                          ZQEntryListList *entries, uint32_t *numMatches,
                                          ZQStatusList *callStatus, ZQStatusList *status);

ZQXMLUTIL_API void FreeZQXMLInputDocInternal(ZQXMLInputDoc *doc, ZQBoolean freeStruct);
ZQXMLUTIL_API void FreeZQXMLOutputDocInternal(ZQXMLOutputDoc *doc, ZQBoolean freeStruct);
ZQXMLUTIL_API void FreeZQXMLParsedStreamInternal(ZQXMLParsedStream *stream, ZQBoolean freeStruct);
ZQXMLUTIL_API void FreeZQXMLParserHandleInternal(ZQXMLParserHandle *parser, ZQBoolean freeStruct);
