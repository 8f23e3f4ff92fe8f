// Earth orientation against the worked examples of Meeus, Astronomical
// Algorithms (2nd ed.), and the reference values of the Vondrak 2011 model
// as published with the IAU SOFA/ERFA libraries.

#include <cmath>

#include <gtest/gtest.h>

#include "base/angulos.h"
#include "engine/coordenadas.h"
#include "engine/ecuacion_tiempo.h"
#include "engine/nutacion.h"
#include "engine/oblicuidad.h"
#include "engine/precesion.h"
#include "engine/tiempo_sideral.h"

namespace caelumetra::engine {
namespace {

constexpr double kSegundo = 1.0 / 3600.0;

double Grados(int g, int m, double s) { return g + m / 60.0 + s / 3600.0; }

TEST(Orientacion, NutacionYOblicuidadEjemplo22a) {
  const Extended jd = 2446895.5L;  // 1987 April 10, 0h TD
  const Nutacion n = NutacionSimple(jd);
  // Full series: -3.788" and +9.443"; the four-term series is good to 0.5"
  // and 0.1".
  EXPECT_NEAR(double(n.longitud) * 3600, -3.788, 0.5);
  EXPECT_NEAR(double(n.oblicuidad) * 3600, 9.443, 0.1);
  EXPECT_NEAR(double(OblicuidadMedia(jd)), Grados(23, 26, 27.407), 0.001 * kSegundo);
  EXPECT_NEAR(double(Oblicuidad(jd)), Grados(23, 26, 36.850), 0.1 * kSegundo);
  EXPECT_EQ(NutacionLongitud(jd), n.longitud);
}

TEST(Orientacion, TiempoSideralEjemplos12aY12b) {
  const Extended eps = Grados(23, 26, 36.850);
  // 12.a: 1987 April 10, 0h UT: apparent 13h10m46.1351s.
  EXPECT_NEAR(double(TiempoSideral(eps, 2446895.5L)) * 3600, Grados(13, 10, 46.1351) * 3600, 0.04);
  // 12.b: 19h21m00s UT the same day: mean 128.7378734 degrees.
  const Extended jd = 2446896.30625L;
  const Extended media = TiempoSideral(eps, jd) - NutacionSimple(jd).longitud * std::cos(eps * kGradosARadianes) / 15;
  EXPECT_NEAR(double(media) * 15, 128.7378734, 1e-6);
}

TEST(Orientacion, ARMC) {
  EXPECT_EQ(CalcularARMC(0, 15), 345);
  EXPECT_EQ(CalcularARMC(1, -15), 30);
  EXPECT_EQ(CalcularARMC(23, 0), 345);
}

TEST(Orientacion, EclipticaYEcuadorEjemplo13a) {
  // Pollux: alpha 116.328942, delta 28.026183 -> lambda 113.215630, beta 6.684170.
  const Extended eps = 23.4392911L;
  const Eclipticas e = EcuadorAEcliptica(eps, 28.026183L, 116.328942L);
  EXPECT_NEAR(double(e.longitud), 113.215630, 1e-6);
  EXPECT_NEAR(double(e.latitud), 6.684170, 1e-6);
  const Ecuatoriales q = EclipticaAEcuador(eps, e.latitud, e.longitud);
  EXPECT_NEAR(double(q.ascensionRecta), 116.328942, 1e-9);
  EXPECT_NEAR(double(q.declinacion), 28.026183, 1e-9);
  // On the axes the results stay in [0,360).
  EXPECT_NEAR(double(EclipticaAEcuador(eps, 0, 270).ascensionRecta), 270, 1e-12);
  EXPECT_EQ(EclipticaAEcuador(eps, 0, 0).ascensionRecta, 0);
}

TEST(Orientacion, PrecesionEjemplo21b) {
  // theta Persei from J2000 (proper motion applied) to JD 2462088.69:
  // alpha 41.547214, delta 49.348483.
  const Extended a0 = 41.054063L * kGradosARadianes, d0 = 49.227750L * kGradosARadianes;
  const base::Vector3 v = base::Aplicar(MatrizPrecesion(2462088.69L),
                            {std::cos(d0) * std::cos(a0), std::cos(d0) * std::sin(a0), std::sin(d0)});
  EXPECT_NEAR(double(std::atan2(v[1], v[0]) * kRadianesAGrados), 41.547214, 2e-6);
  EXPECT_NEAR(double(std::asin(v[2]) * kRadianesAGrados), 49.348483, 2e-6);
}

double Epoca(double anioJuliano) { return 2451545.0 + (anioJuliano - 2000.0) * 365.25; }

TEST(Orientacion, PrecesionLargaVondrak) {
  const base::Vector3 ecl = PoloEclipticaVondrak(Epoca(-1500));
  EXPECT_NEAR(double(ecl[0]), 0.4768625676477096525e-3, 1e-14);
  EXPECT_NEAR(double(ecl[1]), -0.4052259533091875112, 1e-14);
  EXPECT_NEAR(double(ecl[2]), 0.9142164401096448012, 1e-14);
  const base::Vector3 ecu = PoloEcuadorVondrak(Epoca(-2500));
  EXPECT_NEAR(double(ecu[0]), -0.3586652560237326659, 1e-14);
  EXPECT_NEAR(double(ecu[1]), -0.1996978910771128475, 1e-14);
  EXPECT_NEAR(double(ecu[2]), 0.9118552442250819624, 1e-14);
  const double esperada[3][3] = {
      {0.9967044141159213819, 0.7437801893193210840e-1, 0.3237624409345603401e-1},
      {-0.7437802731819618167e-1, 0.9972293894454533070, -0.1205768842723593346e-2},
      {-0.3237622482766575399e-1, -0.1206286039697609008e-2, 0.9994750246704010914}};
  const base::Matriz3 m = MatrizPrecesionVondrak(Epoca(1666.666));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(double(m[i][j]), esperada[i][j], 1e-14) << i << j;
  // Beyond two centuries MatrizPrecesion is the long-term matrix; within,
  // the IAU 1976 one, which agrees with it to an arc second.
  EXPECT_EQ(MatrizPrecesion(Epoca(1666.666)), m);
  const base::Matriz3 corta = MatrizPrecesion(Epoca(1850));
  const base::Matriz3 larga = MatrizPrecesionVondrak(Epoca(1850));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(double(corta[i][j]), double(larga[i][j]), 5e-6);
}

TEST(Orientacion, OblicuidadRigurosa) {
  // IAU 1980 within two centuries; beyond, eps_A of the long-term model,
  // which stays within an arc second of it around the switch.
  EXPECT_EQ(OblicuidadMediaRigurosa(Epoca(1850)), OblicuidadMedia(Epoca(1850)));
  const Extended jd = Epoca(1750);
  EXPECT_EQ(OblicuidadMediaRigurosa(jd), PrecesionOblicuidadVondrak(jd).oblicuidad / 3600);
  EXPECT_NEAR(double(OblicuidadMediaRigurosa(jd)), double(OblicuidadMedia(jd)), 1 * kSegundo);
  // At J2000 the model gives 84381.406".
  EXPECT_NEAR(double(PrecesionOblicuidadVondrak(2451545.0L).oblicuidad), 84381.406, 0.01);
}

TEST(Orientacion, MatrizDeNutacion) {
  // A point on the mean equator of date ends on the true one: the matrix
  // equals the product of the three rotations.
  const Extended epsA = 23.44L, dpsi = 0.004L, eps = epsA + 0.002L;
  const base::Matriz3 n = MatrizNutacion(eps, epsA, dpsi);
  const base::Matriz3 esperada = base::Producto(base::Producto(base::RotacionX(-eps * kGradosARadianes), base::RotacionZ(-dpsi * kGradosARadianes)),
                                    base::RotacionX(epsA * kGradosARadianes));
  EXPECT_EQ(n, esperada);
  EXPECT_NEAR(double(n[0][1]), -double(dpsi * kGradosARadianes * std::cos(epsA * kGradosARadianes)), 1e-9);
}

// Low-precision apparent Sun (Meeus ch. 25), an independent source of the
// Sun's right ascension for the equation of time.
Extended AscensionRectaSolAproximada(Extended jd) {
  const Extended t = (jd - 2451545) / 36525;
  const Extended l0 = 280.46646L + 36000.76983L * t;
  const Extended m = (357.52911L + 35999.05029L * t) * kGradosARadianes;
  const Extended c = (1.914602L - 0.004817L * t) * std::sin(m) + 0.019993L * std::sin(2 * m) + 0.000289L * std::sin(3 * m);
  const Extended omega = (125.04L - 1934.136L * t) * kGradosARadianes;
  const Extended lambda = (l0 + c - 0.00569L - 0.00478L * std::sin(omega)) * kGradosARadianes;
  const Extended eps = (OblicuidadMedia(jd) + 0.00256L * std::cos(omega)) * kGradosARadianes;
  return base::NormalizaAngulo(std::atan2(std::cos(eps) * std::sin(lambda), std::cos(lambda)) * kRadianesAGrados);
}

TEST(Orientacion, EcuacionDeTiempoEjemplo28a) {
  // 1992 October 13, 0h TD: alpha 198.378178, eps 23.44023: E = 13m42.6s.
  const EcuacionTiempo e = EcuacionDeTiempo(198.378178L, 23.44023L, 2448908.5L);
  EXPECT_NEAR(double(e.valor) * 0.4, 13.0 + 42.6 / 60, 0.01);
  EXPECT_NEAR(double(e.longitudMediaSol), 201.807193, 1e-6);
  EXPECT_EQ(EcuacionDeTiempo(198, 23.44L, 99999).valor, 0);
  EXPECT_EQ(EcuacionDeTiempo(198, 23.44L, 2e8L).longitudMediaSol, 0);
}

TEST(Orientacion, EcuacionDeTiempoJuntoAlEquinoccio) {
  // Just after the March equinox L0 has wrapped past 360 but not the Sun's
  // right ascension, or the reverse: the result must stay a few minutes.
  const Extended jd = 2460391.0L;  // 2024 March 21, 12h TT
  const EcuacionTiempo e = EcuacionDeTiempo(AscensionRectaSolAproximada(jd), Oblicuidad(jd), jd);
  EXPECT_NEAR(double(e.valor) * 0.4, -7.1, 0.4);
  for (Extended dia = 2460310.5L; dia < 2460676.5L; dia += 0.5L) {
    const Extended minutos = EcuacionDeTiempo(AscensionRectaSolAproximada(dia), Oblicuidad(dia), dia).valor * 0.4L;
    ASSERT_LT(std::fabs(minutos), 17.0L) << double(dia);
  }
}

}  // namespace
}  // namespace caelumetra::engine
