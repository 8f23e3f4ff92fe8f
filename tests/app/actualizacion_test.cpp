// The update check: the manifest, the build-date comparison and what the
// user is told, with an HTTP client of the test's own.

#include "app/actualizacion.h"

#include <gtest/gtest.h>

namespace caelumetra::app {
namespace {

class ClienteManifiesto : public platform::http::ClienteHttp {
 public:
  platform::http::RespuestaHttp respuesta;
  platform::http::RespuestaHttp Obtener(const std::string&) override { return respuesta; }
  platform::http::RespuestaHttp Consultar(const std::string&) override { return {}; }
  platform::http::ResultadoDescarga Descargar(const std::string&, const std::filesystem::path&, std::int64_t,
                                              const platform::http::AvisoProgreso&,
                                              const platform::http::ConsultaCancelacion&) override {
    ADD_FAILURE() << "la comprobacion no descarga nada";
    return {};
  }
};

const std::string kPropia = "01/08/2026 09:11:12";

TEST(Actualizacion, ComparacionDeFechasDeCompilacion) {
  struct Caso {
    const char* manifiesto;
    const char* propia;
    bool nueva;
  };
  for (const Caso& c : std::initializer_list<Caso>{
           {"01/08/2026 09:11:13", "01/08/2026 09:11:12", true},
           {"01/08/2026 09:11:12", "01/08/2026 09:11:12", false},
           {"31/07/2026 23:59:59", "01/08/2026 09:11:12", false},
           {"2/8/2026", "01/08/2026 09:11:12", true},             // no time: midnight
           {" 01/08/2026 09:11:12 ", "01/08/2026", true},
           {"01/08/2026 24:00:00", "01/08/2025", false},          // invalid manifest: older
           {"32/01/2027", "01/08/2026", false},
           {"01/13/2027", "01/08/2026", false},
           {"01/01/1899", "01/08/2026", false},
           {"01/08/2026 9:11", "01/08/2025", false},              // malformed time
           {"2026-08-01", "01/08/2025", false},
           {"01/08/2026", "", true},                              // ours invalid: newer
           {"", "", false},                                       // neither valid: equal
       }) {
    EXPECT_EQ(EsMasNueva(c.manifiesto, c.propia), c.nueva) << c.manifiesto << " / " << c.propia;
  }
  EXPECT_FALSE(FechaCompilacionPropia().empty());
  EXPECT_TRUE(LeerFechaCompilacion(FechaCompilacionPropia()).has_value()) << FechaCompilacionPropia();
}

TEST(Actualizacion, MensajesDeLaComprobacion) {
  ClienteManifiesto cliente;
  cliente.respuesta.ok = true;
  cliente.respuesta.cuerpo = R"({"version": "2.1", "build_date": "02/08/2026 10:00:00",
    "url": "https://ejemplo.org/CaelumetraSetup.exe", "notes": "Efemerides DE440.\nCorrecciones.",
    "page": "https://ejemplo.org/version/2.1"})";
  ComprobacionActualizacion c = ComprobarActualizacion(cliente, "https://ejemplo.org/update/manifest.json", kPropia);
  EXPECT_EQ(c.estado, EstadoActualizacion::Nueva);
  EXPECT_EQ(c.info.pagina, "https://ejemplo.org/version/2.1");
  EXPECT_EQ(c.mensaje,
            "Hay una build nueva disponible: 02/08/2026 10:00:00 (actual: 01/08/2026 09:11:12).\r\nVersion: 2.1"
            "\r\n\r\nNotas de la version:\r\nEfemerides DE440.\nCorrecciones.\r\n\r\nCaelumetra no instala nada por "
            "su cuenta: descargue e instale la nueva version desde su pagina:\r\nhttps://ejemplo.org/version/2.1");

  cliente.respuesta.cuerpo = R"({"build_date": "01/08/2026 09:11:12", "url": "https://ejemplo.org/a.exe"})";
  c = ComprobarActualizacion(cliente, "https://ejemplo.org/m.json", kPropia);
  EXPECT_EQ(c.estado, EstadoActualizacion::AlDia);
  EXPECT_EQ(c.mensaje, "Ya tiene la ultima version instalada (build 01/08/2026 09:11:12).");

  // A page that is not HTTPS is not offered; the installer address must be HTTPS.
  cliente.respuesta.cuerpo = R"({"build_date": "01/09/2026", "url": "https://ejemplo.org/a.exe", "page": "http://x/"})";
  c = ComprobarActualizacion(cliente, "https://ejemplo.org/m.json", kPropia);
  EXPECT_EQ(c.estado, EstadoActualizacion::Nueva);
  EXPECT_TRUE(c.info.pagina.empty());
  EXPECT_NE(c.mensaje.find("desde la direccion:\r\nhttps://ejemplo.org/a.exe"), std::string::npos) << c.mensaje;

  const std::string sinCampos = "No se pudo comprobar actualizaciones:\r\nEl manifest de actualizacion no tiene "
                                "\"build_date\"/\"url\" validos.";
  for (const char* json : {R"({"url": "https://ejemplo.org/a.exe"})", R"({"build_date": "01/09/2026"})",
                           R"({"build_date": "01/09/2026", "url": "http://ejemplo.org/a.exe"})"}) {
    cliente.respuesta.cuerpo = json;
    c = ComprobarActualizacion(cliente, "https://ejemplo.org/m.json", kPropia);
    EXPECT_EQ(c.estado, EstadoActualizacion::Error);
    EXPECT_EQ(c.mensaje, sinCampos) << json;
  }
  cliente.respuesta.cuerpo = "  \r\n";
  EXPECT_EQ(ComprobarActualizacion(cliente, "https://ejemplo.org/m.json", kPropia).mensaje,
            "No se pudo comprobar actualizaciones:\r\nManifest de actualizacion vacio.");
  cliente.respuesta = {};
  cliente.respuesta.mensaje = "HTTP 404:\r\nhttps://ejemplo.org/m.json";
  EXPECT_EQ(ComprobarActualizacion(cliente, "https://ejemplo.org/m.json", kPropia).mensaje,
            "No se pudo comprobar actualizaciones:\r\nHTTP 404:\r\nhttps://ejemplo.org/m.json");
}

}  // namespace
}  // namespace caelumetra::app
