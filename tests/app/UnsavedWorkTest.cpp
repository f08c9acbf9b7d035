// SPDX-License-Identifier: GPL-3.0-or-later
// No work is dropped without asking: in every exercise that holds a case, each action that
// replaces or closes it ("Abrir", "Nuevo"/"Nueva", Esc, "Salir", the window's frame) asks first
// when the case has changes, keeps everything on No (the preselected answer) and goes ahead on
// Yes; with nothing changed it asks nothing.
#include "breakeven/PuntoMuerto.h"
#include "crosstab/Tabula.h"
#include "demand/Analdem.h"
#include "mediaplan/Cadimax2.h"
#include "positioning/Posici2.h"
#include "support/WindowTest.h"
#include "transport/Transp2.h"
#include "ui/Grid.h"
#include "ui/UnsavedChanges.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace vendora {
namespace {

enum class Action { Open, New, Esc, Exit, Frame };

struct Exercise {
    const char* name;
    QString window;
    std::function<void(ui::AppContext&)> open;
    std::function<void(ui::Form*)> change;
    std::function<bool(ui::Form*)> changed;
    QString abrir, nuevo, salir;  // the buttons' names; empty when the window has none
};

QLineEdit* box(ui::Form* window, const char* name) {
    return ui::control<QLineEdit>(window, QString::fromLatin1(name));
}

const std::vector<Exercise>& exercises() {
    static const std::vector<Exercise> all{
        {"demanda",
         QStringLiteral("ANALDEM2"),
         [](ui::AppContext& c) { demand::openAnaldem2(c); },
         [](ui::Form* w) {
             ui::control<QScrollBar>(w, QStringLiteral("HScroll1"))->setValue(2);
             ui::control<ui::Grid>(w, QStringLiteral("Rejilla"))->setText(1, 1, QStringLiteral("5"));
         },
         [](ui::Form* w) { return ui::control<ui::Grid>(w, QStringLiteral("Rejilla"))->text(1, 1) == "5"; },
         QStringLiteral("Command1"),
         {},
         QStringLiteral("Command5")},
        // A value being typed into a cell is work too, though not yet in the case.
        {"demanda, celda en edición",
         QStringLiteral("ANALDEM2"),
         [](ui::AppContext& c) { demand::openAnaldem2(c); },
         [](ui::Form* w) {
             ui::control<QScrollBar>(w, QStringLiteral("HScroll1"))->setValue(2);
             auto* grid = ui::control<ui::Grid>(w, QStringLiteral("Rejilla"));
             grid->setFocus();
             grid->setCurrent(1, 1);
             grid->startEditing();
             QTest::keyClicks(w->focusWidget(), QStringLiteral("7"));
         },
         [](ui::Form* w) {
             auto* grid = ui::control<ui::Grid>(w, QStringLiteral("Rejilla"));
             return grid->isEditing() || grid->text(1, 1) == "7";
         },
         QStringLiteral("Command1"),
         {},
         QStringLiteral("Command5")},
        {"tabulación", QStringLiteral("TABULA"), [](ui::AppContext& c) { crosstab::openTabula(c); },
         [](ui::Form* w) { ui::control<QScrollBar>(w, QStringLiteral("HScroll1"))->setValue(3); },
         [](ui::Form* w) { return ui::control<QScrollBar>(w, QStringLiteral("HScroll1"))->value() == 3; },
         QStringLiteral("Command2"), QStringLiteral("Command1"), QStringLiteral("Command5")},
        {"posicionamiento", QStringLiteral("POSICI_2"), [](ui::AppContext& c) { positioning::openPosici2(c, false); },
         [](ui::Form* w) {
             ui::control<QPushButton>(w, QStringLiteral("Command1"))->click();
             QTest::keyClicks(box(w, "Text1(0)"), QStringLiteral("NUEVA"));
         },
         [](ui::Form* w) { return static_cast<positioning::Posici2*>(w)->model().brandName(0) == "NUEVA"; },
         QStringLiteral("Command6"), QStringLiteral("Command5"), QStringLiteral("Command4")},
        {"punto muerto",
         QStringLiteral("PUNTOMUE"),
         [](ui::AppContext& c) { breakeven::openPuntoMue(c); },
         [](ui::Form* w) { box(w, "Text1(0)")->setText(QStringLiteral("100")); },
         [](ui::Form* w) { return box(w, "Text1(0)")->text() == "100"; },
         {},
         {},
         QStringLiteral("Command5")},
        {"transporte", QStringLiteral("TRANSP2"), [](ui::AppContext& c) { transport::openTransp2(c, false); },
         [](ui::Form* w) { box(w, "Text2(0)")->setText(QStringLiteral("100")); },
         [](ui::Form* w) { return box(w, "Text2(0)")->text() == "100"; }, QStringLiteral("Command2"),
         QStringLiteral("Command1"), QStringLiteral("Command7")},
        {"plan de medios", QStringLiteral("CADIMAX2"), [](ui::AppContext& c) { mediaplan::openCadimax2(c, 2); },
         [](ui::Form* w) { box(w, "Text1")->setText(QStringLiteral("1000")); },
         [](ui::Form* w) { return box(w, "Text1")->text() == "1000"; }, QStringLiteral("Command3"),
         QStringLiteral("Command2"), QStringLiteral("Command7")},
    };
    return all;
}

class UnsavedWork : public test::WindowTest {
protected:
    void TearDown() override {
        // The title windows that a Yes went back to, and any window a No kept.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<ui::Form*>(top)) {
                form->setCloseForwarding({});
                form->setFrameCloseGuard({});
                form->close();
            }
        WindowTest::TearDown();
    }

