// The download window and the update check against an HTTPS server of the
// test's own on 127.0.0.1 (self-signed certificate, trusted by the client
// the test passes), with the dialogs recorded. Screenshots of the window
// during a transfer and of the update message go to build/capturas.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "app/ui/buscar_actualizaciones.h"
#include "app/ui/form_main.h"
#include "app/ui/ventana_descarga_efemerides.h"
#include "app/ui/ventana_progreso_descarga.h"
#include "engine/efemerides_instaladas.h"
#include "platform/http/cliente_http_qt.h"
#include "tests/comun/archivos_de_carpeta.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/comun/red/servidor_prueba.h"
#include "tests/comun/ui/grabador_dialogos.h"
#include "tests/engine/archivo_jpl_prueba.h"

namespace caelumetra::app::ui {
namespace {

namespace fs = std::filesystem;
using pruebas::CarpetaTemporal;
using pruebas::GrabadorDialogos;
using pruebas::RespuestaPrueba;
using pruebas::ServidorPrueba;

const std::string kArchivo = "lnxp1999p2011.431";

// 131 blocks of 32 days from 1999-12-23: a little over 1 MB.
std::string ArchivoJpl() {
  pruebas::DisenoArchivoJPL d;
  d.bloques = 131;
  return pruebas::BytesArchivoJPL(d, [](int, auto& registro) {
    for (int i = 2; i < pruebas::kValoresRegistro; ++i) registro[i] = 1e-3 * i;
  });
}

// Runs `accion` on the first window of type T that appears while the
// code under test waits in its own event loop.
template <typename T>
void CuandoAparezca(std::function<void(T&)> accion) {
  auto* sondeo = new QTimer;
  QObject::connect(sondeo, &QTimer::timeout, [sondeo, accion] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* ventana = qobject_cast<T*>(w); ventana != nullptr && ventana->isVisible()) {
        sondeo->stop();
        sondeo->deleteLater();
        accion(*ventana);
        return;
      }
    }
  });
  sondeo->start(10);
}

class Descargas : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    carpetaCertificado_ = new CarpetaTemporal;
    certificado_ = pruebas::GenerarCertificadoPrueba(carpetaCertificado_->Ruta());
  }
  static void TearDownTestSuite() { delete carpetaCertificado_; }
  void TearDown() override { engine::VaciarEfemerides(); }

  void Configurar(const std::string& manifiestoJpl, const std::string& manifiestoActualizacion = {}) {
    carpeta_.Escribir("Caelumetra.ini", "[Startup]\nShowSplash=0\nCheckUpdateOnStartup=0\n[JplDownload]\nManifestUrl=" +
                                            manifiestoJpl + "\n[AppUpdate]\nManifestUrl=" + manifiestoActualizacion + "\n");
  }
  platform::http::ClienteHttpQt Cliente() const {
    platform::http::OpcionesHttp o;
    o.certificadosCA = {certificado_.certificado};
    return platform::http::ClienteHttpQt(o);
  }
  // The file served slowly enough to be seen (and cancelled) on its way.
  void Servir(int pausaMs) {
    RespuestaPrueba r{200, "application/octet-stream", bytes_};
    r.pausaMs = pausaMs;
    r.trozo = 32768;
    servidor_.Definir("/jpl/" + kArchivo, r);
    servidor_.Definir("/jpl/manifest.json",
                      {200, "application/json",
                       R"({"files": [{"name": ")" + kArchivo + R"(", "url": ")" + kArchivo +
                           R"(", "bytes": )" + std::to_string(bytes_.size()) + R"(},
                        {"name": "lnxm13000p17000.431", "url": "lnxm13000p17000.431", "bytes": 2858598400},
                        {"name": "../lnxp1999p2011.431", "url": "x.431"}]})"});
    Configurar(servidor_.Url("/jpl/manifest.json"));
  }

  inline static CarpetaTemporal* carpetaCertificado_ = nullptr;
  inline static pruebas::CertificadoPrueba certificado_;
  CarpetaTemporal carpeta_{true};
  GrabadorDialogos dialogos_;
  ServidorPrueba servidor_{certificado_};
  const std::string bytes_ = ArchivoJpl();
};

