#include "platform/http/url_http.h"

#include <algorithm>

#include "platform/texto.h"

namespace caelumetra::platform::http {
namespace {

bool EmpiezaSinMayusculas(std::string_view texto, std::string_view prefijo) {
  return texto.size() > prefijo.size() && IgualesSinMayusculas(texto.substr(0, prefijo.size()), prefijo);
}

}  // namespace

bool EsUrlHttps(std::string_view url) { return EmpiezaSinMayusculas(Recortar(url), "https://"); }

bool EsUrlHttp(std::string_view url) { return EmpiezaSinMayusculas(Recortar(url), "http://"); }

std::optional<std::string> RechazoUrl(std::string_view url, bool soloHttps) {
  const std::string texto(Recortar(url));
  // The address as shown: a zero byte in it must not cut the message.
  const std::string visible = TextoImprimible(texto);
  if (EsUrlHttp(texto)) {
    if (soloHttps) {
      return "Solo se admiten direcciones seguras (https://); se rechaza:\r\n" + visible;
    }
  } else if (!EsUrlHttps(texto)) {
    return "Direccion no valida (debe empezar por https://):\r\n" + visible;
  }
  const bool controles = std::any_of(texto.begin(), texto.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
  if (controles) return "Direccion no valida (contiene espacios o caracteres de control):\r\n" + visible;
  return std::nullopt;
}

std::string CarpetaDeUrl(std::string_view url) {
  const std::string texto(Recortar(url));
  const auto barra = texto.rfind('/');
  return barra == std::string::npos ? std::string() : texto.substr(0, barra + 1);
}

}  // namespace caelumetra::platform::http
