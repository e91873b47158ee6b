/* Starts a program and reports how long it took to map its first top-level window, how long
 * until that window first shows a painted frame (more than one colour: before its first
 * paint a window shows only its background), and how much memory it holds a while later.
 *
 *   mapwait [-s settle_ms] [-t timeout_ms] program [args...]
 *
 * Prints one line "map_ms=<ms> paint_ms=<ms> rss_kb=<kB>" and exits 0, or exits 1 when no
 * window of the program was mapped in time. The program is killed before mapwait returns.
 * With a window manager the window mapped first is the manager's frame around the program's
 * window, which shows the program's paint as well. */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double nowMs(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

/* The pid a client put on its window, or -1 when it put none. */
static long windowPid(Display* dpy, Window w, Atom pidAtom) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    long pid = -1;
    if (XGetWindowProperty(dpy, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data != NULL && format == 32 && count == 1)
        pid = (long)*(unsigned long*)data;
    if (data != NULL)
        XFree(data);
    return pid;
}

static long rssKb(pid_t pid) {
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    long kb = -1;
    if (f == NULL)
        return -1;
    while (fgets(line, sizeof line, f) != NULL)
        if (sscanf(line, "VmRSS: %ld", &kb) == 1)
            break;
    fclose(f);
    return kb;
}

/* True when the window shows more than one colour. */
static int painted(Display* dpy, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, w, &a) || a.map_state != IsViewable)
        return 0;
    XImage* image = XGetImage(dpy, w, 0, 0, (unsigned)a.width, (unsigned)a.height, AllPlanes,
                              ZPixmap);
    if (image == NULL)
        return 0;
    const unsigned long first = XGetPixel(image, 0, 0);
    int other = 0;
    for (int y = 0; y < image->height && !other; y += 2)
        for (int x = 0; x < image->width && !other; x += 2)
            other = (unsigned long)XGetPixel(image, x, y) != first;
    XDestroyImage(image);
    return other;
}

static int ignoreErrors(Display* dpy, XErrorEvent* e) {
    (void)dpy;
    (void)e;
    return 0; /* a window may vanish between its MapNotify and our property read */
}

int main(int argc, char** argv) {
    int settleMs = 1000, timeoutMs = 20000, opt;
    while ((opt = getopt(argc, argv, "+s:t:")) != -1) {
        if (opt == 's')
            settleMs = atoi(optarg);
        else if (opt == 't')
            timeoutMs = atoi(optarg);
        else
            return 2;
    }
    if (optind >= argc) {
        fprintf(stderr, "usage: mapwait [-s settle_ms] [-t timeout_ms] program [args...]\n");
        return 2;
    }
    Display* dpy = XOpenDisplay(NULL);
    if (dpy == NULL) {
        fprintf(stderr, "mapwait: cannot open display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    Window root = DefaultRootWindow(dpy);
    Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False); /* the selection is in place before the program can map anything */

    const double start = nowMs();
    pid_t child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        close(ConnectionNumber(dpy));
        execvp(argv[optind], argv + optind);
        _exit(127);
    }

    double mapped = -1;
    Window window = None;
    int reaped = 0;
    struct pollfd pfd = {ConnectionNumber(dpy), POLLIN, 0};
    while (mapped < 0) {
        while (XPending(dpy) > 0 && mapped < 0) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type != MapNotify || ev.xmap.event != root)
                continue;
            const double t = nowMs();
            const long pid = windowPid(dpy, ev.xmap.window, pidAtom);
            if (pid == -1 || pid == child) {
                mapped = t;
                window = ev.xmap.window;
            }
        }
        if (mapped >= 0)
            break;
        const int left = (int)(start + timeoutMs - nowMs());
        if (left <= 0)
            break;
        if (waitpid(child, NULL, WNOHANG) == child) {
            reaped = 1;
            break;
        }
        poll(&pfd, 1, left < 100 ? left : 100);
    }

    int rc = 1;
    if (mapped >= 0) {
        double shown = -1;
        while (shown < 0 && nowMs() < start + timeoutMs) {
            if (painted(dpy, window))
                shown = nowMs();
            else
                usleep(250);
        }
        usleep((useconds_t)settleMs * 1000);
        printf("map_ms=%.2f paint_ms=%.2f rss_kb=%ld\n", mapped - start, shown - start,
               rssKb(child));
        rc = 0;
    } else {
        fprintf(stderr, "mapwait: no window of %s was mapped\n", argv[optind]);
    }
    if (!reaped) {
        kill(child, SIGTERM);
        for (int i = 0; i < 50 && !reaped; ++i) {
            reaped = waitpid(child, NULL, WNOHANG) == child;
            if (!reaped)
                usleep(20000);
        }
        if (!reaped) {
            kill(child, SIGKILL);
            waitpid(child, NULL, 0);
        }
    }
    XCloseDisplay(dpy);
    return rc;
}
