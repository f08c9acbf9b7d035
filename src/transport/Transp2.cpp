#include "transport/Transp2.h"

#include "core/NumberText.h"
#include "shell/ModuleHelp.h"
#include "transport/Transp1.h"
#include "transport/TransportFile.h"
#include "ui/CaseFileDialogs.h"
#include "ui/Colours.h"
#include "ui/KeyRuleFilter.h"
#include "ui/ScreenPrint.h"
#include "ui/Spinner.h"
#include "ui/WindowRoutines.h"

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

constexpr double kWidth = 9480;
constexpr double kHeight = 6795;

// Cell (i, j) of the grid, 0-based, at tops and lefts within the grid panel.
constexpr std::array<double, kMaxOrigins> kCellTops{270, 1290, 2310, 3330};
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

const ui::CaseFileType kFileType{QStringLiteral("Transporte  (*.tte) |*.tte"), QStringLiteral("tte"), {}};
const QString kPressPrompt = QStringLiteral(" Pulse el botón [CONTINUAR] para obtener la primera solución.");
const QString kInstructions = QStringLiteral(
    " Indique las cantidades disponibles en los puntos de origen y las demandadas en los puntos de destino. A "
    "continuación, escriba en las casillas correspondientes el coste de transportar una unidad desde el punto de "
    "origen al de destino.");

const QColor kDarkRed{128, 0, 0};
const QColor kLightYellow{255, 255, 192};
const QColor kOrange{255, 176, 80};
const QColor kRed{255, 0, 0};
const QColor kYellow{255, 255, 0};

const ui::FontSpec kPlain{};
const ui::FontSpec kBold{QStringLiteral("MS Sans Serif"), 8.25, true};

void boxColours(QLineEdit* box, const QColor& text, const QColor& base) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Base, base);
    box->setPalette(palette);
}

