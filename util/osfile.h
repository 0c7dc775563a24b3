// Files, directories and line formats of the operating-system layer: whole
// files read into memory (released with delete[]), binary writes, directory
// creation and pruning, temporary report file names, name splitting, and the
// client (CR LF) and server (LF) line formats. Paths are multibyte texts in
// the current code page.
#pragma once

#include <sys/stat.h>

#include "genlist.h"
#include "genstr.h"
#include "zcmnapi.h"

enum osFileActionIfExists {
  osFileFailIfExists = 0,  // the file must not exist
  osFileOverwrite = 1,     // created or truncated
  osFileAppend = 2,        // opened or created, written at its end
};

// Result codes of the directory and removal functions.
enum {
  OS_FILE_OK = 0,
  OS_FILE_FAILED = -1,
  OS_FILE_EXISTS = -2,
  OS_FILE_NOT_FOUND = -3,
  OS_FILE_ACCESS_DENIED = -4,
  OS_FILE_DIR_NOT_EMPTY = -5,
};

ZCMN_API int OSFileStat(const CGNString& path, struct _stat& status);
ZCMN_API int OSGetTempDir(CGNString& dir);

// Whole-file reads: the buffer holds the bytes and a NUL. A failed read and
// an empty file leave no buffer (null, or unchanged when the file does not
// exist).
ZCMN_API int OSGetFileContents(char*& buffer, const CGNString& path);
ZCMN_API int OSGetBinaryFileContents(char*& buffer, const CGNString& path);
// Reads only the bytes that the file's field-offset trailer counts; a file
// without the trailer is read whole.
ZCMN_API int OSGetFileContentsWithFieldOffset(char*& buffer, const CGNString& path,
                                              const CGNString& marker);
ZCMN_API int OSGetBinaryFileContentsWithFieldOffset(char*& buffer, const CGNString& path,
                                                    const CGNString& marker);
ZCMN_API int OSWriteFieldOffset(const CGNString& path, const CGNString& trailer);
ZCMN_API int OSWriteBinaryFileContents(const void* data, unsigned int count, CGNString path,
                                       osFileActionIfExists action);
ZCMN_API int OSDosToUnix(char* text);

ZCMN_API int OSCreateDirectory(const CGNString& path);
ZCMN_API int OSRemoveDirectory(const CGNString& path);
ZCMN_API int OSRemoveFile(const CGNString& path);
// The one step by which a finished temporary file takes the place of a
// user's file: renamed over it, written through, so that a crash leaves
// the old file or the new one whole. On failure the temporary file is
// removed and the old file stays; OS_FILE_OK on success.
ZCMN_API int OSReplaceFileWithTemp(const CGNString& temp, const CGNString& path);
ZCMN_API int OSRemoveDirectoryAndContents(const CGNString& path);
ZCMN_API int OSDeleteDirectoryTree(const CGNString& path);
ZCMN_API int OSRemovePatternFromDirectory(const CGNString& dir,
                                          unsigned char (*predicate)(CGNString name));
ZCMN_API void OSRemoveOldFilesFromDirectory(const CGNString& dir, long ageSeconds);

ZCMN_API void OSGetFileList(const CGNString& dir, const CGNString& pattern, CGNStringList& list);
ZCMN_API void OSGetFileList(const CGNString& dir, const CGNString& pattern, CGNStringList& list,
                            unsigned char recurse, unsigned char fullPath);
ZCMN_API CGNString OSGetFileExtension(char* path);
ZCMN_API CGNString OSGetFileNoExtension(char* path);
ZCMN_API CGNString OSGetFileFromPath(const CGNString& path);
// Picks, and creates empty, a new file for report output in the temporary
// folder: "first(second)" with unsafe characters replaced, then ".001" ...
ZCMN_API unsigned char OSGetReportTempFileName(const CGNString& first, const CGNString& second,
                                               CGNString& name);

ZCMN_API int OSClientFormatString(CGNString& text);
ZCMN_API int OSServerFormatString(CGNString& text);
ZCMN_API int OSClientGetNumLines(const CGNString& text);
ZCMN_API int OSFindPlatformStringLength(const char* text, int length);
