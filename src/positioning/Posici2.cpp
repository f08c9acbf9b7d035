#include "positioning/Posici2.h"

#include "core/CaseFile.h"
#include "core/NumberText.h"
#include "core/TextFile.h"
#include "positioning/CorrespondenceAnalysis.h"
#include "positioning/MapPicture.h"
#include "positioning/Posicion.h"
#include "positioning/PositioningFile.h"
#include "positioning/PositioningReport.h"
#include "positioning/ReportPrinting.h"
#include "shell/ModuleHelp.h"
#include "ui/CaseFileDialogs.h"
#include "ui/Colours.h"
#include "ui/EnlargeToggle.h"
#include "ui/Grid.h"
#include "ui/KeyRuleFilter.h"
#include "ui/WindowRoutines.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace vendora::positioning {
namespace {

constexpr double kWidth = 9480;
constexpr double kHeight = 6825;
constexpr double kRatingsFrameWide = 9330;
constexpr double kRatingsFrameNarrow = 6000;
constexpr double kFrameHeight = 3060;
constexpr double kTableTop = 195;
constexpr double kTableHeight = 2805;
constexpr double kMapLeft = 5290, kMapTop = 3280, kMapWidth = 4000, kMapHeight = 3000;

const QColor kTeal{0, 128, 128};
const QColor kYellow{255, 255, 0};
const QColor kDarkGrey{64, 64, 64};

const ui::FontSpec kPlain{};
const ui::FontSpec kBold{QStringLiteral("MS Sans Serif"), 8.25, true};
const ui::FontSpec kMapFirst{QStringLiteral("MS Sans Serif"), 9.75, true};
const ui::FontSpec kMapEnlarged{QStringLiteral("MS Sans Serif"), 12, true};
const ui::FontSpec kMapReturned{QStringLiteral("MS Sans Serif"), 8.25, true};

const QString kCorner = QStringLiteral("              MARCAS                                ATRIBUTOS");
const QString kFilter = QStringLiteral("Posicionamiento  (*.pos) |*.pos");
const QString kOneDigit = QStringLiteral("Sólo se pueden entrar códigos de un dígito (De 1 a 9)");

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QPushButton* button(ui::Form* form, QWidget* parent, const QString& caption, const QString& name, const QRectF& at) {
    auto* result = new QPushButton(caption, parent);
    ui::nameControl(result, name, -1, caption);
    form->place(result, at.left(), at.top(), at.width(), at.height());
    form->setControlFont(result, kPlain);
    result->setAutoDefault(true);
    return result;
}

QGroupBox* frame(ui::Form* form, QWidget* parent, const QString& caption, const QString& name, const QRectF& at) {
    auto* result = new QGroupBox(caption, parent);
    ui::nameControl(result, name, -1, caption.trimmed());
    form->place(result, at.left(), at.top(), at.width(), at.height());
    form->setControlFont(result, kBold);
    ui::setColours(result, Qt::white);
    return result;
}

}  // namespace

Posici2::Posici2(ui::AppContext& context, QWidget* parent, bool demonstration)
    : Form(parent, QStringLiteral("POSICI_2"),
           QStringLiteral("MARKETING: VENDORA -  POSICIONAMIENTO DE PRODUCTOS Y MARCAS"), QSizeF(kWidth, kHeight)),
      context_(context) {
    setAttribute(Qt::WA_DeleteOnClose);
    ui::setFixedBorder(this);
    ui::setColours(this, Qt::white, kTeal);
    build();
    resizeTwips(kWidth, kHeight);
    setFixedSize(size());
    centre();
    setCancelButton(salirButton_);
    setCloseForwarding([this] { salir(); });

    if (demonstration) {
        loadCase(casoDemostracion());
        obtenerMapa();
    }
}

