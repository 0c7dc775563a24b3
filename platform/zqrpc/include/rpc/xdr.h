/* XDR (RFC 4506) streams and primitives with their classic names and
 * semantics. Decoding into a null pointer allocates zero-filled memory from
 * the decoding allocator (zqrpc.h; the C run time's malloc unless set), to
 * be released with xdr_free or that allocator's release; decoding
 * into a non-null pointer reuses it. Counts and lengths received are checked
 * against their maximum and against the bytes left in the stream before
 * anything is allocated. */
#ifndef ZQRPC_RPC_XDR_H
#define ZQRPC_RPC_XDR_H

#include <rpc/types.h>

#ifdef __cplusplus
extern "C" {
#endif

enum xdr_op { XDR_ENCODE = 0, XDR_DECODE = 1, XDR_FREE = 2 };

#define BYTES_PER_XDR_UNIT 4
#define RNDUP(x) ((((x) + BYTES_PER_XDR_UNIT - 1) / BYTES_PER_XDR_UNIT) * BYTES_PER_XDR_UNIT)
/* The maximum that means "no limit" for strings, byte buffers and arrays. */
#define LASTUNSIGNED ((u_int)0 - 1)

typedef struct __rpc_xdr XDR;

struct xdr_ops {
  bool_t (*x_getlong)(XDR *, long *);
  bool_t (*x_putlong)(XDR *, const long *);
  bool_t (*x_getbytes)(XDR *, char *, u_int);
  bool_t (*x_putbytes)(XDR *, const char *, u_int);
  u_int (*x_getpostn)(XDR *);
  bool_t (*x_setpostn)(XDR *, u_int);
  int32_t *(*x_inline)(XDR *, u_int);
  void (*x_destroy)(XDR *);
};

struct __rpc_xdr {
  enum xdr_op x_op;
  const struct xdr_ops *x_ops;
  char *x_public;
  void *x_private;
  char *x_base;
  u_int x_handy; /* bytes left in a memory stream */
};

/* Element and record routines take the stream and the item; array and
 * pointer codings pass LASTUNSIGNED as a third argument, as is classic. */
typedef bool_t (*xdrproc_t)(XDR *, ...);

#define XDR_GETLONG(xdrs, longp) (*(xdrs)->x_ops->x_getlong)(xdrs, longp)
#define XDR_PUTLONG(xdrs, longp) (*(xdrs)->x_ops->x_putlong)(xdrs, longp)
#define XDR_GETBYTES(xdrs, addr, len) (*(xdrs)->x_ops->x_getbytes)(xdrs, addr, len)
#define XDR_PUTBYTES(xdrs, addr, len) (*(xdrs)->x_ops->x_putbytes)(xdrs, addr, len)
#define XDR_GETPOS(xdrs) (*(xdrs)->x_ops->x_getpostn)(xdrs)
#define XDR_SETPOS(xdrs, pos) (*(xdrs)->x_ops->x_setpostn)(xdrs, pos)
#define XDR_INLINE(xdrs, len) (*(xdrs)->x_ops->x_inline)(xdrs, len)
#define XDR_DESTROY(xdrs) \
  do { if ((xdrs)->x_ops->x_destroy) (*(xdrs)->x_ops->x_destroy)(xdrs); } while (0)
#define xdr_getpos XDR_GETPOS
#define xdr_setpos XDR_SETPOS
#define xdr_inline XDR_INLINE
#define xdr_destroy XDR_DESTROY

bool_t xdr_void(void);
bool_t xdr_int(XDR *xdrs, int *ip);
bool_t xdr_u_int(XDR *xdrs, u_int *up);
bool_t xdr_long(XDR *xdrs, long *lp);
bool_t xdr_u_long(XDR *xdrs, u_long *ulp);
bool_t xdr_char(XDR *xdrs, char *cp);
bool_t xdr_u_char(XDR *xdrs, u_char *ucp);
bool_t xdr_bool(XDR *xdrs, bool_t *bp);
bool_t xdr_enum(XDR *xdrs, enum_t *ep);
bool_t xdr_double(XDR *xdrs, double *dp);
bool_t xdr_opaque(XDR *xdrs, char *cp, u_int cnt);
bool_t xdr_bytes(XDR *xdrs, char **cpp, u_int *sizep, u_int maxsize);
bool_t xdr_string(XDR *xdrs, char **cpp, u_int maxsize);
/* xdr_string without a maximum, in the form of an element routine. */
bool_t xdr_wrapstring(XDR *xdrs, char **cpp);
bool_t xdr_array(XDR *xdrs, char **addrp, u_int *sizep, u_int maxsize, u_int elsize,
                 xdrproc_t elproc);
bool_t xdr_vector(XDR *xdrs, char *basep, u_int nelem, u_int elemsize, xdrproc_t xdr_elem);
bool_t xdr_reference(XDR *xdrs, char **pp, u_int size, xdrproc_t proc);
bool_t xdr_pointer(XDR *xdrs, char **objpp, u_int obj_size, xdrproc_t xdr_obj);

/* Frees what decoding allocated inside the object (not the object itself). */
void xdr_free(xdrproc_t proc, void *objp);
/* The bytes that proc would encode for the object; 0 when it fails. */
u_long xdr_sizeof(xdrproc_t proc, void *objp);
void xdrmem_create(XDR *xdrs, char *addr, u_int size, enum xdr_op op);

#ifdef __cplusplus
}
#endif

#endif
