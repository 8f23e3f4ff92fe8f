#include "chart/posicion_casas.h"

#include <cmath>

#include <gtest/gtest.h>

#include "chart/tipos_vector.h"
#include "chart/speculum.h"

namespace caelumetra::chart {
namespace {

InfoCasas CasasIguales(float inicio) {
  InfoCasas c(13);
  for (int i = 1; i <= 12; ++i) c[i].Longitud = static_cast<float>(std::fmod(inicio + 30 * (i - 1), 360.0));
  return c;
}

TEST(PosicionCasas, CasaDePuntoConOrbes) {
  const RecTolerancias t = ToleranciasPorDefecto();
  const InfoCasas c = CasasIguales(0);
  EXPECT_EQ(CasaDePunto(c, t, false, 27.5L), 2);   // within the cusp orb 3 of cusp 2
  EXPECT_EQ(CasaDePunto(c, t, false, 26.9L), 1);
  EXPECT_EQ(CasaDePunto(c, t, false, 355), 1);     // within the Ascendant's 7
  EXPECT_EQ(CasaDePunto(c, t, false, 352), 12);
  EXPECT_EQ(CasaDePunto(c, t, true, 356), 1);      // ascensional: 4.5 both ways
  EXPECT_EQ(CasaDePunto(c, t, true, 355), 12);
  EXPECT_EQ(CasaDePunto(c, t, true, 26.0L), 2);
  EXPECT_EQ(CasaDePunto(c, t, true, 25.4L), 1);
  EXPECT_EQ(CasaDePunto(c, t, false, -5), 1);      // normalised first
  EXPECT_EQ(CasaDePunto(InfoCasas(5), t, false, 100), 1);
  EXPECT_EQ(CasaDePunto(c, t, false, 1e10L), 1);
  EXPECT_EQ(CasaDePunto(CasasIguales(350), t, false, 5), 1);  // arc across 0
}

TEST(PosicionCasas, RegenciasYDecanatos) {
  InfoCasas c = CasasIguales(15);
  c[5].Longitud = 358;  // 28 Pisces: counts for Aries
  EXPECT_EQ(CasasRegidas(kMarte, c), "1, 5");  // Aries only: Scorpio is Pluto's
  EXPECT_EQ(CasasRegidas(kMercurio, c), "3, 6");
  EXPECT_EQ(CasasRegidas(13, c), "---");
  EXPECT_EQ(CasasRegidas(kSol, InfoCasas(3)), "---");
  EXPECT_EQ(SignoSiguienteDeCuspide(5, c), 0);
  EXPECT_EQ(SignoSiguienteDeCuspide(1, c), -1);
  EXPECT_EQ(SignoSiguienteDeCuspide(13, c), -1);
  EXPECT_EQ(SignoDecanato(5), -1);
  EXPECT_EQ(SignoDecanato(15), 4);    // 15 Aries: Leo
  EXPECT_EQ(SignoDecanato(355), 7);   // 25 Pisces: Scorpio
}

TEST(PosicionCasas, Vecinos) {
  InfoPlanetas p(13);
  for (int i = 1; i <= 12; ++i) p[i].Longitud = 2e9L;  // unusable
  p[1].Longitud = 10;
  p[2].Longitud = 100;
  p[3].Longitud = 350;
  Vecinos v = VecinosDePunto(p, 0.5L);
  EXPECT_EQ(v.anterior, 3);
  EXPECT_EQ(v.siguiente, 1);
  EXPECT_TRUE(v.encontrado);
  p[3].Longitud = 200;
  v = VecinosDePunto(p, 5);
  EXPECT_EQ(v.anterior, 3);
  EXPECT_EQ(v.siguiente, 1);
  v = VecinosDeCuerpo(p, 2);
  EXPECT_EQ(v.anterior, 1);
  EXPECT_EQ(v.siguiente, 3);
  EXPECT_FALSE(VecinosDeCuerpo(p, 4).encontrado);
  EXPECT_FALSE(VecinosDeCuerpo(InfoPlanetas(4), 1).encontrado);
}

TEST(Speculum, CuadranteQueNoCabeEnNingunSemiarco) {
  // Latitude 60, declination -30: tan(60) tan(-30) = -1, so the diurnal
  // semi-arc is 0 and the passes swing between quadrants 1 and 4 without
  // settling. The body stands 10 degrees east of the meridian and 0.37
  // degrees below the horizon: quadrant 2, 170 from the IC, within its
  // nocturnal semi-arc of almost 180.
  InfoPlanetas p(13);
  InfoCasas ecl = CasasIguales(90), asc = CasasIguales(90);  // MC (cusp 10) at 0
  for (int i = 1; i <= 12; ++i) {
    p[i].Longitud = 10;
    p[i].AscensionRecta = 10;
    p[i].Declinacion = -30.000001L;
  }
  CalcularSpeculum(p, ecl, asc, 60);
  EXPECT_EQ(p[1].Cuadrante, 2);
  EXPECT_NEAR(double(p[1].DistanciaMeridiana), 170, 1e-6);
  EXPECT_NEAR(double(p[1].Semiarco), 180, 0.05);
  EXPECT_EQ(p[1].LadoOblicuo, "AO");
  // An ordinary body: quadrant 1 between the MC and the Ascendant, eastern.
  InfoPlanetas q(13);
  for (int i = 1; i <= 12; ++i) {
    q[i].Longitud = 40;
    q[i].AscensionRecta = 40;
    q[i].Declinacion = 10;
  }
  CalcularSpeculum(q, ecl, asc, 40);
  EXPECT_EQ(q[1].Cuadrante, 1);
  EXPECT_NEAR(double(q[1].DistanciaMeridiana), 40, 1e-6);
  EXPECT_EQ(q[1].LadoOblicuo, "AO");
  EXPECT_NEAR(double(q[1].ProporcionMeridiana), double(q[1].DistanciaMeridiana / q[1].Semiarco * 90), 1e-12);
  EXPECT_NEAR(double(q[1].AscensionOblicua), double(40 - q[1].DiferenciaAscensionalPolo), 1e-12);
}

}  // namespace
}  // namespace caelumetra::chart
