// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A box whose text is saved in a code page 1252 file takes only the characters that code page
// holds: anything else (a Greek letter, an emoji, a CJK character) is refused as it is typed or
// pasted, so that it is never saved as "?" without a word.

#include <QValidator>

namespace vendora::ui {

class Cp1252Validator : public QValidator {
public:
    explicit Cp1252Validator(QObject* parent) : QValidator(parent) {}
    State validate(QString& input, int& position) const override;
};

}  // namespace vendora::ui