TEST_F(Descargas, VentanaDescargaInstalaElArchivoElegido) {
  Servir(15);
  fs::create_directories(CAELUMETRA_CAPTURAS);
  QStringList lineas;
  QString resumen;
  CuandoAparezca<TSeleccionEfemerides>([&](TSeleccionEfemerides& s) {
    for (int i = 0; i < s.Lista()->count(); ++i) lineas << s.Lista()->item(i)->text();
    resumen = s.Resumen()->text();
    EXPECT_TRUE(s.grab().save(CAELUMETRA_CAPTURAS "/descarga_efemerides_seleccion.png"));
    // Only the small file: the big one is left out by hand.
    s.Lista()->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(s.Resumen()->text(), "1 archivo(s) seleccionados, 1.0 MB a descargar.");
    s.findChild<QPushButton*>("btnDescargar")->click();
  });
  bool capturada = false;
  int barraVista = 0;
  auto* mirar = new QTimer;
  QObject::connect(mirar, &QTimer::timeout, [&] {
    auto* p = qobject_cast<TProgresoDescarga*>(QApplication::activeModalWidget());
    if (p == nullptr || capturada || p->Barra()->value() < 300) return;
    capturada = true;
    barraVista = p->Barra()->value();
    EXPECT_TRUE(p->grab().save(CAELUMETRA_CAPTURAS "/descarga_efemerides_en_curso.png"));
    EXPECT_EQ(p->EtiquetaArchivo()->text(), QString::fromStdString("Archivo: " + kArchivo + "  (1.0 MB)"));
    EXPECT_TRUE(p->EtiquetaEstado()->text().endsWith(" / 1.0 MB")) << p->EtiquetaEstado()->text().toStdString();
  });
  mirar->start(5);

  QWidget padre;
  auto cliente = Cliente();
  EXPECT_TRUE(DescargarEfemeridesJpl(&padre, &cliente));
  delete mirar;

  ASSERT_EQ(lineas.size(), 2);
  EXPECT_EQ(lineas[0], QString::fromStdString(kArchivo + "   1999 d.C. - 2011 d.C.   (1.0 MB)  - falta"));
  EXPECT_EQ(lineas[1], "lnxm13000p17000.431   13000 a.C. - 17000 d.C.   (2726.2 MB)  - falta");
  EXPECT_EQ(resumen, "2 archivo(s) seleccionados, 2727.2 MB a descargar.");
  EXPECT_TRUE(capturada);
  EXPECT_GT(barraVista, 0);
  // The refused entry was reported before the choice; then the result.
  ASSERT_EQ(dialogos_.mensajes.size(), 2u);
  EXPECT_TRUE(dialogos_.mensajes[0].texto.contains("../lnxp1999p2011.431: nombre no admitido"));
  EXPECT_EQ(dialogos_.mensajes[1].tipo, "informacion");
  EXPECT_EQ(dialogos_.mensajes[1].texto, QString::fromStdString("Descarga completada.\n\nCarpeta: " +
                                                                 (carpeta_ / "jpl").string() +
                                                                 "\nRango permitido: 1999 d.C. - 2011 d.C."));
  EXPECT_EQ(pruebas::ArchivosDe(carpeta_ / "jpl"), std::vector<std::string>{kArchivo});
  EXPECT_TRUE(engine::EfemeridesInstaladas()->JPLActivo());
  EXPECT_EQ(carpeta_.Leer("Caelumetra.ini").find("LastSelection=" + kArchivo) != std::string::npos, true);
}

// A file whose size neither the catalogue nor the server tells, served as
// the good file followed by zeros without end, is refused before its body
// is taken and nothing is installed; a name with a zero byte is refused with
// its whole reason.
TEST_F(Descargas, SinTamanoConocidoNoSeDescargaNada) {
  RespuestaPrueba sinFin{200, "application/octet-stream", bytes_};
  sinFin.sinFin = true;
  servidor_.Definir("/jpl/" + kArchivo, sinFin);
  servidor_.Definir("/jpl/manifest.json",
                    {200, "application/json",
                     R"({"files": [{"name": ")" + kArchivo + R"(", "url": ")" + kArchivo + R"("},
                                   {"name": "lnxp2011\u0000p2022.431", "url": "x.431"}]})"});
  Configurar(servidor_.Url("/jpl/manifest.json"));
  CuandoAparezca<TSeleccionEfemerides>(
      [](TSeleccionEfemerides& s) { s.findChild<QPushButton*>("btnDescargar")->click(); });
  QWidget padre;
  auto cliente = Cliente();
  EXPECT_FALSE(DescargarEfemeridesJpl(&padre, &cliente));
  ASSERT_EQ(dialogos_.mensajes.size(), 2u);
  EXPECT_TRUE(dialogos_.mensajes[0].texto.contains(
      "lnxp2011\\x00p2022.431: nombre no admitido (debe ser un archivo JPL"))
      << dialogos_.mensajes[0].texto.toStdString();
  EXPECT_EQ(dialogos_.mensajes[1].tipo, "aviso");
  EXPECT_TRUE(dialogos_.mensajes[1].texto.contains(
      "El servidor no anuncia el tamano del archivo (Content-Length) y no se conoce de antemano"))
      << dialogos_.mensajes[1].texto.toStdString();
  EXPECT_FALSE(fs::exists(carpeta_ / "jpl"));
  EXPECT_FALSE(engine::EfemeridesInstaladas()->JPLActivo());
}

