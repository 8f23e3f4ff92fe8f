#include "app/ui/glue_retornos.h"

#include <QComboBox>
#include <QDockWidget>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>
#include <memory>

#include "app/ui/controlador_entrada.h"
#include "app/ui/form_main.h"
#include "base/fecha_hora.h"
#include "database/cartas.h"
#include "database/lugares.h"
#include "database/nacimiento_persona.h"
#include "database/ui/cajas_angulo.h"
#include "database/ui/nominatim.h"
#include "database/ui/panel_sucesos.h"
#include "database/ui/selector_mapa.h"
#include "engine/sesion_efemerides.h"
#include "platform/http/cliente_http_qt.h"
#include "platform/ui/dialogos.h"
#include "returns/parametros_retorno.h"
#include "returns/ui/dialogo_radix_transcurrido_rs.h"
#include "returns/ui/ventana_lunaciones.h"
#include "returns/ui/ventana_retorno.h"
#include "timing/marcos_rueda.h"

namespace caelumetra::app::ui {
namespace {

using platform::ui::DialogosActuales;

const QString kTitulo = "Caelumetra";
constexpr const char* kSinCarta = "Primero selecciona una carta (doble-clic en la lista).";
constexpr const char* kSinRuedaDoble = "Active la vista de rueda doble (botón de rueda externa en la barra superior).";
// The panel keeps the moment to the millisecond: a moment this close to the
// result's is the result's own.
constexpr double kMismoInstante = 1.5 / 86400000.0;

}  // namespace

TRetornosMainGlue::TRetornosMainGlue(TFormMain& ventana)
    : QObject(&ventana), ventana_(ventana), mapa_(MapaDelPrograma()) {}

void TRetornosMainGlue::FijarMapa(returns::ui::MapaRelocalizacion mapa) {
  mapa_ = std::move(mapa);
  if (revolucion_) revolucion_->FijarMapa(mapa_);
}

returns::ui::TFormRetorno* TRetornosMainGlue::VentanaRetorno(int cuerpo) const {
  const auto it = retornos_.find(cuerpo);
  return it == retornos_.end() ? nullptr : it->second.data();
}

returns::ui::TRevSolarGeoForm* TRetornosMainGlue::VentanaRevolucion() const { return revolucion_.data(); }

returns::ui::TFormLunaciones* TRetornosMainGlue::VentanaLunaciones() const { return lunaciones_.data(); }

bool TRetornosMainGlue::CartaElegida() {
  if (!ventana_.Activa().Cargada()) {
    DialogosActuales().Aviso(&ventana_, kTitulo, kSinCarta);
    return false;
  }
  return ventana_.ComputeActiveChart();
}

bool TRetornosMainGlue::SucesosAbiertos() const {
  const QDockWidget* dock = ventana_.DockDatos();
  const auto* paginas = qobject_cast<const QTabWidget*>(dock->widget());
  return !dock->isHidden() && paginas != nullptr && paginas->currentWidget() == ventana_.Entrada()->Panel();
}

bool TRetornosMainGlue::RuedaDoble() const { return ventana_.Boton("sbsRuedaDoble")->isChecked(); }

std::optional<returns::ui::ContextoRetorno> TRetornosMainGlue::Contexto() {
  returns::ui::ContextoRetorno c;
  database::TAgeLocationList lugares;
  database::TPersona persona;
  if (!database::LoadPlaces(ventana_.DataFilePath(), lugares).ok ||
      !database::ReadChart(ventana_.DataFilePath(), ventana_.ActiveChart().Id, lugares, persona).ok) {
    DialogosActuales().Aviso(&ventana_, kTitulo, "No se pudo leer la persona del archivo .age.");
    return std::nullopt;
  }
  c.natal = ventana_.Activa().Natal();
  c.datos = returns::DatosRetornoDeCarta(c.natal);
  returns::PersonaRetorno guardada{persona, std::nullopt};
  if (database::TAgeLocation lugar; lugares.FindPlaceById(persona.LocID, lugar)) guardada.lugar = lugar;
  if (!returns::InstanteNacimiento(c.datos, &guardada)) {
    DialogosActuales().Aviso(&ventana_, kTitulo, "La persona no tiene fecha de nacimiento valida.");
    return std::nullopt;
  }
  c.nombre = persona.Nombre + (persona.Apellidos.empty() ? "" : " " + persona.Apellidos);
  c.persona = std::move(guardada);
  const database::ui::TSucesosPanel* panel = ventana_.Entrada()->Panel();
  c.lugar = returns::LugarRetorno{panel->PanelLatitude(), panel->PanelLongitude()};
  return c;
}

void TRetornosMainGlue::AbrirRetorno(int cuerpo) {
  const returns::ParametrosRetorno* p = returns::ParametrosDe(cuerpo);
  if (p == nullptr || !CartaElegida()) return;
  if (!SucesosAbiertos()) {
    DialogosActuales().Informacion(&ventana_, kTitulo,
                                   QString("Abra la pestaña Control de Sucesos para usar ") + p->conArticulo + ".");
    return;
  }
  if (!RuedaDoble()) {
    DialogosActuales().Informacion(&ventana_, kTitulo, kSinRuedaDoble);
    return;
  }
  const auto contexto = Contexto();
  if (!contexto) return;
  QPointer<returns::ui::TFormRetorno>& v = retornos_[cuerpo];
  if (!v) {
    v = new returns::ui::TFormRetorno(*p, &ventana_);
    returns::ui::TFormRetorno* forma = v;
    connect(forma, &returns::ui::TFormRetorno::Calculado, this, [this, forma] {
      const returns::ResultadoRetorno& r = forma->Resultado();
      const returns::ui::ContextoRetorno& c = forma->Contexto();
      const Extended jd = r.jdUT;
      Mostrar(r.tiempoUniversal, c.lugar, r.carta, forma->Parametros().titulo,
              [jd](const returns::LugarRetorno& lugar) -> std::optional<chart::TCartaData> {
                chart::TCartaData carta;
                if (!returns::CartaDeRetorno(jd, lugar, carta, engine::SesionDelHilo()).ok) return std::nullopt;
                return carta;
              });
    });
  }
  v->FijarContexto(*contexto);
  v->show();
  v->raise();
  v->activateWindow();
}

void TRetornosMainGlue::AbrirRevolucionSolar() {
  if (!CartaElegida()) return;
  // The window brings what it needs to the front itself: the events tab,
  // the double wheel with the transits outside.
  QDockWidget* dock = ventana_.DockDatos();
  dock->show();
  if (auto* paginas = qobject_cast<QTabWidget*>(dock->widget())) paginas->setCurrentWidget(ventana_.Entrada()->Panel());
  if (!RuedaDoble() ||
      ventana_.RuedaExterna()->currentIndex() != static_cast<int>(timing::MarcoRueda::TransitoEcliptico)) {
    ventana_.RuedaExterna()->setCurrentIndex(static_cast<int>(timing::MarcoRueda::TransitoEcliptico));
    ventana_.RuedaDoble();
  }
  const auto contexto = Contexto();
  if (!contexto) return;
  if (!revolucion_) {
    revolucion_ = new returns::ui::TRevSolarGeoForm(&ventana_);
    revolucion_->FijarMapa(mapa_);
    connect(revolucion_, &returns::ui::TRevSolarGeoForm::Calculado, this, [this] {
      const returns::ResultadoRevolucionSolar& r = revolucion_->Revolucion();
      Mostrar(r.tiempoUniversal, r.lugar, r.carta, "Rev. Solar Geométrica",
              [this](const returns::LugarRetorno& lugar) -> std::optional<chart::TCartaData> {
                // Relocating announces the relocated return, which shows it.
                if (revolucion_) revolucion_->Relocalizar(lugar);
                return std::nullopt;
              });
    });
  }
  revolucion_->FijarContexto(*contexto);
  revolucion_->show();
  revolucion_->raise();
  revolucion_->activateWindow();
}

void TRetornosMainGlue::AbrirLunaciones() {
  if (!CartaElegida()) return;
  if (!SucesosAbiertos()) {
    DialogosActuales().Informacion(&ventana_, kTitulo, "Abra la pestaña Control de Sucesos para usar Lunaciones.");
    return;
  }
  if (!RuedaDoble()) {
    DialogosActuales().Informacion(&ventana_, kTitulo, kSinRuedaDoble);
    return;
  }
  if (!lunaciones_) {
    lunaciones_ = new returns::ui::TFormLunaciones(&ventana_);
    returns::ui::TFormLunaciones* forma = lunaciones_;
    connect(forma, &returns::ui::TFormLunaciones::Calculado, this, [this, forma] {
      const returns::ResultadoLunacion& r = forma->Resultado();
      const Extended jd = r.jdUT;
      Mostrar(r.tiempoUniversal, forma->Lugar(), r.carta, returns::NombreFase(r.fase),
              [jd](const returns::LugarRetorno& lugar) -> std::optional<chart::TCartaData> {
                chart::TCartaData carta;
                if (!returns::CartaDeRetorno(jd, lugar, carta, engine::SesionDelHilo()).ok) return std::nullopt;
                return carta;
              });
    });
  }
  const database::ui::TSucesosPanel* panel = ventana_.Entrada()->Panel();
  lunaciones_->FijarLugar(returns::LugarRetorno{panel->PanelLatitude(), panel->PanelLongitude()});
  lunaciones_->show();
  lunaciones_->raise();
  lunaciones_->activateWindow();
}

void TRetornosMainGlue::AbrirRadixTranscurridoRS() {
  if (!ventana_.Activa().Cargada()) {
    DialogosActuales().Aviso(&ventana_, kTitulo, "Seleccione una carta (doble clic en la lista) antes de calcular.");
    return;
  }
  std::error_code error;
  if (ventana_.DataFilePath().empty() || !std::filesystem::is_regular_file(ventana_.DataFilePath(), error)) {
    DialogosActuales().Aviso(&ventana_, kTitulo, "No hay archivo de datos cargado.");
    return;
  }
  if (!ventana_.ComputeActiveChart()) return;
  returns::ui::TFormRadixTranscurridoRS dialogo(ventana_.DataFilePath(), ventana_.ActiveChart().Id,
                                                ventana_.Activa().Natal(), ventana_.Activa().Calculo().Opciones.Latitud,
                                                &ventana_);
  dialogo.exec();
}

void TRetornosMainGlue::Mostrar(double tiempoUniversal, const returns::LugarRetorno& lugar,
                                const chart::TCartaData& carta, const QString& titulo,
                                std::function<std::optional<chart::TCartaData>(const returns::LugarRetorno&)> recast) {
  database::ui::TSucesosPanel* panel = ventana_.Entrada()->Panel();
  // The panel's own offset rule at the found instant (its place's zone
  // history): read at the panel's present moment, then again at the local
  // moment that gives, so that the panel's universal time is the instant's
  // also across a change of summer time.
  double zona = panel->ResolvePanelOffset().horas;
  for (int paso = 0; paso < 2; ++paso) {
    panel->SetPanelMoment(base::DecodificarFechaHora(base::SumarHoras(zona, tiempoUniversal)));
    const double leida = panel->ResolvePanelOffset().horas;
    if (leida == zona) break;
    zona = leida;
  }
  const double local = base::SumarHoras(zona, tiempoUniversal);
  panel->SetPanelMoment(base::DecodificarFechaHora(local));
  // The side panel reads the civil moment in the panel's zone.
  chart::TCartaData conZona = carta;
  conZona.Zona = zona;
  database::DividirFechaHora(local, conZona.FechaCivil, conZona.HoraCivil);
  titulo_ = titulo;
  idCarta_ = ventana_.ActiveChart().Id;
  instante_ = tiempoUniversal;
  lugar_ = lugar;
  recast_ = std::move(recast);
  ventana_.RuedaExterna()->setCurrentIndex(static_cast<int>(timing::MarcoRueda::TransitoEcliptico));
  // The panel's place names the chart; a relocated one is a bare point.
  const bool delPanel = lugar.latitud == panel->PanelLatitude() && lugar.longitudOeste == panel->PanelLongitude();
  ventana_.ShowTransitChart({tiempoUniversal, lugar.latitud, lugar.longitudOeste, delPanel ? panel->NombreDelPunto() : ""},
                            conZona);
  ventana_.RuedaDoble();
}

bool TRetornosMainGlue::Terminar(int id) {
  if (titulo_.isEmpty() || id == idCarta_) return false;
  titulo_.clear();
  recast_ = nullptr;
  return true;
}

bool TRetornosMainGlue::CambioDePanel(double tiempoUniversal, double latitud, double longitud) {
  if (titulo_.isEmpty()) return false;
  if (std::fabs(tiempoUniversal - instante_) > kMismoInstante) {
    titulo_.clear();
    recast_ = nullptr;
    return false;
  }
  if (latitud == lugar_.latitud && longitud == lugar_.longitudOeste) return true;
  const returns::LugarRetorno lugar{latitud, longitud};
  // The recast shows itself (and may replace recast_ meanwhile), or gives
  // the chart to show.
  const auto recast = recast_;
  if (const std::optional<chart::TCartaData> carta = recast ? recast(lugar) : std::nullopt) {
    Mostrar(instante_, lugar, *carta, titulo_, recast);
  }
  return true;
}

returns::ui::MapaRelocalizacion MapaDelPrograma() {
  // One picker for the window's life; it goes before its HTTP client.
  struct Estado {
    platform::http::ClienteHttpQt cliente{database::ui::OpcionesNominatim()};
    QPointer<database::ui::TFormMapa> mapa;
    std::function<void(double, double)> elegido;
    ~Estado() { delete mapa.data(); }
  };
  auto estado = std::make_shared<Estado>();
  returns::ui::MapaRelocalizacion m;
  m.Mostrar = [estado](QWidget* ventana, double lat, double lonOeste,
                       const std::function<void(double, double)>& elegido) {
    estado->elegido = elegido;
    if (estado->mapa) {
      estado->mapa->MoverA(lat, lonOeste);
      estado->mapa->raise();
      return;
    }
    auto* mapa = new database::ui::TFormMapa(ventana, estado->cliente, database::ui::ServiciosNominatim{}, lat, lonOeste);
    mapa->setAttribute(Qt::WA_DeleteOnClose);
    mapa->setModal(false);
    mapa->FijarVista(true, true, 4);
    mapa->MoverA(lat, lonOeste);
    Estado* e = estado.get();
    mapa->OnMapPick = [e](const database::ui::PuntoMapa& p) {
      if (e->elegido) e->elegido(p.lat, p.lon);
    };
    // Beside the window, not over it.
    mapa->move(ventana->frameGeometry().topRight() + QPoint(8, 0));
    estado->mapa = mapa;
    mapa->show();
  };
  return m;
}

}  // namespace caelumetra::app::ui
