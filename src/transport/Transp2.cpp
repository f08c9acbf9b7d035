// SPDX-License-Identifier: GPL-3.0-or-later
#include "transport/Transp2.h"

#include "core/NumberText.h"
#include "shell/Impres.h"
#include "shell/ModuleHelp.h"
#include "transport/Explanation.h"
#include "transport/Transp1.h"
#include "transport/TransportFile.h"
#include "ui/Accessible.h"
#include "ui/CaseFileDialogs.h"
#include "ui/Colours.h"
#include "ui/DesignSizes.h"
#include "ui/KeyRuleFilter.h"
#include "ui/Look.h"
#include "ui/ScreenPrint.h"
#include "ui/Spinner.h"
#include "ui/UnsavedChanges.h"
#include "ui/WindowRoutines.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace vendora::transport {
namespace {

// Cell (i, j) of the grid, 0-based, at tops and lefts within the grid panel.
constexpr std::array<double, kMaxOrigins> kCellTops{270, 1290, 2310, 3330};
// Positions of the largest grid (4 × 5). Smaller grids only hide cells, so each cell keeps its
// place.
constexpr std::array<double, kMaxDestinations> kCellLefts{90, 1230, 2430, 3630, 4830};
constexpr double kCellWidth = 1230;
constexpr double kCellHeight = 1050;
constexpr std::array<double, kMaxOrigins> kSupplyTops{810, 1830, 2850, 3870};
constexpr std::array<double, kMaxDestinations> kDemandLefts{120, 1290, 2490, 3690, 4890};
// Where the supply column and the demand row stand with 5 destinations and 4 origins; each
// destination fewer moves the column left by a cell less its overlap, each origin fewer moves the
// row up by a cell.
constexpr double kSupplyLeft = 6150;
constexpr double kDemandTop = 4590;
constexpr double kColumnStep = 1200;
constexpr double kRowStep = 1050;
constexpr double kBoxWidth = 1110;
constexpr double kBoxHeight = 360;

// Case files use the "tte" extension.
const ui::CaseFileType kFileType{QStringLiteral("Transporte  (*.tte) |*.tte"), QStringLiteral("tte"), {}};
const QString kPressPrompt = QStringLiteral(" Pulse el botón [CONTINUAR] para obtener la primera solución.");
const QString kInstructions = QStringLiteral(
    " Indique las cantidades disponibles en los puntos de origen y las demandadas en los puntos de destino. A "
    "continuación, escriba en las casillas correspondientes el coste de transportar una unidad desde el punto de "
    "origen al de destino.");

// The step controls stand in the corner under the buttons, right of the total cost.
const ui::FontSpec kStepFont{QStringLiteral("MS Sans Serif"), 7.5};
// Same order as the items added to startChoice_, since startMethod() indexes this array by the
// combo's current index.
const StartMethod kStartMethods[] = {StartMethod::NorthWest, StartMethod::LeastCost, StartMethod::Vogel};

void boxColours(QLineEdit* box, const QColor& text, const QColor& base) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Base, base);
    box->setPalette(palette);
}

