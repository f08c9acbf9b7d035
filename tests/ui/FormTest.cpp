// SPDX-License-Identifier: GPL-3.0-or-later
// The window base: placement in twips, proportional rescaling, Esc and frame-close forwarding,
// and where the screen print puts the picture.
#include "ui/Form.h"
#include "ui/RecordingServices.h"
#include "ui/ScreenPrint.h"
#include "ui/Twips.h"
#include "ui/WindowRoutines.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace vendora::ui {
namespace {

TEST(Form, ControlsAndFontsRescaleWithTheWindow) {
    Twips::setScale(1);
    Form form(nullptr, QStringLiteral("Prueba"), QStringLiteral("Prueba"), {9600, 7200});
    auto* button = new QPushButton(QStringLiteral("CALCULAR"), &form);
    form.place(button, 960, 720, 1500, 450);
    form.setControlFont(button, {QStringLiteral("Arial"), 10});
    EXPECT_EQ(button->geometry(), QRect(64, 48, 100, 30));  // 15 twips to the pixel

    form.show();
    form.resize(1280, 960);  // twice the design size
    EXPECT_EQ(button->geometry(), QRect(128, 96, 200, 60));
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 20);
}

TEST(Form, AtScaleOneAndAHalfControlsAndFontsAreHalfAsLargeAgain) {
    Twips::setScale(1.5);
    Form form(nullptr, QStringLiteral("Prueba"), QStringLiteral("Prueba"), {9600, 7200});
    auto* button = new QPushButton(QStringLiteral("CALCULAR"), &form);
    form.place(button, 960, 720, 1500, 450);
    form.setControlFont(button, {QStringLiteral("Arial"), 10});
    const QRect geometry = button->geometry();
    const double points = button->font().pointSizeF();
    const QSize size = form.size();
    Twips::setScale(1);
    EXPECT_EQ(size, QSize(960, 720));
    EXPECT_EQ(geometry, QRect(96, 72, 150, 45));
    EXPECT_DOUBLE_EQ(points, 15);
}

TEST(Form, EscClicksTheCancelButtonOnlyWhileItIsVisible) {
    Form form(nullptr, QStringLiteral("Prueba"), QStringLiteral("Prueba"), {9600, 7200});
    auto* exit = new QPushButton(QStringLiteral("&Salir"), &form);
    int clicks = 0;
    QObject::connect(exit, &QPushButton::clicked, [&clicks] { ++clicks; });
    form.setCancelButton(exit);
    form.show();
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(clicks, 1);
    exit->hide();
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(clicks, 1);
}

TEST(Form, EnterPressesTheFocusedButtonOrElseTheDefaultOne) {
    Form form(nullptr, QStringLiteral("Prueba"), QStringLiteral("Prueba"), {9600, 7200});
    auto* help = new QPushButton(QStringLiteral("A&yuda"), &form);
    auto* option = new QRadioButton(QStringLiteral("Opción"), &form);
    QStringList pressed;
    QObject::connect(help, &QPushButton::clicked, [&pressed] { pressed << QStringLiteral("Ayuda"); });
    form.show();
    QApplication::setActiveWindow(&form);

    // No default button: the focused one still answers Enter.
    help->setFocus();
    QTest::keyClick(help, Qt::Key_Return);
    EXPECT_EQ(pressed, QStringList{QStringLiteral("Ayuda")});

    auto* proceed = new QPushButton(QStringLiteral("CONTINUAR"), &form);
    QObject::connect(proceed, &QPushButton::clicked, [&pressed] { pressed << QStringLiteral("CONTINUAR"); });
    proceed->show();
    form.setDefaultButton(proceed);
    help->setFocus();
    QTest::keyClick(help, Qt::Key_Enter);
    option->setFocus();
    QTest::keyClick(option, Qt::Key_Return);
    EXPECT_EQ(pressed, (QStringList{QStringLiteral("Ayuda"), QStringLiteral("Ayuda"), QStringLiteral("CONTINUAR")}));
    EXPECT_FALSE(option->isChecked());

    help->setEnabled(false);
    proceed->setFocus();
    QTest::keyClick(proceed, Qt::Key_Return);
    EXPECT_EQ(pressed.size(), 4);
}