int cellIndex(int i, int j) {
    return kMaxDestinations * i + j;
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

Transp2::Transp2(ui::AppContext& context, bool demonstration, QWidget* parent)
    : Form(parent, QStringLiteral("TRANSP2"), QStringLiteral("DISTRIBUCIÓN FÍSICA: ABASTECIMIENTO A PUNTOS DE VENTA"),
           QSizeF(kWidth, kHeight)),
      context_(context),
      case_(newCase(kMaxOrigins, kMaxDestinations)) {
    setAttribute(Qt::WA_DeleteOnClose);
    ui::setFixedBorder(this);
    ui::setColours(this, Qt::white, kDarkRed);
    build();
    resizeTwips(kWidth, kHeight);
    setFixedSize(size());
    ui::CentrarVentana(this);
    setCancelButton(salir_);

    layoutGrid();
    if (demonstration) {
        loadDemonstration();
    } else {
        showInstructions();
        continuar_->setEnabled(false);
    }
}

void Transp2::build() {
    auto* panel = new QFrame(this);
    ui::nameControl(panel, QStringLiteral("Panel2"), -1, QStringLiteral("Casillas de transporte"));
    place(panel, 90, 90, 7395, 5385);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ui::setColours(panel, Qt::black, kLightYellow);
    buildGrid(panel);
    buildSideControls();

    heading_ = new QLabel(qs(solutionHeading(1)), this);
    ui::nameControl(heading_, QStringLiteral("Label7"), -1, QStringLiteral("Solución"));
    place(heading_, 90, 5595, 4170, 360);
    setControlFont(heading_, {QStringLiteral("Arial"), 11, true});
    heading_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setColours(heading_, kYellow);
    costBox_ = new QLabel(this);
    ui::nameControl(costBox_, QStringLiteral("Label8"), -1, QStringLiteral("Coste total"));
    place(costBox_, 4380, 5550, 2100, 450);
    setControlFont(costBox_, {QStringLiteral("MS Sans Serif"), 14, true});
    costBox_->setAlignment(Qt::AlignCenter);
    costBox_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui::setColours(costBox_, kRed, Qt::white);

    messageLine_ = new QLabel(this);
    ui::nameControl(messageLine_, QStringLiteral("Label9"), -1, QStringLiteral("Mensaje"));
    place(messageLine_, 90, 6090, 9300, 615);
    messageLine_->setAlignment(Qt::AlignCenter);
    messageLine_->setWordWrap(true);
    messageLine_->setFrameStyle(QFrame::Box | QFrame::Plain);
    ui::setColours(messageLine_, Qt::black, Qt::white);

    picture3_ = new QLabel(this);
    ui::nameControl(picture3_, QStringLiteral("Picture3"));
    picture3_->hide();

    // Enter on a focused button presses it, as in the boxes' Enter-moves-on flow.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(true);
}

void Transp2::buildGrid(QFrame* panel) {
    std::vector<QLineEdit*> entries;
    for (int i = 0; i < kMaxOrigins; ++i)
        for (int j = 0; j < kMaxDestinations; ++j) {
            const int k = cellIndex(i, j);
            const QString name = QStringLiteral("%1:%2").arg(i + 1).arg(j + 1);
            auto* cell = new QFrame(panel);
            ui::nameControl(cell, QStringLiteral("Panel1"), k, name);
            place(cell, kCellLefts[j], kCellTops[i], kCellWidth, kCellHeight);
            cell->setFrameStyle(QFrame::Panel | QFrame::Raised);
            ui::setColours(cell, Qt::black, kOrange);
            auto* caption = new QLabel(name, cell);
            ui::nameControl(caption, QStringLiteral("Label1"), k, name);
            place(caption, 75, 75, 450, 270);
            setControlFont(caption, kBold);
            auto* cost = new QLineEdit(cell);
            ui::nameControl(cost, QStringLiteral("Text1"), k, QStringLiteral("Coste ") + name);
            place(cost, 480, 60, 600, 330);
            setControlFont(cost, kPlain);
            cost->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto* units = new QLabel(cell);
            ui::nameControl(units, QStringLiteral("Label2"), k, QStringLiteral("Unidades ") + name);
            place(units, 45, 495, 1140, 450);
            setControlFont(units, {QStringLiteral("MS Sans Serif"), 12, true});
            units->setAlignment(Qt::AlignCenter);
            ui::setColours(units, kRed);
            cells_[k] = cell;
            costBoxes_[k] = cost;
            allocationLabels_[k] = units;
            connect(cost, &QLineEdit::textChanged, this, [this, k] { costChanged(k); });
            cost->installEventFilter(this);
            entries.push_back(cost);
        }

    supplyHeading_ = new QLabel(QStringLiteral("OFERTA DISPONIBLE  (ORIGEN)"), panel);
    ui::nameControl(supplyHeading_, QStringLiteral("Label5"), -1, supplyHeading_->text());
    setControlFont(supplyHeading_, {QStringLiteral("MS Sans Serif"), 7.5, true});
    supplyHeading_->setAlignment(Qt::AlignCenter);
    supplyHeading_->setWordWrap(true);
    for (int i = 0; i < kMaxOrigins; ++i) {
        auto* box = new QLineEdit(panel);
        ui::nameControl(box, QStringLiteral("Text2"), i, QStringLiteral("Oferta del origen %1").arg(i + 1));
        boxColours(box, QColor(0, 128, 0), QColor(192, 255, 192));
        supplyBoxes_[i] = box;
        connect(box, &QLineEdit::textChanged, this, [this, i] { supplyChanged(i); });
    }
    for (int j = 0; j < kMaxDestinations; ++j) {
        auto* box = new QLineEdit(panel);
        ui::nameControl(box, QStringLiteral("Text3"), j, QStringLiteral("Demanda del destino %1").arg(j + 1));
        boxColours(box, QColor(0, 0, 128), QColor(192, 255, 255));
        demandBoxes_[j] = box;
        connect(box, &QLineEdit::textChanged, this, [this, j] { demandChanged(j); });
    }
    demandCaption_ = new QLabel(QStringLiteral("DEMANDA (DESTINO)"), panel);
    ui::nameControl(demandCaption_, QStringLiteral("Label6"), -1, demandCaption_->text());
    setControlFont(demandCaption_, kBold);
    demandCaption_->setAlignment(Qt::AlignCenter);
    totalBox_ = new QLabel(panel);
    ui::nameControl(totalBox_, QStringLiteral("Label3"), -1, QStringLiteral("Total"));
    setControlFont(totalBox_, kBold);
    totalBox_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totalBox_->setFrameStyle(QFrame::Box | QFrame::Plain);
    ui::setColours(totalBox_, Qt::black, Qt::white);
    totalCaption_ = new QLabel(QStringLiteral("TOTAL"), panel);
    ui::nameControl(totalCaption_, QStringLiteral("Label4"), -1, totalCaption_->text());
    setControlFont(totalCaption_, kBold);
    totalCaption_->setAlignment(Qt::AlignCenter);

    for (QLineEdit* box : supplyBoxes_) entries.push_back(box);
    for (QLineEdit* box : demandBoxes_) entries.push_back(box);
    for (QLineEdit* box : entries) {
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), box));
        ui::applyKeyRule(core::KeyRule::K1, {box});
        // Installed last, so it sees each key first: the demonstration case is read-only.
        ui::installKeyHook(box, [this](QWidget*, int& key) {
            if (demonstration_) key = 0;
        });
    }
    for (QLineEdit* box : supplyBoxes_) setControlFont(box, kBold);
    for (QLineEdit* box : demandBoxes_) setControlFont(box, kBold);
    for (QLineEdit* box : supplyBoxes_) box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLineEdit* box : demandBoxes_) box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Tab order: the quantities, then the costs row by row.
    QWidget* previous = nullptr;
    const auto chain = [&previous](QWidget* next) {
        if (previous) setTabOrder(previous, next);
        previous = next;
    };
    for (QLineEdit* box : supplyBoxes_) chain(box);
    for (QLineEdit* box : demandBoxes_) chain(box);
    for (QLineEdit* box : costBoxes_) chain(box);
}

