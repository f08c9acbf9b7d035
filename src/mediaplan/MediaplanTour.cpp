// SPDX-License-Identifier: GPL-3.0-or-later
#include "mediaplan/Cadimax1.h"
#include "mediaplan/Cadimax2.h"
#include "shell/Impres.h"

#include <QLineEdit>
#include <QPushButton>

namespace vendora::mediaplan {
namespace {

// Six media of a regional campaign: thousands of impacts and cost per insertion, with a minimum
// presence in the press and at most a few spots in the dearer media.
struct TourMedium {
    const char* audience;
    const char* cost;
    const char* minimum;
    const char* maximum;
};
const TourMedium kMedia[] = {
    {"320", "1500", "2", ""},  {"85", "400", "", "12"}, {"540", "3100", "", "4"},
    {"150", "650", "1", "10"}, {"95", "380", "", "20"}, {"410", "2200", "", "3"},
};

// The six media typed in and solved.
Cadimax2* solvedTourPlan(ui::AppContext& context) {
    Cadimax2* window = openCadimax2(context, 6);
    ui::control<QLineEdit>(window, QStringLiteral("Text1"))->setText(QStringLiteral("25000"));
    for (int i = 0; i < 6; ++i) {
        const TourMedium& m = kMedia[i];
        const auto set = [&](const char* name, const char* text) {
            auto* box =
                ui::control<QLineEdit>(window, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
            box->setText(QString::fromLatin1(text));
            emit box->editingFinished();
        };
        set("Text2", m.audience);
        set("Text3", m.cost);
        set("Text4", m.minimum);
        set("Text5", m.maximum);
    }
    window->procesar();
    return window;
}

// The explanation of the window's result, opened by its button, as its own window.
QWidget* explanationOf(QWidget* window) {
    ui::control<QPushButton>(window, QStringLiteral("Explicacion"))->click();
    for (QWidget* shown : window->findChildren<QWidget*>(QStringLiteral("Explicacion")))
        if (shown->isWindow()) return shown;
    return nullptr;
}

}  // namespace

std::vector<ui::TourShot> mediaplanTourShots() {
    return {
        {QStringLiteral("11-cadimax1.png"),
         [](ui::AppContext& context) -> QWidget* {
             openCadimax1(context);
             return context.windows.find(QStringLiteral("CADIMAX1"));
         }},
        {QStringLiteral("11-cadimax2-resuelto.png"),
         [](ui::AppContext& context) -> QWidget* { return solvedTourPlan(context); }},
        {QStringLiteral("11-cadimax2-explicacion.png"),
         [](ui::AppContext& context) -> QWidget* { return explanationOf(solvedTourPlan(context)); }},
        {QStringLiteral("11-cadimax2-proceso.png"),
         [](ui::AppContext& context) -> QWidget* {
             solvedTourPlan(context)->verProceso();
             return shell::readableImpres(context, QSize(900, 600));
         }},
    };
}

}  // namespace vendora::mediaplan
