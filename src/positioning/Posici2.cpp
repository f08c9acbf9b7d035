// SPDX-License-Identifier: GPL-3.0-or-later
#include "positioning/Posici2.h"

#include "positioning/Explanation.h"
#include "positioning/MapScene.h"
#include "positioning/Posicion.h"
#include "positioning/PositioningFile.h"
#include "positioning/PositioningReport.h"
#include "positioning/QualityTable.h"
#include "shell/ModuleHelp.h"
#include "ui/Accessible.h"
#include "ui/CaseFileDialogs.h"
#include "ui/Colours.h"
#include "ui/EnlargeToggle.h"
#include "ui/Grid.h"
#include "ui/KeyRuleFilter.h"
#include "ui/Look.h"
#include "ui/ReportPrinter.h"
#include "ui/ResultExport.h"
#include "ui/ScenePainter.h"
#include "ui/Spinner.h"
#include "ui/UnsavedChanges.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace vendora::positioning {
namespace {

// Design size of the form in twips. Every place() call and the enlarged map area are measured
// against it.
constexpr QSizeF kDesign{9480, 6825};
constexpr double kRatingsFrameWide = 9330;
constexpr double kRatingsFrameNarrow = 6000;
constexpr double kFrameHeight = 3060;
constexpr double kTableTop = 195;
constexpr double kTableHeight = 2805;
// The map rectangle. The shadow and the white frame in build() are derived from these four values,
// so moving the map moves both.
constexpr double kMapLeft = 5290, kMapTop = 3280, kMapWidth = 4000, kMapHeight = 3000;

const ui::FontSpec kCountMarksFont{QStringLiteral("MS Sans Serif"), 12, true};

// The spaces position the two words over the brand columns and the attribute header column of the
// 1760-twip-wide corner cell.
const QString kCorner = QStringLiteral("              MARCAS                                ATRIBUTOS");
const QString kTitle = QStringLiteral("POSICIONAMIENTO DE PRODUCTOS Y MARCAS");
const ui::CaseFileType kPosFile{QStringLiteral("Posicionamiento  (*.pos) |*.pos"), QStringLiteral("pos"), {}};

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

Posici2::Posici2(ui::AppContext& context, QWidget* parent, bool demonstration)
    : Form(parent, QStringLiteral("POSICI_2"),
           QStringLiteral("MARKETING: VENDORA -  POSICIONAMIENTO DE PRODUCTOS Y MARCAS"), kDesign),
      context_(context),
      mapPoints_(kPuntosMapaInicial) {
    // Closing deletes this window object, so no state survives a close.
    setAttribute(Qt::WA_DeleteOnClose);
    ui::setFixedBorder(this);
    ui::setColours(this, Qt::white, ui::kCyan);
    // build() must come before fixAtDesignSize(), because the design geometry of every control is
    // registered through place() during build.
    build();
    fixAtDesignSize();
    setCancelButton(salirButton_);
    // Closing the window goes through salir(), so the unsaved-changes question is asked however
    // the window is closed.
    setCloseForwarding([this] { salir(); });

    // The demonstration shows its case and computes the map at once, so the window opens with a
    // finished map.
    if (demonstration) {
        model_.load(casoDemostracion());
        showCase();
        obtenerMapa();
    }
}

QPushButton* Posici2::button(QWidget* holder, const QString& name, const QString& caption, const QRectF& twips) {
    auto* created = add<QPushButton>(holder, name, -1, caption, twips, ui::kPlainFont);
    created->setAutoDefault(true);
    return created;
}

QGroupBox* Posici2::frame(QWidget* holder, const QString& name, const QString& caption, const QRectF& twips) {
    auto* created = add<QGroupBox>(holder, name, -1, caption, twips, ui::kBoldFont);
    ui::setColours(created, Qt::white);
    return created;
}

void Posici2::build() {
    // The ratings frame and the quality panel share the rectangle {60, 60, wide, height}. The
    // coordinates frame at x 6120 lies beneath the ratings frame until coordenadas() narrows it.
    ratingsFrame_ = frame(this, QStringLiteral("Frame1"), QStringLiteral(" TABLA DE VALORACIONES "),
                          {60, 60, kRatingsFrameWide, kFrameHeight});
    // It covers the coordinates frame, title included.
    ui::setColours(ratingsFrame_, Qt::white, ui::kCyan);
    ratings_ = new ui::Grid(ui::Grid::Mode::Editable, ratingsFrame_);
    ui::nameControl(ratings_, QStringLiteral("Rejilla"), -1, QStringLiteral("Tabla de valoraciones"));
    place(ratings_, 75, kTableTop, kRatingsFrameWide - 150, kTableHeight);
    setControlFont(ratings_, ui::kPlainFont);
    ui::ordinaryColours(ratings_);
    // The key hook sees each key before the grid does, and can drop it by setting it to 0.
    ratings_->setKeyHook([this](int row, int col, int& key) { ratingKey(row, col, key); });
    connect(ratings_, &ui::Grid::cellChanged, this, [this](int row, int col) { ratingEdited(row, col); });
    // Both the end of an edit and a loss of focus trim the cells, so a paste followed by clicking
    // elsewhere is also cut back.
    connect(ratings_, &ui::Grid::editEnded, this, [this] { shortenCells(); });
    connect(ratings_, &ui::Grid::focusLost, this, [this] { shortenCells(); });

    coordinatesFrame_ =
        frame(this, QStringLiteral("Frame2"), QStringLiteral(" Coordenadas "), {6120, 60, 3270, kFrameHeight});
    coordinates_ = new ui::Grid(ui::Grid::Mode::ReadOnly, coordinatesFrame_);
    ui::nameControl(coordinates_, QStringLiteral("Rejilla2"), -1, QStringLiteral("Coordenadas"));
    place(coordinates_, 60, kTableTop, 3150, kTableHeight);
    setControlFont(coordinates_, ui::kPlainFont);
    ui::ordinaryColours(coordinates_);
    // Three columns: label, horizontal and vertical. Row 0 holds the merged "Ejes" title and row 1
    // the axis names, so brand values start at row 2.
    coordinates_->setCols(3);
    coordinates_->setFixedCols(1);
    coordinates_->setFixedRows(2);
    coordinates_->setColumnWidthTwips(0, 845);
    coordinates_->setColumnWidthTwips(1, 1080);
    coordinates_->setColumnWidthTwips(2, 1080);
    for (int col = 0; col < 3; ++col) coordinates_->setColumnAlignment(col, Qt::AlignCenter);
    coordinates_->setMergeRow(0, true);
    // Raising the frame puts it above the coordinates frame built after it, which stays hidden
    // until coordenadas() narrows this one.
    ratingsFrame_->raise();

    buildCounts();

    QPushButton* naming =
        button(this, QStringLiteral("Command1"), QStringLiteral("Denominar marcas y atributos"), {60, 4920, 2520, 420});
    QPushButton* ayuda = button(this, QStringLiteral("Command2"), QStringLiteral("A&yuda"), {60, 5520, 780, 420});
    QPushButton* printButton =
        button(this, QStringLiteral("Command3"), QStringLiteral("&Imprimir"), {900, 5520, 780, 420});
    salirButton_ = button(this, QStringLiteral("Command4"), QStringLiteral("&Salir"), {1740, 5520, 840, 420});

    QGroupBox* file =
        frame(this, QStringLiteral("Frame5"), QStringLiteral(" Archivo datos "), {2700, 3180, 2460, 1020});
    QPushButton* nuevoButton = button(file, QStringLiteral("Command5"), QStringLiteral("&Nuevo"), {90, 420, 720, 420});
    QPushButton* abrirButton = button(file, QStringLiteral("Command6"), QStringLiteral("&Abrir"), {870, 420, 720, 420});
    QPushButton* guardarButton =
        button(file, QStringLiteral("Command7"), QStringLiteral("&Guardar"), {1650, 420, 720, 420});

    QGroupBox* mapFrame = frame(this, QStringLiteral("Frame6"), QStringLiteral("           POSICIONAMIENTO        "),
                                {2700, 4320, 2460, 1980});
    QPushButton* obtener =
        button(mapFrame, QStringLiteral("Command8"), QStringLiteral("&Obtener mapa"), {150, 360, 2160, 420});
    QPushButton* ampliarButton =
        button(mapFrame, QStringLiteral("Command9"), QStringLiteral("A&mpliar"), {150, 900, 2160, 420});
    coordinatesButton_ =
        button(mapFrame, QStringLiteral("Command10"), QStringLiteral("&Coordenadas"), {150, 1440, 2160, 420});

    // The red map on a white frame with a dark grey shadow.
    auto* shadow = add<QWidget>(this, QStringLiteral("Shape1"), -1, {},
                                {kMapLeft - 40 + 90, kMapTop - 40 + 90, kMapWidth + 80, kMapHeight + 80});
    ui::setBackground(shadow, ui::kMapShadow);
    auto* white = add<QWidget>(this, QStringLiteral("Shape2"), -1, {},
                               {kMapLeft - 40, kMapTop - 40, kMapWidth + 80, kMapHeight + 80});
    ui::setBackground(white, ui::kWhite);
    // The scene view is given the map's design area in twips, and escenaMapa receives that area
    // when it builds the picture.
    map_ = new ui::SceneView(QSizeF(kMapWidth, kMapHeight), this);
    ui::nameControl(map_, QStringLiteral("Picture1"), -1, QStringLiteral("Mapa de posicionamiento"));
    place(map_, kMapLeft, kMapTop, kMapWidth, kMapHeight);
    map_->setFocusPolicy(Qt::ClickFocus);
    map_->setAttribute(Qt::WA_OpaquePaintEvent);

    // Beyond the course text, in the free strip along the bottom: the map's quality, and the map
    // taken out as a picture.
    qualityButton_ =
        button(this, QStringLiteral("Command12"), QStringLiteral("Calidad del ma&pa"), {60, 6390, 2520, 330});
    imageButton_ =
        button(this, QStringLiteral("Command13"), QStringLiteral("Guardar imagen del mapa"), {2700, 6390, 2460, 330});
    // Under the map's shadow, level with its right edge.
    QPushButton* explanationButton =
        ui::addExplanationButton(*this, this, {7290, 6450, 2040, 270}, ui::kPlainFont, explanation_,
                                 QStringLiteral("Explicación del mapa"), [this] { return shownExplanation(); });
    // Out of sight under the enlarged map.
    enlarge_ = new ui::EnlargeToggle(this, map_, {qualityButton_, imageButton_, explanationButton});
    enlarge_->setOnReturn([this] { returnFromEnlarged(); });

    buildNamingPanel();
    buildQualityPanel();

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
    connect(qualityButton_, &QPushButton::clicked, this, [this] { calidad(); });
    connect(imageButton_, &QPushButton::clicked, this, [this] { guardarImagen(); });

    // Opening: the header sizes and colours, empty names, 3 brands by 3 attributes, the axes.
    ratings_->setColumnWidthTwips(0, 1760);
    ratings_->setRowHeightTwips(0, 810);
    // Order matters: applyCounts sizes both grids and writes the headers, then the corner text
    // goes in, then clearMap draws the bare axes and empties the quality table.
    applyCounts();
    writeCornerText();
    clearMap();
}

void Posici2::buildCounts() {
    const auto count = [this](const QString& frameName, const QString& caption, int index, double top,
                              const QString& spinnerName, int minimum, int maximum) {
        QGroupBox* box = frame(this, frameName, caption, {60, top, 2520, 780});
        // The two marks sit on either side of the spinner, 300 and 1920 twips in.
        const CountMarks marks = addCountMarks(box, QStringLiteral("Label1"), index, {300, 330, 300, 330},
                                               QStringLiteral("Label2"), index, {1920, 330, 300, 330}, kCountMarksFont);
        for (QLabel* sign : {marks.minus, marks.plus}) ui::setColours(sign, ui::kYellow);
        auto* spinner = add<ui::Spinner>(box, spinnerName, -1, caption.trimmed(), {660, 330, 1200, 330}, ui::kBoldFont);
        spinner->setShowsValue(true);
        // Each spinner starts at its minimum count.
        spinner->setup(minimum, maximum, 1, minimum);
        spinner->setAlignment(Qt::AlignCenter);
        ui::ordinaryColours(spinner);
        return spinner;
    };
    brandSpinner_ = count(QStringLiteral("Frame3"), QStringLiteral(" Número de productos/marcas "), 0, 3180,
                          QStringLiteral("UpDown1"), kMinBrands, kMaxBrands);
    attributeSpinner_ = count(QStringLiteral("Frame4"), QStringLiteral(" Número de atributos"), 1, 4020,
                              QStringLiteral("UpDown2"), kMinAttributes, kMaxAttributes);
    // Each count change reaches the model first, and applyCounts then resizes the grids from the
    // model's new p or q.
    connect(brandSpinner_, &ui::Spinner::valueChanged, this, [this](int p) {
        model_.setBrandCount(p);
        applyCounts();
    });
    connect(attributeSpinner_, &ui::Spinner::valueChanged, this, [this](int q) {
        model_.setAttributeCount(q);
        applyCounts();
    });
}

void Posici2::buildNamingPanel() {
    namingPanel_ = add<QWidget>(this, QStringLiteral("Panel1"), -1, {}, {0, 3150, kDesign.width(), 3400});
    ui::setColours(namingPanel_, Qt::white, ui::kCyan);
    QGroupBox* brands =
        frame(namingPanel_, QStringLiteral("Frame7"), QStringLiteral(" Productos / marcas "), {60, 30, 4500, 2700});
    QGroupBox* attributes =
        frame(namingPanel_, QStringLiteral("Frame8"), QStringLiteral(" Atributos "), {4620, 30, 4740, 2700});
    const auto nameBox = [this](QGroupBox* holder, const QString& caption, const QString& labelName,
                                const QString& boxName, int index, const QRectF& at, QWidget*& label) {
        // The yellow letter or number sits in a 330-twip label right-aligned against its box, and
        // the box starts 390 twips to the right.
        auto* created = add<QLabel>(holder, labelName, index, caption, {at.left(), at.top(), 330, 330}, ui::kBoldFont);
        ui::setColours(created, ui::kYellow);
        created->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label = created;
        auto* box = add<QLineEdit>(holder, boxName, index, caption,
                                   {at.left() + 390, at.top(), at.width(), at.height()}, ui::kPlainFont);
        ui::applyKeyRule(core::KeyRule::K5, {box});
        return box;
    };
    for (int i = 0; i < kMaxBrands; ++i) {
        // Four brands per column 2190 twips apart and 540 twips per row. Example: i = 5 goes to
        // column 1 (x = 2280) and row 1 (y = 870).
        brandBoxes_[i] = nameBox(brands, qs(letraMarca(i + 1)), QStringLiteral("Label3"), QStringLiteral("Text1"), i,
                                 {90.0 + (i / 4) * 2190, 330.0 + (i % 4) * 540, 1680, 330}, brandLabels_[i]);
        connect(brandBoxes_[i], &QLineEdit::textChanged, this, [this, i](const QString& text) {
            // denominar() fills these boxes with showing_ set, so its own setText calls are not
            // written back into the model.
            if (!showing_) model_.setBrandName(i, text.toStdString());
        });
    }
    for (int j = 0; j < kMaxAttributes; ++j) {
        attributeBoxes_[j] =
            nameBox(attributes, QString::number(j + 1), QStringLiteral("Label4"), QStringLiteral("Text2"), j,
                    {90.0 + (j / 5) * 2310, 330.0 + (j % 5) * 450, 1830, 330}, attributeLabels_[j]);
        connect(attributeBoxes_[j], &QLineEdit::textChanged, this, [this, j](const QString& text) {
            if (!showing_) model_.setAttributeName(j, text.toStdString());
        });
    }
    QPushButton* ok =
        button(namingPanel_, QStringLiteral("Command11"), QStringLiteral("&Conforme"), {3990, 2820, 1500, 420});
    connect(ok, &QPushButton::clicked, this, [this] { conforme(); });
    namingPanel_->hide();
}

// Over the ratings frame, so that the map stays in sight beside its figures.
void Posici2::buildQualityPanel() {
    qualityPanel_ = frame(this, QStringLiteral("Frame9"), QStringLiteral(" Calidad de la representación "),
                          {60, 60, kRatingsFrameWide, kFrameHeight});
    ui::setColours(qualityPanel_, Qt::white, ui::kCyan);
    quality_ = new ui::Grid(ui::Grid::Mode::ReadOnly, qualityPanel_);
    ui::nameControl(quality_, QStringLiteral("Rejilla3"), -1, QStringLiteral("Calidad de la representación"));
    // The grid stops at 2370 twips, leaving room below for the inertia summary and the three
    // buttons at about 2625.
    place(quality_, 75, kTableTop, kRatingsFrameWide - 150, 2370);
    setControlFont(quality_, ui::kPlainFont);
    ui::ordinaryColours(quality_);
    quality_->setCols(kColumnasCalidad);
    quality_->setFixedCols(1);
    quality_->setFixedRows(1);
    // The label, the mass, the coordinates, the cos² and the quality, the contributions.
    const double widths[kColumnasCalidad] = {1800, 650, 800, 800, 860, 860, 760, 1150, 1150};
    for (int col = 0; col < kColumnasCalidad; ++col) {
        quality_->setColumnWidthTwips(col, widths[col]);
        if (col > 0) quality_->setColumnAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    }
    inertiaLabel_ = add<QLabel>(qualityPanel_, QStringLiteral("Label5"), -1, {}, {75, 2640, 4800, 300}, ui::kBoldFont);
    ui::setColours(inertiaLabel_, ui::kYellow);
    QPushButton* copy =
        button(qualityPanel_, QStringLiteral("Command14"), QStringLiteral("Copiar tabla"), {4950, 2625, 1380, 330});
    QPushButton* csv =
        button(qualityPanel_, QStringLiteral("Command15"), QStringLiteral("Guardar CSV"), {6405, 2625, 1380, 330});
    QPushButton* close =
        button(qualityPanel_, QStringLiteral("Command16"), QStringLiteral("Cerrar"), {7860, 2625, 1395, 330});
    // The export is built at click time from drawn_ and the current labels, so it matches what the
    // panel shows.
    const auto exported = [this] { return tablaCalidad(drawn_, model_.brandLabels(), model_.attributeLabels()); };
    connect(copy, &QPushButton::clicked, this, [this, exported] { ui::copyTable(context_.services, exported()); });
    connect(csv, &QPushButton::clicked, this,
            [this, exported] { ui::saveTableCsv(this, context_.services, exported()); });
    // calidad() toggles visibility, and the panel is visible when its own button is clicked, so
    // this click hides it.
    connect(close, &QPushButton::clicked, this, [this] { calidad(); });
    qualityPanel_->hide();
}

void Posici2::applyCounts() {
    const int p = model_.p();
    const int q = model_.q();
    // With showing_ raised, the grid's change handlers ignore these programmatic writes. The old
    // value is restored rather than cleared, so a nested call such as showCase → applyCounts →
    // writeHeaders does not end the guard early.
    const bool wasShowing = std::exchange(showing_, true);
    ratings_->setCols(p + 1);
    ratings_->setRows(q + 1);
    for (int col = 1; col <= p; ++col) {
        ratings_->setColumnWidthTwips(col, 885);
        ratings_->setColumnAlignment(col, Qt::AlignCenter);
    }
    writeHeaders();
    // Rows: two header rows, p brand rows, one "Atributos" heading row and q attribute rows, which
    // gives p + q + 3.
    coordinates_->setRows(p + q + 3);
    showing_ = wasShowing;
}

void Posici2::writeHeaders() {
    const bool wasShowing = std::exchange(showing_, true);
    for (int i = 0; i < model_.p(); ++i) {
        ratings_->setText(0, i + 1, qs(model_.brandHeader(i)));
        ratings_->setCellAlignment(0, i + 1, Qt::AlignHCenter | Qt::AlignTop);
    }
    for (int j = 0; j < model_.q(); ++j) ratings_->setText(j + 1, 0, qs(model_.attributeHeader(j)));
    showing_ = wasShowing;
}

void Posici2::writeCornerText() {
    const bool wasShowing = std::exchange(showing_, true);
    ratings_->setText(0, 0, kCorner);
    ratings_->setCellForeground(0, 0, ui::kYellow);
    ratings_->setCellBackground(0, 0, ui::kCyan);
    showing_ = wasShowing;
}

// The model's case into the counts and the table.
void Posici2::showCase() {
    const bool wasShowing = std::exchange(showing_, true);
    {
        // Without the blockers, setValue would emit valueChanged and call setBrandCount and
        // setAttributeCount again. The scope ends before applyCounts.
        const QSignalBlocker brands(brandSpinner_), attributes(attributeSpinner_);
        brandSpinner_->setValue(model_.p());
        attributeSpinner_->setValue(model_.q());
    }
    applyCounts();
    for (int j = 0; j < model_.q(); ++j)
        for (int i = 0; i < model_.p(); ++i) ratings_->setText(j + 1, i + 1, qs(model_.rating(j, i)));
    showing_ = wasShowing;
}

// "Nuevo" and "Abrir": both tables emptied, the corner written again, the map cleared.
void Posici2::emptyTables() {
    const bool wasShowing = std::exchange(showing_, true);
    ratings_->clearAll();
    coordinates_->clearAll();
    writeCornerText();
    clearMap();
    showing_ = wasShowing;
}

void Posici2::ratingEdited(int row, int col) {
    // Header cells and writes made while showing are ignored. Only user edits of rating cells
    // reach the model, with zero-based indices.
    if (showing_ || row < 1 || col < 1) return;
    model_.setRating(row - 1, col - 1, ratings_->text(row, col).toStdString());
}

// Only one digit stays in a cell: whatever more an edit or a paste left is cut.
void Posici2::shortenCells() {
    const bool editing = ratings_->isEditing();
    // The cell still under edit is passed as zero-based indices, or −1, −1 when nothing is being
    // edited. Every cell the model returns is rewritten with its stored value.
    const auto cut = model_.shortenRatings(editing ? ratings_->row() - 1 : -1, editing ? ratings_->col() - 1 : -1);
    const bool wasShowing = std::exchange(showing_, true);
    for (const auto& [attribute, brand] : cut)
        ratings_->setText(attribute + 1, brand + 1, qs(model_.rating(attribute, brand)));
    showing_ = wasShowing;
}

void Posici2::ratingKey(int row, int col, int& key) {
    // 13 is the Enter key. Only the last cell wraps to attribute 1, brand 1; anywhere else Enter
    // is left to the grid.
    if (key == 13) {
        // After the last cell the table starts again at attribute 1, brand 1.
        if (row == ratings_->rows() - 1 && col == ratings_->cols() - 1) ratings_->setCurrent(1, 1);
        return;
    }
    // The cell's text as typed so far, which the model gets when the edit ends.
    switch (teclaValoracion(key, static_cast<std::size_t>(ratings_->text(row, col).size()))) {
    case TeclaValoracion::Aceptar: return;
    case TeclaValoracion::Descartar: key = 0; return;
    case TeclaValoracion::DescartarConAviso:
        key = 0;
        context_.services.message(this, qs(std::string(kUnDigito)));
        return;
    }
}

// A cell still being typed into counts as changed when its text differs from the model's.
bool Posici2::unsavedChanges() const {
    if (model_.unsavedChanges()) return true;
    if (!ratings_->isEditing()) return false;
    const int row = ratings_->row(), col = ratings_->col();
    // Grid coordinates are one more than the model's, which skips the header row and header
    // column. Both sides are trimmed before comparing.
    return ratings_->text(row, col).trimmed().toStdString() != trimmedCell(model_.rating(row - 1, col - 1));
}

void Posici2::clearMap() {
    // A default result has p = 0, so drawScene writes no labels and showQuality shows an empty
    // table.
    drawn_ = {};
    drawScene(kDesplazamientoNormal);
    showQuality();
}

void Posici2::drawMap() {
    drawn_ = model_.analisis();
    // The offset follows the enlarged state, so a recomputation while the map is enlarged keeps
    // the enlarged placement.
    drawScene(enlarged() ? kDesplazamientoAmpliado : kDesplazamientoNormal);
    showQuality();
}

void Posici2::drawScene(double offset) {
    // A cleared picture has only its axes; a refused computation's zeros put every label at the centre.
    std::vector<EtiquetaMapa> labels;
    if (drawn_.p > 0) labels = etiquetasMapa(coordenadasDe(drawn_), offset);
    // The labels and the font size are captured by value, so the view can rebuild the scene at any
    // area size, for example when enlarged or exported.
    map_->draw([labels = std::move(labels), points = mapPoints_](QSizeF area) {
        return escenaMapa(area.width(), area.height(), labels, points);
    });
    // A cleared map passes empty coordinates, so the description reads as the empty-map prompt.
    ui::setTextAlternative(
        map_, QStringLiteral("Mapa de posicionamiento"),
        QString::fromStdString(descripcionMapa(drawn_.p > 0 ? coordenadasDe(drawn_) : CoordenadasMapa{})));
}

void Posici2::obtenerMapa() {
    const ResultadoAnalisis& result = model_.obtenerMapa();
    // On a refusal the previous map and coordinates stay as they were. Focus goes to the ratings
    // only when data are missing.
    if (!result.ok()) {
        if (result.pitido) context_.services.beep();
        context_.services.message(this, qs(result.mensaje), qs(result.titulo));
        if (result.rechazo == Rechazo::FaltanDatos) ratings_->setFocus();
        return;
    }
    drawMap();
    writeCoordinateValues();
}

void Posici2::writeCoordinateValues() {
    const CoordenadasMapa stored = model_.coordenadas();
    // The pattern "##0.0000" gives four decimals, using the application's separators.
    const auto value = [this](double x) { return qs(core::formatNumber(x, "##0.0000", context_.separators)); };
    for (int i = 1; i <= stored.p; ++i) {
        coordinates_->setText(i + 1, 1, value(stored.marcas[i - 1][0]));
        coordinates_->setText(i + 1, 2, value(stored.marcas[i - 1][1]));
    }
    for (int j = 1; j <= stored.q; ++j) {
        // Attribute rows start below the "Atributos" heading at p + 2. Example: with p = 3, the
        // brands fill rows 2–4, the heading is row 5 and attribute 1 is row 6.
        coordinates_->setText(stored.p + 2 + j, 1, value(stored.atributos[j - 1][0]));
        coordinates_->setText(stored.p + 2 + j, 2, value(stored.atributos[j - 1][1]));
    }
}

void Posici2::showQuality() {
    const core::TextTable table = tablaCalidad(drawn_, model_.brandLabels(), model_.attributeLabels());
    quality_->clearAll();
    // The grid keeps at least two rows even when the table has fewer, beside its one fixed header
    // row.
    quality_->setRows(std::max<int>(2, static_cast<int>(table.rows.size())));
    for (std::size_t row = 0; row < table.rows.size(); ++row)
        for (std::size_t col = 0; col < table.rows[row].size(); ++col)
            quality_->setText(static_cast<int>(row), static_cast<int>(col),
                              qs(table.rows[row][col].shown(context_.separators)));
    inertiaLabel_->setText(qs(resumenInercia(drawn_, context_.separators)));
    // The explanation button's content is refreshed with every change to the shown map.
    explanation_.refresh(shownExplanation());
}

core::Explanation Posici2::shownExplanation() const {
    const CasoPosicionamiento names = model_.caso();
    return explicarMapa(drawn_, names.marcas, names.atributos, context_.separators);
}

void Posici2::calidad() {
    if (qualityPanel_->isVisible()) {
        qualityPanel_->hide();
        return;
    }
    showQuality();
    qualityPanel_->show();
    qualityPanel_->raise();
}

void Posici2::guardarImagen() {
    ui::saveSceneImage(this, context_.services, map_->scene());
}

bool Posici2::enlarged() const {
    return enlarge_->enlarged();
}

void Posici2::ampliar() {
    // Enlarging lifts the size limits fixed at design size, and gives the map the whole design
    // width and the height less 200 twips.
    if (enlarged()) return;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    map_->setAreaTwips(QSizeF(kDesign.width(), kDesign.height() - 200));
    enlarge_->enlargeMaximised(-100, 200);
    mapPoints_ = kPuntosMapaAmpliado;
    // The enlarged map draws the stored coordinates, even over a cleared picture.
    drawn_ = model_.analisis();
    drawScene(kDesplazamientoAmpliado);
    map_->setFocus();
}

void Posici2::returnFromEnlarged() {
    showNormal();
    fixAtDesignSize();
    map_->setAreaTwips(QSizeF(kMapWidth, kMapHeight));
    // After returning, the map uses the smaller 8.25-point font rather than the opening 9.75.
    mapPoints_ = kPuntosMapaDevuelto;
    drawn_ = model_.analisis();
    drawScene(kDesplazamientoNormal);
    // drawn_ may have changed when the map was enlarged, so the quality table and the explanation
    // are rebuilt to match it.
    showQuality();
}

void Posici2::coordenadas() {
    // The design geometry is read before moving, so left, top and height are kept and only the
    // widths change.
    const QRectF frameAt = designGeometry(ratingsFrame_);
    const QRectF tableAt = designGeometry(ratings_);
    if (!coordinatesShown_) {
        // Narrowing the frame to 6000 twips uncovers the coordinates frame starting at x 6120.
        place(ratingsFrame_, frameAt.left(), frameAt.top(), kRatingsFrameNarrow, frameAt.height());
        place(ratings_, tableAt.left(), tableAt.top(), kRatingsFrameNarrow - 180, tableAt.height());
        ui::setCaptionAndName(coordinatesButton_, QStringLiteral("Tabla val."),
                              QStringLiteral("Tabla de valoraciones"));
        const int p = model_.p();
        const int q = model_.q();
        coordinates_->setText(0, 1, QStringLiteral("Ejes"));
        coordinates_->setText(0, 2, QStringLiteral("Ejes"));
        coordinates_->setText(1, 0, QStringLiteral("Marcas"));
        coordinates_->setText(1, 1, QStringLiteral("Horizontal"));
        coordinates_->setText(1, 2, QStringLiteral("Vertical"));
        for (int i = 1; i <= p; ++i) coordinates_->setText(i + 1, 0, qs(letraMarca(i)));
        coordinates_->setText(p + 2, 0, QStringLiteral("Atributos"));
        // Attribute numbers are written with a leading space.
        for (int j = 1; j <= q; ++j) coordinates_->setText(p + 2 + j, 0, QStringLiteral(" %1").arg(j));
        // The value cells from row 2 to row p + q + 2, in columns 1 and 2, are shown in regular
        // weight.
        coordinates_->setCellBold(2, 1, p + q + 2, 2, false);
    } else {
        place(ratingsFrame_, frameAt.left(), frameAt.top(), kRatingsFrameWide, frameAt.height());
        place(ratings_, tableAt.left(), tableAt.top(), kRatingsFrameWide - 150, tableAt.height());
        ui::setCaptionAndName(coordinatesButton_, QStringLiteral("Coordenadas"));
    }
    // The flag flips after either branch, so the button alternates between the two layouts.
    coordinatesShown_ = !coordinatesShown_;
}

void Posici2::nuevo() {
    if (!ui::mayLeave(context_.services, this, unsavedChanges(), ui::Leaving::New)) return;
    // The model is cleared first, so showCase then writes the counts and table from the empty
    // case. emptyTables also clears the map.
    model_.clear();
    emptyTables();
    showCase();
}

void Posici2::abrir() {
    if (!ui::mayLeave(context_.services, this, unsavedChanges(), ui::Leaving::Open)) return;
    const std::optional<CasoPosicionamiento> read =
        ui::openCaseFile<CasoPosicionamiento>(this, context_.services, kPosFile, readPositioningFile);
    // A cancelled dialog or a refused file changes nothing on screen.
    if (!read) return;
    model_.load(*read);
    emptyTables();
    showCase();
}

void Posici2::guardar() {
    // The writer lambda captures this copy of the case by reference. The copy outlives the save
    // call.
    const CasoPosicionamiento current = model_.caso();
    const std::optional<QString> path = ui::saveCaseFile(
        this, context_.services, kPosFile, [&current](std::ostream& out) { writePositioningFile(out, current); });
    if (!path) return;
    // The case is marked saved only when a file was actually written. A cancelled dialog leaves
    // the unsaved state as it was.
    model_.markSaved();
    ui::tellSaved(this, context_.services, *path);
}

void Posici2::imprimir() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The report and its explanation use the model's stored analysis rather than drawn_, so the
    // printout has the last computation even when the picture was cleared.
    core::StyledReport report = InformePosicionamiento(model_.datosInforme());
    const CasoPosicionamiento names = model_.caso();
    core::appendExplanation(report,
                            explicarMapa(model_.analisis(), names.marcas, names.atributos, context_.separators));
    context_.services.print(this, ui::styledReportJob(report, kTitle));
    // The override cursor is pushed and restored around the whole report build and print call.
    QApplication::restoreOverrideCursor();
}

