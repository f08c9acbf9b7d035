#include "segmentation/SegmentarWindow.h"

#include "segmentation/CategoryList.h"
#include "segmentation/MarketPicture.h"
#include "segmentation/ProfileText.h"
#include "shell/ModuleHelp.h"
#include "ui/Colours.h"
#include "ui/Grid.h"
#include "ui/ScreenPrint.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace vendora::segmentation {
namespace {

constexpr double kWidth = 9480;
constexpr double kHeight = 6795;

const QColor kLightGreen{128, 255, 128};
const QColor kDarkGreen{0, 128, 0};
const QColor kYellow{255, 255, 0};

const ui::FontSpec kPlain{};
const ui::FontSpec kBold{QStringLiteral("MS Sans Serif"), 8.25, true};

// Table rows: two header rows 255 twips high, then one row of 220 twips per category.
constexpr int kHeaderRows = 2;
constexpr double kHeaderRowTwips = 255;
constexpr double kCategoryRowTwips = 220;
constexpr std::array<double, 6> kColumnTwips{1300, 1815, 900, 885, 900, 885};

// The lists over column 1, one per variable, beside that variable's rows.
constexpr std::array<double, kVariableCount> kListTops{660, 1560, 2835, 3330, 4230, 5100, 5550, 5985};
constexpr std::array<double, kVariableCount> kListHeights{840, 1230, 450, 840, 840, 450, 450, 450};
// The grey strips are 45 twips high where a category row is 220.
constexpr double kStripShare = 45.0 / 220.0;

const QString kBusyNotice = QStringLiteral("  Segmentando la base de datos ...  ");

QLabel* label(ui::Form* form, const QString& text, const QString& name, const QRectF& place, const ui::FontSpec& font,
              const QColor& colour, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* created = new QLabel(text, form);
    ui::nameControl(created, name, -1, text);
    form->place(created, place.left(), place.top(), place.width(), place.height());
    form->setControlFont(created, font);
    ui::setColours(created, colour);
    created->setAlignment(alignment);
    return created;
}

}  // namespace

SegmentarWindow::SegmentarWindow(ui::AppContext& context, Sample sample, QWidget* parent)
    : Form(parent, QStringLiteral("Segmentar"), QStringLiteral("SEGMENTACIÓN DEL MERCADO"), QSizeF(kWidth, kHeight)),
      context_(context),
      sample_(std::move(sample)) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Fixed border without minimise or maximise button; a tool window stays out of the task bar.
    ui::setFixedBorder(this);
    setWindowFlag(Qt::Tool, true);
    ui::setBackground(this, kLightGreen);

    build();
    resizeTwips(kWidth, kHeight);
    setFixedSize(size());
    centre();
    setCancelButton(salirButton_);
}

