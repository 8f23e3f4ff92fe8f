#pragma once
// The program's only way onto the network: a small blocking HTTP client.
// Each call returns when the transfer has ended, keeping the user interface
// alive meanwhile (the implementation runs the event loop while it waits),
// so that a Cancel button can stop a download. The interface is plain C++
// so that the core can drive downloads without Qt and tests can replace
// the network with a fake.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace caelumetra::platform::http {

struct OpcionesHttp {
  // The program's name and purpose, sent with every request.
  std::string agenteUsuario = "Caelumetra/2.0 (local desktop app)";
  // A transfer with no data at all for this long is abandoned.
  int esperaMaximaMs = 30000;
  // PEM files whose certificate authorities are trusted beside the system's
  // (a company proxy, a test server).
  std::vector<std::filesystem::path> certificadosCA;
  // Refuses plain http:// addresses, and redirections to them.
  bool soloHttps = true;
  // Largest body Obtener keeps in memory.
  std::int64_t limiteMemoria = 8 * 1024 * 1024;
};

struct RespuestaHttp {
  bool ok = false;
  std::string mensaje;  // Spanish, when !ok
  int estado = 0;       // HTTP status; 0 when no answer came
  std::int64_t longitudContenido = -1;  // Content-Length; -1 when not given
  std::string tipoContenido;           // Content-Type, as sent
  std::string cuerpo;                  // Obtener only
};

struct ResultadoDescarga {
  bool ok = false;
  bool cancelada = false;
  std::string mensaje;  // Spanish, when !ok
  int estado = 0;
  std::int64_t bytes = 0;  // written to the file
  std::string tipoContenido;
};

// Bytes received so far and the total announced (-1 when unknown).
using AvisoProgreso = std::function<void(std::int64_t recibidos, std::int64_t total)>;
// Asked while a download runs; true stops it.
using ConsultaCancelacion = std::function<bool()>;

class ClienteHttp {
 public:
  virtual ~ClienteHttp() = default;
  // GET with the body in memory (up to OpcionesHttp::limiteMemoria).
  virtual RespuestaHttp Obtener(const std::string& url) = 0;
  // HEAD: the status and headers (the size of a file) without its body.
  virtual RespuestaHttp Consultar(const std::string& url) = 0;
  // GET into `destino`, created or emptied, never without a bound: the
  // body may hold at most `maximoBytes` when that is positive (the size the
  // caller knows, with its tolerance), else at most the Content-Length the
  // server announces, and an answer announcing neither is refused before
  // its body is taken. A longer announcement is refused before the body, a
  // longer body is cut where it passes the bound. Fails too for any status
  // other than 2xx (a redirection to a plain http:// address is said as
  // such), a transfer shorter than its Content-Length, a timeout or a
  // cancellation; a failed download removes what it had written.
  virtual ResultadoDescarga Descargar(const std::string& url, const std::filesystem::path& destino,
                                      std::int64_t maximoBytes, const AvisoProgreso& progreso,
                                      const ConsultaCancelacion& cancelar) = 0;
};

}  // namespace caelumetra::platform::http
