// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey over every window: each window of the screenshot tour (and the exercise menu) is opened
// in turn and sent random but legal events: keys, clicks on visible enabled controls, and numbers
// typed at the edges of their ranges. Dialogs are answered by the recording services. The test
// fails on a crash (the process dies), an event that takes more than 2 s, or a widget that shows
// "nan", "inf", a negative zero or the formatters' sign for a figure that is not a number.
//
// VENDORA_MONKEY_SEED and VENDORA_MONKEY_EVENTS (events in all, spread over the windows) choose the
// run; the defaults suit CI. A failure prints the seed, the window and the last events, so a run
// can be repeated by hand with the same seed.
#include "app/Application.h"
#include "app/Exercises.h"
#include "core/DataFiles.h"
#include "ui/RecordingServices.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <random>

namespace vendora::app {
namespace {

std::uint64_t environmentNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// What no widget may show: NaN, an infinity, a negative zero ("-0", "-0,00", "-0.0"), or the
// formatters' refusal of a non-finite figure.
const QRegularExpression& forbiddenText() {
    static const QRegularExpression pattern(
        QStringLiteral(R"((?<![\p{L}\d])(nan|inf|infinity)(?![\p{L}\d])|(?<![\w.,])-0(?:[.,]0+)?(?![\d.,]*\d)|#¡NUM!)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// No event may keep the program busy longer than 2 s. The sanitizer build runs every
// instruction several times slower (a Debug build with ASan and UBSan), so it has the same budget
// scaled by that known slowdown.
#ifdef VENDORA_SANITIZED
constexpr qint64 kSlowEventMs = 2000 * 5;
#else
constexpr qint64 kSlowEventMs = 2000;
#endif

class Monkey {
public:
    Monkey(std::uint64_t seed, ui::RecordingServices& services, const QString& folder)
        : random_(seed), services_(services), folder_(folder) {}

    // Sends `count` events to the windows the tour shot opened (and those they open in turn),
    // never to the startup window. Stops early when no window is left.
    void play(int count, QWidget* startup) {
        for (int i = 0; i < count; ++i) {
            QWidget* window = target(startup);
            if (!window) return;
            answerDialogs();
            QElapsedTimer timer;
            timer.start();
            const QString event = sendOne(window);
            remember(window, event);
            QApplication::processEvents();
            const qint64 elapsed = timer.elapsed();
            ASSERT_LE(elapsed, kSlowEventMs) << "event took " << elapsed << " ms" << history();
            if (i % 5 == 4) {
                checkTexts(startup);
                if (::testing::Test::HasFailure()) return;
            }
        }
        checkTexts(startup);
    }

    std::string history() const {
        std::string text = "\nlast events:";
        for (const QString& line : recent_) text += "\n  " + line.toStdString();
        return text;
    }

private:
    // The active window, else any visible window but the startup one.
    QWidget* target(QWidget* startup) {
        QWidget* active = QApplication::activeModalWidget();
        if (!active) active = QApplication::activeWindow();
        if (active && active != startup && active->isVisible()) return active;
        std::vector<QWidget*> windows;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != startup && top->isVisible() && top->isWindow()) windows.push_back(top);
        if (windows.empty()) return nullptr;
        QWidget* window = windows[pick(windows.size())];
        window->activateWindow();
        QApplication::setActiveWindow(window);
        return window;
    }

    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

    // Now and then a file dialog answers with a file of the scratch folder (so saves and opens
    // run), and a question with Yes or No.
    void answerDialogs() {
        if (services_.fileAnswers.empty() && chance(0.3)) {
            static const char* const names[] = {"caso", "caso.tte", "caso.plm", "caso.pos", "caso.tab", "caso.dda",
                                                "informe.TXT", "mapa.pdf"};
            services_.fileAnswers.push_back(folder_ + QLatin1Char('/') + QLatin1String(names[pick(std::size(names))]));
        }
        if (services_.questionAnswers.empty()) services_.questionAnswers.push_back(chance(0.5));
        // Keep the records from growing without end over thousands of events.
        if (services_.messages.size() > 100) services_.messages.clear();
        if (services_.printed.size() > 4) services_.printed.clear();
    }

    QString sendOne(QWidget* window) {
        const int kind = static_cast<int>(pick(10));
        if (kind < 4) return sendKey(window);
        if (kind < 8) return clickControl(window);
        return typeEdgeNumber(window);
    }

    QString sendKey(QWidget* window) {
        static const Qt::Key keys[] = {Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Escape,
                                       Qt::Key_Left,  Qt::Key_Right,   Qt::Key_Up,     Qt::Key_Down,   Qt::Key_PageUp,
                                       Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,    Qt::Key_Delete, Qt::Key_Backspace,
                                       Qt::Key_F1,    Qt::Key_F2,      Qt::Key_F5,     Qt::Key_F10,    Qt::Key_F12,
                                       Qt::Key_Space, Qt::Key_Minus,   Qt::Key_Period, Qt::Key_Comma};
        QWidget* receiver = QApplication::focusWidget();
        if (!receiver || receiver->window() != window) receiver = window;
        const QPointer<QWidget> guard(receiver);
        if (chance(0.4)) {
            // A letter or a digit.
            const QString characters = QStringLiteral("abcxyzABC0123456789");  // QTest types ASCII only
            const QChar c = characters[static_cast<int>(pick(static_cast<std::size_t>(characters.size())))];
            QTest::keyClicks(receiver, QString(c));
            return QStringLiteral("type '%1' into %2").arg(c).arg(describe(guard));
        }
        const Qt::Key key = keys[pick(std::size(keys))];
        const QString name = describe(guard);
        QTest::keyClick(receiver, key);
        return QStringLiteral("key %1 to %2").arg(QKeySequence(key).toString(), name);
    }

    // The visible, enabled controls of a window that take clicks or input.
    std::vector<QWidget*> controls(QWidget* window) const {
        std::vector<QWidget*> found;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisible() || !widget->isEnabled() || widget->width() < 2 || widget->height() < 2) continue;
            if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QAbstractSlider*>(widget) ||
                qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
                qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QTextEdit*>(widget))
                found.push_back(widget);
        }
        return found;
    }

