/*
 * Checks the program's fixed tables by index: aspect angles and names, body names and
 * abbreviations, sign codes, default orbs, dignities and sign rulers with their glyphs and
 * colours. TColores is a per-value colour table whose changes stay in that value. PreferenciasHora
 * is read from and written to an ini file written by the test. Its older "Modo24" key and a
 * missing file are both covered.
 */
#include <gtest/gtest.h>

#include "chart/tipos_vector.h"
#include "chart/colores.h"
#include "chart/dignidades.h"
#include "chart/nombres.h"
#include "chart/preferencias_hora.h"
#include "tests/comun/carpeta_temporal.h"

namespace caelumetra::chart {
namespace {

TEST(Tablas, AspectosYNombres) {
  EXPECT_EQ(AnguloVector(8), 120);
  // Indices past the last aspect, such as 13 and -1, give angle 0 and the generic "Vector (0°)"
  // name rather than failing.
  EXPECT_EQ(AnguloVector(13), 0);
  EXPECT_EQ(NombreVector(0), "Conjuncion");
  EXPECT_EQ(NombreVector(11), "Facilitador (165°)");
  EXPECT_EQ(NombreVector(13), "Vector (0°)");
  EXPECT_EQ(NombreVector(-1), "Vector (0°)");
  EXPECT_EQ(NombreCuerpo(kFortuna), "Fortuna");
  EXPECT_EQ(AbreviaturaCuerpo(kFortuna), "Rue");
  EXPECT_EQ(NombreCuerpo(13), "");
  EXPECT_EQ(CodigoSigno(10), "ACU");
  // The three arrays are indexed by aspect: TPE and TCE hold the body and cusp orbs used by
  // CasaDePunto on ecliptic houses, and TPA the ascensional orb, 4.5 for the conjunction.
  const RecTolerancias t = ToleranciasPorDefecto();
  EXPECT_EQ(t.TPE[0], 7);
  EXPECT_EQ(t.TCE[12], 3);
  EXPECT_EQ(t.TPA[0], 4.5L);
  EXPECT_EQ(t.TPE[4], 3);
  EXPECT_EQ(t.TPA[8], 3);
  EXPECT_EQ(t.TPE[3], 1);
}

TEST(Tablas, Dignidades) {
  EXPECT_EQ(DignidadEnSigno(kLuna, 1), 2);    // Moon in Taurus: exaltation
  EXPECT_EQ(DignidadEnSigno(kMarte, 7), 2);   // Mars in Scorpio: exaltation, tested before domicile
  EXPECT_EQ(DignidadEnSigno(kSol, 4), 1);
  EXPECT_EQ(DignidadEnSigno(kSol, 10), 3);
  EXPECT_EQ(DignidadEnSigno(kSol, 6), 4);
  EXPECT_EQ(DignidadEnSigno(kSol, 2), 0);
  // Body 0 and sign 12 lie outside the tables and give 0, meaning no dignity.
  EXPECT_EQ(DignidadEnSigno(0, 0), 0);
  EXPECT_EQ(DignidadEnSigno(1, 12), 0);
  // Sagittarius and Virgo have two rulers each, Scorpio only one: cantidad says how many of
  // primero and segundo count.
  const Regentes sag = RegentesDeSigno(8);
  EXPECT_EQ(sag.cantidad, 2);
  EXPECT_EQ(sag.primero, kJupiter);
  EXPECT_EQ(sag.segundo, kNodo);
  const Regentes vir = RegentesDeSigno(5);
  EXPECT_EQ(vir.primero, kMercurio);
  EXPECT_EQ(vir.segundo, kFortuna);
  const Regentes sco = RegentesDeSigno(7);
  EXPECT_EQ(sco.cantidad, 1);
  EXPECT_EQ(sco.primero, kPluton);
  EXPECT_EQ(GlifoDignidad(2), 40);
  EXPECT_EQ(GlifoDignidad(3), 39);
  // Dignity 0 has no glyph (-1) and a dignity past 4 has colour 0.
  EXPECT_EQ(GlifoDignidad(0), -1);
  EXPECT_EQ(ColorDignidad(2), 32768u);
  EXPECT_EQ(ColorDignidad(4), 255u);
  EXPECT_EQ(ColorDignidad(5), 0u);
}

TEST(Tablas, ColoresDeTrabajo) {
  TColores colores;
  EXPECT_EQ(colores.Planeta(1), 2066931u);
  // Out-of-range planet and element indices give 0, not a neighbouring entry.
  EXPECT_EQ(colores.Planeta(13), 0u);
  EXPECT_EQ(colores.Elemento(4), 255u);  // Leo: fire
  EXPECT_EQ(colores.Elemento(11), 8388608u);
  EXPECT_EQ(colores.Elemento(12), 0u);
  colores.EstablecerPlaneta(2, 123);
  // Element 1 covers sign 5, so setting it shows in Elemento(5).
  colores.EstablecerElemento(1, 456);
  EXPECT_EQ(colores.Planeta(2), 123u);
  EXPECT_EQ(colores.Elemento(5), 456u);
  // Another value keeps the built-in colours.
  const TColores otros;
  EXPECT_EQ(otros.Planeta(2), 16711680u);
  EXPECT_EQ(otros.Elemento(5), 32768u);
}

TEST(PreferenciasHora, NombresAntiguosYEscritura) {
  pruebas::CarpetaTemporal carpeta;
  const auto ruta = carpeta.Escribir("Caelumetra.ini", "[Suceso]\nModo24=1\nPM=0\n");
  platform::ArchivoIni ini(ruta);
  PreferenciasHora p = PreferenciasHora::Leer(ini);
  EXPECT_TRUE(p.HoraFormato24);
  EXPECT_FALSE(p.HoraMeridianoPM);
  EXPECT_FALSE(p.ArranqueCartaDelDiaHL);
  // Changing the value and calling Escribir only touch the in-memory ini, and Guardar writes it to
  // disk.
  p.HoraFormato24 = false;
  p.Escribir(ini);
  ASSERT_TRUE(ini.Guardar().ok);
  // From now on "General" is read, not the older "Modo24".
  const PreferenciasHora q = PreferenciasHora::Leer(platform::ArchivoIni(ruta));
  EXPECT_FALSE(q.HoraFormato24);
  // Writing leaves the older key with its old "1", so Leer must prefer the newer name over it.
  EXPECT_EQ(platform::ArchivoIni(ruta).LeerTexto("Suceso", "Modo24", ""), "1");
  // A file that does not exist reads as all defaults, every flag false.
  const PreferenciasHora vacia = PreferenciasHora::Leer(platform::ArchivoIni(carpeta / "no.ini"));
  EXPECT_FALSE(vacia.HoraFormato24 || vacia.HoraMeridianoPM || vacia.ArranqueCartaDelDiaHL);
}

}  // namespace
}  // namespace caelumetra::chart
