// The set of installed JPL files: which files qualify, which one serves an
// instant, the range texts, and the bad files a user's folder may hold.

#include "engine/conjunto_efemerides.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "base/fecha_hora.h"
#include "engine/efemerides_instaladas.h"
#include "engine/nutacion.h"
#include "engine/oblicuidad.h"
#include "engine/sesion_efemerides.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/engine/archivo_jpl_prueba.h"

namespace caelumetra::engine {
namespace {

namespace fs = std::filesystem;
using pruebas::CarpetaTemporal;
using pruebas::DisenoArchivoJPL;

// Header spans of JPL's DE430 (1549-12-21 .. 2650-01-25) and DE431
// (-13200-08-15 .. 17191-03-15, Julian calendar before 1582).
constexpr double kInicioDE430 = 2287184.5, kFinDE430 = 2688976.5;
constexpr double kInicioDE431 = -3100015.5, kFinDE431 = 8000016.5;
constexpr double kJ2000 = 2451545.0;

// Constant nutation angles of the small files, radians.
constexpr double kPsi = 1e-5, kEpsilon = 4e-5;

// The separator between the first and last year in every range text compared below, so the
// expected strings match byte for byte.
const std::string kGuion = "\xE2\x80\x93";  // U+2013

// A valid file of two blocks spanning [inicio, fin]; bodies at the origin,
// nutations constant (none when `conNutaciones` is false).
std::string BytesConRango(double inicio, double fin, bool conNutaciones = true) {
  // Two blocks whose length is half the span, so that they end exactly at `fin`; for DE430's
  // 401792 days each block is 200896 days long.
  DisenoArchivoJPL d;
  d.inicio = inicio;
  d.bloques = 2;
  d.longitudBloque = (fin - inicio) / 2;
  // A zeroed nutation location is how a file without nutations is written; the probe accepts such
  // a header (case "sin nutaciones").
  if (!conNutaciones) d.items[kItemNutaciones] = {0, 0, 0};
  // The callback fills each block's record; with nutations off it writes nothing, so every
  // coefficient stays zero and the bodies sit at the origin.
  return pruebas::BytesArchivoJPL(d, [&](int, std::array<double, pruebas::kValoresRegistro>& r) {
    if (!conNutaciones) return;
    const UbicacionItemJPL& u = d.items[kItemNutaciones];
    for (int k = 0; k < u.subintervalos; ++k) {
      // Only the first coefficient of each angle's series is set, in every subinterval, so that
      // the angles read back as the constants `kPsi` and `kEpsilon`;
      // OblicuidadYNutacionDelArchivoQueSirve relies on that.
      r[pruebas::IndiceCoeficiente(u, 2, k, 0, 0)] = kPsi;
      r[pruebas::IndiceCoeficiente(u, 2, k, 1, 0)] = kEpsilon;
    }
  });
}

// Binary mode keeps the bytes unchanged on every platform. The path is returned so a test can
// write a file and keep its path in one call.
fs::path Escribir(const fs::path& ruta, const std::string& bytes) {
  std::ofstream salida(ruta, std::ios::binary);
  salida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return ruta;
}

class ConjuntoEfemeridesTest : public ::testing::Test {
 protected:
  // Each test gets a fresh fixture and a fresh temporary program folder, so files never carry over
  // from one test to the next.
  void SetUp() override { fs::create_directory(jpl_); }
  fs::path Archivo(const std::string& nombre, double inicio, double fin, bool conNutaciones = true) {
    return Escribir(jpl_ / nombre, BytesConRango(inicio, fin, conNutaciones));
  }

  // One thread's session over the set as loaded so far.
  SesionEfemerides& Sesion() {
    // The session is built on first use from a copy of `conjunto_`, so a test must load its files
    // before its first call. Later `CargarEfemerides` calls on `conjunto_` do not reach a session
    // that already exists.
    if (!sesion_) {
      sesion_ = std::make_unique<SesionEfemerides>(std::make_shared<const ConjuntoEfemerides>(conjunto_),
                                                   std::make_shared<const TablaDeltaT>());
    }
    return *sesion_;
  }

