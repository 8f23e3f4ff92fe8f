// The return input record and the birth instant every return starts from.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "base/fecha_hora.h"
#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "base/instante_iso.h"
#include "returns/datos_retorno.h"

namespace caelumetra::returns {
namespace {

constexpr double kSegundo = 1.0 / 86400.0;

// Julian day (UT) of an ISO instant.
double JD(const char* iso) { return static_cast<double>(base::DiaJulianoDeInstante(*base::LeerInstanteIso(iso).instante)); }
// Its date-time value.
double Valor(const char* iso) { return *base::FechaHoraDeDiaJuliano(JD(iso)).valor; }

TEST(DatosRetorno, DeUnaCartaCalculada) {
  // Buenos Aires, 1974-03-01 22:00 civil time at zone -3: 1974-03-02 01:00 UT.
  const auto entrada = chart::CartaDeInstante(*base::LeerInstanteIso("1974-03-01T22:00:00").instante, -3, -34.6, 58.45);
  ASSERT_TRUE(entrada.ok);
  chart::TCartaData natal;
  ASSERT_TRUE(chart::CalcularCarta(entrada.carta, natal).ok);
  const DatosRetorno d = DatosRetornoDeCarta(natal);
  EXPECT_EQ(d.NacimientoUTValido, 1);
  EXPECT_DOUBLE_EQ(d.NacimientoUT, natal.TiempoUniversal);
  EXPECT_EQ(d.CivilDado, 1);
  EXPECT_NEAR(base::DiaJulianoDeFechaHora(d.NacimientoCivil) - JD("1974-03-01T22:00:00"), 0, 1e-3 * kSegundo);
  EXPECT_EQ(d.Zona, -3);
  EXPECT_EQ(d.Latitud, -34.6);
  EXPECT_EQ(d.Longitud, 58.45);
  EXPECT_EQ(d.ObjetivoSolDado, 1);
  EXPECT_EQ(d.ObjetivoSol, natal.Planetas[chart::kSol].Longitud);
  // The civil moment and the UT agree: the birth is the same instant.
  const std::optional<Extended> nacimiento = InstanteNacimiento(d);
  ASSERT_TRUE(nacimiento);
  EXPECT_NEAR(static_cast<double>(*nacimiento) - JD("1974-03-02T01:00:00"), 0, 1e-6 * kSegundo);

  // Input fields only: no Sun target.
  EXPECT_EQ(DatosRetornoDeCarta(entrada.carta).ObjetivoSolDado, 0);
}

TEST(DatosRetorno, ReglasDelInstanteDeNacimiento) {
  // UT 2000-06-15 12:00; the civil moment and zone vary.
  struct Caso {
    const char* que;
    const char* civil;  // nullptr: no civil moment
    double zona;
    const char* esperado;  // nullptr: no birth instant
  };
  const Caso casos[] = {
      {"sin momento civil: el TU", nullptr, 0, "2000-06-15T12:00:00"},
      {"zona nula: el TU", "2000-06-15T15:00:00", 0, "2000-06-15T12:00:00"},
      {"civil que concuerda: g", "2000-06-15T14:00:30", 2, "2000-06-15T12:00:30"},
      {"g a 10 h 59 min del TU: g", "2000-06-16T00:59:00", 2, "2000-06-15T22:59:00"},
      {"g a 11 h 1 min: el TU", "2000-06-16T01:01:00", 2, "2000-06-15T12:00:00"},
      {"g doce horas despues, a menos de 30 min: g", "2000-06-16T02:20:00", 2, "2000-06-16T00:20:00"},
      {"g once horas y media antes: el TU", "2000-06-15T02:30:00", 2, "2000-06-15T12:00:00"},
      {"civil anterior a 1800: el TU", "1799-06-15T14:00:00", 2, "2000-06-15T12:00:00"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    DatosRetorno d;
    d.NacimientoUTValido = 1;
    d.NacimientoUT = Valor("2000-06-15T12:00:00");
    if (c.civil != nullptr) {
      d.CivilDado = 1;
      d.NacimientoCivil = Valor(c.civil);
      d.Zona = c.zona;
    }
    const std::optional<Extended> n = InstanteNacimiento(d);
    ASSERT_TRUE(n);
    EXPECT_NEAR(static_cast<double>(*n) - JD(c.esperado), 0, 1e-3 * kSegundo);
  }
}

TEST(DatosRetorno, SinTUValidoLaPersonaYAntesDe1800Nada) {
  DatosRetorno d;  // no valid UT
  EXPECT_FALSE(InstanteNacimiento(d));
  PersonaRetorno guardada;
  database::TPersona& persona = guardada.persona;
  // Stored 1990-05-05 10:30 civil, zone -3 h 30 min, no place: 14:00 UT.
  const double civil = Valor("1990-05-05T10:30:00");
  persona.Fecha = std::floor(civil);
  persona.Hora = civil - persona.Fecha;
  persona.TZGra = -3;
  persona.TZMin = 30;
  std::optional<Extended> n = InstanteNacimiento(d, &guardada);
  ASSERT_TRUE(n);
  EXPECT_NEAR(static_cast<double>(*n) - JD("1990-05-05T14:00:00"), 0, 1e-3 * kSegundo);

  // With its birth place, the place's zone history decides, as for the chart
  // itself: Madrid keeps summer time on 15 July 1990 (+2), whatever offset
  // the chart stored; 02:30 on 30 September 1990 happened twice there.
  guardada.lugar = database::TAgeLocation{1, "Madrid", "España", 40.4168, 3.7038, 1, "Europe/Madrid"};
  const double verano = Valor("1990-07-15T12:00:00");
  persona.Fecha = std::floor(verano);
  persona.Hora = verano - persona.Fecha;
  persona.TZGra = 1;
  persona.TZMin = 0;
  n = InstanteNacimiento(d, &guardada);
  ASSERT_TRUE(n);
  EXPECT_NEAR(static_cast<double>(*n) - JD("1990-07-15T10:00:00"), 0, 1e-3 * kSegundo);
  const double doble = Valor("1990-09-30T02:30:00");
  persona.Fecha = std::floor(doble);
  persona.Hora = doble - persona.Fecha;
  EXPECT_FALSE(InstanteNacimiento(d, &guardada));
  // The offset the user chose among the two readings settles it.
  persona.DesfaseManual = 2.0;
  n = InstanteNacimiento(d, &guardada);
  ASSERT_TRUE(n);
  EXPECT_NEAR(static_cast<double>(*n) - JD("1990-09-30T00:30:00"), 0, 1e-3 * kSegundo);
  persona.DesfaseManual.reset();
  guardada.lugar.reset();

  // A birth not later than 1800-01-01 gives no return, from either source.
  const double antiguo = Valor("1799-12-31T23:00:00");
  persona.Fecha = std::trunc(antiguo);
  persona.Hora = 23.0 / 24.0;
  persona.TZGra = persona.TZMin = 0;
  EXPECT_FALSE(InstanteNacimiento(d, &guardada));
  d.NacimientoUTValido = 1;
  d.NacimientoUT = antiguo;
  EXPECT_FALSE(InstanteNacimiento(d));
  // A chart of 1799 is refused when its record is built.
  const auto entrada = chart::CartaDeInstante(*base::LeerInstanteIso("1799-06-01T12:00:00").instante, 0, 48.4, -10);
  ASSERT_TRUE(entrada.ok);
  EXPECT_EQ(DatosRetornoDeCarta(entrada.carta).NacimientoUTValido, 0);
}

}  // namespace
}  // namespace caelumetra::returns
