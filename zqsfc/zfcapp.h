// CZQApplication: a container of type 2 whose settings live in references
// of type 32768 and up: icons, picture or picture form, forms with labels,
// five help entries with their files (fetched only when first asked for),
// named images, further texts, flags and a number, runs of form and
// container references, and eight permission lists packed into one text.
#pragma once

#include <cstdint>

#include "zfcbytes.h"
#include "zfccontainer.h"

class CGNStringList;

class CZQApplication : public CZQContainer {
public:
  static constexpr int kHelpEntries = 5;
  static constexpr int kPermissionLists = 8;

  CZQApplication();
  CZQApplication(const CZQApplication& src);
  CZQApplication& operator=(const CZQApplication&) = delete;

  // The container's own help text, beside the help entries' texts below.
  using CZQCoreObject::GetHelpText;
  using CZQCoreObject::SetHelpText;

  // ---- loading and saving ----
  bool Load(CZQServer& server, const char* pszName, CZQStatusList& status);
  bool LoadForDisplay(CZQServer& server, const char* pszName, CZQStatusList& status);
  bool LoadSummary(CZQServer& server, const char* pszName, const ZQReferenceTypeList* pFilter,
                   CZQStatusList& status)
  {
    return CZQContainer::LoadSummary(server, pszName, status, pFilter);
  }
  // The label to show; the localized value's time stamp is not kept.
  using CZQContainer::GetLocalizedLabel;
  const CGNString& GetLocalizedLabel(const char* pszName, CZQServer& server, CZQStatusList& status)
  {
    ZQTimestamp stamp = 0;
    return CZQContainer::GetLocalizedLabel(pszName, server, stamp, status);
  }
  bool Save(CZQServer& server, CZQStatusList& status, bool bCreate);

  // ---- permission lists ----
  void BuildPermissionText();
  void ParsePermissionText();
  // Unpacks the stored text first when the lists are not in step with it.
  CZQPermissionList* GetPermissionList(int nIndex, uint8_t* pExtra = nullptr);
  // Unpacks the stored text first too, so that a later save keeps the
  // other lists.
  void SetPermissionList(int nIndex, const CZQPermissionList& list, uint8_t extra);

  // ---- single settings ----
  bool GetLargeIcon(CZQByteList& bytes) { return GetBytes(32768, bytes); }
  void SetLargeIcon(const CZQByteList& bytes) { SetBytes(32768, bytes); }
  bool GetSmallIcon(CZQByteList& bytes) { return GetBytes(32769, bytes); }
  void SetSmallIcon(const CZQByteList& bytes) { SetBytes(32769, bytes); }
  void RemoveSmallIcon() { RemoveEvery(32769); }
  bool GetMaximizeFlag(bool& bFlag) { return GetFlag(32770, bFlag); }
  void SetMaximizeFlag(bool bFlag) { SetInteger(32770, bFlag ? 1 : 0); }
  bool HasHelpFlag() const { return m_references.FindType(32788) >= 0; }
  bool GetHelpFlag(bool& bFlag) { return GetFlag(32788, bFlag); }
  void SetHelpFlag(bool bFlag) { SetInteger(32788, bFlag ? 1 : 0); }
  bool IsEnabled();
  void SetEnabled(bool bEnabled) { SetInteger(32779, bEnabled ? 0 : 1); }

  bool GetLocalPicture(CZQByteList& bytes) { return GetBytes(32772, bytes); }
  bool GetPicture(CZQByteList& bytes, CZQServer& server);
  void SetPicture(const CZQByteList& bytes);
  bool GetPictureForm(CGNString& form);
  void SetPictureForm(const char* pszForm);
  void RemovePicture();

  // ---- forms ----
  void GetForms(CGNString& primary, CGNString& primaryLabel, CGNStringList& names, CGNStringList& labels);
  void SetForms(const char* pszPrimary, const char* pszPrimaryLabel, const CGNStringList& names,
                const CGNStringList& labels);

