// The reader of one action block of the definition text (see zfcactn.h):
// the block's key lines, each opening the action's type or adding to its
// members. A member key before the key that opens its type is ignored, so
// that no key works on the members of another type. Plain set-field,
// command and SQL values are refused from export version 5 on: such
// servers write them enciphered.
#include <cstdlib>
#include <cstring>

#include "genstr.h"
#include "zfcactn.h"
#include "zfcactnkeys.h"
#include "zfcdeftext.h"
#include "zfclist.h"
#include "zfcmsg.h"
#include "zfcutil.h"

namespace zfcactblock {

// The first export version whose servers encipher these values.
const uint32_t kEncipheredVersion = 5;

const char kSetField[] = "      set-field   : ";
const char kEncryptSetField[] = " encrypt-set-field: ";
const char kPushField[] = "      push-field  : ";
const char kCommand[] = "      command     : ";
const char kEncryptCommand[] = "    encrypt-cmd   : ";
const char kDirectSql[] = "      direct-sql  : ";
const char kEncryptSql[] = "      encrypt-sql : ";
const char kDdeFile[] = "      dde-file    : ";
const char kDdeCommand[] = "      dde-command : ";

const char* ValueStart(const char* p)
{
  return p + kDefinitionKeyLength;
}

// The value of the key line as a text: code 1 as line feeds, client form.
void ReadMultiLineValue(const char* p, CGNString& text)
{
  ReadDefinitionText(p, text);
  text.Replace('\x01', '\n');
  text.ClientFormat();
}

}  // namespace zfcactblock

// The steps of one block; each handler answers what the block loop does
// next.
class CZQActionBlockReader {
public:
  enum Step { kNextLine, kMoved, kFailed };

  CZQActionBlockReader(CZQActionStruct& action, CZQStatusList* pStatus) : m_a(action), m_pStatus(pStatus) {}

  bool Read(const char** ppszCursor);

private:
  typedef Step (CZQActionBlockReader::*Handler)(const char*& p);
  struct Key {
    const char* prefix;
    Handler handler;
  };
  static const Key kKeys[];

  bool Is(uint32_t type) const { return m_a.m_type == type; }
  bool Refused()
  {
    if (m_a.m_exportVersion < zfcactblock::kEncipheredVersion)
      return false;
    if (m_pStatus)
      m_pStatus->AddMessage(kMsgMalformedText, ZQRETURN_ERROR);
    return true;
  }

  Step MessageType(const char*& p);
  Step MessageNum(const char*& p);
  Step MessageText(const char*& p);
  Step MessagePane(const char*& p);
  Step MacroName(const char*& p);
  Step MacroText(const char*& p);
  Step MacroParm(const char*& p);
  Step FieldId(const char*& p);
  Step CharMenu(const char*& p);
  Step Focus(const char*& p);
  Step AccessOption(const char*& p);
  Step Option(const char*& p);
  Step DisplayProps(const char*& p);
  Step SetField(const char*& p) { return Assignments(p, zfcactblock::kSetField, false); }
  Step EncryptSetField(const char*& p) { return Assignments(p, zfcactblock::kEncryptSetField, false); }
  Step PushField(const char*& p) { return Assignments(p, zfcactblock::kPushField, true); }
  Step Assignments(const char*& p, const char* pszKey, bool bPush);
  Step DirectSql(const char*& p);
  Step EncryptSql(const char*& p);
  Step DdeText(const char*& p);
  Step DdeAction(const char*& p);
  Step DdeRun(const char*& p);
  Step Command(const char*& p);
  Step OpenDialog(const char*& p);
  Step CommitChanges(const char*&) { m_a.OpenType(CZQActionStruct::kCommitChanges); return kNextLine; }
  Step CloseWindow(const char*& p);
  Step CallGuide(const char*& p);
  Step Wait(const char*& p);
  Step ExitGuide(const char*& p);
  Step GotoGuide(const char*& p);
  Step Automation(const char*& p);
  Step GotoAction(const char*& p);

