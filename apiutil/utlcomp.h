// Compressed data container of zqutl63: bytes 1F 8C 02 00, the uncompressed
// length (32-bit little-endian), raw deflate data and the CRC-32 of the
// uncompressed data (little-endian). Buffers and files in, buffers and files
// out; output buffers are malloc'ed and freed by the caller, also when the
// result is not 0.
//
// Uncompressing data that is not a container returns 0 with a null buffer
// and length 0 (and writes nothing to a file): the caller keeps its own
// bytes. A container of zero bytes gives a non-null, empty buffer.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

enum {
  UTL_COMPRESS_LENGTH = 3005,   // the uncompressed length differs from the header's
  UTL_COMPRESS_CORRUPT = 3006,  // corrupt or truncated data, wrong CRC
  UTL_COMPRESS_MEMORY = 3007,
  UTL_COMPRESS_ARGUMENT = 3008,
  UTL_COMPRESS_FILE = 3009,     // a seek, size, read or write of a descriptor failed
};

// A descriptor of 0 means "none".
int UtlCompressFile(int level, int inFd, int outFd);
int UtlUncompressFile(int inFd, int outFd);
int UtlCompressBuffer(int level, const char* data, int length, char** result, unsigned int* resultLength);
int UtlUncompressBuffer(const char* data, int length, char** result, unsigned int* resultLength);
int UtlCompressFileToBuffer(int level, int inFd, char** result, unsigned int* resultLength);
int UtlUncompressFileToBuffer(int inFd, char** result, unsigned int* resultLength);
int UtlCompressBufferToFile(int level, const char* data, int length, int outFd);
int UtlUncompressBufferToFile(const char* data, int length, int outFd);

#ifdef __cplusplus
}
#endif
