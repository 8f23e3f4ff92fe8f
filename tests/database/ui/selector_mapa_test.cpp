// The map picker's real page in a browser engine on the offscreen platform:
// Leaflet and the web channel served by the program's own scheme, a click
// that sets the coordinates (reverse-geocoded by a Nominatim-shaped server
// of the test on 127.0.0.1), a message from another origin ignored,
// navigation away refused and links sent to the system browser.

// Only in a build with the map picker (CAELUMETRA_MAPA).
#ifdef CAELUMETRA_CON_MAPA
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "database/ui/selector_mapa.h"
#include "platform/http/cliente_http_qt.h"
#include "tests/comun/red/servidor_prueba.h"
#include "tests/comun/ui/grabador_dialogos.h"

namespace caelumetra::database::ui {
namespace {

// The engine runs as root here, where its sandbox cannot start.
const bool kSinSandbox = [] {
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  return true;
}();

// Runs the event loop until the condition holds or the time is up.
bool Esperar(const std::function<bool()>& condicion, int ms) {
  QElapsedTimer reloj;
  reloj.start();
  while (!condicion()) {
    if (reloj.elapsed() > ms) return false;
    QTest::qWait(20);
  }
  return true;
}

QVariant Evaluar(QWebEnginePage* pagina, const QString& js) {
  QVariant resultado;
  bool listo = false;
  pagina->runJavaScript(js, [&](const QVariant& v) {
    resultado = v;
    listo = true;
  });
  Esperar([&] { return listo; }, 10000);
  return resultado;
}

class SelectorMapa : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor_.Definir("/reverse", {200, "application/json",
                                   R"({"display_name":"Microcentro, Buenos Aires, Argentina",)"
                                   R"("address":{"city":"Buenos Aires","country":"Argentina"}})"});
    platform::http::OpcionesHttp o = OpcionesNominatim();
    o.soloHttps = false;
    cliente_ = std::make_unique<platform::http::ClienteHttpQt>(o);
    ServiciosNominatim s{servidor_.Url("/search"), servidor_.Url("/reverse")};
    mapa_ = std::make_unique<TFormMapa>(nullptr, *cliente_, s, -34.6, 58.38);
    mapa_->resize(800, 600);
    mapa_->show();
    ASSERT_TRUE(Esperar([&] { return Evaluar(Pagina(), "typeof puente !== 'undefined' && puente !== null").toBool(); },
                        30000));
  }

  QWebEnginePage* Pagina() const { return mapa_->Vista()->page(); }

  pruebas::GrabadorDialogos dialogos_;
  pruebas::ServidorPrueba servidor_;
  std::unique_ptr<platform::http::ClienteHttpQt> cliente_;
  std::unique_ptr<TFormMapa> mapa_;
};

TEST_F(SelectorMapa, LaPaginaPropiaCargaLeafletYUnClicFijaLasCoordenadas) {
  EXPECT_TRUE(EsOrigenDelMapa(Pagina()->url()));
  EXPECT_EQ(Evaluar(Pagina(), "typeof L.map").toString(), "function");
  std::vector<PuntoMapa> elegidos;
  mapa_->OnMapPick = [&](const PuntoMapa& p) { elegidos.push_back(p); };
  Evaluar(Pagina(), "mapa.fire('click', {latlng: L.latLng(-34.60372, -58.38159)}); true");
  ASSERT_TRUE(Esperar([&] { return elegidos.size() == 1; }, 10000));
  EXPECT_NEAR(elegidos[0].lat, -34.60372, 1e-9);
  EXPECT_NEAR(elegidos[0].lon, 58.38159, 1e-9);  // west positive for the program
  EXPECT_EQ(elegidos[0].lugar, "Buenos Aires");
  EXPECT_EQ(elegidos[0].pais, "Argentina");
  EXPECT_TRUE(mapa_->Etiqueta()->text().contains("aplicado")) << mapa_->Etiqueta()->text().toStdString();
  const std::string peticion = servidor_.Cabeceras("/reverse");
  EXPECT_NE(peticion.find("lat=-34.60372000&lon=-58.38159000"), std::string::npos) << peticion;
  EXPECT_NE(peticion.find("Caelumetra/2.0 (map picker; local desktop app)"), std::string::npos);
  EXPECT_TRUE(Evaluar(Pagina(), "marca.getLatLng().lat").toDouble() < -34.6);
  // What the user sees: the marker on the chosen point (no tiles offline).
  std::filesystem::create_directories(CAELUMETRA_CAPTURAS);
  EXPECT_TRUE(mapa_->grab().save(CAELUMETRA_CAPTURAS "/mapa.png"));
}

