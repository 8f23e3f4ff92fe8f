#pragma once
// The HTTP client of the program, on Qt Network. Each call builds its own
// network manager, sends one request and runs a local event loop until the
// reply ends, so that windows keep painting and a Cancel button keeps
// working while the caller waits. Works without a running application
// object too (the command-line program): one is made on first use.

#include <memory>

#include "platform/http/cliente_http.h"

namespace caelumetra::platform::http {

class ClienteHttpQt final : public ClienteHttp {
 public:
  explicit ClienteHttpQt(OpcionesHttp opciones = {});

  RespuestaHttp Obtener(const std::string& url) override;
  RespuestaHttp Consultar(const std::string& url) override;
  ResultadoDescarga Descargar(const std::string& url, const std::filesystem::path& destino, std::int64_t maximoBytes,
                              const AvisoProgreso& progreso, const ConsultaCancelacion& cancelar) override;

  const OpcionesHttp& Opciones() const { return opciones_; }

 private:
  OpcionesHttp opciones_;
};

}  // namespace caelumetra::platform::http
