// The "Resultado" tab: the rectified birth time and ARMC of the chosen
// group with its candidates, and the confirmation of that time.

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "platform/ui/dialogos.h"
#include "rectification/aspectos_dp.h"
#include "rectification/textos_dp.h"
#include "rectification/ui/comun_dp.h"
#include "rectification/ui/form_rectificacion_dp.h"

namespace caelumetra::rectification::ui {

// The result table starts with one empty row, which CalcularDesdeGrupo later resizes.
QWidget* TFormRectificacionDP::CrearPaginaResultado() {
  auto* pagina = new QWidget;
  auto* capa = new QVBoxLayout(pagina);
  auto* botones = new QHBoxLayout;
  auto* calcular = new QPushButton("Calcular desde grupo seleccionado");
  calcular->setObjectName("btnCalcularGrupo");
  auto* aplicar = new QPushButton("Aplicar a la carta");
  aplicar->setObjectName("btnAplicarCarta");
  botones->addWidget(calcular);
  botones->addWidget(aplicar);
  botones->addStretch();
  capa->addLayout(botones);
  txtResultado_ = new QPlainTextEdit;
  txtResultado_->setObjectName("txtResultado");
  txtResultado_->setReadOnly(true);
  txtResultado_->setMaximumHeight(150);
  capa->addWidget(txtResultado_);
  sgResultado_ = new QTableWidget;
  sgResultado_->setObjectName("sgResultado");
  PrepararTabla(sgResultado_,
                {"Significador", "Prometedor", "Aspecto", "D/C", "dARMC (Arco)", "Hora sugerida (GMT)"});
  sgResultado_->setRowCount(1);
  capa->addWidget(sgResultado_, 1);
  connect(calcular, &QPushButton::clicked, this, &TFormRectificacionDP::CalcularDesdeGrupo);
  connect(aplicar, &QPushButton::clicked, this, &TFormRectificacionDP::AplicarALaCarta);
  return pagina;
}

void TFormRectificacionDP::CalcularDesdeGrupo() {
  const TDPPCGrupo* g = GrupoElegido();
  if (g == nullptr) {
    Aviso("Seleccione un grupo en la pestania Consolidado / Grupos.");
    return;
  }
  // The significance text is added only when the stored result was computed for this same group
  // id.
  std::string texto = TextoResultadoGrupo(sesion_, *g);
  if (significancia_ && grupoSignificancia_ == g->Id) texto += "\r\n" + TextoSignificancia(*significancia_);
  txtResultado_->setPlainText(QLineas(texto));
  sgResultado_->clearContents();
  // At least one row is kept, so an empty group shows a single blank row.
  sgResultado_->setRowCount(std::max<int>(1, static_cast<int>(g->Candidatos.size())));
  for (int fila = 0; fila < static_cast<int>(g->Candidatos.size()); ++fila) {
    const TDPPCCandidato& k = g->Candidatos[static_cast<std::size_t>(fila)];
    char darmc[32];
    // dARMC is shown with one decimal, so 3.46 becomes 3.5.
    std::snprintf(darmc, sizeof darmc, "%.1f", static_cast<double>(k.DARMC));
    // The body flags are integers, and a nonzero value means the point is a body.
    FijarCelda(sgResultado_, fila, 0, Q(NombrePuntoDP(k.SignificadorEsCuerpo != 0, k.SignificadorIndice)));
    FijarCelda(sgResultado_, fila, 1, Q(NombrePuntoDP(k.PromisorEsCuerpo != 0, k.PromisorIndice)));
    FijarCelda(sgResultado_, fila, 2, Q(LeyendaAspectoDP(k.Aspecto)));
    FijarCelda(sgResultado_, fila, 3, Q(TextoSentido(k)));
    FijarCelda(sgResultado_, fila, 4, darmc);
    FijarCelda(sgResultado_, fila, 5, Q(TextoFechaHora(k.Hora)));
  }
  sgResultado_->resizeColumnsToContents();
  // The session state moves forward once the result has been shown.
  sesion_.Estado = kEstadoResultado;
}

// Requires a chosen group and an explicit confirmation before it reports the group's mean time.
void TFormRectificacionDP::AplicarALaCarta() {
  const TDPPCGrupo* g = GrupoElegido();
  if (g == nullptr) {
    Aviso("Seleccione un grupo primero.");
    return;
  }
  if (!platform::ui::DialogosActuales().Confirmar(
          this, windowTitle(), "Aplicar la hora rectificada a la carta activa?\r\nEsto NO se hace hasta que confirme aqui.")) {
    return;
  }
  Informacion("La hora rectificada (" + Q(TextoFechaHora(g->HoraMedia)) +
              " GMT) esta lista. La aplicacion a la carta se cablea desde el menu principal.");
}

}  // namespace caelumetra::rectification::ui
