// The Set Characteristics action (see csalengine.h): one field's
// visibility, access, refresh, label colour, character menu, label text,
// label font and the keyboard focus, each applied through the window
// adapter and traced. A field that its view marks as fixed (display
// property 255 = 1) is never changed. Guides learn of focus moves once
// guides exist.
#include "csalengine.h"

#include <cstdlib>
#include <cstring>

#include "csexpand.h"
#include "csfldinst.h"
#include "csmsg.h"
#include "csschema.h"
#include "csvalue.h"
#include "cswinadapter.h"
#include "zfcactn.h"
#include "zfcprop.h"
#include "zfcpropid.h"
#include "zfcschma.h"

namespace {

constexpr uint32_t kDefaultColor = 0xFF000000;
// Texts of labels, fonts and colours are read up to this many bytes.
constexpr int kTextSize = 256;

// The access options as the action keeps them.
enum { kReadOnly = 0, kDisabled = 1, kReadWrite = 2 };

bool ReadUnsigned(CZQPropList& props, uint32_t id, uint32_t& n)
{
  CZQPropStruct* p = props.FindProp(id);
  return p && p->GetUnsigned(id, n) == CZQPropStruct::kOwn;
}

bool ReadText(CZQPropStruct* p, uint32_t id, CGNString& text)
{
  char buffer[kTextSize] = "";
  if (!p || p->GetKind() == 0 || p->GetText(id, buffer, kTextSize) < 0)
    return false;
  text = buffer;
  return true;
}

// "$<id>$" names a field; anything else is no reference.
bool ParseFieldReference(const CGNString& text, ZQInternalId& id)
{
  const unsigned n = text.GetLength();
  if (n <= 2 || text[0] != '$' || text[n - 1] != '$')
    return false;
  id = ZQInternalId(strtoul(static_cast<const char*>(text) + 1, nullptr, 10));
  return true;
}

// The group-list fields name their groups by the form's server.
bool IsGroupListField(ZQInternalId id) { return FieldTypeForFieldId(id, 0) == kFieldTypeReservedChar; }

bool IsShownInView(CCSFieldInstance* pField)
{
  return pField && pField->GetField() && pField->GetField()->HasDisplayInstance(pField->GetVui());
}

}  // namespace

