#include "simulator/Informe.h"

#include <functional>

namespace vendora::simulator {
namespace {

const std::string kRule(83, '_');

// W(n, k): the text right-aligned in a field of n characters (a longer text whole), then k blanks.
std::string W(const std::string& text, int n, int k) {
    return core::formatText(text, std::string(std::size_t(n), '@')) + std::string(std::size_t(k), ' ');
}

class Lines {
public:
    Lines(const EstadoSimulacion& s, int p, const core::NumberSeparators& separators)
        : s_(s), p_(p), separators_(separators) {}

    std::string figure(double value, const char* pattern) const {
        return core::formatNumber(value, pattern, separators_);
    }
    void add(std::string line) { lines_.push_back(std::move(line)); }

    // A caption and one field per firm.
    void perFirm(const std::string& caption, const std::function<double(int f)>& value, const char* pattern, int n,
                 int k) {
        std::string line = caption;
        for (int f = 1; f <= kFirms; ++f) line += W(figure(value(f), pattern), n, k);
        add(line);
    }
    void decision(const std::string& caption, int v, double scale, const char* pattern = "#,###,##0 ") {
        perFirm(
            caption, [this, v, scale](int f) { return double(s_.DEC(f, v, p_)) * scale; }, pattern, 10, 3);
    }
    // Units of A, of B and their sum, for each firm.
    void units(const std::string& caption, int vA, int vB) {
        std::string line = caption;
        for (int f = 1; f <= kFirms; ++f) {
            const double a = s_.RES(f, vA, p_);
            const double b = s_.RES(f, vB, p_);
            for (double value : {a, b, a + b}) line += W(figure(value, "#,###,##0 "), 7, 0);
        }
        add(line);
    }
    void money(const std::string& caption, int v) {
        perFirm(
            caption, [this, v](int f) { return s_.RES(f, v, p_) * kEurosPerUnit; }, "##,###,###,##0 ", 15, 1);
    }

