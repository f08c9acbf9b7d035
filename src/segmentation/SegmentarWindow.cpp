// SPDX-License-Identifier: GPL-3.0-or-later
#include "segmentation/SegmentarWindow.h"

#include "segmentation/CategoryList.h"
#include "segmentation/Explanation.h"
#include "segmentation/MarketPicture.h"
#include "segmentation/ProfileText.h"
#include "shell/ModuleHelp.h"
#include "ui/Colours.h"
#include "ui/DesignSizes.h"
#include "ui/Grid.h"
#include "ui/Look.h"
#include "ui/ResultExport.h"
#include "ui/ScreenPrint.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace vendora::segmentation {
namespace {

// The figures' small buttons and the tests panel, in room the classic window left free.
const ui::FontSpec kSmallFont{QStringLiteral("MS Sans Serif"), 7, false};

// Table rows: two header rows 255 twips high, then one row of 220 twips per category.
constexpr int kHeaderRows = 2;
// Two header rows of 255 twips and 26 category rows of 220 twips make 6230 twips, within the
// table's 6435-twip height; the column widths add up to 6685 of its 6780.
constexpr double kHeaderRowTwips = 255;
constexpr double kCategoryRowTwips = 220;
constexpr std::array<double, 6> kColumnTwips{1300, 1815, 900, 885, 900, 885};

// The lists over column 1, one per variable, beside that variable's rows.
constexpr std::array<double, kVariableCount> kListTops{660, 1560, 2835, 3330, 4230, 5100, 5550, 5985};
// Design places only: placeLists later sets each list's top and height from the table's actual
// rows and keeps these lefts and widths.
constexpr std::array<double, kVariableCount> kListHeights{840, 1230, 450, 840, 840, 450, 450, 450};
// The grey strips are 45 twips high where a category row is 220.
constexpr double kStripShare = 45.0 / 220.0;

// Shown only while segmentar runs.
const QString kBusyNotice = QStringLiteral("  Segmentando la base de datos ...  ");

// Adds a label to the form with its colour and alignment and returns it, so that callers can keep
// it or adjust it further.
QLabel* label(ui::Form* form, const QString& text, const QString& name, const QRectF& place, const ui::FontSpec& font,
              const QColor& colour, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* created = form->add<QLabel>(form, name, -1, text, place, font);
    ui::setColours(created, colour);
    created->setAlignment(alignment);
    return created;
}

}  // namespace

SegmentarWindow::SegmentarWindow(ui::AppContext& context, Sample sample, QWidget* parent)
    : Form(parent, QStringLiteral("Segmentar"), QStringLiteral("SEGMENTACIÓN DEL MERCADO"), ui::kExerciseWindowTwips),
      context_(context),
      sample_(std::move(sample)) {
    // The window deletes itself on close, which sets the title's QPointer to it to null.
    setAttribute(Qt::WA_DeleteOnClose);
    // Fixed border without minimise or maximise button; a tool window stays out of the task bar.
    ui::setFixedBorder(this);
    setWindowFlag(Qt::Tool, true);
    ui::setBackground(this, ui::kPaleGreen);

    // build must come first, because setCancelButton takes salirButton_, which build sets.
    build();
    fixAtDesignSize();
    setCancelButton(salirButton_);
}