void Transp2::buildSideControls() {
    const auto countFrame = [this](const QString& title, const QString& name, double top, QLabel*& count,
                                   ui::Spinner*& spinner, const QString& countName, const QString& spinnerName,
                                   int minimum, int maximum) {
        auto* frame = new QGroupBox(title, this);
        ui::nameControl(frame, name, -1, title.trimmed());
        place(frame, 7590, top, 1800, 720);
        setControlFont(frame, kBold);
        ui::setColours(frame, Qt::white);
        auto* minus = new QLabel(QStringLiteral("-"), frame);
        place(minus, 90, 330, 195, 270);
        auto* plus = new QLabel(QStringLiteral("+"), frame);
        place(plus, 840, 330, 195, 270);
        for (QLabel* sign : {minus, plus}) {
            setControlFont(sign, {QStringLiteral("MS Sans Serif"), 9.75, true});
            ui::setColours(sign, kYellow);
            sign->setAlignment(Qt::AlignCenter);
        }
        spinner = new ui::Spinner(frame);
        ui::nameControl(spinner, spinnerName, -1, title.trimmed());
        place(spinner, 300, 300, 525, 330);
        ui::ordinaryColours(spinner);
        spinner->setup(minimum, maximum, 1, maximum);
        count = new QLabel(QString::number(maximum), frame);
        ui::nameControl(count, countName, -1, title.trimmed());
        place(count, 1110, 285, 540, 345);
        setControlFont(count, kBold);
        count->setAlignment(Qt::AlignCenter);
        count->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        ui::setColours(count, Qt::black, Qt::white);
    };
    countFrame(QStringLiteral("Puntos de origen "), QStringLiteral("Frame1"), 90, originCount_, originSpinner_,
               QStringLiteral("Text4"), QStringLiteral("UpDown1"), kMinOrigins, kMaxOrigins);
    countFrame(QStringLiteral("Puntos de destino "), QStringLiteral("Frame2"), 870, destinationCount_,
               destinationSpinner_, QStringLiteral("Text5"), QStringLiteral("UpDown2"), kMinDestinations,
               kMaxDestinations);
    connect(originSpinner_, &ui::Spinner::valueChanged, this, [this](int count) { countChanged(true, count); });
    connect(destinationSpinner_, &ui::Spinner::valueChanged, this, [this](int count) { countChanged(false, count); });

    auto* files = new QGroupBox(QStringLiteral(" Archivo datos "), this);
    ui::nameControl(files, QStringLiteral("Frame3"), -1, files->title().trimmed());
    place(files, 7590, 1650, 1800, 1590);
    setControlFont(files, kBold);
    ui::setColours(files, Qt::white);
    const std::array<QString, 3> fileCaptions{QStringLiteral("&Nuevo"), QStringLiteral("&Abrir"),
                                              QStringLiteral("&Guardar")};
    std::array<QPushButton*, 3> fileButtons{};
    for (std::size_t b = 0; b < 3; ++b) {
        fileButtons[b] = new QPushButton(fileCaptions[b], files);
        ui::nameControl(fileButtons[b], QStringLiteral("Command%1").arg(b + 1), -1, fileCaptions[b]);
        place(fileButtons[b], 150, 300 + 435.0 * double(b), 1500, 375);
        setControlFont(fileButtons[b], kPlain);
    }
    connect(fileButtons[0], &QPushButton::clicked, this, [this] { nuevo(); });
    connect(fileButtons[1], &QPushButton::clicked, this, [this] { abrir(); });
    connect(fileButtons[2], &QPushButton::clicked, this, [this] { guardar(); });

    continuar_ = new QPushButton(QStringLiteral("CONTINUAR"), this);
    ui::nameControl(continuar_, QStringLiteral("Command4"), -1, continuar_->text());
    place(continuar_, 7590, 3360, 1800, 540);
    setControlFont(continuar_, {QStringLiteral("MS Sans Serif"), 9.75, true});
    auto* imprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    ui::nameControl(imprimir, QStringLiteral("Command5"), -1, imprimir->text());
    auto* ayuda = new QPushButton(QStringLiteral("A&yuda"), this);
    ui::nameControl(ayuda, QStringLiteral("Command6"), -1, ayuda->text());
    salir_ = new QPushButton(QStringLiteral("&Salir"), this);
    ui::nameControl(salir_, QStringLiteral("Command7"), -1, salir_->text());
    double top = 4050;
    for (QPushButton* button : {imprimir, ayuda, salir_}) {
        place(button, 7590, top, 1800, 375);
        setControlFont(button, kPlain);
        top += 465;
    }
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
    place(demandCaption_, kDemandLefts[0], demandTop + 420, kCellLefts[n - 1] + kCellWidth - kDemandLefts[0], 255);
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
    setMessage(kPressPrompt, 16);
}

