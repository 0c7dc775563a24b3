// The test tool's state, switch and shared-memory texts (see testhooks.h).
#include "testhooks.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "csalhook.h"
#include "winhandle.h"
#include "zfcserver.h"

namespace {

constexpr char kTestSection[] = "QAZorvicDialogForm";
constexpr char kTestSwitch[] = "testhooks";

// One mapped view of the tool's section with its usable size; unmapped
// when it goes.
class TestSectionView {
public:
  // -2 when the section is missing; 0 with no view when it cannot be
  // mapped; 0 with a view otherwise.
  LRESULT Open()
  {
    m_section.reset(OpenFileMappingA(FILE_MAP_WRITE, FALSE, kTestSection));
    if (!m_section)
      return -2;
    m_pView = static_cast<char*>(MapViewOfFile(m_section.get(), FILE_MAP_WRITE, 0, 0, 0));
    MEMORY_BASIC_INFORMATION info{};
    if (m_pView && VirtualQuery(m_pView, &info, sizeof info) == sizeof info)
      m_size = info.RegionSize;
    return 0;
  }
  ~TestSectionView()
  {
    if (m_pView)
      UnmapViewOfFile(m_pView);
  }
  char* View() const { return m_size ? m_pView : nullptr; }
  size_t Size() const { return m_size; }

private:
  zq::UniqueKernelHandle m_section;
  char* m_pView = nullptr;
  size_t m_size = 0;
};

}  // namespace

UserTestState& GetUserTestState()
{
  static UserTestState state;
  return state;
}

bool HasTestHooksSwitch(const char* pszCommandLine)
{
  const size_t length = sizeof kTestSwitch - 1;
  for (const char* p = pszCommandLine; p && *p; ++p) {
    if ((*p != '-' && *p != '/') || (p != pszCommandLine && !isspace(static_cast<unsigned char>(p[-1]))))
      continue;
    if (_strnicmp(p + 1, kTestSwitch, length) == 0 &&
        (p[1 + length] == '\0' || isspace(static_cast<unsigned char>(p[1 + length]))))
      return true;
  }
  return false;
}

void AllowTestHooks(bool bAllowed)
{
  GetUserTestState().bAllowed = bAllowed;
  WorkflowTestHook::Instance().AllowTestHook(bAllowed);
}

LRESULT ReadTestText(CGNString& text)
{
  text.Empty();
  TestSectionView section;
  LRESULT result = section.Open();
  if (const char* pView = section.View()) {
    const void* pEnd = memchr(pView, '\0', section.Size());
    size_t length = pEnd ? size_t(static_cast<const char*>(pEnd) - pView) : section.Size();
    text = std::string(pView, length).c_str();
  }
  return result;
}

LRESULT WriteTestText(const char* pszText)
{
  TestSectionView section;
  LRESULT result = section.Open();
  if (char* pView = section.View()) {
    size_t length = strnlen(pszText, section.Size() - 1);
    memcpy(pView, pszText, length);
    pView[length] = '\0';
  }
  return result;
}

CGNString TestLoginText(const char* pszUser, const char* pszPrefServer)
{
  CGNString text(pszUser ? pszUser : "");
  text += "\x01\x01\x01";
  text += pszPrefServer ? pszPrefServer : "";
  return text;
}

CGNString TestServerPortText(CZQServerList& servers, const char* pszName)
{
  CGNString text;
  if (!pszName || !*pszName)
    return text;
  for (int i = 0; i < servers.GetCount(); ++i) {
    CZQServer* pServer = servers.GetItem(i);
    if (_stricmp(pServer->GetHostName(), pszName) != 0 && _stricmp(pServer->GetReportedServerName(), pszName) != 0)
      continue;
    char port[40];
    snprintf(port, sizeof port, "%d\x01%d", pServer->GetTcpPort(), pServer->GetRpcProgram());
    text = port;
    break;
  }
  return text;
}
