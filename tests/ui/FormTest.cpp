// The window base: placement in twips, proportional rescaling, Esc and frame-close forwarding,
// and where the screen print puts the picture.
#include "ui/Form.h"
#include "ui/ScreenPrint.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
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

TEST(ScreenPrint, PictureIsCentredByTheWindowsSize) {
    // A landscape page of 15840 × 12240 twips and a window of 9600 × 7200.
    EXPECT_EQ(screenPrintOffset({15840, 12240}, {9600, 7200}), QPointF(3120, 2520));
}

}  // namespace
}  // namespace vendora::ui
