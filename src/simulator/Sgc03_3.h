#pragma once
// SGC03_3, the results window: the last stored quarter computed and shown for the three firms in
// three scrolling panels (decisions, results, accumulated results); from it the next quarter, the
// report of any quarter through the results output window, and the efficiency panel on leaving.

#include "simulator/Simulador.h"
#include "ui/Form.h"

#include <array>
#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace vendora::simulator {

class Sgc03_3 : public ui::Form {
    Q_OBJECT
public:
    // `state` is the computed quarter, as written to the state file.
    Sgc03_3(ui::AppContext& context, SetupPtr setup, EstadoSimulacion state, QWidget* parent);

    const EstadoSimulacion& state() const { return state_; }

    void nuevasDecisiones();
    void imprimir();
    void conformeInforme();
    void salir();
    void conformeEficacia();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // One shown figure: its label and how it is computed and written.
    struct Figure {
        QLabel* label;
        std::function<double(const EstadoSimulacion&)> value;
        const char* pattern;
    };

    void build();
    QWidget* buildDecisions(double top);
    QWidget* buildResults(double top);
    QWidget* buildAccumulated(double top);
    void buildPrintPanel();
    void buildEfficiencyPanel();
    void fill();
    void layoutArea();
    QLabel* caption(QWidget* parent, const QString& text, const QRectF& r, bool bold = false,
                    Qt::Alignment alignment = Qt::AlignLeft);
    QLabel* figure(QWidget* parent, const QRectF& r, std::function<double(const EstadoSimulacion&)> value,
                   const char* pattern);

    ui::AppContext& context_;
    SetupPtr setup_;
    EstadoSimulacion state_;

    QLabel* yearQuarter_ = nullptr;
    QLabel* indices_ = nullptr;
    QWidget* viewport_ = nullptr;
    QWidget* area_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    std::vector<Figure> figures_;
    std::array<QLabel*, 3> accumulatedEfficiency_{};
    QPushButton* salirButton_ = nullptr;

    QGroupBox* printPanel_ = nullptr;
    QListWidget* periods_ = nullptr;
    QGroupBox* efficiencyPanel_ = nullptr;
    std::array<QLineEdit*, 3> efficiency_{};
    std::array<QLabel*, 3> winner_{};
    QPushButton* efficiencyOk_ = nullptr;
};

}  // namespace vendora::simulator
