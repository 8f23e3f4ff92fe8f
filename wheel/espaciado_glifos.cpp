#include "wheel/espaciado_glifos.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "base/angulos.h"
#include "wheel/geometria_rueda.h"

namespace caelumetra::wheel {
namespace {

constexpr int kPasadasGrupos = 10;
constexpr int kPasadasPares = 50;
// Enough for twelve glyphs crowded into a few degrees to settle.
constexpr int kPasadasRemate = 400;

// Clusters walked from the MC counter-clockwise; a cluster never wraps past
// the last body back to the first.
void EspaciarGrupos(SlotsGlifos& s, const std::vector<int>& orden, double g) {
  for (int pasada = 0; pasada < kPasadasGrupos; ++pasada) {
    std::size_t i = 0;
    while (i < orden.size()) {
      std::size_t fin = i + 1;
      while (fin < orden.size() && Distancia(s[orden[fin]].mostrada, s[orden[fin - 1]].mostrada) < g) ++fin;
      const std::size_t a = fin - i;
      if (a > 1) {
        const double ref = s[orden[i]].mostrada;
        double suma = 0;
        for (std::size_t k = i; k < fin; ++k) suma += Reducido(s[orden[k]].mostrada - ref);
        const double media = Normalizado(ref + suma / static_cast<double>(a));
        for (std::size_t k = 0; k < a; ++k) {
          s[orden[i + k]].mostrada = Normalizado(media - g * (static_cast<double>(a) - 1) / 2 + g * k);
        }
      }
      i = fin;
    }
  }
}

// One pass of pairwise pushes over the items in `orden`; true when some
// pair was still too close. `separacion(a, b)` is the least angle from item
// a to item b when b lies ahead of a counter-clockwise.
template <typename Mostrada, typename Separacion>
bool EmpujarPares(const std::vector<int>& orden, Mostrada&& mostrada, Separacion&& separacion) {
  bool cerca = false;
  for (std::size_t i = 0; i < orden.size(); ++i) {
    for (std::size_t j = i + 1; j < orden.size(); ++j) {
      double& a = mostrada(orden[i]);
      double& b = mostrada(orden[j]);
      const double d = Reducido(b - a);
      const double g = d >= 0 ? separacion(orden[i], orden[j]) : separacion(orden[j], orden[i]);
      if (std::abs(d) >= g) continue;
      // A pair that has to move by less than a hundredth of a degree no
      // longer counts as crowded.
      if (g - std::abs(d) > 1e-2) cerca = true;
      const double empuje = 0.2 * (g - std::abs(d));
      const double signo = d >= 0 ? 1.0 : -1.0;
      b = Normalizado(b + signo * empuje);
      a = Normalizado(a - signo * empuje);
    }
  }
  return cerca;
}

bool EmpujarSlots(SlotsGlifos& s, const std::vector<int>& orden, double g) {
  return EmpujarPares(
      orden, [&s](int n) -> double& { return s[n].mostrada; }, [g](int, int) { return g; });
}

}  // namespace

double PosicionEnMarco(const chart::RecPlaneta& p, bool ascensional) {
  return static_cast<double>(ascensional ? p.AscensionOblicua : p.Longitud);
}

SlotsGlifos SpreadGlyphs(const chart::TCartaData& carta, bool ascensional, ModoEspaciado modo, double separacion,
                         double mc) {
  SlotsGlifos s{};
  if (!chart::CartaCalculada(carta)) return s;
  const double g = std::max(1.0, separacion);
  struct Entrada {
    int cuerpo;
    double clave;
  };
  std::vector<Entrada> entradas;
  for (int n = 1; n <= chart::kNumPuntos; ++n) {
    if (!chart::TienePosicion(carta, n)) continue;
    const double l = PosicionEnMarco(carta.Planetas[n], ascensional);
    if (!base::EsValorValido(l)) continue;
    TGlyphSlot& slot = s[n];
    slot.usado = true;
    slot.verdadera = slot.mostrada = Normalizado(l);
    slot.signo = std::min(11, static_cast<int>(slot.verdadera / 30.0));
    slot.retrogrado = carta.Planetas[n].Retrogrado != 0;
    entradas.push_back({n, Normalizado(l - mc)});
  }
  // Stable: bodies on the same place keep the body order.
  std::stable_sort(entradas.begin(), entradas.end(), [](const Entrada& a, const Entrada& b) { return a.clave < b.clave; });
  std::vector<int> orden;
  for (const Entrada& e : entradas) orden.push_back(e.cuerpo);

  if (modo == ModoEspaciado::Grupos) {
    EspaciarGrupos(s, orden, g);
  } else {
    for (int pasada = 0; pasada < kPasadasPares; ++pasada) EmpujarSlots(s, orden, g);
  }
  // Clusters that meet across the MC direction (which the cluster walk never
  // crosses) and pushes that have not settled yet still overlap: the
  // pairwise pushes finish the job so that no two glyphs share a place.
  for (int pasada = 0; pasada < kPasadasRemate && EmpujarSlots(s, orden, g); ++pasada) {
  }
  return s;
}

double GlyphGroupAnchor(const SlotsGlifos& s, int cuerpo, double eps, double rotacion) {
  const TGlyphSlot& propio = s[cuerpo];
  double sx = 0, sy = 0;
  int miembros = 0;
  for (int m = 1; m <= chart::kNumPuntos; ++m) {
    if (!s[m].usado || Distancia(s[m].verdadera, propio.verdadera) > eps) continue;
    const double rad = (rotacion + s[m].verdadera) * std::numbers::pi / 180.0;
    sx += std::cos(rad);
    sy += std::sin(rad);
    ++miembros;
  }
  if (miembros <= 1) return AnguloPantalla(rotacion, propio.verdadera);
  return Normalizado(std::atan2(sy, sx) * 180.0 / std::numbers::pi);
}

void EspaciarElementos(std::vector<ElementoAnillo>& e, double holgura) {
  std::vector<int> orden(e.size());
  for (std::size_t i = 0; i < e.size(); ++i) orden[i] = static_cast<int>(i);
  std::stable_sort(orden.begin(), orden.end(), [&e](int a, int b) { return e[a].verdadera < e[b].verdadera; });
  const auto mostrada = [&e](int i) -> double& { return e[i].mostrada; };
  const auto separacion = [&e, holgura](int a, int b) { return e[a].despues + e[b].antes + holgura; };
  for (int pasada = 0; pasada < kPasadasRemate && EmpujarPares(orden, mostrada, separacion); ++pasada) {
  }
}

}  // namespace caelumetra::wheel