TEST(Form, TheControlThatHadTheFocusGetsItBackWhenAChildWindowCloses) {
    Form owner(nullptr, QStringLiteral("Prueba"), QStringLiteral("Prueba"), {9600, 7200});
    auto* name = new QLineEdit(&owner);
    owner.show();
    QApplication::setActiveWindow(&owner);
    name->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), name);

    Form child(nullptr, QStringLiteral("Ayuda"), QStringLiteral("Ayuda"), {4800, 3600});
    auto* close = new QPushButton(QStringLiteral("Cerrar"), &child);
    child.show();
    QApplication::setActiveWindow(&child);
    close->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), close);
    child.close();
    EXPECT_EQ(QApplication::focusWidget(), name);
}

TEST(Form, AMaximisedWindowFillsTheAvailableScreenWithoutAWindowManager) {
    QWidget window;
    window.resize(800, 600);
    showMaximisedOnScreen(&window);
    EXPECT_EQ(window.geometry().size(), window.screen()->availableGeometry().size());
}

TEST(Form, AForwardedFrameCloseRunsTheExitHandlerWhichClosesTheWindow) {
    Form form(nullptr, QStringLiteral("Prueba"), QStringLiteral("Prueba"), {9600, 7200});
    int exits = 0;
    form.setCloseForwarding([&] {
        ++exits;
        form.closeFromCode();
    });
    form.show();
    form.close();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(form.isVisible());
}

// The painted page: the window's part of the screen picture fills the page one way and is
// centred the other, whatever the page's and the picture's shapes.
TEST(ScreenPrint, TheWindowIsScaledToFitThePageAndCentred) {
    RecordingServices services;
    services.screen = QImage(800, 600, QImage::Format_RGB32);
    services.screen.fill(Qt::white);
    Form form(nullptr, QStringLiteral("Prueba"), QStringLiteral("Prueba"), {9600, 7200});
    form.show();
    form.setGeometry(QRect(QPoint(100, 50), QSize(400, 200)));
    // The window's part of the screen in black; the rest of the screen white, so it shows on
    // the page only where it was wrongly printed.
    const QRect part = windowPartOfScreen(services.screen, form);
    ASSERT_TRUE(services.screen.rect().contains(part));
    QPainter(&services.screen).fillRect(part, Qt::black);

    ASSERT_TRUE(ImprimirPantalla(&form, nullptr, services));
    ASSERT_EQ(services.printed.size(), 1u);
    const RecordingServices::PrintedPage& page = services.printed.front();
    EXPECT_EQ(page.orientation, QPageLayout::Landscape);
    QRect ink;
    for (int y = 0; y < page.image.height(); ++y)
        for (int x = 0; x < page.image.width(); ++x)
            if (qGray(page.image.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
    const QSize paper = page.image.size();
    ASSERT_FALSE(ink.isEmpty());
    // A wide window fills the page's width (within a pixel) and is centred in its height.
    EXPECT_LE(ink.left(), 1);
    EXPECT_GE(ink.right(), paper.width() - 2);
    EXPECT_NEAR(ink.top(), paper.height() - 1 - ink.bottom(), 2);
    EXPECT_NEAR(double(ink.width()) / ink.height(), double(part.width()) / part.height(), 0.05);
    // The clipboard keeps the whole screen.
    EXPECT_EQ(services.clipboard.size(), QSize(800, 600));

    // A picture taller than the page's shape fills its height and is centred across.
    EXPECT_EQ(screenPrintPlace({16000, 11000}, {100, 200}), QRectF(QPointF(5250, 0), QSizeF(5500, 11000)));
    EXPECT_TRUE(screenPrintPlace({16000, 11000}, {}).isEmpty());
}

}  // namespace
}  // namespace vendora::ui
