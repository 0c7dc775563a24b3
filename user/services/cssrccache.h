// The source cache of one Set Fields action: assignments that read the same
// entry of another form (same server, form, qualification and match
// options) or the same row of one SQL command share one query. Every
// assignment of the action is registered before the first is evaluated;
// the first value asked of a source fetches the values of all the fields
// or columns registered with it, later values come from that result. A
// source never fetches again within one context, so that an action sees
// one consistent entry even when its own assignments change the window in
// between; a fetch that failed is tried again on the next read.
#pragma once

#include <memory>
#include <vector>

#include "genstr.h"
#include "zfcentlst.h"
#include "zfcentry.h"
#include "zfclist.h"
#include "zfcqual.h"
#include "zfcstrct.h"

class CCSFieldInstanceList;
class CSchemaAdapter;
class CZQAssignFieldStruct;
class CZQAssignSQLStruct;
class CZQAssignStruct;
class CZQStatusList;
class CZQValueStruct;

class CSetFieldsFormSource {
public:
  CZQQualifier qualifier;
  CZQServerNameType server;  // "@" already resolved to the window's server
  CZQNameType form;
  uint32_t noMatch = 0;
  uint32_t multiMatch = 0;
  CZQInternalIdList fieldIds;
  CZQFieldValueList values;
  bool fetched = false;
  CZQEntryId entryId;
};

class CSetFieldsSQLSource {
public:
  CGNString expanded;  // the command with the window's references expanded
  CGNString command;   // the command as defined
  CZQServerNameType server;
  uint32_t noMatch = 0;
  uint32_t multiMatch = 0;
  CZQInternalIdList columns;
  CZQFieldValueList values;  // column k is the item of id k
  bool fetched = false;
  CZQAssignSQLStruct* pAssignment = nullptr;  // the server-side form (level 6 on)
  uint32_t level = 0;
};

class CSetFieldsContext {
public:
  explicit CSetFieldsContext(bool bCaching = true) : m_bCaching(bCaching) {}
  CSetFieldsContext(const CSetFieldsContext&) = delete;
  CSetFieldsContext& operator=(const CSetFieldsContext&) = delete;

  bool IsCaching() const { return m_bCaching; }
  void SetCaching(bool bCaching) { m_bCaching = bCaching; }

  // Registers the assignment's sources, nested ones included. False when
  // an SQL command cannot be expanded against the window (the reason in
  // status) or a source cannot be made.
  bool AddAssignment(CZQAssignStruct& assignment, CSchemaAdapter& window, CZQStatusList& status);
  // The value of a field read from another form, from its source; false
  // when no source matches or the fetch failed (reasons in status).
  bool GetFormValue(CZQValueStruct& value, const CZQAssignFieldStruct& field, CSchemaAdapter& window,
                    CCSFieldInstanceList& fields, CZQStatusList& status);
  bool GetSQLValue(CZQValueStruct& value, const CZQAssignSQLStruct& sql, CSchemaAdapter& window,
                   CZQStatusList& status);
  bool HasFormSource(const CZQAssignFieldStruct& field, CSchemaAdapter& window);
  bool HasSQLSource(const CZQAssignSQLStruct& sql);
  // The entry the matching form source read; false when none was read.
  bool GetSourceEntryId(const CZQAssignFieldStruct& field, CSchemaAdapter& window, CZQEntryId& id);

  // The server a source names, "@" being the window's.
  static CGNString SourceServer(const char* pszServer, CSchemaAdapter& window);

private:
  CSetFieldsFormSource* FindFormSource(const CZQAssignFieldStruct& field, CSchemaAdapter& window, bool bExact);
  CSetFieldsSQLSource* FindSQLSource(const CZQAssignSQLStruct& sql, bool bExact);
  bool AddFieldSource(const CZQAssignFieldStruct& field, CSchemaAdapter& window);
  bool AddSQLSource(CZQAssignSQLStruct& sql, CSchemaAdapter& window, CZQStatusList& status);

  std::vector<std::unique_ptr<CSetFieldsFormSource>> m_forms;
  std::vector<std::unique_ptr<CSetFieldsSQLSource>> m_sqls;
  bool m_bCaching;
};
