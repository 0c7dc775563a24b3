// Items of active-link actions, each an owned copy of one API structure:
// the message of a Message action, a macro parameter, the server and
// command of a Direct SQL action, the form of Commit Changes, the display
// block of older links, push-fields items and their list, and the guide of
// Call Guide; and the order in which a form's active links run.
// A Direct SQL command may be a reference in the active-link reference form
// (zfcalref.h), read on first use of its parts.
// The guide call's definition keys are read in zfcmember.cpp.
// Not yet here: the owning lists of active links and containers.
#pragma once

#include <cstdint>

#include "genstr.h"
#include "zfcassign.h"
#include "zfcclist.h"
#include "zfcstrct.h"

class CZQStatusList;

class CZQMessageStruct : public CZQListItemStruct {
public:
  CZQMessageStruct();
  CZQMessageStruct(const CZQMessageStruct& src);
  ~CZQMessageStruct() override;
  CZQMessageStruct& operator=(const CZQMessageStruct& src);

  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override;
  // The record's text is this item's.
  bool Export(void* pRecord) const override;
  // False for null, or with no text when it cannot be copied.
  bool Assign(const ZQMessageStruct* pSource);

  // Null leaves no text.
  void SetMessageText(const char* pszText);
  // A number other than 0 also takes its message text.
  void SetMessage(uint32_t type, int32_t number);
  uint32_t GetMessageType() const { return m_msg.messageType; }
  int32_t GetMessageNum() const { return m_msg.messageNum; }
  const char* GetMessageText() const { return m_msg.messageText; }
  bool GetPromptingPane() const { return m_msg.usePromptingPane != 0; }
  // Type and number alone, for readers that take the text from elsewhere.
  void SetMessageType(uint32_t type) { m_msg.messageType = type; }
  void SetMessageNum(int32_t number) { m_msg.messageNum = number; }
  void SetPromptingPane(bool b) { m_msg.usePromptingPane = b; }

private:
  ZQMessageStruct m_msg;
};

class CZQMacroParmStruct : public CZQListItemStruct {
public:
  CZQMacroParmStruct();
  CZQMacroParmStruct(const CZQMacroParmStruct& src) = default;
  CZQMacroParmStruct& operator=(const CZQMacroParmStruct& src) = default;

  // "<name>/<value>".
  void ToText(CGNString& text) const override;
  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override;
  bool Export(void* pRecord) const override;

  void SetName(const char* pszName) { m_name.SetName(pszName); }
  bool SetValue(const char* pszValue)
  {
    m_value = pszValue ? pszValue : "";
    return true;
  }
  CZQNameType GetNameItem() const { return m_name; }
  const CGNString& GetValue() const { return m_value; }

private:
  CZQNameType m_name;
  CGNString m_value;
};

class CZQSQLStruct : public CZQListItemStruct {
public:
  CZQSQLStruct();
  // The copy reads its reference form again on demand.
  CZQSQLStruct(const CZQSQLStruct& src);
  explicit CZQSQLStruct(const ZQSQLStruct& src);
  CZQSQLStruct& operator=(const CZQSQLStruct& src);

  // "<server>-##-<command>".
  void ToText(CGNString& text) const override;
  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override;
  bool Export(void* pRecord) const override;
  // From export version 6 the command is a counted text; before, it runs to
  // the next "\" with continuation lines joined and must match its count.
  bool ReadDefinition(const char** ppszCursor, CZQStatusList* pStatus, uint32_t exportVersion);

  void GetServerName(CZQServerNameType& name) const { name = m_server; }
  const CGNString& GetCommand() const { return m_command; }

  // The command's reference form, read from the command on first use (a
  // failed read is tried again on the next call).
  const CGNString& GetReferenceName() { return Reference().GetName(); }
  int32_t GetReferenceNumber1() { return Reference().GetNumber(1); }
  int32_t GetReferenceNumber2() { return Reference().GetNumber(2); }
  int32_t GetReferenceNumber3() { return Reference().GetNumber(3); }
  ZQFieldValueList& GetKeywordList() { return Reference().GetKeywordList(); }
  ZQFieldValueList& GetFieldValueList() { return Reference().GetFieldValueList(); }
  bool ParseReference() { return m_reference.Parse(m_command, 3); }

private:
  CZQActiveLinkRef& Reference()
  {
    if (!m_reference.IsParsed())
      ParseReference();
    return m_reference;
  }

  CZQServerNameType m_server;
  CGNString m_command;
  CZQActiveLinkRef m_reference;
};

class CZQCommitChangesStruct : public CZQListItemStruct {
public:
  explicit CZQCommitChangesStruct(const char* pszForm = nullptr);
  CZQCommitChangesStruct(const CZQCommitChangesStruct& src) = default;
  CZQCommitChangesStruct& operator=(const CZQCommitChangesStruct& src) = default;