    std::vector<std::string> take() { return std::move(lines_); }

private:
    const EstadoSimulacion& s_;
    int p_;
    const core::NumberSeparators& separators_;
    std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> informeLineas(const EstadoSimulacion& s, int p, const core::NumberSeparators& separators) {
    Lines r(s, p, separators);
    const double euros = kEurosPerUnit;
    const auto costs = [&](const std::string& caption, int period, int vA, int vB, int nA, int kA, int nB, int kB) {
        std::string line = caption;
        for (int f = 1; f <= kFirms; ++f) {
            line += W(r.figure(s.RES(f, vA, period) * euros, "#,###,##0 "), nA, kA);
            line += W(r.figure(s.RES(f, vB, period) * euros, "#,###,##0 "), nB, kB);
        }
        r.add(line);
    };

    r.add("                   SIMULADOR DE ESTRATEGIA DE MARKETING «SGC-03»");
    r.add("                   =============================================");
    r.add("");
    r.add("AÑO: " + std::to_string(anyo(p)) + " - TRIMESTRE: " + std::to_string(trimestre(p)));
    r.add("INDICE DE ACTIVIDAD DEL MERCADO  Real:  " + r.figure(s.IA[std::size_t(p)], "#,##0.00") +
          " - Estimado:  " + r.figure(s.IE[std::size_t(p)], "#,###.00"));
    r.add(kRule);
    r.add("");
    r.add("---------------------------|  DECISIONES DEL PERÍODO  |----------------------------");
    r.add("");
    r.add("                                               Mi empresa     Alfa         Omega   ");
    r.add("                                               ----------   ----------   ----------");
    r.decision("COMPRAS (unidades)      - Ordenadores tipo A:  ", kComprasA, 1);
    r.decision("                        - Ordenadores tipo B:  ", kComprasB, 1);
    r.decision("PRECIO DE VENTA (€):    - Ordenadores tipo A:  ", kPrecioA, euros);
    r.decision("                        - Ordenadores tipo B:  ", kPrecioB, euros);
    r.decision("PUNTOS DE VENTA                   - Abiertos:  ", kAperturas, 1);
    r.decision("                                  - Cerrados:  ", kCierres, 1);
    r.decision("INVERSIÓN EN PUBLICIDAD (€):                   ", kPublicidad, euros, "##,###,##0 ");
    r.decision("INVESTIGACIÓN DE MERCADOS (€):                 ", kInvestigacion, euros);
    r.add(kRule);
    r.add("");
    r.add("---------------------------|  RESULTADOS DEL PERÍODO  |----------------------------");
    r.add("");
    r.add("                          Mi empresa             Alfa                Omega   ");
    r.add("EXISTENCIAS/COMPRAS/ -------------------- -------------------- --------------------");
    r.add("VENTAS (unidades)       A      B    TOTAL    A      B    TOTAL    A      B    TOTAL");
    r.add("                     ------ ------ ------ ------ ------ ------ ------ ------ ------");
    r.units("Existencia inicial: ", kExistenciaInicialA, kExistenciaInicialB);
    r.units("Compras normales:   ", kComprasNormalesA, kComprasNormalesB);
    r.units("Compras urgentes:   ", kComprasUrgentesA, kComprasUrgentesB);
    r.units("Ventas:             ", kVentasA, kVentasB);
    r.units("Existencia final:   ", kExistenciaFinalA, kExistenciaFinalB);
    r.add("");
    r.add("                           Mi empresa             Alfa                Omega   ");
    r.add("COSTE DE LOS          -------------------  -------------------  -------------------");
    r.add("PRODUCTOS (€)             A         B          A         B          A         B    ");
    r.add("                      --------- ---------  --------- ---------  --------- ---------");
    costs("Coste medio anterior:", p - 1, kCosteMedioA, kCosteMedioB, 10, 0, 10, 1);
    costs("Coste medio de compra:", p, kCosteCompraA, kCosteCompraB, 9, 1, 9, 2);
    costs("Coste medio actual:  ", p, kCosteMedioA, kCosteMedioB, 10, 0, 10, 1);
    r.add("");
    r.add("INGRESOS, COSTES Y BENEFICIOS (€)      Mi empresa         Alfa            Omega   ");
    r.add("                                     --------------  --------------  --------------");
    r.money("Ingresos por ventas:                ", kIngresos);
    r.money("- Coste de los productos vendidos:  ", kCosteVendido);
    r.money("- Gastos mantenimiento stocks (8%): ", kCosteStocks);
    r.money("- Costes fijos de distribución:     ", kCostesFijos);
    r.money("- Costes variables de distribución: ", kCostesVariables);
    r.money("- Gastos publicidad e inv.mercados: ", kPublicidadInvestigacion);
    r.money("= Beneficios de las ventas:         ", kBeneficio);
    r.add("");
    r.perFirm(
        "% Rentabilidad (Beneficios/ingresos):", [&](int f) { return rentabilidadTrimestre(s, f, p); },
        "##,###,##0.00% ", 14, 2);
    r.perFirm(
        "% Particip. ventas s/total mercado: ", [&](int f) { return participacionTrimestre(s, f, p); },
        "##,###,##0.00% ", 15, 1);
    r.perFirm(
        "VENTAS x BENEFICIOS (en miles):     ", [&](int f) { return eficaciaTrimestre(s, f, p); }, "##,###,###,### ",
        15, 1);
    r.add(kRule);
    r.add("");
    r.add("----------------------------|  RESULTADOS ACUMULADOS  |----------------------------");
    r.add("");
    r.add("CONCEPTOS:                             Mi empresa         Alfa            Omega   ");
    r.add("                                     --------------  --------------  --------------");
    const char* const total = "##,###,###,##0 ";
    r.perFirm(
        "Puntos de venta disponibles:        ", [&](int f) { return s.RES(f, kPuntosVenta, p); }, total, 15, 1);
    r.perFirm(
        "VENTAS        - Ordenadores tipo A: ", [&](int f) { return s.RES(f, kVentasAcumuladasA, p); }, total, 15, 1);
    r.perFirm(
        "(unidades)    - Ordenadores tipo B: ", [&](int f) { return s.RES(f, kVentasAcumuladasB, p); }, total, 15, 1);
    r.perFirm(
        "                             TOTAL: ",
        [&](int f) { return s.RES(f, kVentasAcumuladasA, p) + s.RES(f, kVentasAcumuladasB, p); }, total, 15, 1);
    r.money("Ingresos por ventas (€):            ", kIngresosAcumulados);
    r.perFirm(
        "% Participación de mercado:         ", [&](int f) { return participacionAcumulada(s, f, p); },
        "##,###,##0.00% ", 15, 1);
    r.money("Beneficios acumulados (€):          ", kBeneficioAcumulado);
    r.perFirm(
        "% Rentabilidad sobre ventas:        ", [&](int f) { return rentabilidadAcumulada(s, f, p); },
        "##,###,##0.00% ", 15, 1);
    r.perFirm(
        "VENTAS x BENEFICIOS (en miles)      ", [&](int f) { return eficaciaAcumulada(s, f, p); }, total, 15, 1);
    r.add(kRule);
    return r.take();
}

std::string informeTexto(const EstadoSimulacion& state, int p, const core::NumberSeparators& separators) {
    std::string text;
    for (const std::string& line : informeLineas(state, p, separators)) text += line + "\r\n";
    return text;
}

std::string entradaPeriodo(int p) {
    return "  AÑO " + std::to_string(anyo(p)) + " - Trimestre " + std::to_string(trimestre(p));
}

}  // namespace vendora::simulator
