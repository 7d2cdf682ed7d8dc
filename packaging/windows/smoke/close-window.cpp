// SPDX-License-Identifier: GPL-3.0-or-later
// Asks one top-level window, found by its caption, to close (WM_CLOSE), as its close button
// does. Used by the smoke test under Wine:  wine close-window.exe "CAPTION"
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: close-window CAPTION\n", stderr);
        return 2;
    }
    HWND window = FindWindowW(nullptr, argv[1]);
    if (window == nullptr) {
        std::fputs("close-window: no window with that caption\n", stderr);
        return 1;
    }
    return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
}