  CZQActionStruct& m_a;
  CZQStatusList* m_pStatus;
};

const CZQActionBlockReader::Key CZQActionBlockReader::kKeys[] = {
  {"      message-type: ", &CZQActionBlockReader::MessageType},
  {"      message-num : ", &CZQActionBlockReader::MessageNum},
  {"      message-text: ", &CZQActionBlockReader::MessageText},
  {"      message-pane: ", &CZQActionBlockReader::MessagePane},
  {"      macro-name  : ", &CZQActionBlockReader::MacroName},
  {"      macro-text  : ", &CZQActionBlockReader::MacroText},
  {"      macro-parms : ", &CZQActionBlockReader::MacroParm},
  {"      id          : ", &CZQActionBlockReader::FieldId},
  {"      char-menu   : ", &CZQActionBlockReader::CharMenu},
  {"      focus       : ", &CZQActionBlockReader::Focus},
  {"      access-opt  : ", &CZQActionBlockReader::AccessOption},
  {"      option      : ", &CZQActionBlockReader::Option},
  {"   display-prop   : ", &CZQActionBlockReader::DisplayProps},
  {zfcactblock::kSetField, &CZQActionBlockReader::SetField},
  {zfcactblock::kEncryptSetField, &CZQActionBlockReader::EncryptSetField},
  {zfcactblock::kPushField, &CZQActionBlockReader::PushField},
  {zfcactblock::kDirectSql, &CZQActionBlockReader::DirectSql},
  {zfcactblock::kEncryptSql, &CZQActionBlockReader::EncryptSql},
  {"      dde-service : ", &CZQActionBlockReader::DdeText},
  {"      dde-topic   : ", &CZQActionBlockReader::DdeText},
  {"      dde-item    : ", &CZQActionBlockReader::DdeText},
  {"      dde-action  : ", &CZQActionBlockReader::DdeAction},
  {zfcactblock::kDdeFile, &CZQActionBlockReader::DdeRun},
  {zfcactblock::kDdeCommand, &CZQActionBlockReader::DdeRun},
  {zfcactblock::kCommand, &CZQActionBlockReader::Command},
  {zfcactblock::kEncryptCommand, &CZQActionBlockReader::Command},
  {"      open-server : ", &CZQActionBlockReader::OpenDialog},
  {"    commit_changes: ", &CZQActionBlockReader::CommitChanges},
  {"      close-wnd   : ", &CZQActionBlockReader::CloseWindow},
  {"      call-server : ", &CZQActionBlockReader::CallGuide},
  {"      wait        : ", &CZQActionBlockReader::Wait},
  {"      exit guide  : ", &CZQActionBlockReader::ExitGuide},
  {"      goto guide  : ", &CZQActionBlockReader::GotoGuide},
  {"      auto-server : ", &CZQActionBlockReader::Automation},
  {"      goto action : ", &CZQActionBlockReader::GotoAction},
};

bool CZQActionBlockReader::Read(const char** ppszCursor)
{
  const char* p = *ppszCursor;
  for (;;) {
    *ppszCursor = p;
    if (!p)
      return true;
    if (MatchDefinitionLine(p, "   }", 4)) {
      NextDefinitionLine(&p);
      *ppszCursor = p;
      return true;
    }
    Step step = kNextLine;
    for (const Key& key : kKeys) {
      if (MatchDefinitionKey(p, key.prefix)) {
        step = (this->*key.handler)(p);
        break;
      }
    }
    if (step == kFailed) {
      *ppszCursor = p;
      return false;
    }
    if (step == kNextLine)
      NextDefinitionLine(&p);
  }
}

CZQActionBlockReader::Step CZQActionBlockReader::MessageType(const char*& p)
{
  m_a.OpenType(CZQActionStruct::kMessage);
  if (m_a.m_pMessage)
    m_a.m_pMessage->SetMessageType(uint32_t(ReadDefinitionNumber(p)));
  return kNextLine;
}

