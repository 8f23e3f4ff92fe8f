#pragma once
// The returns in the main window: the menu entries of the return of each
// body, "Revolucion Solar Geometrica", "Lunaciones" and "Radix Transcurrido
// - Revolucion Solar" open their windows with the active chart and the
// events panel's place; each result becomes the transit chart on the outer
// wheel, with the events panel set to its instant. While a result is shown,
// a new place in the panel recasts it there (the solar return relocated by
// its own rule); any other change of the panel's moment ends it.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <optional>

#include "chart/registros_carta.h"
#include "returns/carta_retorno.h"
#include "returns/ui/contexto_retorno.h"
#include "returns/ui/ventana_revolucion_solar.h"

namespace caelumetra::returns::ui {
class TFormLunaciones;
class TFormRetorno;
}  // namespace caelumetra::returns::ui

namespace caelumetra::app::ui {

class TFormMain;

class TRetornosMainGlue : public QObject {
  Q_OBJECT
 public:
  explicit TRetornosMainGlue(TFormMain& ventana);

  // The map beside the solar-return window (the program's own by default).
  void FijarMapa(returns::ui::MapaRelocalizacion mapa);

  // The menu entries; each checks its conditions with the messages of the
  // main window and shows its window (created once, then reused).
  void AbrirRetorno(int cuerpo);
  void AbrirRevolucionSolar();
  void AbrirLunaciones();
  void AbrirRadixTranscurridoRS();

  // The events panel set a transit moment: true when it only moved the
  // place of the result shown (cast again there, or already there); false,
  // with the result no longer shown, for any other moment.
  bool CambioDePanel(double tiempoUniversal, double latitud, double longitud);
  // Chart `id` became the active chart: a result of another chart is no
  // longer shown (true when one was).
  bool Terminar(int id);
  // The caption of the result shown on the outer wheel ("" when none).
  const QString& Titulo() const { return titulo_; }

  returns::ui::TFormRetorno* VentanaRetorno(int cuerpo) const;
  returns::ui::TRevSolarGeoForm* VentanaRevolucion() const;
  returns::ui::TFormLunaciones* VentanaLunaciones() const;

 private:
  // The active chart computed, or false with the message shown.
  bool CartaElegida();
  // The events tab is the current page of the "Datos" dock.
  bool SucesosAbiertos() const;
  bool RuedaDoble() const;
  // The person, the return record and the panel's place of the active
  // chart, or nullopt with the message shown.
  std::optional<returns::ui::ContextoRetorno> Contexto();
  // A result on the outer wheel: the panel at its instant, the transit
  // chart, the double wheel with "Transito Ecliptico" outside.
  void Mostrar(double tiempoUniversal, const returns::LugarRetorno& lugar, const chart::TCartaData& carta,
               const QString& titulo,
               std::function<std::optional<chart::TCartaData>(const returns::LugarRetorno&)> recast);

  TFormMain& ventana_;
  returns::ui::MapaRelocalizacion mapa_;
  std::map<int, QPointer<returns::ui::TFormRetorno>> retornos_;
  QPointer<returns::ui::TRevSolarGeoForm> revolucion_;
  QPointer<returns::ui::TFormLunaciones> lunaciones_;

  // The result on the outer wheel, and the chart it belongs to.
  QString titulo_;
  int idCarta_ = -1;
  double instante_ = 0;
  returns::LugarRetorno lugar_;
  std::function<std::optional<chart::TCartaData>(const returns::LugarRetorno&)> recast_;
};

// The program's map picker beside the solar-return window: one non-modal
// picker, moved while it stays open, with the latitude grid and the
// meridian line.
returns::ui::MapaRelocalizacion MapaDelPrograma();

}  // namespace caelumetra::app::ui