int cellIndex(int i, int j) {
    // Row-major with a fixed stride of kMaxDestinations, whatever the shown count, so a control's
    // index never changes with the grid size: cellIndex(2, 3) = 5·2 + 3 = 13.
    return kMaxDestinations * i + j;
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

Transp2::Transp2(ui::AppContext& context, bool demonstration, QWidget* parent)
    : Form(parent, QStringLiteral("TRANSP2"), QStringLiteral("DISTRIBUCIÓN FÍSICA: ABASTECIMIENTO A PUNTOS DE VENTA"),
           ui::kExerciseWindowTwips),
      context_(context),
      case_(newCase(kMaxOrigins, kMaxDestinations)) {
    setAttribute(Qt::WA_DeleteOnClose);
    ui::setFixedBorder(this);
    ui::setColours(this, Qt::white, ui::kRed);
    build();
    fixAtDesignSize();
    setCancelButton(salir_);
    // The frame closes the window without going back to the options, but never drops the case.
    setFrameCloseGuard([this] { return ui::mayLeave(context_.services, this, unsavedChanges()); });

    // Boxes are placed before the case is loaded, so the demonstration's figures land in visible
    // positions.
    layoutGrid();
    if (demonstration) {
        loadDemonstration();
    } else {
        showInstructions();
        // A new case keeps CONTINUAR off until testCompleteness() finds no refusal after a cost is
        // typed.
        continuar_->setEnabled(false);
    }
}

void Transp2::build() {
    auto* panel = add<QFrame>(this, QStringLiteral("Panel2"), -1, QStringLiteral("Casillas de transporte"),
                              QRectF(90, 90, 7395, 5385));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ui::setColours(panel, Qt::black, ui::kLightYellow);
    buildGrid(panel);
    // In the strip above the first row of cells, left of the supply column at any count.
    ui::addExplanationButton(*this, panel, QRectF(90, 15, 1380, 240), kStepFont, explanation_,
                             QStringLiteral("Explicación del paso"), [this] { return shownExplanation(); });
    buildSideControls();

    // The heading starts as solution 1 before any step is computed.
    heading_ = add<QLabel>(this, QStringLiteral("Label7"), -1, qs(solutionHeading(1)), QRectF(90, 5595, 4170, 360),
                           ui::FontSpec{QStringLiteral("Arial"), 11, true});
    ui::markResult(heading_, QStringLiteral("Solución"));
    heading_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setColours(heading_, ui::kYellow);
    costBox_ = add<QLabel>(this, QStringLiteral("Label8"), -1, QString(), QRectF(4380, 5550, 2100, 450),
                           ui::FontSpec{QStringLiteral("MS Sans Serif"), 14, true});
    ui::markResult(costBox_, QStringLiteral("Coste total"));
    costBox_->setAlignment(Qt::AlignCenter);
    costBox_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui::setColours(costBox_, ui::kLightRed, Qt::white);

    messageLine_ = add<QLabel>(this, QStringLiteral("Label9"), -1, QString(), QRectF(90, 6090, 9300, 615));
    ui::markResult(messageLine_, QStringLiteral("Mensaje"));
    messageLine_->setAlignment(Qt::AlignCenter);
    messageLine_->setWordWrap(true);
    messageLine_->setFrameStyle(QFrame::Box | QFrame::Plain);
    ui::setColours(messageLine_, Qt::black, Qt::white);

    buildStepControls();

    // Hidden picture handed to ImprimirPantalla when printing the window.
    picture3_ = new QLabel(this);
    ui::nameControl(picture3_, QStringLiteral("Picture3"));
    picture3_->hide();

    // Enter on a focused button presses it, as in the boxes' Enter-moves-on flow.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(true);
}

void Transp2::buildStepControls() {
    // The first-solution rule, and the walk through the steps already made with their report.
    startChoice_ = add<QComboBox>(this, QStringLiteral("Combo1"), -1, QStringLiteral("Método de la solución inicial"),
                                  QRectF(6570, 5415, 1890, 300), kStepFont);
    // Short names, to fit the smallest scale; the report gives the full ones.
    for (const char* name : {"Esquina noroeste", "Coste m\u00ednimo", "M\u00e9todo de Vogel"})
        startChoice_->addItem(QString::fromUtf8(name));
    startChoice_->setToolTip(QStringLiteral("Método de la solución inicial"));
    ui::ordinaryColours(startChoice_);
    // Any change of rule throws away the steps made under the old one (see startMethodChanged).
    connect(startChoice_, &QComboBox::currentIndexChanged, this, [this] { startMethodChanged(); });
    report_ = add<QPushButton>(this, QStringLiteral("Command8"), -1, QStringLiteral("Info&rme"),
                               QRectF(8520, 5415, 870, 300), kStepFont);
    report_->setToolTip(QStringLiteral("Informe de todos los pasos"));
    previousStep_ = add<QPushButton>(this, QStringLiteral("Command9"), -1, QStringLiteral("< Paso anterior"),
                                     QRectF(6570, 5760, 1380, 300), kStepFont);
    nextStep_ = add<QPushButton>(this, QStringLiteral("Command10"), -1, QStringLiteral("Paso siguiente >"),
                                 QRectF(8010, 5760, 1380, 300), kStepFont);
    connect(report_, &QPushButton::clicked, this, [this] { showReport(); });
    connect(previousStep_, &QPushButton::clicked, this, [this] {
        // The walk buttons are enabled only when a step lies that way, so the history is never
        // empty here and shown() is valid.
        history_.back();
        showStep(history_.shown());
    });
    connect(nextStep_, &QPushButton::clicked, this, [this] {
        history_.forward();
        showStep(history_.shown());
    });
    // With no steps yet, the walk and report buttons start disabled.
    updateWalkButtons();
}

// All 4 × 5 cells are built once; layoutGrid() later hides the ones past the current counts.
void Transp2::buildGrid(QFrame* panel) {
    std::vector<QLineEdit*> entries;
    for (int i = 0; i < kMaxOrigins; ++i)
        for (int j = 0; j < kMaxDestinations; ++j) {
            const int k = cellIndex(i, j);
            const QString name = QStringLiteral("%1:%2").arg(i + 1).arg(j + 1);
            auto* cell = add<QFrame>(panel, QStringLiteral("Panel1"), k, name,
                                     QRectF(kCellLefts[j], kCellTops[i], kCellWidth, kCellHeight));
            cell->setFrameStyle(QFrame::Panel | QFrame::Raised);
            ui::setColours(cell, Qt::black, ui::kRouteOrange);
            add<QLabel>(cell, QStringLiteral("Label1"), k, name, QRectF(75, 75, 450, 270), ui::kBoldFont);
            auto* cost = add<QLineEdit>(cell, QStringLiteral("Text1"), k, QStringLiteral("Coste ") + name,
                                        QRectF(480, 60, 600, 330), ui::kPlainFont);
            cost->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto* units = add<QLabel>(cell, QStringLiteral("Label2"), k, QString(), QRectF(45, 495, 1140, 450),
                                      ui::FontSpec{QStringLiteral("MS Sans Serif"), 12, true});
            ui::markResult(units, QStringLiteral("Unidades enviadas ") + name);
            units->setAlignment(Qt::AlignCenter);
            ui::setColours(units, ui::kLightRed);
            cells_[k] = cell;
            costBoxes_[k] = cost;
            allocationLabels_[k] = units;
            // k is captured by value, so each box reports its own flat index.
            connect(cost, &QLineEdit::textChanged, this, [this, k] { costChanged(k); });
            // Only the cost boxes are filtered: gaining focus there triggers the balance check in
            // eventFilter().
            cost->installEventFilter(this);
            entries.push_back(cost);
        }

    // The quantity boxes and the total are placed by layoutGrid(), beside the cells shown.
    const QRectF unplaced(0, 0, kBoxWidth, kBoxHeight);
    supplyHeading_ = add<QLabel>(panel, QStringLiteral("Label5"), -1, QStringLiteral("OFERTA DISPONIBLE  (ORIGEN)"),
                                 unplaced, ui::FontSpec{QStringLiteral("MS Sans Serif"), 7.5, true});
    supplyHeading_->setAlignment(Qt::AlignCenter);
    supplyHeading_->setWordWrap(true);
    for (int i = 0; i < kMaxOrigins; ++i) {
        auto* box = add<QLineEdit>(panel, QStringLiteral("Text2"), i, QStringLiteral("Oferta del origen %1").arg(i + 1),
                                   unplaced, ui::kBoldFont);
        boxColours(box, ui::kGreen, ui::kMintGreen);
        supplyBoxes_[i] = box;
        connect(box, &QLineEdit::textChanged, this, [this, i] { supplyChanged(i); });
    }
    for (int j = 0; j < kMaxDestinations; ++j) {
        auto* box = add<QLineEdit>(panel, QStringLiteral("Text3"), j,
                                   QStringLiteral("Demanda del destino %1").arg(j + 1), unplaced, ui::kBoldFont);
        boxColours(box, ui::kBlue, ui::kPaleCyan);
        demandBoxes_[j] = box;
        connect(box, &QLineEdit::textChanged, this, [this, j] { demandChanged(j); });
    }
    demandCaption_ = add<QLabel>(panel, QStringLiteral("Label6"), -1, QStringLiteral("DEMANDA (DESTINO)"), unplaced,
                                 ui::kBoldFont);
    demandCaption_->setAlignment(Qt::AlignCenter);
    totalBox_ = add<QLabel>(panel, QStringLiteral("Label3"), -1, QString(), unplaced, ui::kBoldFont);
    ui::markResult(totalBox_, QStringLiteral("Total disponible"));
    totalBox_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totalBox_->setFrameStyle(QFrame::Box | QFrame::Plain);
    ui::setColours(totalBox_, Qt::black, Qt::white);
    totalCaption_ = add<QLabel>(panel, QStringLiteral("Label4"), -1, QStringLiteral("TOTAL"), unplaced, ui::kBoldFont);
    totalCaption_->setAlignment(Qt::AlignCenter);

    for (QLineEdit* box : supplyBoxes_) entries.push_back(box);
    for (QLineEdit* box : demandBoxes_) entries.push_back(box);
    for (QLineEdit* box : entries) {
        // Only digits and spaces can be typed, so costs and quantities are whole and never
        // negative.
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), box));
        ui::applyKeyRule(core::KeyRule::K1, {box});
        // Installed last, so it sees each key first: the demonstration case is read-only.
        ui::installKeyHook(box, [this](QWidget*, int& key) {
            // Tab and Esc are not typing: they still leave the box and the window.
            if (demonstration_ && key != 9 && key != 27) key = 0;
        });
    }
    for (QLineEdit* box : supplyBoxes_) box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLineEdit* box : demandBoxes_) box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Tab order: the quantities, then the costs row by row.
    QWidget* previous = nullptr;
    // Links each widget to the one before it: supplies, then demands, then the 20 costs row by row
    // (hidden ones included).
    const auto chain = [&previous](QWidget* next) {
        if (previous) setTabOrder(previous, next);
        previous = next;
    };
    for (QLineEdit* box : supplyBoxes_) chain(box);
    for (QLineEdit* box : demandBoxes_) chain(box);
    for (QLineEdit* box : costBoxes_) chain(box);
}

