// Hands every option that the command line leaves to Qt to the installed Qt's
// application object, as the program does when its window opens, and names
// each one that Qt leaves in the command line: an option Qt does not take.
//   qt_options_probe X-DISPLAY
// Runs on the X11 platform, so that the X11 options count too. Exit code 0
// when Qt takes them all.

#include <QApplication>
#include <QString>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "commandline/CommandLine.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: qt_options_probe X-DISPLAY\n", stderr);
        return 2;
    }
    // Values that Qt accepts without a file, a plugin or a window behind them.
    const std::map<std::string_view, std::string> values{
        {"platform", "xcb"},         {"display", argv[1]},
        {"style", "Fusion"},         {"qwindowgeometry", "100x100"},
        {"geometry", "100x100"},     {"visual", "0"},
        {"qmljsdebugger", "port:0"},
    };
    // "-" + std::string(name) would draw a bogus overlap warning from GCC 12
    // at -O3 (-Wrestrict, GCC bug 105651).
    const auto option = [](std::string_view name) { return std::string("-").append(name); };
    std::vector<std::string> arguments{"qt_options_probe"};
    for (std::string_view name : QtOptionsWithValue()) {
        arguments.push_back(option(name));
        const auto value = values.find(name);
        arguments.push_back(value != values.end() ? value->second : "probe");
    }
    for (std::string_view name : QtFlags()) arguments.push_back(option(name));

    std::vector<char*> qtArgv;
    for (std::string& argument : arguments) qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(arguments.size());
    const QApplication application(qtArgc, qtArgv.data());

    for (int i = 1; i < qtArgc; ++i) std::printf("left in the command line: %s\n", qtArgv[i]);
    std::printf("%zu options handed to Qt, %d words left\n",
                QtOptionsWithValue().size() + QtFlags().size(), qtArgc - 1);
    return qtArgc == 1 ? 0 : 1;
}