    QString clickControl(QWidget* window) {
        const std::vector<QWidget*> candidates = controls(window);
        if (candidates.empty()) return sendKey(window);
        QWidget* widget = candidates[pick(candidates.size())];
        if (auto* view = qobject_cast<QAbstractItemView*>(widget)) widget = view->viewport();
        const QPoint at(static_cast<int>(pick(static_cast<std::size_t>(widget->width()))),
                        static_cast<int>(pick(static_cast<std::size_t>(widget->height()))));
        const QString name = describe(widget);
        if (chance(0.1))
            QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        return QStringLiteral("click %1 at %2,%3").arg(name).arg(at.x()).arg(at.y());
    }

    // A number at the edge of what a box, a spinner or a bar takes, or just past it.
    QString typeEdgeNumber(QWidget* window) {
        static const char* const numbers[] = {"0",      "-0",    "-1",    "1",     "0.5",   "32767",
                                              "32768",  "-32768", "99999", "100000", "2147483647", "2147483648",
                                              "999999999999999", "1e308", "0.000001", "99999999999999999999"};
        std::vector<QWidget*> inputs;
        for (QWidget* widget : controls(window))
            if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
                qobject_cast<QAbstractSlider*>(widget))
                inputs.push_back(widget);
        if (inputs.empty()) return clickControl(window);
        QWidget* widget = inputs[pick(inputs.size())];
        const QString name = describe(widget);
        if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
            const int value = chance(0.5) ? slider->minimum() : slider->maximum();
            slider->setFocus();
            QTest::keyClick(slider, value == slider->minimum() ? Qt::Key_Home : Qt::Key_End);
            return QStringLiteral("bar %1 to its %2").arg(name, value == slider->minimum() ? "minimum" : "maximum");
        }
        widget->setFocus();
        const QString number = QLatin1String(numbers[pick(std::size(numbers))]);
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(widget, number);
        if (chance(0.5)) QTest::keyClick(widget, Qt::Key_Return);
        return QStringLiteral("number %1 into %2").arg(number, name);
    }

    static QString describe(const QWidget* widget) {
        if (!widget) return QStringLiteral("(closed)");
        QString text = QString::fromLatin1(widget->metaObject()->className());
        if (!widget->objectName().isEmpty()) text += QLatin1Char(' ') + widget->objectName();
        if (widget->window() && widget->window() != widget)
            text += QStringLiteral(" in ") + widget->window()->objectName();
        return text;
    }

    void remember(QWidget* window, const QString& event) {
        recent_.push_back(QStringLiteral("[%1] %2").arg(window ? window->objectName() : QString(), event));
        if (recent_.size() > 12) recent_.pop_front();
    }

    // Every text a visible widget shows.
    void checkTexts(QWidget* startup) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top == startup || !top->isVisible()) continue;
            checkText(top, top->windowTitle());
            for (QWidget* widget : top->findChildren<QWidget*>()) {
                if (!widget->isVisible()) continue;
                if (auto* label = qobject_cast<QLabel*>(widget)) checkText(widget, label->text());
                // An input box shows what was typed into it; what the program writes is checked.
                if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && edit->isReadOnly())
                    checkText(widget, edit->text());
                if (auto* button = qobject_cast<QAbstractButton*>(widget)) checkText(widget, button->text());
                if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) checkText(widget, spin->text());
                if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) checkText(widget, plain->toPlainText());
                if (auto* rich = qobject_cast<QTextEdit*>(widget)) checkText(widget, rich->toPlainText());
                if (auto* combo = qobject_cast<QComboBox*>(widget)) checkText(widget, combo->currentText());
                if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
                    const QAbstractItemModel* model = view->model();
                    const int rows = std::min(model->rowCount(), 60);
                    const int columns = std::min(model->columnCount(), 30);
                    for (int r = 0; r < rows; ++r)
                        for (int c = 0; c < columns; ++c) {
                            const QModelIndex index = model->index(r, c);
                            if (!(model->flags(index) & Qt::ItemIsEditable))
                                checkText(widget, model->data(index).toString());
                        }
                    for (int c = 0; c < columns; ++c)
                        checkText(widget, model->headerData(c, Qt::Horizontal).toString());
                }
            }
        }
    }

    void checkText(const QWidget* widget, const QString& text) {
        if (text.isEmpty()) return;
        // What the monkey itself typed into a box ("-0" as a brand's name, say) may be shown back
        // as it was typed, alone or within a caption ("1. -0"): only figures the program computed
        // are held to the rule. Only typed texts that the rule would catch are set aside, so a
        // typed "0" never hides a computed "-0".
        QSet<QString> typedTexts;
        for (QWidget* window : QApplication::topLevelWidgets())
            for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
                const QString typed = box->text().trimmed();
                if (!box->isReadOnly() && forbiddenText().match(typed).hasMatch()) typedTexts.insert(typed);
            }
        for (QString line : text.split(QRegularExpression(QStringLiteral("[\\r\\n\\x{2028}]")))) {
            for (const QString& typed : typedTexts) line.replace(typed, QStringLiteral(" "));
            const QRegularExpressionMatch match = forbiddenText().match(line);
            EXPECT_FALSE(match.hasMatch()) << describe(widget).toStdString() << " shows «"
                                           << text.left(200).toStdString() << "»" << history();
        }
    }

    std::mt19937_64 random_;
    ui::RecordingServices& services_;
    QString folder_;
    std::deque<QString> recent_;
};