void Transp2::buildSideControls() {
    const auto countFrame = [this](const QString& title, const QString& name, int index, double top, QLabel*& count,
                                   ui::Spinner*& spinner, const QString& countName, const QString& spinnerName,
                                   int minimum, int maximum) {
        auto* frame = add<QGroupBox>(this, name, -1, title, QRectF(7590, top, 1800, 720), ui::kBoldFont);
        frame->setAccessibleName(title.trimmed());
        ui::setColours(frame, Qt::white);
        const CountMarks marks =
            addCountMarks(frame, QStringLiteral("Label10"), 2 * index, QRectF(90, 330, 195, 270),
                          QStringLiteral("Label10"), 2 * index + 1, QRectF(840, 330, 195, 270),
                          ui::FontSpec{QStringLiteral("MS Sans Serif"), 9.75, true});
        for (QLabel* sign : {marks.minus, marks.plus}) ui::setColours(sign, ui::kYellow);
        spinner = add<ui::Spinner>(frame, spinnerName, -1, title.trimmed(), QRectF(300, 300, 525, 330));
        ui::ordinaryColours(spinner);
        // Each spinner starts at its maximum, in step with case_ built at kMaxOrigins ×
        // kMaxDestinations.
        spinner->setup(minimum, maximum, 1, maximum);
        count = add<QLabel>(frame, countName, -1, QString::number(maximum), QRectF(1110, 285, 540, 345), ui::kBoldFont);
        ui::markResult(count, title.trimmed());
        count->setAlignment(Qt::AlignCenter);
        count->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        ui::setColours(count, Qt::black, Qt::white);
    };
    countFrame(QStringLiteral("Puntos de origen "), QStringLiteral("Frame1"), 0, 90, originCount_, originSpinner_,
               QStringLiteral("Text4"), QStringLiteral("UpDown1"), kMinOrigins, kMaxOrigins);
    countFrame(QStringLiteral("Puntos de destino "), QStringLiteral("Frame2"), 1, 870, destinationCount_,
               destinationSpinner_, QStringLiteral("Text5"), QStringLiteral("UpDown2"), kMinDestinations,
               kMaxDestinations);
    connect(originSpinner_, &ui::Spinner::valueChanged, this, [this](int count) { countChanged(true, count); });
    connect(destinationSpinner_, &ui::Spinner::valueChanged, this, [this](int count) { countChanged(false, count); });

    auto* files = add<QGroupBox>(this, QStringLiteral("Frame3"), -1, QStringLiteral(" Archivo datos "),
                                 QRectF(7590, 1650, 1800, 1590), ui::kBoldFont);
    files->setAccessibleName(files->title().trimmed());
    ui::setColours(files, Qt::white);
    const std::array<QString, 3> fileCaptions{QStringLiteral("&Nuevo"), QStringLiteral("&Abrir"),
                                              QStringLiteral("&Guardar")};
    std::array<QPushButton*, 3> fileButtons{};
    for (std::size_t b = 0; b < 3; ++b)
        fileButtons[b] = add<QPushButton>(files, QStringLiteral("Command%1").arg(b + 1), -1, fileCaptions[b],
                                          QRectF(150, 300 + 435.0 * double(b), 1500, 375), ui::kPlainFont);
    connect(fileButtons[0], &QPushButton::clicked, this, [this] {
        // Nuevo asks before dropping unsaved changes; Abrir asks inside abrir().
        if (ui::mayLeave(context_.services, this, unsavedChanges(), ui::Leaving::New)) nuevo();
    });
    connect(fileButtons[1], &QPushButton::clicked, this, [this] { abrir(); });
    connect(fileButtons[2], &QPushButton::clicked, this, [this] { guardar(); });

    continuar_ = add<QPushButton>(this, QStringLiteral("Command4"), -1, QStringLiteral("CONTINUAR"),
                                  QRectF(7590, 3360, 1800, 540), ui::FontSpec{QStringLiteral("MS Sans Serif"), 9.75, true});
    auto* imprimir = add<QPushButton>(this, QStringLiteral("Command5"), -1, QStringLiteral("&Imprimir"),
                                      QRectF(7590, 4050, 1800, 375), ui::kPlainFont);
    auto* ayuda = add<QPushButton>(this, QStringLiteral("Command6"), -1, QStringLiteral("A&yuda"),
                                   QRectF(7590, 4515, 1800, 375), ui::kPlainFont);
    salir_ = add<QPushButton>(this, QStringLiteral("Command7"), -1, QStringLiteral("&Salir"),
                              QRectF(7590, 4980, 1800, 375), ui::kPlainFont);
    connect(continuar_, &QPushButton::clicked, this, [this] { continuar(); });
    connect(imprimir, &QPushButton::clicked, this,
            [this] { ui::ImprimirPantalla(this, picture3_, context_.services); });
    connect(ayuda, &QPushButton::clicked, this,
            [this] { shell::showModuleHelp(context_, QStringLiteral("AYU_TRAN")); });
    connect(salir_, &QPushButton::clicked, this, [this] { salir(); });
}

