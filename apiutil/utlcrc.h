// CRC-32 (zlib's, the container's checksum) of a buffer, carried on from a
// previous value as zlib's crc32 carries it. On processors with carry-less
// multiplication the bulk is folded 64 bytes at a time, several times the
// speed of zlib's table walk; elsewhere, and for the last bytes, zlib's.
#pragma once

#include <cstddef>
#include <cstdint>

uint32_t UtlCrc32(uint32_t crc, const unsigned char* data, size_t length);