TEST(Monkey, RandomLegalEventsOverEveryWindow) {
    const std::uint64_t seed = environmentNumber("VENDORA_MONKEY_SEED", 20261213);
    const auto events = static_cast<int>(environmentNumber("VENDORA_MONKEY_EVENTS", 3000));
    SCOPED_TRACE("VENDORA_MONKEY_SEED=" + std::to_string(seed));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    ui::RecordingServices services;
    Application application(services, core::DataLocations::fromEnvironment({}));
    std::vector<ui::TourShot> shots = partTourShots();
    shots.push_back({QStringLiteral("menu"), [&application](ui::AppContext&) -> QWidget* { return application.showMenu(); }});
    const int perWindow = std::max(1, events / static_cast<int>(shots.size()));

    Monkey monkey(seed, services, folder.path());
    for (const ui::TourShot& shot : shots) {
        // The browser's site list and home button lead to the internet, which tests never use
        // (its own tests run on a local server); under the sanitizers its engine does not run.
        if (shot.fileName.contains(QLatin1String("frmbrowser"))) continue;
        SCOPED_TRACE("window " + shot.fileName.toStdString());
        QWidget* window = shot.setUp(application.context());
        if (!window) continue;
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
        monkey.play(perWindow, &application.startupWindow());
        // Each window starts from the startup window alone, as after a fresh start.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &application.startupWindow() && top->isVisible() && top->isWindow()) top->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace vendora::app
