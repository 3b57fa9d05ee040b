/* The yardstick for the store's cost: a safe replacement of a file written
 * with nothing but the C library and POSIX calls. */
#ifndef TRAILCFG_BENCH_PLAIN_SAFE_REPLACE_H
#define TRAILCFG_BENCH_PLAIN_SAFE_REPLACE_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Replaces <folder>/<name> with <size> bytes: a temporary file "<name>.tmp",
 * write, fflush, fsync, fclose, rename, fsync of the folder, then reads the
 * file back and compares. Returns 1 when the file holds the bytes. */
int PlainSafeReplace(const char* folder, const char* name, const unsigned char* bytes, size_t size);

#ifdef __cplusplus
}
#endif

#endif
