/* Sets the user's decimal symbol the way the Control Panel's regional
 * settings do: stored for the user, then announced to every top-level window
 * with WM_SETTINGCHANGE "intl", so running programs read it again.
 *
 *   set-decimal-symbol SYMBOL      (e.g. "," or ".")
 *
 * Used by tests/windows/check-program under Wine. Exit status 0 when both the
 * setting and the announcement went through. */

#include <stdio.h>
#include <wchar.h>
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2 || wcslen(argv[1]) == 0 || wcslen(argv[1]) > 3) {
        fputs("usage: set-decimal-symbol SYMBOL (one to three characters)\n", stderr);
        return 2;
    }
    if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, argv[1])) {
        fprintf(stderr, "set-decimal-symbol: SetLocaleInfoW failed, error %lu\n",
                (unsigned long)GetLastError());
        return 1;
    }
    /* A window that hangs must not hold the caller up: it misses the notice,
     * as it would on Windows. */
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, (LPARAM)L"intl",
                             SMTO_ABORTIFHUNG, 5000, &result)) {
        fprintf(stderr, "set-decimal-symbol: broadcasting WM_SETTINGCHANGE failed, error %lu\n",
                (unsigned long)GetLastError());
        return 1;
    }
    wchar_t now[8] = L"";
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, now, 8) == 0 ||
        wcscmp(now, argv[1]) != 0) {
        fputs("set-decimal-symbol: the decimal symbol read back differs\n", stderr);
        return 1;
    }
    return 0;
}
