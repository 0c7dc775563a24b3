// The Windows C run time's low-level file calls by their POSIX names, for
// native builds of the compression routines and the definition file
// rewriting.
#pragma once
#include <sys/stat.h>
#include <unistd.h>
#define _read read
#define _write write
#define _lseeki64 lseek
#define _fstati64 fstat
#define _stati64 stat
#define _chsize ftruncate
#define _fileno fileno
