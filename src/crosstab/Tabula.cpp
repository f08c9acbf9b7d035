#include "crosstab/Tabula.h"

#include "core/CaseFile.h"
#include "core/TextFile.h"
#include "crosstab/TabFile.h"
#include "crosstab/TabulaLook.h"
#include "shell/ModuleHelp.h"
#include "ui/CaseFileDialogs.h"
#include "ui/Colours.h"
#include "ui/Grid.h"
#include "ui/Spinner.h"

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

const QString kFilter = QStringLiteral("Tabulación  (*.tab) |*.tab");
const QColor kBackground{192, 192, 192};

// The hourglass while a file is read or written.
class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace

Tabula::Tabula(ui::AppContext& context, QWidget* parent)
    : Form(parent, QStringLiteral("TABULA"), QStringLiteral("TABULACIÓN CRUZADA DE DATOS"),
           QSizeF(kWindowWidth, kWindowHeight)),
      context_(context) {
    setAttribute(Qt::WA_DeleteOnClose);
    ui::setFixedBorder(this);
    ui::setBackground(this, kBackground);

    clearVariables();
    build();
    resizeTwips(kWindowWidth, kWindowHeight);
    setFixedSize(size());
    centre();
    setCancelButton(salirButton_);
    setCloseForwarding([this] { salir(); });

    formatDataGrid();
    showQuestion();
    selectTab(0);
}

void Tabula::build() {
    tabs_ = new QTabBar(this);
    ui::nameControl(tabs_, QStringLiteral("TabStrip1"), -1, QStringLiteral("Páginas"));
    tabs_->addTab(QStringLiteral("Diseño del cuestionario (preguntas y respuestas)"));
    tabs_->addTab(QStringLiteral("  Entrada de datos  "));
    tabs_->addTab(QStringLiteral("   Tabulación   "));
    tabs_->setTabToolTip(0, QStringLiteral("Especificar títulos de las preguntas y respuestas "));
    tabs_->setExpanding(false);
    tabs_->setDrawBase(false);
    place(tabs_, kPageLeft, 120, kPageWidth, 360);
    setControlFont(tabs_, kPlain);
    ui::ordinaryColours(tabs_);

    for (std::size_t i = 0; i < pages_.size(); ++i) {
        auto* page = new QGroupBox(this);
        ui::nameControl(page, QStringLiteral("Page%1").arg(i + 1));
        place(page, kPageLeft, kPageTop, kPageWidth, kPageHeight);
        setControlFont(page, kPlain);
        pages_[i] = page;
    }
    buildDesignPage(pages_[0]);
    buildDataPage(pages_[1]);
    buildTablePage(pages_[2]);
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { selectTab(index); });

    auto* database = new QGroupBox(QStringLiteral("Base de datos"), this);
    ui::nameControl(database, QStringLiteral("Frame4"), -1, database->title());
    place(database, kPageLeft, 5850, 4320, 870);
    setControlFont(database, kPlain);
    const std::array<QString, 3> captions{QStringLiteral("&Nueva"), QStringLiteral("&Abrir"),
                                          QStringLiteral("&Guardar")};
    std::array<QPushButton*, 3> buttons{};
    for (std::size_t i = 0; i < 3; ++i) {
        buttons[i] = new QPushButton(captions[i], database);
        ui::nameControl(buttons[i], QStringLiteral("Command%1").arg(i + 1), -1, captions[i]);
        place(buttons[i], 180 + double(i) * 1380, 330, 1230, 390);
        setControlFont(buttons[i], kPlain);
    }
    connect(buttons[0], &QPushButton::clicked, this, [this] { nueva(); });
    connect(buttons[1], &QPushButton::clicked, this, [this] { abrir(); });
    connect(buttons[2], &QPushButton::clicked, this, [this] { guardar(); });

    auto* ayuda = new QPushButton(QStringLiteral("A&yuda"), this);
    ui::nameControl(ayuda, QStringLiteral("Command4"), -1, ayuda->text());
    place(ayuda, 6600, 6180, 1230, 390);
    salirButton_ = new QPushButton(QStringLiteral("&Salir"), this);
    ui::nameControl(salirButton_, QStringLiteral("Command5"), -1, salirButton_->text());
    place(salirButton_, 8010, 6180, 1230, 390);
    for (QPushButton* button : {ayuda, salirButton_}) setControlFont(button, kPlain);
    connect(ayuda, &QPushButton::clicked, this, [this] { shell::showModuleHelp(context_, QStringLiteral("AYU_TAB")); });
    connect(salirButton_, &QPushButton::clicked, this, [this] { salir(); });
}