QString Transp2::plain(double value) const {
    return qs(core::plainNumber(value, context_.separators));
}

void Transp2::setReadOnly(bool readOnly) {
    demonstration_ = readOnly;
    // The key hook discards typing; this also keeps a paste or a cut out of the boxes.
    for (QLineEdit* box : costBoxes_) box->setReadOnly(readOnly);
    for (QLineEdit* box : supplyBoxes_) box->setReadOnly(readOnly);
    for (QLineEdit* box : demandBoxes_) box->setReadOnly(readOnly);
}

void Transp2::loadDemonstration() {
    setReadOnly(true);
    case_ = demonstrationCase();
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
    if (demonstration_ && continuar_->isEnabled()) continuar_->setFocus();
}

void Transp2::supplyChanged(int origin) {
    if (filling_ || origin >= case_.origins) return;
    const std::string text = supplyBoxes_[origin]->text().toStdString();
    case_.available[origin] = core::ValorNumerico(text);
    case_.availableSet[origin] = !QString::fromStdString(text).trimmed().isEmpty();
    totalBox_->setText(plain(double(wholeTotalAvailable(case_))));
}

void Transp2::demandChanged(int destination) {
    if (filling_ || destination >= case_.destinations) return;
    const std::string text = demandBoxes_[destination]->text().toStdString();
    case_.demanded[destination] = core::ValorNumerico(text);
    case_.demandedSet[destination] = !QString::fromStdString(text).trimmed().isEmpty();
}

void Transp2::costChanged(int cell) {
    if (filling_ || demonstration_) return;
    const int i = cell / kMaxDestinations, j = cell % kMaxDestinations;
    if (i < case_.origins && j < case_.destinations) {
        const std::string text = costBoxes_[cell]->text().toStdString();
        case_.cost[i][j] = core::ValorNumerico(text);
        case_.costSet[i][j] = costTextPresent(text);
    }
    testCompleteness();
}

