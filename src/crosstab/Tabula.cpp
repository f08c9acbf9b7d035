// SPDX-License-Identifier: GPL-3.0-or-later
#include "crosstab/Tabula.h"

#include "core/CaseFile.h"
#include "core/TextFile.h"
#include "crosstab/TabFile.h"
#include "shell/ModuleHelp.h"
#include "ui/CaseFileDialogs.h"
#include "ui/Colours.h"
#include "ui/Grid.h"
#include "ui/Look.h"
#include "ui/Spinner.h"
#include "ui/UnsavedChanges.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>

namespace vendora::crosstab {
namespace {

// The classic window was 9600 × 7200 twips with its caption bar and border; this lay inside.
constexpr double kWindowWidth = 9600;
constexpr double kWindowHeight = 6900;
// The pages lie under the tab strip, all in the same place.
constexpr double kPageLeft = 120, kPageTop = 480, kPageWidth = 9360, kPageHeight = 5280;

// Holds the filter and the "tab" extension for the open and save dialogs. Its third member is what
// openFile passes to readFile as limits.
const ui::CaseFileType kTabFile{QStringLiteral("Tabulación  (*.tab) |*.tab"), QStringLiteral("tab"), {}};


// The hourglass while a file is read or written.
class BusyPointer {
public:
    // Sets the wait cursor for the object's lifetime and restores it in the destructor, so every
    // exit from the scope puts the cursor back. Copying is forbidden so that each set has exactly
    // one restore.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace

// The order matters. build creates every control the later calls use, and fixAtDesignSize runs
// once all of them are placed. selectTab(0), at the end, hides the two pages that share page one's
// place.
Tabula::Tabula(ui::AppContext& context, QWidget* parent)
    : Form(parent, QStringLiteral("TABULA"), QStringLiteral("TABULACIÓN CRUZADA DE DATOS"),
           QSizeF(kWindowWidth, kWindowHeight)),
      context_(context) {
    setAttribute(Qt::WA_DeleteOnClose);
    ui::setFixedBorder(this);
    ui::setBackground(this, ui::kLightGrey);

    build();
    fixAtDesignSize();
    setCancelButton(salirButton_);
    // Closing the window by its frame goes through salir, so the unsaved-changes question and the
    // menu restore happen there as well.
    setCloseForwarding([this] { salir(); });

    formatDataGrid();
    showQuestion();
    selectTab(0);
}

void Tabula::build() {
    tabs_ = add<QTabBar>(this, QStringLiteral("TabStrip1"), -1, QStringLiteral("Páginas"),
                         QRectF(kPageLeft, 120, kPageWidth, 360), ui::kPlainFont);
    tabs_->addTab(QStringLiteral("Diseño del cuestionario (preguntas y respuestas)"));
    tabs_->addTab(QStringLiteral("  Entrada de datos  "));
    tabs_->addTab(QStringLiteral("   Tabulación   "));
    tabs_->setTabToolTip(0, QStringLiteral("Especificar títulos de las preguntas y respuestas "));
    tabs_->setExpanding(false);
    tabs_->setDrawBase(false);
    ui::ordinaryColours(tabs_);

    // All three group boxes get the same rectangle. Which one is seen is decided only by
    // selectTab.
    for (std::size_t i = 0; i < pages_.size(); ++i)
        pages_[i] = add<QGroupBox>(this, QStringLiteral("Page%1").arg(i + 1), -1, QString(),
                                   QRectF(kPageLeft, kPageTop, kPageWidth, kPageHeight), ui::kPlainFont);
    buildDesignPage(pages_[0]);
    buildDataPage(pages_[1]);
    buildTablePage(pages_[2]);
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { selectTab(index); });

    auto* database = add<QGroupBox>(this, QStringLiteral("Frame4"), -1, QStringLiteral("Base de datos"),
                                    QRectF(kPageLeft, 5850, 4320, 870), ui::kPlainFont);
    const std::array<QString, 3> captions{QStringLiteral("&Nueva"), QStringLiteral("&Abrir"),
                                          QStringLiteral("&Guardar")};
    std::array<QPushButton*, 3> buttons{};
    // The buttons start at 180, 1560 and 2940 twips, each 1230 wide, which leaves 150 twips
    // between them.
    for (std::size_t i = 0; i < 3; ++i)
        buttons[i] = add<QPushButton>(database, QStringLiteral("Command%1").arg(i + 1), -1, captions[i],
                                      QRectF(180 + double(i) * 1380, 330, 1230, 390), ui::kPlainFont);
    connect(buttons[0], &QPushButton::clicked, this, [this] { nueva(); });
    connect(buttons[1], &QPushButton::clicked, this, [this] { abrir(); });
    connect(buttons[2], &QPushButton::clicked, this, [this] { guardar(); });