void Transp2::layoutGrid() {
    const int m = case_.origins, n = case_.destinations;
    for (int i = 0; i < kMaxOrigins; ++i)
        for (int j = 0; j < kMaxDestinations; ++j) cells_[cellIndex(i, j)]->setVisible(i < m && j < n);
    // Example: with 3 destinations the supply column moves to 6150 − 1200·2 = 3750; with 3 origins
    // the demand row moves to 4590 − 1050·1 = 3540.
    const double supplyLeft = kSupplyLeft - kColumnStep * (kMaxDestinations - n);
    const double demandTop = kDemandTop - kRowStep * (kMaxOrigins - m);
    place(supplyHeading_, supplyLeft - 45, 30, kBoxWidth + 90, 720);
    for (int i = 0; i < kMaxOrigins; ++i) {
        place(supplyBoxes_[i], supplyLeft, kSupplyTops[i], kBoxWidth, kBoxHeight);
        supplyBoxes_[i]->setVisible(i < m);
    }
    for (int j = 0; j < kMaxDestinations; ++j) {
        place(demandBoxes_[j], kDemandLefts[j], demandTop, kBoxWidth - 30, kBoxHeight);
        demandBoxes_[j]->setVisible(j < n);
    }
    // The demand caption spans from the first demand box to the right edge of the last shown cell:
    // with 5 destinations, 4830 + 1230 − 120 = 5940 wide.
    place(demandCaption_, kDemandLefts[0], demandTop + 420, kCellLefts[n - 1] + kCellWidth - kDemandLefts[0], 255);
    // The total sits where the supply column meets the demand row, with its caption below it.
    place(totalBox_, supplyLeft, demandTop, kBoxWidth, kBoxHeight);
    place(totalCaption_, supplyLeft, demandTop + 420, kBoxWidth, 255);
}

