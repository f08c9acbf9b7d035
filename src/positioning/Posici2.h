#pragma once
// POSICI_2, the work window of the positioning exercise: the ratings table with its counts and
// names, the .pos file, "&Obtener mapa" with the map, the coordinates table, the enlarged map and
// the printed report.

#include "positioning/PerceptualMap.h"
#include "positioning/PositioningCase.h"
#include "ui/AppContext.h"
#include "ui/Form.h"

#include <array>
#include <vector>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace vendora::ui {
class EnlargeToggle;
class Grid;
}  // namespace vendora::ui

namespace vendora::positioning {

class MapPicture;

class Posici2 : public ui::Form {
    Q_OBJECT
public:
    // With `demonstration`, the demonstration case is loaded and its map computed on opening.
    Posici2(ui::AppContext& context, QWidget* parent, bool demonstration);

    void obtenerMapa();
    void ampliar();
    void coordenadas();
    void nuevo();
    void abrir();
    void guardar();
    void imprimir();
    void denominar();
    void conforme();

    // The case as the window holds it: the counts, the names and the cells' texts.
    CasoPosicionamiento currentCase() const;
    const CoordenadasMapa& storedCoordinates() const { return stored_; }
    bool enlarged() const;

private:
    void build();
    void buildNamingPanel();
    void applyCounts();
    void writeHeaders();
    void writeCornerText();
    void shortenCells();
    void ratingKey(int row, int col, int& key);
    void loadCase(const CasoPosicionamiento& positioningCase);
    void emptyCase();
    void clearMap();
    void drawMap();
    void writeCoordinateValues();
    void returnFromEnlarged();
    void salir();

    ui::AppContext& context_;
    CoordenadasMapa stored_;
    std::array<QString, 8> brandNames_;
    std::array<QString, 10> attributeNames_;
    bool coordinatesShown_ = false;

    QGroupBox* ratingsFrame_ = nullptr;
    ui::Grid* ratings_ = nullptr;
    QGroupBox* coordinatesFrame_ = nullptr;
    ui::Grid* coordinates_ = nullptr;
    QSpinBox* brandSpinner_ = nullptr;
    QSpinBox* attributeSpinner_ = nullptr;
    QPushButton* coordinatesButton_ = nullptr;
    QPushButton* salirButton_ = nullptr;
    MapPicture* map_ = nullptr;
    ui::EnlargeToggle* enlarge_ = nullptr;
    QWidget* namingPanel_ = nullptr;
    std::array<QLineEdit*, 8> brandBoxes_{};
    std::array<QLineEdit*, 10> attributeBoxes_{};
    std::array<QWidget*, 8> brandLabels_{};
    std::array<QWidget*, 10> attributeLabels_{};
};

// Opens the work window (an open one comes to the front).
QWidget* openPosici2(ui::AppContext& context, bool demonstration);

}  // namespace vendora::positioning
