// Texts on the wire with conversion between the client's and the server's
// code sets. Nothing is converted, and nothing allocated, when the code sets
// are equal, when the switch of the routine is on, when freeing, or when
// there is nothing to convert; then the run time's primitive codes the item
// directly. Sending validates the text in the client's code set (an invalid
// text fails the coding); receiving converts as well as it can. Each
// conversion uses one scratch buffer of twice the text plus one: no pair of
// code sets a session can hold lengthens a text more than that. Scratch
// buffers come from the library's heap; a received text that its converted
// form replaces was allocated by the run time and goes back with free.
#include "zqxdrtext.h"

#include <stdlib.h>
#include <string.h>

#include "zqalloc.h"
#include "zqwirestate.h"

// The API utility library's multibyte functions, imported by ordinal.
#ifndef MBUTIL_API
#define MBUTIL_API
#endif
#include "mbutil.h"

namespace {

// Freeing needs no state: a reply is released wherever its call ends.
bool Converts(const ZQWireState *s, bool switched_off) {
  return s && !switched_off && s->clientCodeSet != s->serverCodeSet;
}

// A NUL-terminated copy of the first len bytes of text, for texts whose
// field or count holds no terminator.
char *Terminated(const char *text, size_t len) {
  char *copy = static_cast<char *>(ZQMalloc(len + 1));
  if (copy) {
    memcpy(copy, text, len);
    copy[len] = 0;
  }
  return copy;
}

// Converts len bytes of text (terminated within them or not) into a new
// scratch buffer of at least min_size bytes; checked when sending. Null
// when memory runs out or the text is not valid.
char *ConvertToScratch(const char *text, size_t len, size_t min_size, int from, int to, bool checked) {
  char *copy = nullptr;
  if (memchr(text, 0, len) == nullptr) {
    copy = Terminated(text, len);
    if (!copy) return nullptr;
    text = copy;
  } else {
    len = strlen(text);
  }
  size_t size = 2 * len + 1 > min_size ? 2 * len + 1 : min_size;
  char *scratch = static_cast<char *>(ZQCalloc(1, size));
  if (scratch && !(checked ? ConvertCharsetChecked(text, scratch, from, to)
                           : ConvertCharset(text, scratch, from, to))) {
    ZQFree(scratch);
    scratch = nullptr;
  }
  ZQFree(copy);
  return scratch;
}

// The bytes of the whole characters of text, in codeSet, that fit in room
// bytes: a name cut to its field never ends in part of a character.
size_t WholeCharacters(const char *text, size_t room, int codeSet) {
  size_t used = 0;
  while (text[used]) {
    size_t next = used + size_t(mbbytesinchartype(text + used, codeSet));
    if (next > room) break;
    used = next;
  }
  return used;
}

}  // namespace

int ConvertCharsetChecked(const char *source, char *target, int from, int to) {
  int offset = 0;
  if (!mbvalidatestring(source, &offset, from)) return 0;
  convertStrExt(source, from, target, to);
  return 1;
}

int ConvertCharset(const char *source, char *target, int from, int to) {
  convertStrExt(source, from, target, to);
  return 1;
}

bool_t xdr_BoundedString(XDR *xdrs, char *array, u_int n) {
  ZQWireState *s = CurrentWireState();
  if ((!s && xdrs->x_op != XDR_FREE) || n == 0) return FALSE;
  // An empty field needs no conversion: received, that is decided from
  // what arrived, not from what the field held before.
  bool convert = Converts(s, s && s->noStringConversion);
  switch (xdrs->x_op) {
    case XDR_FREE:
      return TRUE;
    case XDR_ENCODE: {
      if (!convert || array[0] == 0) return xdr_opaque(xdrs, array, n);
      char *scratch = ConvertToScratch(array, n, size_t(n) + 1, s->clientCodeSet, s->serverCodeSet, true);
      if (!scratch) return FALSE;
      // A converted text of n bytes or more goes cut to n, without a
      // terminator, at a character's end (the rest of the field zero).
      size_t kept = WholeCharacters(scratch, n, s->serverCodeSet);
      memset(scratch + kept, 0, n - kept);
      bool_t ok = xdr_opaque(xdrs, scratch, n);
      ZQFree(scratch);
      return ok;
    }
    case XDR_DECODE: {
      if (!xdr_opaque(xdrs, array, n)) return FALSE;
      if (!convert || array[0] == 0) {
        if (!memchr(array, 0, n)) array[n - 1] = 0;
        return TRUE;
      }
      char *scratch = ConvertToScratch(array, n, 0, s->serverCodeSet, s->clientCodeSet, false);
      if (!scratch) return FALSE;
      // Whole characters before the terminator, the rest of the field zero.
      size_t kept = WholeCharacters(scratch, n - 1, s->clientCodeSet);
      memcpy(array, scratch, kept);
      memset(array + kept, 0, n - kept);
      ZQFree(scratch);
      return TRUE;
    }
  }
  return FALSE;
}

