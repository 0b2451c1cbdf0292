#pragma once

#include <functional>

// Runs one command handler. Whatever it throws is caught here, reported with
// ReportEscapedError and dropped, so no exception ever crosses a Qt frame.
void RunGuarded(const std::function<void()>& handler) noexcept;
