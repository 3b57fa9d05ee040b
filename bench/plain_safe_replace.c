/* The plain-C safe replacement (see plain_safe_replace.h). Built into
 * store_bench as the in-process anchor, and with PLAIN_SAFE_REPLACE_MAIN as
 * the program that the whole-process comparison runs:
 *   plain_safe_replace DIR    writes DIR/CFG.BIN (1320 bytes) and reads it back */
#define _POSIX_C_SOURCE 200809L
#include "plain_safe_replace.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int PlainSafeReplace(const char* folder, const char* name, const unsigned char* bytes, size_t size) {
    char target[4096];
    char temp[4096];
    snprintf(target, sizeof target, "%s/%s", folder, name);
    snprintf(temp, sizeof temp, "%s/%s.tmp", folder, name);

    FILE* file = fopen(temp, "wb");
    if (file == NULL) return 0;
    int ok = fwrite(bytes, 1, size, file) == size && fflush(file) == 0 && fsync(fileno(file)) == 0;
    ok = fclose(file) == 0 && ok;
    if (!ok || rename(temp, target) != 0) return 0;
    const int dir = open(folder, O_RDONLY | O_DIRECTORY);
    if (dir < 0) return 0;
    ok = fsync(dir) == 0;
    close(dir);
    if (!ok) return 0;

    unsigned char back[4096];
    if (size > sizeof back) return 0;
    file = fopen(target, "rb");
    if (file == NULL) return 0;
    ok = fread(back, 1, size, file) == size && fgetc(file) == EOF && memcmp(back, bytes, size) == 0;
    fclose(file);
    return ok;
}

#ifdef PLAIN_SAFE_REPLACE_MAIN
int main(int argc, char** argv) {
    if (argc != 2) {
        fputs("usage: plain_safe_replace DIR\n", stderr);
        return 3;
    }
    unsigned char image[1320];
    for (size_t i = 0; i < sizeof image; ++i) image[i] = (unsigned char)(i * 7u);
    return PlainSafeReplace(argv[1], "CFG.BIN", image, sizeof image) ? 0 : 1;
}
#endif