bool_t xdr_StringPointer(XDR *xdrs, char **text, u_int n) {
  ZQWireState *s = CurrentWireState();
  if (!s && xdrs->x_op != XDR_FREE) return FALSE;
  bool convert = Converts(s, s && s->noStringConversion);
  switch (xdrs->x_op) {
    case XDR_FREE:
      return xdr_string(xdrs, text, n);
    case XDR_ENCODE: {
      if (!*text) {
        u_int none = 0;
        return xdr_u_int(xdrs, &none);
      }
      if (!convert) return xdr_string(xdrs, text, n);
      char *scratch = ConvertToScratch(*text, strlen(*text) + 1, 0, s->clientCodeSet, s->serverCodeSet, true);
      if (!scratch) return FALSE;
      bool_t ok = xdr_string(xdrs, &scratch, n);
      ZQFree(scratch);
      return ok;
    }
    case XDR_DECODE: {
      // Only a text this call allocates is replaced by its converted form.
      bool fresh = *text == nullptr;
      if (!xdr_string(xdrs, text, n)) return FALSE;
      if (!convert || !fresh || !*text || !**text) return TRUE;
      char *scratch = ConvertToScratch(*text, strlen(*text) + 1, 0, s->serverCodeSet, s->clientCodeSet, false);
      if (!scratch) return FALSE;
      ZQFree(*text);
      *text = scratch;
      return TRUE;
    }
  }
  return FALSE;
}

bool_t xdr_CountedText(XDR *xdrs, char **text, uint32_t *length, u_int n) {
  ZQWireState *s = CurrentWireState();
  if (!s && xdrs->x_op != XDR_FREE) return FALSE;
  static_assert(sizeof(uint32_t) == sizeof(u_int), "counts are 32 bits");
  u_int *count = reinterpret_cast<u_int *>(length);
  bool convert = Converts(s, s && s->noTextConversion);
  switch (xdrs->x_op) {
    case XDR_FREE:
      return xdr_bytes(xdrs, text, count, n);
    case XDR_ENCODE: {
      if (!convert || !*text) return xdr_bytes(xdrs, text, count, n);
      char *scratch = ConvertToScratch(*text, *length, 0, s->clientCodeSet, s->serverCodeSet, true);
      if (!scratch) return FALSE;
      u_int converted = static_cast<u_int>(strlen(scratch) + 1);
      bool_t ok = xdr_bytes(xdrs, &scratch, &converted, n);
      ZQFree(scratch);
      return ok;
    }
    case XDR_DECODE: {
      bool fresh = *text == nullptr;
      if (!xdr_bytes(xdrs, text, count, n)) return FALSE;
      if (!fresh || !*text) return TRUE;
      if (!convert) {
        // The count is the server's word: a text sent without its
        // terminator gets one past the count, so no reader runs off the end.
        if ((*text)[*count - 1] == '\0') return TRUE;
        char *terminated = static_cast<char *>(ZQRealloc(*text, *count + 1));
        if (!terminated) return FALSE;
        terminated[*count] = '\0';
        *text = terminated;
        return TRUE;
      }
      char *scratch = ConvertToScratch(*text, *length, 0, s->serverCodeSet, s->clientCodeSet, false);
      if (!scratch) return FALSE;
      ZQFree(*text);
      *text = scratch;
      *length = static_cast<uint32_t>(strlen(scratch) + 1);
      return TRUE;
    }
  }
  return FALSE;
}
