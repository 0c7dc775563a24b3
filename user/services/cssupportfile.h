// The support-file cache: local copies, in the user's home folder, of files
// a server keeps with its objects (a form's report layouts) or of the
// localized values that replace them. Beside each copy an index file
// (".zqe") says whose file it is and how new:
//
//   Server: <server>\r\r\n      File type: <n>\r\r\n   Name: <object>\r\r\n
//   Field ID: <n>\r\r\n         File ID: <n>\r\r\n     Timestamp: <n>\r\r\n
//   Filename: <copy>\r\r\n      Localized: <0|1>\r\r\n
//
// (the lines as the program has always written them, through a text-mode
// file that turned each line feed into carriage return and line feed).
// Readers take each key's first occurrence, up to the first carriage return
// or line feed. A copy is fetched only when it is missing, empty or older
// than the server's; the copy is written first and the index last, each
// through a temporary file, so no index names a half-written copy.
#pragma once

#include <cstdint>
#include <cstdio>

#include "genstr.h"
#include "zqtypes.h"

class CZQServer;
class CZQStatusList;

class CSupportFileCache {
public:
  // The folder the files live in and the user's display locale, which
  // enters the file names (only when it is letters, digits, "_" and "-").
  CSupportFileCache(const CGNString& home, const CGNString& locale);

  // The path of a current local copy of the object's file, fetched when
  // needed; false when none could be had (a failed fetch deletes index and
  // copy, so the next call fetches again).
  bool GetSupportFile(CZQServer& server, const CGNString& object, uint32_t fileType, uint32_t fileId,
                      const CGNString& extension, CGNString& path);

  // The index of this object's file: true with its names, timestamp and
  // localized flag. Without one, false with the free index name and a new
  // copy name. An index whose copy name is empty gets a new one, written
  // into it at once (false when that write fails).
  bool FindSupportFileIndex(CZQServer& server, const CGNString& object, uint32_t fileType, uint32_t fieldId,
                            uint32_t fileId, const CGNString& extension, CGNString& indexName, CGNString& copyName,
                            ZQTimestamp& timestamp, unsigned long& localized);
  // The first name made from the object's that no file of the home folder
  // has: its first 8 characters with all but letters and digits made "x",
  // then the first 5 and "001", "002", ...; the locale and the extension
  // after it.
  bool MakeSupportFileName(const CGNString& object, const CGNString& extension, CGNString& name);
  // Candidate k of the names (no check whether it exists).
  CGNString CandidateName(const CGNString& object, int k, const CGNString& extension) const;

  // The server's state of the file: 1 a localized value, 2 a support file,
  // 0 neither (or a failure).
  static int GetSupportFileTimestamp(CZQServer& server, uint32_t fileType, const CGNString& object, uint32_t fieldId,
                                     uint32_t fileId, ZQTimestamp& timestamp, CZQStatusList& status);
  // The file's bytes into the open file: 1 from a localized value, 2 the
  // support file, 0 on failure.
  static int FetchSupportFile(CZQServer& server, uint32_t fileType, const CGNString& object, uint32_t fieldId,
                              uint32_t fileId, FILE* pFile, ZQTimestamp& timestamp, CZQStatusList& status);

private:
  CGNString InHome(const CGNString& name) const;
  // Fetches the copy and writes the index anew; false, neither file left,
  // when a step fails.
  bool FetchCopy(CZQServer& server, const CGNString& object, uint32_t fileType, uint32_t fileId,
                 const CGNString& indexName, const CGNString& copyName);

  CGNString m_home;
  CGNString m_locale;
};
