// SPDX-License-Identifier: GPL-3.0-or-later
// A diagnostic for the smoke test: walks one probe through the Win32 serial calls in the order
// the programs' serial port makes them (open overlapped, line settings, time-outs, event mask,
// receive wait, DTR/RTS, purge, hello byte, wait for the write, wait for an answer) and prints
// how long each call took and what it returned. Console program; run under Wine:
//   wine com-trace.exe COM5 [answer-wait-ms]
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

// freq is the number of counts per second, read in main before any timing. t0 is the start of the
// program, and it is the base of the first column on every line.
static LARGE_INTEGER freq, t0;
static double ms_since(LARGE_INTEGER a) {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return (double)(now.QuadPart - a.QuadPart) * 1000.0 / (double)freq.QuadPart;
}
// Reads GetLastError only on failure and right after the call, before printf can change it. Stdout
// is flushed on every line, so if a later call hangs, the earlier lines are still shown.
#define CALL(name, expr)                                                                   \
    do {                                                                                   \
        LARGE_INTEGER s;                                                                   \
        QueryPerformanceCounter(&s);                                                       \
        BOOL ok_ = (expr);                                                                 \
        DWORD err_ = ok_ ? 0 : GetLastError();                                             \
        printf("%8.1f ms  %-28s %s (error %lu) took %.1f ms\n", ms_since(t0), name,        \
               ok_ ? "ok" : "FAILED", (unsigned long)err_, ms_since(s));                   \
        fflush(stdout);                                                                    \
    } while (0)

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: com-trace COMn [answer-wait-ms]\n");
        return 2;
    }
    // atoi gives 0 for text that is not a number, in which case the answer wait becomes a single
    // check with no waiting.
    const DWORD answerWait = argc > 2 ? (DWORD)atoi(argv[2]) : 1000;
    QueryPerformanceFrequency(&freq);
    QueryPerformanceCounter(&t0);
    char path[64];
    snprintf(path, sizeof path, "\\\\.\\%s", argv[1]);

    LARGE_INTEGER s;
    QueryPerformanceCounter(&s);
    // A share mode of 0 opens the port exclusively. FILE_FLAG_OVERLAPPED makes every later read,
    // write and event wait on this handle asynchronous, each with its own OVERLAPPED structure and
    // event.
    HANDLE h = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_EXISTING,
                           FILE_FLAG_OVERLAPPED, NULL);
    printf("%8.1f ms  %-28s %s (error %lu) took %.1f ms\n", ms_since(t0), "CreateFile",
           h != INVALID_HANDLE_VALUE ? "ok" : "FAILED",
           (unsigned long)(h != INVALID_HANDLE_VALUE ? 0 : GetLastError()), ms_since(s));
    if (h == INVALID_HANDLE_VALUE) return 1;

    // Starts from the port's current state, so the fields not set below keep their values.
    DCB dcb;
    ZeroMemory(&dcb, sizeof dcb);
    dcb.DCBlength = sizeof dcb;
    CALL("GetCommState", GetCommState(h, &dcb));
    dcb.fBinary = TRUE;
    dcb.fAbortOnError = FALSE;
    dcb.fNull = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fDtrControl = DTR_CONTROL_DISABLE;
    dcb.fRtsControl = RTS_CONTROL_DISABLE;
    dcb.BaudRate = 500000;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.fParity = FALSE;
    dcb.StopBits = TWOSTOPBITS;
    dcb.fInX = dcb.fOutX = dcb.fOutxCtsFlow = FALSE;
    CALL("SetCommState 500000 8N2", SetCommState(h, &dcb));
    COMMTIMEOUTS to;
    ZeroMemory(&to, sizeof to);
    // An interval of MAXDWORD with zero totals makes ReadFile return at once with whatever bytes
    // are already buffered, even if there are none.
    to.ReadIntervalTimeout = MAXDWORD;
    CALL("SetCommTimeouts", SetCommTimeouts(h, &to));
    CALL("SetCommMask EV_RXCHAR", SetCommMask(h, EV_RXCHAR));

    OVERLAPPED ev;
    ZeroMemory(&ev, sizeof ev);
    // A manual-reset event stays signalled until ResetEvent, so it can be checked with a zero
    // wait.
    ev.hEvent = CreateEventA(NULL, TRUE, FALSE, NULL);
    DWORD mask = 0;
    // An overlapped WaitCommEvent normally returns FALSE with ERROR_IO_PENDING. TRUE means a
    // character had already arrived. The mask is filled in only when the wait ends.
    BOOL waited = WaitCommEvent(h, &mask, &ev);
    printf("%8.1f ms  %-28s %s (error %lu)\n", ms_since(t0), "WaitCommEvent (overlapped)",
           waited ? "done at once" : "pending?", (unsigned long)(waited ? 0 : GetLastError()));
    CALL("EscapeCommFunction CLRDTR", EscapeCommFunction(h, CLRDTR));
    CALL("EscapeCommFunction CLRRTS", EscapeCommFunction(h, CLRRTS));
    CALL("PurgeComm all", PurgeComm(h, PURGE_RXABORT | PURGE_RXCLEAR | PURGE_TXABORT | PURGE_TXCLEAR));
    // After the purge the receive wait may have been aborted; start it again as the port does.
    if (WaitForSingleObject(ev.hEvent, 0) == WAIT_OBJECT_0) {
        DWORD n;
        // With bWait set to FALSE, this only collects the result of the wait that already ended.
        // The manual-reset event must be reset by hand before the wait is made again.
        BOOL r = GetOverlappedResult(h, &ev, &n, FALSE);
        printf("%8.1f ms  receive wait ended by purge: %s (error %lu), mask 0x%lx\n",
               ms_since(t0), r ? "ok" : "failed", (unsigned long)(r ? 0 : GetLastError()),
               (unsigned long)mask);
        ResetEvent(ev.hEvent);
        mask = 0;
        waited = WaitCommEvent(h, &mask, &ev);
        printf("%8.1f ms  %-28s %s (error %lu)\n", ms_since(t0), "WaitCommEvent again",
               waited ? "done at once" : "pending?", (unsigned long)(waited ? 0 : GetLastError()));
    }

    OVERLAPPED wr;
    ZeroMemory(&wr, sizeof wr);
    wr.hEvent = CreateEventA(NULL, TRUE, FALSE, NULL);
    QueryPerformanceCounter(&s);
    // A NULL byte count is allowed for an overlapped write. The event in wr shows when the byte
    // has gone out.
    BOOL w = WriteFile(h, "N", 1, NULL, &wr);
    DWORD werr = w ? 0 : GetLastError();
    printf("%8.1f ms  %-28s %s (error %lu) took %.1f ms\n", ms_since(t0), "WriteFile 'N'",
           w ? "done at once" : (werr == ERROR_IO_PENDING ? "pending" : "FAILED"),
           (unsigned long)werr, ms_since(s));
    QueryPerformanceCounter(&s);
    // Waits up to a second for the write to finish. The wait for an answer starts only after this,
    // and its time is measured from here.
    DWORD wres = WaitForSingleObject(wr.hEvent, 1000);
    printf("%8.1f ms  %-28s %s after %.1f ms\n", ms_since(t0), "wait for the write (1000 ms)",
           wres == WAIT_OBJECT_0 ? "written" : "TIMED OUT", ms_since(s));

    QueryPerformanceCounter(&s);
    // The exit code is 0 if a byte came within answerWait, 3 if none did, 1 if the port did not
    // open, and 2 on a usage error.
    DWORD eres = WaitForSingleObject(ev.hEvent, answerWait);
    printf("%8.1f ms  %-28s %s after %.1f ms, mask 0x%lx\n", ms_since(t0), "wait for EV_RXCHAR",
           eres == WAIT_OBJECT_0 ? "signalled" : "TIMED OUT", ms_since(s), (unsigned long)mask);
    if (eres == WAIT_OBJECT_0) {
        DWORD n = 0;
        // Collects the finished event wait, then reads whatever has been buffered, up to 256
        // bytes. If the read still goes pending, it waits for it to complete, with bWait set to
        // TRUE.
        GetOverlappedResult(h, &ev, &n, FALSE);
        OVERLAPPED rd;
        ZeroMemory(&rd, sizeof rd);
        rd.hEvent = CreateEventA(NULL, TRUE, FALSE, NULL);
        char buf[256];
        DWORD got = 0;
        if (!ReadFile(h, buf, sizeof buf, &got, &rd) && GetLastError() == ERROR_IO_PENDING)
            GetOverlappedResult(h, &rd, &got, TRUE);
        printf("%8.1f ms  read %lu bytes:", ms_since(t0), (unsigned long)got);
        for (DWORD i = 0; i < got; ++i) printf(" %02x", (unsigned char)buf[i]);
        printf("\n");
    }
    // Closing is traced the same way as the opening, with each step's result and time.
    CALL("PurgeComm all (closing)", PurgeComm(h, PURGE_RXABORT | PURGE_RXCLEAR | PURGE_TXABORT | PURGE_TXCLEAR));
    CALL("CancelIo", CancelIo(h));
    CALL("CloseHandle", CloseHandle(h));
    fflush(stdout);
    return eres == WAIT_OBJECT_0 ? 0 : 3;
}