void SegmentarWindow::build() {
    auto* emblem = new MarketPicture(MarketPicture::Kind::Emblem, this);
    ui::nameControl(emblem, QStringLiteral("Picture1"), -1, QStringLiteral("Mercado segmentado"));
    place(emblem, 270, 300, 1965, 1515);

    label(this, QStringLiteral("MARKETING"), QStringLiteral("Label1"), QRectF(150, 1980, 2250, 420),
          {QStringLiteral("Arial"), 18, true}, ui::kLightRed);
    label(this, QStringLiteral("Vendora"), QStringLiteral("Label2"), QRectF(90, 2400, 2250, 255),
          {QStringLiteral("Arial"), 9.75, true}, Qt::white, Qt::AlignCenter);
    label(this, QStringLiteral("Ejercicios de aplicación"), QStringLiteral("Label3"), QRectF(90, 2700, 2250, 255),
          {QStringLiteral("Arial"), 8.25, false, true}, ui::kGreen, Qt::AlignCenter);
    label(this, QStringLiteral("Perfiles de segmentos"), QStringLiteral("Label4"), QRectF(90, 2955, 2250, 255),
          {QStringLiteral("Arial"), 8.25, false, true}, ui::kGreen, Qt::AlignCenter);

    // The exercise's name between two dark green lines 4 pixels wide.
    for (const double y : {3510.0, 4380.0}) {
        // Each line is 60 twips high and centred on its y; the one above 4000 is named Line1.
        auto* line = add<QWidget>(this, y < 4000 ? QStringLiteral("Line1") : QStringLiteral("Line2"), -1, QString(),
                                  QRectF(210, y - 30, 2040, 60));
        ui::setBackground(line, ui::kGreen);
    }
    label(this, QStringLiteral("SEGMENTACIÓN DEL MERCADO"), QStringLiteral("Label5"), QRectF(210, 3660, 2115, 615),
          {QStringLiteral("Arial"), 12, true, true}, ui::kGreen, Qt::AlignCenter)
        ->setWordWrap(true);

    // Caption, top and name go by index: Command1 is "&Ayuda", Command2 "&Imprimir" and Command3
    // "&Salir".
    const std::array<QString, 3> captions{QStringLiteral("&Ayuda"), QStringLiteral("&Imprimir"), QStringLiteral("&Salir")};
    const std::array<double, 3> tops{4620, 5220, 5790};
    std::array<QPushButton*, 3> buttons{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i] = add<QPushButton>(this, QStringLiteral("Command%1").arg(i + 1), -1, captions[i],
                                      QRectF(570, tops[i], 1245, 420), ui::kPlainFont);
        ui::ordinaryColours(buttons[i]);
    }
    auto* ayuda = buttons[0];
    auto* imprimir = buttons[1];
    salirButton_ = buttons[2];

    // The table is made before the lists, and siblings made later are drawn above, so the lists
    // lie over the table's column 1.
    buildTable();
    buildLists();

    label(this, QStringLiteral("TOTAL"), QStringLiteral("Label6"), QRectF(4380, 6510, 795, 255), ui::kBoldFont,
          Qt::black);
    label(this, QStringLiteral("2.000"), QStringLiteral("Label7"), QRectF(5760, 6510, 795, 255), ui::kBoldFont,
          Qt::black, Qt::AlignRight | Qt::AlignVCenter);
    // Empty until the first segmentar writes the segment's size.
    segmentTotal_ = label(this, {}, QStringLiteral("Label8"), QRectF(7530, 6510, 795, 255), ui::kBoldFont, Qt::black,
                          Qt::AlignRight | Qt::AlignVCenter);
    // Shown by segmentar during the computation, left of the totals.
    busy_ = label(this, kBusyNotice, QStringLiteral("Label9"), QRectF(900, 6510, 3450, 255), ui::kBoldFont, Qt::black,
                  Qt::AlignCenter);
    ui::setBackground(busy_, ui::kYellow);
    busy_->hide();

    buildTestsPanel();

    pictureHolder_ = new QLabel(this);
    ui::nameControl(pictureHolder_, QStringLiteral("Picture2"));
    pictureHolder_->hide();

    connect(ayuda, &QPushButton::clicked, this, [this] { shell::showModuleHelp(context_, QStringLiteral("AYU_SEG")); });
    connect(imprimir, &QPushButton::clicked, this,
            [this] { ui::ImprimirPantalla(this, pictureHolder_, context_.services); });
    connect(salirButton_, &QPushButton::clicked, this, [this] { salir(); });

    // The sample's columns are written once; afterwards only the segment's columns change.
    showSampleProfile();
}

