// The download of JPL files into jpl/: the catalogue's checks, the checks of
// a downloaded file before it replaces anything, and the messages, with an
// HTTP client of the test's own (the real client is tested against local
// servers in tests/platform/http and end to end in the CLI scripts).

#include "engine/descarga_efemerides.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/conjunto_efemerides.h"
#include "engine/efemerides_instaladas.h"
#include "platform/resumen_sha256.h"
#include "tests/comun/archivos_de_carpeta.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/engine/archivo_jpl_prueba.h"

namespace caelumetra::engine {
namespace {

namespace fs = std::filesystem;
using platform::http::AvisoProgreso;
using platform::http::ConsultaCancelacion;
using platform::http::ResultadoDescarga;
using platform::http::RespuestaHttp;
using pruebas::CarpetaTemporal;

// A synthetic DE file of `bloques` 32-day blocks from 1999-12-23 (131
// blocks are a little over 1 MB, the least a real JPL file weighs).
std::string ArchivoJpl(int bloques, std::int32_t numeroDE = 430, std::size_t constantes = 3) {
  // Starts from the default layout of the synthetic file and overrides only the block count, the
  // DE number and how many header constants there are, each constant being 1.0.
  pruebas::DisenoArchivoJPL d;
  d.bloques = bloques;
  d.numeroDE = numeroDE;
  d.constantes.assign(constantes, 1.0);
  return pruebas::BytesArchivoJPL(d, [](int, auto& registro) {
    // Indexes 0 and 1 of each record are left as BytesArchivoJPL set them; every later slot gets a
    // small distinct value so the coefficients are not all zero.
    for (int i = 2; i < pruebas::kValoresRegistro; ++i) registro[i] = 1e-3 * i;
  });
}

// What the fake client serves for one URL; brace-initialising with only a body gives a 200 binary
// answer that is never cut.
struct Respuesta {
  std::string cuerpo;
  std::string tipo = "application/octet-stream";
  int estado = 200;
  // Bytes written before the transfer breaks (-1: the whole body).
  std::int64_t cortarEn = -1;
};

// Serves bytes from a table. Like a careless client, it leaves what it
// wrote behind when a transfer fails, so that the tests see the download
// code clean up by itself.
class ClienteFalso : public platform::http::ClienteHttp {
 public:
  // Looked up by the exact URL: a URL that is missing makes Obtener and Consultar return ok false
  // and makes Descargar answer 404.
  std::map<std::string, Respuesta> respuestas;
  // Every URL passed to Descargar, in call order; the cancellation test checks that it stays
  // empty.
  std::vector<std::string> pedidas;
  std::vector<std::int64_t> maximos;  // the bound each download was given

