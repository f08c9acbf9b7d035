#pragma once
// TABULA, the cross-tabulation window: a tab strip over three pages (questionnaire design, data
// entry, tabulation) and, always visible, the database buttons "&Nueva", "&Abrir" and
// "&Guardar", "A&yuda" and "&Salir". The window holds the database: the 20 variables' texts and
// answer counts, and the codes in the data grid, which is their store.

#include "crosstab/Database.h"
#include "crosstab/Tabulation.h"
#include "ui/AppContext.h"
#include "ui/Form.h"
#include "ui/Tour.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTabBar;

namespace vendora::ui {
class Grid;
class Spinner;
}  // namespace vendora::ui

namespace vendora::crosstab {

class Tabula : public ui::Form {
    Q_OBJECT
public:
    Tabula(ui::AppContext& context, QWidget* parent);

    int variables() const { return v_; }
    int cases() const { return n_; }
    int question() const { return q_; }
    const Variable& variable(int i) const { return variables_[std::size_t(i - 1)]; }
    bool tableShown() const { return tableShown_; }

    // The database as it would be saved: variables 1 to V, cases 1 to N from the grid.
    BaseDatos database() const;

    // Reads a .tab file whole and, only when it is sound, makes it the database on screen; a
    // malformed file is refused with a message naming the file and the line.
    bool openFile(const QString& path);
    void selectTab(int index);
    // "&T A B U L A R" with these variables chosen in the two lists (1-based).
    void tabulate(int row, int col);
    // "&Imprimir tabla": the report of the table shown to the results output window.
    void imprimirTabla();

private:
    void build();
    void buildDesignPage(QWidget* page);
    void buildDataPage(QWidget* page);
    void buildTablePage(QWidget* page);

    // Design page.
    void variablesChanged(int value);
    void showQuestion();
    void changeAnswers(int count);
    // Data page.
    void formatDataGrid();
    void writeHeaderRow();
    void casesChanged(int n, int old);
    void codeKey(int row, int col, int& key);
    // Tabulation page.
    void tabularClicked();
    void runTabulation();
    void showChoosing();
    void resetTablePage();
    void fillLists();
    void fillResultGrid(const Tabulacion& table);
    void cambiarFilaColumna();

    void nueva();
    void abrir();
    void guardar();
    void salir();
    void clearVariables();

    ui::AppContext& context_;

    std::array<Variable, kMaxVariables> variables_{};
    int v_ = 0;
    int n_ = 0;
    int q_ = 1;

    QTabBar* tabs_ = nullptr;
    std::array<QWidget*, 3> pages_{};
    QPushButton* salirButton_ = nullptr;

    QScrollBar* variablesBar_ = nullptr;
    QLabel* variablesBox_ = nullptr;
    QLabel* questionBox_ = nullptr;
    QLineEdit* questionText_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    std::array<QLabel*, kMaxAnswers> codeLabels_{};
    std::array<QLineEdit*, kMaxAnswers> answerBoxes_{};
    QLabel* answersBox_ = nullptr;

    ui::Grid* dataGrid_ = nullptr;
    ui::Spinner* casesSpinner_ = nullptr;
    QLabel* casesBox_ = nullptr;
    int editRow_ = 0, editCol_ = 0;  // the cell whose edit is open

    QLabel* prompt_ = nullptr;
    QGroupBox* rowFrame_ = nullptr;
    QGroupBox* colFrame_ = nullptr;
    QListWidget* rowList_ = nullptr;
    QListWidget* colList_ = nullptr;
    QPushButton* tabular_ = nullptr;
    QPushButton* swap_ = nullptr;
    QPushButton* print_ = nullptr;
    QLabel* rowHeader_ = nullptr;
    QLabel* colHeader_ = nullptr;
    ui::Grid* resultGrid_ = nullptr;
    bool tableShown_ = false;
    std::optional<Tabulacion> table_;
};

void openTabula(ui::AppContext& context);

// The tour: the three pages with the example database SEG.TAB open.
std::vector<ui::TourShot> crosstabTourShots();

}  // namespace vendora::crosstab