bool Transp2::complete() const {
    for (int i = 0; i < case_.origins; ++i)
        for (int j = 0; j < case_.destinations; ++j)
            if (!costTextPresent(costBoxes_[cellIndex(i, j)]->text().toStdString())) return false;
    for (int i = 0; i < case_.origins; ++i)
        if (!(case_.available[i] > 0)) return false;
    for (int j = 0; j < case_.destinations; ++j)
        if (!(case_.demanded[j] > 0)) return false;
    return true;
}

void Transp2::testCompleteness() {
    if (!complete()) return;
    continuar_->setEnabled(true);
    showPressPrompt();
}

bool Transp2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // The focus coming back when a message box closes is not the user entering the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) checkBalance();
    }
    return Form::eventFilter(watched, event);
}

void Transp2::checkBalance() {
    if (balanceShowing_) return;
    const std::int64_t available = wholeTotalAvailable(case_), demanded = wholeTotalDemanded(case_);
    if (available == demanded) return;
    balanceShowing_ = true;
    context_.services.message(this, qs(balanceMessage(double(demanded), double(available))));
    demandBoxes_[1]->setFocus(Qt::OtherFocusReason);
    balanceShowing_ = false;
}

void Transp2::readVisibleBoxes() {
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
    if (wanted == count) return;
    count = wanted;
    (origins ? originCount_ : destinationCount_)->setText(QString::number(wanted));
    // The grid changes shape: the case takes what the boxes now shown hold, and the next press
    // starts again from the north-west corner, so no figure of another grid is carried over.
    readVisibleBoxes();
    for (QLabel* units : allocationLabels_) units->clear();
    totalBox_->setText(plain(double(wholeTotalAvailable(case_))));
    layoutGrid();
    continuar_->setEnabled(complete());
}

void Transp2::clearBoxes() {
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
    case_ = newCase(case_.origins, case_.destinations);
    clearBoxes();
    heading_->setText(qs(solutionHeading(1)));
    showInstructions();
    supplyBoxes_[0]->setFocus();
}

void Transp2::abrir() {
    const std::optional<TransportFile> read = ui::openCaseFile<TransportFile>(
        this, context_.services, kFileType, [](std::istream& in) { return readTransportFile(in); });
    if (!read) return;
    nuevo();
    case_ = read->transportCase;
    originCount_->setText(QString::number(case_.origins));
    destinationCount_->setText(QString::number(case_.destinations));
    {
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
    totalBox_->setText(plain(double(read->totalAvailable)));
    showAllocations(case_.allocation);
    showPressPrompt();
    testCompleteness();
}

void Transp2::guardar() {
    const std::optional<QString> path = ui::saveCaseFile(this, context_.services, kFileType,
                                                         [this](std::ostream& out) { writeTransportFile(out, case_); });
    if (path) context_.services.message(this, QStringLiteral("Fichero guardado como: ") + *path);
}

void Transp2::showAllocations(const Table& allocation) {
    for (int i = 0; i < kMaxOrigins; ++i)
        for (int j = 0; j < kMaxDestinations; ++j) {
            const bool shown = i < case_.origins && j < case_.destinations;
            allocationLabels_[cellIndex(i, j)]->setText(
                shown ? qs(allocationCaption(allocation[i][j], context_.separators)) : QString());
        }
}

void Transp2::continuar() {
    const StepResult step = Calcular(case_, context_.separators);
    if (step.refusal) {
        context_.services.message(this, qs(*step.refusal));
        return;
    }
    showAllocations(step.allocation);
    heading_->setText(qs(step.heading));
    costBox_->setText(plain(step.cost));
    setMessage(qs(step.message), 16);
    if (step.optimal) continuar_->setEnabled(false);
}

void Transp2::salir() {
    openTransp1(context_);
    close();
}

void openTransp2(ui::AppContext& context, bool demonstration) {
    context.windows.showOrCreate(QStringLiteral("TRANSP2"), [&context, demonstration] {
        return new Transp2(context, demonstration, context.owner);
    });
}

}  // namespace vendora::transport