    auto* ayuda = add<QPushButton>(this, QStringLiteral("Command4"), -1, QStringLiteral("A&yuda"),
                                   QRectF(6600, 6180, 1230, 390), ui::kPlainFont);
    salirButton_ = add<QPushButton>(this, QStringLiteral("Command5"), -1, QStringLiteral("&Salir"),
                                    QRectF(8010, 6180, 1230, 390), ui::kPlainFont);
    // Between the database buttons and "Ayuda", on every page: the last table's explanation.
    ui::addExplanationButton(*this, this, QRectF(4950, 6180, 1500, 390), ui::kPlainFont, explanation_,
                             QStringLiteral("Explicación de la tabla"), [this] { return shownExplanation(); });
    connect(ayuda, &QPushButton::clicked, this, [this] { shell::showModuleHelp(context_, QStringLiteral("AYU_TAB")); });
    connect(salirButton_, &QPushButton::clicked, this, [this] { salir(); });
}

// When the strip shows another tab, only its index is changed here. currentChanged then calls back
// with a matching index, so the refresh below runs once, not twice.
void Tabula::selectTab(int index) {
    if (tabs_->currentIndex() != index) {
        tabs_->setCurrentIndex(index);  // comes back here through currentChanged
        return;
    }
    for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(int(i) == index);
    // The test's notes lie outside the pages, beside the database frame: only with the table.
    testNotes_->setVisible(index == 2 && tableShown_ && !testNotes_->text().isEmpty());
    // The header row is rewritten each time the data page is entered, so question texts edited on
    // the design page appear over their columns. The lists of the tabulation page are likewise
    // refilled on entry.
    if (index == 1) writeHeaderRow();
    if (index == 2) fillLists();
}

void Tabula::nueva() {
    // If leaving is refused, everything stays as it was.
    if (!ui::mayLeave(context_.services, this, base_.modificada(), ui::Leaving::New)) return;
    resultGrid_->clearAll();
    dataGrid_->clearAll();
    // Unlike in showDatabase, signals are not blocked here, so the bar's valueChanged reaches
    // variablesChanged before vaciar empties the model.
    variablesBar_->setValue(0);
    casesSpinner_->setValue(0);
    casesBox_->setText(QStringLiteral("0"));
    base_.vaciar();
    q_ = 1;
    showQuestion();
    formatDataGrid();
    resetTablePage();
    // The index passed equals the strip's own, so this refreshes the visible page without
    // switching to another one.
    selectTab(tabs_->currentIndex());
}

void Tabula::abrir() {
    if (!ui::mayLeave(context_.services, this, base_.modificada(), ui::Leaving::Open)) return;
    const std::optional<BaseDatos> read = ui::openCaseFile<BaseDatos>(
        this, context_.services, kTabFile, [](std::istream& in) { return readTabFile(in); });
    // A cancelled or refused file leaves the database on screen unchanged.
    if (read) showDatabase(*read);
}

bool Tabula::openFile(const QString& path) {
    // The busy pointer lives only inside the lambda, so the normal cursor is back before any
    // refusal message appears.
    core::ReadResult<BaseDatos> read = [&path] {
        const BusyPointer busy;
        return core::readFile<BaseDatos>(ss(path), [](std::istream& in) { return readTabFile(in); },
                                         kTabFile.limits);
    }();
    if (!read) {
        context_.services.message(this, ui::refusedFileMessage(path, read.problem()));
        return false;
    }
    showDatabase(*read);
    return true;
}

void Tabula::showDatabase(const BaseDatos& base) {
    const BusyPointer busy;
    // The model is loaded first; everything below reads the counts and codes back from base_.
    base_.cargar(base);
    {
        // The model holds the count already; the bar only shows it.
        const QSignalBlocker blocker(variablesBar_);
        variablesBar_->setValue(base.numeroVariables());
    }
    variablesBox_->setText(QString::number(base.numeroVariables()));

    // The grid takes the cases directly, not one spinner step at a time.
    dataGrid_->clearAll();
    // Formatting follows clearAll, so the grid has its columns, widths and header cell before the
    // cases are written into it.
    formatDataGrid();
    {
        const QSignalBlocker blocker(casesSpinner_);
        casesSpinner_->setValue(base.numeroCasos());
    }
    const int n = base_.numeroCasos(), v = base_.numeroVariables();
    casesBox_->setText(QString::number(n));
    // Rows only grow here. Row 0 is the header, so N cases need N + 1 rows.
    if (dataGrid_->rows() < n + 1) dataGrid_->setRows(n + 1);
    for (int c = 1; c <= n; ++c) {
        dataGrid_->setText(c, 0, QString::number(c));
        for (int i = 1; i <= v; ++i) {
            const char code = base_.codigo(c, i);
            // A blank code leaves its cell empty: the case line "1 3" fills columns 1 and 3 and
            // leaves column 2 blank.
            if (code != ' ') dataGrid_->setText(c, i, QString(QChar::fromLatin1(code)));
        }
    }
    // After a load, the design page starts again at question 1.
    q_ = 1;
    showQuestion();
    next_->setEnabled(true);
    resetTablePage();
    selectTab(tabs_->currentIndex());
}

void Tabula::guardar() {
    // A snapshot of the model is written out. The model is marked saved only when saveCaseFile
    // returns a path, so a cancelled dialog keeps the unsaved state.
    const BaseDatos base = database();
    const std::optional<QString> path = ui::saveCaseFile(this, context_.services, kTabFile,
                                                         [&base](std::ostream& out) { writeTabFile(out, base); });
    if (!path) return;
    base_.guardada();
    ui::tellSaved(this, context_.services, QFileInfo(*path).absoluteFilePath());
}

void Tabula::salir() {
    if (!ui::mayLeave(context_.services, this, base_.modificada())) return;
    // The menu is restored before the window closes itself.
    context_.restaurarMenu(false);
    closeFromCode();
}

void openTabula(ui::AppContext& context) {
    context.windows.showOrCreate(QStringLiteral("TABULA"), [&context] { return new Tabula(context, context.owner); });
}

}  // namespace vendora::crosstab
