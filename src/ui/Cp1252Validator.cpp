// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Cp1252Validator.h"

#include "core/Cp1252.h"

namespace vendora::ui {

// Any character the conversion cannot map makes the whole text Invalid; there is no Intermediate
// state, and the cursor position is not used.
QValidator::State Cp1252Validator::validate(QString& input, int&) const {
    return core::utf8ToCp1252(input.toStdString()) ? Acceptable : Invalid;
}

}  // namespace vendora::ui