TEST_F(Descargas, CancelarDejaJplComoEstaba) {
  Servir(40);
  CuandoAparezca<TSeleccionEfemerides>([](TSeleccionEfemerides& s) {
    s.Lista()->item(1)->setCheckState(Qt::Unchecked);
    s.findChild<QPushButton*>("btnDescargar")->click();
  });
  QString estadoAlCancelar;
  auto* mirar = new QTimer;
  QObject::connect(mirar, &QTimer::timeout, [&] {
    auto* p = qobject_cast<TProgresoDescarga*>(QApplication::activeModalWidget());
    if (p == nullptr || !estadoAlCancelar.isEmpty() || p->Barra()->value() == 0) return;
    p->BotonCancelar()->click();
    estadoAlCancelar = p->EtiquetaEstado()->text();
    EXPECT_FALSE(p->BotonCancelar()->isEnabled());
  });
  mirar->start(5);
  QWidget padre;
  auto cliente = Cliente();
  EXPECT_FALSE(DescargarEfemeridesJpl(&padre, &cliente));
  delete mirar;
  EXPECT_EQ(estadoAlCancelar, "Cancelando...");
  EXPECT_EQ(dialogos_.mensajes.back().tipo, "aviso");
  EXPECT_EQ(dialogos_.UltimoTexto(), "Descarga cancelada.");
  EXPECT_FALSE(fs::exists(carpeta_ / "jpl"));
  EXPECT_FALSE(engine::EfemeridesInstaladas()->JPLActivo());
}

TEST_F(Descargas, ElMenuDeLaVentanaPrincipalRechazaHttp) {
  Configurar("http://127.0.0.1:1/jpl/manifest.json");
  TFormMain v;
  v.Accion("Descargar efemerides JPL/NASA")->trigger();
  EXPECT_EQ(dialogos_.UltimoTexto(), "No se pudo leer el catalogo JPL:\nSolo se admiten direcciones seguras "
                                     "(https://); se rechaza:\nhttp://127.0.0.1:1/jpl/manifest.json");
  EXPECT_TRUE(v.windowTitle().endsWith(" - Efemerides: VSOP87"));
}

TEST_F(Descargas, ActualizacionSeInformaYSoloAbreLaPagina) {
  servidor_.Definir("/update/manifest.json",
                    {200, "application/json",
                     R"({"version": "2.1", "build_date": "01/01/2999 00:00:00",
                         "url": "https://127.0.0.1/CaelumetraSetup.exe", "page": "https://127.0.0.1/version/2.1",
                         "notes": "Efemerides DE440 en la lista de descargas.\nCorrecciones del atlas."})"});
  Configurar("", servidor_.Url("/update/manifest.json"));
  auto cliente = Cliente();
  dialogos_.respuestas.push_back(true);
  EXPECT_TRUE(BuscarActualizaciones(nullptr, true, &cliente));
  ASSERT_EQ(dialogos_.mensajes.size(), 2u);
  const QString texto = dialogos_.mensajes[0].texto;
  EXPECT_EQ(dialogos_.mensajes[0].tipo, "confirmar");
  EXPECT_TRUE(texto.startsWith("Hay una build nueva disponible: 01/01/2999 00:00:00 (actual: "));
  EXPECT_TRUE(texto.contains("Version: 2.1\n\nNotas de la version:\nEfemerides DE440"));
  EXPECT_TRUE(texto.endsWith("su pagina:\nhttps://127.0.0.1/version/2.1\n\n¿Abrir esa pagina en el navegador?"));
  EXPECT_EQ(dialogos_.mensajes[1].tipo, "aplicacion");
  EXPECT_EQ(dialogos_.mensajes[1].texto, "https://127.0.0.1/version/2.1");

  fs::create_directories(CAELUMETRA_CAPTURAS);
  QMessageBox caja(QMessageBox::Question, dialogos_.mensajes[0].titulo, texto, QMessageBox::Yes | QMessageBox::No);
  caja.show();
  EXPECT_TRUE(caja.grab().save(CAELUMETRA_CAPTURAS "/actualizacion_disponible.png"));

  // Silent at start-up: a failure says nothing; from the menu it is told.
  dialogos_.mensajes.clear();
  Configurar("", servidor_.Url("/update/no_esta.json"));
  EXPECT_FALSE(BuscarActualizaciones(nullptr, true, &cliente));
  EXPECT_TRUE(dialogos_.mensajes.empty());
  EXPECT_FALSE(BuscarActualizaciones(nullptr, false, &cliente));
  EXPECT_EQ(dialogos_.UltimoTexto(), "No se pudo comprobar actualizaciones:\nHTTP 404:\n" +
                                         QString::fromStdString(servidor_.Url("/update/no_esta.json")));
}

}  // namespace
}  // namespace caelumetra::app::ui
