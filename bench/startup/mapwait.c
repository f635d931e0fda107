/* Starts a program and measures its start-up on the X display of DISPLAY: the time from just
 * before exec to the first top-level window being mapped, and the peak resident memory
 * (VmHWM) once the program has settled after that map. Prints "<map ms> <VmHWM kB>" and ends
 * the program. Usage: mapwait SETTLE_MS TIMEOUT_MS PROGRAM [ARG...]
 * Exit status: 0 measured, 2 no window mapped in time, 3 program died first, 1 other error. */
#define _GNU_SOURCE
#include <X11/Xlib.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double nowMs(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static long peakKb(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f)
        return -1;
    char line[256];
    long kb = -1;
    while (fgets(line, sizeof line, f)) {
        if (strncmp(line, "VmHWM:", 6) == 0) {
            kb = strtol(line + 6, NULL, 10);
            break;
        }
    }
    fclose(f);
    return kb;
}

static int exited(pid_t pid)
{
    int status;
    return waitpid(pid, &status, WNOHANG) == pid;
}

static void endProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (exited(pid))
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
}

int main(int argc, char* argv[])
{
    if (argc < 4) {
        fprintf(stderr, "usage: %s SETTLE_MS TIMEOUT_MS PROGRAM [ARG...]\n", argv[0]);
        return 1;
    }
    const int settleMs = atoi(argv[1]);
    const int timeoutMs = atoi(argv[2]);

    Display* dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "mapwait: cannot open the display\n");
        return 1;
    }
    /* Top-level windows are children of the root: their maps come as MapNotify here. */
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, True);

    /* The child waits on the pipe so the clock starts only once it is about to exec. */
    int go[2];
    if (pipe2(go, O_CLOEXEC) != 0)
        return 1;
    const pid_t pid = fork();
    if (pid < 0)
        return 1;
    if (pid == 0) {
        close(go[1]);
        char c;
        if (read(go[0], &c, 1) != 1)
            _exit(127);
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    close(go[0]);
    const double start = nowMs();
    if (write(go[1], "g", 1) != 1)
        return 1;
    close(go[1]);

    const int fd = ConnectionNumber(dpy);
    double mapped = -1;
    while (mapped < 0) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == MapNotify && !ev.xmap.override_redirect) {
                mapped = nowMs();
                break;
            }
        }
        if (mapped >= 0)
            break;
        if (exited(pid)) {
            fprintf(stderr, "mapwait: %s ended before mapping a window\n", argv[3]);
            return 3;
        }
        const double left = start + timeoutMs - nowMs();
        if (left <= 0) {
            fprintf(stderr, "mapwait: no window of %s mapped in %d ms\n", argv[3], timeoutMs);
            endProgram(pid);
            return 2;
        }
        struct pollfd p = {fd, POLLIN, 0};
        poll(&p, 1, left < 20 ? (int)left + 1 : 20);
    }

    usleep((useconds_t)settleMs * 1000);
    const long kb = peakKb(pid);
    if (kb < 0 || exited(pid)) {
        fprintf(stderr, "mapwait: %s ended before its memory was read\n", argv[3]);
        return 3;
    }
    endProgram(pid);
    XCloseDisplay(dpy);
    printf("%.1f %ld\n", mapped - start, kb);
    return 0;
}
