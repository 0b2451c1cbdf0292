#pragma once

#include <cctype>
#include <string>
#include <string_view>

// A table row's description as a name gtest accepts and `ctest -R` can pick:
// letters and digits only, the words run together and capitalised, with "_"
// where a number meets a word or another number ("1/3 in 80 bits" becomes
// "1_3_In_80_Bits"). gtest itself rejects two rows with the same name.
inline std::string TestNameOf(std::string_view description) {
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    std::string name;
    bool newWord = true;
    for (const char c : description) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            newWord = true;
            continue;
        }
        if (newWord && !name.empty() && (isDigit(name.back()) || isDigit(c))) name += '_';
        name += newWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        newWord = false;
    }
    return name;
}