  // ---- help entries (index 0 to 4) ----
  bool GetHelpBaseName(CGNString& text, int i) { return GetHelpText(1, text, i); }
  bool GetHelpFileExtension(CGNString& text, int i) { return GetHelpText(2, text, i); }
  bool GetCompanionExtension(CGNString& text, int i) { return GetHelpText(4, text, i); }
  bool GetHelpLabel(CGNString& text, int i) { return GetHelpText(5, text, i); }
  void SetHelpBaseName(const char* psz, int i) { SetHelpText(1, psz, i); }
  void SetHelpFileExtension(const char* psz, int i) { SetHelpText(2, psz, i); }
  void SetCompanionExtension(const char* psz, int i) { SetHelpText(4, psz, i); }
  void SetHelpLabel(const char* psz, int i) { SetHelpText(5, psz, i); }
  void SetHelpFileContent(const CZQByteList& bytes, int i) { SetHelpContent(0, bytes, i); }
  void SetCompanionContent(const CZQByteList& bytes, int i) { SetHelpContent(3, bytes, i); }
  bool GetHelpFileContent(CZQByteList& bytes, int i) { return GetHelpContent(0, bytes, i); }
  bool GetCompanionContent(CZQByteList& bytes, int i) { return GetHelpContent(3, bytes, i); }
  bool GetLocalizedHelpFileContent(CZQServer* pServer, CZQByteList& bytes, int i);
  bool GetLocalizedCompanionContent(CZQServer* pServer, CZQByteList& bytes, int i);
  bool FetchHelpFileContent(CZQServer* pServer, CZQByteList& bytes, bool& bLocalized, int i)
  {
    return FetchHelpContent(0, pServer, bytes, bLocalized, i);
  }
  bool FetchCompanionContent(CZQServer* pServer, CZQByteList& bytes, bool& bLocalized, int i)
  {
    return FetchHelpContent(3, pServer, bytes, bLocalized, i);
  }
  void ClearHelpEntry(int i);
  bool HasHelp(CZQServer& server);

  // ---- further settings ----
  // Texts (kTextSetting...): a missing one leaves the text as it is; set
  // replaces every reference of the type by one. Flags (kFlagSetting...):
  // false when missing or not an integer. Other types are refused.
  static constexpr uint32_t kTextSetting1 = 32831;
  static constexpr uint32_t kTextSetting2 = 32832;
  static constexpr uint32_t kTextSetting3 = 32838;
  static constexpr uint32_t kFlagSetting1 = 32836;
  static constexpr uint32_t kFlagSetting2 = 32837;
  bool GetTextSetting(uint32_t type, CGNString& text);
  void SetTextSetting(uint32_t type, const char* pszText);
  bool GetFlagSetting(uint32_t type, bool& bFlag);
  void SetFlagSetting(uint32_t type, bool bFlag);
  // A missing number is added with the value 1.
  int32_t GetNumberSetting();
  void SetNumberSetting(int32_t n);

  // Runs of a text, a second text, a number and a form, one per name; the
  // other lists may be shorter: their missing items are empty.
  void GetFormRuns(CGNStringList& names, CGNStringList& texts, CGNStringList& secondTexts,
                   CGNStringList& numbers);
  void SetFormRuns(const CGNStringList& names, const CGNStringList& texts, const CGNStringList& secondTexts,
                   const CGNStringList& numbers);
  // Containers named in pairs of references.
  void GetContainerRuns(CGNStringList& names);
  void SetContainerRuns(const CGNStringList& names);

  // ---- named images ----
  void AddNamedImage(const char* pszName, const CZQByteList& bytes);
  void GetNamedImage(const char* pszName, CZQByteList& bytes);
  void GetNamedImageNames(CGNStringList& names);
  void RemoveNamedImage(const char* pszName);
  void RenameNamedImage(const char* pszName, const char* pszNewName);

  bool ListsInStep() const { return m_bListsInStep; }

private:
  CZQReferenceStruct* FirstOf(uint32_t type);
  // The first reference of the type, or a new one of data type 1 appended.
  CZQReferenceStruct* SetOrAppend(uint32_t type, bool* pAppended = nullptr);
  void RemoveEvery(uint32_t type);
  // Removes the reference at i and, when the next one has the type, that too.
  void RemoveWithFollower(int i, uint32_t followerType);
  // The type of the reference at i, or 0 outside the list.
  uint32_t TypeAt(int i) const;
  void AppendObject(uint32_t type, uint32_t dataType, const char* pszObject);
  bool GetBytes(uint32_t type, CZQByteList& bytes);
  void SetBytes(uint32_t type, const CZQByteList& bytes);
  bool GetFlag(uint32_t type, bool& bFlag);
  void SetInteger(uint32_t type, int32_t n);
  void SetText(uint32_t type, const char* pszText);
  int FindNamedImage(const char* pszName);
  bool LocalizedBytes(CZQServer* pServer, uint32_t kind, CZQByteList& bytes);

  bool GetHelpText(int nColumn, CGNString& text, int i);
  void SetHelpText(int nColumn, const char* pszText, int i);
  void SetHelpContent(int nColumn, const CZQByteList& bytes, int i);
  bool GetHelpContent(int nColumn, CZQByteList& bytes, int i);
  bool FetchHelpContent(int nColumn, CZQServer* pServer, CZQByteList& bytes, bool& bLocalized, int i);
  bool& Fetched(int nColumn, int i) { return nColumn == 0 ? m_bFileFetched[i] : m_bCompanionFetched[i]; }
  void SetAllFetched(bool b);

  bool m_bFileFetched[kHelpEntries] = {};
  bool m_bCompanionFetched[kHelpEntries] = {};
  uint8_t m_extra3 = 0;
  bool m_bListsInStep = false;
  CZQPermissionList m_lists[kPermissionLists];
};