void Transp2::setMessage(const QString& text, double points) {
    messageLine_->setText(text);
    setControlFont(messageLine_, {QStringLiteral("MS Sans Serif"), points, false});
}

void Transp2::showInstructions() {
    setMessage(kInstructions, 8);
}

void Transp2::showPressPrompt() {
    // The prompt is shown at 16 points; the longer instructions at 8, so they fit the message
    // line.
    setMessage(kPressPrompt, 16);
}

QString Transp2::plain(double value) const {
    return qs(core::plainNumber(value, context_.separators));
}

void Transp2::setReadOnly(bool readOnly) {
    // demonstration_ also drives the key hook, costChanged(), countChanged() and
    // startMethodChanged().
    demonstration_ = readOnly;
    // The key hook discards typing; this also keeps a paste or a cut out of the boxes.
    for (QLineEdit* box : costBoxes_) box->setReadOnly(readOnly);
    for (QLineEdit* box : supplyBoxes_) box->setReadOnly(readOnly);
    for (QLineEdit* box : demandBoxes_) box->setReadOnly(readOnly);
}

void Transp2::loadDemonstration() {
    setReadOnly(true);
    case_ = demonstrationCase();
    // filling_ silences the change handlers, so these setText calls neither rewrite case_ nor mark
    // it unsaved. All 4 × 5 boxes are filled, hidden ones included.
    filling_ = true;
    for (int i = 0; i < kMaxOrigins; ++i) supplyBoxes_[i]->setText(plain(case_.available[i]));
    for (int j = 0; j < kMaxDestinations; ++j) demandBoxes_[j]->setText(plain(case_.demanded[j]));
    for (int i = 0; i < kMaxOrigins; ++i)
        for (int j = 0; j < kMaxDestinations; ++j) costBoxes_[cellIndex(i, j)]->setText(plain(case_.cost[i][j]));
    filling_ = false;
    totalBox_->setText(plain(double(wholeTotalAvailable(case_))));
    showPressPrompt();
    continuar_->setEnabled(true);
    continuar_->setFocus();
}