void Tabula::selectTab(int index) {
    if (tabs_->currentIndex() != index) {
        tabs_->setCurrentIndex(index);  // comes back here through currentChanged
        return;
    }
    for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(int(i) == index);
    if (index == 1) writeHeaderRow();
    if (index == 2) fillLists();
}

void Tabula::clearVariables() {
    variables_.fill(Variable{});
}

BaseDatos Tabula::database() const {
    BaseDatos base;
    base.variables.assign(variables_.begin(), variables_.begin() + v_);
    base.casos.reserve(std::size_t(n_));
    std::vector<std::string> cells(static_cast<std::size_t>(v_));
    for (int c = 1; c <= n_; ++c) {
        for (int i = 1; i <= v_; ++i) cells[std::size_t(i - 1)] = ss(dataGrid_->text(c, i));
        base.casos.push_back(lineaCaso(cells));
    }
    return base;
}

void Tabula::nueva() {
    resultGrid_->clearAll();
    dataGrid_->clearAll();
    variablesBar_->setValue(0);
    casesSpinner_->setValue(0);
    n_ = 0;
    casesBox_->setText(QStringLiteral("0"));
    clearVariables();
    q_ = 1;
    showQuestion();
    formatDataGrid();
    resetTablePage();
    selectTab(tabs_->currentIndex());
}

void Tabula::abrir() {
    const std::optional<QString> path = context_.services.openFileName(this, kFilter);
    if (!path) return;
    openFile(*path);
}

bool Tabula::openFile(const QString& path) {
    core::ReadResult<BaseDatos> read = [&path] {
        const BusyPointer busy;
        return readTabFile(std::filesystem::path(ss(path)));
    }();
    if (!read) {
        context_.services.message(this, qs(core::describeProblem(ss(path), read.problem())));
        return false;
    }
    const BusyPointer busy;
    const BaseDatos& base = *read;
    clearVariables();
    for (int i = 0; i < base.numeroVariables(); ++i) variables_[std::size_t(i)] = base.variables[std::size_t(i)];
    variablesBar_->setValue(base.numeroVariables());
    v_ = base.numeroVariables();

    // The grid takes the cases directly, not one spinner step at a time.
    dataGrid_->clearAll();
    formatDataGrid();
    {
        const QSignalBlocker blocker(casesSpinner_);
        casesSpinner_->setValue(base.numeroCasos());
    }
    n_ = base.numeroCasos();
    casesBox_->setText(QString::number(n_));
    if (dataGrid_->rows() < n_ + 1) dataGrid_->setRows(n_ + 1);
    for (int c = 1; c <= n_; ++c) {
        dataGrid_->setText(c, 0, QString::number(c));
        const std::string& line = base.casos[std::size_t(c - 1)];
        for (int i = 1; i <= v_; ++i) {
            const char code = line[std::size_t(i - 1)];
            if (code != ' ') dataGrid_->setText(c, i, QString(QChar::fromLatin1(code)));
        }
    }
    q_ = 1;
    showQuestion();
    next_->setEnabled(true);
    resetTablePage();
    selectTab(tabs_->currentIndex());
    return true;
}

void Tabula::guardar() {
    const BaseDatos base = database();
    const std::optional<QString> path = ui::saveCaseFile(this, context_.services, {kFilter, QStringLiteral("tab"), {}},
                                                         [&base](std::ostream& out) { writeTabFile(out, base); });
    if (path)
        context_.services.message(this,
                                  QStringLiteral("Fichero guardado como: ") + QFileInfo(*path).absoluteFilePath());
}

void Tabula::salir() {
    context_.restaurarMenu(false);
    closeFromCode();
}

void openTabula(ui::AppContext& context) {
    context.windows.showOrCreate(QStringLiteral("TABULA"), [&context] { return new Tabula(context, context.owner); });
}

}  // namespace vendora::crosstab
