// The form's attachment symbols (see usrattach.h).
#include "usrattach.h"

#include <algorithm>
#include <vector>

#include "attlistctrl.h"
#include "csfldinst.h"
#include "csschema.h"
#include "symlist.h"
#include "zfcatt.h"
#include "zfcattpool.h"
#include "zfcpropid.h"
#include "zquserres.h"

UsrAttachPoolSymbol::UsrAttachPoolSymbol(CMDISchemaView* view, SymbolList* root, const RECT& bounds,
                                         const char* addLabel, const char* deleteLabel, const char* openLabel,
                                         const char* saveLabel, const char* labelColumnTitle,
                                         const char* fileColumnTitle, const char* sizeColumnTitle)
    : AttachPoolSymbol(root, bounds, addLabel, deleteLabel, openLabel, saveLabel, labelColumnTitle,
                       fileColumnTitle, sizeColumnTitle),
      m_pView(view) {}

UsrAttachPoolSymbol::~UsrAttachPoolSymbol() = default;

void UsrAttachPoolSymbol::ReadLabels(CCSFieldInstance* pool, CGNString (&labels)[7]) {
  static const UINT kDefaults[4] = {IDS_ATTACH_ADD_LABEL, IDS_ATTACH_DELETE_LABEL, IDS_ATTACH_OPEN_LABEL,
                                    IDS_ATTACH_SAVE_LABEL};
  CZQBaseField* field = pool ? pool->GetField() : nullptr;
  for (int i = 0; i < 7; ++i) {
    char text[255] = "";
    bool named = field && field->GetDisplayPropString(pool->GetVui(), ZQProp::kAttachAddLabel + uint32_t(i), text,
                                                      sizeof text) == 0;
    labels[i] = named ? text : "";
    if (!named && i < 4) labels[i].LoadStringResource(long(kDefaults[i]));
  }
}

BOOL UsrAttachPoolSymbol::FillFromForm(CCSFieldInstance* pool) {
  CZQAttachPoolField* poolField = pool && pool->GetField() ? pool->GetField()->AsAttachPoolField() : nullptr;
  if (!poolField) return FALSE;
  poolField->ClearAttachFields();
  const ZQInternalId poolId = pool->GetFieldId();
  struct Member {
    uint32_t order;
    CCSFieldInstance* field;
  };
  std::vector<Member> members;
  CCSSchema* form = pool->GetOwnerForm();
  CCSFieldInstanceList* fields = form ? &form->GetFieldInstances() : nullptr;
  for (int i = 0; fields && i < fields->GetCount(); ++i) {
    CCSFieldInstance* f = fields->GetItem(i);
    CZQBaseField* field = f ? f->GetField() : nullptr;
    if (!field || !field->AsAttachField() || f->IsHidden()) continue;
    int32_t parent = 0;
    if (field->GetDisplayPropNumber(f->GetVui(), ZQProp::kDisplayParent, parent) != 0 ||
        ZQInternalId(parent) != poolId)
      continue;
    int32_t order = -1;  // without the property: after every other field
    if (field->GetDisplayPropNumber(f->GetVui(), ZQProp::kAttachOrder, order) != 0) order = -1;
    members.push_back(Member{uint32_t(order), f});
  }
  std::stable_sort(members.begin(), members.end(),
                   [](const Member& a, const Member& b) { return a.order < b.order; });
  for (const Member& m : members) {
    CZQAttachField* field = m.field->GetField()->AsAttachField();
    unsigned int maxSize = 0;
    int type = 0;
    const ZQFieldLimitStruct& limit = field->GetFieldLimit().GetLimitStruct();
    if (limit.dataType == ZQDATA_TYPE_ATTACH) {
      maxSize = limit.u.attachLimits.maxSize;
      type = int(limit.u.attachLimits.attachType);
    }
    char label[255] = "";
    if (field->GetDisplayPropString(m.field->GetVui(), ZQProp::kLabel, label, sizeof label) != 0) label[0] = '\0';
    poolField->AddAttachField(field);
    AddSlot(int(field->GetFieldId()), maxSize, type, label);
    field->SetPoolId(poolId);
  }
  return TRUE;
}

UsrAttachSymbol::UsrAttachSymbol(CMDISchemaView* view, SymbolList* root, const RECT& bounds, int fieldId)
    : AttachSymbol(root, bounds), m_pView(view), m_fieldId(fieldId) {}

UsrAttachSymbol::~UsrAttachSymbol() = default;

BOOL UsrAttachSymbol::SetValueText(const char* text) {
  CAttListCtrl* list = GetSharedList();
  return list ? list->SetFileForField(text, m_fieldId) : FALSE;
}

int UsrAttachSymbol::GetValueText(CGNString& text) {
  text.Empty();
  if (CAttListCtrl* list = GetSharedList()) list->GetPathForField(m_fieldId, text);
  return int(text.GetLength());
}

BOOL UsrAttachSymbol::TextDiffers(const char* text) {
  CGNString current;
  GetValueText(current);
  return text ? current != text : !current.IsEmpty();
}

BOOL UsrAttachSymbol::Activate(HWND window, BOOL backward) {
  SymbolList* root = GetRootOwner();
  SymbolBase* active = root ? root->GetActiveSymbol() : nullptr;
  if (active && active != this && !root->CanFocusLeave(active, this)) return FALSE;
  return AttachSymbol::Activate(window, backward);
}
