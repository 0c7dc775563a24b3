// The object type table of CServerUtil, its look-ups by group position and
// by host code, the host interface's empty defaults and the picker's node
// data. The loading of the name lists is in zobjload.cpp.
#include "zobjtypes.h"

#include "zobjres.h"

namespace {

const struct TypeRow {
  CServerUtil::OBJECT_TYPE type;
  const char* name;
  unsigned code;
  unsigned xmlCode;
  int bit;
} kTypes[] = {
    {CServerUtil::OBJ_FORM, "Form", 1, 0x40000001, 0x1},
    {CServerUtil::OBJ_FORM_DATA, "Form Data", 30, 0x4000001E, 0x2},
    {CServerUtil::OBJ_ACTIVE_LINK, "Active Link", 6, 0x40000006, 0x4},
    {CServerUtil::OBJ_FILTER, "Filter", 5, 0x40000005, 0x8},
    {CServerUtil::OBJ_ESCALATION, "Escalation", 9, 0x40000009, 0x10},
    {CServerUtil::OBJ_AL_GUIDE, "Active Link Guide", 12, 0x4000000C, 0x20},
    {CServerUtil::OBJ_FILTER_GUIDE, "Filter Guide", 12, 0x4000000C, 0x40},
    {CServerUtil::OBJ_APPLICATION, "Application", 12, 0x4000000C, 0x80},
    {CServerUtil::OBJ_PACKING_LIST, "PackingList", 12, 0x4000000C, 0x100},
    {CServerUtil::OBJ_MENU, "Menu", 8, 0x40000008, 0x200},
    {CServerUtil::OBJ_GROUP, "Group", 0, 0, 0x400},
    {CServerUtil::OBJ_DIST_MAP, "DistMap", 10, 0x4000000A, 0x800},
    {CServerUtil::OBJ_DIST_POOL, "DistPool", 13, 0x4000000D, 0x1000},
    {CServerUtil::OBJ_WEB_SERVICE, "Web Service", 12, 0x4000000C, 0x2000},
    {CServerUtil::OBJ_EXTENSION, "Server Object Extension", 0, 0, 0x4000},
    {CServerUtil::OBJ_UNKNOWN, "Unknown", 0, 0, 0},
};

const TypeRow* RowOf(CServerUtil::OBJECT_TYPE type) {
  for (const TypeRow& row : kTypes)
    if (row.type == type) return &row;
  return nullptr;
}

// The container code names five kinds, so it names none.
const unsigned kContainerCode = 12, kContainerXmlCode = 0x4000000C;

// The kind a code of the table names; none for 0 and the container code.
CServerUtil::OBJECT_TYPE FromCode(unsigned code, unsigned TypeRow::*column, unsigned container) {
  if (code != 0 && code != container)
    for (const TypeRow& row : kTypes)
      if (row.*column == code) return row.type;
  return CServerUtil::OBJ_UNKNOWN;
}

const struct {
  int code;
  UINT message;
} kLoadErrors[] = {
    {1000, IDS_ZWUTL_OBJ_FORMSERR},         {1001, IDS_ZWUTL_OBJ_FORMSERR},
    {1002, IDS_ZWUTL_OBJ_ACTIVELINKSERR},   {1003, IDS_ZWUTL_OBJ_FILTERSERR},
    {1004, IDS_ZWUTL_OBJ_ESCALATIONSERR},   {1005, IDS_ZWUTL_OBJ_MENUSERR},
    {1006, IDS_ZWUTL_OBJ_GROUPSERR},        {1007, IDS_ZWUTL_OBJ_MAPPINGSERR},
    {1008, IDS_ZWUTL_OBJ_GUIDESERR},        {1009, IDS_ZWUTL_OBJ_FILTERGUIDESERR},
    {1010, IDS_ZWUTL_OBJ_APPLICATIONSERR},  {1011, IDS_ZWUTL_OBJ_PACKINGLISTSERR},
    {1012, IDS_ZWUTL_OBJ_POOLSERR},
};

}  // namespace

// ---- the host interface ----

IServerObjectExtensionOwner::~IServerObjectExtensionOwner() = default;

void IServerObjectExtensionOwner::GetServerObjectExtensionTypeList(CList<unsigned long>&, CZQNameList&,
                                                                   CList<HICON>&) {}

void IServerObjectExtensionOwner::GetServerObjectNameList(const char*, unsigned long, CZQNameList&) {}

// ---- the type table ----

unsigned CServerUtil::MapToZQType(OBJECT_TYPE type) {
  const TypeRow* row = RowOf(type);
  return row ? row->code : 0;
}

CServerUtil::OBJECT_TYPE CServerUtil::MapFromZQType(unsigned code) {
  return FromCode(code, &TypeRow::code, kContainerCode);
}