void Posici2::build() {
    ratingsFrame_ = frame(this, this, QStringLiteral(" TABLA DE VALORACIONES "), QStringLiteral("Frame1"),
                          {60, 60, kRatingsFrameWide, kFrameHeight});
    // It covers the coordinates frame, title included.
    ui::setColours(ratingsFrame_, Qt::white, kTeal);
    ratings_ = new ui::Grid(ui::Grid::Mode::Editable, ratingsFrame_);
    ui::nameControl(ratings_, QStringLiteral("Rejilla"), -1, QStringLiteral("Tabla de valoraciones"));
    place(ratings_, 75, kTableTop, kRatingsFrameWide - 150, kTableHeight);
    setControlFont(ratings_, kPlain);
    ui::ordinaryColours(ratings_);
    ratings_->setKeyHook([this](int row, int col, int& key) { ratingKey(row, col, key); });
    connect(ratings_, &ui::Grid::editEnded, this, [this] { shortenCells(); });
    connect(ratings_, &ui::Grid::focusLost, this, [this] { shortenCells(); });

    coordinatesFrame_ =
        frame(this, this, QStringLiteral(" Coordenadas "), QStringLiteral("Frame2"), {6120, 60, 3270, kFrameHeight});
    coordinates_ = new ui::Grid(ui::Grid::Mode::ReadOnly, coordinatesFrame_);
    ui::nameControl(coordinates_, QStringLiteral("Rejilla2"), -1, QStringLiteral("Coordenadas"));
    place(coordinates_, 60, kTableTop, 3150, kTableHeight);
    setControlFont(coordinates_, kPlain);
    ui::ordinaryColours(coordinates_);
    coordinates_->setCols(3);
    coordinates_->setFixedCols(1);
    coordinates_->setFixedRows(2);
    coordinates_->setColumnWidthTwips(0, 845);
    coordinates_->setColumnWidthTwips(1, 1080);
    coordinates_->setColumnWidthTwips(2, 1080);
    for (int col = 0; col < 3; ++col) coordinates_->setColumnAlignment(col, Qt::AlignCenter);
    coordinates_->setMergeRow(0, true);
    ratingsFrame_->raise();

    // Counts.
    const auto countFrame = [this](const QString& caption, const QString& name, double top, int minimum, int maximum) {
        QGroupBox* box = frame(this, this, caption, name, {60, top, 2520, 780});
        auto* minus = new QLabel(QStringLiteral("-"), box);
        place(minus, 300, 330, 300, 330);
        auto* spinner = new QSpinBox(box);
        place(spinner, 660, 330, 1200, 330);
        auto* plus = new QLabel(QStringLiteral("+"), box);
        place(plus, 1920, 330, 300, 330);
        for (QLabel* sign : {minus, plus}) {
            setControlFont(sign, {QStringLiteral("MS Sans Serif"), 12, true});
            ui::setColours(sign, kYellow);
            sign->setAlignment(Qt::AlignCenter);
        }
        setControlFont(spinner, kBold);
        ui::ordinaryColours(spinner);
        spinner->setRange(minimum, maximum);
        spinner->setValue(minimum);
        spinner->setAlignment(Qt::AlignCenter);
        spinner->setKeyboardTracking(false);
        return spinner;
    };
    brandSpinner_ = countFrame(QStringLiteral(" Número de productos/marcas "), QStringLiteral("Frame3"), 3180,
                               kMinBrands, kMaxBrands);
    ui::nameControl(brandSpinner_, QStringLiteral("UpDown1"), -1, QStringLiteral("Número de productos/marcas"));
    attributeSpinner_ = countFrame(QStringLiteral(" Número de atributos"), QStringLiteral("Frame4"), 4020,
                                   kMinAttributes, kMaxAttributes);
    ui::nameControl(attributeSpinner_, QStringLiteral("UpDown2"), -1, QStringLiteral("Número de atributos"));
    connect(brandSpinner_, &QSpinBox::valueChanged, this, [this] { applyCounts(); });
    connect(attributeSpinner_, &QSpinBox::valueChanged, this, [this] { applyCounts(); });

    QPushButton* naming = button(this, this, QStringLiteral("Denominar marcas y atributos"), QStringLiteral("Command1"),
                                 {60, 4920, 2520, 420});
    QPushButton* ayuda = button(this, this, QStringLiteral("A&yuda"), QStringLiteral("Command2"), {60, 5520, 780, 420});
    QPushButton* printButton =
        button(this, this, QStringLiteral("&Imprimir"), QStringLiteral("Command3"), {900, 5520, 780, 420});
    salirButton_ = button(this, this, QStringLiteral("&Salir"), QStringLiteral("Command4"), {1740, 5520, 840, 420});

    QGroupBox* file =
        frame(this, this, QStringLiteral(" Archivo datos "), QStringLiteral("Frame5"), {2700, 3180, 2460, 1020});
    QPushButton* nuevoButton =
        button(this, file, QStringLiteral("&Nuevo"), QStringLiteral("Command5"), {90, 420, 720, 420});
    QPushButton* abrirButton =
        button(this, file, QStringLiteral("&Abrir"), QStringLiteral("Command6"), {870, 420, 720, 420});
    QPushButton* guardarButton =
        button(this, file, QStringLiteral("&Guardar"), QStringLiteral("Command7"), {1650, 420, 720, 420});

    QGroupBox* mapFrame = frame(this, this, QStringLiteral("           POSICIONAMIENTO        "),
                                QStringLiteral("Frame6"), {2700, 4320, 2460, 1980});
    QPushButton* obtener =
        button(this, mapFrame, QStringLiteral("&Obtener mapa"), QStringLiteral("Command8"), {150, 360, 2160, 420});
    QPushButton* ampliarButton =
        button(this, mapFrame, QStringLiteral("A&mpliar"), QStringLiteral("Command9"), {150, 900, 2160, 420});
    coordinatesButton_ =
        button(this, mapFrame, QStringLiteral("&Coordenadas"), QStringLiteral("Command10"), {150, 1440, 2160, 420});

    // The red map on a white frame with a dark grey shadow.
    auto* shadow = new QWidget(this);
    place(shadow, kMapLeft - 40 + 90, kMapTop - 40 + 90, kMapWidth + 80, kMapHeight + 80);
    ui::setBackground(shadow, kDarkGrey);
    auto* white = new QWidget(this);
    place(white, kMapLeft - 40, kMapTop - 40, kMapWidth + 80, kMapHeight + 80);
    ui::setBackground(white, Qt::white);
    map_ = new MapPicture(this);
    ui::nameControl(map_, QStringLiteral("Picture1"), -1, QStringLiteral("Mapa de posicionamiento"));
    place(map_, kMapLeft, kMapTop, kMapWidth, kMapHeight);
    setControlFont(map_, kMapFirst);
    enlarge_ = new ui::EnlargeToggle(this, map_, {});
    enlarge_->setOnReturn([this] { returnFromEnlarged(); });

    buildNamingPanel();

    connect(naming, &QPushButton::clicked, this, [this] { denominar(); });
    connect(ayuda, &QPushButton::clicked, this, [this] { shell::showModuleHelp(context_, QStringLiteral("AYU_POS")); });
    connect(printButton, &QPushButton::clicked, this, [this] { imprimir(); });
    connect(salirButton_, &QPushButton::clicked, this, [this] { salir(); });
    connect(nuevoButton, &QPushButton::clicked, this, [this] { nuevo(); });
    connect(abrirButton, &QPushButton::clicked, this, [this] { abrir(); });
    connect(guardarButton, &QPushButton::clicked, this, [this] { guardar(); });
    connect(obtener, &QPushButton::clicked, this, [this] { obtenerMapa(); });
    connect(ampliarButton, &QPushButton::clicked, this, [this] { ampliar(); });
    connect(coordinatesButton_, &QPushButton::clicked, this, [this] { coordenadas(); });

    // Opening: the header sizes and colours, empty names, 3 brands by 3 attributes, the axes.
    ratings_->setColumnWidthTwips(0, 1760);
    ratings_->setRowHeightTwips(0, 810);
    applyCounts();
    writeCornerText();
    clearMap();
}

