#include "app/ui/glue_agenda.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QTabWidget>

#include "app/ui/controlador_entrada.h"
#include "app/ui/form_main.h"
#include "app/ui/rueda_principal.h"
#include "app/ui/ventana_filtro.h"
#include "chart/vectores.h"
#include "database/ui/panel_sucesos.h"
#include "platform/ui/dialogos.h"
#include "reports/persona_informe.h"
#include "timing/ui/form_agenda.h"
#include "wheel/rueda_config.h"

namespace caelumetra::app::ui {
namespace {

constexpr double kFechaHora1900 = 2;  // 1 January 1900

}  // namespace

TAgendaHostBinder::TAgendaHostBinder(TFormMain& ventana) : QObject(&ventana), ventana_(ventana) {}

void TAgendaHostBinder::Abrir() {
  if (CartaActiva() == nullptr) {
    platform::ui::DialogosActuales().Aviso(&ventana_, "Caelumetra",
                                           "Seleccione una carta (doble clic en la lista) antes de abrir la agenda.");
    return;
  }
  QTabWidget* vistas = ventana_.Vistas();
  if (agenda_ == nullptr) {
    // Made once, on first use, in a page of its own; later openings reuse it.
    agenda_ = new timing::ui::TFormAgendaAstrologica(vistas);
    vistas->addTab(agenda_, "Agenda Astrologica");
    connect(agenda_, &timing::ui::TFormAgendaAstrologica::TituloCambiado, this, [this, vistas](const QString& t) {
      vistas->setTabText(vistas->indexOf(agenda_), t);
    });
  }
  agenda_->FijarAnfitrion(this);
  vistas->setCurrentWidget(agenda_);
}

const chart::TCartaData* TAgendaHostBinder::CartaActiva() const {
  const auto& activa = ventana_.Activa();
  if (!activa.Cargada() || !activa.Calculada() || !chart::CartaCalculada(activa.Natal())) return nullptr;
  return &activa.Natal();
}

std::string TAgendaHostBinder::NombreCarta() const { return ventana_.Sesion().NombreActivo(); }

std::string TAgendaHostBinder::LugarNacimiento() const {
  reports::PersonaInforme persona;
  std::string mensaje;
  if (!reports::LeerPersonaInforme(ventana_.DataFilePath(), ventana_.ActiveChart().Id, persona, mensaje)) return {};
  if (persona.lugar.empty()) return persona.pais;
  return persona.pais.empty() ? persona.lugar : persona.lugar + ", " + persona.pais;
}

timing::InterruptoresAgenda TAgendaHostBinder::Interruptores() const {
  const chart::FiltroVector f = ventana_.Filtro()->Filtro();
  timing::InterruptoresAgenda s;
  for (int i = 1; i <= 12; ++i) {
    s.planetas.set(static_cast<std::size_t>(i), f[static_cast<std::size_t>(chart::kFiltroCuerpo + i - 1)]);
    s.cuspides.set(static_cast<std::size_t>(i), f[static_cast<std::size_t>(chart::kFiltroCuspide + i - 1)]);
  }
  for (int k = 0; k < chart::kNumAspectos; ++k) {
    s.aspectos[static_cast<std::size_t>(k)] = f[static_cast<std::size_t>(chart::kFiltroAspecto + k)];
  }
  return s;
}

void TAgendaHostBinder::FijarInterruptores(const timing::InterruptoresAgenda& s) {
  TWFiltro* filtro = ventana_.Filtro();
  {
    // The views refresh once, after every switch is set.
    const QSignalBlocker bloqueo(filtro);
    for (int i = 1; i <= 12; ++i) {
      const auto n = static_cast<std::size_t>(i);
      QCheckBox* planeta = filtro->Casilla(chart::kFiltroCuerpo + i - 1);
      planeta->setChecked(s.planetas.test(n));
      planeta->setEnabled(s.planetasHabilitados.test(n));
      QCheckBox* cuspide = filtro->Casilla(chart::kFiltroCuspide + i - 1);
      cuspide->setChecked(s.cuspides.test(n));
      cuspide->setEnabled(s.cuspidesHabilitadas.test(n));
    }
    for (int k = 0; k < chart::kNumAspectos; ++k) {
      QCheckBox* aspecto = filtro->Casilla(chart::kFiltroAspecto + k);
      aspecto->setChecked(s.aspectos[static_cast<std::size_t>(k)]);
      aspecto->setEnabled(s.aspectosHabilitados[static_cast<std::size_t>(k)]);
    }
  }
  ventana_.RefreshViews();
}

std::optional<double> TAgendaHostBinder::MomentoSuceso() const {
  const std::optional<double> m = ventana_.Entrada()->Panel()->PanelMoment();
  if (!m || *m <= kFechaHora1900) return std::nullopt;
  return m;
}

timing::ui::LugarSucesoAgenda TAgendaHostBinder::LugarSuceso() const {
  database::ui::TSucesosPanel* panel = ventana_.Entrada()->Panel();
  timing::ui::LugarSucesoAgenda l;
  l.latitud = panel->PanelLatitude();
  l.longitud = panel->PanelLongitude();
  // A point typed by hand has no name.
  if (panel->Pais()->currentIndex() > 0) {
    l.nombre = panel->Lugar()->currentText().toStdString();
    const std::string pais = panel->Pais()->currentText().toStdString();
    if (!pais.empty()) l.nombre += (l.nombre.empty() ? "" : ", ") + pais;
  }
  return l;
}

std::optional<timing::SucesoInforme> TAgendaHostBinder::Suceso() const {
  const std::optional<double> momento = MomentoSuceso();
  if (!momento) return std::nullopt;
  const timing::ui::LugarSucesoAgenda l = LugarSuceso();
  return timing::SucesoInforme{*momento, l.nombre, l.latitud, l.longitud};
}

double TAgendaHostBinder::DesfaseHoras() const {
  if (MomentoSuceso()) return ventana_.Entrada()->Panel()->ResolvePanelOffset().horas;
  const chart::TCartaData* natal = CartaActiva();
  return natal != nullptr ? natal->Zona : 0.0;
}

chart::OpcionesGlifos TAgendaHostBinder::Glifos() const { return ventana_.Rueda()->Config().Glifos; }

chart::TColores TAgendaHostBinder::Colores() const { return wheel::ColoresDe(ventana_.Rueda()->Config()); }

chart::RecTolerancias TAgendaHostBinder::Tolerancias() const { return ventana_.Tolerancias(); }

timing::LatitudEnDirecciones TAgendaHostBinder::Direcciones() const {
  return ventana_.Activa().Calculo().Opciones.Latitud;
}

}  // namespace caelumetra::app::ui
