// Packing lists and web services: containers of type 3 and 5 that keep
// their contents as references. A packing list names server objects of
// fourteen kinds; type-6 references (containers) take their kind from the
// marker reference before them. A web service keeps its settings as
// references carrying external text values. Neither adds members of its
// own to the container.
#pragma once

#include "zfccontainer.h"

class CZQValueList;
class CZQValueStruct;

// Container types with classes of their own.
enum : uint32_t { kContainerTypePackingList = 3, kContainerTypeWebService = 5 };

// What packing lists and web services share: loads of every reference,
// saves that permit every reference to the container's groups, and the
// summary copy.
class CZQSettingsContainer : public CZQContainer {
public:
  CZQReferenceStruct* FindReference(uint32_t refType);
  bool Load(CZQServer& server, const char* pszName, CZQStatusList& status);
  bool LoadSummary(const char* pszName, const ZQReferenceTypeList* pFilter, CZQServer& server,
                   CZQStatusList& status);
  bool Save(CZQServer& server, CZQStatusList& status, bool bCreate);

protected:
  // The summary members only: name, label, description, timestamp, the
  // property 90003 value, the object properties and both flags.
  void CopySummaryMembers(const CZQSettingsContainer& src);
};

class CZQPackingList : public CZQSettingsContainer {
public:
  // The list numbers of the contents, the object kinds of the object lists.
  enum {
    kForms, kFormData, kActiveLinks, kFilters, kEscalations, kActiveLinkGuides, kFilterGuides,
    kApplications, kPackingLists, kCharMenus, kGroups, kDistMappings, kDistPools, kWebServices,
    kContentLists
  };

  CZQPackingList() { SetContainerType(kContainerTypePackingList); }
  CZQPackingList(const CZQPackingList& src) = default;
  CZQPackingList& operator=(const CZQPackingList& src) = default;

  // Empties the fourteen lists, then fills them from the references. Form
  // data references come back in their list, so a load and save keeps them;
  // a container reference before any marker is reported and skipped.
  void GetContents(CZQNameList lists[kContentLists]);
  // Replaces every reference by those of the lists, in list order, each
  // container kind led by its marker (written also for an empty list).
  bool SetContents(CZQNameList lists[kContentLists]);
  void CopySummaryOf(const CZQPackingList& src) { CopySummaryMembers(src); }
};

class CZQWebService : public CZQSettingsContainer {
public:
  // The reference types of the settings, each an external text.
  enum : uint32_t {
    kOperation = 32797,      // one to set; the last one read wins
    kInputMapping = 32798,   // many
    kOutputMapping = 32799,  // many
    kDescriptionFile = 32800,
    kPortType = 32802,
    kEndpoint = 32828,
  };

  CZQWebService() { SetContainerType(kContainerTypeWebService); }
  CZQWebService(const CZQWebService& src) = default;
  CZQWebService& operator=(const CZQWebService& src) = default;

  // Every value of the type, in order (the list is emptied first).
  void GetValues(uint32_t refType, CZQValueList& values);
  // The value of the last operation reference; null when there is none.
  void GetOperation(CZQValueStruct& value);
  // Replaces the first operation reference's value, or appends one.
  bool SetOperation(const char* pszText);
  // Many-valued settings (input and output mappings).
  bool AddValue(uint32_t refType, const char* pszText);
  void RemoveValues(uint32_t refType);
  // One-valued settings: the text of the first, text unchanged when absent;
  // a set removes every reference of the type, then appends one.
  bool GetText(uint32_t refType, CGNString& text);
  bool SetText(uint32_t refType, const char* pszText);

  // The summary members, plus the source's first owner as the only
  // owner (none when the source has none).
  void CopySummaryOf(const CZQWebService& src);
};
