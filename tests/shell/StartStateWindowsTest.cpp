/*
 * Checks which start state is derived from the show command a process was started with. That
 * command is fixed when the process is created, so each case starts a probe program with its own
 * STARTUPINFOW, waits for it to end and reads the state back from its exit code.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "shell/StartState.h"

namespace {

struct ShowCommandCase {
    std::optional<WORD> showCommand;  // none: no show command at all
    StartState expected;
    const char* name;
};

// The state the probe, started as Explorer or `start` would start it, asks
// for; the probe lies beside this program.
StartState StateOfProbeStartedWith(std::optional<WORD> showCommand) {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring probe(path, length);
    // Keeps the folder with its final separator, so the probe's name can be appended directly.
    probe.erase(probe.find_last_of(L"\\/") + 1);
    probe += L"start_state_probe.exe";

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Windows ignores wShowWindow unless this flag is set. That keeps the case without a command
    // apart from SW_HIDE, whose value is 0.
    if (showCommand) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = *showCommand;
    }
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, so it needs a modifiable buffer. The quotes
    // keep a path with blanks together as one argument.
    std::wstring commandLine = L"\"" + probe + L"\"";
    EXPECT_TRUE(CreateProcessW(probe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                               nullptr, nullptr, &startup, &process));
    // The limit keeps a hanging probe from blocking the run: its exit code then reads as
    // STILL_ACTIVE, 259, and the case fails.
    WaitForSingleObject(process.hProcess, 30000);
    // Stays 99 if no exit code can be read, so a probe that did not start is not taken for state
    // 0.
    DWORD code = 99;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<StartState>(code);
}

class StartStateTest : public ::testing::TestWithParam<ShowCommandCase> {};

TEST_P(StartStateTest, FollowsTheShowCommand) {
    const ShowCommandCase c = GetParam();
    EXPECT_EQ(StateOfProbeStartedWith(c.showCommand), c.expected);
}

// Only 3 and 7 are asked for; every other command opens the normal window.
INSTANTIATE_TEST_SUITE_P(
    ShowCommands, StartStateTest,
    ::testing::Values(ShowCommandCase{std::nullopt, StartState::Normal, "None"},
                      ShowCommandCase{SW_SHOWNORMAL, StartState::Normal, "ShowNormal"},
                      ShowCommandCase{SW_SHOWMAXIMIZED, StartState::Maximized, "ShowMaximized"},
                      ShowCommandCase{SW_SHOWMINNOACTIVE, StartState::MinimizedWithoutActivating,
                                      "ShowMinimizedWithoutActivating"},
                      ShowCommandCase{SW_SHOWMINIMIZED, StartState::Normal, "ShowMinimized"},
                      ShowCommandCase{SW_MINIMIZE, StartState::Normal, "Minimize"},
                      ShowCommandCase{SW_HIDE, StartState::Normal, "Hide"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
