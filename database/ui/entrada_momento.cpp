#include "database/ui/entrada_momento.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>

#include "database/reglas_hora.h"
#include "database/ui/enlace_giro.h"
#include "database/ui/grupo_fecha.h"
#include "platform/ui/dialogos.h"

namespace caelumetra::database::ui {
namespace {

QSpinBox* Caja(QWidget* padre, const char* nombre, int minimo, int maximo) {
  auto* c = new QSpinBox(padre);
  c->setObjectName(nombre);
  c->setRange(minimo, maximo);
  return c;
}

QRadioButton* Radio(QWidget* padre, const QString& texto, const char* nombre) {
  auto* r = new QRadioButton(texto, padre);
  r->setObjectName(nombre);
  return r;
}

}  // namespace

EntradaMomento::EntradaMomento(QWidget* padre, bool conEra, const char* nombreMs,
                               const chart::PreferenciasHora& preferencias)
    : QObject(padre), fecha_(std::make_unique<GrupoFecha>(padre)) {
  seHora_ = Caja(padre, "seHora", 0, 13);
  seMin_ = Caja(padre, "seMin", 0, 59);
  seSeg_ = Caja(padre, "seSeg", 0, 59);
  seMs_ = Caja(padre, nombreMs, 0, 999);
  pnlAMPM_ = new QWidget(padre);
  pnlAMPM_->setObjectName("pnlAMPM");
  rbAM_ = Radio(pnlAMPM_, "am", "rbAM");
  rbPM_ = Radio(pnlAMPM_, "pm", "rbPM");
  auto* capasAMPM = new QHBoxLayout(pnlAMPM_);
  capasAMPM->setContentsMargins(0, 0, 0, 0);
  capasAMPM->addWidget(rbAM_);
  capasAMPM->addWidget(rbPM_);
  rb12h_ = Radio(padre, "12h", "rb12h");
  rb24h_ = Radio(padre, "24h", "rb24h");
  auto* entrada = new QButtonGroup(this);
  entrada->addButton(rb12h_);
  entrada->addButton(rb24h_);
  rbDC_ = Radio(padre, "DC", "rbDC");
  rbAC_ = Radio(padre, "AC", "rbAC");
  auto* era = new QButtonGroup(this);
  era->addButton(rbDC_);
  era->addButton(rbAC_);
  rbDC_->setVisible(conEra);
  rbAC_->setVisible(conEra);
  filaHora_ = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{seHora_, new QLabel(":", padre), seMin_, new QLabel(":", padre),
                                                    seSeg_, new QLabel(".", padre), seMs_, pnlAMPM_}) {
    filaHora_->addWidget(w);
  }
  filaHora_->addStretch(1);

  ++ocupado_;
  doce_ = !preferencias.HoraFormato24;
  rb12h_->setChecked(doce_);
  rb24h_->setChecked(!doce_);
  (preferencias.HoraMeridianoPM ? rbPM_ : rbAM_)->setChecked(true);
  AplicarModoEntrada();
  seHora_->setValue(12);
  horaPrevia_ = 12;
  rbDC_->setChecked(true);
  fecha_->PistaAnio("Año d.C.");
  --ocupado_;

