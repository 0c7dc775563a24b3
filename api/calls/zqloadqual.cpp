// ZQLoadZQQualifierStruct: a qualification typed as text, parsed against
// the fields of one form. The session holds a copy of the control record
// and the parse's names for the keyword values while the parse runs; the
// copy, password included, is wiped when the call ends.
#include <winsock2.h>
#include <windows.h>

#include <string.h>

#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqfree.h"
#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqstatus.h"
#include "../support/zqqualparse.h"

namespace {

bool IsBlankText(const char *text) {
  for (; *text; ++text)
    if (*text != ' ' && *text != '\t') return false;
  return true;
}

// Lends the session the call's copy of the control record and the parse
// context, and takes both back (the copy wiped) on every return.
class KeywordSessionData {
 public:
  KeywordSessionData(ApiSession &session, const ZQControlStruct &control, QualParseContext *context)
      : session_(session), copy_(control) {
    session_.keywordControl = &copy_;
    session_.keywordContext = context;
  }
  ~KeywordSessionData() {
    session_.keywordControl = nullptr;
    session_.keywordContext = nullptr;
    SecureZeroMemory(&copy_, sizeof copy_);
  }
  KeywordSessionData(const KeywordSessionData &) = delete;
  KeywordSessionData &operator=(const KeywordSessionData &) = delete;

 private:
  ApiSession &session_;
  ZQControlStruct copy_;
};

}  // namespace

extern "C" int ZQLoadZQQualifierStruct(ZQControlStruct *control, const char *schema, const char *viewLabel,
                                       const char *qualText, ZQQualifierStruct *qualifier, ZQStatusList *status) {
  if (qualifier) qualifier->operation = ZQCOND_NONE;
  if (!viewLabel) viewLabel = "";
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, schema, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  if (!qualifier) return AddStatus(status, ZQRETURN_ERROR, kMissingQualifier, nullptr);
  call.Record([&] { RecordLoadQualifierCall(schema, viewLabel, qualText); },
              [&] { PrintZQQualifierStruct("", qualifier); });
  if (!qualText || IsBlankText(qualText)) return 0;
  if ((result = LoadKeywordTable(status)) >= ZQRETURN_ERROR) return result;

  QualParseContext context{};
  FormFieldNameTable table{};
  snprintf(context.formName, sizeof context.formName, "%s", schema);
  snprintf(context.serverName, sizeof context.serverName, "%s", control->server);
  context.fields = &table;
  context.hooks = &kApiQualParseHooks;
  result = LoadFormFieldNames(control, schema, viewLabel, context.viewName, &table, status);
  if (result >= ZQRETURN_ERROR) return result;

  int position = 0, keywordError = 0, parsed = 0;
  {
    KeywordSessionData lent(call.session(), *control, &context);
    parsed = ParseQualificationText(control, &context, qualText, qualifier, &position, &keywordError);
  }
  FreeFormFieldNames(&table, false);
  if (parsed) {
    // What was built stays for the caller to free.
    char where[128];
    return AddStatus(status, ZQRETURN_ERROR, parsed, FormatParsePosition(where, position, qualText));
  }
  if (keywordError) {
    FreeZQQualifierStruct(qualifier, FALSE);
    qualifier->operation = ZQCOND_NONE;
    return AddStatus(status, ZQRETURN_ERROR, keywordError, "");
  }
  return call.Result();
}
