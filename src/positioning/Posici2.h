// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// POSICI_2, the work window of the positioning exercise: a view of the case model (the ratings
// table with its counts and names), the .pos file, "&Obtener mapa" with the map, the coordinates
// table, the enlarged map, the printed report, and the panel of the map's quality.

#include "positioning/CorrespondenceAnalysis.h"
#include "positioning/PositioningModel.h"
#include "ui/AppContext.h"
#include "ui/ExplanationWindow.h"
#include "ui/Form.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vendora::ui {
class EnlargeToggle;
class Grid;
class SceneView;
class Spinner;
}  // namespace vendora::ui

namespace vendora::positioning {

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
    // Shows or hides the panel of the map's quality.
    void calidad();
    void guardarImagen();

    const PositioningModel& model() const { return model_; }
    CoordenadasMapa storedCoordinates() const { return model_.coordenadas(); }
    bool enlarged() const;

private:
    void build();
    void buildCounts();
    void buildNamingPanel();
    void buildQualityPanel();
    QPushButton* button(QWidget* holder, const QString& name, const QString& caption, const QRectF& twips);
    QGroupBox* frame(QWidget* holder, const QString& name, const QString& caption, const QRectF& twips);

    void applyCounts();
    void writeHeaders();
    void writeCornerText();
    void showCase();
    void emptyTables();
    void ratingEdited(int row, int col);
    void shortenCells();
    void ratingKey(int row, int col, int& key);
    bool unsavedChanges() const;

    void clearMap();
    void drawMap();
    void drawScene(double offset);
    void writeCoordinateValues();
    void showQuality();
    void returnFromEnlarged();
    void salir();

    ui::AppContext& context_;
    PositioningModel model_;
    // The analysis whose map the picture shows (none once the picture is cleared); the quality
    // panel describes this map.
    ResultadoAnalisis drawn_;
    // "Explicación": the map on screen in words.
    ui::ExplanationWindow explanation_{this};
    core::Explanation shownExplanation() const;
    double mapPoints_;
    bool coordinatesShown_ = false;
    // The window writing the model's case into its controls: their change signals are not edits.
    bool showing_ = false;

    QGroupBox* ratingsFrame_ = nullptr;
    ui::Grid* ratings_ = nullptr;
    QGroupBox* coordinatesFrame_ = nullptr;
    ui::Grid* coordinates_ = nullptr;
    ui::Spinner* brandSpinner_ = nullptr;
    ui::Spinner* attributeSpinner_ = nullptr;
    QPushButton* coordinatesButton_ = nullptr;
    QPushButton* salirButton_ = nullptr;
    QPushButton* qualityButton_ = nullptr;
    QPushButton* imageButton_ = nullptr;
    ui::SceneView* map_ = nullptr;
    ui::EnlargeToggle* enlarge_ = nullptr;
    QWidget* namingPanel_ = nullptr;
    std::array<QLineEdit*, kMaxBrands> brandBoxes_{};
    std::array<QLineEdit*, kMaxAttributes> attributeBoxes_{};
    std::array<QWidget*, kMaxBrands> brandLabels_{};
    std::array<QWidget*, kMaxAttributes> attributeLabels_{};
    QGroupBox* qualityPanel_ = nullptr;
    ui::Grid* quality_ = nullptr;
    QLabel* inertiaLabel_ = nullptr;
};

// Opens the work window (an open one comes to the front).
QWidget* openPosici2(ui::AppContext& context, bool demonstration);

}  // namespace vendora::positioning
