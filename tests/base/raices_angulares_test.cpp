#include "base/raices_angulares.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace caelumetra::base {
namespace {

constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended kSegundo = 1.0L / 86400;  // in days

// Mean longitudes at J2000.0 and mean daily motions of the Sun and the Moon
// (Meeus, Astronomical Algorithms, 2nd ed., eqs. 25.2 and 47.1): two uniform
// circular motions whose meetings have a closed form.
constexpr Extended kJ2000 = 2451545.0L;
constexpr Extended kSol0 = 280.46646L, kSolDiario = 36000.76983L / 36525;
constexpr Extended kLuna0 = 218.3164477L, kLunaDiario = 481267.88123421L / 36525;

Extended Normalizada(Extended grados) {
  const Extended x = std::fmod(grados, 360.0L);
  return x < 0 ? x + 360 : x;
}
Extended ElongacionMedia(Extended jd) {
  return Normalizada(kLuna0 + kLunaDiario * (jd - kJ2000)) - Normalizada(kSol0 + kSolDiario * (jd - kJ2000));
}
// Instants in [desde, hasta] at which the mean elongation is `objetivo`
// (mod 360), solved directly.
std::vector<Extended> EncuentrosMedios(Extended objetivo, Extended desde, Extended hasta) {
  const Extended e0 = kLuna0 - kSol0, w = kLunaDiario - kSolDiario;
  std::vector<Extended> t;
  for (int k = -2; k < 10; ++k) {
    const Extended jd = kJ2000 + (360.0L * k + objetivo - e0) / w;
    if (jd >= desde && jd <= hasta) t.push_back(jd);
  }
  return t;
}

struct Caso {
  const char* que;
  FuncionAngular f;
  IntervaloBusqueda intervalo;
  std::vector<Extended> esperadas;
};

TEST(RaicesAngulares, CasosConocidos) {
  // 10t − 5 (mod 360) reaches 0 at t = 0.5 + 36k and passes through ±180 at
  // t = 18.5 + 36k: those three passes must not be taken for roots.
  const FuncionAngular lineal = [](Extended t) { return std::fmod(10 * t - 5, 360.0L); };
  const Extended mes0 = kJ2000, mes1 = kJ2000 + 120;
  const std::vector<Caso> casos = {
      {"lineal, paso 1", lineal, {0, 100, 1, 1e-9L}, {0.5L, 36.5L, 72.5L}},
      {"lineal, paso de 170°", lineal, {0, 100, 17, 1e-9L}, {0.5L, 36.5L, 72.5L}},
      {"lineal descendente", [](Extended t) { return 5 - 10 * t; }, {0, 100, 1, 1e-9L}, {0.5L, 36.5L, 72.5L}},
      {"de +179 a -179 en un paso no es raíz", [](Extended t) { return 179 + 2 * t; }, {0, 1, 1, 1e-9L}, {}},
      {"sin raíz", [](Extended t) { return 90 + 10 * std::sin(t); }, {0, 50, 0.5L, 1e-9L}, {}},
      {"cruce justo en una muestra, una vez", [](Extended t) { return 10 * t - 50; }, {0, 10, 1, 1e-9L}, {5}},
      {"tangente justo en una muestra, una vez", [](Extended t) { return (t - 3) * (t - 3); }, {0, 6, 1, 1e-9L}, {3}},
      {"raíz en el comienzo", [](Extended t) { return 10 * t; }, {0, 3, 1, 1e-9L}, {0}},
      {"raíz en el final, última muestra recortada", [](Extended t) { return 10 * t - 50; }, {0, 5, 2, 1e-9L}, {5}},
      // A sample that cannot be evaluated brackets nothing on either side.
      {"muestra sin valor",
       [&](Extended t) { return std::fabs(t - 1) < 0.01L ? kNaN : lineal(t); },
       {0, 40, 1, 1e-9L},
       {36.5L}},
      // Mean new and full moons over four months, to 0.01 s, at Julian-day
      // magnitudes where the fold of (−360, 360) differences matters.
      {"lunas nuevas medias",
       [](Extended jd) { return 0 - ElongacionMedia(jd); },
       {mes0, mes1, 0.25L, 0.01L * kSegundo},
       EncuentrosMedios(0, mes0, mes1)},
      {"lunas llenas medias",
       [](Extended jd) { return 180 - ElongacionMedia(jd); },
       {mes0, mes1, 0.25L, 0.01L * kSegundo},
       EncuentrosMedios(180, mes0, mes1)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const ResultadoRaices r = BuscarRaicesAngulares(c.f, c.intervalo);
    EXPECT_TRUE(r.error.empty()) << r.error;
    EXPECT_FALSE(r.cancelado);
    ASSERT_EQ(r.raices.size(), c.esperadas.size());
    for (std::size_t i = 0; i < r.raices.size(); ++i)
      EXPECT_NEAR(static_cast<double>(r.raices[i] - c.esperadas[i]), 0.0, static_cast<double>(c.intervalo.tolerancia))
          << "raíz " << i;
  }
  // The closed form gives four or five meetings in 120 days: the lunar cases test something.
  EXPECT_GE(EncuentrosMedios(0, mes0, mes1).size(), 4u);
}

TEST(RaicesAngulares, PlegadoYCruces) {
  struct Plegado {
    Extended x, esperado;
  };
  for (const Plegado& c :
       {Plegado{190, -170}, Plegado{-190, 170}, Plegado{180, 180}, Plegado{-180, 180}, Plegado{540, 180},
        Plegado{359.5L, -0.5L}, Plegado{-0.5L, -0.5L}, Plegado{720, 0}, Plegado{-719, 1}}) {
    EXPECT_EQ(PlegarGrados(c.x), c.esperado) << static_cast<double>(c.x);
  }
  EXPECT_TRUE(std::isnan(PlegarGrados(kNaN)));

  struct Cruce {
    Extended antes, despues;
    bool cruza;
  };
  for (const Cruce& c : {Cruce{-1, 1, true}, Cruce{1, -1, true}, Cruce{350, 10, true}, Cruce{89, -90, true},
                         Cruce{179, -179, false}, Cruce{-179, 179, false}, Cruce{90, -90, false}, Cruce{0, 5, false},
                         Cruce{5, 0, false}, Cruce{1, 2, false}, Cruce{kNaN, 1, false}}) {
    EXPECT_EQ(CruzaCero(c.antes, c.despues), c.cruza)
        << static_cast<double>(c.antes) << " -> " << static_cast<double>(c.despues);
  }
}

TEST(RaicesAngulares, RefinarUnTramo) {
  const FuncionAngular f = [](Extended t) { return t - 0.1L; };
  const Extended tolerancia = 0.01L * kSegundo;
  // A six-hour bracket, as the lunation search has.
  const RaizRefinada r = RefinarRaiz(f, {0, f(0)}, {0.25L, f(0.25L)}, tolerancia);
  ASSERT_TRUE(r.hallada);
  EXPECT_NEAR(static_cast<double>(r.t - 0.1L), 0.0, static_cast<double>(tolerancia / 2));

  // An end that is a root is returned as it is; no sign change, or a wrap, is no bracket.
  EXPECT_EQ(RefinarRaiz(f, {0.1L, 0}, {0.25L, f(0.25L)}, tolerancia).t, 0.1L);
  EXPECT_EQ(RefinarRaiz(f, {0, f(0)}, {0.1L, 360}, tolerancia).t, 0.1L);
  EXPECT_FALSE(RefinarRaiz(f, {0.2L, f(0.2L)}, {0.25L, f(0.25L)}, tolerancia).hallada);
  EXPECT_FALSE(RefinarRaiz(f, {0, 179}, {1, -179}, tolerancia).hallada);
  // A function that cannot be evaluated inside the bracket gives no root.
  EXPECT_FALSE(RefinarRaiz([](Extended) { return kNaN; }, {0, -1}, {1, 1}, tolerancia).hallada);
  // A tolerance below the spacing of representable instants still ends.
  EXPECT_TRUE(RefinarRaiz(f, {0, f(0)}, {0.25L, f(0.25L)}, std::numeric_limits<Extended>::denorm_min()).hallada);
}

TEST(RaicesAngulares, ElTokenDetieneLaBusquedaYConservaLoHallado) {
  TokenCancelacion token;
  const FuncionAngular cancelaPasado40 = [&](Extended t) {
    if (t > 40) token.Cancelar();
    return 10 * t - 5;
  };
  const ResultadoRaices r = BuscarRaicesAngulares(cancelaPasado40, {0, 100, 1, 1e-9L}, &token);
  EXPECT_TRUE(r.cancelado);
  ASSERT_EQ(r.raices.size(), 2u);
  EXPECT_NEAR(static_cast<double>(r.raices[1]), 36.5, 1e-9);

  // Stopped inside a bisection: that bracket gives no root.
  token.Rearmar();
  const FuncionAngular cancelaAlRefinar = [&](Extended t) {
    if (t != std::floor(t)) token.Cancelar();
    return 10 * t - 4;
  };
  const ResultadoRaices enBiseccion = BuscarRaicesAngulares(cancelaAlRefinar, {0, 100, 1, 1e-9L}, &token);
  EXPECT_TRUE(enBiseccion.cancelado);
  EXPECT_TRUE(enBiseccion.raices.empty());

  // Cancelled before it starts: the function is never called.
  int llamadas = 0;
  const ResultadoRaices antes = BuscarRaicesAngulares([&](Extended) { return ++llamadas; }, {0, 100, 1, 1e-9L}, &token);
  EXPECT_TRUE(antes.cancelado);
  EXPECT_EQ(llamadas, 0);
}

TEST(RaicesAngulares, RefinarInterpolandoLlegaALaRaizConPocasEvaluaciones) {
  // Differences with a known root inside a bracket of a day: a straight
  // line, the Moon's mean elongation (a real sample pair), a curve that
  // bends strongly near the root, and one whose slope is nearly flat at one
  // end. Each reaches the same root as the bisection, within the tolerance,
  // in far fewer evaluations for the smooth ones.
  struct Caso {
    const char* que;
    FuncionAngular f;
    Extended a, b, raiz;
    int maximo;  // evaluations
  };
  const Extended luna = EncuentrosMedios(90, kJ2000, kJ2000 + 40)[0];
  const std::vector<Caso> casos = {
      {"recta", [](Extended t) { return 3 * t - 1; }, 0, 1, 1.0L / 3, 4},
      {"elongacion media", [](Extended t) { return ElongacionMedia(t) - 90; }, std::floor(luna), std::floor(luna) + 1,
       luna, 6},
      {"curva fuerte", [](Extended t) { return std::exp(8 * t) - 2; }, 0, 1, std::log(2.0L) / 8, 14},
      {"casi plana al comienzo", [](Extended t) { return t * t * t - 0.001L; }, 0, 1, 0.1L, 30},
  };
  const Extended tolerancia = 1e-7L;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    int llamadas = 0;
    const FuncionAngular contada = [&](Extended t) {
      ++llamadas;
      return c.f(t);
    };
    const RaizRefinada r = RefinarRaizInterpolando(contada, {c.a, c.f(c.a)}, {c.b, c.f(c.b)}, tolerancia);
    ASSERT_TRUE(r.hallada);
    EXPECT_NEAR(static_cast<double>(r.t - c.raiz), 0, static_cast<double>(tolerancia));
    EXPECT_LE(llamadas, c.maximo);
    int biseccion = 0;
    const FuncionAngular contadaB = [&](Extended t) {
      ++biseccion;
      return c.f(t);
    };
    const RaizRefinada b = RefinarRaiz(contadaB, {c.a, c.f(c.a)}, {c.b, c.f(c.b)}, tolerancia);
    EXPECT_NEAR(static_cast<double>(b.t - r.t), 0, static_cast<double>(tolerancia));
    EXPECT_LT(llamadas, biseccion);
  }
  // The same refusals as the bisection: no sign change, a pass through
  // ±180, a NaN inside, a stop.
  EXPECT_FALSE(RefinarRaizInterpolando([](Extended t) { return t + 1; }, {0, 1}, {1, 2}, 1e-9L).hallada);
  EXPECT_FALSE(RefinarRaizInterpolando([](Extended t) { return 179 + 2 * t; }, {0, 179}, {1, -179}, 1e-9L).hallada);
  EXPECT_FALSE(RefinarRaizInterpolando([](Extended) { return kNaN; }, {0, -1}, {1, 1}, 1e-9L).hallada);
  TokenCancelacion token;
  token.Cancelar();
  EXPECT_TRUE(RefinarRaizInterpolando([](Extended t) { return t - 0.3L; }, {0, -0.3L}, {1, 0.7L}, 1e-9L, &token).cancelada);
  // An end that is exactly 0 is the root.
  EXPECT_EQ(RefinarRaizInterpolando([](Extended t) { return t; }, {0, 0}, {1, 1}, 1e-9L).t, 0);
}

TEST(RaicesAngulares, IntervalosQueNoSePuedenRecorrer) {
  struct Invalido {
    const char* que;
    IntervaloBusqueda intervalo;
  };
  for (const Invalido& c :
       {Invalido{"paso cero", {0, 10, 0, 1e-9L}}, Invalido{"paso negativo", {0, 10, -1, 1e-9L}},
        Invalido{"final antes del comienzo", {10, 0, 1, 1e-9L}}, Invalido{"tolerancia cero", {0, 10, 1, 0}},
        Invalido{"comienzo sin valor", {kNaN, 10, 1, 1e-9L}},
        Invalido{"demasiadas muestras", {0, 1e6L, 1e-6L, 1e-9L}}}) {
    SCOPED_TRACE(c.que);
    int llamadas = 0;
    const ResultadoRaices r = BuscarRaicesAngulares([&](Extended) { return ++llamadas; }, c.intervalo);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(r.raices.empty());
    EXPECT_EQ(llamadas, 0);
  }
  // One instant is a valid interval: a root only if it is exactly there.
  EXPECT_EQ(BuscarRaicesAngulares([](Extended t) { return t - 2; }, {2, 2, 1, 1e-9L}).raices, std::vector<Extended>{2});
}

}  // namespace
}  // namespace caelumetra::base
