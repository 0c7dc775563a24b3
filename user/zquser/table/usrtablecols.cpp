// The table's columns from its column fields and the view's display
// properties, its options and labels, and the column widths kept in the
// user's profile under [TableFieldColumnWidth].
#include <cstdio>
#include <cstdlib>

#include "csadapter.h"
#include "csexpand.h"
#include "csfactry.h"
#include "csfldinst.h"
#include "cspref.h"
#include "csschema.h"
#include "csworkspace.h"
#include "formdoc.h"
#include "osconfig.h"
#include "schemaview.h"
#include "symsession.h"
#include "tblsortkeys.h"
#include "usrtable.h"
#include "usrtableprops.h"
#include "zfcpropid.h"
#include "zfcserver.h"
#include "zfctable.h"
#include "zfcvuitext.h"
#include "zfcdispinst.h"

namespace {

const char kWidthSection[] = "TableFieldColumnWidth";
// The width of a column without a stored or defined one, in form units.
constexpr long kDefaultColumnWidth = 40000;
// Form coordinates are stored for reference base units of 9 by 13.
constexpr int kRefX = 9, kRefY = 13;

// An integer display property; false when the view does not set it.
bool PropInt(CZQBaseField* field, uint32_t vui, uint32_t prop, uint32_t& value) {
  value = 0;
  return field && field->GetDisplayPropInt(vui, prop, value) == 0;
}

// A text display property: 0 set, 1 defaulted, -1 not readable.
int PropText(CZQBaseField* field, uint32_t vui, uint32_t prop, CGNString& text) {
  text.Empty();
  char* copy = nullptr;
  const int rc = field ? field->GetDisplayPropStringCopy(vui, prop, &copy) : -1;
  if (rc == 0 && copy) text = copy;
  delete[] copy;
  return rc;
}

CGNString JoinedNames(const CZQFieldLimit& limit) {
  CZQNameList names;
  limit.GetEnumNames(names);
  CGNString joined;
  for (int i = 0; i < names.GetCount(); ++i) {
    if (i) joined += "\n";
    joined += names.GetItem(i)->GetName();
  }
  return joined;
}

}  // namespace

UsrTableSymbol::UsrTableSymbol(CMDISchemaView* view, SymbolList* list, const RECT& bounds, int fitColumns)
    : TableSymbol(list, bounds, fitColumns), m_pView(view) {}

UsrTableSymbol::~UsrTableSymbol() = default;

CCSFieldInstance* UsrTableSymbol::GetTableField() const {
  return m_pView ? m_pView->FindFieldBySymbol(this) : nullptr;
}

CCSFieldInstance* UsrTableSymbol::ColumnInstance(long key) const {
  CMDIFormDoc* doc = m_pView ? m_pView->GetDocument() : nullptr;
  CCSSchema* form = doc ? doc->GetSchema() : nullptr;
  return form ? form->GetFieldInstances().FindField(ZQInternalId(key)) : nullptr;
}

int UsrTableSymbol::ScreenReaderMode() const {
  CMDIFormDoc* doc = m_pView ? m_pView->GetDocument() : nullptr;
  CAppAdapter* session = doc ? doc->GetSession() : nullptr;
  CUserPreferences* prefs = session && session->GetWorkspace() ? session->GetWorkspace()->GetPreferences() : nullptr;
  return prefs && CGNString(prefs->AccessibleMode) == "2";
}

bool UsrTableSymbol::IsStaticColumn(CZQColumnField& column, CCSFieldInstance& instance) {
  CZQBaseField* data = column.GetDataField();
  const int type = data ? data->GetFieldType() : kFieldTypeNone;
  const bool holdsData = data && type != kFieldTypeTrim && type != kFieldTypeControl;
  uint32_t own = 0;
  return !(holdsData && PropInt(instance.GetField(), instance.GetVui(), TableProp::kOwnControl, own) && own == 1);
}

void UsrTableSymbol::SourceForm(CCSFieldInstance& table, CGNString& form) {
  CZQTableField* def = table.GetField() ? table.GetField()->AsTableField() : nullptr;
  form = def ? def->GetSourceFormName() : "";
  if (CCSSchema* owner = table.GetOwnerForm()) {
    ExpandFormReferences(*owner, form);
    if (form == "@") form = owner->GetSchemaName().GetName();
  }
}