bool CActiveLinkEngine::PerformSetCharacteristicsAction(CZQActiveLink&, int, CZQActionStruct& action,
                                                        CSchemaAdapter& window, CCSFieldInstanceList& fields,
                                                        CZQStatusList&, CZQCallGuideStruct*)
{
  CZQInternalId target;
  CZQNameType menuName;
  CZQPropList props;
  int32_t focus = 0;
  uint32_t access = 0, option = 0;
  action.GetFieldCharacteristics(target, menuName, props, focus, access, option);
  CCSSchema* pForm = window.GetSchema();
  ZQInternalId id = target.GetId();
  if ((option & 1) && pForm) {
    CGNString reference, value;
    reference.sprintf("$%lu$", static_cast<unsigned long>(id));
    ExpandFieldReferences(reference, *pForm, false, true, value, false);
    id = ZQInternalId(strtol(value, nullptr, 10));
  }

  CCSFieldInstance* pField = fields.FindField(id);
  uint32_t fixed = 0;
  if (pField && pField->GetField() && pField->GetField()->GetDisplayPropInt(pField->GetVui(), ZQProp::kFixed, fixed) == 0 &&
      fixed == 1)
    return true;
  if (id == 0 || !pField) {
    TraceMessage(IDS_NO_SUCH_FIELD, 14, false);
  } else {
    CGNString label;
    if (!pField->ReadViewLabel(label) || label.IsEmpty())
      label = pField->GetField() ? pField->GetField()->GetName() : "";
    TraceMessage(IDS_FOR_FIELD, 12, false, static_cast<const char*>(label), static_cast<unsigned long>(id));
  }

  uint32_t visible = 0;
  if (ReadUnsigned(props, ZQProp::kVisible, visible)) {
    if (visible) {
      window.ShowField(id);
      TraceMessage(IDS_FIELD_VISIBLE, 14, false);
    } else {
      window.HideField(id);
      TraceMessage(IDS_FIELD_HIDDEN, 14, false);
    }
  }

  // The adapter's access requests 1, 0 and 2 leave read-only, disabled and
  // read-write.
  if (access == kReadOnly) {
    window.SetFieldAccess1(id);
    TraceMessage(IDS_FIELD_READ_ONLY, 14, false);
  } else if (access == kReadWrite && pField) {
    window.SetFieldAccess2(id);
    TraceMessage(IDS_FIELD_READ_WRITE, 14, false);
  } else if (access == kDisabled) {
    window.SetFieldAccess0(id);
    TraceMessage(IDS_FIELD_DISABLED, 14, false);
  }

  uint32_t refresh = 0;
  if (ReadUnsigned(props, ZQProp::kRefresh, refresh) && refresh == 1) {
    window.RefreshTableField(id, 0);
    TraceMessage(IDS_REFRESH_FIELD, 14, false);
  }

  for (int i = 0; i < props.GetCount(); ++i) {
    CZQPropStruct* p = props.GetItem(i);
    CGNString color;
    if (!p || p->GetPropId() != ZQProp::kLabelColour || !ReadText(p, ZQProp::kLabelColour, color))
      continue;
    if (window.IsAccessibleMode()) {
      TraceMessage(IDS_LABEL_COLOR_IGNORED, 14, false);
    } else if (color.IsEmpty()) {
      window.SetFieldAppearance(id, kDefaultColor);
      TraceMessage(IDS_LABEL_DEFAULT_COLOR, 14, false);
    } else {
      window.SetFieldAppearance(id, uint32_t(strtoul(color, nullptr, 0)));
      TraceMessage(IDS_LABEL_COLOR, 14, false, static_cast<const char*>(color));
    }
    break;
  }

  CGNString menu(menuName.GetName());
  if (!menu.IsEmpty()) {
    ZQInternalId source = 0;
    bool bMasked = false;
    if (ParseFieldReference(menu, source)) {
      if (CCSFieldInstance* pSource = fields.FindField(source)) {
        pSource->GetValueText(menu);
        bMasked = pSource->GetValue()->IsMaskedKind();
      }
    }
    window.SetFieldMenu(int(id), menu, pField);
    TraceMessage(IDS_FIELD_MENU, 14, false, bMasked ? "***" : static_cast<const char*>(menu));
  }

  CGNString label;
  if (ReadText(props.FindProp(ZQProp::kLabel), ZQProp::kLabel, label)) {
    ZQInternalId source = 0;
    bool bMasked = false;
    if (ParseFieldReference(label, source)) {
      if (CCSFieldInstance* pSource = fields.FindField(source)) {
        pSource->GetValue()->ToText(label, IsGroupListField(source) ? pForm : nullptr);
        bMasked = pSource->GetValue()->IsMaskedKind();
      }
    }
    if (IsShownInView(pField))
      window.SetFieldLabel(pField, label);
    TraceMessage(IDS_FIELD_LABEL, 14, false, bMasked ? "***" : static_cast<const char*>(label));
  }

  CGNString font;
  if (ReadText(props.FindProp(ZQProp::kLabelFont), ZQProp::kLabelFont, font)) {
    if (IsShownInView(pField))
      window.SetFieldFont(pField, font);
    TraceMessage(IDS_FIELD_LABEL_FONT, 14, false, static_cast<const char*>(font));
  }

  if (focus != 0 && pField && pField->IsVisible(true) && pField->GetAccess() != 2) {
    TraceMessage(IDS_SET_FOCUS, 14, true);
    window.SetFocusToField(id);
    SetWorkflowFocus(id);
  }
  return true;
}
