// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the questionnaire design page and of the data entry grid, apart from the windows.

#include <optional>
#include <string>
#include <string_view>

namespace vendora::crosstab {

// --- Questionnaire design: the current question Q among V variables ---

struct EstadoPregunta {
    int q = 1;
    bool anteriorActivo = false;  // "< Anterior"
    bool siguienteActivo = true;  // "Siguiente >"
};

// "Siguiente >" (nothing when Q ≥ V) and "< Anterior" (nothing when Q < 2).
int preguntaSiguiente(int q, int v);
int preguntaAnterior(int q);
// "< Anterior" is enabled past the first question; "Siguiente >" unless Q = V with V ≥ 2.
EstadoPregunta estadoPregunta(int q, int v);

// The answer count buttons: ">" adds one up to 9, "<" removes one down to 2.
int masRespuestas(int a);
int menosRespuestas(int a);

// --- Data entry: keys typed into a code cell ---

struct TeclaCodigo {
    int key = 0;                  // the character to enter; 0 when discarded
    std::string mensaje;          // a message to show first, when not empty
    bool siguienteCelda = false;  // Enter: move to the next cell (the key is discarded)
};

// The key filter of a cell of a variable with `respuestas` answers, whose text is `celda`:
// only the digits 1 to 9 (and control keys) pass; a digit above the answer count is entered after
// a warning; a cell that already holds more than one character takes no further key; Enter moves.
TeclaCodigo filtrarTeclaCodigo(int key, int respuestas, std::string_view celda);

// The text a cell keeps when an edit ends: one character at most, else nothing.
std::string celdaTrasEdicion(const std::string& celda);

struct Celda {
    int fila = 0;
    int columna = 0;
    bool operator==(const Celda&) const = default;
};

// Where Enter goes from (case, variable): the next variable, past V the first variable of the
// next case; nothing from the last variable of the last case, where the cell stays current.
std::optional<Celda> celdaSiguiente(Celda desde, int v, int n);

}  // namespace vendora::crosstab
