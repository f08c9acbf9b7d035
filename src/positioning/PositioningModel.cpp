// SPDX-License-Identifier: GPL-3.0-or-later
#include "positioning/PositioningModel.h"

#include "core/Cp1252.h"

#include <algorithm>

namespace vendora::positioning {
namespace {

// Out-of-range lookups return a reference to this, so it must outlive every caller.
const std::string kEmpty;

// Two cases hold the same when their files would: the same counts, names and ratings (a cell's
// surrounding blanks are not written).
bool sameContent(const CasoPosicionamiento& a, const CasoPosicionamiento& b) {
    // Names are compared exactly, while cells are compared trimmed, so " 5" and "5" hold the same.
    if (a.marcas != b.marcas || a.atributos != b.atributos || a.valoraciones.size() != b.valoraciones.size())
        return false;
    for (std::size_t j = 0; j < a.valoraciones.size(); ++j) {
        if (a.valoraciones[j].size() != b.valoraciones[j].size()) return false;
        for (std::size_t i = 0; i < a.valoraciones[j].size(); ++i)
            if (trimmedCell(a.valoraciones[j][i]) != trimmedCell(b.valoraciones[j][i])) return false;
    }
    return true;
}

// The first character of a UTF-8 text: its lead byte and the continuation bytes after it.
std::string firstCharacter(const std::string& text) {
    // Empty text gives an empty result. For "Éxito" the end index moves past the one continuation
    // byte and the result is the two bytes of "É".
    std::size_t end = 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return text.substr(0, end);
}

// True when every name and every cell is blank after trimming; unsavedChanges uses this so an
// untouched table never counts as unsaved.
bool blank(const CasoPosicionamiento& positioningCase) {
    const auto empty = [](const std::string& text) { return trimmedCell(text).empty(); };
    if (!std::all_of(positioningCase.marcas.begin(), positioningCase.marcas.end(), empty)) return false;
    if (!std::all_of(positioningCase.atributos.begin(), positioningCase.atributos.end(), empty)) return false;
    for (const std::vector<std::string>& row : positioningCase.valoraciones)
        if (!std::all_of(row.begin(), row.end(), empty)) return false;
    return true;
}

}  // namespace

TeclaValoracion teclaValoracion(int key, std::size_t charactersInCell) {
    // Codes up to 32, such as control keys and the space, pass through, and only the digits 1 to 9
    // are otherwise accepted. '0' is discarded. '5' is accepted when the cell holds at most one
    // character and refused with a warning when it already holds two.
    if (key <= 32) return TeclaValoracion::Aceptar;
    if (key < '1' || key > '9') return TeclaValoracion::Descartar;
    return charactersInCell > 1 ? TeclaValoracion::DescartarConAviso : TeclaValoracion::Aceptar;
}

// The starting case becomes the saved baseline, so a new model reports no unsaved changes.
PositioningModel::PositioningModel() : saved_(caso()) {}

void PositioningModel::setBrandCount(int p) {
    // The count is clamped into the allowed range. Ratings in the columns beyond it are erased, so
    // a brand that is hidden and then shown again comes back blank. Names are kept.
    p_ = std::clamp(p, kMinBrands, kMaxBrands);
    for (auto& row : ratings_)
        for (int i = p_; i < kMaxBrands; ++i) row[i].clear();
}

void PositioningModel::setAttributeCount(int q) {
    q_ = std::clamp(q, kMinAttributes, kMaxAttributes);
    // Rows beyond the new attribute count are emptied, while their attribute names stay.
    for (int j = q_; j < kMaxAttributes; ++j) ratings_[j].fill({});
}

const std::string& PositioningModel::brandName(int brand) const {
    // Names are held for every slot up to kMaxBrands, including slots beyond the current count.
    return brand >= 0 && brand < kMaxBrands ? brands_[brand] : kEmpty;
}

const std::string& PositioningModel::attributeName(int attribute) const {
    return attribute >= 0 && attribute < kMaxAttributes ? attributes_[attribute] : kEmpty;
}

void PositioningModel::setBrandName(int brand, std::string name) {
    if (brand >= 0 && brand < kMaxBrands) brands_[brand] = std::move(name);
}

void PositioningModel::setAttributeName(int attribute, std::string name) {
    if (attribute >= 0 && attribute < kMaxAttributes) attributes_[attribute] = std::move(name);
}

const std::string& PositioningModel::rating(int attribute, int brand) const {
    // Unlike names, ratings are bounded by the current counts p_ and q_, not by the capacity, so a
    // hidden cell reads as empty and ignores writes.
    return attribute >= 0 && attribute < q_ && brand >= 0 && brand < p_ ? ratings_[attribute][brand] : kEmpty;
}

void PositioningModel::setRating(int attribute, int brand, std::string text) {
    if (attribute >= 0 && attribute < q_ && brand >= 0 && brand < p_) ratings_[attribute][brand] = std::move(text);
}

std::vector<std::pair<int, int>> PositioningModel::shortenRatings(int editedAttribute, int editedBrand) {
    // Every visible cell except the one being edited that holds more than one UTF-8 character is
    // cut to its first character: "12" becomes "1". The (attribute, brand) pairs that were cut are
    // returned.
    std::vector<std::pair<int, int>> cut;
    for (int j = 0; j < q_; ++j)
        for (int i = 0; i < p_; ++i) {
            if (j == editedAttribute && i == editedBrand) continue;
            std::string& text = ratings_[j][i];
            if (core::utf8Length(text) > 1) {
                text = firstCharacter(text);
                cut.emplace_back(j, i);
            }
        }
    return cut;
}

std::string PositioningModel::brandHeader(int brand) const {
    // The brand's letter and its name on two lines.
    return letraMarca(brand + 1) + "\n" + brandName(brand);
}

std::string PositioningModel::attributeHeader(int attribute) const {
    return cabeceraAtributo(attribute + 1, attributeName(attribute));
}

std::vector<std::string> PositioningModel::brandLabels() const {
    std::vector<std::string> labels;
    // A label is built for every brand slot up to kMaxBrands, whatever the current count.
    for (int i = 0; i < kMaxBrands; ++i) labels.push_back(letraMarca(i + 1) + " " + brands_[i]);
    return labels;
}

std::vector<std::string> PositioningModel::attributeLabels() const {
    std::vector<std::string> labels;
    for (int j = 0; j < kMaxAttributes; ++j) labels.push_back(attributeHeader(j));
    return labels;
}

CasoPosicionamiento PositioningModel::caso() const {
    CasoPosicionamiento result;
    // Only the first p_ brands and q_ attributes are copied, so hidden names and cells never reach
    // a file or the analysis.
    result.marcas.assign(brands_.begin(), brands_.begin() + p_);
    result.atributos.assign(attributes_.begin(), attributes_.begin() + q_);
    for (int j = 0; j < q_; ++j) result.valoraciones.emplace_back(ratings_[j].begin(), ratings_[j].begin() + p_);
    return result;
}

void PositioningModel::load(const CasoPosicionamiento& positioningCase) {
    // Every slot is emptied first, so no name or rating survives from the previous case. The
    // counts go through the clamping setters. Rows or cells the case lacks stay blank.
    brands_.fill({});
    attributes_.fill({});
    for (auto& row : ratings_) row.fill({});
    setBrandCount(positioningCase.p());
    setAttributeCount(positioningCase.q());
    for (int i = 0; i < p_; ++i) brands_[i] = positioningCase.marcas[i];
    for (int j = 0; j < q_; ++j) {
        attributes_[j] = positioningCase.atributos[j];
        if (j >= static_cast<int>(positioningCase.valoraciones.size())) continue;
        const std::vector<std::string>& row = positioningCase.valoraciones[j];
        for (int i = 0; i < p_ && i < static_cast<int>(row.size()); ++i) ratings_[j][i] = row[i];
    }
    // The loaded case becomes the baseline against which unsaved changes are measured.
    markSaved();
}

void PositioningModel::clear() {
    // The minimum counts, with empty names and no rows, so every cell is blank; load makes this
    // the saved baseline.
    load(CasoPosicionamiento{std::vector<std::string>(kMinBrands), std::vector<std::string>(kMinAttributes), {}});
}

bool PositioningModel::unsavedChanges() const {
    const CasoPosicionamiento current = caso();
    // A case counts as unsaved only when it differs from the baseline and is not entirely blank,
    // so a table emptied by hand is never reported as unsaved.
    return !sameContent(current, saved_) && !blank(current);
}

void PositioningModel::markSaved() {
    saved_ = caso();
}

const ResultadoAnalisis& PositioningModel::obtenerMapa() {
    const CasoPosicionamiento current = caso();
    // The analysis runs on the visible ratings and brand names. Its result is kept in the model
    // and returned by reference, and each later call replaces it.
    analysis_ = AnalizarTabla(current.valoraciones, current.marcas);
    return analysis_;
}

DatosInforme PositioningModel::datosInforme() const {
    const CasoPosicionamiento current = caso();
    DatosInforme data;
    data.marcas = current.marcas;
    // The report's attribute headers have the numbered form, for example "1. Hidratante".
    for (int j = 0; j < q_; ++j) data.cabecerasAtributos.push_back(attributeHeader(j));
    data.valoraciones = current.valoraciones;
    data.coordenadas = coordenadas();
    return data;
}

}  // namespace vendora::positioning
