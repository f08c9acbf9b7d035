#include "positioning/Posici2.h"

#include "positioning/MapPicture.h"
#include "positioning/Posicion.h"
#include "ui/Grid.h"
#include "ui/RecordingServices.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vendora::positioning {
namespace {

class PositioningWindow : public ::testing::Test {
protected:
    void TearDown() override {
        for (const char* name : {"POSICI_2", "POSICION"})
            if (auto* open = qobject_cast<ui::Form*>(context.windows.find(QString::fromLatin1(name)))) {
                open->setCloseForwarding({});
                open->close();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::filesystem::remove_all(dir);
    }

    void open(bool demonstration) {
        window = qobject_cast<Posici2*>(openPosici2(context, demonstration));
        ASSERT_NE(window, nullptr);
        window->show();
        QApplication::setActiveWindow(window);
    }

    template <typename T>
    T* find(const QString& name) const {
        T* found = ui::control<T>(window, name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    ui::Grid* table() const { return find<ui::Grid>(QStringLiteral("Rejilla")); }
    ui::Grid* coordinates() const { return find<ui::Grid>(QStringLiteral("Rejilla2")); }
    QSpinBox* brands() const { return find<QSpinBox>(QStringLiteral("UpDown1")); }
    QSpinBox* attributes() const { return find<QSpinBox>(QStringLiteral("UpDown2")); }
    MapPicture* map() const { return find<MapPicture>(QStringLiteral("Picture1")); }
    void click(const QString& name) const { find<QPushButton>(name)->click(); }
    void typeInto(int row, int col, const QString& keys) const {
        table()->setFocus();
        table()->setCurrent(row, col);
        for (QChar key : keys) QTest::keyClicks(QApplication::focusWidget(), QString(key));
    }

    std::string file(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(dir);
        const std::filesystem::path path = dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    ui::RecordingServices services;
    ui::AppContext context{services, {}, core::NumberSeparators::c(), {}, {}, {}};
    QPointer<Posici2> window;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("posici2_" + std::to_string(::getpid()));
};

TEST_F(PositioningWindow, DemonstrationOpensWithItsTableAndMap) {
    open(true);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("MARKETING: VENDORA -  POSICIONAMIENTO DE PRODUCTOS Y MARCAS"));
    EXPECT_EQ(brands()->value(), 4);
    EXPECT_EQ(attributes()->value(), 8);
    EXPECT_EQ(table()->cols(), 5);
    EXPECT_EQ(table()->rows(), 9);
    EXPECT_EQ(table()->text(0, 1), QStringLiteral("A\nIDEAL"));
    EXPECT_EQ(table()->text(8, 0), QStringLiteral("8. Económico"));
    EXPECT_EQ(table()->text(1, 4), QStringLiteral("6"));
    ASSERT_EQ(map()->labels().size(), 12u);
    EXPECT_NEAR(map()->labels()[0].x, 122.05, 0.01);
    EXPECT_NEAR(map()->labels()[11].y, 25.99, 0.01);
    EXPECT_EQ(coordinates()->rows(), 4 + 8 + 3);
    EXPECT_EQ(coordinates()->text(2, 1), QStringLiteral("0.1042"));
    EXPECT_EQ(coordinates()->text(2, 2), QStringLiteral("-0.1252"));
    EXPECT_EQ(coordinates()->text(14, 1), QStringLiteral("0.3595"));
    EXPECT_EQ(coordinates()->text(14, 2), QStringLiteral("-0.3200"));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(PositioningWindow, NewCaseOpensEmptyThreeByThree) {
    open(false);
    EXPECT_EQ(table()->cols(), 4);
    EXPECT_EQ(table()->rows(), 4);
    EXPECT_EQ(table()->text(0, 3).trimmed(), QStringLiteral("C"));
    EXPECT_EQ(table()->text(3, 0), QStringLiteral("3. "));
    EXPECT_TRUE(map()->labels().empty());
    click(QStringLiteral("Command8"));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral("¡Faltan datos en la tabla!"));
    EXPECT_EQ(services.messages[0].title, QStringLiteral("ADVERTENCIA"));
    EXPECT_EQ(services.beeps, 1);
    EXPECT_TRUE(map()->labels().empty());
}

TEST_F(PositioningWindow, RatingCellsTakeOneDigitFromOneToNine) {
    open(false);
    typeInto(1, 1, QStringLiteral("0x"));
    EXPECT_EQ(table()->text(1, 1), QString());
    typeInto(1, 1, QStringLiteral("45"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(table()->text(1, 1), QStringLiteral("4"));
    EXPECT_EQ(table()->col(), 2);
    // A third key while the cell holds two is refused with a message.
    typeInto(2, 2, QStringLiteral("123"));
    EXPECT_EQ(services.lastMessage(), QStringLiteral("Sólo se pueden entrar códigos de un dígito (De 1 a 9)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(table()->text(2, 2), QStringLiteral("1"));
    // Enter in the last cell goes back to attribute 1, brand 1.
    typeInto(3, 3, QStringLiteral("7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(table()->text(3, 3), QStringLiteral("7"));
    EXPECT_EQ(table()->row(), 1);
    EXPECT_EQ(table()->col(), 1);
}

TEST_F(PositioningWindow, CountsKeepNamesAndDropCutCells) {
    open(true);
    brands()->setValue(3);
    EXPECT_EQ(coordinates()->rows(), 3 + 8 + 3);
    brands()->setValue(4);
    EXPECT_EQ(table()->text(0, 4), QStringLiteral("D\nTACTO"));
    for (int row = 1; row <= 8; ++row) EXPECT_EQ(table()->text(row, 4), QString()) << row;
    // The stored coordinates stay until the next computation.
    EXPECT_EQ(window->storedCoordinates().p, 4);
}

TEST_F(PositioningWindow, NamingPanelStoresNamesAndEnterMovesOn) {
    open(false);
    click(QStringLiteral("Command1"));
    auto* boxA = find<QLineEdit>(QStringLiteral("Text1(0)"));
    EXPECT_TRUE(boxA->hasFocus());
    QTest::keyClicks(boxA, QStringLiteral("MARCA, UNO"));
    QTest::keyClick(boxA, Qt::Key_Return);
    EXPECT_TRUE(find<QLineEdit>(QStringLiteral("Text1(1)"))->hasFocus());
    find<QLineEdit>(QStringLiteral("Text2(1)"))->setText(QStringLiteral("Precio"));
    click(QStringLiteral("Command11"));
    EXPECT_EQ(table()->text(0, 1), QStringLiteral("A\nMARCA, UNO"));
    EXPECT_EQ(table()->text(2, 0), QStringLiteral("2. Precio"));
    EXPECT_TRUE(find<QWidget>(QStringLiteral("Panel1"))->isHidden());
}

TEST_F(PositioningWindow, CoordinatesButtonAlternates) {
    open(true);
    QPushButton* button = find<QPushButton>(QStringLiteral("Command10"));
    EXPECT_EQ(window->designGeometry(find<QGroupBox>(QStringLiteral("Frame1"))).width(), 9330);
    button->click();
    EXPECT_EQ(button->text(), QStringLiteral("Tabla val."));
    EXPECT_EQ(window->designGeometry(find<QGroupBox>(QStringLiteral("Frame1"))).width(), 6000);
    EXPECT_EQ(coordinates()->text(1, 0), QStringLiteral("Marcas"));
    EXPECT_EQ(coordinates()->text(6, 0), QStringLiteral("Atributos"));
    EXPECT_EQ(coordinates()->text(7, 0), QStringLiteral(" 1"));
    button->click();
    EXPECT_EQ(button->text(), QStringLiteral("Coordenadas"));
    EXPECT_EQ(window->designGeometry(find<QGroupBox>(QStringLiteral("Frame1"))).width(), 9330);
}

TEST_F(PositioningWindow, SaveThenOpenAndAMalformedFileKeepsTheCase) {
    open(true);
    // Typed without its suffix: the case's ".pos" is added.
    const std::string saved = (dir / "demo.pos").string();
    std::filesystem::create_directories(dir);
    services.fileAnswers.push_back(QString::fromStdString((dir / "demo").string()));
    click(QStringLiteral("Command7"));
    EXPECT_EQ(services.lastMessage(), QStringLiteral("Fichero guardado como: ") + QString::fromStdString(saved));
    std::ifstream in(saved, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().substr(0, 10), " 4 \r\n 8 \r\n");

    services.fileAnswers.push_back(
        QString::fromStdString(file("malo.pos", " 3 \r\n 3 \r\n\"A\"\r\n\"B\"\r\n\"C\"\r\n\"x\"\r\n0\r\n")));
    click(QStringLiteral("Command6"));
    EXPECT_TRUE(services.lastMessage().contains(QStringLiteral("malo.pos"))) << services.lastMessage().toStdString();
    EXPECT_TRUE(services.lastMessage().contains(QStringLiteral("7"))) << services.lastMessage().toStdString();
    EXPECT_EQ(brands()->value(), 4);
    EXPECT_EQ(map()->labels().size(), 12u);

    click(QStringLiteral("Command5"));  // "&Nuevo"
    EXPECT_EQ(brands()->value(), 3);
    EXPECT_TRUE(map()->labels().empty());
    services.fileAnswers.push_back(QString::fromStdString(saved));
    click(QStringLiteral("Command6"));
    EXPECT_EQ(brands()->value(), 4);
    EXPECT_EQ(attributes()->value(), 8);
    EXPECT_EQ(table()->text(0, 2), QStringLiteral("B\nHENO DE PRAVIA"));
    EXPECT_EQ(table()->text(8, 4), QStringLiteral("1"));
    EXPECT_TRUE(map()->labels().empty());

    // A cancelled dialog changes nothing.
    click(QStringLiteral("Command6"));
    EXPECT_EQ(brands()->value(), 4);
}

TEST_F(PositioningWindow, EnlargedMapReturnsOnAClick) {
    open(true);
    click(QStringLiteral("Command9"));
    EXPECT_TRUE(window->enlarged());
    EXPECT_NEAR(map()->labels()[0].x, 125.05, 0.01);
    QTest::mouseClick(map(), Qt::LeftButton);
    EXPECT_FALSE(window->enlarged());
    EXPECT_NEAR(map()->labels()[0].x, 122.05, 0.01);
    EXPECT_EQ(window->designGeometry(map()), QRectF(5290, 3280, 4000, 3000));
    // In the normal state a click does nothing.
    QTest::mouseClick(map(), Qt::LeftButton);
    EXPECT_FALSE(window->enlarged());
}

TEST_F(PositioningWindow, PrintSendsTheReport) {
    open(true);
    click(QStringLiteral("Command3"));
    ASSERT_GE(services.printed.size(), 1u);
    EXPECT_EQ(services.printed[0].orientation, QPageLayout::Portrait);
}

TEST_F(PositioningWindow, ExitReturnsToTheTitleWindow) {
    open(true);
    click(QStringLiteral("Command4"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    auto* title = context.windows.find(QStringLiteral("POSICION"));
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(ui::control<QRadioButton>(title, QStringLiteral("Option1(0)"))->isChecked());
    EXPECT_FALSE(ui::control<QRadioButton>(title, QStringLiteral("Option1(1)"))->isChecked());

    // "CONTINUAR" with the demonstration opens the work window with its map.
    ui::control<QRadioButton>(title, QStringLiteral("Option1(0)"))->click();
    ui::control<QPushButton>(title, QStringLiteral("Command1"))->click();
    window = qobject_cast<Posici2*>(context.windows.find(QStringLiteral("POSICI_2")));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->storedCoordinates().p, 4);
}

}  // namespace
}  // namespace vendora::positioning
