/* Times two commands against each other as whole processes: runs them in
 * turns (ABBA order, after a warm-up), each with its output discarded, and
 * prints both medians and their ratio: of the wall time (what a user waits
 * for; the medium's syncs and the machine's load weigh in) and of the
 * processor time the process used (its own cost, less shaken by the load).
 *   interleave RUNS -- COMMAND_A [ARGS...] -- COMMAND_B [ARGS...]
 * Fails when a run exits with anything but 0. */
#define _DEFAULT_SOURCE /* wait4 */
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>

extern char** environ;

static double nowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static double toMs(struct timeval t) { return (double)t.tv_sec * 1e3 + (double)t.tv_usec / 1e3; }

/* Wall time of one run in milliseconds (its processor time, user and
 * system, in *cpu), or a negative value on failure. */
static double runOnce(char** argv, double* cpu) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const double start = nowMs();
    pid_t pid;
    int status = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, NULL, argv, environ);
    struct rusage usage;
    memset(&usage, 0, sizeof usage);
    if (spawned == 0) wait4(pid, &status, 0, &usage);
    const double elapsed = nowMs() - start;
    *cpu = toMs(usage.ru_utime) + toMs(usage.ru_stime);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return elapsed;
}

static int byValue(const void* a, const void* b) {
    const double x = *(const double*)a;
    const double y = *(const double*)b;
    return (x > y) - (x < y);
}

static double median(double* values, int count) {
    qsort(values, (size_t)count, sizeof *values, byValue);
    return count % 2 ? values[count / 2] : (values[count / 2 - 1] + values[count / 2]) / 2;
}

static void printCommand(const char* label, char** argv) {
    printf("%s:", label);
    for (; *argv != NULL; ++argv) printf(" %s", *argv);
    printf("\n");
}

int main(int argc, char** argv) {
    int split = 0;
    for (int i = 3; i < argc; ++i) {
        if (strcmp(argv[i], "--") == 0) split = i;
    }
    const int runs = argc > 1 ? atoi(argv[1]) : 0;
    if (argc < 6 || strcmp(argv[2], "--") != 0 || split < 4 || split == argc - 1 || runs < 1) {
        fputs("usage: interleave RUNS -- COMMAND_A [ARGS...] -- COMMAND_B [ARGS...]\n", stderr);
        return 3;
    }
    argv[split] = NULL;
    char** commands[2] = {argv + 3, argv + split + 1};
    double* times[2] = {malloc(sizeof(double) * (size_t)runs), malloc(sizeof(double) * (size_t)runs)};
    double* cpus[2] = {malloc(sizeof(double) * (size_t)runs), malloc(sizeof(double) * (size_t)runs)};
    if (times[0] == NULL || times[1] == NULL || cpus[0] == NULL || cpus[1] == NULL) return 1;

    double cpu = 0;
    for (int i = 0; i < 5; ++i) {
        if (runOnce(commands[0], &cpu) < 0 || runOnce(commands[1], &cpu) < 0) {
            fputs("interleave: a command failed\n", stderr);
            return 1;
        }
    }
    for (int i = 0; i < runs; ++i) {
        /* A B B A A B ...: neither command always runs right after the other. */
        const int first = (i % 2 == 0) ? 0 : 1;
        for (int k = 0; k < 2; ++k) {
            const int which = k == 0 ? first : 1 - first;
            const double t = runOnce(commands[which], &cpus[which][i]);
            if (t < 0) {
                fprintf(stderr, "interleave: %s failed\n", commands[which][0]);
                return 1;
            }
            times[which][i] = t;
        }
    }
    const double a = median(times[0], runs);
    const double b = median(times[1], runs);
    const double cpuA = median(cpus[0], runs);
    const double cpuB = median(cpus[1], runs);
    printCommand("A", commands[0]);
    printCommand("B", commands[1]);
    printf("runs: %d each, interleaved\n", runs);
    printf("wall time, medians: A %.3f ms, B %.3f ms, ratio A/B %.2fx\n", a, b, a / b);
    printf("processor time, medians: A %.3f ms, B %.3f ms, ratio A/B %.2fx\n", cpuA, cpuB, cpuA / cpuB);
    for (int k = 0; k < 2; ++k) {
        free(times[k]);
        free(cpus[k]);
    }
    return 0;
}