CZQServer* UsrTableSymbol::SourceServer(CCSFieldInstance& table, CGNString* pName) {
  CZQTableField* def = table.GetField() ? table.GetField()->AsTableField() : nullptr;
  CMDIFormDoc* doc = m_pView ? m_pView->GetDocument() : nullptr;
  CAppAdapter* session = doc ? doc->GetSession() : nullptr;
  if (!def || !session || !session->GetWorkspace()) return nullptr;
  CGNString name(def->GetSourceServerName());
  if (CCSSchema* owner = table.GetOwnerForm()) ExpandFormReferences(*owner, name);
  // "@" is the form's own server.
  if (name.IsEmpty() || name == "@") name = doc->GetServerName().GetName();
  if (pName) *pName = name;
  return session->GetWorkspace()->GetServer(name);
}

bool UsrTableSymbol::GetViewColumns(CCSFieldInstance& table, CZQColumnFieldPtrList& columns) {
  CZQTableField* def = table.GetField() ? table.GetField()->AsTableField() : nullptr;
  if (!def) return false;
  def->GetColumnsOrderedBy(TableProp::kColumnPosition, table.GetVui(), columns);
  return true;
}

CGNString UsrTableSymbol::ProfileKey(CCSFieldInstance& table, long columnId) const {
  CMDIFormDoc* doc = m_pView->GetDocument();
  CCSSchema* form = doc->GetSchema();
  char key[600];
  snprintf(key, sizeof key, "%s|%s|%u|%u", doc->GetServerName().GetName(), form->GetSchemaName().GetName(),
           unsigned(table.GetVui()), unsigned(columnId));
  return CGNString(key);
}

bool UsrTableSymbol::BuildColumns(CCSFieldInstance& table) {
  CMDIFormDoc* doc = m_pView ? m_pView->GetDocument() : nullptr;
  CAppAdapter* session = doc ? doc->GetSession() : nullptr;
  CCSSchema* form = doc ? doc->GetSchema() : nullptr;
  CZQServer* server = session && session->GetWorkspace() ? session->GetWorkspace()->GetServer(doc->GetServerName().GetName())
                                                         : nullptr;
  CZQStatusList status;
  CCSSchemaFactory* factory = server ? session->GetSchemaFactory(server, &status) : nullptr;
  if (!factory || !form) return false;
  CZQTableField* def = table.GetField() ? table.GetField()->AsTableField() : nullptr;
  if (def) {
    CGNString source;
    SourceForm(table, source);
    def->SetSourceFormName(source);
    // The column definitions are read from the source server by name: "@"
    // (the form's own server) names none, and the columns would stay
    // unresolved, their cells never asked for.
    CGNString sourceServer;
    if (SourceServer(table, &sourceServer)) def->SetSourceServerName(sourceServer);
    factory->LoadTableColumns(&table, *server, status, *form);
    factory->ResolveDisplayFormColumns(&table);
  }
  for (int i = GetColumnCount() - 1; i >= 0; --i) RemoveColumn(GetColumnKey(i));
  if (ScreenReaderMode()) SetAccessibleMarker('\x01', 1);
  MakeColumns(table);
  m_columnsBuilt = 1;
  return true;
}

