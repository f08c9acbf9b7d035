// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Accessible.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>

namespace vendora::ui {
namespace {

// The dynamic property names that mark a widget. The factory reads them to choose which interface
// to build.
constexpr const char* kWhat = "vendoraResultWhat";
constexpr const char* kUnit = "vendoraResultUnit";
constexpr const char* kGraph = "vendoraGraph";
constexpr const char* kDecorative = "vendoraDecorative";

// The shown text of a label on one line, its unit after it.
QString labelValue(const QLabel* label) {
    // Every line end becomes a blank, simplified() folds runs of whitespace and each "&" is
    // dropped, so "250\r\n unidades" reads "250 unidades". The unit is added only to non-empty
    // text, so an empty label reads as empty rather than as the unit alone.
    QString text = label->text();
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text = text.simplified();
    text.remove(QLatin1Char('&'));
    const QString unit = label->property(kUnit).toString();
    if (!text.isEmpty() && !unit.isEmpty()) text += QLatin1Char(' ') + unit;
    return text;
}

// The name is the "what" property. The value is always the live label text with its unit. The
// description is the widget's own accessible description when one is set, and otherwise the same
// live value.
class ResultAccessible : public QAccessibleWidget {
public:
    explicit ResultAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        const auto* label = static_cast<const QLabel*>(object());
        switch (t) {
        case QAccessible::Name: return label->property(kWhat).toString();
        case QAccessible::Value:
        case QAccessible::Description: {
            const QString own = widget()->accessibleDescription();
            return own.isEmpty() || t == QAccessible::Value ? labelValue(label) : own;
        }
        default: return QAccessibleWidget::text(t);
        }
    }
};

// The slider's reader value as the window shows it; the numbers stay for the keys.
class SliderValueFormat : public QObject {
public:
    SliderValueFormat(std::function<QString(int)> shown, QObject* parent) : QObject(parent), shown_(std::move(shown)) {
        // The factory finds the format among the slider's direct children by this object name.
        setObjectName(QStringLiteral("vendoraValueFormat"));
    }
    QString shown(int value) const { return shown_(value); }

private:
    std::function<QString(int)> shown_;
};

// Also answers the value interface, so the reader gets the position, range and step as numbers
// while the spoken value and description come from the format.
class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    SliderAccessible(QAbstractSlider* slider, const SliderValueFormat* format)
        : QAccessibleWidget(slider, qobject_cast<QScrollBar*>(slider) ? QAccessible::ScrollBar : QAccessible::Slider),
          format_(format) {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if ((t == QAccessible::Value || t == QAccessible::Description) && format_)
            return format_->shown(slider()->value());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return slider()->value(); }
    void setCurrentValue(const QVariant& value) override { slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

private:
    QAbstractSlider* slider() const { return static_cast<QAbstractSlider*>(object()); }
    const SliderValueFormat* format_;  // a child of the slider: it lives as long
};

class GraphAccessible : public QAccessibleWidget {
public:
    explicit GraphAccessible(QWidget* graph) : QAccessibleWidget(graph, QAccessible::Chart) {}
};

class DecorativeAccessible : public QAccessibleWidget {
public:
    explicit DecorativeAccessible(QWidget* picture) : QAccessibleWidget(picture, QAccessible::NoRole) {}
    // Every text is empty, the name included, matching the NoRole given above.
    QString text(QAccessible::Text) const override { return {}; }
};

// Checked in order: decorative, then graph, then a label with a "what" property, then a slider
// with a format child. A widget marked both decorative and graph is read as decorative. Anything
// else gets null, leaving Qt to build its usual interface.
QAccessibleInterface* factory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (widget->property(kDecorative).toBool()) return new DecorativeAccessible(widget);
    if (widget->property(kGraph).toBool()) return new GraphAccessible(widget);
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->property(kWhat).isValid())
        return new ResultAccessible(label);
    if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        if (const auto* format = dynamic_cast<const SliderValueFormat*>(
                slider->findChild<QObject*>(QStringLiteral("vendoraValueFormat"), Qt::FindDirectChildrenOnly)))
            return new SliderAccessible(slider, format);
    }
    return nullptr;
}

