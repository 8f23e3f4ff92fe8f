#pragma once
// The command line and the console in UTF-8 on every system. Windows hands
// main() its arguments in the ANSI code page ("Sábato" in code page 1252,
// "Иван" as question marks); here they are read again as the UTF-16 text
// the system keeps and turned into UTF-8, the program's own encoding. On
// other systems the arguments already are the bytes the user typed.

#include <string>
#include <vector>

namespace caelumetra::platform {

class ArgumentosUtf8 {
 public:
  // `argc`/`argv` as main() received them; on Windows they are replaced by
  // the UTF-16 command line (same count and order).
  ArgumentosUtf8(int argc, char** argv);
  ArgumentosUtf8(const ArgumentosUtf8&) = delete;
  ArgumentosUtf8& operator=(const ArgumentosUtf8&) = delete;

  int Cantidad() const { return static_cast<int>(punteros_.size()) - 1; }
  // argv-style array, ended by a null pointer; valid while this object lives.
  char** Valores() { return punteros_.data(); }
  const std::vector<std::string>& Textos() const { return textos_; }

 private:
  std::vector<std::string> textos_;
  std::vector<char*> punteros_;
};

// On Windows the console shows the program's UTF-8 output as UTF-8 (its
// default is the OEM code page); elsewhere nothing to do.
void ConsolaEnUtf8();

}  // namespace caelumetra::platform
