#pragma once
// The bytes of a whole file, read-only, for tables read once and searched
// in place: mapped into memory where the system allows it (the pages come
// straight from the system's file cache, nothing is copied), else read into
// a buffer of their own. A mapped file must not shrink while it is in use:
// this is for the program's own data, which nothing rewrites.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace caelumetra::platform {

class ArchivoEnMemoria {
 public:
  // nullopt when the file cannot be opened or read.
  static std::optional<ArchivoEnMemoria> Abrir(const std::filesystem::path& archivo);

  std::string_view Bytes() const { return {datos_, largo_}; }

  ArchivoEnMemoria(ArchivoEnMemoria&& otro) noexcept;
  ArchivoEnMemoria& operator=(ArchivoEnMemoria&& otro) noexcept;
  ArchivoEnMemoria(const ArchivoEnMemoria&) = delete;
  ArchivoEnMemoria& operator=(const ArchivoEnMemoria&) = delete;
  ~ArchivoEnMemoria();

 private:
  ArchivoEnMemoria() = default;
  void Liberar() noexcept;

  const char* datos_ = nullptr;
  std::size_t largo_ = 0;
  bool mapeado_ = false;              // datos_ is a mapping of the file
  std::unique_ptr<char[]> copia_;     // the bytes read, when not mapped
};

}  // namespace caelumetra::platform
