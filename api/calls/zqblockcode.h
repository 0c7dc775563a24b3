// zqblockcode.h: compressed XDR blocks: bytes in the utility library's
// compressed format whose inflated bytes are the XDR coding of one record,
// as the entry blocks of a block query carry their entries.
#pragma once

#include <rpc/rpc.h>
#include <stdint.h>

#include "zqtypes.h"

// Inflates the bytes and decodes the record from them with code. Returns 0,
// the inflater's error number, or 9009 when the record cannot be decoded
// (nothing is then left in result).
int DecodeCompressedXdr(xdrproc_t code, const unsigned char *bytes, uint32_t length, void *result);

// The entries of one entry block.
int DecodeEntryBlock(const unsigned char *bytes, uint32_t length, ZQEntryListFieldValueList *entries);
