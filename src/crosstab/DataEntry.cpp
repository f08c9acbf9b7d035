// SPDX-License-Identifier: GPL-3.0-or-later
#include "crosstab/DataEntry.h"

#include "core/Cp1252.h"
#include "crosstab/Database.h"

namespace vendora::crosstab {

int preguntaSiguiente(int q, int v) {
    // Stays on Q at the last variable: with V = 5, Q = 5 returns 5.
    return q >= v ? q : q + 1;
}

int preguntaAnterior(int q) {
    return q < 2 ? q : q - 1;
}

EstadoPregunta estadoPregunta(int q, int v) {
    // With V = 1 "Siguiente >" stays enabled even at Q = V, since only Q = V with V ≥ 2 disables
    // it.
    return {q, q > 1, !(q == v && v >= 2)};
}

int masRespuestas(int a) {
    return a > kMaxAnswers - 1 ? a : a + 1;
}

int menosRespuestas(int a) {
    return a < kMinAnswers + 1 ? a : a - 1;
}

TeclaCodigo filtrarTeclaCodigo(int key, int respuestas, std::string_view celda) {
    constexpr int kEnter = 13;
    const bool digit = key >= '1' && key <= '9';
    // Printable non-digits are dropped; codes 32 and below (space, Enter, Backspace) go on to the
    // checks below.
    if (key > 32 && !digit) return {};
    // Example: 3 answers and key '5' keep the 5 but carry the message "5 es superior a 3".
    if (digit && key - '0' > respuestas)
        return {key,
                std::to_string(key - '0') + " es superior a " + std::to_string(respuestas) +
                    ",  máximo de categorias de la variable.",
                false};
    if (core::utf8Length(celda) > 1) return {0, "Sólo se pueden entrar códigos de un dígito (De 1 a 9)", false};
    if (key == kEnter) return {0, {}, true};
    return {key, {}, false};
}

std::string celdaTrasEdicion(const std::string& celda) {
    return core::utf8Length(celda) > 1 ? std::string() : celda;
}

// Example with V = 3, N = 2: (1, 3) goes to (2, 1), and (2, 3) gives nothing.
std::optional<Celda> celdaSiguiente(Celda desde, int v, int n) {
    if (desde.columna < v) return Celda{desde.fila, desde.columna + 1};
    if (desde.fila < n) return Celda{desde.fila + 1, 1};
    return std::nullopt;
}

}  // namespace vendora::crosstab
