// What the definition-cache tests share: a stateful test server holding two
// forms whose names share a slot base, one logged-in connection in locale
// en_US (more on request), a home folder of the test's own in the
// temporary folder, the session's factories over them, and the factory
// trace in a file.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../zqsfc/zfcserverfixture.h"
#include "cscachefile.h"
#include "csschema.h"
#include "csadaptertest.h"
#include "gntrace.h"
#include "osconfig.h"

// Requests1 and Requests2: a few fields and the view "Main".
inline std::string FormsFixture()
{
  return "form Requests1\nfield 1 char Request ID\nfield 8 char Short Description\n"
         "field 536870913 integer Count\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "form Requests2\nfield 1 char Request ID\nfield 8 char Title\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
}

// The workflow form F (view Main): Status (7) named New, Assigned, Fixed
// and Closed, the password fields 102 and 123, a global field, an integer,
// and character fields that the view hides, disables and fixes (display
// property 255).
inline std::string WorkflowFormFixture()
{
  return "form F\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "field 1 char Request ID\nlabel 536870912 Request ID\n"
         "field 7 selection Status\nnames New|Assigned|Fixed|Closed\nlabel 536870912 Status\n"
         "field 8 char Short Description\nlabel 536870912 Summary\n"
         "field 102 char Password\nlabel 536870912 Password\n"
         "field 123 char New Password\nlabel 536870912 New Password\n"
         "field 1000001 char Global Note\nlabel 536870912 Global Note\n"
         "field 536870913 integer Count\nlabel 536870912 Count\n"
         "field 536870914 char Hidden Note\nlabel 536870912 Hidden Note\ndisplayprop 536870912 4 enum:0\n"
         "field 536870915 char Locked Note\nlabel 536870912 Locked Note\ndisplayprop 536870912 5 enum:3\n"
         "field 536870916 char Fixed Note\nlabel 536870912 Fixed Note\ndisplayprop 536870912 255 enum:1\n";
}

inline std::string ReadAll(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void WriteAll(const std::string& path, const std::string& text)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// A cache file of ours with text as its contents, the end record vouching
// for it.
inline bool WriteTrusted(const std::string& path, const std::string& text)
{
  const std::string scratch = path + ".src";
  WriteAll(scratch, text);
  CCSCacheFile file(CGNString(path.c_str()));
  const bool ok = file.Open() && file.AppendFile(CGNString(scratch.c_str())) && file.Commit();
  DeleteFileA(scratch.c_str());
  return ok;
}

// A cache file's text without its end record.
inline std::string WithoutRecord(const std::string& text) { return text.substr(0, text.rfind("#&END ")); }

// A character menu section as the server exports one: one item.
inline std::string MenuSection(const char* pszName, long t)
{
  return std::string("begin char menu\n   name           : ") + pszName + "\n   refresh-code   : 3\n" +
         "   timestamp      : " + std::to_string(t) + "\n   char-menu      : 0\\1\\3\\Red\\1\\r\\\nend\n";
}

inline bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

inline std::string FirstLine(const std::string& path)
{
  std::string text = ReadAll(path);
  return text.substr(0, text.find('\n'));
}

// A fresh folder under the temporary folder, removed with what it holds.
class TempHome {
public:
  TempHome()
  {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    static int n = 0;
    path_ = std::string(temp) + "zqcache-" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(GetTickCount()) + "-" + std::to_string(++n);
    CreateDirectoryA(path_.c_str(), nullptr);
  }
  ~TempHome() { Remove(path_); }
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& rest) const { return path_ + "\\" + rest; }

  static void Remove(const std::string& dir)
  {
    WIN32_FIND_DATAA data;
    HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &data);
    if (h != INVALID_HANDLE_VALUE) {
      do {
        std::string name = data.cFileName;
        if (name == "." || name == "..")
          continue;
        std::string full = dir + "\\" + name;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
          Remove(full);
        else
          DeleteFileA(full.c_str());
      } while (FindNextFileA(h, &data));
      FindClose(h);
    }
    RemoveDirectoryA(dir.c_str());
  }

  // The names of a folder's files, sorted.
  static std::vector<std::string> Files(const std::string& dir)
  {
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &data);
    if (h == INVALID_HANDLE_VALUE)
      return names;
    do {
      std::string name = data.cFileName;
      if (name != "." && name != "..")
        names.push_back(name);
    } while (FindNextFileA(h, &data));
    FindClose(h);
    std::sort(names.begin(), names.end());
    return names;
  }

private:
  std::string path_;
};

