// Lunations: the new and full moons of a month against the roots of
// libswe's elongation, with the built-in engine and with a JPL file; the
// months with two, none, or one in their first hours.

#include <gtest/gtest.h>

#include <cmath>

#include "base/calendario.h"
#include "base/fecha_hora.h"
#include "base/grupo_hilos.h"
#include "base/instante_iso.h"
#include "engine/cuerpos.h"
#include "engine/efemerides_instaladas.h"
#include "returns/lunaciones.h"
#include "tests/engine/efemeride_referencia.h"
#include "tests/returns/referencia_retornos.h"

namespace caelumetra::returns {
namespace {

constexpr double kSegundo = 1.0 / 86400.0;

double JD(const char* iso) { return static_cast<double>(base::DiaJulianoDeInstante(*base::LeerInstanteIso(iso).instante)); }

// The lunation of libswe nearest `t`.
double LunacionLibswe(double objetivo, double t) {
  const auto r = pruebas::RaicesReferencia(
      [objetivo](double jd) {
        return objetivo - (pruebas::LongitudLibswe(engine::kLuna, jd) - pruebas::LongitudLibswe(engine::kSol, jd));
      },
      t - 0.5, t + 0.5, 0.25);
  EXPECT_EQ(r.size(), 1u);
  return r.empty() ? 0 : r[0];
}

// The largest gap, in seconds, between the month's first lunation of each
// phase and libswe's, for the months of a year.
double PeorDesvio(int anio, int primerMes, int ultimoMes, const char* motor) {
  base::GrupoHilos grupo(2);
  double peor = 0;
  for (int mes = primerMes; mes <= ultimoMes; ++mes) {
    for (const FaseLunar fase : {FaseLunar::Nueva, FaseLunar::Llena}) {
      SCOPED_TRACE(std::to_string(anio) + "-" + std::to_string(mes) + " " + NombreFase(fase));
      const ResultadoLunacion r = CalcularLunacion(anio, mes, fase, {0, 0}, 1, {&grupo, nullptr, nullptr});
      if (!r.ok) {
        // Only February can lack a lunation of a phase.
        EXPECT_EQ(mes, 2) << r.mensaje;
        continue;
      }
      EXPECT_EQ(r.motor, motor);
      EXPECT_NEAR(pruebas::DiferenciaSegundos(r.longitudLuna - r.longitudSol, ElongacionDeFase(fase)), 0, 0.05);
      const double t = static_cast<double>(r.jdUT);
      peor = std::max(peor, std::fabs(t - LunacionLibswe(static_cast<double>(ElongacionDeFase(fase)), t)) / kSegundo);
    }
  }
  return peor;
}

TEST(Lunaciones, MotorIncorporadoAVeinteSegundosDeLibswe) {
  engine::VaciarEfemerides();
  // The abridged lunar theory is good to about 12" in longitude and the
  // Moon gains 0.51" a second on the Sun.
  const double peor = PeorDesvio(2024, 1, 12, "VSOP87");
  EXPECT_LT(peor, 20);
  RecordProperty("peor_desvio_segundos_vsop87", std::to_string(peor));
}

TEST(Lunaciones, ArchivoJPLAUnSegundoDeLibswe) {
  const pruebas::ProgramaConJPL programa;
  const double peor = PeorDesvio(2003, 1, 12, "JPL");
  EXPECT_LT(peor, 1);
  RecordProperty("peor_desvio_segundos_jpl", std::to_string(peor));
}

TEST(Lunaciones, MesesConDosNingunaOAlComienzo) {
  engine::VaciarEfemerides();
  // August 2023: full moons on the 1st (18:32 UT) and the 31st (01:36 UT).
  const base::ResultadoRaices dos = BuscarLunaciones(2023, 8, 180);
  ASSERT_EQ(dos.raices.size(), 2u);
  const ResultadoLunacion primera = CalcularLunacion(2023, 8, FaseLunar::Llena, {0, 0});
  ASSERT_TRUE(primera.ok);
  EXPECT_EQ(primera.jdUT, dos.raices[0]);
  EXPECT_NEAR((primera.jdUT - JD("2023-08-01T18:31:30")) / kSegundo, 0, 120);
  EXPECT_NEAR((CalcularLunacion(2023, 8, FaseLunar::Llena, {0, 0}, 2).jdUT - JD("2023-08-31T01:35:30")) / kSegundo, 0, 120);
  // February 2018 had no full moon.
  const ResultadoLunacion ninguna = CalcularLunacion(2018, 2, FaseLunar::Llena, {0, 0});
  EXPECT_FALSE(ninguna.ok);
  EXPECT_EQ(ninguna.mensaje, "Ese mes no tiene Luna Llena.");
  // The new moon of 1 January 2014 at 11:14 UT is bracketed from the last
  // days of December.
  const ResultadoLunacion enero = CalcularLunacion(2014, 1, FaseLunar::Nueva, {0, 0});
  ASSERT_TRUE(enero.ok);
  EXPECT_NEAR((enero.jdUT - JD("2014-01-01T11:14:00")) / kSegundo, 0, 120);
  // December's month ends on 1 January of the next year: that new moon is
  // January's, and December keeps its own of the 3rd (00:22 UT) alone.
  const base::ResultadoRaices diciembre = BuscarLunaciones(2013, 12, 0);
  ASSERT_EQ(diciembre.raices.size(), 1u);
  EXPECT_NEAR((diciembre.raices[0] - JD("2013-12-03T00:22:00")) / kSegundo, 0, 120);
  // Refusals.
  EXPECT_FALSE(CalcularLunacion(2024, 13, FaseLunar::Nueva, {0, 0}).ok);
  EXPECT_FALSE(CalcularLunacion(2024, 1, FaseLunar::Nueva, {90, 0}).ok);
}

TEST(Lunaciones, LaCartaEsDelLugarYElTextoDelResultado) {
  engine::VaciarEfemerides();
  const ResultadoLunacion r = CalcularLunacion(2024, 4, FaseLunar::Nueva, {-34.6, 58.45});
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.carta.Latitud, -34.6);
  EXPECT_EQ(r.carta.Longitud, 58.45);
  // The total eclipse of 8 April 2024: new moon at 18:21 UT.
  EXPECT_NEAR((r.jdUT - JD("2024-04-08T18:20:50")) / kSegundo, 0, 60);
  // Month first, then day; " TU" for universal time.
  const double valor = *base::CodificarFechaHora({2026, 3, 5, 1, 2, 3, 0});
  EXPECT_EQ(TextoLunacion(FaseLunar::Llena, valor), "Luna Llena: 03/05/2026 01:02:03 TU");
  EXPECT_EQ(TextoLunacion(FaseLunar::Nueva, *base::CodificarFechaHora({1999, 12, 31, 23, 59, 59, 999})),
            "Luna Nueva: 12/31/1999 23:59:59 TU");
}

}  // namespace
}  // namespace caelumetra::returns