void Transp2::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // The demonstration puts the focus back on CONTINUAR each time the window is shown, as long as
    // CONTINUAR is enabled.
    if (demonstration_ && continuar_->isEnabled()) continuar_->setFocus();
}

void Transp2::supplyChanged(int origin) {
    // Boxes past the shown origin count are ignored. Each real edit marks the case unsaved and
    // updates the total shown.
    if (filling_ || origin >= case_.origins) return;
    const std::string text = supplyBoxes_[origin]->text().toStdString();
    case_.available[origin] = core::ValorNumerico(text);
    // The value is parsed whatever the text; a box that is only spaces counts as unset.
    case_.availableSet[origin] = !QString::fromStdString(text).trimmed().isEmpty();
    totalBox_->setText(plain(double(wholeTotalAvailable(case_))));
    unsaved_ = true;
}

void Transp2::demandChanged(int destination) {
    if (filling_ || destination >= case_.destinations) return;
    const std::string text = demandBoxes_[destination]->text().toStdString();
    case_.demanded[destination] = core::ValorNumerico(text);
    case_.demandedSet[destination] = !QString::fromStdString(text).trimmed().isEmpty();
    unsaved_ = true;
}

void Transp2::costChanged(int cell) {
    // In the demonstration no cost edit reaches the case.
    if (filling_ || demonstration_) return;
    // Undoes cellIndex: 13 gives i = 13 / 5 = 2 and j = 13 % 5 = 3.
    const int i = cell / kMaxDestinations, j = cell % kMaxDestinations;
    if (i < case_.origins && j < case_.destinations) {
        const std::string text = costBoxes_[cell]->text().toStdString();
        case_.cost[i][j] = core::ValorNumerico(text);
        case_.costSet[i][j] = costTextPresent(text);
    }
    // unsaved_ is set even for a hidden cell, whose figure never reaches the case.
    unsaved_ = true;
    testCompleteness();
}

void Transp2::testCompleteness() {
    // A refusal leaves CONTINUAR as it was. This only ever enables it and shows the prompt.
    if (completenessRefusal(case_)) return;
    continuar_->setEnabled(true);
    showPressPrompt();
}

bool Transp2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // The focus coming back when a message box closes is not the user entering the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus coming back when a window is activated or a popup closes does not count as the
        // user entering the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) checkBalance();
    }
    return Form::eventFilter(watched, event);
}

void Transp2::checkBalance() {
    // A guard against a second message while the first is open, for example from another FocusIn
    // while the message box runs.
    if (balanceShowing_) return;
    // The rule Calcular applies: the window warns of exactly the cases the step refuses.
    const std::optional<std::string> refusal = balanceRefusal(case_);
    if (!refusal) return;
    balanceShowing_ = true;
    context_.services.message(this, qs(*refusal));
    // After the warning the focus goes to the second destination's demand box. That box has no
    // event filter, so it does not check again.
    demandBoxes_[1]->setFocus(Qt::OtherFocusReason);
    balanceShowing_ = false;
}

void Transp2::readVisibleBoxes() {
    // A blank case of the current size, filled only from the boxes shown. The solution number is
    // kept and any allocation is dropped.
    TransportCase fresh = newCase(case_.origins, case_.destinations);
    fresh.solutionNumber = case_.solutionNumber;
    for (int i = 0; i < fresh.origins; ++i) {
        const QString text = supplyBoxes_[i]->text();
        fresh.available[i] = core::ValorNumerico(text.toStdString());
        fresh.availableSet[i] = !text.trimmed().isEmpty();
    }
    for (int j = 0; j < fresh.destinations; ++j) {
        const QString text = demandBoxes_[j]->text();
        fresh.demanded[j] = core::ValorNumerico(text.toStdString());
        fresh.demandedSet[j] = !text.trimmed().isEmpty();
    }
    for (int i = 0; i < fresh.origins; ++i)
        for (int j = 0; j < fresh.destinations; ++j) {
            const std::string text = costBoxes_[cellIndex(i, j)]->text().toStdString();
            fresh.cost[i][j] = core::ValorNumerico(text);
            fresh.costSet[i][j] = costTextPresent(text);
        }
    case_ = fresh;
}

