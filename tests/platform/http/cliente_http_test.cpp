// The HTTP client against HTTPS and HTTP servers of the test's own on
// 127.0.0.1, the HTTPS one with a self-signed certificate the client is
// told to trust.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/http/cliente_http_qt.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/comun/red/servidor_prueba.h"

namespace caelumetra::platform::http {
namespace {

using pruebas::CarpetaTemporal;
using pruebas::RespuestaPrueba;
using pruebas::ServidorPrueba;

class ClienteHttpTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    carpetaCertificado_ = new CarpetaTemporal;
    certificado_ = pruebas::GenerarCertificadoPrueba(carpetaCertificado_->Ruta());
  }
  static void TearDownTestSuite() { delete carpetaCertificado_; }

  OpcionesHttp Confiando() const {
    OpcionesHttp o;
    o.agenteUsuario = "Caelumetra/2.0 (prueba)";
    o.certificadosCA = {certificado_.certificado};
    return o;
  }

  static std::string Bytes(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7919) >> 3);
    return s;
  }

  static std::string LeerArchivo(const std::filesystem::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }

  inline static CarpetaTemporal* carpetaCertificado_ = nullptr;
  inline static pruebas::CertificadoPrueba certificado_;
  CarpetaTemporal carpeta_;
};

TEST_F(ClienteHttpTest, ObtieneSobreHttpsConfiandoEnLaAutoridadDada) {
  ServidorPrueba servidor(certificado_);
  servidor.Definir("/manifest.json", {200, "application/json", R"({"files": []})"});
  ClienteHttpQt cliente(Confiando());
  const RespuestaHttp r = cliente.Obtener(servidor.Url("/manifest.json?x=1"));
  ASSERT_TRUE(r.ok) << r.mensaje;
  EXPECT_EQ(r.estado, 200);
  EXPECT_EQ(r.cuerpo, R"({"files": []})");
  EXPECT_EQ(r.tipoContenido, "application/json");
  EXPECT_NE(servidor.Cabeceras("/manifest.json").find("User-Agent: Caelumetra/2.0 (prueba)"), std::string::npos);
}

TEST_F(ClienteHttpTest, SinLaAutoridadElCertificadoPropioSeRechaza) {
  ServidorPrueba servidor(certificado_);
  servidor.Definir("/a", {200, "text/plain", "hola"});
  ClienteHttpQt cliente;
  const RespuestaHttp r = cliente.Obtener(servidor.Url("/a"));
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.cuerpo.empty());
  EXPECT_EQ(r.mensaje.rfind("No se pudo establecer una conexion segura (TLS) con el servidor:\r\n" + servidor.Url("/a"), 0), 0u)
      << r.mensaje;
}

TEST_F(ClienteHttpTest, HttpSoloCuandoSeAdmite) {
  ServidorPrueba servidor;  // plain HTTP
  servidor.Definir("/a", {200, "text/plain", "hola"});
  ClienteHttpQt seguro(Confiando());
  const RespuestaHttp rechazada = seguro.Obtener(servidor.Url("/a"));
  EXPECT_FALSE(rechazada.ok);
  EXPECT_EQ(rechazada.mensaje, "Solo se admiten direcciones seguras (https://); se rechaza:\r\n" + servidor.Url("/a"));
  const ResultadoDescarga descarga = seguro.Descargar(servidor.Url("/a"), carpeta_ / "a", 0, {}, {});
  EXPECT_FALSE(descarga.ok);
  EXPECT_FALSE(std::filesystem::exists(carpeta_ / "a"));
  EXPECT_EQ(servidor.Peticiones("/a"), 0);

  OpcionesHttp abiertas = Confiando();
  abiertas.soloHttps = false;
  ClienteHttpQt abierto(abiertas);
  const RespuestaHttp r = abierto.Obtener(servidor.Url("/a"));
  ASSERT_TRUE(r.ok) << r.mensaje;
  EXPECT_EQ(r.cuerpo, "hola");
}

TEST_F(ClienteHttpTest, EstadosHttpYErroresDeRed) {
  ServidorPrueba servidor(certificado_);
  servidor.Definir("/roto", {500, "text/plain", "fallo"});
  ClienteHttpQt cliente(Confiando());
  EXPECT_EQ(cliente.Obtener(servidor.Url("/nada")).mensaje, "HTTP 404:\r\n" + servidor.Url("/nada"));
  const RespuestaHttp roto = cliente.Obtener(servidor.Url("/roto"));
  EXPECT_EQ(roto.estado, 500);
  EXPECT_EQ(roto.mensaje, "HTTP 500 al descargar:\r\n" + servidor.Url("/roto"));

  // A port nobody listens on: the one of a server already stopped.
  std::string sinServidor;
  {
    ServidorPrueba efimero(certificado_);
    sinServidor = efimero.Url("/a");
  }
  const RespuestaHttp r = cliente.Obtener(sinServidor);
  EXPECT_EQ(r.mensaje.rfind("No se pudo conectar con el servidor:\r\n" + sinServidor, 0), 0u) << r.mensaje;

  for (const std::string url : {"ftp://127.0.0.1/a", "https://127.0.0.1/a b", "file:///etc/passwd"}) {
    const RespuestaHttp mala = cliente.Obtener(url);
    EXPECT_FALSE(mala.ok) << url;
    EXPECT_EQ(mala.mensaje.rfind("Direccion no valida", 0), 0u) << mala.mensaje;
  }
}