// The factory is asked only for objects without an interface yet: one made before the widget
// was marked is dropped, so that the next question gets ours.
void useOurInterface(QWidget* widget) {
    // The function-local static installs the factory once, on the first marking of any widget.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
    // The query may itself create the interface through the factory now installed. Only an
    // interface of some other class is deleted by its id.
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(widget);
    if (!existing) return;
    if (dynamic_cast<ResultAccessible*>(existing) || dynamic_cast<SliderAccessible*>(existing) ||
        dynamic_cast<GraphAccessible*>(existing) || dynamic_cast<DecorativeAccessible*>(existing))
        return;
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

}  // namespace

void markResult(QLabel* label, const QString& what, const QString& unit) {
    // Both properties are set before useOurInterface, because the factory chooses ResultAccessible
    // only when it finds the "what" property.
    label->setProperty(kWhat, what);
    label->setProperty(kUnit, unit);
    // With no fixed name, every setText of the label tells the reader that it changed.
    label->setAccessibleName(QString());
    useOurInterface(label);
}

// A line box is handled differently from a label. Its name is fixed, and the text with its unit is
// copied into its description at once and again on every textChanged.
void markResult(QLineEdit* box, const QString& what, const QString& unit) {
    box->setAccessibleName(what);
    const auto describe = [box, unit](const QString& text) {
        box->setAccessibleDescription(text.isEmpty() || unit.isEmpty() ? text : text + QLatin1Char(' ') + unit);
    };
    describe(box->text());
    QObject::connect(box, &QLineEdit::textChanged, box, describe);
}

void describeValue(QAbstractSlider* slider, std::function<QString(int)> shown) {
    auto* format = new SliderValueFormat(std::move(shown), slider);
    // Because the connection's context is the format, a child of the slider, the updates stop when
    // the slider is destroyed.
    const auto describe = [slider, format](int value) { slider->setAccessibleDescription(format->shown(value)); };
    describe(slider->value());
    QObject::connect(slider, &QAbstractSlider::valueChanged, format, describe);
    // Called only once the format child exists, since the factory picks SliderAccessible only when
    // it finds that child.
    useOurInterface(slider);
}

void announce(QWidget* widget, const QString& text) {
    // The description is set first so that the name and value change events sent after it find the
    // new text.
    widget->setAccessibleDescription(text);
    QAccessibleEvent nameChanged(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    QAccessibleValueChangeEvent valueChanged(widget, text);
    QAccessible::updateAccessibility(&valueChanged);
}

void setTextAlternative(QWidget* graph, const QString& name, const QString& description) {
    graph->setProperty(kGraph, true);
    graph->setAccessibleName(name);
    graph->setAccessibleDescription(description);
    // Tab focus is added to the current policy only when it is missing, keeping whatever other
    // focus the graph already takes.
    if (!(graph->focusPolicy() & Qt::TabFocus))
        graph->setFocusPolicy(Qt::FocusPolicy(graph->focusPolicy() | Qt::TabFocus));
    useOurInterface(graph);
}

void markDecorative(QWidget* picture) {
    picture->setProperty(kDecorative, true);
    picture->setAccessibleName(QString());
    useOurInterface(picture);
}

void setCaptionAndName(QAbstractButton* button, const QString& caption, const QString& spoken) {
    button->setText(caption);
    // The spoken text is used when it is given, else the caption, with every "&" removed in both
    // cases: the caption "&Salir" is read "Salir".
    QString name = spoken.isEmpty() ? caption : spoken;
    name.remove(QLatin1Char('&'));
    button->setAccessibleName(name);
}

// A label is read straight from its text and unit, as ResultAccessible reads it. Any other widget
// asks its accessible interface for the value, and the result is empty when it has none.
QString resultValue(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return labelValue(label);
    auto* iface = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget));
    return iface ? iface->text(QAccessible::Value) : QString();
}

}  // namespace vendora::ui