CZQActionBlockReader::Step CZQActionBlockReader::MessageNum(const char*& p)
{
  if (Is(CZQActionStruct::kMessage) && m_a.m_pMessage)
    m_a.m_pMessage->SetMessageNum(ReadDefinitionNumber(p));
  return kNextLine;
}

CZQActionBlockReader::Step CZQActionBlockReader::MessageText(const char*& p)
{
  if (!Is(CZQActionStruct::kMessage) || !m_a.m_pMessage)
    return kNextLine;
  CGNString text;
  zfcactblock::ReadMultiLineValue(p, text);
  const char* pszOld = m_a.m_pMessage->GetMessageText();
  if (pszOld && *pszOld) {
    CGNString joined(pszOld);
    joined += text;
    m_a.m_pMessage->SetMessageText(joined);
  } else {
    m_a.m_pMessage->SetMessageText(text);
  }
  return kNextLine;
}

CZQActionBlockReader::Step CZQActionBlockReader::MessagePane(const char*& p)
{
  if (Is(CZQActionStruct::kMessage) && m_a.m_pMessage)
    m_a.m_pMessage->SetPromptingPane(ReadDefinitionNumber(p) != 0);
  return kNextLine;
}

CZQActionBlockReader::Step CZQActionBlockReader::MacroName(const char*& p)
{
  m_a.OpenType(CZQActionStruct::kMacro);
  CGNString name;
  ReadDefinitionText(p, name);
  m_a.m_name.SetName(name);
  return kNextLine;
}

CZQActionBlockReader::Step CZQActionBlockReader::MacroText(const char*& p)
{
  if (!Is(CZQActionStruct::kMacro))
    return kNextLine;
  CGNString text;
  ReadDefinitionText(p, text);
  text.Replace('\x01', '\n');
  text.Replace('\x04', '\x01');
  m_a.m_texts[0] += text;
  return kNextLine;
}

CZQActionBlockReader::Step CZQActionBlockReader::MacroParm(const char*& p)
{
  if (!Is(CZQActionStruct::kMacro))
    return kNextLine;
  CGNString line;
  ReadDefinitionText(p, line);
  const char* v = line;
  const char* pName = zfc::PastSeparator(v);
  if (!pName || *v == '-')
    return kFailed;
  // The name's character count, as bytes of this line; never past it.
  long long nChars = zfc::ReadCount(v);
  size_t nBytes = zfc::ClientBytesForCount(pName, size_t(nChars < 0 ? 0 : nChars));
  // A count that runs past the line finds no separator behind the name.
  if (nChars < 0 || pName[nBytes] != '\\')
    return kFailed;
  CGNString name;
  name.CopyNBytes(pName, unsigned(nBytes));
  const char* pValue = pName + nBytes + 1;
  CZQMacroParmStruct* pParm = new (std::nothrow) CZQMacroParmStruct();
  if (!pParm)
    return kFailed;
  pParm->SetName(name);
  pParm->SetValue(pValue);
  if (!m_a.m_parms.AddNoCopy(pParm)) {
    delete pParm;
    return kFailed;
  }
  return kNextLine;
}

CZQActionBlockReader::Step CZQActionBlockReader::FieldId(const char*& p)
{
  m_a.OpenType(CZQActionStruct::kCharacteristics);
  m_a.m_fieldId = ReadDefinitionId(p);
  return kNextLine;
}

CZQActionBlockReader::Step CZQActionBlockReader::CharMenu(const char*& p)
{
  if (Is(CZQActionStruct::kCharacteristics)) {
    CGNString menu;
    ReadDefinitionText(p, menu);
    m_a.m_name.SetName(menu);
  }
  return kNextLine;
}

CZQActionBlockReader::Step CZQActionBlockReader::Focus(const char*& p)
{
  if (Is(CZQActionStruct::kCharacteristics))
    m_a.m_focus = ReadDefinitionNumber(p);
  return kNextLine;
}

