// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AppContext.h"

#include <QLocale>

namespace vendora::ui {

// A name never added, or a window since destroyed and cleared by its QPointer, gives null.
QWidget* WindowRegistry::find(const QString& name) const {
    return windows_.value(name).data();
}

void WindowRegistry::add(QWidget* window) {
    // Keyed by object name, so a later window with the same name replaces the earlier entry.
    windows_.insert(window->objectName(), window);
}

core::NumberSeparators systemSeparators() {
    const QLocale locale;
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

}  // namespace vendora::ui
