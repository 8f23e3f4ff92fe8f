// Favourable places: the combined target of the objectives, the twelve
// longitudes, and the geometric truth behind them: relocated to each, the
// return's ascensional cusps fall on the objectives.

#include <gtest/gtest.h>

#include <cmath>

#include "base/angulos.h"
#include "base/grupo_hilos.h"
#include "base/instante_iso.h"
#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "engine/efemerides_instaladas.h"
#include "returns/lugar_favorable.h"
#include "tests/engine/efemeride_referencia.h"

namespace caelumetra::returns {
namespace {

chart::TCartaData Natal(const char* iso, double latitud, double longitudOeste) {
  const auto entrada = chart::CartaDeInstante(*base::LeerInstanteIso(iso).instante, 0, latitud, longitudOeste);
  chart::TCartaData c;
  EXPECT_TRUE(chart::CalcularCarta(entrada.carta, c).ok);
  return c;
}

// Arc distance of `x` from the nearest multiple of 30° above `c`.
double FueraDeCuspide(Extended x, Extended c) {
  const double resto = std::fmod(static_cast<double>(base::NormalizaGrados(x - c)), 30.0);
  return std::min(resto, 30 - resto);
}

TEST(LugarFavorable, MediaCircularDePeriodoTreinta) {
  struct Caso {
    std::vector<Extended> valores;
    double c;
  };
  for (const Caso& caso : {Caso{{10, 40}, 10}, Caso{{29, 1}, 0}, Caso{{15}, 15}, Caso{{100, 190, 280}, 10},
                           Caso{{359.5, 0.5}, 0}, Caso{{5, 7}, 6}}) {
    const Extended media = MediaCircular30(caso.valores);
    EXPECT_GE(media, 0);
    EXPECT_LT(media, 30);
    const double c = static_cast<double>(media);
    EXPECT_NEAR(std::min(std::fabs(c - caso.c), 30 - std::fabs(c - caso.c)), 0, 1e-9) << caso.valores.size();
  }
}

TEST(LugarFavorable, DoceLongitudesYElPliegueEnCientoOchenta) {
  // A return cast at 10° E whose ARMC is 190: G = 180. The objective 0
  // gives c = 0 and row i at 30 i − 180: row 0 at −180, which folds to
  // 180 E.
  ResultadoRevolucionSolar r;
  r.carta.ARMC = 190;
  r.lugar = {0, -10};
  const auto filas = BuscarLugarFavorable({0}, r);
  EXPECT_EQ(filas[0].longitudEste, 180);
  EXPECT_EQ(filas[0].texto, "180° 00' 00\" E");
  EXPECT_EQ(filas[1].longitudEste, -150);
  EXPECT_EQ(filas[1].texto, "150° 00' 00\" W");
  EXPECT_EQ(filas[6].longitudEste, 0);
  EXPECT_EQ(filas[6].texto, "00° 00' 00\" E");
  for (int i = 0; i < 12; ++i) EXPECT_EQ(filas[i].signo, i);
  EXPECT_EQ(TextoLongitudFavorable(-3.70416666666), "03° 42' 15\" W");
}

TEST(LugarFavorable, EnCadaLugarLasCuspidesAscensionalesCaenEnLosObjetivos) {
  engine::VaciarEfemerides();
  const chart::TCartaData natal = Natal("1979-11-02T14:25:00", 40.42, 3.7);
  const ResultadoRevolucionSolar rs =
      RevolucionSolarDeCarta(natal, 2025, {40.42, 3.7});
  ASSERT_TRUE(rs.ok);
  // The Sun and cusp 4: their natal ascensional values combined.
  const std::vector<int> objetivos = {1, 16};
  base::GrupoHilos grupo(2);
  const ResultadoLugaresFavorables r = LugaresFavorables(objetivos, natal, rs, 45.0, {&grupo, nullptr, nullptr});
  ASSERT_TRUE(r.ok) << r.mensaje;
  ASSERT_EQ(r.lugares.size(), 12u);
  const Extended sol = *ValorAscensionalNatal(natal, 1);
  const Extended casa4 = *ValorAscensionalNatal(natal, 16);
  EXPECT_EQ(sol, base::NormalizaGrados(natal.Planetas[1].AscensionOblicua));
  EXPECT_EQ(casa4, base::NormalizaGrados(natal.CasasAscensionales[4].Longitud));
  for (std::size_t i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    const chart::TCartaData& c = r.lugares[i].revolucion.carta;
    EXPECT_EQ(c.Latitud, 45.0);
    EXPECT_EQ(c.Longitud, -static_cast<double>(r.lugares[i].lugar.longitudEste));
    // Ascensional cusp 10 is c + 30 i there; every cusp is c plus a
    // multiple of 30, so each objective lies as near a cusp as the two lie
    // near each other (half their spread around c).
    EXPECT_NEAR(pruebas::DiferenciaSegundos(c.CasasAscensionales[10].Longitud,
                                            static_cast<double>(base::NormalizaGrados(r.objetivo + 30 * i))) / 3600,
                0, 1e-4);
    const double dispersion = FueraDeCuspide(sol, casa4) / 2 + 1e-4;
    for (int cusp = 1; cusp <= 12; ++cusp) EXPECT_LT(FueraDeCuspide(c.CasasAscensionales[cusp].Longitud, r.objetivo), 1e-4);
    EXPECT_LT(FueraDeCuspide(sol, r.objetivo), dispersion);
    EXPECT_LT(FueraDeCuspide(casa4, r.objetivo), dispersion);
    EXPECT_EQ(r.lugares[i].lugar.signo, static_cast<int>(i));
  }

  // Refusals, with the window's texts.
  EXPECT_EQ(LugaresFavorables({}, natal, rs, 45.0).mensaje,
            "Marque al menos un objetivo y pulse \"Buscar lugar favorable\".");
  EXPECT_EQ(LugaresFavorables(objetivos, natal, ResultadoRevolucionSolar{}, 45.0).mensaje,
            "Calcule la Revolución Solar primero.");
  EXPECT_FALSE(LugaresFavorables(objetivos, natal, rs, 90.0).ok);
  // A stop before any place keeps none and says so.
  base::TokenCancelacion parar;
  parar.Cancelar();
  const ResultadoLugaresFavorables parado = LugaresFavorables(objetivos, natal, rs, 45.0, {&grupo, nullptr, &parar});
  EXPECT_TRUE(parado.cancelado);
  EXPECT_TRUE(parado.lugares.empty());
}

}  // namespace
}  // namespace caelumetra::returns
