// Windows test programs: standard output and error in binary mode, so that
// what they print ends its lines with LF as on Linux. CTest and GoogleTest's
// discovery read the list of tests line by line and would otherwise take
// the CR of each CRLF as part of every test name.

#include <cstdio>

#include <fcntl.h>
#include <io.h>

namespace {

const bool kSalidaBinaria = [] {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  return true;
}();

}  // namespace