  CarpetaTemporal programa_{true};  // the program folder of the test
  // Built from `programa_`, which must stay declared before it so that it is initialised first.
  fs::path jpl_ = programa_ / "jpl";
  ConjuntoEfemerides conjunto_;
  std::unique_ptr<SesionEfemerides> sesion_;
};

// The cases show which names pass: a `lnx` or `linux` prefix in either case, with one of the
// tested extensions. Another extension, a trailing `.part`, no extension, a missing prefix, JPL's
// auxiliary names and the empty name all fail.
TEST(NombresJPL, FiltroDeNombres) {
  struct Caso {
    const char* nombre;
    bool aceptado;
  };
  for (const Caso& c : {Caso{"lnxm13000p17000.431", true}, Caso{"lnxp1550p2650.430", true},
                        Caso{"LNXP1900P2050.421", true}, Caso{"linux_m13000p17000.441", true},
                        Caso{"linuxp1600.430", true},
                        // JPL's test file, headers and ASCII versions; names
                        // without the Linux prefix; other extensions.
                        Caso{"testpo.431", false}, Caso{"header.431", false}, Caso{"ascp1950.431", false},
                        Caso{"de431.431", false}, Caso{"xlnxp1550p2650.430", false},
                        Caso{"lnxp1550p2650.432", false}, Caso{"lnxp1550p2650.430.part", false},
                        Caso{"lnxp1550p2650", false}, Caso{"", false}}) {
    EXPECT_EQ(NombreArchivoJPLAceptado(c.nombre), c.aceptado) << c.nombre;
  }
}

// Years come from the `m`/`p` groups, with `m` negative. With three groups the first and the last
// are kept, so `lnxm3000p1000p3000` gives -3000 to 3000. A single group, a zero group, an overlong
// group or no group gives no years.
TEST(NombresJPL, AniosDelNombre) {
  struct Caso {
    const char* nombre;
    std::optional<AniosRango> anios;
  };
  for (const Caso& c : {Caso{"lnxm13000p17000.431", AniosRango{-13000, 17000}},
                        Caso{"LNXM13000P17000.431", AniosRango{-13000, 17000}},
                        Caso{"linux_p1550p2650.430", AniosRango{1550, 2650}},
                        Caso{"lnxm3000p1000p3000.431", AniosRango{-3000, 3000}},
                        // One group only; a group of value 0; a group too
                        // long for a year.
                        Caso{"lnxp1550.430", std::nullopt}, Caso{"lnxm0p2000.431", std::nullopt},
                        Caso{"lnxp99999999999p2000.431", std::nullopt}, Caso{"lnxde431.431", std::nullopt}}) {
    const auto anios = AniosDeNombre(c.nombre);
    // Stops before dereferencing an empty optional when presence disagrees.
    ASSERT_EQ(anios.has_value(), c.anios.has_value()) << c.nombre;
    if (anios) {
      EXPECT_EQ(anios->inicio, c.anios->inicio) << c.nombre;
      EXPECT_EQ(anios->fin, c.anios->fin) << c.nombre;
    }
  }
}

// A blank setting falls back to the program folder's `jpl`. Spaces are trimmed and backslashes
// become slashes. A relative path is joined onto the program folder, while absolute and UNC-style
// paths are kept as they are.
TEST_F(ConjuntoEfemeridesTest, CarpetaDelAjuste) {
  const fs::path home = programa_.Ruta();
  EXPECT_EQ(CarpetaEfemerides(""), home / "jpl");
  EXPECT_EQ(CarpetaEfemerides("  \t"), home / "jpl");
  EXPECT_EQ(CarpetaEfemerides(" jpl\\ ").generic_string(), (home / "jpl/").generic_string());
  EXPECT_EQ(CarpetaEfemerides("efem\\de441").generic_string(), (home / "efem/de441").generic_string());
  EXPECT_EQ(CarpetaEfemerides("/srv/efem").string(), "/srv/efem");
  EXPECT_EQ(CarpetaEfemerides("\\\\servidor\\jpl").string(), "//servidor/jpl");
  EXPECT_EQ(CarpetaEfemerides("C:\\Efemerides").string(), "C:/Efemerides");
}

// When several files cover an instant, the one with the shorter span serves it. `Inicio` and `Fin`
// report the union of the spans.
TEST_F(ConjuntoEfemeridesTest, ElArchivoDeMenorAlcanceSirve) {
  Archivo("lnxm13000p17000.431", kInicioDE431, kFinDE431);
  Archivo("lnxp1550p2650.430", kInicioDE430, kFinDE430);
  conjunto_.CargarEfemerides();
  ASSERT_TRUE(conjunto_.JPLActivo());
  ASSERT_EQ(conjunto_.Entradas().size(), 2u);
  // Sorted by start: the long file first.
  EXPECT_EQ(conjunto_.Entradas()[0].nombre, "lnxm13000p17000.431");
  EXPECT_EQ(conjunto_.Inicio(), kInicioDE431);
  EXPECT_EQ(conjunto_.Fin(), kFinDE431);

  struct Caso {
    double jd;
    double inicioEsperado;  // start of the file that serves, NaN for none
  };
  // Both ends of the short file are served by it, so its range is closed. An instant 0.01 day
  // before its start falls to the long file. Instants outside both files get no reader.
  for (const Caso& c : {Caso{kJ2000, kInicioDE430}, Caso{kInicioDE430, kInicioDE430}, Caso{kFinDE430, kInicioDE430},
                        Caso{kInicioDE430 - 0.01, kInicioDE431}, Caso{2816787.5, kInicioDE431},
                        Caso{kFinDE431, kInicioDE431}, Caso{kInicioDE431 - 1, std::nan("")},
                        Caso{kFinDE431 + 1, std::nan("")}}) {
    TDE431Reader* lector = Sesion().LectorPara(c.jd);
    if (std::isnan(c.inicioEsperado)) {
      EXPECT_EQ(lector, nullptr) << c.jd;
    } else {
      ASSERT_NE(lector, nullptr) << c.jd;
      EXPECT_EQ(lector->Cabecera().inicio, c.inicioEsperado) << c.jd;
    }
  }
}

// An interval is served only by a file that covers all of it, never split across two files.
TEST_F(ConjuntoEfemeridesTest, ElIntervaloLoCubreUnSoloArchivo) {
  Archivo("lnxm13000p17000.431", kInicioDE431, kFinDE431);
  Archivo("lnxp1550p2650.430", kInicioDE430, kFinDE430);
  conjunto_.CargarEfemerides();
  // Near the end of the short file the instant is its own, but an interval
  // reaching past its end is served by the long file.
  EXPECT_EQ(Sesion().LectorPara(kFinDE430 - 1)->Cabecera().inicio, kInicioDE430);
  // The interval runs five days past the short file's end, so only the long file holds all of it.
  EXPECT_EQ(Sesion().LectorParaIntervalo(kFinDE430 - 1, kFinDE430 + 5)->Cabecera().inicio, kInicioDE431);
  EXPECT_EQ(Sesion().LectorParaIntervalo(kJ2000 - 1, kJ2000 + 10)->Cabecera().inicio, kInicioDE430);
  // The interval passes the end of every file, so no reader is given, not even a partial one.
  EXPECT_EQ(Sesion().LectorParaIntervalo(kFinDE431 - 1, kFinDE431 + 1), nullptr);
}

// With equal spans the tie is broken by reading order, and the sort keeps that order stable.
TEST_F(ConjuntoEfemeridesTest, EnIgualAlcanceSirveElPrimero) {
  // Same span and start: .431 files are read before .430 ones and the sort
  // keeps that order.
  Archivo("lnxa.430", kInicioDE430, kFinDE430);
  Archivo("lnxb.431", kInicioDE430, kFinDE430);
  conjunto_.CargarEfemerides();
  ASSERT_EQ(conjunto_.Entradas().size(), 2u);
  EXPECT_EQ(conjunto_.Entradas()[0].nombre, "lnxb.431");
  const TDE431Reader* lector = Sesion().LectorPara(kJ2000);
  EXPECT_NE(lector, nullptr);
  // Only the serving entry's reader was opened; entry 1 stays closed, so readers open on demand.
  EXPECT_TRUE(Sesion().LectorAbierto(0));
  EXPECT_FALSE(Sesion().LectorAbierto(1));
}

// Loading only lists the files; no reader is opened until an instant asks for one.
TEST_F(ConjuntoEfemeridesTest, LectoresAlPrimerUsoYGuardados) {
  Archivo("lnxm13000p17000.431", kInicioDE431, kFinDE431);
  const fs::path corto = Archivo("lnxp1550p2650.430", kInicioDE430, kFinDE430);
  conjunto_.CargarEfemerides();
  for (std::size_t i = 0; i < conjunto_.Entradas().size(); ++i) EXPECT_FALSE(Sesion().LectorAbierto(i)) << i;

  // The shorter file disappears before its first use: the other one serves.
  fs::remove(corto);
  TDE431Reader* lector = Sesion().LectorPara(kJ2000);
  ASSERT_NE(lector, nullptr);
  EXPECT_EQ(lector->Cabecera().inicio, kInicioDE431);
  // The same pointer comes back for another covered instant, so the opened reader is kept and
  // reused.
  EXPECT_EQ(Sesion().LectorPara(kJ2000 + 1000), lector);
  EXPECT_TRUE(Sesion().LectorAbierto(0));

  // Renewing the session with an empty set drops its readers, and every instant then falls back to
  // the analytical engine.
  Sesion().Renovar(std::make_shared<const ConjuntoEfemerides>(), nullptr, 0);
  EXPECT_FALSE(Sesion().Conjunto().JPLActivo());
  EXPECT_EQ(Sesion().LectorPara(kJ2000), nullptr);
}

TEST_F(ConjuntoEfemeridesTest, TextosDelRango) {
  // Without files: the analytical engine.
  conjunto_.CargarEfemerides();
  EXPECT_FALSE(conjunto_.JPLActivo());
  EXPECT_EQ(conjunto_.TextoRango(), "Motor analitico VSOP87 (instale JPL para maxima precision)");
  EXPECT_EQ(conjunto_.TextoRangoCorto(), " - Efemerides: VSOP87");

  Archivo("lnxm13000p17000.431", kInicioDE431, kFinDE431);
  conjunto_.CargarEfemerides();
  // The years come from the file name here, written with BC/AD rather than astronomical signs.
  EXPECT_EQ(conjunto_.TextoRango(), "Rango permitido: 13000 BC " + kGuion + " 17000 AD");
  EXPECT_EQ(conjunto_.TextoRangoCorto(), " - Rango Efemerides: 13000 BC " + kGuion + " 17000 AD");
  EXPECT_EQ(conjunto_.TextoFueraDeRango(),
            "Fecha fuera del rango de efemerides instaladas.\r\nRango permitido: 13000 BC " + kGuion +
                " 17000 AD\r\n\r\nPuede ampliar el rango instalado desde Configuracion > Descargar efemerides "
                "ampliadas...");

  Archivo("lnxp1550p2650.430", kInicioDE430, kFinDE430);
  conjunto_.CargarEfemerides();
  // The number of files is appended only when more than one is loaded.
  EXPECT_EQ(conjunto_.TextoRango(), "Rango permitido: 13000 BC " + kGuion + " 17000 AD (2 archivos JPL)");
}

// An end falling exactly at 0h on a year's first day counts for the year before, as in the
// 1999–2001 case. A start one week later than DE430's moves the first year up by one.
TEST_F(ConjuntoEfemeridesTest, AniosDeLosDiasJulianosCuandoLosNombresNoLosDicen) {
  // Names without years: the years the header's days cover. DE430: 21
  // December 1549 to 25 January 2650. DE431: 15 August 13201 BC
  // (astronomical -13200) to 15 March 17191. A 1999-2001 file starting on
  // 1 January 1999 and ending on 1 January 2002 at 0h covers 1999 to 2001.
  struct Caso {
    double inicio, fin;
    std::string texto;
  };
  for (const Caso& c : {Caso{kInicioDE430, kFinDE430, "1549 " + kGuion + " 2650 AD"},
                        // 28 December 1549 counts for 1550.
                        Caso{kInicioDE430 + 7, kFinDE430, "1550 " + kGuion + " 2650 AD"},
                        Caso{kInicioDE431, kFinDE431, "13201 BC " + kGuion + " 17191 AD"},
                        Caso{2451179.5, 2452275.5, "1999 " + kGuion + " 2001 AD"},
                        // 27 December 101 BC to 3 January 99 BC.
                        Caso{1684893.5, 1685265.5, "100 BC " + kGuion + " 100 BC"}}) {
    // The folder is rebuilt for each case so that only one file is ever loaded.
    fs::remove_all(jpl_);
    fs::create_directory(jpl_);
    Archivo("lnxde.430", c.inicio, c.fin);
    conjunto_.CargarEfemerides();
    EXPECT_EQ(conjunto_.TextoRangoCorto(), " - Rango Efemerides: " + c.texto);
  }
}

// Names that fail the filter are never probed, so a folder holding only such files leaves the set
// empty.
TEST_F(ConjuntoEfemeridesTest, SoloArchivosQueNoSonEfemerides) {
  for (const char* nombre : {"testpo.431", "header.431", "ascp1950.431", "de431.431"}) {
    Archivo(nombre, kInicioDE430, kFinDE430);
  }
  conjunto_.CargarEfemerides();
  EXPECT_FALSE(conjunto_.JPLActivo());
  EXPECT_TRUE(conjunto_.Entradas().empty());
  EXPECT_EQ(conjunto_.TextoRango(), "Motor analitico VSOP87 (instale JPL para maxima precision)");
}

// A setting that names a single file loads only that file, even with another valid file beside it.
TEST_F(ConjuntoEfemeridesTest, AjusteQueNombraUnArchivoOUnaCarpetaAusente) {
  const fs::path archivo = Archivo("lnxp1550p2650.430", kInicioDE430, kFinDE430);
  Archivo("lnxm13000p17000.431", kInicioDE431, kFinDE431);
  conjunto_.CargarEfemerides(archivo.string());
  ASSERT_EQ(conjunto_.Entradas().size(), 1u);
  EXPECT_EQ(conjunto_.Entradas()[0].nombre, "lnxp1550p2650.430");

  // A missing folder yields an empty set rather than an error.
  conjunto_.CargarEfemerides("no_existe");
  EXPECT_FALSE(conjunto_.JPLActivo());
}

// Each defect is dropped on its own while the good file still loads and serves.
TEST_F(ConjuntoEfemeridesTest, ArchivosDefectuososSeOmiten) {
  const std::string bueno = BytesConRango(kInicioDE430, kFinDE430);
  Escribir(jpl_ / "lnxp1550p2650.430", bueno);
  Escribir(jpl_ / "lnxp1600p1700.430", bueno.substr(0, 12000));                 // truncated in record 1
  Escribir(jpl_ / "lnxp1700p1800.430", std::string(bueno.size(), '\0'));       // zero-filled
  // Cutting 8144 bytes removes one block, the same cut the probe's "sin el ultimo bloque" case
  // makes.
  Escribir(jpl_ / "lnxp1800p1900.430", bueno.substr(0, bueno.size() - 8144));  // a block short
  fs::create_directory(jpl_ / "lnxp1900p2000.431");                            // a folder
  Escribir(jpl_ / "de431.431", bueno);                                          // fails the name filter
  Escribir(jpl_ / "lnxp1550p2650.txt", bueno);
#ifndef _WIN32
  // A pipe would block a reader for ever; a link to nothing cannot be read.
  ASSERT_EQ(::mkfifo((jpl_ / "lnxp2000p2100.431").c_str(), 0600), 0);
  fs::create_symlink(jpl_ / "no_existe.431", jpl_ / "lnxp2100p2200.431");
#endif
  conjunto_.CargarEfemerides();
  ASSERT_EQ(conjunto_.Entradas().size(), 1u);
  EXPECT_EQ(conjunto_.Entradas()[0].nombre, "lnxp1550p2650.430");
  EXPECT_NE(Sesion().LectorPara(kJ2000), nullptr);
}

#ifndef _WIN32
TEST_F(ConjuntoEfemeridesTest, ArchivoIlegibleSeOmite) {
  const fs::path ruta = Archivo("lnxp1550p2650.430", kInicioDE430, kFinDE430);
  fs::permissions(ruta, fs::perms::none);
  // Some accounts can still open a file with no permissions; then no unreadable file can be made,
  // and the test is skipped.
  if (std::ifstream(ruta).is_open()) GTEST_SKIP() << "this user reads files without permission";
  conjunto_.CargarEfemerides();
  EXPECT_FALSE(conjunto_.JPLActivo());
}
#endif

// Each case spoils a fresh copy of the valid bytes and probes it under an accepted name, so only
// the header defect decides the result.
TEST(SondaJPL, CabecerasIncoherentes) {
  CarpetaTemporal carpeta;
  const std::string bueno = BytesConRango(kInicioDE430, kFinDE430);
  using Estropear = std::function<void(std::string&)>;
  struct Caso {
    const char* que;
    Estropear estropear;
    bool aceptado;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Small factories that return spoilers, so each case in the table is one expression.
  const auto poner = [](std::size_t pos, double v) { return [=](std::string& b) { pruebas::PonerDouble(b, pos, v); }; };
  const auto ncon = [](std::int32_t v) {
    return [=](std::string& b) { pruebas::PonerInt32(b, pruebas::kPosNumeroConstantesJPL, v); };
  };
  const auto item = [](int i, UbicacionItemJPL u) { return [=](std::string& b) { pruebas::PonerUbicacion(b, i, u); }; };
  // "justo hasta el final del registro" places Mars's 33 values (11 coefficients for three
  // coordinates, one subinterval) so that the last one falls on 1018; starting one further is
  // rejected.
  const Caso casos[] = {
      {"intacto", [](std::string&) {}, true},
      {"bytes de mas al final", [](std::string& b) { b += std::string(100, '\0'); }, true},
      {"sin nutaciones", item(kItemNutaciones, {0, 0, 0}), true},
      {"NCON 0", ncon(0), false},
      {"NCON 1019", ncon(1019), false},
      {"NCON negativo", ncon(-5), false},
      {"bloque de 0 dias", poner(pruebas::kPosLongitudBloqueJPL, 0), false},
      {"bloque negativo", poner(pruebas::kPosLongitudBloqueJPL, -32), false},
      {"bloque NaN", poner(pruebas::kPosLongitudBloqueJPL, nan), false},
      {"fin igual al inicio", poner(pruebas::kPosFinJPL, kInicioDE430), false},
      {"fin antes del inicio", poner(pruebas::kPosFinJPL, kInicioDE430 - 1), false},
      {"inicio NaN", poner(pruebas::kPosInicioJPL, nan), false},
      {"UA 0", poner(pruebas::kPosUnidadAstronomicaJPL, 0), false},
      {"EMRAT negativo", poner(pruebas::kPosRazonTierraLunaJPL, -81), false},
      {"coeficientes fuera del registro", item(kItemMarte, {1000, 11, 1}), false},
      {"justo hasta el final del registro", item(kItemMarte, {1018 - 33 + 1, 11, 1}), true},
      {"un coeficiente mas alla", item(kItemMarte, {1018 - 33 + 2, 11, 1}), false},
      {"N 33", item(kItemMercurio, {3, 33, 1}), false},
      {"S 0", item(kItemVenus, {171, 10, 0}), false},
      {"N negativo", item(kItemSaturno, {366, -7, 1}), false},
      {"primer coeficiente 0", item(kItemUrano, {0, 6, 1}), false},
      {"nutaciones fuera del registro", item(kItemNutaciones, {1000, 10, 4}), false},
      {"mas bloques que los escritos", poner(pruebas::kPosFinJPL, kFinDE430 + 1), false},
      {"sin el ultimo bloque", [](std::string& b) { b.resize(b.size() - 8144); }, false},
      {"solo la cabecera", [](std::string& b) { b.resize(8144); }, false},
      {"vacio", [](std::string& b) { b.clear(); }, false},
  };
  for (const Caso& c : casos) {
    std::string bytes = bueno;
    c.estropear(bytes);
    // Each case overwrites the same file, so earlier bytes can never leak into a later probe.
    const auto cabecera = SondearArchivoJPL(carpeta.Escribir("lnxp1550p2650.430", bytes));
    EXPECT_EQ(cabecera.has_value(), c.aceptado) << c.que;
  }
}

// Random headers and files cut anywhere: the probe answers and never reads
// past a file's end; what it accepts evaluates or raises the reader's
// error, nothing else.
TEST(SondaJPL, CabecerasAleatoriasYTruncadas) {
  CarpetaTemporal carpeta;
  const std::string bueno = BytesConRango(kInicioDE430, kFinDE430);
  std::mt19937_64 azar(31337);
  std::uniform_int_distribution<int> byte(0, 255);
  int aceptados = 0;
  for (int vuelta = 0; vuelta < 400; ++vuelta) {
    std::string bytes = bueno;
    // Even rounds cut the file, which removes at least one byte because the length is drawn below
    // the full size. Odd rounds keep the length and spoil bytes instead.
    if (vuelta % 2 == 0) {
      // Cut at any length.
      bytes.resize(std::uniform_int_distribution<std::size_t>(0, bueno.size() - 1)(azar));
    } else {
      // Random bytes over the numeric part of the header, sometimes over
      // one field only, so that many headers stay nearly valid.
      const bool unCampo = vuelta % 4 == 1;
      // Half of the odd rounds overwrite one 4-byte run at a random start, which tends to leave
      // the other header fields intact.
      const std::size_t desde = unCampo ? std::uniform_int_distribution<std::size_t>(2652, 2855)(azar) : 2652;
      const std::size_t hasta = unCampo ? desde + 4 : 2856;
      for (std::size_t i = desde; i < hasta; ++i) bytes[i] = static_cast<char>(byte(azar));
    }
    const fs::path ruta = carpeta.Escribir("lnxp1550p2650.430", bytes);
    const auto cabecera = SondearArchivoJPL(ruta);
    // Only the spoiling rounds keep the full length, so every cut file must be rejected.
    if (bytes.size() < bueno.size()) {
      EXPECT_FALSE(cabecera.has_value()) << "largo " << bytes.size();
    }
    if (!cabecera) continue;
    ++aceptados;
    // Every accepted header is evaluated at its start, 37%, half and end, for every evaluable
    // item. A `runtime_error` is allowed; any other exception fails the test through gtest.
    TDE431Reader lector(ruta);
    for (const double f : {0.0, 0.37, 0.5, 1.0}) {
      const double jd = cabecera->inicio + f * (cabecera->fin - cabecera->inicio);
      for (int i = 0; i < kItemsEvaluables; ++i) {
        try {
          lector.EvaluarItem(i, jd);
        } catch (const std::runtime_error&) {
        }
      }
    }
  }
  // This guarantees the evaluation loop actually runs at least once over the 400 rounds.
  EXPECT_GT(aceptados, 0);  // some spoilt headers pass and are evaluated
}

// The accepted dates are bounded by the first and last day the calendar encoder produces. NaN and
// infinity are refused; with no files, any finite Julian day passes `AceptaDiaJuliano`.
TEST(AceptacionDeFechas, SoloFechasValidas) {
  ConjuntoEfemerides conjunto;  // empty: every date is accepted
  EXPECT_TRUE(conjunto.AceptaFecha(*base::CodificarFecha(2000, 1, 1)));
  EXPECT_TRUE(conjunto.AceptaFecha(*base::CodificarFecha(1, 1, 1)));
  EXPECT_TRUE(conjunto.AceptaFecha(*base::CodificarFechaHora({9999, 12, 31, 23, 59, 59, 999})));
  EXPECT_FALSE(conjunto.AceptaFecha(std::nan("")));
  EXPECT_FALSE(conjunto.AceptaFecha(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(conjunto.AceptaFecha(*base::CodificarFecha(1, 1, 1) - 1));
  EXPECT_FALSE(conjunto.AceptaFecha(*base::CodificarFecha(9999, 12, 31) + 1));
  EXPECT_TRUE(conjunto.AceptaDiaJuliano(-1e7));
}

// Asking for an instant outside every file picks the analytical engine without opening any reader.
TEST_F(ConjuntoEfemeridesTest, ElPrimerInstanteCubiertoAbreSuLector) {
  Archivo("lnxp1550p2650.430", kInicioDE430, kFinDE430);
  conjunto_.CargarEfemerides();
  const MotorElegido fuera = Sesion().MotorPara(2816787.5);  // 3000 AD: analytical
  EXPECT_FALSE(fuera.EsJPL());
  EXPECT_STREQ(fuera.Nombre(), "VSOP87");
  EXPECT_FALSE(Sesion().LectorAbierto(0));
  const MotorElegido dentro = Sesion().MotorPara(2448058.5);  // 1990
  EXPECT_TRUE(dentro.EsJPL());
  EXPECT_EQ(dentro.archivo, "lnxp1550p2650.430");
  EXPECT_TRUE(Sesion().LectorAbierto(0));
}

TEST_F(ConjuntoEfemeridesTest, OblicuidadYNutacionDelArchivoQueSirve) {
  // The destructor clears the global set even when an ASSERT returns early, so later tests do not
  // see these files.
  struct VaciarAlSalir {
    ~VaciarAlSalir() { VaciarEfemerides(); }
  } vaciar;
  // Turns the file's angles from radians into degrees; `kPsi` of 1e-5 becomes 5.7296e-4 degrees.
  const double grados = 180 / 3.14159265358979323846;
  Archivo("lnxp1550p2650.430", kInicioDE430, kFinDE430);
  Archivo("lnxm13000p17000.431", kInicioDE431, kFinDE431, false);
  // The global load fills the set that `NutacionLongitud` and `Oblicuidad` consult.
  ASSERT_TRUE(CargarEfemerides()->JPLActivo());

  // Served by the file with nutations: its angles, the rigorous mean
  // obliquity.
  EXPECT_NEAR(double(NutacionLongitud(kJ2000)), kPsi * grados, 1e-15);
  EXPECT_NEAR(double(Oblicuidad(kJ2000)), double(OblicuidadMediaRigurosa(kJ2000)) + kEpsilon * grados, 1e-15);
  // Served by the file without nutations, and by no file: the analytical
  // set.
  for (const double jd : {2816787.5, kFinDE431 + 1}) {
    // Exact equality: when the serving file has no nutations, both functions give exactly what the
    // analytical nutation gives.
    EXPECT_EQ(NutacionLongitud(jd), NutacionSimple(jd).longitud) << jd;
    EXPECT_EQ(Oblicuidad(jd), OblicuidadMedia(jd) + NutacionSimple(jd).oblicuidad) << jd;
  }
}

}  // namespace
}  // namespace caelumetra::engine
