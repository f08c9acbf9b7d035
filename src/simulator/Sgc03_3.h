// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SGC03_3, the results window: the last stored quarter computed and shown for the three firms in
// three scrolling panels (decisions, results, accumulated results); from it the next quarter, the
// report of any quarter through the results output window, and the efficiency panel on leaving.

#include "simulator/FilasResultado.h"
#include "simulator/SimulatorScreen.h"
#include "ui/ExplanationWindow.h"

#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace vendora::simulator {

class Sgc03_3 : public SimulatorScreen {
    Q_OBJECT
public:
    // `state` is the computed quarter, as written to the state file.
    Sgc03_3(ui::AppContext& context, SetupPtr setup, EstadoSimulacion state, QWidget* parent);

    void nuevasDecisiones();
    void imprimir();
    void conformeInforme();
    void clasificacion();
    void guardarCsv();
    void salir();
    void conformeEficacia();
    // In a class: the firm of `team` shown in the first column.
    void showTeam(int team);
    // The quarter on screen in words, for the firm whose team is viewing (firm 1 in an ordinary
    // game); empty when the teacher switched the explanations off.
    core::Explanation explanation() const;
    ui::ExplanationWindow& explanationWindow() { return explanation_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // One shown figure: its label, what it reads, its firm column (0 first) and its pattern.
    struct Figure {
        QLabel* label;
        const Lectura* reading;
        int column;
        const char* pattern;
        QString what;  // the row and reading it shows, for the reader: "Ventas, B"
    };
    struct FirmCaption {
        QLabel* label;
        int column;
    };
    struct FigureColumn {
        double left;
        double width;
    };

    void build();
    QWidget* buildDecisions(double top);
    QWidget* buildResults(double top);
    QWidget* buildAccumulated(double top);
    void buildPrintPanel();
    void buildEfficiencyPanel();
    void hidePrintPanel();
    void fill();
    void layoutArea();
    std::array<int, kFirms> columnOrder() const;
    QString text(double value, const char* pattern) const;
    QLabel* caption(QWidget* parent, const QString& text, const QRectF& r, bool bold = false,
                    Qt::Alignment alignment = Qt::AlignLeft);
    QLabel* firmCaption(QWidget* parent, int column, const QRectF& r, Qt::Alignment alignment);
    QLabel* figure(QWidget* parent, const QRectF& r, const Lectura& reading, int column, const char* pattern,
                   const QString& what);
    void groupCaptions(QWidget* panel, const FilaResultado& row, double y);
    // A row's figures for the three firm columns; `columns` holds each firm's places in turn.
    void figureRow(QWidget* panel, const FilaResultado& row, double y, const std::vector<FigureColumn>& columns);

    int viewingTeam_ = kMiEmpresa;

    QLabel* yearQuarter_ = nullptr;
    QLabel* indices_ = nullptr;
    QWidget* viewport_ = nullptr;
    QWidget* area_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    std::vector<Figure> figures_;
    std::vector<FirmCaption> firmCaptions_;
    QPushButton* salirButton_ = nullptr;
    QPushButton* teamButton_ = nullptr;

    QGroupBox* printPanel_ = nullptr;
    QListWidget* periods_ = nullptr;
    QPushButton* reportOk_ = nullptr;
    QGroupBox* efficiencyPanel_ = nullptr;
    std::array<QLineEdit*, 3> efficiency_{};
    std::array<QLabel*, 3> winner_{};
    QPushButton* efficiencyOk_ = nullptr;
    ui::ExplanationWindow explanation_{this};
};

}  // namespace vendora::simulator
