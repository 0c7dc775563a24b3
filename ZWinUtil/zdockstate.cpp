// Dock state through a preference set. Every value is a decimal text; the
// file is the application's profile name.
#include "zdockstate.h"

#include "afxapp.h"

namespace {

// The preference set as the framework's layout store.
class PrefStore : public CDockStore {
 public:
  explicit PrefStore(IZQPreferenceSet* prefs) : m_prefs(prefs) {
    if (CWinApp* app = AfxGetApp()) m_file = app->m_strProfileName;
  }
  int GetInt(const char* section, const char* key, int def) override {
    CGNString defText, value;
    defText.sprintf("%d", def);
    m_prefs->GetPreferenceValue(key, value, defText, section, m_file);
    return int(value.Number());
  }
  void WriteInt(const char* section, const char* key, int value) override {
    CGNString text;
    text.sprintf("%d", value);
    m_prefs->SetPreferenceValue(key, text, section, m_file);
  }

 private:
  IZQPreferenceSet* m_prefs;
  CString m_file;
};

CString SummarySection(const char* name) {
  CString s;
  s.Format("%s-Summary", name);
  return s;
}

}  // namespace

ZDockState::ZDockState(IZQPreferenceSet* prefs) : m_pPrefs(prefs) {}

ZDockState::~ZDockState() = default;

void ZDockState::Load(const char* name) {
  if (!m_pPrefs) {
    LoadState(name);
    return;
  }
  PrefStore store(m_pPrefs);
  CString summary = SummarySection(name);
  int bars = store.GetInt(summary, "Bars", 0);
  SetScreenSize(CSize(store.GetInt(summary, "ScreenCX", 0), store.GetInt(summary, "ScreenCY", 0)));
  for (int i = 0; i < bars; ++i) {
    auto* info = new ZControlBarInfo(m_pPrefs);
    m_arrBarInfo.Add(info);
    LoadBar(info, name, i);
  }
}

void ZDockState::Save(const char* name) {
  if (!m_pPrefs) {
    SaveState(name);
    return;
  }
  int written = 0;
  for (INT_PTR i = 0; i < m_arrBarInfo.GetSize(); ++i) {
    // Plain framework records carry no link and are left out.
    auto* info = dynamic_cast<ZControlBarInfo*>(static_cast<CControlBarInfo*>(m_arrBarInfo[i]));
    if (!info) continue;
    info->SetPreferenceSet(m_pPrefs);
    if (SaveBar(info, name, written)) ++written;
  }
  PrefStore store(m_pPrefs);
  CString summary = SummarySection(name);
  CSize screen = GetScreenSize();
  store.WriteInt(summary, "Bars", written);
  store.WriteInt(summary, "ScreenCX", screen.cx);
  store.WriteInt(summary, "ScreenCY", screen.cy);
}

BOOL ZDockState::LoadBar(ZControlBarInfo* info, const char* name, int index) {
  if (!info->GetPreferenceSet()) return info->LoadState(name, index, this);
  PrefStore store(info->GetPreferenceSet());
  return info->LoadState(name, index, this, store);
}

BOOL ZDockState::SaveBar(ZControlBarInfo* info, const char* name, int index) {
  if (!info->GetPreferenceSet()) return info->SaveState(name, index);
  PrefStore store(info->GetPreferenceSet());
  return info->SaveState(name, index, store);
}