void SegmentarWindow::build() {
    auto* emblem = new MarketPicture(MarketPicture::Kind::Emblem, this);
    ui::nameControl(emblem, QStringLiteral("Picture1"), -1, QStringLiteral("Mercado segmentado"));
    place(emblem, 270, 300, 1965, 1515);

    label(this, QStringLiteral("MARKETING"), QStringLiteral("Label1"), QRectF(150, 1980, 2250, 420),
          {QStringLiteral("Arial"), 18, true}, QColor(255, 0, 0));
    label(this, QStringLiteral("Vendora"), QStringLiteral("Label2"), QRectF(90, 2400, 2250, 255),
          {QStringLiteral("Arial"), 9.75, true}, Qt::white, Qt::AlignCenter);
    label(this, QStringLiteral("Ejercicios de aplicación"), QStringLiteral("Label3"), QRectF(90, 2700, 2250, 255),
          {QStringLiteral("Arial"), 8.25, false, true}, kDarkGreen, Qt::AlignCenter);
    label(this, QStringLiteral("Perfiles de segmentos"), QStringLiteral("Label4"), QRectF(90, 2955, 2250, 255),
          {QStringLiteral("Arial"), 8.25, false, true}, kDarkGreen, Qt::AlignCenter);

    // The exercise's name between two dark green lines 4 pixels wide.
    for (const double y : {3510.0, 4380.0}) {
        auto* line = new QWidget(this);
        ui::nameControl(line, y < 4000 ? QStringLiteral("Line1") : QStringLiteral("Line2"));
        ui::setBackground(line, kDarkGreen);
        place(line, 210, y - 30, 2040, 60);
    }
    label(this, QStringLiteral("SEGMENTACIÓN DEL MERCADO"), QStringLiteral("Label5"), QRectF(210, 3660, 2115, 615),
          {QStringLiteral("Arial"), 12, true, true}, kDarkGreen, Qt::AlignCenter)
        ->setWordWrap(true);

    auto* ayuda = new QPushButton(QStringLiteral("&Ayuda"), this);
    auto* imprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    salirButton_ = new QPushButton(QStringLiteral("&Salir"), this);
    const std::array<QPushButton*, 3> buttons{ayuda, imprimir, salirButton_};
    const std::array<double, 3> tops{4620, 5220, 5790};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ui::nameControl(buttons[i], QStringLiteral("Command%1").arg(i + 1), -1, buttons[i]->text());
        place(buttons[i], 570, tops[i], 1245, 420);
        setControlFont(buttons[i], kPlain);
        ui::ordinaryColours(buttons[i]);
    }

    buildTable();
    buildLists();

    label(this, QStringLiteral("TOTAL"), QStringLiteral("Label6"), QRectF(4380, 6510, 795, 255), kBold, Qt::black);
    label(this, QStringLiteral("2.000"), QStringLiteral("Label7"), QRectF(5760, 6510, 795, 255), kBold, Qt::black,
          Qt::AlignRight | Qt::AlignVCenter);
    segmentTotal_ = label(this, {}, QStringLiteral("Label8"), QRectF(7530, 6510, 795, 255), kBold, Qt::black,
                          Qt::AlignRight | Qt::AlignVCenter);
    busy_ = label(this, kBusyNotice, QStringLiteral("Label9"), QRectF(900, 6510, 3450, 255), kBold, Qt::black,
                  Qt::AlignCenter);
    ui::setBackground(busy_, kYellow);
    busy_->hide();

    pictureHolder_ = new QLabel(this);
    ui::nameControl(pictureHolder_, QStringLiteral("Picture2"));
    pictureHolder_->hide();

    connect(ayuda, &QPushButton::clicked, this, [this] { shell::showModuleHelp(context_, QStringLiteral("AYU_SEG")); });
    connect(imprimir, &QPushButton::clicked, this,
            [this] { ui::ImprimirPantalla(this, pictureHolder_, context_.services); });
    connect(salirButton_, &QPushButton::clicked, this, [this] { salir(); });

    showSampleProfile();
}

void SegmentarWindow::buildTable() {
    table_ = new ui::Grid(ui::Grid::Mode::ReadOnly, this);
    ui::nameControl(table_, QStringLiteral("MSFlexGrid1"), -1, QStringLiteral("Perfil de la muestra y del segmento"));
    place(table_, 2520, 45, 6780, 6435);
    setControlFont(table_, kPlain);
    ui::ordinaryColours(table_);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setRows(kHeaderRows + kCategoryRows);
    table_->setCols(static_cast<int>(kColumnTwips.size()));
    table_->setFixedRows(kHeaderRows);
    table_->setFixedCols(1);
    for (int col = 0; col < table_->cols(); ++col) table_->setColumnWidthTwips(col, kColumnTwips[std::size_t(col)]);
    for (int row = 0; row < table_->rows(); ++row)
        table_->setRowHeightTwips(row, row < kHeaderRows ? kHeaderRowTwips : kCategoryRowTwips);

    const std::array<QString, 6> top{QStringLiteral("Variables"),     QStringLiteral("Categorías"),
                                     QStringLiteral("Total muestra"), QStringLiteral("Total muestra"),
                                     QStringLiteral("Segmento"),      QStringLiteral("Segmento")};
    const std::array<QString, 6> second{QStringLiteral("Variables"), QStringLiteral("Categorías"),
                                        QStringLiteral("Número"),    QStringLiteral("%"),
                                        QStringLiteral("Número"),    QStringLiteral("%")};
    for (int col = 0; col < 6; ++col) {
        table_->setText(0, col, top[std::size_t(col)]);
        table_->setText(1, col, second[std::size_t(col)]);
    }
    table_->setCellAlignment(0, 0, 1, 5, Qt::AlignCenter);
    table_->setColumnAlignment(1, Qt::AlignLeft | Qt::AlignBottom);
    for (int col = 2; col < 6; ++col) table_->setColumnAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    for (int row : {0, 1}) table_->setMergeRow(row, true);
    for (int col : {0, 1}) table_->setMergeCol(col, true);

    int row = kHeaderRows;
    for (const SegmentVariable& variable : kVariables)
        for (int k = 0; k < variable.categoryCount; ++k) table_->setText(row++, 0, QString::fromUtf8(variable.name));

    // Grey strips across the figures' columns between consecutive variables. They lie on the
    // table's row lines wherever the rows fall at the window's size (the rows are whole pixels,
    // so the lines drift from the twips the table was designed in).
    for (std::size_t i = 0; i < strips_.size(); ++i) {
        strips_[i] = new QWidget(table_->viewport());
        ui::nameControl(strips_[i], QStringLiteral("Picture3"), int(i));
        ui::setBackground(strips_[i], QColor(128, 128, 128));
    }
    table_->viewport()->installEventFilter(this);
}

