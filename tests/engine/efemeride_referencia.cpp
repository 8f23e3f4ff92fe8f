#include "tests/engine/efemeride_referencia.h"

#include <swephexp.h>

#include <array>
#include <cmath>
#include <mutex>
#include <stdexcept>

namespace caelumetra::pruebas {
namespace {

using Vector = std::array<double, 3>;

constexpr double kPi = 3.14159265358979323846;

void PrepararBiblioteca() {
  static std::once_flag hecho;
  std::call_once(hecho, [] {
    char ruta[] = "/usr/share/libswe/ephe";
    swe_set_ephe_path(ruta);
  });
}

// swe_calc that insists on the Swiss Ephemeris files: without them the
// library would quietly fall back to its lower-precision analytical theory.
std::array<double, 6> Calcular(double jd, int cuerpo, int banderas) {
  PrepararBiblioteca();
  std::array<double, 6> x{};
  char error[AS_MAXCH] = "";
  const int r = swe_calc(jd, cuerpo, banderas | SEFLG_SWIEPH, x.data(), error);
  if (r < 0 || (cuerpo != SE_ECL_NUT && (r & SEFLG_SWIEPH) == 0)) {
    throw std::runtime_error(std::string("libswe: ") + error);
  }
  return x;
}

// Rectangular, ICRF equator, no light time, no deflection, no aberration.
constexpr int kGeometricoICRF =
    SEFLG_J2000 | SEFLG_ICRS | SEFLG_EQUATORIAL | SEFLG_XYZ | SEFLG_TRUEPOS | SEFLG_NONUT | SEFLG_NOABERR | SEFLG_NOGDEFL;

Vector Baricentrico(int cuerpo, double jd) {
  const auto x = Calcular(jd, cuerpo, kGeometricoICRF | SEFLG_BARYCTR);
  return {x[0], x[1], x[2]};
}

Vector LunaGeocentrica(double jd) {
  const auto x = Calcular(jd, SE_MOON, kGeometricoICRF);
  return {x[0], x[1], x[2]};
}

// What a DE file stores for one item at one instant, in its units.
Vector ValorItem(int item, double jd, const DisenoArchivoJPL& d) {
  static constexpr int kCuerpoDeItem[9] = {SE_MERCURY, SE_VENUS,  -1,         SE_MARS, SE_JUPITER,
                                           SE_SATURN,  SE_URANUS, SE_NEPTUNE, SE_PLUTO};
  Vector v;
  switch (item) {
    case engine::kItemBaricentroTierraLuna: {
      const Vector tierra = Baricentrico(SE_EARTH, jd);
      const Vector luna = LunaGeocentrica(jd);
      for (int i = 0; i < 3; ++i) v[i] = tierra[i] + luna[i] / (1 + d.razonTierraLuna);
      break;
    }
    case engine::kItemLunaGeocentrica:
      v = LunaGeocentrica(jd);
      break;
    case engine::kItemSolJPL:
      v = Baricentrico(SE_SUN, jd);
      break;
    case engine::kItemNutaciones: {
      const auto n = Calcular(jd, SE_ECL_NUT, 0);
      return {n[2] * kPi / 180, n[3] * kPi / 180, 0};
    }
    default:
      v = Baricentrico(kCuerpoDeItem[item], jd);
  }
  for (double& c : v) c *= d.unidadAstronomica;
  return v;
}

// Chebyshev interpolation of every item of one block: the N coefficients of
// each sub-interval from the values at the N Chebyshev nodes (exact for
// polynomials of degree below N).
void AjustarBloque(const DisenoArchivoJPL& d, std::array<double, kValoresRegistro>& registro) {
  const double a = registro[0];
  for (int item = 0; item < engine::kItemsEvaluables; ++item) {
    const engine::UbicacionItemJPL& u = d.items[item];
    const int n = u.coeficientes;
    const int componentes = item == engine::kItemNutaciones ? 2 : 3;
    const double longitud = d.longitudBloque / u.subintervalos;
    for (int k = 0; k < u.subintervalos; ++k) {
      std::array<Vector, 32> valores;
      std::array<double, 32> nodos;
      for (int m = 0; m < n; ++m) {
        nodos[m] = std::cos(kPi * (m + 0.5) / n);
        valores[m] = ValorItem(item, a + longitud * (k + (nodos[m] + 1) / 2), d);
      }
      for (int c = 0; c < componentes; ++c) {
        for (int j = 0; j < n; ++j) {
          double suma = 0;
          for (int m = 0; m < n; ++m) suma += valores[m][c] * std::cos(j * std::acos(nodos[m]));
          registro[IndiceCoeficiente(u, componentes, k, c, j)] = suma * (j == 0 ? 1.0 : 2.0) / n;
        }
      }
    }
  }
}

// The program's apparent position: every body with light time and
// aberration, never light deflection. The program's Moon is its geocentric
// vector at the time the light left it, which is libswe's apparent Moon:
// the light time of the barycentric motion and the annual aberration cancel.
int BanderasAparentes(int) { return SEFLG_NOGDEFL; }

}  // namespace

std::string ArchivoJPLDeReferencia(double inicio, int bloques) {
  DisenoArchivoJPL d;
  d.inicio = inicio;
  d.bloques = bloques;
  return BytesArchivoJPL(d, [&](int, std::array<double, kValoresRegistro>& registro) { AjustarBloque(d, registro); });
}

// libswe's apparent Moon with the distance of the geocentric vector at the
// light's departure (libswe's apparent distance is the barycentric one).
PosicionReferencia LunaAparente(double jd) {
  const auto x = Calcular(jd, SE_MOON, BanderasAparentes(SE_MOON));
  double distancia = Calcular(jd, SE_MOON, SEFLG_TRUEPOS)[2];
  for (int i = 0; i < 2; ++i) distancia = Calcular(jd - distancia / 173.1446326741, SE_MOON, SEFLG_TRUEPOS)[2];
  return {x[0], x[1], distancia};
}

PosicionReferencia PosicionSinAberracion(int cuerpo, double jd) {
  if (cuerpo == SE_MOON) return LunaAparente(jd);
  const auto x = Calcular(jd, cuerpo, SEFLG_NOABERR | SEFLG_NOGDEFL);
  return {x[0], x[1], x[2]};
}

PosicionReferencia PosicionConAberracion(int cuerpo, double jd) {
  if (cuerpo == SE_MOON) return LunaAparente(jd);
  const auto x = Calcular(jd, cuerpo, BanderasAparentes(cuerpo));
  return {x[0], x[1], x[2]};
}

EcuatorialesReferencia EcuatorialesConAberracion(int cuerpo, double jd) {
  const auto x = Calcular(jd, cuerpo, BanderasAparentes(cuerpo) | SEFLG_EQUATORIAL);
  return {x[0], x[1]};
}

double NodoMedioReferencia(double jd) { return Calcular(jd, SE_MEAN_NODE, 0)[0]; }

NutacionReferencia NutacionDeReferencia(double jd) {
  const auto n = Calcular(jd, SE_ECL_NUT, 0);
  return {n[2], n[0]};
}

}  // namespace caelumetra::pruebas