  // The form name.
  void ToText(CGNString& text) const override;
  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override;
  bool Export(void* pRecord) const override;
  CZQNameType GetFormNameItem() const { return m_form; }

private:
  CZQNameType m_form;
};

// The display block of older active links, held whole.
class CZQDisplayStruct : public CZQListItemStruct {
public:
  CZQDisplayStruct();
  CZQDisplayStruct(const CZQDisplayStruct& src) = default;
  CZQDisplayStruct& operator=(const CZQDisplayStruct& src) = default;

  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override;
  bool Export(void* pRecord) const override;

  // Texts of at most 254 bytes; longer ones are refused.
  bool SetFirstText(const char* pszText);
  bool SetSecondText(const char* pszText);
  // 1 or 2.
  bool SetFirstCode(uint32_t code);
  // 0 to 6.
  bool SetSecondCode(uint32_t code);
  void SetFlag(bool b) { m_block.words[2] = b ? 1 : 2; }

private:
  ZQDisplayStruct m_block;
};

class CZQPushFieldsStruct : public CZQListItemStruct {
public:
  CZQPushFieldsStruct();
  CZQPushFieldsStruct(const CZQPushFieldsStruct& src);
  explicit CZQPushFieldsStruct(const ZQPushFieldsStruct& src);
  CZQPushFieldsStruct& operator=(const CZQPushFieldsStruct& src);

  void Assign(const ZQPushFieldsStruct& src);
  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override;
  // The export buffers are this item's.
  bool Export(void* pRecord) const override;
  // The target's encoding, then the source's.
  bool ReadDefinition(const char** ppszCursor, CZQStatusList* pStatus, uint32_t exportVersion);

  CZQAssignFieldStruct& GetTarget() { return m_target; }
  CZQAssignStruct& GetSource() { return m_source; }

private:
  mutable CZQAssignFieldStruct m_target;
  mutable CZQAssignStruct m_source;
};

class CZQPushFieldsList : public CZQCoreList {
public:
  CZQPushFieldsList() = default;
  CZQPushFieldsList(const CZQPushFieldsList& src);
  explicit CZQPushFieldsList(const ZQPushFieldsList& src);
  CZQPushFieldsList& operator=(const CZQPushFieldsList& src);

  void Assign(const ZQPushFieldsList& src);
  bool Export(ZQPushFieldsList* pList) { return ExportList(pList); }
  CZQPushFieldsStruct* GetPushFieldsAt(int i) { return static_cast<CZQPushFieldsStruct*>(GetItemAt(i)); }
};

class CZQCallGuideStruct : public CZQListItemStruct {
public:
  CZQCallGuideStruct();
  CZQCallGuideStruct(const CZQCallGuideStruct& src);
  explicit CZQCallGuideStruct(const ZQCallGuideStruct& src);
  CZQCallGuideStruct& operator=(const CZQCallGuideStruct& src);

  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override;
  // Server name, guide name, mode and table id.
  bool Export(void* pRecord) const override;

  void SetGuideName(const char* pszName) { m_guide.SetName(pszName); }
  void SetServerName(const CZQServerNameType& name) { m_server = name; }
  const char* GetGuideName() const { return m_guide.GetName(); }
  const char* GetServerName() const { return m_server.GetName(); }
  uint32_t GetGuideMode() const { return m_mode; }
  ZQInternalId GetGuideTableId() const { return m_tableId; }
  CZQFieldAssignList& GetInputMapping() { return m_input; }
  CZQFieldAssignList& GetOutputMapping() { return m_output; }
  void SetGuideMode(uint32_t mode) { m_mode = mode; }
  void SetGuideTableId(ZQInternalId id) { m_tableId = id; }
  // Kept on the client only (0 as loaded): bit 0 loops over the selected
  // rows of the guide's table alone.
  uint32_t GetLoopMode() const { return m_third; }
  void SetLoopMode(uint32_t mode) { m_third = mode; }
  // The action's form: server, guide, mode and both mappings (views).
  bool ExportToAction(ZQCallGuideStruct* pDest);
  // Reads from the "call-server" line to the block's "   }" line (left at
  // it) or the end of the text.
  bool ParseDefinition(const char** ppszCursor, CZQStatusList* pStatus, uint32_t exportVersion);

private:
  CZQServerNameType m_server;
  CZQNameType m_guide;
  uint32_t m_mode = 0;
  ZQInternalId m_tableId = 0;
  uint32_t m_third = 0;
  CZQFieldAssignList m_input;
  CZQFieldAssignList m_output;
};

// The order in which active links run: by execution order, then by name
// byte for byte; a missing link sorts after every other. A strict weak
// order for sorting: true when a runs before b.
bool ActiveLinkRunsBefore(bool bHasA, uint32_t orderA, const char* pszNameA, bool bHasB,
                          uint32_t orderB, const char* pszNameB);
