#pragma once

#include <QString>

// The name a screen reader gives an edit field: the caption of its label as it
// reads, without the "=" that only sets the label off from the field on screen
// ("a =" names the field "a").
QString FieldNameFromLabel(const QString& caption);
