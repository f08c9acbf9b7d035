// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TABULA, the cross-tabulation window: a tab strip over three pages (questionnaire design, data
// entry, tabulation) and, always visible, the database buttons "&Nueva", "&Abrir" and
// "&Guardar", "A&yuda" and "&Salir". The database is the engine's BaseEditable; the pages show
// it and write every change into it, and saving, tabulating and the CLI read only the model.

#include "crosstab/Database.h"
#include "crosstab/Tabulation.h"
#include "ui/AppContext.h"
#include "ui/ExplanationWindow.h"
#include "ui/Form.h"
#include "ui/Tour.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class QComboBox;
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

    int variables() const { return base_.numeroVariables(); }
    int cases() const { return base_.numeroCasos(); }
    int question() const { return q_; }
    const Variable& variable(int i) const { return base_.variable(i); }
    bool tableShown() const { return tableShown_; }
    const BaseEditable& model() const { return base_; }
    // The table shown, if any.
    const std::optional<Tabulacion>& table() const { return table_; }

    // The database as it would be saved: variables 1 to V, cases 1 to N.
    BaseDatos database() const { return base_.baseDatos(); }

    // Reads a .tab file whole and, only when it is sound, makes it the database on screen; a
    // malformed file is refused with a message naming the file and the line.
    bool openFile(const QString& path);
    void selectTab(int index);
    // "&T A B U L A R" with these variables chosen in the two lists (1-based).
    void tabulate(int row, int col);
    // "&Imprimir tabla": the report of the table shown to the results output window.
    void imprimirTabla();
    // The choice of percentages of the table shown (and of the next tabulation).
    void choosePercentages(Porcentajes porcentajes);
    // "Esperadas y residuos": the expected counts and adjusted residuals of the table shown.
    void showExpected();
    // The result table out of the program: to the clipboard, or saved as CSV.
    void copyTable();
    void saveTableCsv();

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
    void showTest(const Tabulacion& table);
    Porcentajes percentagesChosen() const;

    // A database read from a file, on every page.
    void showDatabase(const BaseDatos& base);
    void nueva();
    void abrir();
    void guardar();
    void salir();

    ui::AppContext& context_;

    BaseEditable base_;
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
    QComboBox* percentages_ = nullptr;
    QLabel* testLine_ = nullptr;
    QLabel* testNotes_ = nullptr;
    Porcentajes lastPercentages_ = Porcentajes::Columna;
    QPushButton* expectedButton_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* csvButton_ = nullptr;
    bool tableShown_ = false;
    std::optional<Tabulacion> table_;
    // "Explicación": the table on screen in words (none before a tabulation).
    ui::ExplanationWindow explanation_{this};
    core::Explanation shownExplanation() const;
};

void openTabula(ui::AppContext& context);

// The model's texts are UTF-8 like Qt's.
inline QString qs(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string ss(const QString& text) {
    return text.toStdString();
}

// The tour: the three pages with the example database SEG.TAB open.
std::vector<ui::TourShot> crosstabTourShots();

}  // namespace vendora::crosstab
