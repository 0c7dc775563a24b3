// ZDockState keeps the layout of a frame's control bars in a preference set
// (which a preference server may keep) instead of the application's
// profile, with the framework's sections, keys and values, so a layout
// reads back the same from either. Without a preference set it is the
// framework's dock state. With one, every record must be a ZControlBarInfo.
#pragma once

#include "afxdock.h"
#include "osconfig.h"
#include "zwutlapi.h"

class ZWUTL_API ZControlBarInfo : public CControlBarInfo {
 public:
  explicit ZControlBarInfo(IZQPreferenceSet* prefs = nullptr) : m_pPrefs(prefs) {}
  void SetPreferenceSet(IZQPreferenceSet* prefs) { m_pPrefs = prefs; }
  IZQPreferenceSet* GetPreferenceSet() const { return m_pPrefs; }

 private:
  IZQPreferenceSet* m_pPrefs;
};

class ZWUTL_API ZDockState : public CDockState {
 public:
  explicit ZDockState(IZQPreferenceSet* prefs);
  ~ZDockState() override;

  void Load(const char* name);
  void Save(const char* name);
  // One record, through its preference set (the framework's when it has
  // none); false for a record that names no bar / is not written.
  BOOL LoadBar(ZControlBarInfo* info, const char* name, int index);
  BOOL SaveBar(ZControlBarInfo* info, const char* name, int index);

 private:
  IZQPreferenceSet* m_pPrefs;
};
