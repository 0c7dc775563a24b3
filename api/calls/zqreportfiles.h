// zqreportfiles.h: report files that active-link actions name on the
// user's disk travel to the server as support files of the active link.
// Before the active link is stored, each report line of a run-macro or
// open-window action whose report file is a local path gets the marker
// "!n!" of a new support-file number in front of the path, and a line that
// names support file n and asks to drop it loses its marker; once the
// server stored the active link, the files go up and the dropped ones are
// deleted. The caller's texts are rewritten for the request and always
// put back afterwards.
//
// A report line starts with "Report: " at the start of a text or after a
// newline and runs to the next newline; its items are the byte 1, the
// item number, "=" and the value. Item 21 says what the line does, item 22
// holds the report file, item 30 whether the file is dropped (above 0).
#pragma once

#include <stdint.h>

#include <string>

#include "zqtypes.h"
#include "zqactns.h"

enum ReportFileKind { kReportDelete = 1, kReportUpload = 2 };

// One support file to upload or delete, newest first.
struct ReportSupportFile {
  ReportSupportFile *next = nullptr;
  ReportFileKind kind = kReportUpload;
  int32_t number = 0;
  std::string path;
  // Where item 22's value starts in the text as it was, and the bytes of
  // the marker a delete drops.
  size_t valueAt = 0;
  size_t markerLength = 0;
  // The action's text and, for the first entry of a text only, the text
  // as it was before rewriting.
  char **text = nullptr;
  char *original = nullptr;
};

// Scans the actions, then the else-actions, and rewrites their texts. The
// highest status type; at 2 or more the texts are back and *list is null.
int CollectReportSupportFiles(ZQActiveLinkActionList *actions, ZQActiveLinkActionList *elseActions,
                              ReportSupportFile **list, ZQStatusList *status);
// With stored set, uploads and deletes the files (each failure is a
// warning: the active link stays); always restores the texts and frees
// the list. The highest status type.
int ApplyReportSupportFiles(ZQControlStruct *control, const char *name, ReportSupportFile *list, bool stored,
                            ZQStatusList *status);
void RestoreReportTexts(ReportSupportFile *list);
void FreeReportSupportList(ReportSupportFile *list);

// The list of one store: collected before the request is built, applied
// after the server answered, and restored on any other way out.
class ReportFiles {
 public:
  ReportFiles() = default;
  ~ReportFiles() {
    RestoreReportTexts(list_);
    FreeReportSupportList(list_);
  }
  ReportFiles(const ReportFiles &) = delete;
  ReportFiles &operator=(const ReportFiles &) = delete;

  int Collect(ZQActiveLinkActionList *actions, ZQActiveLinkActionList *elseActions, ZQStatusList *status) {
    return CollectReportSupportFiles(actions, elseActions, &list_, status);
  }
  int Apply(ZQControlStruct *control, const char *name, bool stored, ZQStatusList *status) {
    ReportSupportFile *list = list_;
    list_ = nullptr;
    return ApplyReportSupportFiles(control, name, list, stored, status);
  }

 private:
  ReportSupportFile *list_ = nullptr;
};