CZQActionBlockReader::Step CZQActionBlockReader::AccessOption(const char*& p)
{
  if (Is(CZQActionStruct::kCharacteristics))
    m_a.m_accessOption = CZQActionStruct::AccessOptionFromApi(uint32_t(ReadDefinitionNumber(p)));
  return kNextLine;
}

CZQActionBlockReader::Step CZQActionBlockReader::Option(const char*& p)
{
  if (Is(CZQActionStruct::kCharacteristics))
    m_a.m_option = uint32_t(ReadDefinitionNumber(p));
  return kNextLine;
}

CZQActionBlockReader::Step CZQActionBlockReader::DisplayProps(const char*& p)
{
  m_a.OpenType(CZQActionStruct::kCharacteristics);
  const char* q = zfcactblock::ValueStart(p);
  if (!m_a.m_props.ParseDefinitionText(&q)) {
    p = q;
    return kFailed;
  }
  // The list ends its line; anything left behind it is not a key.
  if (q && q > p && q[-1] != '\n')
    NextDefinitionLine(&q);
  p = q;
  return kMoved;
}

CZQActionBlockReader::Step CZQActionBlockReader::Assignments(const char*& p, const char* pszKey, bool bPush)
{
  if (pszKey == zfcactblock::kSetField && Refused())
    return kFailed;
  const char* pValue = zfcactblock::ValueStart(p);
  uint32_t n = uint32_t(strtoul(pValue, nullptr, 10));
  uint32_t type = bPush ? CZQActionStruct::kPushFields : CZQActionStruct::kSetFields;
  if (n == 0 && Is(type)) {
    if (bPush && m_a.m_pPushFields)
      m_a.m_pPushFields->RemoveAll(true);
    else if (!bPush && m_a.m_pAssignments)
      m_a.m_pAssignments->RemoveAll(true);
  }
  CGNString text;
  for (bool bFirst = true; p && MatchDefinitionKey(p, pszKey); bFirst = false) {
    CGNString line;
    ReadDefinitionText(p, line);
    if (!bFirst && uint32_t(strtoul(line, nullptr, 10)) != n)
      break;
    const char* pPart = zfc::PastSeparator(line);
    if (!pPart)
      return kFailed;
    text += pPart;
    NextDefinitionLine(&p);
  }
  if (pszKey == zfcactblock::kEncryptSetField) {
    const char* pSource = text;
    CGNString plain;
    DecipherDefinitionValue(&pSource, m_a.m_keyNumber, nullptr, plain);
    text = plain;
  } else {
    text.Replace('\x01', '\n');
  }
  m_a.OpenType(type);
  const char* q = text;
  if (bPush) {
    CZQPushFieldsStruct item;
    if (!m_a.m_pPushFields || !item.ReadDefinition(&q, m_pStatus, m_a.m_exportVersion) ||
        !m_a.m_pPushFields->Add(&item))
      return kFailed;
    return kMoved;
  }
  CZQFieldAssignStruct* pItem = new (std::nothrow) CZQFieldAssignStruct();
  if (!pItem || !m_a.m_pAssignments || !pItem->ReadDefinition(&q, m_pStatus, m_a.m_exportVersion) ||
      !m_a.m_pAssignments->AddNoCopy(pItem)) {
    delete pItem;
    return kFailed;
  }
  return kMoved;
}

CZQActionBlockReader::Step CZQActionBlockReader::DirectSql(const char*& p)
{
  if (Refused())
    return kFailed;
  m_a.OpenType(CZQActionStruct::kSQL);
  const char* q = zfcactblock::ValueStart(p);
  if (!m_a.m_pSQL || !m_a.m_pSQL->ReadDefinition(&q, m_pStatus, m_a.m_exportVersion))
    return kFailed;
  // Older servers continue the command on lines of their own.
  if (q)
    p = q;
  return kNextLine;
}