  RespuestaHttp Obtener(const std::string& url) override {
    RespuestaHttp r;
    const auto it = respuestas.find(url);
    r.ok = it != respuestas.end();
    if (r.ok) r.cuerpo = it->second.cuerpo;
    return r;
  }
  // Reports only the body's length, which CompletarTamanos copies into an entry; an unknown URL
  // leaves ok false and the entry's size at 0.
  RespuestaHttp Consultar(const std::string& url) override {
    RespuestaHttp r;
    const auto it = respuestas.find(url);
    r.ok = it != respuestas.end();
    if (r.ok) r.longitudContenido = static_cast<std::int64_t>(it->second.cuerpo.size());
    return r;
  }
  ResultadoDescarga Descargar(const std::string& url, const fs::path& destino, std::int64_t maximo,
                              const AvisoProgreso& progreso, const ConsultaCancelacion& cancelar) override {
    pedidas.push_back(url);
    maximos.push_back(maximo);
    ResultadoDescarga r;
    const auto it = respuestas.find(url);
    if (it == respuestas.end()) {
      // The message starts with "HTTP 404:" and CRLF, then the URL, which is the prefix the
      // failure table expects for the "404" case.
      r.estado = 404;
      r.mensaje = "HTTP 404:\r\n" + url;
      return r;
    }
    const Respuesta& resp = it->second;
    r.tipoContenido = resp.tipo;
    const auto total = static_cast<std::int64_t>(resp.cuerpo.size());
    // The answer announces its length: a larger one than the bound is
    // refused before its body, as the real client does.
    if (maximo > 0 && total > maximo) {
      r.mensaje = "El servidor anuncia " + std::to_string(total) + " bytes";
      return r;
    }
    // For example, the "truncado" case sets cortarEn to 500000, so 500000 bytes are written and
    // the transfer is then reported as interrupted.
    const std::int64_t hasta = resp.cortarEn >= 0 ? resp.cortarEn : total;
    // Opening the destination truncates it; every early return below leaves whatever was written
    // on disk.
    std::ofstream archivo(destino, std::ios::binary);
    for (std::int64_t hecho = 0; hecho < hasta;) {
      // Cancellation is polled before each chunk, so a callback that turns true only after the
      // first progress report lets one 64 KiB chunk land first.
      if (cancelar && cancelar()) {
        r.cancelada = true;
        r.mensaje = "Descarga cancelada.";
        return r;
      }
      // Chunks of at most 65536 bytes; progress is reported after each one with the running count
      // and the full body length.
      const std::int64_t n = std::min<std::int64_t>(65536, hasta - hecho);
      archivo.write(resp.cuerpo.data() + hecho, n);
      hecho += n;
      r.bytes = hecho;
      if (progreso) progreso(hecho, total);
    }
    // A cut body returns with ok still false, leaving the partial file behind on purpose.
    if (hasta < total) {
      r.mensaje = "La transferencia se interrumpio:\r\n" + url;
      return r;
    }
    // The only path that reports success.
    r.ok = true;
    r.estado = 200;
    return r;
  }
};

// Each file of a folder with its bytes: "as it was" means equal to this.
std::map<std::string, std::string> Contenido(const fs::path& carpeta) {
  // Keyed and ordered by file name, so two snapshots compare equal only if the same files hold the
  // same bytes.
  std::map<std::string, std::string> c;
  for (const auto& nombre : pruebas::ArchivosDe(carpeta)) {
    std::ifstream f(carpeta / nombre, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    c[nombre] = s.str();
  }
  return c;
}

// Base for relative URLs: a bare name resolves under /jpl/, and a path starting with / resolves
// against the host root.
const std::string kManifiesto = "https://127.0.0.1:8443/jpl/manifest.json";

TEST(ManifiestoEfemerides, NombresQueSeAdmiten) {
  for (const char* bueno : {"lnxp1999p2001.431", "linux_p1550p2650.440", "LINUX_M13000P17000.441",
                            "lnxm13000p17000.431", "lnx+a-b_c.421"}) {
    EXPECT_TRUE(NombreDescargaAceptado(bueno)) << bueno;
  }
  for (const char* malo : {"../lnxp1999p2001.431", "jpl/lnxp1999p2001.431", "lnx\\p1999.431", "lnx..431",
                           "lnx.p1999.431", "de431.431", "lnxp1999p2001.431.exe", "lnxp1999p2001.432",
                           "lnx p1999.431", "lnx%2fx.431", "testpo.431", ".431", "lnx\xC3\xB1.431", ""}) {
    EXPECT_FALSE(NombreDescargaAceptado(malo)) << malo;
  }
  // "lnx" plus 57 letters plus ".431" makes 64 characters, the longest name accepted; one letter
  // more is refused.
  EXPECT_TRUE(NombreDescargaAceptado("lnx" + std::string(57, 'a') + ".431"));   // 64 characters
  EXPECT_FALSE(NombreDescargaAceptado("lnx" + std::string(58, 'a') + ".431"));  // 65
}

TEST(ManifiestoEfemerides, EntradasDireccionesYRechazos) {
  // Of eight entries, three are kept and five are rejected, each for a different reason; an
  // explicit size of 0 is still kept.
  const std::string json = R"({"files": [
    {"name": "lnxp1999p2001.431", "url": "lnxp1999p2001.431", "bytes": 1067000,
     "sha256": "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
    {"name": "linux_p1550p2650.440", "url": "/de440/linux_p1550p2650.440"},
    {"name": "lnxm13000p17000.431", "url": "https://otro.ejemplo/de431/lnxm13000p17000.431", "bytes": 0},
    {"name": "../lnxp1999p2001.431", "url": "x.431"},
    {"name": "lnxp2000p2001.431", "url": "http://127.0.0.1/lnxp2000p2001.431"},
    {"name": "lnxp2001p2002.431", "url": "a.431", "sha256": "abc"},
    {"name": "lnxp2002p2003.431"},
    {"name": "LNXP1999P2001.431", "url": "b.431"}
  ]})";
  const CatalogoEfemerides c = LeerManifiestoEfemerides(json, kManifiesto);
  ASSERT_TRUE(c.ok) << c.mensaje;
  ASSERT_EQ(c.entradas.size(), 3u);
  EXPECT_EQ(c.entradas[0].url, "https://127.0.0.1:8443/jpl/lnxp1999p2001.431");
  EXPECT_EQ(c.entradas[0].bytes, 1067000);
  // The digest is stored in lowercase even though the manifest gave it in uppercase.
  EXPECT_EQ(c.entradas[0].sha256, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(c.entradas[1].url, "https://127.0.0.1:8443/de440/linux_p1550p2650.440");
  EXPECT_EQ(c.entradas[2].url, "https://otro.ejemplo/de431/lnxm13000p17000.431");
  EXPECT_EQ(c.entradas[2].bytes, 0);

  // Rejections keep manifest order; the last shows that names are compared without regard to case,
  // since it repeats the first entry in capitals.
  ASSERT_EQ(c.rechazadas.size(), 5u);
  EXPECT_EQ(c.rechazadas[0].nombre, "../lnxp1999p2001.431");
  EXPECT_NE(c.rechazadas[0].motivo.find("nombre no admitido"), std::string::npos);
  EXPECT_EQ(c.rechazadas[1].motivo,
            "Solo se admiten direcciones seguras (https://); se rechaza:\r\nhttp://127.0.0.1/lnxp2000p2001.431");
  EXPECT_NE(c.rechazadas[2].motivo.find("sha256"), std::string::npos);
  EXPECT_EQ(c.rechazadas[3].motivo, "entrada sin direccion (url)");
  EXPECT_EQ(c.rechazadas[4].motivo, "nombre repetido en el catalogo");
}

TEST(ManifiestoEfemerides, ManifiestosInservibles) {
  // Every unreadable shape (empty text, HTML, files not a list, an error field, a top-level array)
  // yields this same message.
  const std::string invalido = "No se pudo leer el catalogo JPL:\r\n" + kManifiesto + "\r\n\r\nManifest JPL invalido o vacio.";
  for (const char* json : {"", "<html>404</html>", R"({"files": 3})", R"({"error": "x", "files": []})", "[1,2]"}) {
    const CatalogoEfemerides c = LeerManifiestoEfemerides(json, kManifiesto);
    EXPECT_FALSE(c.ok) << json;
    EXPECT_EQ(c.mensaje, invalido) << json;
  }
  // Well-formed JSON with an empty list gets its own message, not the invalid-manifest one.
  EXPECT_EQ(LeerManifiestoEfemerides(R"({"files": []})", kManifiesto).mensaje,
            "El manifest no contiene archivos JPL validos:\r\n" + kManifiesto);

  // Only the first 32 entries are offered.
  std::string muchos = R"({"files": [)";
  // Forty entries with distinct valid names, of which only the first 32 survive.
  for (int i = 0; i < 40; ++i) {
    muchos += (i ? "," : "") + std::string(R"({"name": "lnxp)") + std::to_string(1000 + i) + R"(p3000.431", "url": "a"})";
  }
  EXPECT_EQ(LeerManifiestoEfemerides(muchos + "]}", kManifiesto).entradas.size(), 32u);
}

TEST(ManifiestoEfemerides, ListaIncorporadaDeJpl) {
  const CatalogoEfemerides c = CatalogoIncorporado();
  ASSERT_TRUE(c.ok);
  ASSERT_EQ(c.entradas.size(), 4u);
  for (const auto& e : c.entradas) {
    EXPECT_TRUE(NombreDescargaAceptado(e.nombre)) << e.nombre;
    EXPECT_EQ(e.url.rfind("https://ssd.jpl.nasa.gov/ftp/eph/planets/Linux/de4", 0), 0u) << e.url;
    // Each URL ends with the entry's own name.
    EXPECT_EQ(e.url.substr(e.url.size() - e.nombre.size()), e.nombre);
  }
  EXPECT_EQ(c.entradas[0].nombre, "linux_p1550p2650.440");
  EXPECT_EQ(TextoAniosNombre(c.entradas[1].nombre), "13000 a.C. - 17000 d.C.");

  // Sizes come from the server.
  ClienteFalso cliente;
  // Only the first entry has an answer, so the second keeps its unknown size of 0.
  cliente.respuestas[c.entradas[0].url] = {std::string(1500000, 'x')};
  auto entradas = c.entradas;
  CompletarTamanos(cliente, entradas);
  EXPECT_EQ(entradas[0].bytes, 1500000);
  EXPECT_EQ(entradas[1].bytes, 0);
}

TEST(ManifiestoEfemerides, TamanosYLineas) {
  // 0 means unknown; bytes below 1024 are shown as bytes; 1048575 / 1024 is 1023.99, shown
  // truncated as 1023 KB; 100000000 / 1048576 is 95.37, shown as 95.4 MB.
  EXPECT_EQ(TextoTamano(0), "?");
  EXPECT_EQ(TextoTamano(1023), "1023 B");
  EXPECT_EQ(TextoTamano(1024), "1 KB");
  EXPECT_EQ(TextoTamano(1048575), "1023 KB");
  EXPECT_EQ(TextoTamano(100000000), "95.4 MB");
  // 3000000000 / 1048576 is 2861.02, shown as 2861.0 MB; the last flag picks "instalado" over
  // "falta".
  EXPECT_EQ(LineaSeleccion({"lnxm13000p17000.431", "https://a/b", 3000000000, {}}, false),
            "lnxm13000p17000.431   13000 a.C. - 17000 d.C.   (2861.0 MB)  - falta");
  EXPECT_EQ(LineaSeleccion({"lnxfichero.431", "https://a/b", 0, {}}, true), "lnxfichero.431   (?)  - instalado");
}

class DescargaEfemeridesTest : public ::testing::Test {
 protected:
  // Clears the installed-ephemeris state that a successful download loads, so one test's files do
  // not leak into the next.
  void TearDown() override { VaciarEfemerides(); }

  // Registers the body under a /jpl/ URL and returns the matching catalogue entry; a size of 0 and
  // an empty digest leave those checks to the file itself.
  EntradaManifiesto Entrada(const std::string& nombre, const std::string& cuerpo, std::int64_t bytes = 0,
                            std::string sha256 = {}) {
    const std::string url = "https://127.0.0.1:8443/jpl/" + nombre;
    cliente_.respuestas[url] = {cuerpo};
    return {nombre, url, bytes, std::move(sha256)};
  }

  CarpetaTemporal programa_{true};
  fs::path jpl_ = programa_ / "jpl";
  ClienteFalso cliente_;
  // 131 blocks is the smallest file just over 1 MB, matching the size floor of a real JPL file.
  const std::string bueno_ = ArchivoJpl(131);
};

TEST_F(DescargaEfemeridesTest, UnArchivoBuenoSeInstalaYSeUsa) {
  ASSERT_GT(bueno_.size(), 1048576u);
  const auto e = Entrada("lnxp1999p2011.431", bueno_, static_cast<std::int64_t>(bueno_.size()), platform::Sha256(bueno_));
  EXPECT_FALSE(ArchivoInstalado(e, jpl_));
  std::vector<std::pair<std::string, std::int64_t>> empiezos;
  std::int64_t ultimo = 0;
  SeguimientoDescarga s;
  s.alEmpezar = [&](const std::string& nombre, std::int64_t total) { empiezos.emplace_back(nombre, total); };
  s.progreso = [&](std::int64_t recibidos, std::int64_t) { ultimo = recibidos; };
  const ResultadoDescargaJpl r = DescargarEfemeridesElegidas(cliente_, {e}, jpl_, s);
  EXPECT_TRUE(r.completa) << r.mensaje;
  EXPECT_TRUE(r.jplActivo);
  // The years in the program's own era texts.
  EXPECT_EQ(r.rango, "Rango permitido: 1999 d.C. - 2011 d.C.");
  EXPECT_EQ(r.mensaje, "Descarga completada.\r\n\r\nCarpeta: " + jpl_.string() + "\r\n" + r.rango);
  // The catalogue's size, with the tolerance of an installed file, bounds the body.
  EXPECT_EQ(cliente_.maximos, std::vector<std::int64_t>{static_cast<std::int64_t>(bueno_.size()) + 4096});
  EXPECT_EQ(pruebas::ArchivosDe(jpl_), std::vector<std::string>{"lnxp1999p2011.431"});
  EXPECT_TRUE(ArchivoInstalado(e, jpl_));
  // The last progress report covers the whole body.
  EXPECT_EQ(ultimo, static_cast<std::int64_t>(bueno_.size()));
  ASSERT_FALSE(empiezos.empty());
  EXPECT_EQ(empiezos.back(), std::make_pair(std::string("lnxp1999p2011.431"), static_cast<std::int64_t>(bueno_.size())));
  // After installing, the shared ephemeris set holds exactly the new file.
  ASSERT_EQ(EfemeridesInstaladas()->Entradas().size(), 1u);
  EXPECT_EQ(EfemeridesInstaladas()->Entradas()[0].nombre, "lnxp1999p2011.431");
}

TEST_F(DescargaEfemeridesTest, CadaFalloDejaJplComoEstabaYDiceSuMotivo) {
  // An older copy of the file is installed; every failure must keep it.
  fs::create_directories(jpl_);
  // 140 blocks differ from the 131 of bueno_, so any overwrite would show up in the comparison
  // with antes.
  const std::string anterior = ArchivoJpl(140);
  std::ofstream(jpl_ / "lnxp1999p2011.431", std::ios::binary) << anterior;
  const auto antes = Contenido(jpl_);
  const std::string nombre = "lnxp1999p2011.431";
  const std::string url = "https://127.0.0.1:8443/jpl/" + nombre;
  const auto tamano = static_cast<std::int64_t>(bueno_.size());

  struct Caso {
    const char* que;
    Respuesta respuesta;
    EntradaManifiesto entrada;
    std::string mensaje;  // the start of the message
    bool cancelar = false;
  };
  // An HTML page over 2 MiB, served once as text/html and once with the default binary type; both
  // must be refused.
  const std::string pagina = "<!DOCTYPE html><html>" + std::string(2 * 1048576, ' ') + "</html>";
  std::string basura = bueno_;
  // A zero constant count in the header makes the header probe refuse the file even though every
  // size check passes.
  pruebas::PonerInt32(basura, pruebas::kPosNumeroConstantesJPL, 0);
  // The good file followed by zeros, or short of its last block: its header
  // then announces another length than the file has.
  const std::string conCeros = bueno_ + std::string(3 * 1048576, '\0');
  const std::string sinUltimoBloque = bueno_.substr(0, bueno_.size() - pruebas::kBytesRegistro);
  const auto tamanoConCeros = static_cast<std::int64_t>(conCeros.size());
  // "tamano distinto" gives a catalogue size 4097 bytes above the real one, one byte past the 4096
  // tolerance.
  const std::vector<Caso> casos = {
      {"truncado", {bueno_, "application/octet-stream", 200, 500000}, {nombre, url, tamano, {}},
       "La transferencia se interrumpio:\r\n" + url},
      {"suma distinta", {bueno_}, {nombre, url, tamano, std::string(64, '0')},
       "La suma SHA-256 de lnxp1999p2011.431 no coincide con la del catalogo"},
      {"pagina HTML", {pagina, "text/html"}, {nombre, url, 100000000, {}},
       "El servidor no devolvio el archivo binario esperado (~95.4 MB).\r\n\r\n"
       "Compruebe la URL y que los .441 esten en el hosting.\r\n\r\nURL:\r\n" + url},
      {"HTML sin tipo", {pagina}, {nombre, url, 0, {}}, "El servidor no devolvio el archivo binario esperado (~?)"},
      {"tamano distinto", {bueno_}, {nombre, url, tamano + 4097, {}},
       "El servidor no devolvio el archivo binario esperado"},
      {"sonda JPL", {basura}, {nombre, url, tamano, {}},
       "El archivo lnxp1999p2011.431 no es un archivo de efemerides JPL utilizable"},
      {"ceros tras el archivo", {conCeros}, {nombre, url, tamanoConCeros, {}},
       "El archivo lnxp1999p2011.431 no es un archivo de efemerides JPL utilizable"},
      {"ceros, catalogo sin tamano", {conCeros}, {nombre, url, 0, {}},
       "El archivo lnxp1999p2011.431 no es un archivo de efemerides JPL utilizable"},
      {"falta el ultimo bloque", {sinUltimoBloque}, {nombre, url, static_cast<std::int64_t>(sinUltimoBloque.size()), {}},
       "El archivo lnxp1999p2011.431 no es un archivo de efemerides JPL utilizable"},
      {"mas largo que el catalogo", {conCeros}, {nombre, url, tamano, {}}, "El servidor anuncia"},
      {"404", {}, {nombre, url + "x", tamano, {}}, "HTTP 404:\r\n" + url + "x"},
      {"cancelada", {bueno_}, {nombre, url, tamano, {}}, "Descarga cancelada.", true},
      {"nombre con ../", {bueno_}, {"../" + nombre, url, tamano, {}}, "Nombre de archivo JPL no admitido: ../"},
      {"http://", {bueno_}, {nombre, "http://127.0.0.1/jpl/" + nombre, tamano, {}},
       "Solo se admiten direcciones seguras (https://); se rechaza:\r\nhttp://127.0.0.1/jpl/" + nombre},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    cliente_.respuestas[url] = caso.respuesta;
    SeguimientoDescarga s;
    std::int64_t recibidos = 0;
    s.progreso = [&](std::int64_t n, std::int64_t) { recibidos = n; };
    // Cancels only once something has arrived, so a partial file exists and must be cleaned up.
    s.cancelar = [&] { return caso.cancelar && recibidos > 0; };
    const ResultadoDescargaJpl r = DescargarEfemeridesElegidas(cliente_, {caso.entrada}, jpl_, s);
    EXPECT_FALSE(r.completa);
    EXPECT_TRUE(r.instalados.empty());
    // After every case the jpl folder is byte-identical to before, and no copy is left in the
    // program folder above it.
    EXPECT_EQ(Contenido(jpl_), antes);
    EXPECT_FALSE(fs::exists(programa_ / "lnxp1999p2011.431"));
    if (caso.cancelar) {
      EXPECT_TRUE(r.cancelada);
      EXPECT_EQ(r.mensaje, "Descarga cancelada.");
    } else {
      ASSERT_EQ(r.fallos.size(), 1u);
      // The per-file reason starts with the expected text, and the summary carries it after the
      // common "not all installed" header.
      EXPECT_EQ(r.fallos[0].motivo.rfind(caso.mensaje, 0), 0u) << r.fallos[0].motivo;
      EXPECT_EQ(r.mensaje.rfind("No se pudieron instalar todos los archivos elegidos.\r\n", 0), 0u);
      EXPECT_NE(r.mensaje.find(caso.mensaje), std::string::npos) << r.mensaje;
    }
  }
}

TEST_F(DescargaEfemeridesTest, ConUnFalloLosDemasSeInstalanPeroNoSeDiceCompletada) {
  const auto bueno = Entrada("lnxp1999p2011.431", bueno_);
  // The bad file comes first, so the good one is installed after a failure has already happened.
  const auto malo = Entrada("lnxp2011p2022.431", "<html>nada</html>" + std::string(2000000, ' '));
  const ResultadoDescargaJpl r = DescargarEfemeridesElegidas(cliente_, {malo, bueno}, jpl_, {});
  EXPECT_FALSE(r.completa);
  EXPECT_TRUE(r.jplActivo);
  EXPECT_EQ(r.instalados, std::vector<std::string>{"lnxp1999p2011.431"});
  ASSERT_EQ(r.fallos.size(), 1u);
  EXPECT_EQ(r.fallos[0].nombre, "lnxp2011p2022.431");
  EXPECT_EQ(r.mensaje.find("Descarga completada"), std::string::npos);
  EXPECT_NE(r.mensaje.find("Instalados: lnxp1999p2011.431"), std::string::npos) << r.mensaje;
  EXPECT_EQ(pruebas::ArchivosDe(jpl_), std::vector<std::string>{"lnxp1999p2011.431"});

  // A cancellation stops the rest: nothing more is asked of the server.
  cliente_.pedidas.clear();
  SeguimientoDescarga s;
  // Cancelling from the start means Descargar is never called for either file.
  s.cancelar = [] { return true; };
  const ResultadoDescargaJpl c = DescargarEfemeridesElegidas(cliente_, {malo, bueno}, jpl_, s);
  EXPECT_TRUE(c.cancelada);
  EXPECT_TRUE(cliente_.pedidas.empty());
}

TEST_F(DescargaEfemeridesTest, LaCabeceraDeDE440SeLeeYSuExtensionSeAdmite) {
  // DE440 has more than 400 constants (the header names the first 400) and
  // is named linux_p1550p2650.440.
  fs::create_directories(jpl_);
  // A DE440 file with 645 constants under the linux_ prefix and the .440 extension.
  std::ofstream(jpl_ / "linux_p1550p2650.440", std::ios::binary) << ArchivoJpl(131, 440, 645);
  const auto conjunto = CargarEfemerides();
  ASSERT_TRUE(conjunto->JPLActivo());
  ASSERT_EQ(conjunto->Entradas().size(), 1u);
  const auto cabecera = SondearArchivoJPL(jpl_ / "linux_p1550p2650.440");
  ASSERT_TRUE(cabecera.has_value());
  EXPECT_EQ(cabecera->numeroDE, 440);
  EXPECT_EQ(cabecera->numeroConstantes, 645);
  // The loaded set's range text uses an en dash and AD, unlike the download result's range text
  // with d.C.
  EXPECT_EQ(conjunto->TextoRango(), "Rango permitido: 1550 \xE2\x80\x93 2650 AD");
  TDE431Reader lector(jpl_ / "linux_p1550p2650.440");
  EXPECT_EQ(lector.Constantes().size(), 645u);
  // J2000 lies inside the 131 blocks of 32 days from 1999-12-23, so evaluating the Sun there must
  // not throw.
  EXPECT_NO_THROW(lector.EvaluarItem(kItemSolJPL, 2451545.0));
}

}  // namespace
}  // namespace caelumetra::engine
