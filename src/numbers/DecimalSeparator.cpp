/*
 * Holds the one separator shared by the whole process, "." until set.
 */
#include "NumberText.h"

namespace {
char g_decimalSeparator = '.';
}

char DecimalSeparator() {
    return g_decimalSeparator;
}

void SetDecimalSeparator(char separator) {
    g_decimalSeparator = separator;
}