CZQActionBlockReader::Step CZQActionBlockReader::EncryptSql(const char*& p)
{
  m_a.OpenType(CZQActionStruct::kSQL);
  CGNString plain;
  DecipherDefinitionValue(&p, m_a.m_keyNumber, zfcactblock::kEncryptSql, plain);
  const char* q = plain;
  if (!m_a.m_pSQL || !m_a.m_pSQL->ReadDefinition(&q, m_pStatus, m_a.m_exportVersion))
    return kFailed;
  return kMoved;
}

CZQActionBlockReader::Step CZQActionBlockReader::DdeText(const char*& p)
{
  m_a.OpenType(CZQActionStruct::kDDE);
  CGNString text;
  if (p[10] == 'i') {  // "dde-item"
    zfcactblock::ReadMultiLineValue(p, text);
    m_a.m_texts[2] = text;
  } else {
    ReadDefinitionText(p, text);
    m_a.m_texts[p[10] == 's' ? 0 : 1] = text;
  }
  return kNextLine;
}

CZQActionBlockReader::Step CZQActionBlockReader::DdeAction(const char*& p)
{
  m_a.OpenType(CZQActionStruct::kDDE);
  m_a.m_number = uint32_t(ReadDefinitionNumber(p));
  return kNextLine;
}

CZQActionBlockReader::Step CZQActionBlockReader::DdeRun(const char*& p)
{
  m_a.OpenType(CZQActionStruct::kDDE);
  bool bCommand = MatchDefinitionKey(p, zfcactblock::kDdeCommand);
  CGNString value;
  ReadKeyRun(&p, bCommand ? zfcactblock::kDdeCommand : zfcactblock::kDdeFile, value);
  if (bCommand) {
    value.Replace('\x01', '\n');
    value.ClientFormat();
  }
  m_a.m_texts[bCommand ? 4 : 3] = value;
  return kMoved;
}

CZQActionBlockReader::Step CZQActionBlockReader::Command(const char*& p)
{
  CGNString command;
  if (MatchDefinitionKey(p, zfcactblock::kCommand)) {
    if (Refused())
      return kFailed;
    ReadKeyRun(&p, zfcactblock::kCommand, command);
    command.Replace('\x01', '\n');
  } else {
    DecipherDefinitionValue(&p, m_a.m_keyNumber, zfcactblock::kEncryptCommand, command);
  }
  command.ClientFormat();
  // The first command of a block is the one; later ones are read and dropped.
  if (!Is(CZQActionStruct::kProcess)) {
    m_a.OpenType(CZQActionStruct::kProcess);
    m_a.m_texts[0] = command;
  }
  return kMoved;
}

CZQActionBlockReader::Step CZQActionBlockReader::OpenDialog(const char*& p)
{
  m_a.OpenType(CZQActionStruct::kOpenDialog);
  return m_a.m_pOpenDialog && m_a.m_pOpenDialog->ParseDefinition(zfcactblock::ValueStart(p), m_pStatus, m_a.m_exportVersion)
             ? kNextLine
             : kFailed;
}

CZQActionBlockReader::Step CZQActionBlockReader::CloseWindow(const char*& p)
{
  m_a.OpenType(CZQActionStruct::kCloseWindow);
  return m_a.m_pCloseWindow && m_a.m_pCloseWindow->ParseDefinition(zfcactblock::ValueStart(p), m_pStatus) ? kNextLine
                                                                                              : kFailed;
}

CZQActionBlockReader::Step CZQActionBlockReader::CallGuide(const char*& p)
{
  m_a.OpenType(CZQActionStruct::kCallGuide);
  return m_a.m_pCallGuide && m_a.m_pCallGuide->ParseDefinition(&p, m_pStatus, m_a.m_exportVersion) ? kMoved
                                                                                                    : kFailed;
}

CZQActionBlockReader::Step CZQActionBlockReader::Wait(const char*& p)
{
  m_a.OpenType(CZQActionStruct::kWait);
  return m_a.m_pWait && m_a.m_pWait->ParseDefinition(&p) ? kMoved : kFailed;
}