void SegmentarWindow::buildTable() {
    table_ = new ui::Grid(ui::Grid::Mode::ReadOnly, this);
    ui::nameControl(table_, QStringLiteral("MSFlexGrid1"), -1, QStringLiteral("Perfil de la muestra y del segmento"));
    place(table_, 2520, 45, 6780, 6435);
    setControlFont(table_, ui::kPlainFont);
    ui::ordinaryColours(table_);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // 2 heading rows plus 26 category rows, so every category fits without scrolling, which is
    // turned off above.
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
    // Rows 0 and 1 and columns 0 and 1 are the ones with repeated neighbouring texts (a heading
    // over two columns, a variable's name down its rows), and only these are set to merge.
    for (int row : {0, 1}) table_->setMergeRow(row, true);
    for (int col : {0, 1}) table_->setMergeCol(col, true);

    int row = kHeaderRows;
    // Column 0 gets the variable's name once per category; column 1 stays empty because the lists
    // are laid over it.
    for (const SegmentVariable& variable : kVariables)
        for (int k = 0; k < variable.categoryCount; ++k) table_->setText(row++, 0, QString::fromUtf8(variable.name));

    // Grey strips across the figures' columns between consecutive variables. They lie on the
    // table's row lines wherever the rows fall at the window's size (the rows are whole pixels,
    // so the lines drift from the twips the table was designed in).
    for (std::size_t i = 0; i < strips_.size(); ++i) {
        // The strips are children of the viewport, so they are placed in its coordinates, the same
        // ones rowViewportPosition uses.
        strips_[i] = new QWidget(table_->viewport());
        ui::nameControl(strips_[i], QStringLiteral("Picture3"), int(i));
        ui::setBackground(strips_[i], ui::kDarkGrey);
    }
    // Resizes and shows of the viewport lead to placeOverTable through eventFilter.
    table_->viewport()->installEventFilter(this);
}