  // Stepping the minutes or seconds past their ends moves the whole moment.
  auto acarreo = [this](UnidadTiempo unidad, QSpinBox* caja) {
    return [this, unidad, caja](bool subir, int previo) {
      const auto f = FechaCompleta();
      if (!f || f->anio < 1) {
        caja->setValue(subir ? 59 : 0);
        return;
      }
      base::FechaHora m{f->anio, f->mes, f->dia, HourIn24(), seMin_->value(), seSeg_->value(), seMs_->value()};
      (unidad == UnidadTiempo::Minuto ? m.minuto : m.segundo) = previo;
      m.minuto = std::clamp(m.minuto, 0, 59);
      m.segundo = std::clamp(m.segundo, 0, 59);
      const base::FechaHora r = MoverFechaHora(m, unidad, subir ? 1 : -1);
      ++ocupado_;
      {
        const SuspensionGiros suspension;
        if (r.anio != f->anio || r.mes != f->mes || r.dia != f->dia) fecha_->Fijar({r.anio, r.mes, r.dia});
        MostrarHora(r.hora);
        seMin_->setValue(r.minuto);
        seSeg_->setValue(r.segundo);
      }
      --ocupado_;
      ultimaFecha_ = FechaCompleta();
    };
  };
  auto cambio = [this] {
    if (!Ocupado()) emit Cambio();
  };
  EnlaceGiro::Adjuntar(seMin_, 0, 59, false, acarreo(UnidadTiempo::Minuto, seMin_), cambio);
  EnlaceGiro::Adjuntar(seSeg_, 0, 59, false, acarreo(UnidadTiempo::Segundo, seSeg_), cambio);
  EnlaceGiro::Adjuntar(seMs_, 0, 999, false, {}, cambio);
  connect(seHora_, &QSpinBox::valueChanged, this, &EntradaMomento::CambioHora);
  auto fechaCambiada = [this] {
    if (Ocupado()) return;
    emit FechaCambiada();
    emit Cambio();
  };
  connect(fecha_->Mes(), &QComboBox::currentIndexChanged, this, fechaCambiada);
  connect(fecha_->Dia(), &QSpinBox::valueChanged, this, fechaCambiada);
  connect(fecha_->Anio(), &QSpinBox::valueChanged, this, fechaCambiada);
  connect(fecha_->Dia(), &QSpinBox::editingFinished, this, &EntradaMomento::AlDejarFecha);
  connect(fecha_->Anio(), &QSpinBox::editingFinished, this, &EntradaMomento::AlDejarFecha);
  for (QRadioButton* r : {rbAM_, rbPM_}) {
    connect(r, &QRadioButton::clicked, this, [this, fechaCambiada] {
      if (Ocupado() || !doce_) return;
      emit PreferenciasCambiadas(false, rbPM_->isChecked());
      fechaCambiada();
    });
  }
  connect(rb12h_, &QRadioButton::toggled, this, [this](bool doce) {
    if (!Ocupado()) CambiarModo12(doce);
  });
  connect(rbAC_, &QRadioButton::toggled, this, [this, fechaCambiada](bool ac) {
    fecha_->PistaAnio(ac ? "Año a.C. (ej. 384)" : "Año d.C.");
    fechaCambiada();
  });
}

EntradaMomento::~EntradaMomento() = default;

std::optional<FechaCivil> EntradaMomento::FechaCompleta() const { return fecha_->Leer(rbAC_->isChecked()); }

std::optional<base::FechaHora> EntradaMomento::Momento() {
  const auto f = FechaCompleta();
  if (!f) return std::nullopt;
  return base::FechaHora{f->anio,
                         f->mes,
                         f->dia,
                         HourIn24(),
                         std::clamp(seMin_->value(), 0, 59),
                         std::clamp(seSeg_->value(), 0, 59),
                         std::clamp(seMs_->value(), 0, 999)};
}

void EntradaMomento::FijarFecha(const FechaCivil& f) {
  ++ocupado_;
  (f.anio < 1 ? rbAC_ : rbDC_)->setChecked(true);
  fecha_->Fijar(f);
  --ocupado_;
}

void EntradaMomento::FijarMomento(const std::optional<base::FechaHora>& m) {
  ++ocupado_;
  if (m) {
    FijarFecha({m->anio, m->mes, m->dia});
    MostrarHora(m->hora);
    const SuspensionGiros suspension;
    seMin_->setValue(m->minuto);
    seSeg_->setValue(m->segundo);
    seMs_->setValue(m->milisegundo);
  } else {
    fecha_->FijarHoy();
    rbDC_->setChecked(true);
    seHora_->setValue(12);
    horaPrevia_ = 12;
    const SuspensionGiros suspension;
    for (QSpinBox* caja : {seMin_, seSeg_, seMs_}) caja->setValue(0);
  }
  ultimaFecha_ = FechaCompleta();
  --ocupado_;
  ResyncWraps(seHora_->parentWidget());
}

