// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one table of the figures the results window and the printed report show for each firm:
// which decision, result or indicator each row reads, from which period and in which unit, and
// each row's two forms, the window's (captions, number patterns) and the report's (caption,
// patterns and W(n, k) fields). The two forms differ on purpose, as the course's windows and
// report have always written them: "Coste medio compra:" against "Coste medio de compra:", the
// window's "######0 " for the total of normal purchases against the report's "#,###,##0 ".

#include "core/NumberText.h"
#include "simulator/Simulacion.h"

#include <string>
#include <vector>

namespace vendora::simulator {

// One figure of a row for a firm f in the period p shown.
struct Lectura {
    enum class Tipo { Decision, Resultado, Suma, Indicador };
    Tipo tipo = Tipo::Resultado;
    int v = 0;            // the decision or result number
    int v2 = 0;           // Suma: the second result added
    int atras = 0;        // 1: read from the period before p
    double escala = 1;    // kEurosPerUnit for money
    double (*indicador)(const EstadoSimulacion&, int f, int p) = nullptr;
    bool porcentaje = false;  // an indicator shown as a percentage

    double valor(const EstadoSimulacion& state, int f, int p) const;
};

// How the report writes a figure: the pattern, then W(n, k).
struct CampoInforme {
    const char* pattern;
    int n;
    int k;
};

// The panels of the results window, which are also the report's sections.
enum class Bloque { Decisiones, Unidades, Costes, Dinero, Indicadores, Acumulados };

struct FilaResultado {
    Bloque bloque;
    std::vector<Lectura> lecturas;  // per firm: one figure, or A, B (and their total)
    // The window's form: the group caption (the left column, often empty), the row's caption and
    // one pattern per figure.
    const char* grupoVentana;
    const char* leyendaVentana;
    std::vector<const char*> patronesVentana;
    // The report's form: the line's caption and one field per figure.
    const char* leyendaInforme;
    std::vector<CampoInforme> camposInforme;
    // A short name for the row in a table taken out of the program (CSV).
    const char* nombreTabla;
};

const std::vector<FilaResultado>& filasResultado();
std::vector<const FilaResultado*> filasDe(Bloque bloque);

// The index line of period p as the results window's header and the report write it:
// "Real:  104,20 - Estimado:  101,50".
std::string lineaIndices(const EstadoSimulacion& state, int p, const core::NumberSeparators& separators);

}  // namespace vendora::simulator