void Posici2::buildNamingPanel() {
    namingPanel_ = new QWidget(this);
    ui::nameControl(namingPanel_, QStringLiteral("Panel1"));
    place(namingPanel_, 0, 3150, kWidth, 3400);
    ui::setColours(namingPanel_, Qt::white, kTeal);
    QGroupBox* brands = frame(this, namingPanel_, QStringLiteral(" Productos / marcas "), QStringLiteral("Frame7"),
                              {60, 30, 4500, 2700});
    QGroupBox* attributes =
        frame(this, namingPanel_, QStringLiteral(" Atributos "), QStringLiteral("Frame8"), {4620, 30, 4740, 2700});
    const auto nameBox = [this](QGroupBox* parent, const QString& caption, const QString& name, int index, double left,
                                double top, double width, QWidget*& label) {
        label = new QLabel(caption, parent);
        place(label, left, top, 330, 330);
        setControlFont(label, kBold);
        ui::setColours(label, kYellow);
        static_cast<QLabel*>(label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* box = new QLineEdit(parent);
        ui::nameControl(box, name, index, caption);
        place(box, left + 390, top, width, 330);
        setControlFont(box, kPlain);
        return box;
    };
    for (int i = 0; i < 8; ++i) {
        brandBoxes_[i] = nameBox(brands, qs(letraMarca(i + 1)), QStringLiteral("Text1"), i, 90 + (i / 4) * 2190,
                                 330 + (i % 4) * 540, 1680, brandLabels_[i]);
        connect(brandBoxes_[i], &QLineEdit::textChanged, this,
                [this, i](const QString& text) { brandNames_[i] = text; });
    }
    for (int j = 0; j < 10; ++j) {
        attributeBoxes_[j] = nameBox(attributes, QString::number(j + 1), QStringLiteral("Text2"), j,
                                     90 + (j / 5) * 2310, 330 + (j % 5) * 450, 1830, attributeLabels_[j]);
        connect(attributeBoxes_[j], &QLineEdit::textChanged, this,
                [this, j](const QString& text) { attributeNames_[j] = text; });
    }
    for (QLineEdit* box : brandBoxes_) ui::applyKeyRule(core::KeyRule::K5, {box});
    for (QLineEdit* box : attributeBoxes_) ui::applyKeyRule(core::KeyRule::K5, {box});
    QPushButton* ok =
        button(this, namingPanel_, QStringLiteral("&Conforme"), QStringLiteral("Command11"), {3990, 2820, 1500, 420});
    connect(ok, &QPushButton::clicked, this, [this] { conforme(); });
    namingPanel_->hide();
}

void Posici2::applyCounts() {
    const int p = brandSpinner_->value();
    const int q = attributeSpinner_->value();
    ratings_->setCols(p + 1);
    ratings_->setRows(q + 1);
    for (int col = 1; col <= p; ++col) {
        ratings_->setColumnWidthTwips(col, 885);
        ratings_->setColumnAlignment(col, Qt::AlignCenter);
    }
    writeHeaders();
    coordinates_->setRows(p + q + 3);
}

void Posici2::writeHeaders() {
    const int p = brandSpinner_->value();
    const int q = attributeSpinner_->value();
    for (int i = 1; i <= p; ++i) {
        ratings_->setText(0, i, qs(letraMarca(i)) + QLatin1Char('\n') + brandNames_[i - 1]);
        ratings_->setCellAlignment(0, i, Qt::AlignHCenter | Qt::AlignTop);
    }
    for (int j = 1; j <= q; ++j) ratings_->setText(j, 0, qs(cabeceraAtributo(j, attributeNames_[j - 1].toStdString())));
}

void Posici2::writeCornerText() {
    ratings_->setText(0, 0, kCorner);
    ratings_->setCellForeground(0, 0, kYellow);
    ratings_->setCellBackground(0, 0, kTeal);
}

// Only one digit stays in a cell: whatever more an edit or a paste left is cut.
void Posici2::shortenCells() {
    for (int row = 1; row < ratings_->rows(); ++row)
        for (int col = 1; col < ratings_->cols(); ++col) {
            const QString text = ratings_->text(row, col);
            if (text.size() > 1 && !(ratings_->isEditing() && row == ratings_->row() && col == ratings_->col()))
                ratings_->setText(row, col, text.left(1));
        }
}

void Posici2::ratingKey(int row, int col, int& key) {
    if (key == 13) {
        // After the last cell the table starts again at attribute 1, brand 1.
        if (row == ratings_->rows() - 1 && col == ratings_->cols() - 1) ratings_->setCurrent(1, 1);
        return;
    }
    if (key <= 32) return;
    if (key < '1' || key > '9') {
        key = 0;
        return;
    }
    if (ratings_->text(row, col).size() > 1) {
        key = 0;
        context_.services.message(this, kOneDigit);
    }
}

CasoPosicionamiento Posici2::currentCase() const {
    CasoPosicionamiento result;
    const int p = brandSpinner_->value();
    const int q = attributeSpinner_->value();
    for (int i = 0; i < p; ++i) result.marcas.push_back(brandNames_[i].toStdString());
    for (int j = 0; j < q; ++j) {
        result.atributos.push_back(attributeNames_[j].toStdString());
        std::vector<std::string> row;
        for (int i = 1; i <= p; ++i) row.push_back(ratings_->text(j + 1, i).toStdString());
        result.valoraciones.push_back(std::move(row));
    }
    return result;
}

void Posici2::loadCase(const CasoPosicionamiento& positioningCase) {
    for (int i = 0; i < 8; ++i) {
        brandNames_[i] = i < positioningCase.p() ? qs(positioningCase.marcas[i]) : QString();
    }
    for (int j = 0; j < 10; ++j) {
        attributeNames_[j] = j < positioningCase.q() ? qs(positioningCase.atributos[j]) : QString();
    }
    {
        const QSignalBlocker brands(brandSpinner_), attributes(attributeSpinner_);
        brandSpinner_->setValue(positioningCase.p());
        attributeSpinner_->setValue(positioningCase.q());
    }
    applyCounts();
    for (int j = 0; j < positioningCase.q(); ++j)
        for (int i = 0; i < positioningCase.p(); ++i)
            ratings_->setText(j + 1, i + 1, qs(positioningCase.valoraciones[j][i]));
}

void Posici2::emptyCase() {
    ratings_->clearAll();
    coordinates_->clearAll();
    writeCornerText();
    clearMap();
    brandNames_.fill(QString());
    attributeNames_.fill(QString());
}

void Posici2::clearMap() {
    map_->clear();
}

void Posici2::obtenerMapa() {
    const CasoPosicionamiento positioningCase = currentCase();
    const ResultadoAnalisis result = AnalizarTabla(positioningCase.valoraciones, positioningCase.marcas);
    stored_ = coordenadasDe(result);
    if (!result.ok()) {
        if (result.pitido) context_.services.beep();
        context_.services.message(this, qs(result.mensaje), qs(result.titulo));
        if (result.rechazo == Rechazo::FaltanDatos) ratings_->setFocus();
        return;
    }
    drawMap();
    writeCoordinateValues();
}

void Posici2::drawMap() {
    map_->setLabels(etiquetasMapa(stored_, enlarged() ? kDesplazamientoAmpliado : kDesplazamientoNormal));
}

void Posici2::writeCoordinateValues() {
    const auto value = [this](double x) { return qs(core::formatNumber(x, "##0.0000", context_.separators)); };
    for (int i = 1; i <= stored_.p; ++i) {
        coordinates_->setText(i + 1, 1, value(stored_.marcas[i - 1][0]));
        coordinates_->setText(i + 1, 2, value(stored_.marcas[i - 1][1]));
    }
    for (int j = 1; j <= stored_.q; ++j) {
        coordinates_->setText(stored_.p + 2 + j, 1, value(stored_.atributos[j - 1][0]));
        coordinates_->setText(stored_.p + 2 + j, 2, value(stored_.atributos[j - 1][1]));
    }
}

bool Posici2::enlarged() const {
    return enlarge_->enlarged();
}

void Posici2::ampliar() {
    if (enlarged()) return;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    ui::showMaximisedOnScreen(this);
    setControlFont(map_, kMapEnlarged);
    enlarge_->enlarge(QRectF(0, -100, kWidth, kHeight - 200));
    map_->setLabels(etiquetasMapa(stored_, kDesplazamientoAmpliado));
    map_->setFocus();
}

void Posici2::returnFromEnlarged() {
    showNormal();
    resizeTwips(kWidth, kHeight);
    setFixedSize(size());
    centre();
    setControlFont(map_, kMapReturned);
    map_->setLabels(etiquetasMapa(stored_, kDesplazamientoNormal));
}

void Posici2::coordenadas() {
    const QRectF frameAt = designGeometry(ratingsFrame_);
    const QRectF tableAt = designGeometry(ratings_);
    if (!coordinatesShown_) {
        place(ratingsFrame_, frameAt.left(), frameAt.top(), kRatingsFrameNarrow, frameAt.height());
        place(ratings_, tableAt.left(), tableAt.top(), kRatingsFrameNarrow - 180, tableAt.height());
        coordinatesButton_->setText(QStringLiteral("Tabla val."));
        const int p = brandSpinner_->value();
        const int q = attributeSpinner_->value();
        coordinates_->setText(0, 1, QStringLiteral("Ejes"));
        coordinates_->setText(0, 2, QStringLiteral("Ejes"));
        coordinates_->setText(1, 0, QStringLiteral("Marcas"));
        coordinates_->setText(1, 1, QStringLiteral("Horizontal"));
        coordinates_->setText(1, 2, QStringLiteral("Vertical"));
        for (int i = 1; i <= p; ++i) coordinates_->setText(i + 1, 0, qs(letraMarca(i)));
        coordinates_->setText(p + 2, 0, QStringLiteral("Atributos"));
        for (int j = 1; j <= q; ++j) coordinates_->setText(p + 2 + j, 0, QStringLiteral(" %1").arg(j));
        coordinates_->setCellBold(2, 1, p + q + 2, 2, false);
    } else {
        place(ratingsFrame_, frameAt.left(), frameAt.top(), kRatingsFrameWide, frameAt.height());
        place(ratings_, tableAt.left(), tableAt.top(), kRatingsFrameWide - 150, tableAt.height());
        coordinatesButton_->setText(QStringLiteral("Coordenadas"));
    }
    coordinatesShown_ = !coordinatesShown_;
}

void Posici2::nuevo() {
    emptyCase();
    {
        const QSignalBlocker brands(brandSpinner_), attributes(attributeSpinner_);
        brandSpinner_->setValue(kMinBrands);
        attributeSpinner_->setValue(kMinAttributes);
    }
    applyCounts();
}

void Posici2::abrir() {
    const std::optional<QString> path = context_.services.openFileName(this, kFilter);
    if (!path) return;
    const std::filesystem::path file = path->toStdString();
    const core::ReadResult<CasoPosicionamiento> read = core::readFile<CasoPosicionamiento>(file, readPositioningFile);
    // A malformed file changes nothing on screen.
    if (!read) {
        context_.services.message(this, qs(core::describeProblem(file, read.problem())));
        return;
    }
    emptyCase();
    loadCase(*read);
}

void Posici2::guardar() {
    const CasoPosicionamiento positioningCase = currentCase();
    const std::optional<QString> path =
        ui::saveCaseFile(this, context_.services, {kFilter, QStringLiteral("pos"), {}},
                         [&positioningCase](std::ostream& out) { writePositioningFile(out, positioningCase); });
    if (path) context_.services.message(this, QStringLiteral("Fichero guardado como: ") + *path);
}

void Posici2::imprimir() {
    const CasoPosicionamiento positioningCase = currentCase();
    DatosInforme data;
    data.marcas = positioningCase.marcas;
    for (int j = 1; j <= positioningCase.q(); ++j)
        data.cabecerasAtributos.push_back(ratings_->text(j, 0).toStdString());
    data.valoraciones = positioningCase.valoraciones;
    data.coordenadas = stored_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    context_.services.print(this, reportPrintJob(InformePosicionamiento(data)));
    QApplication::restoreOverrideCursor();
}

void Posici2::denominar() {
    const int p = brandSpinner_->value();
    const int q = attributeSpinner_->value();
    for (int i = 0; i < 8; ++i) {
        const QSignalBlocker blocker(brandBoxes_[i]);
        brandBoxes_[i]->setText(brandNames_[i]);
        brandBoxes_[i]->setVisible(i < p);
        brandLabels_[i]->setVisible(i < p);
    }
    for (int j = 0; j < 10; ++j) {
        const QSignalBlocker blocker(attributeBoxes_[j]);
        attributeBoxes_[j]->setText(attributeNames_[j]);
        attributeBoxes_[j]->setVisible(j < q);
        attributeLabels_[j]->setVisible(j < q);
    }
    namingPanel_->show();
    namingPanel_->raise();
    brandBoxes_[0]->setFocus();
}

void Posici2::conforme() {
    namingPanel_->hide();
    writeHeaders();
    ratings_->setFocus();
}

void Posici2::salir() {
    openPosicion(context_);
    closeFromCode();
}

QWidget* openPosici2(ui::AppContext& context, bool demonstration) {
    return context.windows.showOrCreate(QStringLiteral("POSICI_2"), [&context, demonstration] {
        return new Posici2(context, context.owner, demonstration);
    });
}

}  // namespace vendora::positioning