bool SegmentarWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_->viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        QMetaObject::invokeMethod(
            this, [this] { placeStrips(); }, Qt::QueuedConnection);
    return Form::eventFilter(watched, event);
}

void SegmentarWindow::placeStrips() {
    const int left = table_->columnViewportPosition(2);
    const int right = table_->columnViewportPosition(5) + table_->columnWidth(5);
    int row = kHeaderRows;
    for (std::size_t i = 0; i < strips_.size(); ++i) {
        row += kVariables[i].categoryCount;
        const int height = std::max(2, qRound(table_->rowHeight(row) * kStripShare));
        strips_[i]->setGeometry(left, table_->rowViewportPosition(row) - height / 2, right - left, height);
        strips_[i]->raise();
    }
}

void SegmentarWindow::buildLists() {
    for (int v = 0; v < kVariableCount; ++v) {
        auto* list = new CategoryList(this);
        ui::nameControl(list, QStringLiteral("List1"), v, QString::fromUtf8(kVariables[v].name));
        place(list, 3870, kListTops[v], 1785, kListHeights[v]);
        setControlFont(list, kPlain);
        QPalette palette = list->palette();
        palette.setColor(QPalette::Base, kLightGreen);
        palette.setColor(QPalette::Text, Qt::black);
        list->setPalette(palette);
        for (int k = 0; k < kVariables[v].categoryCount; ++k)
            list->addItem(QString::fromUtf8(kVariables[v].categories[std::size_t(k)]));
        list->fitItems();
        connect(list, &QListWidget::itemSelectionChanged, this, [this] { segmentar(); });
        lists_[std::size_t(v)] = list;
    }
}

void SegmentarWindow::showSampleProfile() {
    int row = kHeaderRows;
    for (const ProfileRow& cells : sampleProfile(sample_.counts, context_.separators)) {
        table_->setText(row, 2, QString::fromStdString(cells.count));
        table_->setText(row, 3, QString::fromStdString(cells.percent));
        ++row;
    }
}

void SegmentarWindow::segmentar() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    busy_->show();
    busy_->repaint();

    Selection selection{};
    for (int v = 0; v < kVariableCount; ++v) selection[v] = lists_[std::size_t(v)]->tickedMask();
    segment_ = Segmentar(sample_, selection);
    ++computations_;

    int row = kHeaderRows;
    for (const ProfileRow& cells : segmentProfile(segment_, context_.separators)) {
        table_->setText(row, 4, QString::fromStdString(cells.count));
        table_->setText(row, 5, QString::fromStdString(cells.percent));
        ++row;
    }
    segmentTotal_->setText(QString::fromStdString(segmentSizeText(segment_.size, context_.separators)));

    busy_->hide();
    QApplication::restoreOverrideCursor();
}

void SegmentarWindow::salir() {
    context_.restaurarMenu(false);
    emit exitRequested();
}

}  // namespace vendora::segmentation
