// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader would find wrong in a window, read through Qt's accessibility interface
// (the one the AT-SPI bridge reads): every control a user acts on and every result needs a name
// that says what it is (not an object name such as "Command1(0)" or "Label3"), a result its
// value, a graph its text alternative.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QWidget>

#include <string>
#include <vector>

namespace vendora::test {

inline bool looksLikeObjectName(const QString& name, const QString& objectName) {
    static const QRegularExpression legacy(QStringLiteral("^[A-Za-z]+[0-9]+(\\([0-9]+\\))?$"));
    return name == objectName || legacy.match(name).hasMatch();
}

// One line per fault: "Command1(0): name 'Command1(0)'".
inline std::vector<std::string> accessibilityFaults(QWidget* window) {
    std::vector<std::string> faults;
    const auto fault = [&faults](const QWidget* widget, const QString& what) {
        faults.push_back((widget->objectName() + QStringLiteral(" (") +
                          QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral("): ") + what)
                             .toStdString());
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || widget->objectName().isEmpty() ||
            widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const bool result = widget->property("vendoraResultWhat").isValid();
        const bool graph = widget->property("vendoraGraph").toBool();
        const bool actionable = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
                                qobject_cast<QAbstractSlider*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
                                qobject_cast<QAbstractSpinBox*>(widget) ||
                                (qobject_cast<QLineEdit*>(widget) && widget->focusPolicy() != Qt::NoFocus);
        if (!result && !graph && !actionable) continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        if (!iface) {
            fault(widget, QStringLiteral("no accessible interface"));
            continue;
        }
        const QString name = iface->text(QAccessible::Name).trimmed();
        if (name.isEmpty())
            fault(widget, QStringLiteral("no name"));
        else if (looksLikeObjectName(name, widget->objectName()))
            fault(widget, QStringLiteral("name '%1'").arg(name));
        if (result) {
            const auto* label = qobject_cast<QLabel*>(widget);
            if (label && !label->text().trimmed().isEmpty() && iface->text(QAccessible::Value).isEmpty())
                fault(widget, QStringLiteral("result without its value"));
        }
        if (graph && iface->text(QAccessible::Description).isEmpty())
            fault(widget, QStringLiteral("graph without a text alternative"));
        if (auto* slider = qobject_cast<QAbstractSlider*>(widget);
            slider && slider->findChild<QObject*>(QStringLiteral("vendoraValueFormat")) &&
            iface->text(QAccessible::Value) == QString::number(slider->value()))
            fault(widget, QStringLiteral("read as its raw position"));
    }
    return faults;
}

}  // namespace vendora::test
