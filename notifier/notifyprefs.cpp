// The alert client's settings: read from the preference set the login
// handed over (the local settings file or a preference server) into the
// application.
#include <cstdlib>

#include "notifyapp.h"

namespace {

constexpr long kPortFromEnvironment = -1;

}  // namespace

void CNotifierApp::LoadAlertPreferences() {
  if (!m_pPrefSet) return;
  auto read = [this](const char* key, const char* fallback, const char* section = "Alert") {
    CGNString value;
    m_pPrefSet->GetPreferenceValue(key, value, fallback, section, m_strProfileName);
    return value;
  };
  m_nOpenList = int(read("Open List", "0").Number());
  m_bFlash = read("Flash", "0").Number() != 0;
  m_bBeep = read("Beep", "0").Number() != 0;
  m_bWav = read("Wav", "0").Number() != 0;
  m_wavFile = static_cast<const char*>(read("Wav File", ""));
  m_webServer = static_cast<const char*>(read("Web Server", ""));
  m_bRunProcess = read("RunProcess", "0").Number() != 0;
  m_runProcessFile = static_cast<const char*>(read("RunProcess File", ""));
  m_bPopupWindows = read("Popup Windows", "1").Number() != 0;
  EnableLogging(false);
  SetLogFile(read("Log File", ""));
  EnableLogging(read("Log", "0").Number() != 0);
  m_bLoadOnStartup = read("Load On Startup", "0").Number() != 0;
  SaveLogin(read("PromptForLogin", "0", "Desktop").Number() != 0);
  m_bDisplaySummary = read("Display Summary", "0").Number() != 0;
  long port = read("Listen Port", "-1").Number();
  if (port == kPortFromEnvironment) {
    const char* variable = getenv("NTTCPCLIENTPORT");
    port = variable ? atol(variable) : 0;
  }
  m_nListenPortSetting = int(port);
}
