// The kinds of server object that a user picks, relates and copies between
// servers: CServerUtil's type table (server codes, XML codes, names and
// selection bits) and its loader of one server's name lists, the interface
// through which a host program adds object kinds of its own, and the data
// of one node of the object picker's trees.
//
// A host's kinds take the positions 14, 15, ... in the order the host
// reported them; GetObjectListAt reaches each one's names (GetObjectList of
// OBJ_EXTENSION gives only the first list).
#pragma once

#include <windows.h>

#include "afxcoll.h"
#include "afxstr.h"
#include "genstr.h"
#include "zfclist.h"
#include "zwutlapi.h"

class CZQServer;

// A host program's own object kinds. The base implementations add nothing.
class ZWUTL_API IServerObjectExtensionOwner {
 public:
  virtual ~IServerObjectExtensionOwner();
  // One entry per kind in each list, in the same order: its code (above 14),
  // its caption and a 16 by 16 icon that stays the host's.
  virtual void GetServerObjectExtensionTypeList(CList<unsigned long>& codes, CZQNameList& names,
                                                CList<HICON>& icons);
  // The names of the objects of that kind on that server.
  virtual void GetServerObjectNameList(const char* server, unsigned long type, CZQNameList& names);
};

class ZWUTL_API CServerUtil {
 public:
  enum OBJECT_TYPE {
    OBJ_FORM = 0,
    OBJ_FORM_DATA = 1,
    OBJ_ACTIVE_LINK = 2,
    OBJ_FILTER = 3,
    OBJ_ESCALATION = 4,
    OBJ_AL_GUIDE = 5,
    OBJ_FILTER_GUIDE = 6,
    OBJ_APPLICATION = 7,
    OBJ_PACKING_LIST = 8,
    OBJ_MENU = 9,
    OBJ_GROUP = 10,
    OBJ_DIST_MAP = 11,
    OBJ_DIST_POOL = 12,
    OBJ_WEB_SERVICE = 13,
    OBJ_EXTENSION = 255,
    OBJ_UNKNOWN = 4095
  };
  // The built-in kinds, which are also the first group positions.
  enum { kBuiltInTypes = 14 };
  // The mask that selects every kind with a bit.
  enum : unsigned { kAllTypes = 0xFFFFF };

  static unsigned MapToZQType(OBJECT_TYPE type);
  // The container code (12) names several kinds and maps to OBJ_UNKNOWN.
  static OBJECT_TYPE MapFromZQType(unsigned code);
  static unsigned MapToXMLZQType(OBJECT_TYPE type);
  static OBJECT_TYPE MapFromXMLZQType(unsigned code);
  static const char* TypeToCharStr(OBJECT_TYPE type);
  static int MapTypetoSpecifiedType(OBJECT_TYPE type);

  // The message (string id of this library) a LoadObjects error code is
  // shown with; 0 for none.
  static UINT GetLoadErrorMessageId(int code);
  // What a picker shows when LoadObjects fails: the connection's status as
  // text, then the code's message followed by the reported host name and
  // "." when the message has a text.
  static CString FormatLoadError(CZQServer& server, int code);

  explicit CServerUtil(IServerObjectExtensionOwner* owner);
  ~CServerUtil();
  CServerUtil(const CServerUtil&) = delete;
  CServerUtil& operator=(const CServerUtil&) = delete;

  // Takes the kinds the mask selects as loaded, with empty lists (always 0).
  int SetObjectTypes(unsigned mask);
  // Fills the lists of the kinds the mask selects, emptied first; 0, or the
  // code of the first list that failed (1000 to 1013), the later kinds then
  // left out. The failed call's status stays in the connection's list.
  int LoadObjects(CZQServer* server, unsigned mask);

  int HasObjectType(OBJECT_TYPE type) const;
  // A loaded built-in kind's list; for OBJ_EXTENSION the first host kind's.
  CZQNameList* GetObjectList(OBJECT_TYPE type);
  // The list of the kind at a group position (0 to 13 built in, 14 and up
  // the host's); null when that kind is not loaded.
  CZQNameList* GetObjectListAt(int position);
  unsigned long GetObjectType(int position) const;
  int GetIndexOfType(unsigned long type) const;
  int GetTotalObjectTypeCount() const;
  int GetExtendedObjectTypeCount() const;
  CList<HICON>& GetIconList() { return m_extIcons; }
  CList<unsigned long>& GetExtTypeList() { return m_extCodes; }
  CZQNameList& GetExtendedTypeNameList() { return m_extNames; }

 private:
  void FreeExtensionLists();
  int LoadContainers(CZQServer& server, unsigned mask);
  bool IsSelected(unsigned mask, OBJECT_TYPE type) const;
  void SetLoaded(OBJECT_TYPE type) { m_loaded |= unsigned(MapTypetoSpecifiedType(type)); }

  CZQNameList m_lists[kBuiltInTypes];
  unsigned m_loaded = 0;
  IServerObjectExtensionOwner* m_owner;  // not owned
  CZQNameList* m_extLists = nullptr;     // one per host kind
  CZQNameList m_extNames;
  CList<unsigned long> m_extCodes;
  CList<HICON> m_extIcons;
  int m_extListCount = 0;
};

// The data of one node of the picker's trees: a type group (parent) or an
// object, with the name it had before the user first renamed it.
class ZWUTL_API CObjTreeItem {
 public:
  CObjTreeItem();
  CObjTreeItem(const CObjTreeItem& src);
  CObjTreeItem& operator=(const CObjTreeItem& src);

  void Init(unsigned long type, int isParent);
  unsigned long GetObjectType() const { return m_type; }
  int isParentNode() const { return m_parent; }
  unsigned MapToZQType() const;
  void SetOrigString(const char* name);
  void GetOrigString(CGNString& name) const;

 private:
  unsigned long m_type = CServerUtil::OBJ_UNKNOWN;
  int m_parent = 1;
  CGNString m_orig;
};