bool SegmentarWindow::eventFilter(QObject* watched, QEvent* event) {
    // Queued, so the placement runs after this event has been handled instead of in the middle of
    // it.
    if (watched == table_->viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        QMetaObject::invokeMethod(
            this, [this] { placeOverTable(); }, Qt::QueuedConnection);
    return Form::eventFilter(watched, event);
}

void SegmentarWindow::placeOverTable() {
    placeStrips();
    placeLists();
}

void SegmentarWindow::placeLists() {
    // Each list stands over its variable's rows as the table draws them: its top on the first
    // row's top and each item as high as its row, so no drift builds up down the window.
    int row = kHeaderRows;
    for (int v = 0; v < kVariableCount; ++v) {
        CategoryList* list = lists_[std::size_t(v)];
        // The first row's top, taken in viewport pixels and mapped into window coordinates.
        const int top = table_->viewport()->mapTo(this, QPoint(0, table_->rowViewportPosition(row))).y();
        std::vector<int> heights;
        for (int k = 0; k < kVariables[std::size_t(v)].categoryCount; ++k) heights.push_back(table_->rowHeight(row++));
        int height = 0;
        for (int h : heights) height += h;
        // The height is the sum of the rows, for example four rows of 22 px give Región 88 px; x
        // and width keep their design values.
        list->setGeometry(list->x(), top, list->width(), height);
        list->setItemHeights(std::move(heights));
    }
}

void SegmentarWindow::placeStrips() {
    const int left = table_->columnViewportPosition(2);
    // From the left of column 2 to the right of column 5: the four figure columns.
    const int right = table_->columnViewportPosition(5) + table_->columnWidth(5);
    int row = kHeaderRows;
    for (std::size_t i = 0; i < strips_.size(); ++i) {
        // After adding variable i's categories, row is the next variable's first row, whose top is
        // the line under variable i; for i = 0 it is row 6, Edad's first.
        row += kVariables[i].categoryCount;
        // 45/220 of that row's height and at least 2 px: a 44 px row gives 9 px, and a 6 px row
        // gives 1, raised to 2.
        const int height = std::max(2, qRound(table_->rowHeight(row) * kStripShare));
        // Centred on the row line, half above it and half below.
        strips_[i]->setGeometry(left, table_->rowViewportPosition(row) - height / 2, right - left, height);
        // Raised so the strip stays above the viewport's other children.
        strips_[i]->raise();
    }
}

void SegmentarWindow::buildLists() {
    for (int v = 0; v < kVariableCount; ++v) {
        auto* list = new CategoryList(this);
        ui::nameControl(list, QStringLiteral("List1"), v, QString::fromUtf8(kVariables[v].name));
        // The design top and height are replaced by placeLists once the table is shown or resized.
        place(list, 3870, kListTops[v], 1785, kListHeights[v]);
        setControlFont(list, ui::kPlainFont);
        QPalette palette = list->palette();
        palette.setColor(QPalette::Base, ui::kPaleGreen);
        palette.setColor(QPalette::Text, Qt::black);
        list->setPalette(palette);
        for (int k = 0; k < kVariables[v].categoryCount; ++k)
            list->addItem(QString::fromUtf8(kVariables[v].categories[std::size_t(k)]));
        list->fitItems();
        // Every change of ticks recomputes the whole segment from the records.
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
    // The cursor and the notice show during the computation, which runs without returning to the
    // event loop; repaint draws the notice at once instead of at the next paint.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    busy_->show();
    busy_->repaint();

    Selection selection{};
    // One mask per list; an empty mask leaves its variable unrestricted.
    for (int v = 0; v < kVariableCount; ++v) selection[v] = lists_[std::size_t(v)]->tickedMask();
    segment_ = Segmentar(sample_, selection);
    // selection_, and computations_ above 0, tell profile and explanation that a segment exists
    // and which ticks made it.
    selection_ = selection;
    ++computations_;

    int row = kHeaderRows;
    for (const ProfileRow& cells : segmentProfile(segment_, context_.separators)) {
        table_->setText(row, 4, QString::fromStdString(cells.count));
        table_->setText(row, 5, QString::fromStdString(cells.percent));
        ++row;
    }
    segmentTotal_->setText(QString::fromStdString(segmentSizeText(segment_.size, context_.separators)));
    // The order matters: showTests reads tests_, and the explanation reads segment_, selection_
    // and tests_, all set by this point.
    tests_ = pruebasSegmento(sample_, segment_);
    showTests();
    explanation_.refresh(explanation());

    busy_->hide();
    // Pairs with the setOverrideCursor above, since override cursors stack.
    QApplication::restoreOverrideCursor();
}

void SegmentarWindow::buildTestsPanel() {
    // Three small buttons under "&Salir", and the panel of the tests that covers the picture and
    // the title labels while it is open (the window's layout is unchanged when it is closed).
    testsButton_ = add<QPushButton>(this, QStringLiteral("Command4"), -1, QStringLiteral("Pruebas"),
                                    QRectF(90, 6255, 600, 240), kSmallFont);
    // Checkable: its toggled state opens and closes the panel.
    testsButton_->setCheckable(true);
    testsButton_->setToolTip(QStringLiteral("Prueba ji cuadrado de cada variable: segmento frente al resto"));
    auto* copy = add<QPushButton>(this, QStringLiteral("Command5"), -1, QStringLiteral("Copiar tabla"),
                                  QRectF(720, 6255, 840, 240), kSmallFont);
    auto* csv = add<QPushButton>(this, QStringLiteral("Command6"), -1, QStringLiteral("Guardar CSV"),
                                 QRectF(1590, 6255, 870, 240), kSmallFont);
    // Under the three, left of where the busy notice shows.
    auto* explain = ui::addExplanationButton(*this, this, QRectF(90, 6510, 780, 240), kSmallFont, explanation_,
                                             QStringLiteral("Explicación del segmento"),
                                             [this] { return explanation(); });
    for (QPushButton* button : {testsButton_, copy, csv, explain}) ui::ordinaryColours(button);
    // Placed over the emblem and the title labels, from 90 to 2430 across and from 45 to 4560
    // down.
    testsPanel_ = add<QLabel>(this, QStringLiteral("Label10"), -1, QString(), QRectF(90, 45, 2340, 4515), kSmallFont);
    ui::nameControl(testsPanel_, QStringLiteral("Label10"), -1, QStringLiteral("Segmento frente al resto"));
    testsPanel_->setWordWrap(true);
    testsPanel_->setTextFormat(Qt::RichText);
    testsPanel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    testsPanel_->setFrameStyle(QFrame::Box | QFrame::Plain);
    testsPanel_->setMargin(4);
    ui::setColours(testsPanel_, Qt::black, Qt::white);
    testsPanel_->hide();
    // This first call finds computations_ at 0 and writes only the prompt.
    showTests();
    connect(testsButton_, &QPushButton::toggled, this, [this](bool on) { showTestsPanel(on); });
    connect(copy, &QPushButton::clicked, this, [this] { ui::copyTable(context_.services, profile()); });
    connect(csv, &QPushButton::clicked, this, [this] { ui::saveTableCsv(this, context_.services, profile()); });
}

void SegmentarWindow::showTestsPanel(bool shown) {
    // When asked for a state the button lacks, setChecked emits toggled, which calls this again
    // with a matching state; both calls then set the same visibility.
    if (testsButton_->isChecked() != shown) testsButton_->setChecked(shown);  // comes back here
    testsPanel_->setVisible(shown);
    // Raised above the emblem and the labels it covers.
    if (shown) testsPanel_->raise();
}

void SegmentarWindow::showTests() {
    QString text = QStringLiteral("<b>Segmento frente al resto de la muestra</b><br>");
    // Until the first segmentar, only the prompt is shown.
    if (computations_ == 0) {
        testsPanel_->setText(text + QStringLiteral("Marque categorías para definir un segmento."));
        return;
    }
    // One row a variable: its name, chi-square, degrees of freedom, p and the mark.
    text += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">"
                           "<tr><td></td><td align=\"right\"><b>χ²</b></td><td align=\"right\"><b>g.l.</b></td>"
                           "<td align=\"right\"><b>p</b></td><td></td></tr>");
    for (int v = 0; v < kVariableCount; ++v) {
        const SegmentTestCells cells = segmentTestCells(tests_[std::size_t(v)], context_.separators);
        const auto cell = [](const std::string& figure) {
            // Escaped because the panel shows rich text.
            return QStringLiteral("<td align=\"right\">%1</td>").arg(QString::fromStdString(figure).toHtmlEscaped());
        };
        text += QStringLiteral("<tr><td>%1</td>").arg(QString::fromUtf8(kVariables[std::size_t(v)].name).toHtmlEscaped());
        // A test that was not computed gets one cell across the four figure columns.
        if (tests_[std::size_t(v)].computed)
            text += cell(cells.chi2) + cell(cells.df) + cell(cells.p) + cell(cells.mark) + QStringLiteral("</tr>");
        else
            text += QStringLiteral("<td colspan=\"4\" align=\"right\">Sin prueba</td></tr>");
    }
    // The 5 % level written with the separators in use, for example "0,05" where the comma is the
    // decimal separator.
    text += QStringLiteral("</table><br>* diferencia significativa (p &lt; %1): el segmento se distingue del "
                           "resto en esa variable.")
                .arg(QString::fromStdString(core::formatNumber(0.05, "0.00", context_.separators)));
    // The chi-square test's own warning for each variable whose expected counts are too small.
    for (int v = 0; v < kVariableCount; ++v) {
        // An empty text means there is no warning for that variable.
        const std::string warning = core::approximationWarning(tests_[std::size_t(v)], context_.separators);
        if (!warning.empty())
            text += QStringLiteral("<br>%1: %2")
                        .arg(QString::fromUtf8(kVariables[std::size_t(v)].name).toHtmlEscaped(),
                             QString::fromStdString(warning).toHtmlEscaped());
    }
    testsPanel_->setText(text);
}

core::TextTable SegmentarWindow::profile() const {
    // Null pointers before the first computation, so the exported table leaves out the segment's
    // figures and the tests.
    return profileTable(sample_.counts, computations_ > 0 ? &segment_ : nullptr, computations_ > 0 ? &tests_ : nullptr);
}

core::Explanation SegmentarWindow::explanation() const {
    // Empty until a segment exists.
    if (computations_ == 0) return {};
    return explicarSegmento(sample_, selection_, segment_, tests_, context_.separators);
}

void SegmentarWindow::salir() {
    // The menu is restored before exitRequested, which the title connects to endExercise, closing
    // this window and then the title.
    context_.restaurarMenu(false);
    emit exitRequested();
}

}  // namespace vendora::segmentation
