/*
 * zqexport.h: definition export and import of zqapi63. Conventions are
 * those of zqtypes.h.
 */
#ifndef ZQEXPORT_H
#define ZQEXPORT_H

#include <stdio.h>

#include "zqdefs.h"
#include "zqtypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Definition export and import. The text moves in chunks of the session's
   response size, unconverted on the wire and converted as a whole between
   the client's and the server's code sets. An export's text is the
   caller's (ZQFree). A lock key travels in 30 characters (longer: 103); no
   lock sends lock type 0. */
#define ZQERR_NO_RESULT_OUTPUT 155
#define ZQERR_BAD_IMPORT_TEXT 156
int ZQExport(ZQControlStruct *control, const ZQStructItemList *items, const char *displayTag, uint32_t vuiType,
             const ZQWorkflowLockStruct *lock, char **text, ZQStatusList *status);
int ZQExportToFile(ZQControlStruct *control, const ZQStructItemList *items, const char *displayTag,
                   uint32_t vuiType, const ZQWorkflowLockStruct *lock, FILE *file, ZQStatusList *status);
int ZQImport(ZQControlStruct *control, const ZQStructItemList *items, const char *text, uint32_t option,
             ZQStatusList *status);
int ZQImportFromFile(ZQControlStruct *control, const ZQStructItemList *items, FILE *file, uint32_t option,
                     ZQStatusList *status);
int ZQUnImport(ZQControlStruct *control, const ZQStructItemList *items, const char *text, uint32_t option,
               ZQStatusList *status);

#ifdef __cplusplus
}
#endif

#endif /* ZQEXPORT_H */
