// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/ChapterList.h"

#include "core/NumberText.h"

namespace vendora::quiz {

// The list is built once on the first call, and the returned reference stays valid for the rest of
// the program.
const std::vector<std::string>& chapterListItems() {
    static const std::vector<std::string> items = {
        " 1. INTRODUCCION Y CONCEPTOS BASICOS",
        " 2. LA DIRECCION COMERCIAL",
        " 3. EL MERCADO Y EL ENTORNO",
        " 4. LA DEMANDA",
        " 5. SEGMENTACION DEL MERCADO",
        " 6. COMPORTAMIENTO DEL CONSUMIDOR",
        " 7. COMPORTAMIENTO DE COMPRA DE LAS ORGANIZACIONES",
        " 8. EL SISTEMA DE INFORMACION Y LA INVESTIGACION COMERCIAL",
        " 9. DECISIONES SOBRE EL PRODUCTO (1): CONCEPTO DE PRODUCTO Y MARCA",
        "10. DECISIONES SOBRE EL PRODUCTO (2): DESARROLLO Y EVOLUCION DEL PRODUCTO",
        "11. DECISIONES SOBRE EL PRECIO",
        "12. DISTRIBUCION (1): EL SISTEMA DE DISTRIBUCION",
        "13. DISTRIBUCION (2): FORMAS Y ESTRUCTURAS DE DISTRIBUCION",
        "14. DISTRIBUCION (3): LOGISTICA DE LA DISTRIBUCION",
        "15. PROMOCION (1): VENTA PERSONAL Y MARKETING DIRECTO",
        "16. PROMOCION (2): PUBLICIDAD, RELACIONES PUBLICAS Y PROMOCION DE VENTAS",
        "17. EL PROGRAMA COMERCIAL",
        "18. MARKETING INDUSTRIAL",
        "19. MARKETING DE SERVICIOS",
        "20. MARKETING INTERNACIONAL",
        "21. MARKETING NO EMPRESARIAL",
        "22. MACROMARKETING",
    };
    return items;
}

int chapterNumber(std::string_view item) {
    // The value is read as a number and rounded half-even to an int. An item shorter than two
    // characters is read from what it has.
    return static_cast<int>(core::roundHalfEven(core::ValorNumerico(item.substr(0, 2))));
}

std::string chapterTitle(std::string_view item) {
    // An item of three characters or fewer gives an empty title. The length check also keeps
    // substr from throwing on items shorter than three characters.
    return item.size() > 3 ? std::string(item.substr(3)) : std::string();
}

}  // namespace vendora::quiz