    ui::Form* openFresh(const Exercise& exercise) {
        exercise.open(context);
        auto* window = openedWindow<ui::Form>(exercise.window);
        if (window) showActive();
        return window;
    }

    // Runs the action; false when the window has no such action.
    bool act(const Exercise& exercise, Action action, ui::Form* window) {
        const auto press = [&](const QString& name) {
            if (name.isEmpty()) return false;
            ui::control<QPushButton>(window, name)->click();
            return true;
        };
        switch (action) {
        case Action::Open: return press(exercise.abrir);
        case Action::New: return press(exercise.nuevo);
        case Action::Exit: return press(exercise.salir);
        case Action::Esc:
            // From the control being edited, as a student would press it.
            QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
            return true;
        case Action::Frame: window->close(); return true;
        }
        return false;
    }

    bool stillOpen(const Exercise& exercise) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget* window = context.windows.find(exercise.window);
        return window && window->isVisible();
    }
};

const QString& questionFor(Action action) {
    if (action == Action::Open) return ui::kOpenUnsavedQuestion;
    if (action == Action::New) return ui::kNewUnsavedQuestion;
    return ui::kLeaveUnsavedQuestion;
}

TEST_F(UnsavedWork, EveryActionThatDropsACaseAsksFirst) {
    const Action actions[] = {Action::Open, Action::New, Action::Esc, Action::Exit, Action::Frame};
    const char* actionNames[] = {"Abrir", "Nuevo", "Esc", "Salir", "marco"};
    for (const Exercise& exercise : exercises())
        for (Action action : actions) {
            SCOPED_TRACE(std::string(exercise.name) + " / " + actionNames[int(action)]);
            // No keeps the window and the change, and opens no file dialog.
            services = {};
            ui::Form* window = openFresh(exercise);
            ASSERT_NE(window, nullptr);
            exercise.change(window);
            ASSERT_TRUE(exercise.changed(window));
            if (!act(exercise, action, window)) {
                TearDown();
                continue;
            }
            // Esc in a cell being edited may only cancel the edit, as a spreadsheet's does: then
            // the window and its case stay, and nothing was asked because nothing was dropped.
            if (action == Action::Esc && services.messages.empty()) {
                EXPECT_TRUE(stillOpen(exercise));
                TearDown();
                continue;
            }
            ASSERT_EQ(services.messages.size(), 1u);
            EXPECT_EQ(services.messages[0].text, questionFor(action));
            EXPECT_EQ(services.questionDefaults[0], ui::Services::Answer::No);
            EXPECT_TRUE(services.fileDialogFilters.empty());
            ASSERT_TRUE(stillOpen(exercise));
            EXPECT_TRUE(exercise.changed(window));

            // Yes goes ahead: the file dialog opens, or the case or the window is gone.
            services.questionAnswers.push_back(true);
            act(exercise, action, window);
            if (action == Action::Open)
                EXPECT_EQ(services.fileDialogFilters.size(), 1u);
            else
                EXPECT_TRUE(!stillOpen(exercise) || !exercise.changed(window));
            TearDown();
        }
}

TEST_F(UnsavedWork, NothingChangedNothingAsked) {
    for (const Exercise& exercise : exercises()) {
        SCOPED_TRACE(exercise.name);
        services = {};
        ui::Form* window = openFresh(exercise);
        ASSERT_NE(window, nullptr);
        act(exercise, Action::Esc, window);
        EXPECT_TRUE(services.messages.empty());
        EXPECT_FALSE(stillOpen(exercise));
        TearDown();
    }
}

}  // namespace
}  // namespace vendora
