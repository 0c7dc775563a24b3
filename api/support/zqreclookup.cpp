// Recorders and result outputs of the calls beside the server's
// definitions: alert message decoding, currency ratios, server-side menus,
// forms with their aliases and qualifications typed as text.
#include <string>

#include "zqalerttext.h"
#include "zqcmdlog.h"
#include "zqrecorders.h"
#include "zqreslog.h"
#include "zqresprint.h"

void RecordDecodeAlertMessageCall(const void *message, size_t length) {
  RecordHeader(RecordedCall::kDecodeAlertMessage);
  std::string text;
  RecordText(AlertMessageText(message, length, &text) ? text.c_str() : nullptr);
}

void PrintDecodeAlertMessageOutputs(const ZQTimestamp *timestamp, const int32_t *sourceType,
                                    const int32_t *priority, char *const *alertText, char *const *sourceTag,
                                    char *const *serverName, char *const *serverAddress, char *const *formName,
                                    char *const *objectId) {
  if (timestamp) PrintInteger("Timestamp:", static_cast<int32_t>(*timestamp));
  if (sourceType) PrintInteger("Source Type:", *sourceType);
  if (priority) PrintInteger("Priority:", *priority);
  if (alertText) PrintText("Alert Text:", *alertText);
  if (sourceTag) PrintText("Source Tag:", *sourceTag);
  if (serverName) PrintText("Server Name:", *serverName);
  if (serverAddress) PrintText("Server Address:", *serverAddress);
  if (formName) PrintText("Form Name:", *formName);
  if (objectId) PrintText("Object Id:", *objectId);
}

void RecordGetCurrencyRatioCall(const char *ratioSet, const char *fromCode, const char *toCode) {
  RecordHeader(RecordedCall::kGetCurrencyRatio);
  RecordText(ratioSet);
  RecordText(fromCode);
  RecordText(toCode);
}

void RecordExpandSSMenuCall(const ZQCharMenuSSStruct *menu) {
  RecordHeader(RecordedCall::kExpandSSMenu);
  RecordZQCharMenuSSStruct(menu);
}

void PrintGetListSchemaWithAliasOutputs(const ZQNameList *schemas, const ZQNameList *aliases) {
  if (schemas) PrintZQNameList("Schema List:", "   ", schemas);
  if (aliases) PrintZQNameList("Alias List:", "   ", aliases);
}

void RecordLoadQualifierCall(const char *schema, const char *viewLabel, const char *text) {
  RecordHeaderWithData(RecordedCall::kLoadQualifier, schema);
  RecordText(viewLabel);
  RecordText(text);
}
