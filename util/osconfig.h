// Named settings in private ini files, the system ini file and the registry
// under HKEY_CURRENT_USER, and the preference-set interface over them.
// Programs never call the profile or registry functions themselves. Ini
// values are stored one way (iniformat.h), which the class layer's own
// profile functions share, so each reads what the other wrote.
#pragma once

#include "zcmnapi.h"
#include "genstr.h"
#include "genlist.h"

struct ZQStatusList;

// Private ini files. Reads give the default, as given, on a missing file,
// section or key. A value reads back exactly as written: outer blanks,
// quotes and line breaks included. Writes return 1 when the store took the
// value and 0 when it did not; a key or section holding a line break (it
// would not be found again) and a value stored in more than 32766 bytes
// (it would not read back) are refused so, the thread's last error
// ERROR_INVALID_DATA.
ZCMN_API long OSGetConfig(CGNString& value, const CGNString& defaultValue, const CGNString& section,
                          const CGNString& key, const CGNString& file);
ZCMN_API long OSGetConfig(long& value, long defaultValue, const CGNString& section,
                          const CGNString& key, const CGNString& file);
ZCMN_API int OSSetConfig(const CGNString& value, const CGNString& section, const CGNString& key,
                         const CGNString& file);
ZCMN_API int OSSetConfig(const int& value, const CGNString& section, const CGNString& key,
                         const CGNString& file);
// Removes a key, or the whole section when key is null; 1 done, 0 not.
ZCMN_API long OSDeleteKeyConfig(const CGNString& section, const char* key, const CGNString& file);

// The system ini file, its values kept as the private files keep them.
ZCMN_API int OSGetSystemConfig(CGNString& value, const CGNString& defaultValue,
                               const CGNString& section, const CGNString& key);
ZCMN_API int OSSetSystemConfig(const CGNString& value, const CGNString& section,
                               const CGNString& key);

// The registry under HKEY_CURRENT_USER: the key is basePath, or
// "basePath\subKey" when subKey is not empty. 1 done, 0 not.
ZCMN_API int OSGetSystemConfigReg(CGNString& value, const CGNString& defaultValue,
                                  const CGNString& subKey, const CGNString& valueName,
                                  const CGNString& basePath);
ZCMN_API int OSGetSystemConfigReg(long& value, long defaultValue, const CGNString& subKey,
                                  const CGNString& valueName, const CGNString& basePath);
ZCMN_API int OSGetSystemConfigReg(const CGNString& subKey, CGNStringList& names,
                                  CGNStringList& values, const CGNString& basePath);
ZCMN_API int OSSetSystemConfigReg(const CGNString& value, const CGNString& subKey,
                                  const CGNString& valueName, const CGNString& basePath);
ZCMN_API int OSSetSystemConfigReg(int& value, const CGNString& subKey, const CGNString& valueName,
                                  const CGNString& basePath);
ZCMN_API int OSDelSystemConfigReg(const CGNString& subKey, const CGNString& valueName,
                                  const CGNString& basePath);

ZCMN_API long OSGetLocaleInfo(unsigned long localeId, unsigned long infoType, char* buffer,
                              int bufferSize);

// Where a client program keeps its preferences: a local ini file (type 0)
// or a set kept on a preference server (type 1).
class ZCMN_API IZQPreferenceSet {
 public:
  enum PreferenceType { LocalPreferences = 0, ServerPreferences = 1 };

  IZQPreferenceSet() = default;
  IZQPreferenceSet(const IZQPreferenceSet&) = default;
  IZQPreferenceSet& operator=(const IZQPreferenceSet&) = default;
  virtual ~IZQPreferenceSet();

  virtual long GetPreferenceValue(const char* key, CGNString& value, const char* defaultValue,
                                  const char* section, const char* file) = 0;
  virtual long SetPreferenceValue(const char* key, const CGNString& value, const char* section,
                                  const char* file) = 0;
  // The context is opaque here: server-backed sets reach their server
  // connection through it and report failures into the status list.
  virtual long LoadPreferenceValues(void* context, ZQStatusList& status);
  virtual long SavePreferenceValues(void* context, ZQStatusList& status);
  virtual long Reload(void* context, unsigned char flag, ZQStatusList& status);
  virtual PreferenceType GetPreferenceType() const;

 protected:
  PreferenceType m_preferenceType = LocalPreferences;
};

// The local set keeps nothing in memory: every get and set goes to the file
// named in the call.
class ZCMN_API OSLocalPreferenceSet : public IZQPreferenceSet {
 public:
  OSLocalPreferenceSet();
  ~OSLocalPreferenceSet() override;

  long GetPreferenceValue(const char* key, CGNString& value, const char* defaultValue,
                          const char* section, const char* file) override;
  long SetPreferenceValue(const char* key, const CGNString& value, const char* section,
                          const char* file) override;
  long Reload(void* context, unsigned char flag, ZQStatusList& status) override;

  // The whole text of one section, lines joined by LF, each key's value as
  // a read of the key gives it (but for a value holding a line break, which
  // keeps its stored form: one line per key); 1 when the file was read, 0
  // when it is missing or unreadable (value unchanged).
  long GetPreferenceSectionValueFromIni(const char* section, CGNString& value, const char* file);
};