CZQActionBlockReader::Step CZQActionBlockReader::ExitGuide(const char*& p)
{
  m_a.OpenType(CZQActionStruct::kExitGuide);
  return m_a.m_pExitGuide && m_a.m_pExitGuide->ParseDefinition(&p) ? kMoved : kFailed;
}

CZQActionBlockReader::Step CZQActionBlockReader::GotoGuide(const char*& p)
{
  m_a.OpenType(CZQActionStruct::kGotoGuideLabel);
  return m_a.m_pGotoLabel && m_a.m_pGotoLabel->ParseDefinition(&p) ? kMoved : kFailed;
}

CZQActionBlockReader::Step CZQActionBlockReader::Automation(const char*& p)
{
  m_a.OpenType(CZQActionStruct::kAutomation);
  if (!m_a.m_pAutomation)
    return kFailed;
  m_a.m_pAutomation->ParseDefinition(&p);
  return kMoved;
}

CZQActionBlockReader::Step CZQActionBlockReader::GotoAction(const char*& p)
{
  CGNString value;
  ReadDefinitionText(p, value);
  m_a.OpenType(CZQActionStruct::kGoto);
  m_a.m_gotoTag = uint32_t(strtoul(value, nullptr, 10));
  const char* pSep = strchr(value, '\\');
  if (pSep)
    m_a.m_number = uint32_t(strtoul(pSep + 1, nullptr, 10));
  return kNextLine;
}

// ---- CZQActionStruct ----

bool CZQActionStruct::OpenType(uint32_t type)
{
  if (m_type == type)
    return true;
  SetType(type);
  switch (type) {
  case kMessage: m_pMessage.reset(new (std::nothrow) CZQMessageStruct()); return m_pMessage != nullptr;
  case kSetFields: m_pAssignments.reset(new (std::nothrow) CZQFieldAssignList()); return m_pAssignments != nullptr;
  case kCharacteristics: m_accessOption = kAccessOther; return true;
  case kPushFields: m_pPushFields.reset(new (std::nothrow) CZQPushFieldsList()); return m_pPushFields != nullptr;
  case kSQL: m_pSQL.reset(new (std::nothrow) CZQSQLStruct()); return m_pSQL != nullptr;
  case kOpenDialog: m_pOpenDialog.reset(new (std::nothrow) CZQOpenDlgStruct()); return m_pOpenDialog != nullptr;
  case kCloseWindow: m_pCloseWindow.reset(new (std::nothrow) CZQCloseWndStruct()); return m_pCloseWindow != nullptr;
  case kAutomation: m_pAutomation.reset(new (std::nothrow) CZQAutomationStruct()); return m_pAutomation != nullptr;
  case kGotoGuideLabel:
    m_pGotoLabel.reset(new (std::nothrow) CZQGotoGuideLabelStruct());
    return m_pGotoLabel != nullptr;
  case kCallGuide: m_pCallGuide.reset(new (std::nothrow) CZQCallGuideStruct()); return m_pCallGuide != nullptr;
  case kWait: m_pWait.reset(new (std::nothrow) CZQWaitStruct()); return m_pWait != nullptr;
  case kExitGuide: m_pExitGuide.reset(new (std::nothrow) CZQExitGuideStruct()); return m_pExitGuide != nullptr;
  case kGoto: m_gotoTag = 2; return true;
  default: return true;  // texts and numbers start empty; Commit Changes has no member here
  }
}

bool CZQActionStruct::ParseActionDefinition(const char** ppszCursor, CZQStatusList* pStatus)
{
  const char* p = ppszCursor ? *ppszCursor : nullptr;
  if (!p || !(MatchDefinitionLine(p, "   action {", 11) || MatchDefinitionLine(p, "   else {", 9)))
    return false;
  if (!NextDefinitionLine(&p))
    return false;
  Clear();
  *ppszCursor = p;
  return CZQActionBlockReader(*this, pStatus).Read(ppszCursor);
}
