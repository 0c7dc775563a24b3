// CCSSchema as the definition caches use it: the open form that asks the
// session's factory for its definition, holding the field instances, the
// current view and the shared active-link engine it gets back, writing its
// view as definition text for a saved view, and giving the definition back
// when it closes. Keywords, query-by-example and the entry operations come
// with the form object itself.
#pragma once

#include <cstdint>

#include "csfldinst.h"
#include "zfcstrct.h"

class CActiveLinkEngine;
class CAppAdapter;
class CSchemaAdapter;
class CZQSchema;

class CCSSchema {
public:
  explicit CCSSchema(CAppAdapter* pSession) : m_pSession(pSession) {}
  CCSSchema(const CCSSchema&) = delete;
  CCSSchema& operator=(const CCSSchema&) = delete;
  // Gives the definition and the menus back to the session's factories.
  ~CCSSchema();

  // The form's definition through the session's form factory, the way a
  // form window opens it (cache used, validated, property mode 1); false
  // with the reason in the status list. An empty name fails at once; a
  // failure names the user and the server under messages 329, 612 and 59.
  // On success set A of every field is saved and the view's commands read.
  bool Open(const char* pszForm, const char* pszView, const char* pszServer, CZQStatusList& status,
            const char* pszLocale = nullptr);

  CAppAdapter* GetSession() const { return m_pSession; }
  // The connection's own name of the server the form was opened on.
  const CZQServerNameType& GetServerName() const { return m_server; }
  // The open form's views and its fields' display parts as definition
  // text: "begin schema", the name line, the views, each field's section
  // in instance order, and "end". False, the text empty, without a form.
  bool GetDefinitionText(CGNString& text);
  CZQSchema* GetSchema() const { return m_pSchema; }
  CCSFieldInstanceList& GetFieldInstances() { return m_fields; }
  uint32_t GetCurrentVui() const { return m_currentVui; }
  void SetCurrentVui(uint32_t vui) { m_currentVui = vui; }
  CActiveLinkEngine* GetActiveLinkEngine() const { return m_pEngine; }
  void SetActiveLinkEngine(CActiveLinkEngine* pEngine) { m_pEngine = pEngine; }
  // Set A of every field instance, as the view defines them.
  void SaveDefinitionStates();
  // Set A back into every instance; the characteristics of each one that
  // differed go to the window (when given). True when any differed.
  bool RestoreDefinitionStates(CSchemaAdapter* pWindow);
  // Display property 213 of the current view: "<count>\<id>\<flags>..."
  // switches window commands 401 to 403 and 406 to 418 off (flags 2) or on
  // (flags 3). A missing separator ends the walk; the text's end bounds it
  // whatever the count says. Without the property every command is on.
  void ReadViewCommandFlags();
  // Commands the view does not name are on.
  bool IsViewCommandEnabled(long commandId) const;
  // True while the window is in search mode; the form document sets it.
  bool IsQueryMode() const { return m_bQueryMode; }
  void SetQueryMode(bool bQuery) { m_bQueryMode = bQuery; }
  // The text of a keyword that depends on the open form (USER, SCHEMA,
  // SERVER, ...); the session answers the others.
  void GetKeywordValue(CGNString& text, int nKeyword);
  // TCPPORT: the port of the connection to the form's server; false for
  // any other keyword or without the connection.
  bool GetNumericKeywordValue(long& n, int nKeyword);

private:
  // Appends "\r\n\tuser: <user>, server: <server>" to messages 329, 612
  // and 59, clearing an appended text that named either.
  void NameUserAndServer(CZQStatusList& status, const char* pszUser) const;
  static void PushCharacteristics(CCSFieldInstance& field, CSchemaAdapter& window);

  CAppAdapter* m_pSession;
  CZQServerNameType m_server;
  CZQSchema* m_pSchema = nullptr;  // the cached entry's
  CCSFieldInstanceList m_fields;
  uint32_t m_currentVui = 0;
  CActiveLinkEngine* m_pEngine = nullptr;  // the cached entry's
  bool m_bQueryMode = false;
  int m_viewCommands[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};
