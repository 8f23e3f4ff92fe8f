/*
 * Builds the offset group box and keeps it in step with the last rule shown and with a hand-typed
 * offset. Mostrar stores the rule, writes its source line, shows the two readings only for an
 * ambiguous or skipped local time, and copies the rule's hours into the boxes unless the manual
 * box is ticked. The boxes, the check box and the reading buttons change the manual value and emit
 * Cambio. ocupado_ counts writes made by the code itself, so the box and check-box handlers
 * neither redo the note nor emit Cambio for them. ActualizarNota runs after each change so the
 * ticked reading and the note match Manual().
 */
#include "database/ui/seccion_desfase.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <cmath>

#include "database/ui/cajas_angulo.h"
#include "database/ui/textos_zona.h"

namespace caelumetra::database::ui {
namespace {

QString Q(const std::string& t) { return QString::fromStdString(t); }

// Half a second: a typed offset equal to a reading is that reading.
constexpr double kMismaLectura = 0.5 / 3600.0;

}  // namespace

SeccionDesfase::SeccionDesfase(QWidget* padre)
    : QObject(padre), grupo_(new QGroupBox("Desfase horario", padre)), lblFuente_(new QLabel(grupo_)),
      lblNota_(new QLabel(grupo_)), rbPrimera_(new QRadioButton(grupo_)), rbSegunda_(new QRadioButton(grupo_)),
      chkManual_(new QCheckBox("Escribir el desfase a mano:", grupo_)) {
  grupo_->setObjectName("grpDesfase");
  lblFuente_->setObjectName("lblFuenteDesfase");
  lblFuente_->setWordWrap(true);
  lblNota_->setObjectName("lblNotaDesfase");
  lblNota_->setWordWrap(true);
  rbPrimera_->setObjectName("rbLecturaPrimera");
  rbSegunda_->setObjectName("rbLecturaSegunda");
  chkManual_->setObjectName("chkDesfaseManual");
  chkManual_->setToolTip("Un desfase escrito a mano se guarda con la carta o el suceso y manda sobre el del lugar");
  auto* lecturas = new QButtonGroup(this);
  lecturas->addButton(rbPrimera_);
  lecturas->addButton(rbSegunda_);
  // Reacts only to user edits while the manual box is ticked; values written under ocupado_, or
  // rule hours copied in while unticked, pass without a note or a signal.
  cajas_ = std::make_unique<CajasOffset>(grupo_, "seDesfaseHoras", "seDesfaseMin", [this] {
    if (ocupado_ == 0 && chkManual_->isChecked()) {
      ActualizarNota();
      emit Cambio();
    }
  });

  auto* rejilla = new QGridLayout(grupo_);
  rejilla->addWidget(lblFuente_, 0, 0, 1, 6);
  rejilla->addWidget(rbPrimera_, 1, 0);
  rejilla->addWidget(rbSegunda_, 1, 1, 1, 5);
  rejilla->addWidget(chkManual_, 2, 0);
  rejilla->addWidget(cajas_->Horas(), 2, 1);
  rejilla->addWidget(new QLabel("h", grupo_), 2, 2);
  rejilla->addWidget(cajas_->Minutos(), 2, 3);
  rejilla->addWidget(new QLabel("min", grupo_), 2, 4);
  rejilla->addWidget(lblNota_, 3, 0, 1, 6);
  rejilla->setColumnStretch(5, 1);

  // The enabled state follows the tick even during a write made by the code, but the note and
  // Cambio wait until ocupado_ is zero; unticking puts the rule's hours back, so the boxes never
  // keep a stale typed value.
  connect(chkManual_, &QCheckBox::toggled, this, [this](bool manual) {
    cajas_->Horas()->setEnabled(manual);
    cajas_->Minutos()->setEnabled(manual);
    if (ocupado_ > 0) return;
    if (!manual) {
      ++ocupado_;
      cajas_->Fijar(regla_.horas);
      --ocupado_;
    }
    ActualizarNota();
    emit Cambio();
  });
  // Clicking a reading turns it into a typed offset with that reading's hours, ticking the manual
  // box, so a chosen reading is kept like any hand-typed one; nothing happens unless the rule has
  // two readings.
  for (int i = 0; i < 2; ++i) {
    connect(Lectura(i), &QRadioButton::clicked, this, [this, i] {
      if (regla_.posibles.size() < 2) return;
      FijarManual(regla_.posibles[static_cast<std::size_t>(i)]);
      emit Cambio();
    });
  }
  // The boxes start disabled and the readings hidden until a manual offset or a two-reading rule
  // is shown.
  cajas_->Horas()->setEnabled(false);
  cajas_->Minutos()->setEnabled(false);
  rbPrimera_->hide();
  rbSegunda_->hide();
}

SeccionDesfase::~SeccionDesfase() = default;

// While unticked this is nullopt, whatever the boxes hold.
std::optional<double> SeccionDesfase::Manual() const {
  if (!chkManual_->isChecked()) return std::nullopt;
  return cajas_->Leer();
}

// With nullopt it unticks and fills the boxes with the last rule's hours; with a value it ticks
// and shows that value. The counter keeps the toggle handler silent, so no Cambio is emitted here;
// callers that want it emit it themselves, as the reading buttons do.
void SeccionDesfase::FijarManual(const std::optional<double>& horas) {
  ++ocupado_;
  chkManual_->setChecked(horas.has_value());
  cajas_->Fijar(horas.value_or(regla_.horas));
  --ocupado_;
  cajas_->Horas()->setEnabled(horas.has_value());
  cajas_->Minutos()->setEnabled(horas.has_value());
  ActualizarNota();
}

// The rule is stored for later unticking, reading clicks and the note. When it is not ok, its
// message replaces the source line in red. Readings appear only for a class other than Unica with
// exactly two possible offsets; Ambigua labels them first and second time, otherwise before and
// after.
void SeccionDesfase::Mostrar(const OffsetResuelto& regla) {
  regla_ = regla;
  grupo_->setEnabled(true);
  QString texto = "Según el lugar y la hora: " + TextoUtc(regla.horas) + (regla.tiempoMedioLocal ? " (LMT)" : "") +
                  " — " + Q(regla.fuente);
  if (!regla.ok) texto = Q(regla.mensaje);
  lblFuente_->setText(texto);
  lblFuente_->setStyleSheet(regla.ok ? QString() : QStringLiteral("color: #b00000;"));
  const bool dosLecturas = regla.clase != ClaseHoraLocal::Unica && regla.posibles.size() == 2;
  rbPrimera_->setVisible(dosLecturas);
  rbSegunda_->setVisible(dosLecturas);
  if (dosLecturas) {
    const char* prefijo = regla.clase == ClaseHoraLocal::Ambigua ? "Primera vez: " : "Hora de antes: ";
    const char* segundo = regla.clase == ClaseHoraLocal::Ambigua ? "Segunda vez: " : "Hora de después: ";
    rbPrimera_->setText(prefijo + TextoUtc(regla.posibles[0]));
    rbSegunda_->setText(segundo + TextoUtc(regla.posibles[1]));
  }
  // A ticked manual value stays in the boxes; the rule then shows only in the source line.
  if (!chkManual_->isChecked()) {
    ++ocupado_;
    cajas_->Fijar(regla.horas);
    --ocupado_;
  }
  ActualizarNota();
}

// Clears the stored rule, hides the readings, empties the note and disables the whole group; the
// manual tick and the boxes keep what they held.
void SeccionDesfase::MostrarSinDesfase(const QString& motivo) {
  regla_ = OffsetResuelto{};
  lblFuente_->setText(motivo);
  lblFuente_->setStyleSheet({});
  rbPrimera_->hide();
  rbSegunda_->hide();
  lblNota_->clear();
  grupo_->setEnabled(false);
}

void SeccionDesfase::ActualizarNota() {
  const auto manual = Manual();
  // The reading chosen shows as chosen.
  const QSignalBlocker b1(rbPrimera_);
  const QSignalBlocker b2(rbSegunda_);
  // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted to
  // clear both readings and restored before at most one is ticked again; the blockers keep these
  // changes from firing the buttons' signals.
  auto* grupoLecturas = rbPrimera_->group();
  grupoLecturas->setExclusive(false);
  rbPrimera_->setChecked(false);
  rbSegunda_->setChecked(false);
  grupoLecturas->setExclusive(true);
  // A reading is ticked only when the manual value lies within kMismaLectura (half a second) of
  // it; with readings +1 and +2, a typed 2 h 00 min ticks the second, 1 h 30 min ticks neither.
  if (manual && regla_.posibles.size() == 2) {
    for (int i = 0; i < 2; ++i) {
      if (std::fabs(*manual - regla_.posibles[static_cast<std::size_t>(i)]) < kMismaLectura) Lectura(i)->setChecked(true);
    }
  }
  // A manual value wins; otherwise a failed rule asks, in red, for a choice; otherwise the place's
  // offset is in use.
  if (manual) {
    lblNota_->setText("Desfase escrito a mano: " + TextoUtc(*manual) +
                      ". Se guarda y se usa aunque cambien el lugar o la fecha.");
    lblNota_->setStyleSheet({});
  } else if (!regla_.ok) {
    lblNota_->setText("Elija una de las dos lecturas o escriba el desfase a mano.");
    lblNota_->setStyleSheet(QStringLiteral("color: #b00000;"));
  } else {
    lblNota_->setText("Se usa el desfase del lugar.");
    lblNota_->setStyleSheet({});
  }
}

}  // namespace caelumetra::database::ui
