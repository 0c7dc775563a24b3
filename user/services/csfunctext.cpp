// The text functions: lengths, case, substrings, trimming, padding,
// replacing and searching, in bytes (never splitting a multibyte
// character where a cut is made) or in characters (the C forms).
#include <cstring>

#include "csfunccall.h"
#include "mbutil.h"
#include "zfcassignsrc.h"
#include "zfclist.h"

namespace {

// Bytes or characters: the one difference between a function and its C
// form.
struct FnTextUnits {
  bool bChars;
  int32_t Length(const CGNString& text) const
  {
    if (!bChars)
      return static_cast<int32_t>(text.GetLength());
    const unsigned n = text.GetNumChars();
    // A text that cannot be read as characters counts its bytes.
    return n == 0 ? static_cast<int32_t>(text.GetLength()) : static_cast<int32_t>(n);
  }
  // The first n units, a byte cut moved back to a character's start.
  CGNString Left(const CGNString& text, int32_t n) const
  {
    CGNString out;
    if (n <= 0)
      return out;
    if (bChars)
      text.LeftString(out, static_cast<unsigned>(n));
    else
      text.LeftStringInBytes(out, static_cast<unsigned>(n));
    return out;
  }
  CGNString Right(const CGNString& text, int32_t n) const
  {
    CGNString out;
    if (n <= 0)
      return out;
    if (bChars)
      text.RightString(out, static_cast<unsigned>(n));
    else
      text.RightStringInBytes(out, static_cast<unsigned>(n));
    return out;
  }
  // count units from start (below the length); a negative count takes
  // the rest.
  CGNString Piece(const CGNString& text, int32_t start, int64_t count) const
  {
    CGNString out;
    const int32_t length = Length(text);
    if (count == 0)
      return out;
    const int64_t available = length - start;
    const int64_t n = count < 0 || count > available ? available : count;
    if (bChars)
      text.SubStr(out, start, static_cast<unsigned>(n));
    else
      out.CopyNBytes(static_cast<const char*>(text) + start, static_cast<unsigned>(n));
    return out;
  }
};

// Start and end (inclusive) of the piece; the end is the text's length
// when missing or NULL. Negative positions give an empty text.
bool FnSubstring(CFunctionCall& call, const FnTextUnits& units)
{
  const uint32_t count = call.Count();
  if (count != 2 && count != 3)
    return call.Fail();
  CZQValueStruct args[3];
  for (uint32_t i = 0; i < count; ++i)
    if (!call.Evaluate(i, i == 0 ? kArgChar : kArgInteger, args[i]))
      return call.Fail();
  if (args[0].IsNull() || args[1].IsNull())
    return true;
  const CGNString text = ArgumentText(args[0]);
  const int32_t length = units.Length(text);
  const int64_t start = args[1].GetInteger();
  int64_t end = count == 3 && !args[2].IsNull() ? args[2].GetInteger() : length;
  CGNString piece;
  if (start >= 0 && end >= 0) {
    if (end > length)
      end = length;
    if (start < length)
      piece = units.Piece(text, static_cast<int32_t>(start), end - start + 1);
  }
  call.FillText(piece);
  return true;
}

// Pads to n bytes (LPAD, RPAD) or characters (LPADC, RPADC); the text is
// never cut. A result wider than the bound fails the call.
bool FnPad(CFunctionCall& call, bool bLeft, bool bChars)
{
  CZQValueStruct args[3];
  if (!call.Arguments({kArgChar, kArgInteger, kArgChar}, args))
    return false;
  if (args[0].IsNull() || args[1].IsNull() || args[2].IsNull())
    return true;
  const FnTextUnits units{bChars};
  const CGNString text = ArgumentText(args[0]);
  const CGNString pad = ArgumentText(args[2]);
  const int32_t length = units.Length(text);
  const int32_t n = args[1].GetInteger() > length ? args[1].GetInteger() : length;
  if (n > length && n > kMaxPadLength)
    return call.Fail();
  // Whole pad texts counted as they are added: a character count of the
  // growing text would be taken again for every piece.
  const int32_t padLength = units.Length(pad);
  CGNString out;
  if (bLeft) {
    CGNString fill;
    const int32_t missing = n - length;
    if (padLength > 0 && missing > 0) {
      for (int32_t have = 0; have < missing; have += padLength)
        fill += pad;
      fill = units.Left(fill, missing);
    }
    // Bytes: a fill that came out short (no pad, a cut before a double-byte
    // character) is made up by one underscore.
    if (!bChars && static_cast<int32_t>(fill.GetLength()) + length < n)
      fill += "_";
    out = fill;
    out += text;
  } else {
    out = text;
    if (padLength > 0 && length < n) {
      for (int32_t have = length; have < n; have += padLength)
        out += pad;
      out = units.Left(out, n);
    }
  }
  call.FillText(out);
  return true;
}

// Every occurrence of the search text replaced, left to right, without
// overlaps. An empty search text finds nothing to replace.
bool FnReplace(CFunctionCall& call)
{
  CZQValueStruct args[3];
  if (!call.Arguments({kArgChar, kArgChar, kArgChar}, args))
    return false;
  if (args[0].IsNull() || args[1].IsNull())
    return true;
  CGNString text = ArgumentText(args[0]);
  const CGNString search = ArgumentText(args[1]);
  const CGNString replacement = args[2].IsNull() ? CGNString() : ArgumentText(args[2]);
  text.Replace(search, replacement);
  call.FillText(text);
  return true;
}

bool FnFind(CFunctionCall& call, bool bChars)
{
  CZQValueStruct args[2];
  if (!call.Arguments({kArgChar, kArgChar}, args))
    return false;
  if (args[0].IsNull() || args[1].IsNull())
    return true;
  const CGNString text = ArgumentText(args[0]);
  const CGNString search = ArgumentText(args[1]);
  int32_t at = -1;
  if (bChars) {
    if (!text.IsEmpty())
      at = text.Find(search);
  } else if (const char* pHit = mbstrstr(text, search)) {
    at = static_cast<int32_t>(pHit - static_cast<const char*>(text));
  }
  call.FillInteger(at);
  return true;
}

// LEFT, RIGHT and their C forms.
bool FnCut(CFunctionCall& call, bool bLeft, bool bChars)
{
  CZQValueStruct args[2];
  if (!call.Arguments({kArgChar, kArgInteger}, args))
    return false;
  if (args[0].IsNull() || args[1].IsNull())
    return true;
  const FnTextUnits units{bChars};
  const CGNString text = ArgumentText(args[0]);
  call.FillText(bLeft ? units.Left(text, args[1].GetInteger()) : units.Right(text, args[1].GetInteger()));
  return true;
}

// The functions of one text argument.
bool FnOneText(CFunctionCall& call)
{
  const uint32_t code = call.Code();
  CZQValueStruct arg;
  if (!call.Arguments({kArgChar}, &arg, code == ZQFUNCTION_LTRIM || code == ZQFUNCTION_RTRIM))
    return false;
  if (arg.IsNull())
    return true;
  CGNString text = ArgumentText(arg);
  CGNString out;
  switch (code) {
  case ZQFUNCTION_LENGTH:
  case ZQFUNCTION_LENGTHC:
    call.FillInteger(FnTextUnits{code == ZQFUNCTION_LENGTHC}.Length(text));
    return true;
  case ZQFUNCTION_UPPER:
    text.ToUpper();
    out = text;
    break;
  case ZQFUNCTION_LOWER:
    text.ToLower();
    out = text;
    break;
  case ZQFUNCTION_LTRIM:
    text.LeftTrim(out);
    break;
  default:
    text.RightTrim(out);
    break;
  }
  call.FillText(out);
  return true;
}

}  // namespace

bool EvaluateTextFunction(CFunctionCall& call)
{
  switch (call.Code()) {
  case ZQFUNCTION_SUBSTR:
    return FnSubstring(call, FnTextUnits{false});
  case ZQFUNCTION_SUBSTRC:
    return FnSubstring(call, FnTextUnits{true});
  case ZQFUNCTION_LEFT:
    return FnCut(call, true, false);
  case ZQFUNCTION_RIGHT:
    return FnCut(call, false, false);
  case ZQFUNCTION_LEFTC:
    return FnCut(call, true, true);
  case ZQFUNCTION_RIGHTC:
    return FnCut(call, false, true);
  case ZQFUNCTION_LPAD:
    return FnPad(call, true, false);
  case ZQFUNCTION_RPAD:
    return FnPad(call, false, false);
  case ZQFUNCTION_LPADC:
    return FnPad(call, true, true);
  case ZQFUNCTION_RPADC:
    return FnPad(call, false, true);
  case ZQFUNCTION_REPLACE:
    return FnReplace(call);
  case ZQFUNCTION_STRSTR:
    return FnFind(call, false);
  case ZQFUNCTION_STRSTRC:
    return FnFind(call, true);
  default:
    return FnOneText(call);
  }
}