void Transp2::countChanged(bool origins, int wanted) {
    int& count = origins ? case_.origins : case_.destinations;
    if (demonstration_) {
        // The demonstration's grid is fixed: the spinner goes back to the count.
        const QSignalBlocker blocker(origins ? originSpinner_ : destinationSpinner_);
        (origins ? originSpinner_ : destinationSpinner_)->setValue(count);
        return;
    }
    // Nothing to do when the spinner already matches the count.
    if (wanted == count) return;
    count = wanted;
    (origins ? originCount_ : destinationCount_)->setText(QString::number(wanted));
    // The grid changes shape: the case takes what the boxes now shown hold, and the next press
    // starts again from the north-west corner, so no figure of another grid is carried over.
    readVisibleBoxes();
    for (QLabel* units : allocationLabels_) units->clear();
    totalBox_->setText(plain(double(wholeTotalAvailable(case_))));
    layoutGrid();
    // CONTINUAR follows completeness directly, so a smaller grid can enable it and a larger one
    // disable it.
    continuar_->setEnabled(!completenessRefusal(case_));
    forgetSteps();
    unsaved_ = true;
}

void Transp2::clearBoxes() {
    // filling_ keeps these clears from writing blanks into case_ through the change handlers.
    filling_ = true;
    for (QLineEdit* box : costBoxes_) box->clear();
    for (QLabel* units : allocationLabels_) units->clear();
    for (QLineEdit* box : supplyBoxes_) box->clear();
    for (QLineEdit* box : demandBoxes_) box->clear();
    filling_ = false;
    totalBox_->clear();
    costBox_->clear();
}

void Transp2::nuevo() {
    setReadOnly(false);
    continuar_->setEnabled(false);
    // A blank case keeps the current grid size.
    case_ = newCase(case_.origins, case_.destinations);
    clearBoxes();
    heading_->setText(qs(solutionHeading(1)));
    showInstructions();
    forgetSteps();
    unsaved_ = false;
    supplyBoxes_[0]->setFocus();
}

void Transp2::abrir() {
    if (!ui::mayLeave(context_.services, this, unsavedChanges(), ui::Leaving::Open)) return;
    const std::optional<TransportFile> read = ui::openCaseFile<TransportFile>(
        this, context_.services, kFileType, [](std::istream& in) { return readTransportFile(in); });
    if (!read) return;
    // nuevo() clears the boxes and the steps first; the case read from the file then replaces its
    // blank case.
    nuevo();
    case_ = read->transportCase;
    originCount_->setText(QString::number(case_.origins));
    destinationCount_->setText(QString::number(case_.destinations));
    {
        // Blocked, so setting the spinners does not run countChanged() and rebuild the case from
        // empty boxes.
        const QSignalBlocker originBlocker(originSpinner_), destinationBlocker(destinationSpinner_);
        originSpinner_->setValue(case_.origins);
        destinationSpinner_->setValue(case_.destinations);
    }
    layoutGrid();
    filling_ = true;
    for (int i = 0; i < case_.origins; ++i)
        supplyBoxes_[i]->setText(case_.availableSet[i] ? plain(case_.available[i]) : QString());
    for (int j = 0; j < case_.destinations; ++j)
        demandBoxes_[j]->setText(case_.demandedSet[j] ? plain(case_.demanded[j]) : QString());
    for (int i = 0; i < case_.origins; ++i)
        for (int j = 0; j < case_.destinations; ++j)
            costBoxes_[cellIndex(i, j)]->setText(case_.costSet[i][j] ? plain(case_.cost[i][j]) : QString());
    filling_ = false;
    // The total comes from the file's own totalAvailable rather than from the boxes.
    totalBox_->setText(plain(double(read->totalAvailable)));
    // Any allocation stored in the file is shown at once in the cells.
    showAllocations(case_.allocation);
    showPressPrompt();
    testCompleteness();
    // Set last, after testCompleteness(), so opening a file leaves nothing marked unsaved.
    unsaved_ = false;
}

void Transp2::guardar() {
    const std::optional<QString> path = ui::saveCaseFile(this, context_.services, kFileType,
                                                         [this](std::ostream& out) { writeTransportFile(out, case_); });
    if (!path) return;
    unsaved_ = false;
    ui::tellSaved(this, context_.services, *path);
}

