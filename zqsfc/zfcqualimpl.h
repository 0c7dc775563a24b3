// Helpers that the source files of the qualification trees share: the
// source name of their assertion reports and the API structures they make.
#pragma once

#include <cstring>

#include "zqapi.h"

namespace zfcqual {

const char kSource[] = "zfcqual";

// The API structure of T, made zeroed on the API heap the first time and
// zeroed again on every later call; null when memory runs out.
template <class T>
T* Zeroed(T*& p)
{
  if (!p)
    p = static_cast<T*>(ZQCalloc(1, sizeof(T)));
  else
    memset(p, 0, sizeof(T));
  return p;
}

}  // namespace zfcqual
