/*
 * zqalloc.h: the allocation exports of zqapi63 (ordinals 850 to 853). They
 * use the library's own heap, the heap of every structure the API returns,
 * so that callers can build structures the Free functions may release and
 * release single blocks the API handed out.
 */
#ifndef ZQALLOC_H
#define ZQALLOC_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

void *ZQMalloc(size_t size);                  /* 850; null on failure */
void *ZQRealloc(void *block, size_t size);    /* 851; null on failure */
void ZQFree(void *block);                     /* 852; null does nothing */
void *ZQCalloc(size_t count, size_t itemSize); /* 853; zero-filled */

#ifdef __cplusplus
}
#endif

#endif /* ZQALLOC_H */