void Posici2::denominar() {
    const bool wasShowing = std::exchange(showing_, true);
    // Every box is filled, but only the first p brand boxes and q attribute boxes are shown.
    for (int i = 0; i < kMaxBrands; ++i) {
        brandBoxes_[i]->setText(qs(model_.brandName(i)));
        brandBoxes_[i]->setVisible(i < model_.p());
        brandLabels_[i]->setVisible(i < model_.p());
    }
    for (int j = 0; j < kMaxAttributes; ++j) {
        attributeBoxes_[j]->setText(qs(model_.attributeName(j)));
        attributeBoxes_[j]->setVisible(j < model_.q());
        attributeLabels_[j]->setVisible(j < model_.q());
    }
    showing_ = wasShowing;
    // The panel reaches down over the strip of the quality and picture buttons.
    qualityButton_->hide();
    imageButton_->hide();
    namingPanel_->show();
    namingPanel_->raise();
    brandBoxes_[0]->setFocus();
}

void Posici2::conforme() {
    namingPanel_->hide();
    qualityButton_->show();
    imageButton_->show();
    // The headers are rewritten so that names entered on the panel appear in the ratings grid.
    writeHeaders();
    ratings_->setFocus();
}

void Posici2::salir() {
    if (!ui::mayLeave(context_.services, this, unsavedChanges())) return;
    // Leaving opens the Posicion window before this one closes itself.
    openPosicion(context_);
    closeFromCode();
}

QWidget* openPosici2(ui::AppContext& context, bool demonstration) {
    // The window is looked up by the name "POSICI_2", and the factory runs only when showOrCreate
    // calls it.
    return context.windows.showOrCreate(QStringLiteral("POSICI_2"), [&context, demonstration] {
        return new Posici2(context, context.owner, demonstration);
    });
}

}  // namespace vendora::positioning