TEST_F(ClienteHttpTest, CertificadoDeAutoridadIlegible) {
  OpcionesHttp o;
  o.certificadosCA = {carpeta_.Escribir("no.pem", "esto no es un certificado")};
  ClienteHttpQt cliente(o);
  EXPECT_EQ(cliente.Obtener("https://127.0.0.1:1/a").mensaje,
            "No se pudo leer ningun certificado de autoridad (PEM) en:\r\n" + (carpeta_ / "no.pem").string());
}

TEST_F(ClienteHttpTest, ConsultaDaElTamanoSinElCuerpo) {
  ServidorPrueba servidor(certificado_);
  servidor.Definir("/grande.bin", {200, "application/octet-stream", Bytes(123457)});
  ClienteHttpQt cliente(Confiando());
  const RespuestaHttp r = cliente.Consultar(servidor.Url("/grande.bin"));
  ASSERT_TRUE(r.ok) << r.mensaje;
  EXPECT_EQ(r.longitudContenido, 123457);
  EXPECT_TRUE(r.cuerpo.empty());
}

TEST_F(ClienteHttpTest, ObtenerNoGuardaEnMemoriaMasDelLimite) {
  ServidorPrueba servidor(certificado_);
  servidor.Definir("/grande.bin", {200, "application/octet-stream", Bytes(5000)});
  OpcionesHttp o = Confiando();
  o.limiteMemoria = 4096;
  ClienteHttpQt cliente(o);
  const RespuestaHttp r = cliente.Obtener(servidor.Url("/grande.bin"));
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.cuerpo.empty());
  EXPECT_EQ(r.mensaje.rfind("La respuesta del servidor es demasiado grande", 0), 0u) << r.mensaje;
}

TEST_F(ClienteHttpTest, DescargaAUnArchivoConProgreso) {
  ServidorPrueba servidor(certificado_);
  const std::string cuerpo = Bytes(300000);
  RespuestaPrueba lenta{200, "application/octet-stream", cuerpo};
  lenta.pausaMs = 5;
  lenta.trozo = 50000;
  servidor.Definir("/lnxp1999p2001.431", lenta);
  ClienteHttpQt cliente(Confiando());
  std::vector<std::pair<std::int64_t, std::int64_t>> avisos;
  const ResultadoDescarga r = cliente.Descargar(
      servidor.Url("/lnxp1999p2001.431"), carpeta_ / "destino.part", 0,
      [&](std::int64_t recibidos, std::int64_t total) { avisos.emplace_back(recibidos, total); }, [] { return false; });
  ASSERT_TRUE(r.ok) << r.mensaje;
  EXPECT_EQ(r.bytes, 300000);
  EXPECT_EQ(LeerArchivo(carpeta_ / "destino.part"), cuerpo);
  ASSERT_FALSE(avisos.empty());
  EXPECT_EQ(avisos.back(), std::make_pair(std::int64_t{300000}, std::int64_t{300000}));
  for (std::size_t i = 1; i < avisos.size(); ++i) EXPECT_GE(avisos[i].first, avisos[i - 1].first);
}

