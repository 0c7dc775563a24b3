/*
 * zqencode.h: the calls that turn qualifications, assignments, status
 * histories and diaries into the texts the server keeps them in, and back,
 * without contacting a server. Texts returned are on zqapi63's heap (free
 * them with ZQFree); structures returned are released with their Free
 * functions.
 */
#ifndef ZQENCODE_H
#define ZQENCODE_H

#include "zqqual.h"

#ifdef __cplusplus
extern "C" {
#endif

int ZQEncodeZQQualifierStruct(ZQControlStruct *control, ZQQualifierStruct *qualifier, char **text,
                              ZQStatusList *status);
int ZQDecodeZQQualifierStruct(ZQControlStruct *control, const char *text, ZQQualifierStruct *qualifier,
                              ZQStatusList *status);
/* Parses a qualification typed as text against a form's fields, with the
   labels of the view named viewLabel (the default or first view when none
   has it). */
int ZQLoadZQQualifierStruct(ZQControlStruct *control, const char *schema, const char *viewLabel,
                            const char *qualText, ZQQualifierStruct *qualifier, ZQStatusList *status);
int ZQEncodeZQAssignStruct(ZQControlStruct *control, ZQAssignStruct *assign, char **text, ZQStatusList *status);
int ZQDecodeZQAssignStruct(ZQControlStruct *control, const char *text, ZQAssignStruct *assign,
                           ZQStatusList *status);
int ZQEncodeStatusHistory(ZQControlStruct *control, const ZQStatusHistoryList *history, char **text,
                          ZQStatusList *status);
int ZQDecodeStatusHistory(ZQControlStruct *control, const char *text, ZQStatusHistoryList *history,
                          ZQStatusList *status);
int ZQEncodeDiary(ZQControlStruct *control, const ZQDiaryList *diary, char **text, ZQStatusList *status);
int ZQDecodeDiary(ZQControlStruct *control, const char *text, ZQDiaryList *diary, ZQStatusList *status);

/* One value in the encoded form, written at *position of a buffer of size
   bytes and *position advanced: 0, 300, or -3 when it does not fit. */
int EncodeValueText(const ZQValueStruct *value, int *position, int size, char *buffer); /* 847 */
/* One value read at *cursor (lengths in bytes) and the cursor advanced: 0
   or an error number; what was allocated hangs from the value. */
int DecodeValueText(char **cursor, ZQValueStruct *value); /* 848 */

#ifdef __cplusplus
}
#endif

#endif /* ZQENCODE_H */
