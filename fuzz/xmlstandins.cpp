// What the XML harnesses' library takes from the rest of the API: a status
// without a message catalog takes the library's fallback text, and values
// decode as on a thread without a session (lengths in local bytes).
#include <cstdlib>

#include "zqcodec.h"
#include "zqcatalog.h"
#include "zqencode.h"
#include "zqstatus.h"

int OpenApiCatalog(void) { return 1; }
char *GetCatalogMessage(void *, int, int, const char *) { abort(); }

int DecodeValueText(char **cursor, ZQValueStruct *value) {
  if (!cursor || !*cursor || !value) return kCodecMissing;
  CodecContext context;
  const char *at = *cursor;
  const int rc = DecodeValueText(context, &at, value);
  *cursor += at - *cursor;
  return rc;
}
