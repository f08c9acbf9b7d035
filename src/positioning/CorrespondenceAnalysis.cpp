// SPDX-License-Identifier: GPL-3.0-or-later
#include "positioning/CorrespondenceAnalysis.h"

#include "core/NumberText.h"
#include "positioning/PositioningCase.h"

#include <cmath>
#include <utility>

namespace vendora::positioning {
namespace {

// A p × p matrix, 0-based.
class Square {
public:
    explicit Square(int size) : size_(size), values_(static_cast<std::size_t>(size * size), 0.0) {}
    double& operator()(int row, int column) { return values_[row * size_ + column]; }
    int size() const { return size_; }

private:
    int size_;
    std::vector<double> values_;
};

double sgn(double x) {
    return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

ResultadoAnalisis refused(ResultadoAnalisis result, Rechazo why, std::string message, std::string title, bool beep) {
    result.rechazo = why;
    result.mensaje = std::move(message);
    result.titulo = std::move(title);
    result.pitido = beep;
    result.autovalores.clear();
    result.calidad = {};
    result.marcas.assign(static_cast<std::size_t>(result.p), Punto{0, 0});
    result.atributos.assign(static_cast<std::size_t>(result.q), Punto{0, 0});
    return result;
}

ResultadoAnalisis arithmeticError(ResultadoAnalisis result) {
    return refused(std::move(result), Rechazo::ErrorAritmetico, std::string(kErrorAritmetico),
                   std::string(kTituloAdvertencia), false);
}

// Jacobi's method on the symmetric S, accumulating the transformations in V. Each step zeroes the
// largest off-diagonal element (the later one on a tie) by the reflection that takes column P to
// c·P + s·Q and column Q to s·P − c·Q; the loop ends when the off-diagonal sum of squares falls
// below 1e-10. Returns the number of steps, or −1 when the cap is reached or the arithmetic fails.
int diagonalise(Square& S, Square& V) {
    const int p = S.size();
    for (int rotations = 0;; ++rotations) {
        int P = 0, Q = 1;
        double h = S(0, 1);
        double offDiagonal = 0;
        for (int a = 0; a < p - 1; ++a)
            for (int b = a + 1; b < p; ++b) {
                const double x = S(a, b);
                offDiagonal += x * x;
                if (!(std::fabs(h) > std::fabs(x))) {
                    P = a;
                    Q = b;
                    h = x;
                }
            }
        if (!std::isfinite(offDiagonal)) return -1;
        if (offDiagonal < 1e-10) return rotations;
        if (rotations >= kMaxRotaciones) return -1;

        const double dP = S(P, P), dQ = S(Q, Q);
        double c = 0.5 * std::sqrt(2.0), s = c;
        if (dP != dQ) {
            const double t = 2 * h / (dP - dQ);
            const double root = 1 / std::sqrt(1 + t * t);
            c = std::sqrt(0.5 * (1 + root));
            s = sgn(t) * std::sqrt(0.5 * (1 - root));
        }
        for (int k = 0; k < p; ++k) {
            if (k == P || k == Q) continue;
            const double x = S(k, P), y = S(k, Q);
            S(k, P) = S(P, k) = x * c + y * s;
            S(k, Q) = S(Q, k) = x * s - y * c;
        }
        S(P, P) = dP * c * c + dQ * s * s + 2 * h * c * s;
        S(Q, Q) = dP * s * s + dQ * c * c - 2 * h * c * s;
        S(P, Q) = S(Q, P) = 0;
        for (int k = 0; k < p; ++k) {
            const double u = V(k, P), w = V(k, Q);
            V(k, P) = u * c + w * s;
            V(k, Q) = u * s - w * c;
        }
    }
}

// Puts the diagonal in decreasing order by selection from the end, moving V's columns along.
void order(Square& S, Square& V) {
    const int p = S.size();
    for (int t = p - 1; t >= 1; --t) {
        int m = 0;
        for (int k = 1; k <= t; ++k)
            if (S(m, m) > S(k, k)) m = k;
        std::swap(S(t, t), S(m, m));
        for (int k = 0; k < p; ++k) std::swap(V(k, t), V(k, m));
    }
}

}  // namespace

ResultadoAnalisis AnalizarTabla(const std::vector<std::vector<std::string>>& cells,
                                const std::vector<std::string>& brandNames) {
    Valoraciones n;
    for (const std::vector<std::string>& row : cells) {
        std::vector<double> values;
        for (const std::string& cell : row) {
            if (trimmedCell(cell).empty()) {
                ResultadoAnalisis result;
                result.q = static_cast<int>(cells.size());
                result.p = cells.empty() ? 0 : static_cast<int>(cells.front().size());
                return refused(std::move(result), Rechazo::FaltanDatos, std::string(kFaltanDatos),
                               std::string(kTituloAdvertencia), true);
            }
            values.push_back(core::ValorNumerico(cell));
        }
        n.push_back(std::move(values));
    }
    return AnalizarCorrespondencias(n, brandNames);
}

ResultadoAnalisis AnalizarCorrespondencias(const Valoraciones& n, const std::vector<std::string>& brandNames) {
    ResultadoAnalisis result;
    const int q = static_cast<int>(n.size());
    const int p = q == 0 ? 0 : static_cast<int>(n.front().size());
    result.p = p;
    result.q = q;
    const auto rating = [&n](int j, int i) { return n[j][i]; };
    if (p < 2 || q < 1) return arithmeticError(std::move(result));
    for (const std::vector<double>& row : n)
        if (static_cast<int>(row.size()) != p) return arithmeticError(std::move(result));

    std::vector<double> r(q, 0.0), c(p, 0.0);
    for (int j = 0; j < q; ++j)
        for (int i = 0; i < p; ++i) r[j] += rating(j, i);
    double N = 0;
    for (int i = 0; i < p; ++i) {
        for (int j = 0; j < q; ++j) c[i] += rating(j, i);
        if (c[i] <= 0) {
            const std::string name = i < static_cast<int>(brandNames.size()) ? brandNames[i] : "";
            return refused(std::move(result), Rechazo::ColumnaSinDatos,
                           "La columna '" + name + "' no tiene datos - Recodifique la variable", "", true);
        }
        N += c[i];
    }
    // An attribute whose ratings add up to 0 would divide by 0 below and leave NaN in S, on which
    // the iteration never ends.
    for (double total : r)
        if (total == 0 || !std::isfinite(total)) return arithmeticError(std::move(result));

    // S(a, b) = Σ_j n(j, a)·n(j, b)/r(j) / √(c(a)·c(b)); its largest eigenvalue is the trivial 1.
    Square S(p), V(p);
    for (int a = 0; a < p; ++a) {
        V(a, a) = 1;
        for (int b = 0; b < p; ++b) {
            double sum = 0;
            for (int j = 0; j < q; ++j) sum += rating(j, a) * rating(j, b) / r[j];
            S(a, b) = sum / std::sqrt(c[a] * c[b]);
        }
    }
    result.rotaciones = diagonalise(S, V);
    if (result.rotaciones < 0) return arithmeticError(std::move(result));
    order(S, V);

    // The trivial axis (eigenvector √(c/N)) comes first and is dropped. φ(k, a) is brand k's
    // standard coordinate on axis a; brands go to principal coordinates φ·√λ, attributes to the
    // profile-weighted mean of the brands' standard coordinates.
    const int nonTrivial = std::min(p, q) - 1;
    for (int a = 0; a < nonTrivial; ++a) result.autovalores.push_back(std::fabs(S(a + 1, a + 1)));
    const int axes = std::min(2, p - 1);
    std::vector<Punto> phi(p, Punto{0, 0});
    for (int k = 0; k < p; ++k)
        for (int a = 0; a < axes; ++a) phi[k][a] = V(k, a + 1) / std::sqrt(c[k] / N);
    for (int i = 0; i < p; ++i) {
        Punto F{0, 0};
        for (int a = 0; a < axes; ++a) F[a] = phi[i][a] * std::sqrt(std::fabs(S(a + 1, a + 1)));
        result.marcas.push_back(F);
    }
    for (int j = 0; j < q; ++j) {
        Punto G{0, 0};
        for (int a = 0; a < 2; ++a) {
            for (int i = 0; i < p; ++i) G[a] += rating(j, i) * phi[i][a];
            G[a] /= r[j];
        }
        result.atributos.push_back(G);
    }
    for (const std::vector<Punto>* points : {&result.marcas, &result.atributos})
        for (const Punto& point : *points)
            if (!std::isfinite(point[0]) || !std::isfinite(point[1])) return arithmeticError(std::move(result));
    result.calidad = calidadMapa(n, result.marcas, result.atributos, result.autovalores);
    return result;
}

}  // namespace vendora::positioning
