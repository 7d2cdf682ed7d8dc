// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into Wine by the smoke test. A pseudo-terminal has no modem lines, so the modem
// ioctls fail on it; Wine's serial wait (WaitCommEvent) then gives up at once and received
// bytes are never reported. This shim answers the three status queries that the wait needs,
// for pseudo-terminal slaves only, as a serial port with nothing remarkable on its lines would:
// CTS, DSR and carrier on, no interrupt counts, transmitter empty. Every other call, and every
// other device, goes to the real ioctl unchanged.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <linux/serial.h>
#include <stdarg.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>

typedef int (*ioctl_fn)(int, unsigned long, ...);

static int is_pty_slave(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) return 0;
    // Unix98 pseudo-terminal slaves: majors 136 to 143.
    unsigned int m = major(st.st_rdev);
    return m >= 136 && m <= 143;
}

int ioctl(int fd, unsigned long request, ...) {
    static ioctl_fn real_ioctl;
    if (!real_ioctl) real_ioctl = (ioctl_fn)dlsym(RTLD_NEXT, "ioctl");
    va_list ap;
    va_start(ap, request);
    void* arg = va_arg(ap, void*);
    va_end(ap);

    const int saved = errno;
    const int result = real_ioctl(fd, request, arg);
    if (result == 0 || arg == NULL || !is_pty_slave(fd)) return result;
    switch (request) {
        case TIOCMGET:
            *(int*)arg = TIOCM_CTS | TIOCM_DSR | TIOCM_CAR;
            break;
        case TIOCGICOUNT:
            memset(arg, 0, sizeof(struct serial_icounter_struct));
            break;
        case TIOCSERGETLSR:
            *(unsigned int*)arg = TIOCSER_TEMT;
            break;
        default:
            return result;
    }
    errno = saved;
    return 0;
}