bool UsrTableSymbol::MakeColumns(CCSFieldInstance& table) {
  CZQColumnFieldPtrList columns;
  if (!GetViewColumns(table, columns)) return false;
  CZQBaseField* def = table.GetField();
  const uint32_t vui = table.GetVui();
  m_pColourMap.reset();
  CGNString text;
  if (!GetSession()->GetAccessibleMode() && PropText(def, vui, ZQProp::kValueMap, text) == 0) {
    m_pColourMap = std::make_unique<CZQValueMapSpec>();
    m_pColourMap->Parse(text);
  }
  const BOOL oldLock = LockUpdate(TRUE);
  struct RestoreRedraw {
    CTblGridWnd& grid;
    BOOL old;
    ~RestoreRedraw() {
      grid.LockUpdate(old);
      if (!old) grid.Redraw();
    }
  } restore{*this, oldLock};

  CZQServer* server = SourceServer(table);
  if (!server) return false;
  SetOldServer(server->GetMajorVersion() < 5);
  CMDIFormDoc* doc = m_pView->GetDocument();
  CAppAdapter* session = doc->GetSession();
  CUserWorkspace* workspace = session->GetWorkspace();
  CUserPreferences* prefs = workspace->GetPreferences();
  const long dateMode = prefs ? atol(prefs->DispDateMode) : 1;
  IZQPreferenceSet* widths = workspace->GetPreferenceSet();
  const int screenReader = ScreenReaderMode();
  std::vector<TblSortColumn> sortColumns;

  for (int i = 0; i < columns.GetCount(); ++i) {
    CZQColumnField* column = columns.GetItem(i);
    CCSFieldInstance* instance = column ? ColumnInstance(long(column->GetFieldId())) : nullptr;
    if (!instance) continue;
    const long key = long(column->GetFieldId());
    uint32_t wrap = 1;
    if (!screenReader && !PropInt(column, vui, TableProp::kColumnWrap, wrap)) wrap = 0;
    instance->GetValue();
    const int isStatic = IsStaticColumn(*column, *instance) ? 1 : 0;
    CZQBaseField* data = column->GetDataField();
    const int type = data ? data->GetFieldType() : kFieldTypeChar;
    const ZQFieldLimitStruct* limits =
        data && data->AsDataField() ? &data->AsDataField()->GetFieldLimit().GetLimitStruct() : nullptr;
    switch (type) {
      case kFieldTypeEnum: {
        // Names and style of the form's own field for a column of the form.
        CCSFieldInstance* own = column->GetDataSource() == 1 ? ColumnInstance(long(column->GetDataFieldId())) : nullptr;
        const CGNString names = own ? JoinedNames(own->GetFieldLimit())
                                    : (data->AsDataField() ? JoinedNames(data->AsDataField()->GetFieldLimit()) : "");
        uint32_t style = 0;
        if (own) PropInt(own->GetField(), own->GetVui(), ZQProp::kRadioStyle, style);
        else PropInt(data, data->GetDispInstList().GetCurrentVui(), ZQProp::kRadioStyle, style);
        AddSelectionColumn(key, isStatic, int(wrap), names, style == 1 ? kRadio : style == 2 ? kCheckBox : kDropDown);
        break;
      }
      case kFieldTypeInteger: AddIntegerColumn(key, isStatic, int(wrap)); break;
      case kFieldTypeReal:
        AddRealColumn(key, isStatic, int(wrap),
                      limits && limits->dataType == ZQDATA_TYPE_REAL ? limits->u.realLimits.precision : -1);
        break;
      case kFieldTypeTime: {
        uint32_t style = 0;
        PropInt(instance->GetField(), instance->GetVui(), ZQProp::kDateTimeStyle, style);
        if (style == 1) AddTimeColumn(key, isStatic, int(wrap));
        else if (style == 2) AddDateColumn(key, isStatic, int(wrap), dateMode);
        else AddDateTimeColumn(key, isStatic, int(wrap), dateMode);
        break;
      }
      case kFieldTypeDecimal:
        AddDecimalColumn(key, isStatic, int(wrap),
                         limits && limits->dataType == ZQDATA_TYPE_DECIMAL ? limits->u.decimalLimits.precision : -1);
        break;
      case kFieldTypeCurrency: AddCurrencyColumn(key, isStatic, int(wrap)); break;
      case kFieldTypeDate: AddDateColumn(key, isStatic, int(wrap), dateMode); break;
      case kFieldTypeTimeOfDay: AddTimeColumn(key, isStatic, int(wrap)); break;
      default: AddTextColumn(key, isStatic, int(wrap)); break;
    }
    long width = 0;
    CGNString stored;
    if (widths && widths->GetPreferenceValue(ProfileKey(table, key), stored, "", kWidthSection,
                                             workspace->GetUserIniPath()) &&
        !stored.IsEmpty())
      width = atol(stored);
    uint32_t defined = 0;
    if (width == 0) width = PropInt(column, vui, TableProp::kColumnWidth, defined) ? long(defined) : kDefaultColumnWidth;
    SetColumnWidth(key, GetSession()->ScalePoint(int(width), 0, kRefX, kRefY).x);
    SetColumnHeader(key, instance->GetCurrentLabel());
    if (PropText(column, vui, TableProp::kColumnTip, text) == 0) {
      if (text.GetLength() > 2048) text = CGNString().CopyNBytes(text, 2048);
      SetColumnTip(key, text);
    }
    uint32_t priority = 0, direction = 0;
    PropInt(column, vui, TableProp::kSortPriority, priority);
    PropInt(column, vui, TableProp::kSortDirection, direction);
    sortColumns.push_back({key, column->GetDataFieldId(), long(priority), long(direction)});
  }
  for (int i = 0; i < columns.GetCount(); ++i) {
    CCSFieldInstance* instance = columns.GetItem(i) ? ColumnInstance(long(columns.GetItem(i)->GetFieldId())) : nullptr;
    if (instance) SetColumnVisible(long(instance->GetFieldId()), instance->IsVisible() ? 1 : 0, 0);
  }
  SetUnloaded(1);
  ReadTableOptions(table);
  uint32_t open = 0;
  SetOpenAllowed(PropInt(def, vui, TableProp::kOpenAllowed, open) && (open & 1) ? 1 : 0);
  if (PropText(def, vui, TableProp::kRefreshLabel, text) == 0 && text.IsEmpty()) SetHintText("");
  TblSetDefaultSort(*this, sortColumns, m_sortList);
  FitColumnsToWidth();
  return true;
}

