// Task files: the text files that name a form, a request, a search, an
// application or a guide on a server: a "[Shortcut]" line, then one
// "key = value" line per key. The user client writes them (its shortcut
// and Send commands) and opens one named on its command line; the task
// launcher reads them. This set is built once and linked by both programs.
#pragma once

#include <cstdio>
#include <string>

#include "afxstr.h"

// The keys, written as they stand and read without regard to case.
namespace taskfilekey {
constexpr char kName[] = "Name";
constexpr char kLabel[] = "Label";
constexpr char kServer[] = "Server";
constexpr char kType[] = "Type";
constexpr char kJoin[] = "Join";
constexpr char kTicket[] = "Ticket";
constexpr char kQbeData[] = "QBE Data";
constexpr char kQbeString[] = "QBE String";
constexpr char kSearchString[] = "Search String";
}  // namespace taskfilekey

// The task types: what the file names.
enum TaskFileType { kTaskForm = 0, kTaskSearch = 1, kTaskApplication = 2, kTaskGuide = 3 };

// A task file as read. The file stays open from a successful read until
// CloseTaskFile (or the record's end).
class TaskFileRecord {
public:
  TaskFileRecord() = default;
  ~TaskFileRecord();
  TaskFileRecord(const TaskFileRecord&) = delete;
  TaskFileRecord& operator=(const TaskFileRecord&) = delete;

  // Reads the file; true when it was read and is valid. Lines before one
  // that reads "[Shortcut]" (in any case) are skipped; after it every line
  // holding "=" gives a key and a value, blanks trimmed from both.
  bool ReadTaskFile(const char* pszPath);
  // The same rules over a file's bytes (no file is opened): true when they
  // hold a valid task; a NUL byte anywhere refuses them.
  bool ParseTaskFileText(const std::string& text);
  // A Name, a Server and a Type from 0 to 3.
  bool IsValidTaskFile() const;
  // True when the file was open and closed.
  bool CloseTaskFile();

  CString m_name, m_label, m_server;
  int m_type = -1;
  int m_join = 0;
  CString m_ticket, m_qbeData, m_qbeString, m_searchString;
  CString m_path;

private:
  void ParseTaskFileLine(const CString& key, const CString& value);

  FILE* m_pFile = nullptr;
};

class WriteTaskFile {
public:
  WriteTaskFile() = default;
  ~WriteTaskFile();
  WriteTaskFile(const WriteTaskFile&) = delete;
  WriteTaskFile& operator=(const WriteTaskFile&) = delete;

  // False when the path cannot be opened for writing.
  bool Open(const char* pszPath);
  void SetName(const char* p) { m_name = p; }
  void SetType(int n) { m_type = n; }
  void SetServer(const char* p) { m_server = p; }
  void SetLabel(const char* p) { m_label = p; }
  void SetJoin(int n) { m_join = n; }
  void SetEntryId(const char* p) { m_entryId = p; }
  void SetQbeText(const char* p) { m_qbe = p; }
  void SetSearchText(const char* p) { m_search = p; }
  // Every key, an empty one written empty; the type starts at -1. False
  // when the file is not open or a line could not be written.
  bool Write();
  // The bytes Write writes: a value the line form cannot carry as it
  // stands (a line break, outer blanks, a leading quote) is quoted with C
  // escapes, so that every value reads back whole.
  std::string FormatTaskFile() const;
  // False when closing fails (what was written may be lost).
  bool Close();

private:
  FILE* m_pFile = nullptr;
  CString m_name, m_server, m_label, m_entryId, m_qbe, m_search;
  int m_type = -1;
  int m_join = 0;
};

// Starts the user client program that the machine's App Paths entry
// "ZQUSER.EXE" names, for the application on the server. False when the
// entry is missing or no text, or the program could not be started (the
// thread's last error says why).
bool LaunchUserClient(const char* pszApplication, const char* pszServer);
