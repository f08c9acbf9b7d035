#include "ui/Cp1252Validator.h"

#include "shell/Cp1252.h"

namespace vendora::ui {

QValidator::State Cp1252Validator::validate(QString& input, int&) const {
    return shell::utf8ToCp1252(input.toStdString()) ? Acceptable : Invalid;
}

}  // namespace vendora::ui
