// Directed and progressed frames of a real chart, checked against
// independent recomputations: oblique ascensions solved numerically, house
// cusps from the house construction, the progressed chart computed directly.

#include <cmath>

#include <gtest/gtest.h>

#include "base/angulos.h"
#include "chart/calculo_carta.h"
#include "base/calendario.h"
#include "chart/carta_de_instante.h"
#include "chart/casas.h"
#include "base/fecha_hora.h"
#include "base/instante_iso.h"
#include "tests/timing/cartas_prueba.h"
#include "timing/calcular_direcciones.h"
#include "timing/constantes_direcciones.h"
#include "timing/direccion_secundaria.h"
#include "timing/direcciones_agenda.h"
#include "timing/opciones_direcciones.h"
#include "timing/tiempo_direcciones.h"

namespace caelumetra::timing {
namespace {

using chart::TCartaData;
using pruebas::CartaEinstein;
using pruebas::FechaHoraUT;

// Einstein's death, 18 April 1955 01:15 EST in Princeton (40.35 N, 74.67 W).
constexpr const char* kMuerte = "1955-04-18T06:15:00";
constexpr double kLatitudPrinceton = 40.35;
constexpr double kLongitudPrinceton = 74.67;

Extended Diferencia(Extended a, Extended b) {
  Extended d = std::fmod(a - b, 360.0L);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// Oblique ascension (descension for a western point) of the ecliptic point
// at `longitud` under `polo`, from spherical trigonometry written here; NaN
// for a degree that never rises (or sets) under that pole.
Extended AscensionOblicuaDe(Extended longitud, Extended polo, Extended oblicuidad, bool occidental) {
  const Extended l = longitud * kGradosARadianes, e = oblicuidad * kGradosARadianes;
  const Extended alfa = std::atan2(std::sin(l) * std::cos(e), std::cos(l)) * kRadianesAGrados;
  const Extended delta = std::asin(std::sin(e) * std::sin(l));
  const Extended ad = std::asin(std::tan(polo * kGradosARadianes) * std::tan(delta)) * kRadianesAGrados;
  if (std::isnan(ad)) return ad;
  return base::NormalizaAngulo(occidental ? alfa + ad : alfa - ad);
}

// The ecliptic longitude whose oblique ascension is `objetivo`: a scan in
// tenths of a degree for the crossing, then bisection. The crossing may go
// either way: under a pole beyond 90 - e some degrees rise in reverse
// order, and some never rise (their ascension is not a number).
Extended LongitudPorBiseccion(Extended objetivo, Extended polo, Extended oblicuidad, bool occidental) {
  auto f = [&](Extended l) { return Diferencia(AscensionOblicuaDe(l, polo, oblicuidad, occidental), objetivo); };
  for (int decima = 0; decima < 3600; ++decima) {
    Extended a = decima / 10.0L, b = (decima + 1) / 10.0L;
    const Extended fa = f(a), fb = f(b);
    if (!((fa <= 0) != (fb <= 0) && std::fabs(fb - fa) < 90)) continue;
    const bool subeEnA = fa <= 0;
    for (int k = 0; k < 80; ++k) {
      const Extended m = (a + b) / 2;
      ((f(m) <= 0) == subeEnA ? a : b) = m;
    }
    return base::NormalizaAngulo((a + b) / 2);
  }
  ADD_FAILURE() << "sin raiz para " << static_cast<double>(objetivo);
  return 0;
}

Extended AscensionRecta(const chart::RecPlaneta& p, Extended oblicuidad) {
  const Extended l = p.Longitud * kGradosARadianes, b = p.Latitud * kGradosARadianes, e = oblicuidad * kGradosARadianes;
  return base::NormalizaAngulo(
      std::atan2(std::sin(l) * std::cos(e) - std::tan(b) * std::sin(e), std::cos(l)) * kRadianesAGrados);
}

TCalculoCarta ConjuntoPara(const char* objetivo, LatitudEnDirecciones modo = LatitudEnDirecciones::ConLatitud) {
  TCalculoCarta c;
  c.Natal = CartaEinstein();
  c.MomentoTransito = FechaHoraUT(objetivo);
  c.LatitudTransito = kLatitudPrinceton;
  c.LongitudTransito = kLongitudPrinceton;
  c.Opciones.Latitud = modo;
  CalcularDirecciones(c, false);
  return c;
}

// Every point of a primary-direction frame keeps its natal oblique
// ascension plus the arc in the ascensional frame. In the ecliptic frame,
// with latitude, it sits at the degree whose oblique ascension under the
// point's pole is that directed ascension; without latitude, at the degree
// whose oblique ascension is that of its natal degree plus the arc. Its
// cusps are the houses of the natal ARMC plus the arc.
void ComprobarPrimaria(const TCartaData& natal, const TCartaData& dirigida, Extended arco, const char* marco,
                       LatitudEnDirecciones modo = LatitudEnDirecciones::ConLatitud) {
  ASSERT_TRUE(chart::CartaCalculada(dirigida)) << marco;
  for (int i = 1; i <= 12; ++i) {
    const chart::RecPlaneta& n = natal.Planetas[i];
    const Extended ascension = base::NormalizaAngulo(n.AscensionOblicua + arco);
    EXPECT_NEAR(static_cast<double>(Diferencia(dirigida.Planetas[i].AscensionOblicua, ascension)), 0, 1e-12)
        << marco << " punto " << i;
    const bool occidental = n.LadoOblicuo == "DO";
    const Extended desde = modo == LatitudEnDirecciones::ConLatitud
                               ? ascension
                               : AscensionOblicuaDe(n.Longitud, n.Polo, natal.Oblicuidad, occidental) + arco;
    const Extended esperada =
        LongitudPorBiseccion(base::NormalizaAngulo(desde), n.Polo, natal.Oblicuidad, occidental);
    EXPECT_NEAR(static_cast<double>(Diferencia(dirigida.Planetas[i].Longitud, esperada)), 0, 1e-9)
        << marco << " punto " << i;
    EXPECT_EQ(dirigida.Planetas[i].Polo, n.Polo);
    EXPECT_EQ(dirigida.Planetas[i].Retrogrado, n.Retrogrado);
    EXPECT_EQ(dirigida.Planetas[i].Signo, base::SignoDeLongitud(dirigida.Planetas[i].Longitud) + 1);
  }
  chart::InfoCasas ecl, asc;
  chart::CalcularCasas(ecl, asc, natal.CasasAscensionales[10].Longitud + arco, natal.Oblicuidad, natal.Latitud);
  for (int c = 1; c <= 12; ++c) {
    EXPECT_NEAR(static_cast<double>(Diferencia(dirigida.CasasAscensionales[c].Longitud, asc[c].Longitud)), 0, 1e-4)
        << marco << " casa " << c;
    EXPECT_NEAR(static_cast<double>(Diferencia(dirigida.CasasEclipticas[c].Longitud, ecl[c].Longitud)), 0, 1e-4)
        << marco << " casa " << c;
  }
}

TEST(CalcularDirecciones, PrimariasRecalculadasIndependientemente) {
  // Whole days from 14 March 1879 to 18 April 1955 (calendar dates).
  const Extended dias = base::DiaJuliano(1955, 4, 18) - base::DiaJuliano(1879, 3, 14);
  const Extended arco = dias / 365.242197L * 0.98564734019492276793L;
  for (const LatitudEnDirecciones modo : {LatitudEnDirecciones::ConLatitud, LatitudEnDirecciones::SinLatitud}) {
    SCOPED_TRACE(TextoLatitudEnDirecciones(modo));
    const TCalculoCarta c = ConjuntoPara(kMuerte, modo);
    const TCartaData& natal = c.Natal;
    ComprobarPrimaria(natal, c.DirPrimariaDirecta, arco, "directa", modo);
    ComprobarPrimaria(natal, c.DirPrimariaConversa, -arco, "conversa", modo);

    // Transit at Princeton; the radix is turned by the ARMC difference.
    EXPECT_EQ(c.Transito.Latitud, kLatitudPrinceton);
    EXPECT_EQ(c.Transito.Longitud, kLongitudPrinceton);
    const Extended arcoRadix =
        base::NormalizaAngulo(c.Transito.CasasAscensionales[10].Longitud - natal.CasasAscensionales[10].Longitud);
    EXPECT_NEAR(static_cast<double>(c.ArcoRadixTranscurrido - arcoRadix), 0, 1e-12);
    ComprobarPrimaria(natal, c.RadixTranscurrido, arcoRadix, "radix transcurrido", modo);
    // The directed frames keep the natal record's instant, place and ARMC.
    EXPECT_EQ(c.DirPrimariaDirecta.TiempoUniversal, natal.TiempoUniversal);
    EXPECT_EQ(c.RadixTranscurrido.ARMC, natal.ARMC);
  }
  // The two rules part where a body is off the ecliptic: the Moon (-3.8 of
  // latitude) and Pluto (-11) by degrees, Fortuna (on the ecliptic) not.
  const TCalculoCarta con = ConjuntoPara(kMuerte);
  const TCalculoCarta sinLatitud = ConjuntoPara(kMuerte, LatitudEnDirecciones::SinLatitud);
  for (const int i : {chart::kLuna, chart::kPluton}) {
    EXPECT_GT(std::fabs(Diferencia(con.DirPrimariaDirecta.Planetas[i].Longitud,
                                   sinLatitud.DirPrimariaDirecta.Planetas[i].Longitud)),
              0.5)
        << i;
  }
  EXPECT_NEAR(static_cast<double>(Diferencia(con.DirPrimariaDirecta.Planetas[chart::kFortuna].Longitud,
                                             sinLatitud.DirPrimariaDirecta.Planetas[chart::kFortuna].Longitud)),
              0, 1e-9);
}

TEST(CalcularDirecciones, SecundariaEsLaCartaDelMomentoProgresado) {
  const TCalculoCarta c = ConjuntoPara(kMuerte);
  const TCartaData& natal = c.Natal;
  // Birth 11:30 local mean time (zone +0.66584 h) in universal time; one
  // day of life after it for each tropical year lived until the target.
  const Extended zona = natal.Zona;
  const Extended nacimiento = base::DiaJulianoCalendarioVigente(1879, 3, 14 + 11.5L / 24) - zona / 24;
  const Extended objetivo = base::DiaJulianoCalendarioVigente(1955, 4, 18 + 6.25L / 24);
  const Extended progresado = nacimiento + (objetivo - nacimiento) / 365.242197L;
  const auto r = chart::CartaDeInstante(base::InstanteDeDiaJuliano(progresado), 0, natal.Latitud, natal.Longitud);
  ASSERT_TRUE(r.ok);
  TCartaData directa;
  chart::CalcularCarta(r.carta, directa);
  ASSERT_TRUE(chart::CartaCalculada(c.DirSecundaria));
  for (int i = 1; i <= 12; ++i) {
    EXPECT_NEAR(static_cast<double>(Diferencia(c.DirSecundaria.Planetas[i].Longitud, directa.Planetas[i].Longitud)), 0,
                1e-7)
        << i;
    EXPECT_EQ(c.DirSecundaria.Planetas[i].Retrogrado, directa.Planetas[i].Retrogrado) << i;
  }
  // Cusps: the natal ARMC advanced by the Sun's gain in right ascension,
  // each Sun with its own chart's obliquity.
  const Extended armc = natal.CasasAscensionales[10].Longitud + AscensionRecta(directa.Planetas[1], directa.Oblicuidad) -
                        AscensionRecta(natal.Planetas[1], natal.Oblicuidad);
  chart::InfoCasas ecl, asc;
  chart::CalcularCasas(ecl, asc, armc, natal.Oblicuidad, natal.Latitud);
  for (int k = 1; k <= 12; ++k) {
    EXPECT_NEAR(static_cast<double>(Diferencia(c.DirSecundaria.CasasEclipticas[k].Longitud, ecl[k].Longitud)), 0, 1e-4);
    EXPECT_NEAR(static_cast<double>(Diferencia(c.DirSecundaria.CasasAscensionales[k].Longitud, asc[k].Longitud)), 0,
                1e-4);
  }
  // The moment of the list header is that instant: 29 May 1879.
  const auto fecha = FechaDireccionSecundaria(natal, c.MomentoTransito);
  ASSERT_TRUE(fecha.has_value());
  EXPECT_NEAR(static_cast<double>(base::DiaJulianoDeInstante(*fecha) - progresado), 0, 1e-8);
  EXPECT_EQ(fecha->anio, 1879);
  EXPECT_EQ(fecha->mes, 5);
  EXPECT_EQ(fecha->dia, 29);
}

TEST(CalcularDirecciones, ArcoSolarYLongitudNaibod) {
  const TCalculoCarta c = ConjuntoPara(kMuerte);
  const TCartaData& natal = c.Natal;
  const chart::RecPlaneta& solProgresado = c.DirSecundaria.Planetas[1];
  const Extended arco = base::NormalizaAngulo(solProgresado.Longitud - natal.Planetas[1].Longitud);
  // Both Suns' right ascensions with the natal obliquity.
  const Extended arcoAR = base::NormalizaAngulo(AscensionRecta(solProgresado, natal.Oblicuidad) -
                                                 AscensionRecta(natal.Planetas[1], natal.Oblicuidad));
  EXPECT_GT(arco, 70);  // about 76 days of solar motion
  EXPECT_LT(arco, 80);
  // Naibod longitudes: exact years from the natal universal time.
  const Extended anios = (base::DiaJulianoCalendarioVigente(1955, 4, 18 + 6.25L / 24) -
                          base::DiaJulianoDeFechaHora(natal.TiempoUniversal)) / 365.242197L;
  const Extended arcoNaibod = anios * 0.98564734019492276793L;
  for (int i = 1; i <= 12; ++i) {
    const chart::RecPlaneta& n = natal.Planetas[i];
    EXPECT_NEAR(static_cast<double>(Diferencia(c.ArcoSolar.Planetas[i].Longitud, n.Longitud + arco)), 0, 1e-12) << i;
    EXPECT_NEAR(static_cast<double>(Diferencia(c.ArcoSolar.Planetas[i].AscensionOblicua, n.AscensionOblicua + arcoAR)), 0,
                1e-12)
        << i;
    EXPECT_NEAR(static_cast<double>(Diferencia(c.LongitudNaibod.Planetas[i].Longitud, n.Longitud + arcoNaibod)), 0,
                1e-9)
        << i;
    EXPECT_EQ(c.LongitudNaibod.Planetas[i].AscensionOblicua, n.AscensionOblicua);
  }
  for (int k = 1; k <= 12; ++k) {
    EXPECT_NEAR(static_cast<double>(Diferencia(c.ArcoSolar.CasasEclipticas[k].Longitud,
                                               natal.CasasEclipticas[k].Longitud + arco)),
                0, 1e-4);
    EXPECT_NEAR(static_cast<double>(Diferencia(c.ArcoSolar.CasasAscensionales[k].Longitud,
                                               natal.CasasAscensionales[k].Longitud + arcoAR)),
                0, 1e-4);
    EXPECT_NEAR(static_cast<double>(Diferencia(c.LongitudNaibod.CasasEclipticas[k].Longitud,
                                               natal.CasasEclipticas[k].Longitud + arcoNaibod)),
                0, 1e-4);
  }
}

TEST(CalcularDirecciones, ObjetivoIgualAlNacimiento) {
  TCalculoCarta c;
  c.Natal = CartaEinstein();
  c.MomentoTransito = c.Natal.TiempoUniversal;
  CalcularDirecciones(c, false);
  const TCartaData& natal = c.Natal;
  // Arc 0: the ascensional frame and the cusps are the natal ones.
  ComprobarPrimaria(natal, c.DirPrimariaDirecta, 0, "directa");
  ComprobarPrimaria(natal, c.DirPrimariaConversa, 0, "conversa");
  // With latitude, a point on the ecliptic comes back to its own longitude
  // (Fortuna, latitude 1e-12); a body off it sits at the degree that rises
  // with it under its pole, which is what is directed (the Moon at -3.8 of
  // latitude, Pluto at -11, move by degrees).
  for (const TCartaData* marco : {&c.DirPrimariaDirecta, &c.DirPrimariaConversa}) {
    EXPECT_NEAR(static_cast<double>(Diferencia(marco->Planetas[chart::kFortuna].Longitud,
                                               natal.Planetas[chart::kFortuna].Longitud)),
                0, 1e-9);
    for (const int i : {chart::kLuna, chart::kPluton}) {
      EXPECT_GT(std::fabs(Diferencia(marco->Planetas[i].Longitud, natal.Planetas[i].Longitud)), 0.5) << i;
    }
  }
  // Without latitude every point comes back to its own longitude.
  TCalculoCarta sinLatitud = c;
  sinLatitud.Opciones.Latitud = LatitudEnDirecciones::SinLatitud;
  CalcularDirecciones(sinLatitud, true);
  ComprobarPrimaria(natal, sinLatitud.DirPrimariaDirecta, 0, "directa sin latitud", LatitudEnDirecciones::SinLatitud);
  for (int i = 1; i <= 12; ++i) {
    for (const TCartaData* marco : {&sinLatitud.DirPrimariaDirecta, &sinLatitud.DirPrimariaConversa}) {
      EXPECT_NEAR(static_cast<double>(Diferencia(marco->Planetas[i].Longitud, natal.Planetas[i].Longitud)), 0, 1e-9)
          << i;
    }
  }
  // The progressed moment is the birth itself; the progressed chart and the
  // solar arc (arc 0) give the natal positions.
  const auto fecha = FechaDireccionSecundaria(natal, c.MomentoTransito);
  ASSERT_TRUE(fecha.has_value());
  EXPECT_NEAR(static_cast<double>(base::DiaJulianoDeInstante(*fecha) - base::DiaJulianoDeFechaHora(natal.TiempoUniversal)),
              0, 1e-8);
  for (int i = 1; i <= 12; ++i) {
    EXPECT_NEAR(static_cast<double>(Diferencia(c.DirSecundaria.Planetas[i].Longitud, natal.Planetas[i].Longitud)), 0, 1e-7);
    EXPECT_NEAR(static_cast<double>(Diferencia(c.ArcoSolar.Planetas[i].Longitud, natal.Planetas[i].Longitud)), 0, 1e-7);
  }
  for (int k = 1; k <= 12; ++k) {
    EXPECT_NEAR(static_cast<double>(Diferencia(c.DirSecundaria.CasasEclipticas[k].Longitud,
                                               natal.CasasEclipticas[k].Longitud)),
                0, 1e-4);
  }
}

TEST(CalcularDirecciones, ObjetivoAnteriorAlNacimiento) {
  TCalculoCarta c;
  c.Natal = CartaEinstein();
  c.MomentoTransito = FechaHoraUT("1869-03-14T10:50:03");
  CalcularDirecciones(c, false);
  // No negative primary arc: both frames sit at the natal positions.
  ComprobarPrimaria(c.Natal, c.DirPrimariaDirecta, 0, "directa");
  ComprobarPrimaria(c.Natal, c.DirPrimariaConversa, 0, "conversa");
  // The progressed moment lies one day per year before birth: 10 years
  // (3653 days) earlier gives 3653 / 365.242197 days earlier.
  const auto fecha = FechaDireccionSecundaria(c.Natal, c.MomentoTransito);
  ASSERT_TRUE(fecha.has_value());
  const Extended jdNacimiento = base::DiaJulianoDeFechaHora(c.Natal.TiempoUniversal);
  const Extended jdObjetivo = base::DiaJulianoDeFechaHora(c.MomentoTransito);
  EXPECT_NEAR(static_cast<double>(base::DiaJulianoDeInstante(*fecha) - jdNacimiento),
              static_cast<double>((jdObjetivo - jdNacimiento) / 365.242197L), 1e-8);
  EXPECT_LT(base::DiaJulianoDeInstante(*fecha), jdNacimiento - 9.9);
  EXPECT_TRUE(chart::CartaCalculada(c.DirSecundaria));
}

TEST(CalcularDirecciones, MismoDiaMismoArcoDeLista) {
  // The list counts whole days: two moments of one day give the same
  // primary frame, while the agenda's exact years tell them apart.
  const TCalculoCarta manana = ConjuntoPara("1930-07-01T00:05:00");
  const TCalculoCarta noche = ConjuntoPara("1930-07-01T23:55:00");
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(manana.DirPrimariaDirecta.Planetas[i].Longitud, noche.DirPrimariaDirecta.Planetas[i].Longitud) << i;
    EXPECT_EQ(manana.DirPrimariaConversa.Planetas[i].AscensionOblicua,
              noche.DirPrimariaConversa.Planetas[i].AscensionOblicua)
        << i;
  }
  const NacimientoAgenda nacimiento{base::SumarHoras(manana.Natal.Zona, manana.Natal.TiempoUniversal),
                                    manana.Natal.Zona};
  const MarcoDirigido a = PrimariaDirectaAgenda(manana.Natal, manana.MomentoTransito, nacimiento);
  const MarcoDirigido b = PrimariaDirectaAgenda(noche.Natal, noche.MomentoTransito, nacimiento);
  // 23 h 50 min of Naibod motion: 0.00266 degrees.
  EXPECT_NEAR(static_cast<double>(b.Arco - a.Arco), 1430.0 / 1440 / 365.242197 * 0.98564734019492276793, 1e-12);
}

TEST(CalcularDirecciones, SinNatalOFechaNoValidaNoDejaMarcos) {
  TCalculoCarta c = ConjuntoPara(kMuerte);
  ASSERT_TRUE(DireccionesPresentes(c));
  // A target that is not a valid date (0, or the year 50) empties every
  // derived frame; the transit chart stays only when kept.
  for (const double objetivo : {0.0, FechaHoraUT("0050-01-01T00:00:00")}) {
    TCalculoCarta copia = c;
    copia.MomentoTransito = objetivo;
    CalcularDirecciones(copia, true);
    EXPECT_FALSE(DireccionesPresentes(copia));
    EXPECT_FALSE(chart::CartaCalculada(copia.RadixTranscurrido));
    EXPECT_FALSE(chart::CartaCalculada(copia.LongitudNaibod));
    EXPECT_EQ(copia.ArcoRadixTranscurrido, 0);
    EXPECT_TRUE(chart::CartaCalculada(copia.Transito));
    EXPECT_TRUE(chart::CartaCalculada(copia.Natal));
    CalcularDirecciones(copia, false);
    EXPECT_FALSE(chart::CartaCalculada(copia.Transito));
  }
  TCalculoCarta sinNatal = c;
  sinNatal.Natal = {};
  CalcularDirecciones(sinNatal, false);
  EXPECT_FALSE(DireccionesPresentes(sinNatal));
  EXPECT_FALSE(chart::CartaCalculada(sinNatal.Transito));
  // Without a transit chart the radix frame is not made.
  TCalculoCarta sinTransito = c;
  sinTransito.Transito = {};
  CalcularDirecciones(sinTransito, true);
  EXPECT_TRUE(DireccionesPresentes(sinTransito));
  EXPECT_FALSE(chart::CartaCalculada(sinTransito.RadixTranscurrido));
}

TEST(CalcularDirecciones, ArcoCeroEnLosCirculosPolares) {
  // At 70 N and 70 S the directed cusps of arc 0 are the natal cusps, the
  // Ascendant rising in the east included, and the directed frame follows
  // the method's own rule there as anywhere (with latitude by default).
  for (const double latitud : {70.0, -70.0, 80.0}) {
    for (const char* instante : {"2024-06-01T02:00:00", "1988-12-21T15:30:00"}) {
      TCalculoCarta c;
      c.Natal = pruebas::CartaUT(instante, latitud, -18.96);
      c.MomentoTransito = c.Natal.TiempoUniversal;
      CalcularDirecciones(c, false);
      SCOPED_TRACE(testing::Message() << latitud << " " << instante);
      for (int k = 1; k <= 12; ++k) {
        EXPECT_NEAR(static_cast<double>(Diferencia(c.DirPrimariaDirecta.CasasEclipticas[k].Longitud,
                                                   c.Natal.CasasEclipticas[k].Longitud)),
                    0, 4e-5)  // one single-precision step at 256..512
            << k;
      }
      ComprobarPrimaria(c.Natal, c.DirPrimariaConversa, 0, "conversa");
    }
  }
}

TEST(DireccionesAgenda, MismosMarcosConTiempoExacto) {
  const TCartaData& natal = CartaEinstein();
  // Births before 1900 reach the agenda as universal time plus zone.
  const NacimientoAgenda nacimiento{base::SumarHoras(natal.Zona, natal.TiempoUniversal), natal.Zona};
  const double momento = FechaHoraUT(kMuerte);
  // Exact years from the civil birth: 27793.8 days and some hours.
  const Extended dias = base::DiaJulianoDeFechaHora(momento) - base::DiaJulianoCalendarioVigente(1879, 3, 14 + 11.5L / 24);
  const Extended arco = dias / kAnioTropico * ClaveNaibod;
  const MarcoDirigido directa = PrimariaDirectaAgenda(natal, momento, nacimiento);
  const MarcoDirigido conversa = PrimariaConversaAgenda(natal, momento, nacimiento);
  EXPECT_NEAR(static_cast<double>(directa.Arco - arco), 0, 1e-12);
  EXPECT_NEAR(static_cast<double>(conversa.Arco + arco), 0, 1e-12);
  TCartaData d = natal;
  d.Planetas = directa.Planetas;
  d.CasasAscensionales = directa.CasasAscensionales;
  d.CasasEclipticas = directa.CasasEclipticas;
  ComprobarPrimaria(natal, d, arco, "agenda directa");
  const MarcoDirigido sinLatitud = PrimariaDirectaAgenda(natal, momento, nacimiento, LatitudEnDirecciones::SinLatitud);
  d.Planetas = sinLatitud.Planetas;
  ComprobarPrimaria(natal, d, arco, "agenda directa sin latitud", LatitudEnDirecciones::SinLatitud);
  // Secondary and solar arc: the agenda's civil birth is the natal one, so
  // the frames are those of the calculation set.
  const TCalculoCarta c = ConjuntoPara(kMuerte);
  const MarcoDirigido secundaria = SecundariaAgenda(natal, momento, nacimiento);
  const MarcoDirigido solar = ArcoSolarAgenda(natal, momento, nacimiento);
  for (int i = 1; i <= 12; ++i) {
    EXPECT_NEAR(static_cast<double>(Diferencia(secundaria.Planetas[i].Longitud, c.DirSecundaria.Planetas[i].Longitud)), 0,
                1e-9);
    EXPECT_NEAR(static_cast<double>(Diferencia(solar.Planetas[i].Longitud, c.ArcoSolar.Planetas[i].Longitud)), 0, 1e-9);
  }
  // The pair from one progressed chart is the two frames above.
  const SecundariaYArcoSolar ambos = SecundariaYArcoSolarAgenda(natal, momento, nacimiento);
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(ambos.secundaria.Planetas[i].Longitud, secundaria.Planetas[i].Longitud) << i;
    EXPECT_EQ(ambos.arcoSolar.Planetas[i].Longitud, solar.Planetas[i].Longitud) << i;
  }
  // No valid birth or moment: nothing.
  EXPECT_TRUE(PrimariaDirectaAgenda(natal, 0, nacimiento).Planetas.empty());
  EXPECT_TRUE(PrimariaDirectaAgenda(natal, momento, {0, 0}).Planetas.empty());
  EXPECT_TRUE(ArcoSolarAgenda(TCartaData{}, momento, nacimiento).Planetas.empty());
}

}  // namespace
}  // namespace caelumetra::timing
