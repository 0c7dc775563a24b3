// xmltext.h: a document's bytes as the characters they stand for. The
// library decodes every document itself, so that its checks and MSXML
// read the same characters whatever encoding the bytes are in.
#pragma once

#include <string>

#include "zqapi.h"

// The document's characters in UTF-16. The encoding is found as XML finds
// it: a byte-order mark (UTF-8, UTF-16 little or big endian), else a
// zero byte among the first two (UTF-16 without a mark), else the
// encoding the XML declaration names, UTF-8 without one. False after
// adding 9951 when the library does not read that encoding, the bytes are
// not text in it, or the text holds a zero character.
bool DecodeDocument(const std::string &bytes, std::wstring *text, ZQStatusList *status);