void EntradaMomento::AplicarModoEntrada() {
  ++ocupado_;
  // One step beyond each end, for the carries.
  seHora_->setRange(doce_ ? 0 : -1, doce_ ? 13 : 24);
  pnlAMPM_->setVisible(doce_);
  rbAM_->setEnabled(doce_);
  rbPM_->setEnabled(doce_);
  --ocupado_;
}

int EntradaMomento::HourIn24() {
  const int v = seHora_->value();
  if (!doce_) return v < 0 ? 0 : v % 24;
  if (!rbAM_->isChecked() && !rbPM_->isChecked()) rbAM_->setChecked(true);
  return std::min(23, To24Hour(std::clamp(v, 1, 12), rbPM_->isChecked()));
}

void EntradaMomento::MostrarHora(int hora24) {
  const int h = ((hora24 % 24) + 24) % 24;
  ++ocupado_;
  const HoraDoce d = HoraEnDoce(h);
  seHora_->setValue(doce_ ? d.hora : h);
  (d.pm ? rbPM_ : rbAM_)->setChecked(true);
  horaPrevia_ = seHora_->value();
  --ocupado_;
}

void EntradaMomento::MoverDias(int pasos) {
  const auto f = FechaCompleta();
  if (!f || f->anio < 1) return;
  const base::FechaHora r = MoverFechaHora({f->anio, f->mes, f->dia, 0, 0, 0, 0}, UnidadTiempo::Dia, pasos);
  ++ocupado_;
  fecha_->Fijar({r.anio, r.mes, r.dia});
  --ocupado_;
  ultimaFecha_ = FechaCompleta();
}

void EntradaMomento::CambioHora(int v) {
  if (Ocupado()) return;
  const int p = horaPrevia_;
  if (doce_) {
    const bool arriba = v == p + 1;
    const bool abajo = v == p - 1;
    if (arriba || abajo) {
      const PasoConAcarreo paso = StepHour(To24Hour(std::clamp(p, 1, 12), rbPM_->isChecked()), arriba ? 1 : -1);
      MostrarHora(paso.valor);
      if (paso.acarreo != 0) MoverDias(paso.acarreo);
    } else {
      ++ocupado_;
      seHora_->setValue(std::clamp(v, 1, 12));
      --ocupado_;
    }
  } else if (v < 0) {
    MostrarHora(23);
    MoverDias(-1);
  } else if (v >= 24) {
    MostrarHora(0);
    MoverDias(1);
  } else {
    MostrarHora(v);
  }
  horaPrevia_ = seHora_->value();
  emit Cambio();
}

void EntradaMomento::AlDejarFecha() {
  if (Ocupado() || fecha_->AnioVacio()) return;
  auto& d = platform::ui::DialogosActuales();
  QWidget* padre = seHora_->window();
  const auto f = FechaCompleta();
  if (!f) {
    // A day that the month (or the calendar reform) does not have is
    // refused aloud, and the last accepted date comes back.
    if (fecha_->Mes()->currentIndex() >= 0) {
      const FechaCivil escrita{AnioAstronomico(fecha_->Anio()->value(), rbAC_->isChecked()),
                               fecha_->Mes()->currentIndex() + 1, fecha_->Dia()->value()};
      const std::string rechazo = RechazoDeDiaInexistente(escrita);
      if (!rechazo.empty()) d.Aviso(padre, "Caelumetra", QString::fromStdString(rechazo));
    }
    if (ultimaFecha_) FijarFecha(*ultimaFecha_);
  } else if (const std::string rechazo = RechazoDeFecha(*f); rechazo.empty()) {
    ultimaFecha_ = f;
  } else {
    d.Aviso(padre, "Caelumetra", QString::fromStdString(rechazo));
  }
  emit Cambio();
}

void EntradaMomento::CambiarModo12(bool doce) {
  if (doce == doce_) return;
  const int h = doce ? std::clamp(seHora_->value(), 0, 23) : HourIn24();
  doce_ = doce;
  AplicarModoEntrada();
  MostrarHora(h);
  ResyncWraps(seHora_->parentWidget());
  emit PreferenciasCambiadas(!doce_, rbPM_->isChecked());
  emit Cambio();
}

}  // namespace caelumetra::database::ui