bool UsrTableSymbol::ReadTableOptions(CCSFieldInstance& table) {
  CZQBaseField* def = table.GetField();
  const uint32_t vui = table.GetVui();
  uint32_t selection = 0;
  PropInt(def, vui, TableProp::kSelection, selection);
  SetSelectionNone(selection == 1);
  SetSingleSelection(selection == 2);
  static const struct {
    uint32_t prop;
    Label label;
  } kLabels[] = {{TableProp::kSelectAllLabel, kSelectAllLabel},
                 {TableProp::kDeselectAllLabel, kDeselectAllLabel},
                 {TableProp::kReportLabel, kReportLabel},
                 {TableProp::kRefreshLabel, kRefreshLabel}};
  CGNString text;
  for (const auto& l : kLabels) {
    const bool set = PropText(def, vui, l.prop, text) == 0;
    SetLabel(l.label, text, set ? 0 : 1);
  }
  static const struct {
    uint32_t prop;
    Label label;
  } kChunkTexts[] = {{TableProp::kNextChunkLabel, kNextChunkLabel},
                     {TableProp::kPrevChunkLabel, kPrevChunkLabel},
                     {TableProp::kChunkStatus, kChunkStatusLabel}};
  for (const auto& l : kChunkTexts) {
    PropText(def, vui, l.prop, text);
    SetLabel(l.label, text, 0);
  }
  SetChunking(HasChunks() ? 1 : 0);
  SetPrintAllowed(1);
  return true;
}

void UsrTableSymbol::SaveColumnWidths(int final) {
  CCSFieldInstance* table = GetTableField();
  CMDIFormDoc* doc = m_pView ? m_pView->GetDocument() : nullptr;
  CUserWorkspace* workspace = doc && doc->GetSession() ? doc->GetSession()->GetWorkspace() : nullptr;
  IZQPreferenceSet* widths = workspace ? workspace->GetPreferenceSet() : nullptr;
  CZQColumnFieldPtrList columns;
  if (!final || !table || !widths || !GetViewColumns(*table, columns)) return;
  for (int i = 0; i < columns.GetCount(); ++i) {
    const long key = columns.GetItem(i) ? long(columns.GetItem(i)->GetFieldId()) : 0;
    const int pixels = key ? GetColumnWidth(key) : -1;
    if (pixels <= 0) continue;
    int units = 0, unused = 0;
    GetSession()->UnscalePoint(pixels, 0, units, unused, kRefX, kRefY);
    char value[16];
    snprintf(value, sizeof value, "%d", units);
    widths->SetPreferenceValue(ProfileKey(*table, key), CGNString(value), kWidthSection, workspace->GetUserIniPath());
  }
}
