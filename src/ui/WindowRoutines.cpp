#include "ui/WindowRoutines.h"

#include "ui/Form.h"
#include "ui/Twips.h"

namespace vendora::ui {

void PintarDegradado(Form* window, int red, int green, int blue) {
    window->setGradient(red, green, blue);
}

void CentrarVentana(QWidget* window) {
    const QSize screen = Twips::screenPixels();
    window->move((screen.width() - window->width()) / 2, (screen.height() - window->height()) / 2);
}

}  // namespace vendora::ui