// The workspace as user Demo (password pw) in the home folder, with its own
// API session and one logged-in connection to the test server at the port.
inline void ConnectWorkspace(CUserWorkspace& ws, const std::string& home, int port, const char* pszLocale)
{
  ws.SetUser("Demo");
  ws.SetPassword("pw");
  ws.SetLocalPreferences(new OSLocalPreferenceSet);
  ws.SetHomeDirectory(CGNString(home.c_str()));
  CZQStatusList status;
  ws.Initialize(status, 3, 1);
  if (port && ws.GetSession().SetServerPort("localhost", port, 0)) {
    CZQServer* p = ws.GetSession().AddServer(ws.GetSession().NewServer("localhost", "Demo", "pw"));
    if (p) {
      p->VerifyUser();
      p->SetLocale(pszLocale);
    }
  }
}

// A test host with a connected workspace (ConnectWorkspace); the API
// session ends with the host.
class ConnectedAdapter : public RecordingAdapter {
public:
  ConnectedAdapter(const std::string& home, int port, const char* pszLocale = "en_US")
  {
    ConnectWorkspace(*GetWorkspace(), home, port, pszLocale);
  }
  ~ConnectedAdapter() override
  {
    CZQStatusList status;
    GetWorkspace()->GetSession().Terminate(status);
  }
};

class CacheTest : public ConnectedServerTest {
protected:
  void StartCache(const std::string& extra = "", const std::string& script = "")
  {
    Start(FormsFixture() + extra, "en_US", script);
    trace_ = home_.path() + ".trace.log";
    DeleteFileA(trace_.c_str());
    CGNGlobalTrace* pTrace = CGNGlobalTrace::Instance();
    pTrace->Init();
    pTrace->ResetMask(kFactoryTrace);
    pTrace->ResetOutput(CGNTrace::OutputFile, CGNString(trace_.c_str()), 0);
    qdk_ = NewSession();
  }
  void TearDown() override
  {
    qdk_.reset();
    CGNGlobalTrace::Instance()->ResetOutput(0);
    DeleteFileA(trace_.c_str());
    ConnectedServerTest::TearDown();
  }

  std::unique_ptr<ConnectedAdapter> NewSession()
  {
    return std::make_unique<ConnectedAdapter>(home_.path(), server_.port());
  }

  // A second logged-in connection to the test server (or to the one at the
  // port) under another server name, for caches that keep one entry per
  // server.
  CZQServer* AddConnection(const char* pszServer, int port = 0)
  {
    CZQSession& session = qdk_->GetWorkspace()->GetSession();
    if (!session.SetServerPort(pszServer, port ? port : server_.port(), 0))
      return nullptr;
    CZQServer* p = session.AddServer(session.NewServer(pszServer, "Demo", "pw"));
    if (p)
      p->VerifyUser();
    return p;
  }

  // Opens the form in a new window of the session.
  std::unique_ptr<CCSSchema> Open(CAppAdapter& qdk, const char* pszForm, const char* pszView = "Main")
  {
    auto p = std::make_unique<CCSSchema>(&qdk);
    status_.RemoveAll(true);
    if (!p->Open(pszForm, pszView, "localhost", status_))
      return nullptr;
    return p;
  }

  // The exports the server answered: "<type>:<form> tag <tag>".
  std::vector<std::string> Exports() const
  {
    std::vector<std::string> out;
    for (std::string line : server_.OutputLines("34 items ")) {
      size_t vui = line.find(" vui ");
      out.push_back(line.substr(0, vui));
    }
    return out;
  }

  std::string Trace() const { return ReadAll(trace_); }

  // The status list as "<number> <text>" lines, for failure messages.
  std::string StatusText()
  {
    std::string out;
    for (int i = 0; i < status_.GetCount(); ++i)
      out += std::to_string(status_.GetItem(i)->GetMessageNum()) + " " +
             (status_.GetItem(i)->GetMessageText() ? status_.GetItem(i)->GetMessageText() : "") + "\n";
    return out;
  }

  TempHome home_;
  std::string trace_;
  std::unique_ptr<ConnectedAdapter> qdk_;
  CZQStatusList status_;
};

// One form of a fixture opened through the session for each test, with its
// field instances by id.
class OpenFormTest : public CacheTest {
protected:
  void OpenForm(const std::string& fixture, const char* pszForm, const std::string& script = "")
  {
    StartCache(fixture, script);
    form_ = Open(*qdk_, pszForm);
    ASSERT_TRUE(form_) << StatusText();
  }
  void TearDown() override
  {
    form_.reset();
    CacheTest::TearDown();
  }
  CCSFieldInstance& Field(ZQInternalId id)
  {
    CCSFieldInstance* p = form_->GetFieldInstances().FindField(id);
    EXPECT_TRUE(p) << id;
    return *p;
  }
  std::unique_ptr<CCSSchema> form_;
};
