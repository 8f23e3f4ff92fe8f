#pragma once
// An HTTP or HTTPS server on 127.0.0.1 for the tests of the downloads: it
// answers each path with the response a test set for it (a file, an HTML
// page, a 404, a transfer cut short, a slow trickle), on a thread of its
// own so that the client under test can block on the test's thread.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace caelumetra::pruebas {

struct RespuestaPrueba {
  int estado = 200;
  std::string tipo = "application/octet-stream";
  std::string cuerpo;
  // Content-Length sent when >= 0: larger than the body, the connection is
  // closed after the body, as a transfer cut short.
  std::int64_t longitudAnunciada = -1;
  // The body goes out in pieces of `trozo` bytes with this pause between
  // them (0: all at once).
  int pausaMs = 0;
  std::size_t trozo = 65536;
  // Headers only, then nothing more: the client's timeout must end it.
  bool callar = false;
  // No Content-Length header: the body ends when the connection closes.
  bool sinLongitud = false;
  // After the body, zeros without end (no Content-Length), until the client
  // hangs up; a client that never does is cut off at 512 MB.
  bool sinFin = false;
  // A Location header (a redirection, with a 3xx `estado`).
  std::string ubicacion{};
};

// A self-signed certificate for 127.0.0.1 and its key, written by openssl
// into `carpeta`; the certificate is its own authority.
struct CertificadoPrueba {
  std::filesystem::path certificado;
  std::filesystem::path clave;
};
CertificadoPrueba GenerarCertificadoPrueba(const std::filesystem::path& carpeta);

class ServidorPrueba {
 public:
  // HTTPS with the certificate, or plain HTTP when it is empty.
  explicit ServidorPrueba(const CertificadoPrueba& certificado = {});
  ~ServidorPrueba();
  ServidorPrueba(const ServidorPrueba&) = delete;
  ServidorPrueba& operator=(const ServidorPrueba&) = delete;

  // `ruta` starts with "/"; the query part of a request is ignored.
  void Definir(const std::string& ruta, RespuestaPrueba respuesta);
  // Every path under `carpeta` answered with its file ("*.json" files with
  // "@PUERTO@" replaced by this server's port); other paths give a 404.
  void ServirCarpeta(const std::filesystem::path& carpeta);
  // Another mark replaced in the "*.json" files served (another server's
  // port).
  void Sustituir(const std::string& marca, const std::string& valor);
  int Puerto() const { return puerto_; }
  std::string Url(std::string_view ruta) const;
  // Requests received for a path.
  int Peticiones(const std::string& ruta) const;
  // The head (request line and headers) of the last request for a path.
  std::string Cabeceras(const std::string& ruta) const;

  struct Estado;

 private:
  std::shared_ptr<Estado> estado_;
  int puerto_ = 0;
  class Hilo;
  std::unique_ptr<Hilo> hilo_;
};

}  // namespace caelumetra::pruebas