void Transp2::showAllocations(const Table& allocation) {
    for (int i = 0; i < kMaxOrigins; ++i)
        for (int j = 0; j < kMaxDestinations; ++j) {
            // Cells past the current counts are blanked rather than left with an old figure.
            const bool shown = i < case_.origins && j < case_.destinations;
            allocationLabels_[cellIndex(i, j)]->setText(
                shown ? qs(allocationCaption(allocation[i][j], context_.separators)) : QString());
        }
}

void Transp2::continuar() {
    StepResult step = Calcular(case_, context_.separators, startMethod());
    // A refusal is shown as a message and records no step, so the history and the grid stay as
    // they were.
    if (step.refusal) {
        context_.services.message(this, qs(*step.refusal));
        return;
    }
    history_.record(std::move(step));
    showStep(history_.shown());
    // Once a step is optimal, CONTINUAR stays off until the rule, the grid or the case changes.
    if (history_.shown().optimal) continuar_->setEnabled(false);
}

void Transp2::showStep(const StepResult& step) {
    showAllocations(step.allocation);
    heading_->setText(qs(step.heading));
    costBox_->setText(plain(step.cost));
    setMessage(qs(step.message), 16);
    updateWalkButtons();
    explanation_.refresh(shownExplanation());
}

core::Explanation Transp2::shownExplanation() const {
    // With no steps there is nothing to explain, and an empty explanation is returned.
    if (history_.empty()) return {};
    return explainStep(case_, history_.shown(), context_.separators);
}

void Transp2::updateWalkButtons() {
    // A walk button that disables itself hands the focus to its partner, not to the next box:
    // what becomes enabled is enabled first, the focus moves, and only then is the rest disabled.
    const bool walkFocused = previousStep_->hasFocus() || nextStep_->hasFocus();
    if (history_.canGoBack()) previousStep_->setEnabled(true);
    if (history_.canGoForward()) nextStep_->setEnabled(true);
    if (!history_.empty()) report_->setEnabled(true);
    if (walkFocused) {
        // Focus moves to the partner only if the partner can still be used; when neither walk
        // button can be used, it goes to Informe.
        if (previousStep_->hasFocus() && !history_.canGoBack() && history_.canGoForward())
            nextStep_->setFocus(Qt::OtherFocusReason);
        else if (nextStep_->hasFocus() && !history_.canGoForward() && history_.canGoBack())
            previousStep_->setFocus(Qt::OtherFocusReason);
        else if (!history_.canGoBack() && !history_.canGoForward() && !history_.empty())
            report_->setFocus(Qt::OtherFocusReason);
    }
    // The final enabled state is set after the focus has moved.
    previousStep_->setEnabled(history_.canGoBack());
    nextStep_->setEnabled(history_.canGoForward());
    report_->setEnabled(!history_.empty());
}

void Transp2::forgetSteps() {
    history_.clear();
    updateWalkButtons();
    // The explanation panel is emptied along with the history.
    explanation_.refresh({});
}

StartMethod Transp2::startMethod() const {
    // max(0, …) keeps an index of −1 (no current item) from reading outside kStartMethods.
    return kStartMethods[std::max(0, startChoice_->currentIndex())];
}

void Transp2::startMethodChanged() {
    // The steps start again from the new rule's first solution, under "Solución nº 1".
    forgetSteps();
    // Solution number 0 with firstSolutionDone false makes the next CONTINUAR build the new rule's
    // first solution.
    case_.solutionNumber = 0;
    case_.firstSolutionDone = false;
    for (QLabel* units : allocationLabels_) units->clear();
    costBox_->clear();
    heading_->setText(qs(solutionHeading(1)));
    // The demonstration case is taken as complete; any other case re-enables CONTINUAR only when
    // complete.
    if (demonstration_ || !completenessRefusal(case_)) {
        continuar_->setEnabled(true);
        showPressPrompt();
    }
}

void Transp2::showReport() {
    if (history_.empty()) return;
    core::StyledReport explained;
    core::appendExplanation(explained, explainSteps(case_, history_.steps(), context_.separators));
    // The printed report is the steps report followed by the plain text of the explanation of
    // every step.
    shell::showImpres(context_, qs(stepsReport(case_, history_.steps(), context_.separators) + explained.plainText()));
}

void Transp2::salir() {
    if (!ui::mayLeave(context_.services, this, unsavedChanges())) return;
    // After the unsaved check, the title window is opened again before this window closes.
    openTransp1(context_);
    closeFromCode();
}

void openTransp2(ui::AppContext& context, bool demonstration) {
    // demonstration is captured by value; context is captured by reference.
    context.windows.showOrCreate(QStringLiteral("TRANSP2"), [&context, demonstration] {
        return new Transp2(context, demonstration, context.owner);
    });
}

}  // namespace vendora::transport