TEST_F(SelectorMapa, UnMensajeDeOtroOrigenSeIgnora) {
  std::vector<PuntoMapa> elegidos;
  mapa_->OnMapPick = [&](const PuntoMapa& p) { elegidos.push_back(p); };
  // A page of another origin reaching the same channel, without the key
  // only the program's page was given.
  QWebEnginePage ajena(mapa_->Vista()->page()->profile());
  ajena.setWebChannel(mapa_->Canal());
  QSignalSpy cargada(&ajena, &QWebEnginePage::loadFinished);
  ajena.setHtml("<html><body>ajena</body></html>", QUrl("https://otro.example/"));
  ASSERT_TRUE(cargada.wait(20000));
  QFile canal(":/qtwebchannel/qwebchannel.js");
  ASSERT_TRUE(canal.open(QIODevice::ReadOnly));
  Evaluar(&ajena, QString::fromUtf8(canal.readAll()) +
                      "; new QWebChannel(qt.webChannelTransport, function(c){ window.enviado = true;"
                      " c.objects.puente.Mensaje(JSON.stringify({type:'pick', lat: 10, lon: 20, clave: 'adivinada'}));"
                      " c.objects.puente.Mensaje(JSON.stringify({type:'pick', lat: 11, lon: 21})); }); true");
  ASSERT_TRUE(Esperar([&] { return Evaluar(&ajena, "window.enviado === true").toBool(); }, 10000));
  // Let the calls arrive, then check they changed nothing.
  QTest::qWait(500);
  EXPECT_TRUE(elegidos.empty());
  EXPECT_FALSE(mapa_->UltimoPunto().has_value());

  // The program's own page still works after it.
  Evaluar(Pagina(), "mapa.fire('click', {latlng: L.latLng(1, 2)}); true");
  ASSERT_TRUE(Esperar([&] { return elegidos.size() == 1; }, 10000));
}

TEST_F(SelectorMapa, NoSaleDeSuPaginaYLosEnlacesVanAlNavegador) {
  Evaluar(Pagina(), "location.href = 'https://otro.example/'; true");
  QTest::qWait(500);
  EXPECT_TRUE(EsOrigenDelMapa(Pagina()->url())) << Pagina()->url().toString().toStdString();
  Evaluar(Pagina(),
          "var a = document.createElement('a'); a.href = 'https://www.openstreetmap.org/copyright';"
          " document.body.appendChild(a); a.click(); true");
  ASSERT_TRUE(Esperar([&] { return !dialogos_.mensajes.empty(); }, 10000));
  EXPECT_EQ(dialogos_.mensajes.back().tipo, "aplicacion");
  EXPECT_EQ(dialogos_.mensajes.back().texto, "https://www.openstreetmap.org/copyright");
  EXPECT_TRUE(EsOrigenDelMapa(Pagina()->url()));
}

TEST_F(SelectorMapa, BusquedaNominatimUnResultadoOSinRespuesta) {
  // One hit whose box is a single point: taken directly, centred without a box.
  servidor_.Definir("/search", {200, "application/json",
                                R"([{"lat":"-31.4135","lon":"-64.18105","display_name":"Córdoba, Capital, Argentina",)"
                                R"("boundingbox":["-31.4135","-31.4135","-64.18105","-64.18105"]}])"});
  std::vector<PuntoMapa> elegidos;
  mapa_->OnMapPick = [&](const PuntoMapa& p) { elegidos.push_back(p); };
  mapa_->Recibir(QJsonObject{{"type", " Nominatim "}, {"q", "córdoba & capital"}});
  ASSERT_EQ(elegidos.size(), 1u);
  EXPECT_EQ(elegidos[0].lugar, "Córdoba");
  EXPECT_EQ(elegidos[0].pais, "Argentina");
  EXPECT_NEAR(elegidos[0].lon, 64.18105, 1e-9);
  const std::string peticion = servidor_.Cabeceras("/search");
  EXPECT_NE(peticion.find("q=c%C3%B3rdoba%20%26%20capital&format=json"), std::string::npos) << peticion;
  EXPECT_NE(peticion.find("limit=5"), std::string::npos);

  servidor_.Definir("/search", {404, "text/plain", ""});
  mapa_->Recibir(QJsonObject{{"type", "nominatim"}, {"q", "otra"}});
  EXPECT_EQ(elegidos.size(), 1u);
  ASSERT_FALSE(dialogos_.mensajes.empty());
  EXPECT_EQ(dialogos_.mensajes.back().texto, "No hubo respuesta de OpenStreetMap. Compruebe la conexion a internet.");
  EXPECT_EQ(mapa_->Etiqueta()->text(), "Sin respuesta del servidor. Revise internet e intente de nuevo.");
}

TEST(TextoCoordenadasMapa, GradosMinutosSegundosYMilesimas) {
  EXPECT_EQ(TextoCoordenadasMapa(-34.60372, -58.38159), "Lat: 34° 36' 13.392\" S, Lon: 58° 22' 53.724\" W");
  EXPECT_EQ(TextoCoordenadasMapa(40.9999999999, 0), "Lat: 41° 00' 00.000\" N, Lon: 00° 00' 00.000\" E");
}

}  // namespace
}  // namespace caelumetra::database::ui

#endif  // CAELUMETRA_CON_MAPA