unsigned CServerUtil::MapToXMLZQType(OBJECT_TYPE type) {
  const TypeRow* row = RowOf(type);
  return row ? row->xmlCode : 0;
}

CServerUtil::OBJECT_TYPE CServerUtil::MapFromXMLZQType(unsigned code) {
  return FromCode(code, &TypeRow::xmlCode, kContainerXmlCode);
}

const char* CServerUtil::TypeToCharStr(OBJECT_TYPE type) {
  const TypeRow* row = RowOf(type);
  return row ? row->name : "Unknown";
}

int CServerUtil::MapTypetoSpecifiedType(OBJECT_TYPE type) {
  const TypeRow* row = RowOf(type);
  return row ? row->bit : 0;
}

UINT CServerUtil::GetLoadErrorMessageId(int code) {
  for (const auto& e : kLoadErrors)
    if (e.code == code) return e.message;
  return 0;
}

// ---- the loaded kinds ----

CServerUtil::CServerUtil(IServerObjectExtensionOwner* owner) : m_owner(owner) {
  if (m_owner) m_owner->GetServerObjectExtensionTypeList(m_extCodes, m_extNames, m_extIcons);
}

CServerUtil::~CServerUtil() { FreeExtensionLists(); }

void CServerUtil::FreeExtensionLists() {
  delete[] m_extLists;
  m_extLists = nullptr;
  m_extListCount = 0;
}

int CServerUtil::SetObjectTypes(unsigned mask) {
  m_loaded = 0;
  for (const TypeRow& row : kTypes)
    if (IsSelected(mask, row.type)) SetLoaded(row.type);
  return 0;
}

bool CServerUtil::IsSelected(unsigned mask, OBJECT_TYPE type) const {
  int bit = MapTypetoSpecifiedType(type);
  return bit != 0 && ((mask & unsigned(bit)) != 0 || mask == kAllTypes);
}

int CServerUtil::HasObjectType(OBJECT_TYPE type) const { return IsSelected(m_loaded, type); }

CZQNameList* CServerUtil::GetObjectList(OBJECT_TYPE type) {
  if (type == OBJ_EXTENSION) return GetObjectListAt(kBuiltInTypes);
  return int(type) >= 0 && int(type) < int(kBuiltInTypes) ? GetObjectListAt(int(type)) : nullptr;
}

CZQNameList* CServerUtil::GetObjectListAt(int position) {
  if (position >= 0 && position < kBuiltInTypes)
    return HasObjectType(OBJECT_TYPE(position)) ? &m_lists[position] : nullptr;
  int ext = position - kBuiltInTypes;
  if (ext >= 0 && ext < m_extListCount && HasObjectType(OBJ_EXTENSION)) return &m_extLists[ext];
  return nullptr;
}

unsigned long CServerUtil::GetObjectType(int position) const {
  if (position >= 0 && position < kBuiltInTypes) return static_cast<unsigned long>(position);
  int ext = position - kBuiltInTypes;
  if (position < 0 || ext >= m_extCodes.GetCount()) return OBJ_UNKNOWN;
  POSITION pos = m_extCodes.GetHeadPosition();
  for (int i = 0; i < ext; ++i) m_extCodes.GetNext(pos);
  return m_extCodes.GetAt(pos);
}

int CServerUtil::GetIndexOfType(unsigned long type) const {
  if (type < static_cast<unsigned long>(kBuiltInTypes)) return int(type);
  if (type == static_cast<unsigned long>(kBuiltInTypes)) return -1;
  int i = 0;
  for (POSITION pos = m_extCodes.GetHeadPosition(); pos; ++i)
    if (m_extCodes.GetNext(pos) == type) return kBuiltInTypes + i;
  return -1;
}

int CServerUtil::GetTotalObjectTypeCount() const {
  return kBuiltInTypes + (HasObjectType(OBJ_EXTENSION) ? GetExtendedObjectTypeCount() : 0);
}

int CServerUtil::GetExtendedObjectTypeCount() const { return m_extNames.GetCount(); }

// ---- tree node data ----

CObjTreeItem::CObjTreeItem() = default;

CObjTreeItem::CObjTreeItem(const CObjTreeItem& src) = default;

CObjTreeItem& CObjTreeItem::operator=(const CObjTreeItem& src) = default;

void CObjTreeItem::Init(unsigned long type, int isParent) {
  m_type = type;
  m_parent = isParent;
}

unsigned CObjTreeItem::MapToZQType() const {
  // A host's codes lie outside the table and have no server code.
  if (m_type > CServerUtil::OBJ_UNKNOWN) return 0;
  return CServerUtil::MapToZQType(CServerUtil::OBJECT_TYPE(m_type));
}

void CObjTreeItem::SetOrigString(const char* name) { m_orig = name ? name : ""; }

void CObjTreeItem::GetOrigString(CGNString& name) const { name = m_orig; }
