#include "database/ui/comandos_carta.h"

#include "database/campo_sucesos.h"
#include "database/cartas.h"
#include "database/lugares.h"
#include "database/ui/dialogo_carta.h"
#include "platform/ui/dialogos.h"

namespace caelumetra::database::ui {
namespace {

const QString kTitulo = "Caelumetra";

bool ExisteArchivo(const std::filesystem::path& archivo) {
  std::error_code ec;
  return !archivo.empty() && std::filesystem::is_regular_file(archivo, ec);
}

// What the file keeps of a chart, to tell whether someone else changed it.
bool MismaCarta(const TPersona& a, const TPersona& b) {
  return a.Nombre == b.Nombre && a.Apellidos == b.Apellidos && a.Sexo == b.Sexo && a.Fecha == b.Fecha &&
         a.Hora == b.Hora && a.LocID == b.LocID && a.AnioAC == b.AnioAC && a.ModoHora == b.ModoHora &&
         a.DesfaseManual == b.DesfaseManual &&
         FormatEvents(a.Sucesos).bytes == FormatEvents(b.Sucesos).bytes;
}

}  // namespace

std::int32_t CreateChartCommand(QWidget* padre, const std::filesystem::path& archivo, const ServiciosLugar* servicios) {
  auto& d = platform::ui::DialogosActuales();
  if (!ExisteArchivo(archivo)) {
    d.Aviso(padre, kTitulo, "No hay archivo de datos cargado.");
    return -1;
  }
  TFormDatosCarta dialogo(padre, archivo, servicios);
  dialogo.setWindowTitle("Crear Carta");
  TPersona vacia;
  vacia.LocID = -1;
  dialogo.ShowChart(vacia);
  if (dialogo.exec() != QDialog::Accepted) return -1;
  const ResultadoDatos r = CreateChart(archivo, dialogo.Resultado());
  if (!r.ok) {
    d.Aviso(padre, kTitulo, "No se pudo guardar la nueva carta en el archivo.\n" + QString::fromStdString(r.mensaje));
    return -1;
  }
  return r.id;
}

std::int32_t ModifyChartCommand(QWidget* padre, const std::filesystem::path& archivo, std::int32_t id,
                                const ServiciosLugar* servicios) {
  if (id < 0) return -1;
  auto& d = platform::ui::DialogosActuales();
  TAgeLocationList lugares;
  TPersona persona;
  if (!ExisteArchivo(archivo) || !LoadPlaces(archivo, lugares) || !ReadChart(archivo, id, lugares, persona)) {
    d.Aviso(padre, kTitulo, "No se pudo leer la carta seleccionada.");
    return -1;
  }
  TFormDatosCarta dialogo(padre, archivo, servicios);
  dialogo.setWindowTitle("Modificar Carta");
  dialogo.ShowChart(persona);
  if (dialogo.exec() != QDialog::Accepted) return -1;
  TAgeLocationList ahora;
  TPersona enDisco;
  LoadPlaces(archivo, ahora);
  if (!ReadChart(archivo, id, ahora, enDisco) || !MismaCarta(persona, enDisco)) {
    d.Aviso(padre, kTitulo,
            "La carta cambió en el archivo de datos mientras se editaba (otra copia del programa u otro "
            "programa la modificó o la borró).\nNo se guardaron los cambios: vuelva a abrir \"Modificar Carta\".");
    return -1;
  }
  const ResultadoDatos r = UpdateChart(archivo, id, dialogo.Resultado());
  if (!r.ok) {
    d.Aviso(padre, kTitulo, "No se pudo actualizar la carta en el archivo.\n" + QString::fromStdString(r.mensaje));
    return -1;
  }
  return id;
}

}  // namespace caelumetra::database::ui