TEST_F(ClienteHttpTest, DescargaFallidaNoDejaArchivo) {
  ServidorPrueba servidor(certificado_);
  RespuestaPrueba cortada{200, "application/octet-stream", Bytes(100000)};
  cortada.longitudAnunciada = 200000;
  servidor.Definir("/cortado", cortada);
  RespuestaPrueba muda{200, "application/octet-stream", Bytes(1000)};
  muda.callar = true;
  servidor.Definir("/mudo", muda);
  RespuestaPrueba lenta{200, "application/octet-stream", Bytes(400000)};
  lenta.pausaMs = 20;
  lenta.trozo = 4000;
  servidor.Definir("/lento", lenta);

  OpcionesHttp o = Confiando();
  o.esperaMaximaMs = 1000;
  ClienteHttpQt cliente(o);
  const auto destino = carpeta_ / "x.part";

  // Said in Spanish, with how much came: never Qt's own English reason.
  const ResultadoDescarga cortado = cliente.Descargar(servidor.Url("/cortado"), destino, 0, {}, {});
  EXPECT_FALSE(cortado.ok);
  EXPECT_FALSE(cortado.cancelada);
  EXPECT_EQ(cortado.mensaje, "La transferencia se interrumpio: el servidor cerro la conexion antes de terminar (se "
                             "recibieron 100000 de 200000 bytes).\r\n" + servidor.Url("/cortado"));
  EXPECT_FALSE(std::filesystem::exists(destino));

  const ResultadoDescarga mudo = cliente.Descargar(servidor.Url("/mudo"), destino, 0, {}, {});
  EXPECT_EQ(mudo.mensaje, "Tiempo de espera agotado: el servidor no respondio en 1 s.\r\n" + servidor.Url("/mudo"));
  EXPECT_FALSE(std::filesystem::exists(destino));

  // Cancelled by the user once some data came.
  std::int64_t vistos = 0;
  const ResultadoDescarga cancelado = cliente.Descargar(
      servidor.Url("/lento"), destino, 0, [&](std::int64_t recibidos, std::int64_t) { vistos = recibidos; },
      [&] { return vistos > 0; });
  EXPECT_TRUE(cancelado.cancelada);
  EXPECT_EQ(cancelado.mensaje, "Descarga cancelada.");
  EXPECT_LT(cancelado.bytes, 400000);
  EXPECT_FALSE(std::filesystem::exists(destino));

  const ResultadoDescarga ausente = cliente.Descargar(servidor.Url("/ausente"), destino, 0, {}, {});
  EXPECT_EQ(ausente.estado, 404);
  EXPECT_EQ(ausente.mensaje, "HTTP 404:\r\n" + servidor.Url("/ausente"));
  EXPECT_FALSE(std::filesystem::exists(destino));
}

// No download takes a body of unknown or unbounded size: the bound is the
// size the caller knows, else the server's Content-Length; an answer with
// neither is refused before its body, a longer one is cut. A redirection to
// plain http:// is said to be refused for being insecure.
TEST_F(ClienteHttpTest, DescargaSiempreAcotada) {
  ServidorPrueba servidor(certificado_);
  const std::string cuerpo = Bytes(10000);
  RespuestaPrueba sinLongitud{200, "application/octet-stream", cuerpo};
  sinLongitud.sinLongitud = true;
  servidor.Definir("/sin_longitud", sinLongitud);
  RespuestaPrueba sinFin{200, "application/octet-stream", cuerpo};
  sinFin.sinFin = true;
  servidor.Definir("/sin_fin", sinFin);
  servidor.Definir("/grande", {200, "application/octet-stream", Bytes(20000)});
  RespuestaPrueba redirige{302, "text/html", "<html></html>"};
  redirige.ubicacion = "http://127.0.0.1:1/lnxp1999p2001.431";
  servidor.Definir("/redirige", redirige);
  ClienteHttpQt cliente(Confiando());
  const auto destino = carpeta_ / "x.part";

  struct Caso {
    const char* ruta;
    std::int64_t maximo;
    std::string mensaje;  // "" when it must succeed
  };
  const Caso casos[] = {
      {"/sin_longitud", 0,
       "El servidor no anuncia el tamano del archivo (Content-Length) y no se conoce de antemano; no se descarga un "
       "archivo de tamano desconocido:\r\n" + servidor.Url("/sin_longitud")},
      {"/sin_longitud", 10000, ""},
      {"/sin_fin", 12000,
       "El servidor envio mas de los 12000 bytes que puede tener el archivo; la descarga se corta y se rechaza:\r\n" +
           servidor.Url("/sin_fin")},
      {"/sin_fin", 0, "El servidor no anuncia el tamano del archivo"},
      {"/grande", 10000,
       "El servidor anuncia 20000 bytes, mas de los 10000 que puede tener el archivo; no se descarga:\r\n" +
           servidor.Url("/grande")},
      {"/grande", 20000, ""},
      {"/redirige", 0,
       "El servidor redirige a una direccion no segura; solo se siguen direcciones seguras (https://):\r\n" +
           servidor.Url("/redirige") + "\r\n-> http://127.0.0.1:1/lnxp1999p2001.431"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.ruta) + " " + std::to_string(c.maximo));
    const ResultadoDescarga r = cliente.Descargar(servidor.Url(c.ruta), destino, c.maximo, {}, {});
    if (c.mensaje.empty()) {
      ASSERT_TRUE(r.ok) << r.mensaje;
      EXPECT_EQ(LeerArchivo(destino), std::string(c.ruta) == "/grande" ? Bytes(20000) : cuerpo);
    } else {
      EXPECT_FALSE(r.ok);
      EXPECT_EQ(r.mensaje.rfind(c.mensaje, 0), 0u) << r.mensaje;
      EXPECT_FALSE(std::filesystem::exists(destino));
      // Ended near the bound (the endless answer would send 512 MB).
      EXPECT_LE(r.bytes, c.maximo + (1 << 20));
    }
  }
}

}  // namespace
}  // namespace caelumetra::platform::http
