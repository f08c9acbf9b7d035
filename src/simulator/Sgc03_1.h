#pragma once
// SGC03_1, the simulator's title window: start a new simulation or continue the stored one.

#include "simulator/Simulador.h"
#include "ui/Form.h"

class QRadioButton;

namespace vendora::simulator {

class Sgc03_1 : public ui::Form {
    Q_OBJECT
public:
    Sgc03_1(ui::AppContext& context, SetupPtr setup, QWidget* parent);

private:
    void continuar();
    void salir();

    ui::AppContext& context_;
    SetupPtr setup_;
    QRadioButton* nueva_ = nullptr;
};

}  // namespace vendora::simulator
