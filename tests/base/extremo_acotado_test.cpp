#include "base/extremo_acotado.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace caelumetra::base {
namespace {

constexpr Extended kSegundo = 1.0L / 86400;  // in days

struct Caso {
  const char* que;
  std::function<Extended(Extended)> f;
  Extended a, b;
  TipoExtremo tipo;
  Extended tolerancia;
  Extended tEsperado, valorEsperado;
};

TEST(ExtremoAcotado, CasosConocidos) {
  // The mean Moon–Sun elongation (Meeus 47.2, mean elongation D) is 0 at
  // t0 = −297.8501921 / 12.19074911 days from J2000; 1 − cos D has its
  // minimum 0 there.
  const Extended ritmo = 445267.1114034L / 36525;
  const Extended t0 = 2451545.0L - 297.8501921L / ritmo;
  const auto unoMenosCosD = [&](Extended jd) { return 1 - std::cos((jd - t0) * ritmo * (kPi / 180)); };
  const std::vector<Caso> casos = {
      {"mínimo de cos en [2, 4]", [](Extended t) { return std::cos(t); }, 2, 4, TipoExtremo::Minimo, 1e-8L, kPi, -1},
      {"máximo de cos en [-1, 2]", [](Extended t) { return std::cos(t); }, -1, 2, TipoExtremo::Maximo, 1e-8L, 0, 1},
      {"máximo de una parábola", [](Extended t) { return 5 - (t - 1.3L) * (t - 1.3L); }, 0, 10, TipoExtremo::Maximo,
       1e-8L, 1.3L, 5},
      {"función creciente: mínimo en el comienzo", [](Extended t) { return t; }, 0, 1, TipoExtremo::Minimo, 1e-9L, 0,
       0},
      {"función creciente: máximo en el final", [](Extended t) { return t; }, 0, 1, TipoExtremo::Maximo, 1e-9L, 1, 1},
      {"luna nueva media, a 0.01 s", unoMenosCosD, t0 - 3, t0 + 3, TipoExtremo::Minimo, 0.01L * kSegundo, t0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const ResultadoExtremo r = BuscarExtremo(c.f, c.a, c.b, c.tipo, c.tolerancia);
    ASSERT_TRUE(r.hallado);
    EXPECT_FALSE(r.cancelado);
    EXPECT_NEAR(static_cast<double>(r.t - c.tEsperado), 0.0, static_cast<double>(c.tolerancia));
    // At a smooth extremum the value is far closer than this; at an end of a
    // monotonic function it is off by the slope times the instant's error.
    EXPECT_NEAR(static_cast<double>(r.valor - c.valorEsperado), 0.0, static_cast<double>(c.tolerancia));
    EXPECT_EQ(r.valor, c.f(r.t));
  }
}

TEST(ExtremoAcotado, CancelacionYEntradasNoValidas) {
  const auto cuadrado = [](Extended t) { return t * t; };
  TokenCancelacion token;
  int llamadas = 0;
  const ResultadoExtremo detenido = BuscarExtremo(
      [&](Extended t) {
        if (++llamadas == 5) token.Cancelar();
        return t * t;
      },
      -1, 2, TipoExtremo::Minimo, 1e-12L, &token);
  EXPECT_TRUE(detenido.cancelado);
  EXPECT_FALSE(detenido.hallado);
  EXPECT_EQ(llamadas, 5);

  EXPECT_FALSE(BuscarExtremo(cuadrado, 2, 1, TipoExtremo::Minimo, 1e-9L).hallado);
  EXPECT_FALSE(BuscarExtremo(cuadrado, -1, 1, TipoExtremo::Minimo, 0).hallado);
  EXPECT_FALSE(BuscarExtremo([](Extended) { return std::nan(""); }, -1, 1, TipoExtremo::Minimo, 1e-9L).hallado);
  // A tolerance below the spacing of representable instants still ends, at the minimum.
  const ResultadoExtremo fino = BuscarExtremo(cuadrado, -1, 2, TipoExtremo::Minimo, 1e-30L);
  ASSERT_TRUE(fino.hallado);
  EXPECT_NEAR(static_cast<double>(fino.t), 0.0, 1e-9);
}

}  // namespace
}  // namespace caelumetra::base
